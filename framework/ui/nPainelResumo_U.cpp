/*
 * Builds a form of captioned read-only boxes from a list of values and refills them later. The
 * constructor fixes the number and order of the boxes; Mostrar then writes texts and colours by
 * position, and Valor finds a box by the caption kept as its object name.
 */
#include "nPainelResumo_U.h"

#include <QColor>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

TnPainelResumo::TnPainelResumo(const QList<TnValorResumo>& valores, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PainelResumo"));
    auto* l = new QFormLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->setVerticalSpacing(2);
    l->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (const TnValorResumo& v : valores) {
        // The panel owns the box as its parent; FValores only points to it.
        auto* caixa = new QLineEdit(this);
        caixa->setObjectName(v.Caption);
        // Shown, never typed into: out of the tab order too.
        caixa->setReadOnly(true);
        caixa->setFocusPolicy(Qt::NoFocus);
        caixa->setFixedWidth(caixa->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 20 + 12);
        caixa->setAlignment((v.Direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        l->addRow(new QLabel(v.Caption + QLatin1Char(':'), this), caixa);
        FValores << caixa;
    }
    Mostrar(valores);
}

void TnPainelResumo::Mostrar(const QList<TnValorResumo>& valores) {
    // Values beyond the boxes are ignored, and boxes beyond the values keep what they showed.
    // Captions are not updated, so the order must match the constructor's.
    for (qsizetype i = 0; i < valores.size() && i < FValores.size(); ++i) {
        QLineEdit* caixa = FValores[i];
        QPalette p = caixa->palette();
        const QColor cor(valores[i].CorFonte);
        // Without a valid colour the panel's own is set again, or the box would keep the one of
        // the previous run.
        p.setColor(QPalette::Text, cor.isValid() ? cor : palette().color(QPalette::Text));
        caixa->setPalette(p);
        caixa->setText(valores[i].Texto);
        // setText leaves the cursor at the end, which would scroll a long text to its tail.
        caixa->setCursorPosition(0);
    }
}

QLineEdit* TnPainelResumo::Valor(const QString& caption) const {
    for (QLineEdit* caixa : FValores)
        if (caixa->objectName() == caption) return caixa;
    return nullptr;
}
