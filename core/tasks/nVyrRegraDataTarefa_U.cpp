/*
 * Works out the dates on which a task falls due. nVyrDatasDaTarefa walks the range month by month,
 * derives candidate days from the period and hands them to TnCandidatos, which fits each to the
 * month, shifts it off weekends and holidays, tests it against the range and appends it. A period
 * of 0 skips the walk and only shifts the single date given.
 */
#include "nVyrRegraDataTarefa_U.h"

#include "nDataUtil_U.h"

#include <algorithm>

namespace {

bool FimDeSemana(const QDate& d) { return d.dayOfWeek() == Qt::Saturday || d.dayOfWeek() == Qt::Sunday; }

// Built anew for each month of the walk. It holds references, so it must not outlive the call, and
// Datas is the result list itself.
struct TnCandidatos {
    const TnRegraTarefa& Regra;
    QDate Inicio, Fim, Mes;
    const TnEhFeriado& Feriado;
    QList<QDate>& Datas;

    // One candidate day v of the current month to its movement.
    void Candidato(int v, int d, bool regrasDeFaixa) {
        const int m = Mes.daysInMonth();
        QDate D;
        if (Regra.Periodo == 4) {
            // Day 31 in April becomes the 30th.
            D = QDate(Mes.year(), Mes.month(), std::min(d, m));
        } else {
            v = std::min(v, m);
            D = QDate(Mes.year(), Mes.month(), v);
        }
        D = nVyrDeslocarVencimento(D, Regra.Deslocamento, Feriado);
        // A shift back lowers the day that is tested, a shift forward does not: the 10th moved to
        // the 9th is tested as 9, moved to the 12th still as 10.
        v = std::min(v, D.day());
        // The range is judged on the day, not on the moved date: a date moved
        // forward past the end is still written.
        if (regrasDeFaixa) {
            if (Mes.year() == Inicio.year() && Mes.month() == Inicio.month() && v < Inicio.day()) return;
            if (Mes.year() == Fim.year() && Mes.month() == Fim.month() && v > Fim.day()) return;
        }
        Datas.append(D);
    }
};

}  // namespace

QDate nVyrDeslocarVencimento(const QDate& data, int deslocamento, const TnEhFeriado& feriado) {
    if (deslocamento != 1 && deslocamento != 2) return data;
    const int passo = deslocamento == 1 ? -1 : 1;
    QDate d = data;
    // Repeats until neither test moves the date, since leaving a weekend can land on a holiday and
    // the reverse.
    for (bool moveu = true; moveu;) {
        moveu = false;
        if (FimDeSemana(d)) {
            d = d.addDays(passo);
            moveu = true;
        }
        if (feriado && feriado(d)) {
            d = d.addDays(passo);
            moveu = true;
        }
    }
    // Saturday 31 May moved forward reaches Monday 2 June, so the 31st is returned unshifted.
    return d.month() == data.month() && d.year() == data.year() ? d : data;
}

QList<QDate> nVyrDatasDaTarefa(const TnRegraTarefa& regra, const QDate& inicio, const QDate& fim,
                               const QDate& dataIndefinido, const TnEhFeriado& feriado) {
    QList<QDate> datas;
    if (regra.Periodo == 0) {
        if (dataIndefinido.isValid()) datas.append(nVyrDeslocarVencimento(dataIndefinido, regra.Deslocamento, feriado));
        return datas;
    }
    if (!inicio.isValid() || !fim.isValid()) return datas;
    const int configurado = regra.Dia;
    int d = regra.Dia;
    bool padrao = false;
    // Only the first month starts at the day of inicio; later ones start at day 1.
    for (QDate atual = inicio; atual <= fim; atual = PrimeiroDiaMes(atual).addMonths(1)) {
        int v = atual.day();
        const int m = atual.daysInMonth();
        // padrao makes the default be worked out again each month, as the monthly one is the
        // month's length: 31, then 28.
        if (d == 0 || padrao) {
            d = regra.Periodo == 1 ? 7 : regra.Periodo == 2 ? 10 : regra.Periodo == 3 ? 15 : m;
            padrao = true;
        } else {
            padrao = false;
        }
        TnCandidatos c{regra, inicio, fim, PrimeiroDiaMes(atual), feriado, datas};
        switch (regra.Periodo) {
        case 1: {
            const int diaInicial = atual.day();
            for (QDate dia = atual; dia.month() == atual.month(); dia = dia.addDays(1)) {
                if (dia.year() == fim.year() && dia.month() == fim.month() && dia.day() > fim.day() &&
                    diaInicial != fim.day())
                    break;
                if (DiaDaSemana(dia) == d) c.Candidato(dia.day(), d, true);
            }
            break;
        }
        case 2:
            // Setting v to 11, then 21, carries the walk into the following ten-day blocks. A
            // start on the 12th skips the first block.
            if (v >= 1 && v <= 10) c.Candidato(d, d, true), v = 11;
            if (v >= 11 && v <= 20) c.Candidato(d + 10, d, true), v = 21;
            // The default 10 gives 31, cut to the month's last day; a configured 10 gives 30.
            c.Candidato(configurado == 0 ? d + 21 : d + 20, d, true);
            break;
        case 3:
            if (v >= 1 && v <= 15) c.Candidato(d, d, true), v = 16;
            c.Candidato(configurado == 0 ? d + 16 : d + 15, d, true);
            break;
        case 4:
            // Stops at the first match, so a month listed twice yields one date.
            for (const QString& mes : regra.Meses)
                if (mes.trimmed() == QString::number(atual.month())) {
                    c.Candidato(d, d, true);
                    break;
                }
            break;
        default: break;
        }
    }
    return datas;
}
