// The period selection object: an ordered list of named parameters (the
// screens' date pairs, plus codes some screens add while they run), and a
// guard that gives a selection back its parameters unless a change is kept.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

struct TnParamSelecao {
    QString Nome;
    QVariant Valor;
    bool operator==(const TnParamSelecao&) const = default;
};

class TnSelecao {
public:
    // Names are matched ignoring case and kept as first given. Values are
    // usually QDate or null; an invalid QDate is held as null.
    int Count() const { return int(FParametros.size()); }
    const QString& Nome(int indice) const;
    const QVariant& Valor(int indice) const;
    const QList<TnParamSelecao>& Parametros() const { return FParametros; }
    int IndiceDe(const QString& nome) const;  // -1 when absent
    bool Existe(const QString& nome) const { return IndiceDe(nome) >= 0; }

    // Null for a name that is not here: callers ask for optional parameters
    // ("CodigoEscrit") that only some modules keep.
    QVariant PegarValor(const QString& nome) const;
    // The value as a user reads it: dates "dd/mm/yyyy", "" when null or absent.
    QString PegarTexto(const QString& nome) const;
    // A name that is not here is refused: a misspelt name would silently
    // leave a screen unfiltered.
    void SetarValor(const QString& nome, const QVariant& valor);
    // Appends the parameter; a name already here only gets the value, so
    // names stay unique.
    void CriarParam(const QString& nome, const QVariant& valor = {});
    // False when there was no such parameter.
    bool DeletarParam(const QString& nome);

    void Assign(const TnSelecao& outra) { FParametros = outra.FParametros; }
    void Limpar() { FParametros.clear(); }
    bool operator==(const TnSelecao&) const = default;

    // Whether a value counts as given: not null, not an invalid date, not "".
    static bool Definido(const QVariant& valor);
    static QString TextoValor(const QVariant& valor);

private:
    QList<TnParamSelecao> FParametros;
};

// Copies a selection when built; when it goes out of scope without Confirmar
// (a cancelled dialog, an exception) the selection gets the copy back whole.
// After Confirmar the selection keeps its values, and any parameter it lost
// meanwhile comes back from the copy, in the copy's order: a dialog may hide
// parameters by deleting them, but can never lose them.
class TnCopiaSelecao {
public:
    explicit TnCopiaSelecao(TnSelecao& selecao);
    ~TnCopiaSelecao();
    TnCopiaSelecao(const TnCopiaSelecao&) = delete;
    TnCopiaSelecao& operator=(const TnCopiaSelecao&) = delete;

    // The parameters as they were. Read only: what is put back must be what was there.
    const TnSelecao& Copia() const { return FCopia; }
    void Confirmar() { FConfirmado = true; }
    bool Confirmado() const { return FConfirmado; }

private:
    TnSelecao& FSelecao;
    TnSelecao FCopia;
    bool FConfirmado = false;
};
