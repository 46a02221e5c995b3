// Stand-in for the suite's consult of holiday tables: their lookup.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Lists the holiday tables by code and description so that other screens can pick one. The
// establishment and holiday registers link to it by its unit name and take DESCRTABELAFERIADO from
// it, so neither the name nor that column can change alone. CadCons points to the tables'
// register, which points back here.
class TnKyvDCTabelaFeriado : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOTABFERIADO"); }

    static TnDefinicaoForm Definicao() {
        return {
            {.Menus = {{.Caption = "Tabelas de Feriados", .Category = "01 Cadastros\\90 Suíte\\00 Consultas",
                        .Index = 30}}},
            {.CommandText = "select t_t.CODIGOTABFERIADO, t_t.DESCRTABELAFERIADO from TABELAFERIADO t_t "
                            "order by t_t.CODIGOTABFERIADO",
             .Caption = "Tabelas de Feriados",
             .CadCons = "nKyvDMTabelaFeriado",
             .TipoForm = ntfConGrid,
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOTABFERIADO").Label("Código"),
                nCampoString("DESCRTABELAFERIADO", 50).Label("Descrição"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnKyvDCTabelaFeriado)
