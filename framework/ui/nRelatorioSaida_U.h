// Where a laid-out report goes: a PDF file or a printer, and the after-print
// event that tells who listens (the print log) what was printed.
#pragma once

#include "nGancho_U.h"
#include "nRelatorioDocumento_U.h"

#include <QList>
#include <QString>

class QPrinter;

// Porta: "FILE:" when the printer writes to a file (QPrinter with an output
// file name, PDF format included), "PDF" for the PDF writer, otherwise the
// printer's name (the system gives no port). Arquivo holds the file written.
struct TnImpressaoRelatorio {
    QString NomeImpressora;
    QString Porta;
    QString Arquivo;
    bool ModoCaracter = false;     // never: every page is painted
    int Copias = 1;
    int Paginas = 0;               // per copy
    int PaginaInicial = 1;
    int PaginaFinal = 0;
    QList<TnPaginasEmpresa> ResumoPaginas;
    QString NomeRelatorio;
    QString Titulo;
    QString TipoFormulario;
    QString Atividade;
};

// Called after a report was written to a printer or by the PDF writer.
extern TnGancho<void(const TnImpressaoRelatorio&)> FDepoisImprimir;

// Raise EnErro when the file or the printer cannot be opened.
void nSalvarPdfRelatorio(const TnDocumentoRelatorio& documento, const QString& arquivo);
// On the printer as configured (copies, collation, page range); A4 in the
// report's orientation, painted from the paper's corner.
void nImprimirRelatorio(const TnDocumentoRelatorio& documento, QPrinter& impressora);
