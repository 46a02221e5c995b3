// Stand-in for the suite's consult of companies: the companies' lookup.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Describes the companies' lookup grid through static functions and registers the class; the base
// class supplies the data set itself.
class TnKyvDCEmpresa : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOEMPRESA"); }

    // CadCons names the class nKyvDMEmpresa by text, so renaming that class would not be caught by
    // the compiler here. The field list repeats the columns of the select; keep the two in step.
    static TnDefinicaoForm Definicao() {
        return {
            {.Menus = {{.Caption = "Empresas", .Category = "01 Cadastros\\90 Suíte\\00 Consultas", .Index = 10}}},
            {.CommandText = "select t_t.CODIGOEMPRESA, t_t.NOMEEMPRESA from EMPRESA t_t order by t_t.CODIGOEMPRESA",
             .Caption = "Empresas",
             .CadCons = "nKyvDMEmpresa",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Código", "CODIGOEMPRESA"}, {"Razão Social", "NOMEEMPRESA"}},
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOEMPRESA").Label("Empresa"),
                nCampoString("NOMEEMPRESA", 100).Label("Razão Social"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnKyvDCEmpresa)
