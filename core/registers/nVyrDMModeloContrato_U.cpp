// Contract models (MODELOCONTRATO): rich-text templates of articles of
// association.
#include "nConexao_U.h"
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"

// DETALHMODCONTR may be null in the table although the form asks for it, so code that reads a
// model must allow for a row without text.
N_DECLARAR_TABELA(ModeloContrato, {
    "MODELOCONTRATO",
    {nColSmallInt("CODIGOMODCONTR", true), nColString("DESCRMODCONTR", 50, true), nColMemo("DETALHMODCONTR")},
    {"CODIGOMODCONTR"},
})

class TnVyrDMModeloContrato : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOMODCONTR"); }

    // The same three columns stand in the table declaration, the select and the field list; a new
    // one has to be added to each of them to be stored and edited.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoModContr",
             .Menus = {{.Caption = "Modelos Contratos", .Category = "01 Cadastros\\15 Contratos Sociais", .Index = 1}}},
            {.CommandText = "select t_t.CODIGOMODCONTR, t_t.DESCRMODCONTR, t_t.DETALHMODCONTR from MODELOCONTRATO t_t "
                            "order by t_t.CODIGOMODCONTR",
             .Caption = "Modelos Contratos",
             .CadCons = "nVyrDCModeloContrato",
             .Relatorios = {"nVyrRRModeloContrato"}},
            {
                nCampoSmallInt("CODIGOMODCONTR").Req().Dic("CODIGOMODCONTR").AutoInc().Max(4),
                nCampoString("DESCRMODCONTR", 50).Req().Label("Descrição")
                    .Hint("Informe a descrição do modelo do contrato"),
                nCampoMemo("DETALHMODCONTR").Req().Label("Detalhe").Controle(ntcDBRichEditJedi)
                    .Hint("Informe os detalhes do modelo do contrato"),
            },
        };
    }

    void DataModuleCreate() override {
        TnDMClientDataSet::DataModuleCreate();
        // The pointer is tested before its type is asked for, and without a connection the flag
        // keeps its earlier value. DETALHMODCONTR is the one memo in the select, so the setting
        // concerns the models' text.
        if (nDMConexao && !nDMConexao->PegarTipoCon()) nClientDataSet->BlobsSobDemanda = true;
    }
};

N_REGISTRAR_CLASSE(TnVyrDMModeloContrato)
