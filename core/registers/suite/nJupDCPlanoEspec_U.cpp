// Stand-in for the accounting module's consult of the chart of accounts: the
// lookup of a classification to import.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Describes a read-only style lookup grid over PLANOESPEC through static functions alone, and
// registers the class at the end of the file. The data set behaviour comes from the base class,
// whose constructors it inherits.
class TnJupDCPlanoEspec : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // The account number repeats between companies, so the company is part of the key.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOEMPRESA;CONTACTB"); }

    // Rows come ordered by classification within each company, not by the key. In TIPOCONTA, 1 is
    // paired with S and 2 with a blank.
    static TnDefinicaoForm Definicao() {
        return {
            {.Menus = {{.Caption = "Plano de Contas Específico", .Category = "01 Cadastros\\90 Suíte\\00 Consultas",
                        .Index = 40}}},
            {.CommandText = "select t_t.CODIGOEMPRESA, t_t.CONTACTB, t_t.TIPOCONTA, t_t.CLASSIFCONTA, t_t.DESCRCONTA "
                            "from PLANOESPEC t_t order by t_t.CODIGOEMPRESA, t_t.CLASSIFCONTA",
             .Caption = "Plano de Contas Específico",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Classificação", "CODIGOEMPRESA;CLASSIFCONTA"}, {"Descrição", "DESCRCONTA"}},
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOEMPRESA").Label("Empresa"),
                nCampoLargeInt("CONTACTB").Label("Conta"),
                nCampoSmallInt("TIPOCONTA").Label("S/A").Valores({"S=1", " =2"}),
                nCampoString("CLASSIFCONTA", 30).Label("Classificação"),
                nCampoString("DESCRCONTA", 50).Label("Descrição"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnJupDCPlanoEspec)
