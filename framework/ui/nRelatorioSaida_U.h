// Where a laid-out report goes: a PDF file or a printer, and the after-print
// event that tells who listens (the print log) what was printed.
#pragma once

#include "nImpressaoRelatorio_U.h"
#include "nRelatorioDocumento_U.h"

#include <QString>

class QPrinter;

// Raise EnErro when the file or the printer cannot be opened.
void nSalvarPdfRelatorio(const TnDocumentoRelatorio& documento, const QString& arquivo);
// On the printer as configured (copies, collation, page range); A4 in the
// report's orientation, painted from the paper's corner.
void nImprimirRelatorio(const TnDocumentoRelatorio& documento, QPrinter& impressora);
