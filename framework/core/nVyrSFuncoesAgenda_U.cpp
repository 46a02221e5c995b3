/*
 * Turns a user's agenda rows into scheduler events and decides when a warning is due. Rows with
 * the columns of SelectAgendaUsuario pass through nCarregarModeloAgenda, which builds one event
 * per row with nEventoAgendaDaLinha; nHaCompromissoAvisar then tests the filled model against a
 * given time. The notice itself depends on FOnPodeAvisarAgenda, which must be set before
 * ExibirAvisosAgenda can show anything.
 */
#include "nVyrSFuncoesAgenda_U.h"

#include "nClientDataSet_U.h"
#include "nDialogo_U.h"

TnGancho<bool()> FOnPodeAvisarAgenda;

int PegarTempoAtualizaAgenda() { return 60 * 1000; }

bool ExibirAvisosAgenda() {
    if (!FOnPodeAvisarAgenda || !FOnPodeAvisarAgenda()) return false;
    nShowMessage(QStringLiteral("Existem compromissos da agenda a vencer."));
    return true;
}

QString actDireitoAgendaCompromisso() { return QStringLiteral("DireitoPodeAgendarCompromisso"); }

QString SelectAgendaUsuario() {
    return QStringLiteral(
        "select CODIGOUSUARIOORIG, SEQAGENDA, CODIGOUSUARIODEST, SEQAGENDAPAI, TIPOTAREFA, DATAHORAINICIO, "
        "DATAHORAFIM, OPCAOTAREFA, TITULOTAREFA, INDICERECORRENCIATAREFA, INFORECORRENCIATAREFA, IDRECURSO, "
        "LOCALIZACAOTAREFA, MENSAGEMTAREFA, ESTADOTAREFA, LABELCOR, CONCLUIDA, CODIGOCONTATO, MULTIPLA "
        "from AGENDAUSUARIO where CODIGOUSUARIODEST = :pUsuario order by DATAHORAINICIO, SEQAGENDA");
}

QStringList GetNomesValoresTipoPessoa() {
    return {QStringLiteral("Proprietário=1"), QStringLiteral("Inquilino=2"), QStringLiteral("Interessado=3"),
            QStringLiteral("Fiador=4"), QStringLiteral("Corretor=5")};
}

// Every interested party is visible to every user of this module.
QString FiltroAcessoInteressadoImobiliario(const QString& alias) {
    (void)alias;
    return {};
}

namespace {
// Columns the event maps to properties; the rest become its custom fields.
const QStringList ColunasDoEvento = {"SEQAGENDA", "SEQAGENDAPAI", "TIPOTAREFA", "DATAHORAINICIO", "DATAHORAFIM",
                                     "OPCAOTAREFA", "TITULOTAREFA", "INDICERECORRENCIATAREFA",
                                     "INFORECORRENCIATAREFA", "LABELCOR"};
}

TnEventoAgenda nEventoAgendaDaLinha(const TnClientDataSet& ds) {
    TnEventoAgenda e;
    // A column absent from the data set reads as a null value, so a narrower query still gives an
    // event, with 0, an empty text or an invalid date in that property.
    const auto valor = [&ds](const char* coluna) {
        const TnField* f = ds.FindField(QString::fromLatin1(coluna));
        return f ? f->Value() : QVariant();
    };
    e.Id = valor("SEQAGENDA").toLongLong();
    e.IdPai = valor("SEQAGENDAPAI").toLongLong();
    e.Tipo = valor("TIPOTAREFA").toInt();
    e.Inicio = valor("DATAHORAINICIO").toDateTime();
    e.Fim = valor("DATAHORAFIM").toDateTime();
    // Only the lowest bit counts: an OPCAOTAREFA of 3 gives a whole-day event, 2 does not.
    e.DiaInteiro = (valor("OPCAOTAREFA").toInt() & nOpcaoDiaInteiro) != 0;
    e.Titulo = valor("TITULOTAREFA").toString();
    const QVariant indice = valor("INDICERECORRENCIATAREFA");
    // -1 keeps a row without a recurrence index apart from one whose index is 0.
    e.IndiceRecorrencia = indice.isNull() ? -1 : indice.toInt();
    e.Regra = valor("INFORECORRENCIATAREFA").toString().trimmed();
    const QVariant cor = valor("LABELCOR");
    e.CorLabel = cor.isNull() ? nCorLabelPadrao : cor.toLongLong();
    for (int i = 0; i < ds.FieldCount(); ++i) {
        const TnField& f = ds.Fields(i);
        // CONCLUIDA is not in the list, so it reaches the event here; nHaCompromissoAvisar reads
        // it back under that name.
        if (!ColunasDoEvento.contains(f.FieldName, Qt::CaseInsensitive)) e.SetCampo(f.FieldName, f.Value());
    }
    return e;
}

void nCarregarModeloAgenda(TnModeloAgenda& modelo, TnClientDataSet& ds) {
    // Emptied first, so that loading again does not double the events. The data set is left at its
    // end.
    modelo.Limpar();
    for (ds.First(); !ds.Eof(); ds.Next()) modelo.Adicionar(nEventoAgendaDaLinha(ds));
}

bool nHaCompromissoAvisar(const TnModeloAgenda& modelo, const QDateTime& agora) {
    const QDateTime dia(agora.date(), QTime(0, 0));
    for (const TnEventoAgenda& e : modelo.EventosVisiveis(dia, dia.addDays(1))) {
        // Relies on start order: with agora at 10:00, an event at 11:00 ends the search, since
        // those after it start no earlier.
        if (e.Inicio > agora) return false;
        const QVariant concluida = e.Campo(QStringLiteral("CONCLUIDA"));
        // A null CONCLUIDA does not count as open.
        if (!concluida.isNull() && concluida.toString().trimmed() == QLatin1String("0")) return true;
    }
    return false;
}
