// A control a module puts on its register's form that edits no field of the
// data set: the module keeps its value and state here and reads them without
// a window; the form shows it and hands back what the user does.
#pragma once

#include "nTipoControle_U.h"
#include "nTipoDado_U.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class TnControleForm : public QObject {
    Q_OBJECT
public:
    TnControleForm(const QString& nome, const QString& caption, TnTipoControle controle, TnTipoDado tipo,
                   QObject* parent = nullptr);

    const QString Nome;
    const QString Caption;
    const TnTipoControle Controle;
    const TnTipoDado Tipo;
    QString Hint;
    QStringList NomesValores;   // "text=value" lines of a list
    int Largura = 0;            // characters; 0: the editor's own

    // The value as the editors' stored text (a list's value, "dd/mm/yyyy").
    const QString& Texto() const { return FTexto; }
    void SetTexto(const QString& texto);
    QDate AsDate() const;
    void SetDate(const QDate& data);
    bool Vazio() const { return FTexto.trimmed().isEmpty(); }

    bool Habilitado() const { return FHabilitado; }
    void SetHabilitado(bool ligado);
    bool Visivel() const { return FVisivel; }
    void SetVisivel(bool ligado);
    // The caption in bold.
    bool Negrito() const { return FNegrito; }
    void SetNegrito(bool ligado);

    // ---- What the user does, as the form tells it
    void Digitado(const QString& texto);   // sets the text, then AoMudar
    void Entrou();                         // AoEntrar
    // Asks the form to put the focus on the control.
    void Focar() { emit FocoPedido(); }

    std::function<void(TnControleForm&)> AoMudar;
    std::function<void(TnControleForm&)> AoEntrar;

signals:
    void Mudou();   // value or state: the form shows it again
    void FocoPedido();

private:
    QString FTexto;
    bool FHabilitado = true;
    bool FVisivel = true;
    bool FNegrito = false;
};
