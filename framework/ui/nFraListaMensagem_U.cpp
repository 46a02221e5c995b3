/*
 * Shows a message list as rows of a QListWidget and copies them to the clipboard. Seguir empties
 * the view, adds the lines already in the list, then sets the list's callbacks so that later lines
 * and clears arrive by themselves; Desligar takes the callbacks away. A line's kind picks its icon
 * and colour and stays on the row under Qt::UserRole. The icon function and the title builder also
 * serve the message tree pane.
 */
#include "nFraListaMensagem_U.h"

#include "nListaMensagem_U.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

QStyle::StandardPixmap nIconeMensagem(int tipo) {
    switch (tipo) {
    case 0: return QStyle::SP_MessageBoxWarning;
    case 4: return QStyle::SP_FileDialogDetailedView;
    default: return QStyle::SP_MessageBoxInformation;
    }
}

// Only kinds 0 and 1 have fixed colours; the others follow the palette, so they stay readable in a
// dark theme.
QColor nCorMensagem(int tipo, const QPalette& paleta) {
    switch (tipo) {
    case 0: return QColor(0xa0, 0x00, 0x00);
    case 1: return QColor(0x00, 0x60, 0x00);
    default: return paleta.color(QPalette::Text);
    }
}

// The layout makes the title and the view children of painel, which is why the panes create their
// views without a parent.
void nMontarPainelMensagem(QWidget& painel, QWidget* vista) {
    auto* titulo = new QLabel(QStringLiteral("Mensagem"));
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    titulo->setBuddy(vista);
    auto* layout = new QVBoxLayout(&painel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(titulo);
    layout->addWidget(vista);
}

TnFraListaMensagem::TnFraListaMensagem(QWidget* parent) : QWidget(parent), FLista(new QListWidget) {
    setObjectName(QStringLiteral("Mensagem"));

    FLista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FLista->setUniformItemSizes(true);
    FLista->setIconSize(QSize(16, 16));
    FLista->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* copiar = new QAction(QStringLiteral("&Copiar"), FLista);
    copiar->setShortcut(QKeySequence::Copy);
    // Limits Ctrl+C to the moments when the list itself has the focus, so it does not compete with
    // the same key elsewhere in the window.
    copiar->setShortcutContext(Qt::WidgetShortcut);
    connect(copiar, &QAction::triggered, this, &TnFraListaMensagem::Copiar);
    auto* tudo = new QAction(QStringLiteral("Selecionar &tudo"), FLista);
    tudo->setShortcut(QKeySequence::SelectAll);
    tudo->setShortcutContext(Qt::WidgetShortcut);
    connect(tudo, &QAction::triggered, FLista, &QListWidget::selectAll);
    FLista->addAction(copiar);
    FLista->addAction(tudo);

    nMontarPainelMensagem(*this, FLista);
}

TnFraListaMensagem::~TnFraListaMensagem() { Desligar(); }

void TnFraListaMensagem::Seguir(TnListaMensagem& lista) {
    Desligar();
    FSeguida = &lista;
    FLista->clear();
    for (const TnLinhaMensagem& l : lista.Linhas()) Acrescentar(l.Tipo, l.Texto);
    lista.OnAdicionar = [this](const TnLinhaMensagem& l) { Acrescentar(l.Tipo, l.Texto); };
    lista.OnLimpar = [this] { FLista->clear(); };
}

// The destructor runs this too, since the callbacks capture this. After Esquecer the pointer is
// null and the freed list is not touched.
void TnFraListaMensagem::Desligar() {
    if (!FSeguida) return;
    FSeguida->OnAdicionar = nullptr;
    FSeguida->OnLimpar = nullptr;
    FSeguida = nullptr;
}

void TnFraListaMensagem::Acrescentar(int tipo, const QString& texto) {
    auto* item = new QListWidgetItem(style()->standardIcon(nIconeMensagem(tipo), nullptr, this), texto);
    item->setForeground(nCorMensagem(tipo, palette()));
    item->setData(Qt::UserRole, tipo);
    FLista->addItem(item);
    FLista->scrollToBottom();
}

QString TnFraListaMensagem::TextoCopia() const {
    QStringList linhas;
    const bool soSelecionadas = !FLista->selectedItems().isEmpty();
    // Walks the rows because selectedItems() promises no order: with C clicked before A, the copy
    // still has A first.
    for (int i = 0; i < FLista->count(); ++i)
        if (!soSelecionadas || FLista->item(i)->isSelected()) linhas << FLista->item(i)->text();
    return linhas.join(QLatin1Char('\n'));
}

void TnFraListaMensagem::Copiar() const { QApplication::clipboard()->setText(TextoCopia()); }
