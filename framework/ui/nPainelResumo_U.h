// The read-only values under a process's result grid, one labelled box
// each, stacked from the top, in the colours the run gave them.
#pragma once

#include "nDMPowerParamGrid_U.h"

#include <QList>
#include <QWidget>

class QLineEdit;

class TnPainelResumo : public QWidget {
public:
    explicit TnPainelResumo(const QList<TnValorResumo>& valores, QWidget* parent = nullptr);

    void Mostrar(const QList<TnValorResumo>& valores);
    // The box of the value of that caption; nullptr without one.
    QLineEdit* Valor(const QString& caption) const;

private:
    QList<QLineEdit*> FValores;
};
