// Units of measure (UNIDADEMEDIDA), with the conversions that start from each
// unit as a grid under it.
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nMensagens_U.h"
#include "nRegistroClasse_U.h"

// The code is the only key, so the table itself doesn't stop two units from sharing an
// abbreviation.
N_DECLARAR_TABELA(UnidadeMedida, {
    "UNIDADEMEDIDA",
    {nColSmallInt("CODIGOUNIDMED", true), nColString("SIGLAUNIDMED", 5, true), nColString("DESCRUNIDMED", 50, true)},
    {"CODIGOUNIDMED"},
})

class TnVyrDMUnidadeMedida : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOUNIDMED"); }

    // The abbreviation is put in upper case by its editor, so "kg" is entered as "KG", and it
    // holds at most 5 characters. The conversions register looks up DESCRUNIDMED by CODIGOUNIDMED,
    // so renaming either column affects its links too.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoUnidMed",
             .Menus = {{.Caption = "Unidades de Medida", .Category = "01 Cadastros\\20 Almoxarifado", .Index = 5}}},
            {.CommandText = "select t_t.CODIGOUNIDMED, t_t.SIGLAUNIDMED, t_t.DESCRUNIDMED from UNIDADEMEDIDA t_t "
                            "order by t_t.CODIGOUNIDMED",
             .Caption = "Unidades de Medida",
             .CadCons = "nVyrDCUnidadeMedida",
             .Relatorios = {"nVyrRRUnidadeMedida"}},
            {
                nCampoSmallInt("CODIGOUNIDMED").Req().Dic("CODIGOUNIDMED")
                    .DicFixo({"TipoControle", "LinkLookupDataSetNome"}).Max(4).AutoInc(),
                nCampoString("SIGLAUNIDMED", 5).Req().Label("Sigla").Caixa(ecUpperCase)
                    .Hint("Informe a sigla da unidade de medida"),
                nCampoString("DESCRUNIDMED", 50).Req().Label("Descrição").Hint("Informe a descrição da unidade de medida"),
            },
        };
    }

    // The deletion message is set after the base has run, so nothing the base does at creation can
    // overwrite it.
    void DataModuleCreate() override {
        TnDMClientDataSet::DataModuleCreate();
        MensagemExclusao = nMensagem("nVyrSExclusaoUnidadeMedida");
    }

protected:
    // Only the conversions whose origin is the unit on screen.
    void DepoisConfigurar(TnFormulario& form) override {
        // The link reads detail column = column of this register. With unit 3 on screen, the row 3
        // to 5 is listed and the row 5 to 3 is not. The detail class is named by a string, which
        // has to follow any renaming of it.
        CriarDetalhe(QStringLiteral("TnVyrDMUnidMedConversao"), QStringLiteral("CODIGOUNIDMEDORIG=CODIGOUNIDMED"), &form);
    }
};

// Both unit links of the conversions register name this class as a string.
N_REGISTRAR_CLASSE(TnVyrDMUnidadeMedida)
