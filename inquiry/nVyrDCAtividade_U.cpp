// Activities as a list, for every module: the lookup of usage time and the
// activity register's find list. Outside this module the office departments
// may not exist, so the list leaves their column out there.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Definicao is static and describes the list in its full form; whatever depends on the running
// module is adjusted on the instance in DataModuleCreate.
class TnVyrDCAtividade : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOATIVIDADE"); }
    static TnPerModulos Modulos() { return TnPerModulos::Todos(); }

    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoAtividade",
             .OrdemCaption = "Atividade",
             .Pacote = "Inquiry",
             .Menus = {{.Caption = "Atividades", .Category = "01 Cadastros\\25 Custos e Produtividade\\00 Consultas",
                        .Index = 140, .Modulo = "*"}}},
            {.CommandText = "select t_t.CODIGOATIVIDADE, t_t.DESCRATIVIDADE,t_t.CODIGODPTOESCRIT from ATIVIDADE t_t "
                            "order by t_t.CODIGOATIVIDADE",
             .Caption = "Atividades",
             .CadCons = "nVyrDMAtividade",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Descrição", "DESCRATIVIDADE"}},
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOATIVIDADE").Req().Dic("CODIGOATIVIDADE")
                    .DicFixo({"TipoControle", "LinkLookupDataSetNome"})
                    .Faixa(1, 9999, "Código da Atividade inválido!").AutoInc().Max(4),
                nCampoString("DESCRATIVIDADE", 50).Req().Label("Descrição").Hint("Descrição da atividade"),
                nCampoSmallInt("CODIGODPTOESCRIT").Req().Dic("CODIGODPTOESCRIT").Max(4),
            },
        };
    }

    void DataModuleCreate() override {
        // The base class goes first, because the lines below change the command and fields it has
        // set up.
        TnDMClientDataSet::DataModuleCreate();
        if (PegarModuloAtual() != npmVyr) {
            // The text must match the select list to the letter, comma included and without a
            // space after it. If the query were respaced, nothing would be removed and the column
            // would still be requested. Command and field have to lose the column together.
            nClientDataSet->CommandText.remove(QStringLiteral(",t_t.CODIGODPTOESCRIT"), Qt::CaseInsensitive);
            nClientDataSet->RemoverCampo(QStringLiteral("CODIGODPTOESCRIT"));
        }
        // The definition's range starts at 1; this lowers the bound to 0 on the created field only
        // and leaves the definition as it is.
        Campo("CODIGOATIVIDADE").MinValue = 0;
    }
};

N_REGISTRAR_CLASSE(TnVyrDCAtividade)
