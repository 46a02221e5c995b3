// Stand-in for the suite's holidays of a holiday table; the detail of the
// holiday tables register.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Edits single holidays, each a date within a holiday table. It opens from its own menu entry and
// also serves as the detail that TnKyvDMTabelaFeriado creates by this class's name, joined on
// CODIGOTABFERIADO. That column must therefore stay in the select even though the master already
// shows it.
class TnKyvDMFeriado : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    // The date is part of the key, so one date can appear in tables 1 and 2 as two separate rows,
    // while a table holds it once.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOTABFERIADO;DATAFERIADO"); }

    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoTabFeriado, DataFeriado",
             .Menus = {{.Caption = "Feriados", .Category = "01 Cadastros\\90 Suíte", .Index = 31}}},
            {.CommandText = "select t_t.CODIGOTABFERIADO, t_t.DATAFERIADO, t_t.DESCRFERIADO from FERIADO t_t "
                            "order by t_t.CODIGOTABFERIADO, t_t.DATAFERIADO",
             .Caption = "Feriados"},
            {
                nCampoSmallInt("CODIGOTABFERIADO").Req().Label("Tabela de Feriados")
                    .Link("CODIGOTABFERIADO", "nKyvDCTabelaFeriado", "DESCRTABELAFERIADO", "TnKyvDMTabelaFeriado"),
                nCampoDate("DATAFERIADO").Req().Dic("DICDATA").Label("Data").Hint("Informe a data do feriado"),
                nCampoString("DESCRFERIADO", 50).Label("Descrição").Hint("Informe a descrição do feriado"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnKyvDMFeriado)
