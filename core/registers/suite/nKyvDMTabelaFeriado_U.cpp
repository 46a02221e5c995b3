// Stand-in for the suite's own holiday tables register; each table's holidays
// are its detail.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Edits the holiday tables and shows the holidays of the current one beneath it. The master row
// carries just a code and a description; the dates live in FERIADO and are edited through
// TnKyvDMFeriado, which is attached when this module is created.
class TnKyvDMTabelaFeriado : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOTABFERIADO"); }

    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoTabFeriado",
             .Menus = {{.Caption = "Tabelas de Feriados", .Category = "01 Cadastros\\90 Suíte", .Index = 30}}},
            {.CommandText = "select t_t.CODIGOTABFERIADO, t_t.DESCRTABELAFERIADO from TABELAFERIADO t_t "
                            "order by t_t.CODIGOTABFERIADO",
             .Caption = "Tabelas de Feriados",
             .CadCons = "nKyvDCTabelaFeriado"},
            {
                nCampoSmallInt("CODIGOTABFERIADO").Req().Label("Código").Faixa(1, 9999, "Código da tabela inválido!")
                    .AutoInc(),
                nCampoString("DESCRTABELAFERIADO", 50).Req().Label("Descrição")
                    .Hint("Informe a descrição da tabela de feriados"),
            },
        };
    }

    // The base creation runs first, so that the master is set up before a detail is attached to
    // it. The detail is found by class name and joined on CODIGOTABFERIADO, which both queries
    // select: on table 3 it shows the FERIADO rows whose code is 3.
    void DataModuleCreate() override {
        TnDMClientDataSet::DataModuleCreate();
        CriarDetalhe(QStringLiteral("TnKyvDMFeriado"), QStringLiteral("CODIGOTABFERIADO"), nullptr,
                     QStringLiteral("Feriados"));
    }
};

N_REGISTRAR_CLASSE(TnKyvDMTabelaFeriado)
