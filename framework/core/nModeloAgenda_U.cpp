/*
 * Expands recurrence rules into dated occurrences and merges them with the stored events of an
 * agenda. Rule text is normalised, parsed by libical and walked from the series start by
 * Percorrer, on which the counting and listing methods are built. An occurrence is identified by
 * its zero-based index in that walk, and stored records refer to their series by the same index.
 * EventosVisiveis uses this to let a stored or removed occurrence take the place of the computed
 * one.
 */
#include "nModeloAgenda_U.h"

#include "nExcecao_U.h"

#include <QSet>
#include <algorithm>
#include <libical/ical.h>

namespace {

// Past this many occurrences a walk stops: a rule without an end is cut there.
constexpr int LimiteOcorrencias = 100000;

// Wall-clock times, without a zone: the agenda's times are the office's.
icaltimetype ParaIcal(const QDateTime& dt) {
    icaltimetype t = icaltime_null_time();
    const QDate d = dt.date();
    const QTime h = dt.time();
    t.year = d.year();
    t.month = d.month();
    t.day = d.day();
    t.hour = h.hour();
    t.minute = h.minute();
    t.second = h.second();
    return t;
}

QDateTime DeIcal(const icaltimetype& t) {
    return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second));
}

// The parsed rule, or nullopt with the reason when libical refuses it.
std::optional<icalrecurrencetype> Interpretar(const QString& regra, QString* motivo = nullptr) {
    // Makes libical report a bad rule through icalerrno instead of aborting the program. The error
    // is cleared first because an earlier failure would otherwise be taken for this one.
    icalerror_set_errors_are_fatal(0);
    icalerror_clear_errno();
    const QByteArray texto = regra.toLatin1();
    icalrecurrencetype r = icalrecurrencetype_from_string(texto.constData());
    const bool falhou = r.freq == ICAL_NO_RECURRENCE || icalerrno != ICAL_NO_ERROR;
    // The reason has to be read before the error is cleared below.
    if (falhou && motivo) *motivo = QString::fromLatin1(icalerror_strerror(icalerrno));
    icalerror_clear_errno();
    if (falhou) return std::nullopt;
    return r;
}

}  // namespace

bool TnEventoAgenda::Visivel(const QDateTime& de, const QDateTime& ate) const {
    if (!Inicio.isValid()) return false;
    // A missing end, or one not after the start, makes the event a single instant.
    const QDateTime fim = Fim.isValid() && Fim > Inicio ? Fim : Inicio;
    // The range includes de and excludes ate. With de at 10:00, an instant at 10:00 is visible but
    // an event from 9:00 to 10:00 is not.
    if (fim == Inicio) return Inicio >= de && Inicio < ate;
    return Inicio < ate && fim > de;
}

// ---------------------------------------------------------------- the rule
QString TnRecorrencia::Normalizar(const QString& regra) {
    // " rrule:freq=daily" becomes "FREQ=DAILY".
    QString r = regra.trimmed().toUpper();
    if (r.startsWith(QLatin1String("RRULE:"))) r = r.mid(6).trimmed();
    return r;
}

void TnRecorrencia::Validar(const QString& regra) {
    const QString r = Normalizar(regra);
    QString motivo;
    if (r.isEmpty() || !Interpretar(r, &motivo))
        throw EnErro(QStringLiteral("A regra de recorrência \"%1\" não é válida (%2).").arg(r, motivo));
    // The length is measured on the normalised rule, without the "RRULE:" prefix.
    if (r.size() > TamanhoMaximo)
        throw EnErro(QStringLiteral("A regra de recorrência tem %1 caracteres; o máximo gravado é %2. "
                                    "Simplifique a recorrência (por exemplo, um número de ocorrências em vez "
                                    "de uma data final).")
                         .arg(r.size())
                         .arg(TamanhoMaximo));
}

// The duration in seconds is applied to each occurrence; an end before the start counts as 0.
TnRecorrencia::TnRecorrencia(const QString& regra, const QDateTime& inicio, const QDateTime& fim)
    : FRegra(Normalizar(regra)), FInicio(inicio), FDuracao(fim.isValid() ? std::max<qint64>(0, inicio.secsTo(fim)) : 0) {}

// Calls visitar(occurrence) in order until it answers false or the rule ends.
template <class F>
void TnRecorrencia::Percorrer(F&& visitar) const {
    // A refused rule or an invalid start visits nothing and raises no error; Validar is where a
    // bad rule throws.
    const std::optional<icalrecurrencetype> r = Interpretar(FRegra);
    if (!r || !FInicio.isValid()) return;
    icalrecur_iterator* it = icalrecur_iterator_new(*r, ParaIcal(FInicio));
    if (!it) return;
    // The iterator is a C object with no destructor, so it must be freed by hand if visitar
    // throws.
    try {
        // The index counts from the series start, also for occurrences a caller skips, so it does
        // not depend on the range asked for.
        for (int i = 0; i < LimiteOcorrencias; ++i) {
            const icaltimetype t = icalrecur_iterator_next(it);
            if (icaltime_is_null_time(t)) break;
            const QDateTime inicio = DeIcal(t);
            if (!visitar(TnOcorrencia{i, inicio, inicio.addSecs(FDuracao)})) break;
        }
    } catch (...) {
        icalrecur_iterator_free(it);
        throw;
    }
    icalrecur_iterator_free(it);
}

// Gives 0 for a refused rule and nullopt for one with neither count nor end date. Other rules are
// counted by walking them, so the result cannot exceed LimiteOcorrencias.
std::optional<int> TnRecorrencia::Contagem() const {
    const std::optional<icalrecurrencetype> r = Interpretar(FRegra);
    if (!r) return 0;
    if (r->count <= 0 && icaltime_is_null_time(r->until)) return std::nullopt;
    int n = 0;
    Percorrer([&n](const TnOcorrencia&) { return ++n, true; });
    return n;
}

std::optional<TnOcorrencia> TnRecorrencia::Ocorrencia(int indice) const {
    std::optional<TnOcorrencia> achada;
    if (indice < 0) return achada;
    Percorrer([&](const TnOcorrencia& o) {
        if (o.Indice < indice) return true;
        achada = o;
        return false;
    });
    return achada;
}

QList<TnOcorrencia> TnRecorrencia::Ocorrencias(const QDateTime& de, const QDateTime& ate) const {
    QList<TnOcorrencia> r;
    Percorrer([&](const TnOcorrencia& o) {
        // Starts come in ascending order, so nothing later can fall inside the range.
        if (o.Inicio >= ate) return false;
        // Borrows the event's own range test, so an occurrence that began before de but runs into
        // it is kept.
        TnEventoAgenda e;
        e.Inicio = o.Inicio;
        e.Fim = o.Fim;
        if (e.Visivel(de, ate)) r.append(o);
        return true;
    });
    return r;
}

// Has no lower bound: the list begins with the first occurrence of the series.
QList<TnOcorrencia> TnRecorrencia::OcorrenciasAte(const QDateTime& ate) const {
    QList<TnOcorrencia> r;
    Percorrer([&](const TnOcorrencia& o) {
        if (o.Inicio >= ate) return false;
        r.append(o);
        return true;
    });
    return r;
}

// ---------------------------------------------------------------- the model
const TnEventoAgenda* TnModeloAgenda::Evento(qint64 id) const {
    for (const TnEventoAgenda& e : FEventos)
        if (e.Id == id && !e.EhOcorrencia()) return &e;
    return nullptr;
}

// Gives nullptr when the event is not an occurrence, or when its parent is absent or not a series.
// The pointer refers into FEventos.
const TnEventoAgenda* TnModeloAgenda::Serie(const TnEventoAgenda& evento) const {
    if (!evento.EhOcorrencia()) return nullptr;
    const TnEventoAgenda* s = Evento(evento.IdPai);
    return s && s->EhSerie() ? s : nullptr;
}

namespace {
// A computed occurrence: the series' values at the occurrence's times.
TnEventoAgenda Computada(const TnEventoAgenda& serie, const TnOcorrencia& o) {
    // Starts from a full copy, so the computed occurrence keeps the Id of its series.
    TnEventoAgenda e = serie;
    e.Tipo = nteOcorrencia;
    e.IdPai = serie.Id;
    e.Regra.clear();
    e.IndiceRecorrencia = o.Indice;
    e.Inicio = o.Inicio;
    e.Fim = o.Fim;
    return e;
}
}  // namespace

// Computes from the rule alone and does not look for a stored record with the same index.
std::optional<TnEventoAgenda> TnModeloAgenda::Ocorrencia(const TnEventoAgenda& serie, int indice) const {
    const std::optional<TnOcorrencia> o = TnRecorrencia(serie.Regra, serie.Inicio, serie.Fim).Ocorrencia(indice);
    if (!o) return std::nullopt;
    return Computada(serie, *o);
}

QList<TnEventoAgenda> TnModeloAgenda::EventosVisiveis(const QDateTime& de, const QDateTime& ate) const {
    // Indexes of each series that a record of its own takes (stored or removed).
    QSet<QPair<qint64, int>> tomados;
    // Collected in a pass of its own because such a record may stand after its series in the list.
    for (const TnEventoAgenda& e : FEventos)
        if (e.IdPai != 0 && e.IndiceRecorrencia >= 0) tomados.insert({e.IdPai, e.IndiceRecorrencia});
    QList<TnEventoAgenda> r;
    for (const TnEventoAgenda& e : FEventos) {
        // An exception has already blocked its index above and is not shown itself.
        if (e.Tipo == nteExcecao) continue;
        // A stored occurrence is tested by its own times, so one moved into the range appears
        // although its computed slot lies outside.
        if (!e.EhSerie()) {
            if (e.Visivel(de, ate)) r.append(e);
            continue;
        }
        for (const TnOcorrencia& o : TnRecorrencia(e.Regra, e.Inicio, e.Fim).Ocorrencias(de, ate)) {
            if (!tomados.contains({e.Id, o.Indice})) r.append(Computada(e, o));
        }
    }
    // Equal starts are ordered by Id, which keeps the result repeatable.
    std::stable_sort(r.begin(), r.end(), [](const TnEventoAgenda& a, const TnEventoAgenda& b) {
        return a.Inicio != b.Inicio ? a.Inicio < b.Inicio : a.Id < b.Id;
    });
    return r;
}
