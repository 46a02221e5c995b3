// Tasks per establishment (TAREFAESTAB): which analytic tasks of the plan the
// office does for each client establishment, by whom, on which day.
#include "nDMDataSet_U.h"
#include "nDataUtil_U.h"
#include "nEsquema_U.h"
#include "nExcecao_U.h"
#include "nMensagens_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "tasks/nVyrDMTarefa_U.h"

// The key starts with the company, so a search by CODIGOTAREFA alone gets its own index;
// TarefaVinculada in nVyrDMTarefa_U.cpp searches that way before a task is deleted or turned into
// a title.
N_DECLARAR_TABELA(TarefaEstab, {
    "TAREFAESTAB",
    {nColSmallInt("CODIGOEMPRESA", true), nColSmallInt("CODIGOESTAB", true), nColInteger("CODIGOTAREFA", true),
     nColSmallInt("CODIGOUSUARIORESP"), nColSmallInt("PERIODOTAREFADIA"), nColInteger("PREVISAOHORA")},
    {"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOTAREFA"},
    {{"TAREFAESTAB_TAREFA", {"CODIGOTAREFA"}}},
})

class TnVyrDMTarefaEstab : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    // Must name the same columns, in the same order, as the key in the table declaration above.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOTAREFA"); }

    static TnDefinicaoForm Definicao() {
        using T = TnVyrDMTarefaEstab;
        // PREVISAOHORA is stored in minutes although its label speaks of hours; the two handlers
        // wired to it convert in both directions and have to change together.
        return {
            {.Ordem = "CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA",
             .Menus = {{.Caption = "Tarefas por Filial", .Category = "01 Cadastros\\05 -Tarefas", .Index = 30,
                        .Separador = true}}},
            {.CommandText = "select t_t.CODIGOEMPRESA, t_t.CODIGOESTAB, t_t.CODIGOTAREFA, t_t.CODIGOUSUARIORESP, "
                            "t_t.PERIODOTAREFADIA, t_t.PREVISAOHORA from TAREFAESTAB t_t "
                            "order by t_t.CODIGOEMPRESA, t_t.CODIGOESTAB, t_t.CODIGOTAREFA",
             .Caption = "Tarefas por Filial",
             .CadCons = "nVyrDCTarefaEstab",
             .Relatorios = {"nVyrRREstabTarefa", "nVyrRRTarefaEstab", "nVyrRREmpresaTarefaporUsuario"}},
            {
                nCampoSmallInt("CODIGOEMPRESA").Req().Dic("CODIGOEMPRESA"),
                nCampoSmallInt("CODIGOESTAB").Req().Dic("CODIGOESTAB")
                    .Link("CODIGOEMPRESA;CODIGOESTAB", "nKyvDCEstab", "NOMEESTAB", "TnKyvDMEstab"),
                nCampoInteger("CODIGOTAREFA").Req().Dic("CODIGOTAREFA"),
                nCampoSmallInt("CODIGOUSUARIORESP").Label("Usuário Responsável").Dic("CODIGOUSUARIO"),
                nCampoSmallInt("PERIODOTAREFADIA").Dic("PERIODOTAREFADIA").Aceita("0123456789"),
                nCampoInteger("PREVISAOHORA").Label("Previsão Tempo em Horas (de relógio)").Data(ntdMinutoParaHoras)
                    .Max(6).Hint("Previsão do tempo que será gasto em horas de relógio, ou seja, 1:30 = 90 minutos")
                    .AoMostrar(&T::nClientDataSetPREVISAOHORAGetText).AoDigitar(&T::nClientDataSetPREVISAOHORASetText),
            },
        };
    }

    // Minutes shown as hours and minutes ("01:30").
    void nClientDataSetPREVISAOHORAGetText(TnField& campo, QString& texto, bool exibir) {
        // With exibir false, or on a null field, the text stays as the caller passed it, so a null
        // forecast is not shown as "00:00".
        if (exibir && !campo.IsNull()) texto = ConverteMinutoEmHoraStr(campo.AsLargeInt());
    }

    // "h:mm" is hours and minutes; a bare number is minutes, as the hours
    // editor hands its text over.
    void nClientDataSetPREVISAOHORASetText(TnField& campo, const QString& texto) {
        const QString t = texto.trimmed();
        const qsizetype dois = t.indexOf(QLatin1Char(':'));
        // Without a colon the trimmed text goes to the field as it is: "90" means 90 minutes, not
        // 90 hours.
        if (dois < 0) {
            campo.SetValue(t);
            return;
        }
        bool okH = true, okM = true;
        // An empty side of the colon counts as zero, so ":45" gives 45 and "2:" gives 120. The
        // flags start true because an empty side is never parsed.
        const qint64 horas = dois == 0 ? 0 : t.left(dois).toLongLong(&okH);
        const qint64 minutos = dois == t.size() - 1 ? 0 : t.mid(dois + 1).toLongLong(&okM);
        // Minutes stop at 59, so "1:75" is refused rather than carried over into 2:15. Letters on
        // either side clear a flag and end here too.
        if (!okH || !okM || horas < 0 || minutos < 0 || minutos > 59)
            throw EnField(campo.FieldName, QStringLiteral("Hora inválida: %1").arg(t));
        // "1:30" arrives as horas 1 and minutos 30 and is stored as 90.
        campo.SetValue(horas * 60 + minutos);
    }

protected:
    // Runs the inherited checks first, then reads the type and period of the chosen task in one
    // query and tests the row against them. The row's own connection is used for the query.
    void ValidarDado() override {
        TnDMClientDataSet::ValidarDado();
        const QVariant tarefa = nDMSQLDataSet.PegarValorCampo(
            QStringLiteral("TAREFA"), QStringLiteral("TIPOTAREFA, PERIODOTAREFA"),
            QStringLiteral("CODIGOTAREFA = ") + ValorParaSQL(Campo("CODIGOTAREFA").Value(), ftInteger),
            nClientDataSet->Conexao);
        if (tarefa.isNull()) return;   // the lookup check refuses a missing task
        // The values come back in the order of the column list in the query: type at 0, period at
        // 1.
        const QVariantList valores = tarefa.toList();
        // Type 1 is a title that merely groups tasks in the plan, so it cannot be assigned to an
        // establishment.
        if (valores.value(0).toInt() == 1)
            throw EnField(QStringLiteral("CODIGOTAREFA"), nMensagem(QStringLiteral("nVyrSTipoNotSintetico")));
        ValidarDia(valores.value(1));
    }

private:
    // The task's period bounds the row's own day; a task without a period has none.
    void ValidarDia(const QVariant& periodoTarefa) {
        bool numero = false;
        const int periodo = periodoTarefa.toString().trimmed().toInt(&numero);
        // A null or non-numeric period says nothing about the day, so the day is left untouched.
        if (!numero) return;
        TnField& dia = Campo("PERIODOTAREFADIA");
        // Here the row is corrected instead of refused: period 0 empties the day, and a day
        // already null is not written again.
        if (periodo == 0) {
            if (!dia.IsNull()) dia.Clear();
            return;
        }
        // The limit itself is allowed: for period 2 it is 10, so day 10 passes and day 11 is
        // refused. A limit of 0 means the period has no day rule. The message uses the general
        // caption "Dia Tarefa", whatever the period.
        const int limite = nVyrLimiteDiaPeriodo(periodo);
        if (limite > 0 && dia.AsInteger() > limite)
            throw EnField(dia.FieldName, nMensagem(QStringLiteral("nVyrSValorPeriodoDiaInvalido"), limite,
                                                   nVyrRotuloDiaPeriodo(0)));
    }
};

N_REGISTRAR_CLASSE(TnVyrDMTarefaEstab)
