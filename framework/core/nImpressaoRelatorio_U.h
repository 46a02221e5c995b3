// The report engine's print events as the headless core sees them: what a
// printing sent where, for whoever logs it, and the lists of form types and
// activities a report may be given.
#pragma once

#include "nGancho_U.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "nDM_U.h"

// Pages each company printed, in the order the companies were met; a company
// met on a page that counts for an earlier one has 0 pages.
struct TnPaginasEmpresa {
    QString Empresa;
    int Paginas = 0;
    bool operator==(const TnPaginasEmpresa&) const = default;
};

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
    QPointer<TnDM> Dono;           // the screen that printed, when it still exists
};

// Called after a report was written to a printer or by the PDF writer.
extern TnGancho<void(const TnImpressaoRelatorio&)> FDepoisImprimir;
// The lists a report's form type and activity are picked from: "code - name"
// lines, the separator between code and name in separadorChave.
extern TnGancho<void(QStringList& tipos, QString& separadorChave)> FPegarTiposRelatorio;
extern TnGancho<void(QStringList& atividades, QString& separadorChave)> FPegarAtividadesRelatorio;
