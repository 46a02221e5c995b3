// Task movements as a list: the register's lookup and find list, kept in step
// with it.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Registers a consult that lists TAREFAMOVIM, the dated movements of each establishment's tasks.
// The statement orders rows by the full key, while Ordem and the first entry of Indexs both name
// the task date.
class TnVyrDCTarefaMovim : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // The date closes the key: the same task of the same establishment returns on other dates, and
    // without it those rows could not be told apart.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOTAREFA;DATATAREFA"); }

    // SITUACTAREFA is a one-character string, so its values are the texts 0 and 1, shown as Não
    // and Sim. Code that compares or filters it has to treat it as text, not as a number.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "DataTarefa",
             .Menus = {{.Caption = "Movimento de Tarefas", .Category = "02 Movimentos\\05 Tarefas\\00 Consultas",
                        .Index = 10}}},
            {.CommandText = "select t_t.CODIGOEMPRESA, t_t.CODIGOESTAB, t_t.CODIGOTAREFA, t_t.DATATAREFA, "
                            "t_t.SITUACTAREFA, t_t.OBSERVMOVIM, t_t.CODIGOUSUARIORESP from TAREFAMOVIM t_t "
                            "order by t_t.CODIGOEMPRESA, t_t.CODIGOESTAB, t_t.CODIGOTAREFA, t_t.DATATAREFA",
             .Caption = "Movimento de Tarefas",
             .CadCons = "nVyrDMTarefaMovim",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Data Tarefa", "DATATAREFA"}, {"Tarefa", "CODIGOTAREFA"}},
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOEMPRESA").Dic("CODIGOEMPRESA"),
                nCampoSmallInt("CODIGOESTAB").Dic("CODIGOESTAB"),
                nCampoInteger("CODIGOTAREFA").Dic("CODIGOTAREFA"),
                nCampoDate("DATATAREFA").Label("Data Tarefa"),
                nCampoString("SITUACTAREFA", 1).Label("Situação").Valores({"Não=0", "Sim=1"}),
                nCampoString("OBSERVMOVIM", 50).Label("Observação"),
                nCampoSmallInt("CODIGOUSUARIORESP").Label("Usuário Responsável").Dic("CODIGOUSUARIO"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCTarefaMovim)
