/*
 * Builds the row's column and value pairs, key first, then passes the same list to the subclass's
 * ValoresMes to append its own.
 */
#include "costs/nVyrTotalCustoMes_U.h"

TnTotalCustoMes::TnTotalCustoMes(int empresa, const QDate& mes) : CodigoEmpresa(empresa), DataUso(mes) {
    FieldsWhere.AddField(QStringLiteral("CodigoEmpresa"), ftInteger);
    FieldsWhere.AddField(QStringLiteral("DataUso"), ftDate);
}

QList<QPair<QString, QVariant>> TnTotalCustoMes::Valores() const {
    QList<QPair<QString, QVariant>> v{{QStringLiteral("CODIGOEMPRESA"), CodigoEmpresa},
                                      {QStringLiteral("DATAUSO"), DataUso}};
    ValoresMes(v);
    return v;
}
