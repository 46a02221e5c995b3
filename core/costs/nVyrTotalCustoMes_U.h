// One company's cost totals of one month, as a cost calculation stores them
// through the record writer: the row of the company and the month's first
// day, the values a subclass holds (each optional) beside them.
#pragma once

#include "nGravador_U.h"

#include <QDate>

class TnTotalCustoMes : public TnObjetoGravavel {
public:
    TnTotalCustoMes(int empresa, const QDate& mes);

    QList<QPair<QString, QVariant>> Valores() const final;

    const int CodigoEmpresa;
    const QDate DataUso;

protected:
    // The values present besides the key, column by column.
    virtual void ValoresMes(QList<QPair<QString, QVariant>>& valores) const = 0;
};
