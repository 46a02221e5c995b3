// What the module entry count tests share: the stored counts as text.
#pragma once

#include "nClientDataSet_U.h"
#include "nSQLDataSet_U.h"

#include <QDate>
#include <QStringList>

// "yyyy-mm-dd company/module typed/imported/automatic" of every stored row,
// in the order given.
inline QStringList nLinhasControleModulo(const char* ordem = "COMPETCONTROLE, CODIGOEMPRESA, CODIGOMODULO") {
    QStringList r;
    auto ds = ExecutarSQL(QStringLiteral("select * from CONTROLEMODULO order by ") + QLatin1String(ordem));
    for (ds->First(); !ds->Eof(); ds->Next())
        r << QStringLiteral("%1 %2/%3 %4/%5/%6")
                 .arg(ds->FieldByName("COMPETCONTROLE").AsDate().toString(Qt::ISODate))
                 .arg(ds->FieldByName("CODIGOEMPRESA").AsInteger())
                 .arg(ds->FieldByName("CODIGOMODULO").AsInteger())
                 .arg(ds->FieldByName("QTDADEDIGIT").AsInteger())
                 .arg(ds->FieldByName("QTDADEIMPORT").AsInteger())
                 .arg(ds->FieldByName("QTDADEAUTOM").AsInteger());
    return r;
}
