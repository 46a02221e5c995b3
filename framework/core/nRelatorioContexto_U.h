// What a report's expressions and events see while it prints: the current
// rows, report variables, totals so far, the page and the texts printed.
#pragma once

#include "nDecimal_U.h"
#include "nRelatorio_U.h"

#include <QHash>
#include <QString>
#include <QVariant>

class TnField;

class TnContextoRelatorio {
public:
    virtual ~TnContextoRelatorio() = default;

    virtual const TnRelatorio& Relatorio() const = 0;
    // A report variable (nDMDBXDataModel().ExternalVar); "" when never set.
    virtual QString Variavel(const QString& nome) const = 0;
    // The field in the current row of the named data set (empty: the report's);
    // nullptr when the data set or the field is missing or has no rows.
    virtual TnField* Campo(const QString& nome, const QString& dataSet = {}) const = 0;
    // Totals so far of the group level (-1: the innermost open group) or the report.
    virtual TnDecimal Soma(const QString& campo, TnEscopoTotal escopo, int nivel = -1) const = 0;
    virtual int Contagem(TnEscopoTotal escopo, int nivel = -1) const = 0;
    // The key of the open group of a level; "" when none.
    virtual QString ValorGrupo(int nivel) const = 0;
    // Page being laid out, 1-based. The page count is only known once every
    // page is laid out: show it with an ntrPagina label.
    virtual int Pagina() const = 0;
    // The band being printed and, for group bands, its level (-1 otherwise).
    virtual const TnBandaRelatorio* Banda() const = 0;
    virtual int NivelBanda() const = 0;
    // The last text a label of that name resolved, in any band; "" before.
    virtual QString Caption(const QString& rotulo) const = 0;
    // A line for the report's messages (shown or harvested after the run).
    virtual void AdicionarMensagem(const QString& texto) const = 0;

    QString Texto(const QString& campo, const QString& dataSet = {}) const;   // DisplayText
    QVariant Valor(const QString& campo, const QString& dataSet = {}) const;
};

// Before a band prints: Imprimir false skips it (no space, no totals shown,
// no print hook); DefinirTexto replaces what a named label would show.
struct TnEventoBanda {
    const TnContextoRelatorio& Contexto;
    const TnBandaRelatorio& Banda;
    bool Imprimir = true;
    QHash<QString, QString> Textos;   // by lower-case label name

    void DefinirTexto(const QString& rotulo, const QString& texto) { Textos.insert(rotulo.toLower(), texto); }
};

// As a label prints: its text may change; Imprimir false leaves it blank
// (its Caption still holds the text).
struct TnEventoRotulo {
    const TnContextoRelatorio& Contexto;
    const TnRotuloRelatorio& Rotulo;
    QString Texto;
    bool Imprimir = true;
};

// Called after each printed band, with the band's labels resolved: the
// calculations that run a report harvest its figures here by band Codigo
// and Caption.
using TnAoImprimirBanda = std::function<void(const TnContextoRelatorio&, const TnBandaRelatorio&)>;
