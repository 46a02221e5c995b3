// ShowReport: sets the report variables, lays a registered report out and
// sends it to the preview, a PDF file or a printer.
#pragma once

#include "nRegistroRelatorio_U.h"
#include "nRelatorioContexto_U.h"
#include "nRelatorioSaida_U.h"
#include "nRelatorio_U.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class QWidget;
class TnClientDataSet;
class TnDM;
class TnFrmPreview;

struct TnDestinoRelatorio {
    enum TnTipo { ndrPreview, ndrPdf, ndrImpressora };
    TnTipo Tipo = ndrPreview;
    QString Arquivo;               // ndrPdf: the PDF; ndrImpressora: print to this file (PDF) instead
    QString Impressora;            // ndrImpressora: the printer's name; empty: the default one
    int Copias = 1;
    bool PerguntarImpressora = false;   // ndrImpressora: the print dialog first
    QWidget* Parent = nullptr;     // of the preview (the active window when none) and of the print dialog
    TnDM* Dono = nullptr;          // the screen the report runs for (the print log's object)

    static TnDestinoRelatorio Preview(QWidget* parent = nullptr) { return {ndrPreview, {}, {}, 1, false, parent, nullptr}; }
    static TnDestinoRelatorio Pdf(const QString& arquivo) { return {ndrPdf, arquivo}; }
    static TnDestinoRelatorio NaImpressora(const QString& nome = {}, int copias = 1) {
        return {ndrImpressora, {}, nome, copias};
    }
    static TnDestinoRelatorio ArquivoDeImpressao(const QString& arquivo, int copias = 1) {
        return {ndrImpressora, arquivo, {}, copias};
    }
};

struct TnResultadoRelatorio {
    int Paginas = 0;
    QStringList Mensagens;         // the report's messages ("Não há dados para imprimir.", ...)
    bool Enviado = true;           // false when the user cancelled the print dialog
    TnFrmPreview* Preview = nullptr;   // ndrPreview: the window shown, which frees itself when closed
};

// Report variables: each parameter becomes the variable of its name (dates as
// dd/MM/yyyy) and stays set after the run, as screens leave them.
// Data sets by the names the definition uses. aoImprimir sees every band printed.
// Raises EnErro for an unknown name, a missing data set or field, or an output
// that cannot be opened.
TnResultadoRelatorio ShowReport(const QString& nome, const QVariantMap& parametros = {},
                                const QMap<QString, TnClientDataSet*>& dataSets = {},
                                const TnDestinoRelatorio& destino = {}, const TnAoImprimirBanda& aoImprimir = {});
TnResultadoRelatorio ShowReport(const TnRelatorio& relatorio, const QVariantMap& parametros = {},
                                const QMap<QString, TnClientDataSet*>& dataSets = {},
                                const TnDestinoRelatorio& destino = {}, const TnAoImprimirBanda& aoImprimir = {});

// Headless: straight to a PDF file, no window. Needs a QGuiApplication for
// the fonts (QT_QPA_PLATFORM=offscreen will do); refuses to run without one.
TnResultadoRelatorio nGerarRelatorioPdf(const QString& nome, const QVariantMap& parametros,
                                        const QMap<QString, TnClientDataSet*>& dataSets, const QString& arquivo,
                                        const TnAoImprimirBanda& aoImprimir = {});
