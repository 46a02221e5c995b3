/*
 * Keeps a control's text and state without a window and announces changes through Mudou. Each
 * setter returns early when nothing changes, so a slot that writes the same value back does not
 * loop. What the user types goes through Digitado, which stores the text before AoMudar runs, so
 * the handler already reads the new value.
 */
#include "nControleForm_U.h"

namespace {
const QString FormatoData = QStringLiteral("dd/MM/yyyy");
}

TnControleForm::TnControleForm(const QString& nome, const QString& caption, TnTipoControle controle, TnTipoDado tipo,
                               QObject* parent)
    : QObject(parent), Nome(nome), Caption(caption), Controle(controle), Tipo(tipo) {
    setObjectName(nome);
}

void TnControleForm::SetTexto(const QString& texto) {
    if (FTexto == texto) return;
    FTexto = texto;
    emit Mudou();
}

// Text that is no real date, such as 31/02/2024, gives an invalid QDate.
QDate TnControleForm::AsDate() const { return QDate::fromString(FTexto.trimmed(), FormatoData); }

void TnControleForm::SetDate(const QDate& data) { SetTexto(data.isValid() ? data.toString(FormatoData) : QString()); }

void TnControleForm::SetHabilitado(bool ligado) {
    if (FHabilitado == ligado) return;
    FHabilitado = ligado;
    emit Mudou();
}

void TnControleForm::SetVisivel(bool ligado) {
    if (FVisivel == ligado) return;
    FVisivel = ligado;
    emit Mudou();
}

void TnControleForm::SetNegrito(bool ligado) {
    if (FNegrito == ligado) return;
    FNegrito = ligado;
    emit Mudou();
}

void TnControleForm::Digitado(const QString& texto) {
    SetTexto(texto);
    if (AoMudar) AoMudar(*this);
}

void TnControleForm::Entrou() {
    if (AoEntrar) AoEntrar(*this);
}
