/*
 * Shows a finished report page by page in a dialog, with a toolbar to browse, zoom, print and save
 * it as PDF. Page changes and zoom changes end in Mostrar, which recomputes a fitted zoom, renders
 * the current page to a pixmap and brings the toolbar in line with FPagina, FModo and FZoom. The
 * spin box and the combo both drive that state and are updated from it, so they must not feed
 * their own updates back. A resize of the scroll viewport renders again while a fitting mode is
 * on.
 */
#include "nFrmPreview_U.h"

#include "nExcecao_U.h"
#include "nRelatorioSaida_U.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStandardPaths>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Fixed zoom steps; the combo lists the two fitting modes first.
const QList<int> Niveis{25, 50, 75, 100, 125, 150, 200, 300, 400};
// Combo rows ahead of the first entry of Niveis; must equal the number of fitting entries
// MontarBarra adds, since rows and zoom steps are converted with it.
constexpr int ItensAjuste = 2;
constexpr double MmPorPolegada = 25.4;
constexpr int Borda = 16;   // grey around the page

// The title as a file name on any system: no folder separators nor the
// characters Windows refuses.
QString NomeDeArquivo(const QString& titulo) {
    // A run of refused characters becomes one dash: "Vendas 01/02" gives "Vendas 01-02". Leading
    // dots go, so the file is not hidden on Unix, and a title with nothing left, such as "...",
    // falls back to a fixed name.
    QString nome = titulo;
    nome.replace(QRegularExpression(QStringLiteral(R"([\\/:*?"<>|\x00-\x1f]+)")), QStringLiteral("-"));
    nome = nome.trimmed();
    while (nome.startsWith(QLatin1Char('.'))) nome.remove(0, 1);
    return nome.isEmpty() ? QStringLiteral("relatorio") : nome;
}

}  // namespace

TnFrmPreview::TnFrmPreview(TnDocumentoRelatorio documento, QWidget* parent)
    : QDialog(parent), FDocumento(std::move(documento)) {
    const QString titulo = FDocumento.Titulo.isEmpty() ? FDocumento.Nome : FDocumento.Titulo;
    setWindowTitle(QStringLiteral("Visualização - %1").arg(titulo));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Must come before the first Mostrar, which uses the spin box, actions and combo created here;
    // it also puts the bar above the page in the layout.
    MontarBarra();
    FRolagem = new QScrollArea(this);
    FRolagem->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FRolagem->setBackgroundRole(QPalette::Dark);
    // The label keeps the size Mostrar gives it, so a page larger than the viewport gets scroll
    // bars instead of being squeezed.
    FRolagem->setWidgetResizable(false);
    FImagem = new QLabel;
    FImagem->setObjectName(QStringLiteral("imagemPagina"));
    FImagem->setAlignment(Qt::AlignCenter);
    FImagem->setContentsMargins(Borda, Borda, Borda, Borda);
    FRolagem->setWidget(FImagem);
    // The fitting modes follow the room the page has, from the first showing on.
    FRolagem->viewport()->installEventFilter(this);
    layout->addWidget(FRolagem, 1);
    FRolagem->setFocus();   // the arrow keys scroll the page
    const QRect tela = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 1024);
    resize(qMin(960, tela.width() * 9 / 10), tela.height() * 9 / 10);
    Mostrar();
}

void TnFrmPreview::MontarBarra() {
    auto* barra = new QToolBar(this);
    // Icons for the page arrows, signs for the zoom, words for the rest: the bar
    // fits a narrow window.
    barra->setToolButtonStyle(Qt::ToolButtonIconOnly);
    layout()->addWidget(barra);
    auto acao = [&](const QString& texto, const QKeySequence& atalho, auto slot,
                    QStyle::StandardPixmap icone = QStyle::SP_CustomBase) {
        QAction* a = barra->addAction(texto, this, slot);
        if (icone != QStyle::SP_CustomBase) a->setIcon(style()->standardIcon(icone));
        a->setShortcut(atalho);
        // Works on a copy of the text, so the action keeps its dots while the tip drops them:
        // "Imprimir..." shows as "Imprimir (Ctrl+P)" where that is the print key.
        a->setToolTip(QStringLiteral("%1 (%2)").arg(QString(texto).remove(QStringLiteral("...")),
                                                    atalho.toString(QKeySequence::NativeText)));
        return a;
    };
    FActPrimeira = acao(QStringLiteral("Primeira"), QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { Primeira(); },
                        QStyle::SP_MediaSkipBackward);
    FActAnterior = acao(QStringLiteral("Anterior"), QKeySequence(Qt::Key_PageUp), [this] { Anterior(); },
                        QStyle::SP_MediaSeekBackward);
    barra->addWidget(new QLabel(QStringLiteral(" Página "), barra));
    FNumero = new QSpinBox(barra);
    // An empty document still gets the valid range 1 to 1. The range is set before valueChanged is
    // connected because raising the initial 0 to 1 emits it, and IrParaPagina would then reach
    // FImagem before it exists.
    FNumero->setRange(1, qMax(1, FDocumento.PaginaCount()));
    FNumero->setAccessibleName(QStringLiteral("Página"));
    connect(FNumero, &QSpinBox::valueChanged, this, [this](int n) { IrParaPagina(n - 1); });
    barra->addWidget(FNumero);
    FTotal = new QLabel(QStringLiteral(" de %1 ").arg(FDocumento.PaginaCount()), barra);
    barra->addWidget(FTotal);
    FActProxima = acao(QStringLiteral("Próxima"), QKeySequence(Qt::Key_PageDown), [this] { Proxima(); },
                       QStyle::SP_MediaSeekForward);
    FActUltima = acao(QStringLiteral("Última"), QKeySequence(Qt::CTRL | Qt::Key_End), [this] { Ultima(); },
                      QStyle::SP_MediaSkipForward);
    barra->addSeparator();
    acao(QStringLiteral("Reduzir"), QKeySequence(QKeySequence::ZoomOut), [this] { DiminuirZoom(); })
        ->setIconText(QStringLiteral("−"));
    FComboZoom = new QComboBox(barra);
    FComboZoom->addItems({QStringLiteral("Página inteira"), QStringLiteral("Largura da página")});
    for (int n : Niveis) FComboZoom->addItem(QStringLiteral("%1%").arg(n));
    FComboZoom->setAccessibleName(QStringLiteral("Zoom"));
    // activated fires on a user's choice only, so the setCurrentIndex in SincronizarCombo does not
    // come back as a new zoom.
    connect(FComboZoom, &QComboBox::activated, this, &TnFrmPreview::ZoomEscolhido);
    barra->addWidget(FComboZoom);
    acao(QStringLiteral("Ampliar"), QKeySequence(QKeySequence::ZoomIn), [this] { AumentarZoom(); })
        ->setIconText(QStringLiteral("+"));
    barra->addSeparator();
    acao(QStringLiteral("Imprimir..."), QKeySequence(QKeySequence::Print), [this] { Imprimir(); });
    acao(QStringLiteral("Salvar PDF..."), QKeySequence(QKeySequence::Save), [this] { SalvarPdf(); });
    barra->addSeparator();
    acao(QStringLiteral("Fechar"), QKeySequence(Qt::Key_Escape), [this] { close(); });
}

// Takes a zero-based index and clamps it: with 5 pages, 9 becomes 4, and an empty document stays
// at 0. The page already shown is not rendered again unless there is no pixmap yet.
void TnFrmPreview::IrParaPagina(int indice) {
    indice = qBound(0, indice, qMax(0, FDocumento.PaginaCount() - 1));
    if (indice == FPagina && !FImagem->pixmap().isNull()) return;
    FPagina = indice;
    Mostrar();
    FRolagem->verticalScrollBar()->setValue(0);
}

// Zoom at which the page fits the viewport less the border on both sides. At 96 dpi an A4 page is
// about 794 by 1123 pixels, so a 900 by 800 viewport gives 868/794 = 1.09 for the width and
// 768/1123 = 0.68 for the height; the whole page takes the smaller.
double TnFrmPreview::ZoomQueCabe(bool inteira) const {
    const QSizeF mm = FDocumento.TamanhoMm();
    const double pontosPorMm = logicalDpiX() / MmPorPolegada;
    const QSize area = FRolagem->viewport()->size() - QSize(2 * Borda, 2 * Borda);
    const double largura = area.width() / (mm.width() * pontosPorMm);
    if (!inteira) return largura;
    return qMin(largura, area.height() / (mm.height() * pontosPorMm));
}

void TnFrmPreview::AplicarModo() {
    // A fixed zoom is left alone. The lower bound also catches a viewport smaller than the
    // borders, whose fitted zoom would be negative.
    if (FModo != nmzFixo) FZoom = qBound(0.1, ZoomQueCabe(FModo == nmzInteira), 8.0);
}

void TnFrmPreview::DefinirZoom(double zoom) {
    FModo = nmzFixo;
    FZoom = qBound(0.1, zoom, 8.0);
    Mostrar();
}

// Goes to the first step above the current zoom, compared in whole percent: a fitted 0.68 goes to
// 75. Finding a step leaves the fitting mode; from 400 up nothing changes.
void TnFrmPreview::AumentarZoom() {
    for (int n : Niveis)
        if (n > qRound(FZoom * 100)) return DefinirZoom(n / 100.0);
}

void TnFrmPreview::DiminuirZoom() {
    // Walks from the largest step down, so the first one below the current zoom is the nearest: 68
    // goes to 50.
    for (auto it = Niveis.crbegin(); it != Niveis.crend(); ++it)
        if (*it < qRound(FZoom * 100)) return DefinirZoom(*it / 100.0);
}

void TnFrmPreview::AjustarLargura() {
    FModo = nmzLargura;
    Mostrar();
}

void TnFrmPreview::PaginaInteira() {
    FModo = nmzInteira;
    Mostrar();
}

void TnFrmPreview::ZoomEscolhido(int indice) {
    if (indice == 0) return PaginaInteira();
    if (indice == 1) return AjustarLargura();
    // Row 4 is entry 2 of Niveis, 75, hence zoom 0.75.
    DefinirZoom(Niveis.value(indice - ItensAjuste, 100) / 100.0);
}

void TnFrmPreview::SincronizarCombo() {
    int indice = FModo == nmzInteira ? 0 : 1;
    if (FModo == nmzFixo) indice = ItensAjuste + static_cast<int>(Niveis.indexOf(qRound(FZoom * 100)));
    FComboZoom->setCurrentIndex(indice);
}

void TnFrmPreview::Mostrar() {
    // Comes first because the rendering below uses the FZoom it may change.
    AplicarModo();
    const double escalaTela = devicePixelRatioF();
    // Renders in device pixels to stay sharp on scaled screens: 96 dpi at zoom 1.5 and ratio 2
    // asks for 288 dpi. The ratio set on the pixmap then brings it back to its logical size.
    QImage imagem = FDocumento.ImagemPagina(FPagina, logicalDpiX() * FZoom * escalaTela);
    QPixmap pixmap = QPixmap::fromImage(std::move(imagem));
    pixmap.setDevicePixelRatio(escalaTela);
    FImagem->setPixmap(pixmap);
    FImagem->adjustSize();
    const int total = FDocumento.PaginaCount();
    {
        // Without the blocker, setValue would call IrParaPagina again from inside this update.
        const QSignalBlocker bloqueio(FNumero);
        FNumero->setValue(FPagina + 1);
    }
    FActPrimeira->setEnabled(FPagina > 0);
    FActAnterior->setEnabled(FPagina > 0);
    FActProxima->setEnabled(FPagina + 1 < total);
    FActUltima->setEnabled(FPagina + 1 < total);
    SincronizarCombo();
}

bool TnFrmPreview::eventFilter(QObject* objeto, QEvent* e) {
    // A fixed zoom does not depend on the room available, so only the fitting modes render again.
    // The event still goes on to the viewport.
    if (objeto == FRolagem->viewport() && e->type() == QEvent::Resize && FModo != nmzFixo) Mostrar();
    return QDialog::eventFilter(objeto, e);
}

void TnFrmPreview::Imprimir() {
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(FDocumento.Titulo);
    impressora.setPageOrientation(FDocumento.Orientacao == nopPaisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
    impressora.setFromTo(1, FDocumento.PaginaCount());
    QPrintDialog dialogo(&impressora, this);
    dialogo.setMinMax(1, FDocumento.PaginaCount());
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange);
    dialogo.setOption(QAbstractPrintDialog::PrintCurrentPage);
    if (dialogo.exec() != QDialog::Accepted) return;
    // Turns "current page" into a one-page range, counted from 1: FPagina 2 prints from 3 to 3.
    if (impressora.printRange() == QPrinter::CurrentPage) {
        impressora.setPrintRange(QPrinter::PageRange);
        impressora.setFromTo(FPagina + 1, FPagina + 1);
    }
    try {
        nImprimirRelatorio(FDocumento, impressora);
    } catch (const EnErro& e) {
        QMessageBox::warning(this, QStringLiteral("Imprimir"), e.Mensagem());
    }
}

QString TnFrmPreview::ArquivoPdfProposto() const {
    QString pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when the documents folder is unknown or does not exist.
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir()) pasta = QDir::homePath();
    const QString titulo = FDocumento.Titulo.isEmpty() ? FDocumento.Nome : FDocumento.Titulo;
    return QDir(pasta).filePath(NomeDeArquivo(titulo) + QStringLiteral(".pdf"));
}

// With a path given, no dialog opens and the name is used as it stands. False means either that
// the user cancelled or that saving raised an EnErro, already shown in a message; other exceptions
// reach the caller.
bool TnFrmPreview::SalvarPdf(QString arquivo) {
    if (arquivo.isEmpty()) {
        arquivo = QFileDialog::getSaveFileName(this, QStringLiteral("Salvar como PDF"), ArquivoPdfProposto(),
                                               QStringLiteral("Arquivos PDF (*.pdf)"));
        if (arquivo.isEmpty()) return false;
        // The check ignores case, so "Vendas.PDF" is kept and "Vendas" becomes "Vendas.pdf".
        if (!arquivo.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) arquivo += QStringLiteral(".pdf");
    }
    try {
        nSalvarPdfRelatorio(FDocumento, arquivo);
        return true;
    } catch (const EnErro& e) {
        QMessageBox::warning(this, QStringLiteral("Salvar PDF"), e.Mensagem());
        return false;
    }
}
