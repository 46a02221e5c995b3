// Reordering rows that carry a sequence: the last field of the data set's key
// orders the rows that share the key's other fields (a company and period).
#pragma once

#include <QString>

class TnClientDataSet;

// Moves the current row one place "acima" (up) or "abaixo" (down) in that
// order by swapping its sequence with its neighbour's, in one transaction,
// and leaves the data set on the moved row. The first row up and the last
// one down stay where they are; campoPeriodo must be one of the shared key
// fields. Answers whether the row moved.
bool MoverRegistro(const QString& direcao, TnClientDataSet& ds, const QString& campoPeriodo);
