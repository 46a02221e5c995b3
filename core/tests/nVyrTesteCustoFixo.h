// What the fixed-cost tests read back of CUSTOESCRITFIXO.
#pragma once

#include "nClientDataSet_U.h"
#include "nDecimal_U.h"
#include "nSQLDataSet_U.h"

#include <QStringList>

// "yyyy-mm-dd item/seq dept value" of every stored row, in key order.
inline QStringList nVyrLinhasCustoFixo() {
    QStringList r;
    auto ds = ExecutarSQL("select * from CUSTOESCRITFIXO order by COMPETCUSTO, CODIGOCUSTOESCRIT, SEQCUSTO");
    for (ds->First(); !ds->Eof(); ds->Next())
        r << QStringLiteral("%1 %2/%3 %4 %5")
                 .arg(ds->FieldByName("COMPETCUSTO").AsDate().toString(Qt::ISODate))
                 .arg(ds->FieldByName("CODIGOCUSTOESCRIT").AsInteger())
                 .arg(ds->FieldByName("SEQCUSTO").AsInteger())
                 .arg(ds->FieldByName("CODIGODPTOESCRIT").IsNull() ? QStringLiteral("-")
                                                                   : ds->FieldByName("CODIGODPTOESCRIT").AsString())
                 .arg(ds->FieldByName("VALORCUSTO").AsDecimal().Formatar("0.00"));
    return r;
}
