// Ordering a data set by the columns a user picks, and how a grid shows a row.
#pragma once

#include <QString>
#include <functional>

class TnClientDataSet;

// Orders the rows by the field: alone, or after those already in the order
// when acrescentar (Ctrl held). A calculated field, or one not in the set, is
// left out: false.
bool nOrdenarPorCampo(TnClientDataSet& dataSet, const QString& campo, bool acrescentar);
// Whether the field is one of the data set's order (IndexFieldNames).
bool nCampoNaOrdem(const TnClientDataSet& dataSet, const QString& campo);

// A row's look in a grid: colours by name ("#ffe0e0", "red"), empty for the
// grid's own, and bold.
struct TnEstiloLinha {
    QString Cor;
    QString CorFonte;
    bool Negrito = false;
};
// Asked for each row shown (record number, 1-based, in the visible order).
using TnEstiloLinhaHook = std::function<void(const TnClientDataSet& dataSet, int recNo, TnEstiloLinha& estilo)>;
