// Headless scheduler model: appointments with start, finish and label colour,
// recurring series kept as RFC 5545 RRULE text and expanded with libical,
// stored and computed occurrences, and the events a date range shows.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>

// Event types as the agenda stores them.
enum TnTipoEvento : int {
    nteSimples = 0,             // a single appointment
    nteSerie = 1,               // the record of a series (holds the rule)
    nteOcorrencia = 2,          // computed from a series, never stored
    nteExcecao = 3,             // an occurrence removed from its series
    nteOcorrenciaGravada = 4,   // a stored occurrence of a series
};

// Label colours the agenda writes: none (the default) and concluded (yellow).
constexpr qint64 nCorLabelPadrao = 0x20000000;
constexpr qint64 nCorLabelConcluido = 0xFFFF;

struct TnEventoAgenda {
    qint64 Id = 0;              // the record's number
    qint64 IdPai = 0;           // series of an occurrence; 0 for none
    int Tipo = nteSimples;
    QDateTime Inicio;
    QDateTime Fim;
    bool DiaInteiro = false;
    qint64 CorLabel = nCorLabelPadrao;
    QString Regra;              // series only
    int IndiceRecorrencia = -1; // occurrence index (0 the first); -1 for none
    QString Titulo;
    QVariantMap Campos;         // custom fields by name

    bool EhSerie() const { return !Regra.isEmpty(); }
    bool EhOcorrencia() const { return IdPai != 0 || Tipo == nteOcorrencia || Tipo == nteOcorrenciaGravada; }
    bool Recorrente() const { return EhSerie() || EhOcorrencia(); }
    QVariant Campo(const QString& nome) const { return Campos.value(nome.toUpper()); }
    void SetCampo(const QString& nome, const QVariant& valor) { Campos.insert(nome.toUpper(), valor); }
    // Whether the event lies in [de, ate): overlaps it, or starts in it when it has no length.
    bool Visivel(const QDateTime& de, const QDateTime& ate) const;
};

struct TnOcorrencia {
    int Indice = 0;
    QDateTime Inicio;
    QDateTime Fim;
};

// The rule of one series over its first start and finish (the length of every occurrence).
class TnRecorrencia {
public:
    // The longest rule the agenda's column holds.
    static constexpr int TamanhoMaximo = 60;

    // Raises EnErro naming the fault for a rule that does not parse or does not fit.
    static void Validar(const QString& regra);
    // The rule as stored: trimmed, without an "RRULE:" prefix, in capitals.
    static QString Normalizar(const QString& regra);

    TnRecorrencia(const QString& regra, const QDateTime& inicio, const QDateTime& fim);

    // The number of occurrences; nullopt when the rule has no count (ends at a date or never).
    std::optional<int> Contagem() const;
    // Occurrence by index, nullopt past the end.
    std::optional<TnOcorrencia> Ocorrencia(int indice) const;
    // The occurrences overlapping [de, ate), in order.
    QList<TnOcorrencia> Ocorrencias(const QDateTime& de, const QDateTime& ate) const;
    // Occurrences up to the last one starting before ate (a bound for rules without an end).
    QList<TnOcorrencia> OcorrenciasAte(const QDateTime& ate) const;

private:
    template <class F>
    void Percorrer(F&& visitar) const;

    QString FRegra;
    QDateTime FInicio;
    qint64 FDuracao = 0;   // seconds
};

// The appointments of one agenda: what a scheduler view shows, without a window.
class TnModeloAgenda {
public:
    void Limpar() { FEventos.clear(); }
    void Adicionar(const TnEventoAgenda& evento) { FEventos.append(evento); }
    const QList<TnEventoAgenda>& Eventos() const { return FEventos; }
    const TnEventoAgenda* Evento(qint64 id) const;
    // The series record of an occurrence; nullptr for anything else.
    const TnEventoAgenda* Serie(const TnEventoAgenda& evento) const;

    // The events [de, ate) shows, by start: single appointments, stored
    // occurrences, and each series' computed occurrences (type 2, the
    // series' values) where no stored occurrence or exception takes the index.
    QList<TnEventoAgenda> EventosVisiveis(const QDateTime& de, const QDateTime& ate) const;
    // The computed occurrence of a series at an index, nullopt past its end.
    std::optional<TnEventoAgenda> Ocorrencia(const TnEventoAgenda& serie, int indice) const;

private:
    QList<TnEventoAgenda> FEventos;
};
