// Tasks per establishment as a list: the register's find list.
#include "nDMDataSet_U.h"
#include "nDataUtil_U.h"
#include "nRegistroClasse_U.h"

// Registers a consult that lists TAREFAESTAB, one row per company, establishment and task. Rows
// come straight from the statement, except that the hour forecast passes through a display handler
// that turns its minutes into hour text.
class TnVyrDCTarefaEstab : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // The task is part of the key because one establishment has many tasks and one task may serve
    // many establishments.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOTAREFA"); }

    // The handler is bound to PREVISAOHORA by AoMostrar, and ntdMinutoParaHoras marks the same
    // field as minutes shown as hours; the column itself stays an integer.
    static TnDefinicaoForm Definicao() {
        return {
            {.Menus = {{.Caption = "Tarefas por Filial", .Category = "01 Cadastros\\05 Tarefas\\00 Consultas",
                        .Index = 20}}},
            {.CommandText = "select t_t.CODIGOEMPRESA, t_t.CODIGOESTAB, t_t.CODIGOTAREFA, t_t.CODIGOUSUARIORESP, "
                            "t_t.PERIODOTAREFADIA, t_t.PREVISAOHORA from TAREFAESTAB t_t "
                            "order by t_t.CODIGOEMPRESA, t_t.CODIGOESTAB, t_t.CODIGOTAREFA",
             .Caption = "Tarefas por Filial",
             .CadCons = "nVyrDMTarefaEstab",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Tarefa", "CODIGOTAREFA"}, {"Filial", "CODIGOESTAB"}},
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOEMPRESA").Dic("CODIGOEMPRESA"),
                nCampoSmallInt("CODIGOESTAB").Dic("CODIGOESTAB")
                    .Link("CODIGOEMPRESA;CODIGOESTAB", "nKyvDCEstab", "NOMEESTAB", "TnKyvDMEstab"),
                nCampoInteger("CODIGOTAREFA").Dic("CODIGOTAREFA"),
                nCampoSmallInt("CODIGOUSUARIORESP").Label("Usuário Responsável").Dic("CODIGOUSUARIO"),
                nCampoSmallInt("PERIODOTAREFADIA").Dic("PERIODOTAREFADIA"),
                nCampoInteger("PREVISAOHORA").Label("Previsão Tempo em Horas (de relógio)").Data(ntdMinutoParaHoras)
                    .AoMostrar(&TnVyrDCTarefaEstab::nClientDataSetPREVISAOHORAGetText),
            },
        };
    }

    // Changes only the text, never the stored value: 90 stays 90 in the field and is converted as
    // 90 minutes.
    void nClientDataSetPREVISAOHORAGetText(TnField& campo, QString& texto, bool exibir) {
        // When the text is not for display, or the forecast is null, it stays as it came.
        if (exibir && !campo.IsNull()) texto = ConverteMinutoEmHoraStr(campo.AsLargeInt());
    }
};

N_REGISTRAR_CLASSE(TnVyrDCTarefaEstab)
