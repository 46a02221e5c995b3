// Column widths of a tabular report fitted to its texts before the run: a
// stretching column takes what its widest text needs while the page has room.
#pragma once

#include "nRelatorio_U.h"

#include <QList>
#include <QString>
#include <functional>

class TnClientDataSet;

using TnTextoRotulo = std::function<QString(const TnRotuloRelatorio&)>;

// Measures what the labels on stretching columns show (the detail's for each
// row of dados, the other bands' once), widens the columns and places every
// label that sits on one. texto gives what a label shows for the current row.
// With columns, every row of dados is measured, each after a call of passo
// (a step of the run's progress, which may end it).
void nAjustarColunas(TnRelatorio& relatorio, TnClientDataSet* dados, const TnTextoRotulo& texto,
                     const std::function<void()>& passo = {});

// The widths the columns print at, given the width each one's texts need and
// the room the page has for them all (their spaces left out). With room for
// every text, each column takes its width or what its texts need, whichever is
// more, and the room left goes to the stretching columns by their widths.
// Short of that, each stretching column takes what its texts need, and when
// even that does not fit, what they lack beyond its width is cut in proportion.
// Columns declared wider than the room keep their widths.
QList<double> nLargurasColunas(const QList<TnColunaRelatorio>& colunas, const QList<double>& necessario,
                               double disponivel);
