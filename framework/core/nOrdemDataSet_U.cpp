/*
 * Changes and reads a data set's sort order, which lives in its IndexFieldNames as a list split by
 * semicolons. No copy of the order is kept here, so both functions see what the data set holds at
 * the time.
 */
#include "nOrdemDataSet_U.h"

#include <QStringList>

#include "nClientDataSet_U.h"

namespace {

QStringList CamposDaOrdem(const TnClientDataSet& ds) {
    return ds.IndexFieldNames().split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

}   // namespace

bool nOrdenarPorCampo(TnClientDataSet& dataSet, const QString& campo, bool acrescentar) {
    const TnField* f = dataSet.FindField(campo);
    if (!f || f->Calculado()) return false;
    QStringList ordem = acrescentar ? CamposDaOrdem(dataSet) : QStringList();
    // The field leaves its old place before it is appended, so it appears once: adding A to A;B;C
    // gives B;C;A.
    ordem.removeIf([f](const QString& c) { return c.compare(f->FieldName, Qt::CaseInsensitive) == 0; });
    ordem << f->FieldName;
    dataSet.SetIndexFieldNames(ordem.join(QLatin1Char(';')));
    return true;
}

bool nCampoNaOrdem(const TnClientDataSet& dataSet, const QString& campo) {
    const QStringList ordem = CamposDaOrdem(dataSet);
    return std::any_of(ordem.cbegin(), ordem.cend(),
                       [&campo](const QString& c) { return c.trimmed().compare(campo, Qt::CaseInsensitive) == 0; });
}
