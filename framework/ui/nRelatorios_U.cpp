/*
 * Runs a report from a definition, parameters and data sets through to its destination. The
 * parameters become external variables of the shared data model, the engine lays the definition
 * out into a document, and the document then goes to a PDF file, a printer or a preview window. A
 * report asked for by name is first looked up in the registry and then takes the same path.
 * Variables have to be set before the engine runs, and the result's page count and messages are
 * read before the document is handed to its destination.
 */
#include "nRelatorios_U.h"

#include "nDBXDataModel_U.h"
#include "nDecimal_U.h"
#include "nExcecao_U.h"
#include "nFrmPreview_U.h"
#include "nGancho_U.h"
#include "nRegistroClasse_U.h"
#include "nRelatorioMotor_U.h"

#include <QDate>
#include <QDateTime>
#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <list>
#include <map>

// ---------------------------------------------------------------- running

namespace {

// The text depends on the type held: QDate 2024-03-05 gives 05/03/2024 and true gives 1, while
// types without a case of their own fall through to QVariant's conversion.
QString TextoVariavel(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<TnDecimal>()) return v.value<TnDecimal>().ParaTexto();
    if (v.metaType().id() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (v.metaType().id() == QMetaType::Bool) return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return v.toString();
}

// The variables live in the shared data model, not in the engine, so a second run sees those left
// by the first unless its parameters replace them.
TnDocumentoRelatorio Montar(const TnRelatorio& relatorio, const QVariantMap& parametros,
                            const QMap<QString, TnClientDataSet*>& dataSets, const TnAoImprimirBanda& aoImprimir) {
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
        nDMDBXDataModel().SetExternalVar(it.key(), TextoVariavel(it.value()));
    TnRelatorioMotor motor(relatorio, dataSets);
    motor.AoImprimir = aoImprimir;
    return motor.Executar();
}

// A missing application object fails the cast too, since qobject_cast of null is null, and so does
// a plain QCoreApplication.
void ExigirAplicacaoGrafica() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw EnErro(QStringLiteral("Gerar o relatório requer uma aplicação gráfica (a plataforma offscreen serve)."));
}

const TnRelatorioRegistrado& Registrado(const QString& nome) {
    const TnRelatorioRegistrado* r = nFindRelatorio(nome);
    if (!r) throw EnErro(QStringLiteral("Relatório não encontrado: %1").arg(nome));
    return *r;
}

// False when the user gave up in the print dialog.
bool Imprimir(const TnDocumentoRelatorio& documento, const TnDestinoRelatorio& destino) {
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(documento.Titulo);
    // A file name wins over a printer name; with neither, QPrinter keeps the default printer.
    if (!destino.Arquivo.isEmpty()) {
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(destino.Arquivo);
    } else if (!destino.Impressora.isEmpty()) {
        impressora.setPrinterName(destino.Impressora);
    }
    impressora.setCopyCount(qMax(1, destino.Copias));
    if (destino.PerguntarImpressora) {
        // The dialog edits the same QPrinter, so the printer, copies and page range chosen there
        // replace the settings made above.
        QPrintDialog dialogo(&impressora, destino.Parent);
        dialogo.setMinMax(1, documento.PaginaCount());
        dialogo.setOption(QAbstractPrintDialog::PrintPageRange);
        if (dialogo.exec() != QDialog::Accepted) return false;
    }
    nImprimirRelatorio(documento, impressora);
    return true;
}

}  // namespace

TnResultadoRelatorio ShowReport(const QString& nome, const QVariantMap& parametros,
                                const QMap<QString, TnClientDataSet*>& dataSets, const TnDestinoRelatorio& destino,
                                const TnAoImprimirBanda& aoImprimir) {
    return ShowReport(Registrado(nome).Criar(), parametros, dataSets, destino, aoImprimir);
}

TnResultadoRelatorio ShowReport(const TnRelatorio& relatorio, const QVariantMap& parametros,
                                const QMap<QString, TnClientDataSet*>& dataSets, const TnDestinoRelatorio& destino,
                                const TnAoImprimirBanda& aoImprimir) {
    // Checked first, so a refused run leaves the report variables untouched.
    ExigirAplicacaoGrafica();
    TnDocumentoRelatorio documento = Montar(relatorio, parametros, dataSets, aoImprimir);
    documento.Dono = destino.Dono;
    TnResultadoRelatorio r;
    // Read here because the preview case moves the document away.
    r.Paginas = documento.PaginaCount();
    r.Mensagens = documento.Mensagens;
    switch (destino.Tipo) {
    case TnDestinoRelatorio::ndrPdf:
        nSalvarPdfRelatorio(documento, destino.Arquivo);
        break;
    case TnDestinoRelatorio::ndrImpressora:
        r.Enviado = Imprimir(documento, destino);
        break;
    case TnDestinoRelatorio::ndrPreview:
        // Over the window it was asked from, unless the caller names another.
        r.Preview = new TnFrmPreview(std::move(documento),
                                     destino.Parent ? destino.Parent : QApplication::activeWindow());
        r.Preview->setAttribute(Qt::WA_DeleteOnClose);
        r.Preview->show();
        break;
    }
    return r;
}

TnResultadoRelatorio nGerarRelatorioPdf(const QString& nome, const QVariantMap& parametros,
                                        const QMap<QString, TnClientDataSet*>& dataSets, const QString& arquivo,
                                        const TnAoImprimirBanda& aoImprimir) {
    return ShowReport(nome, parametros, dataSets, TnDestinoRelatorio::Pdf(arquivo), aoImprimir);
}
