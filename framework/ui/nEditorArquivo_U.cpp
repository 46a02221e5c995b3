/*
 * Joins a line edit and a "..." button into one editor for a file path. Typing is reported through
 * the line edit's signals, while a file picked in the dialog is written by code and reported
 * separately with Mudou(). Read-only mode blocks both ways of changing the path.
 */
#include "nEditorArquivo_U.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

TnEditorArquivo::TnEditorArquivo(QWidget* parent)
    : TnEditor(parent), FEdit(new QLineEdit(this)), FBotao(new QToolButton(this)) {
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    l->addWidget(FEdit);
    l->addWidget(FBotao);
    setFocusProxy(FEdit);
    FBotao->setText(QStringLiteral("..."));
    FBotao->setToolTip(QStringLiteral("Escolher o arquivo"));
    // Clicking the button leaves the focus in the line edit, and Tab skips it.
    FBotao->setFocusPolicy(Qt::NoFocus);
    // textEdited fires for typing only, so SetTexto raises no Alterado from here.
    connect(FEdit, &QLineEdit::textEdited, this, &TnEditor::Alterado);
    connect(FEdit, &QLineEdit::editingFinished, this, &TnEditor::Concluido);
    connect(FBotao, &QToolButton::clicked, this, &TnEditorArquivo::Escolher);
}

QSize TnEditorArquivo::sizeHint() const {
    return {fontMetrics().averageCharWidth() * 50 + FBotao->sizeHint().width() + 14, FEdit->sizeHint().height()};
}

void TnEditorArquivo::Escolher() {
    // Escolher is public, so disabling the button is not enough to stop a call.
    if (FSomenteLeitura) return;
    const QFileInfo atual(FEdit->text().trimmed());
    // Only the folder has to exist: a path to a missing file still opens its folder. A blank path
    // or a missing folder opens the home folder.
    const QString pasta = !FEdit->text().trimmed().isEmpty() && atual.dir().exists() ? atual.absolutePath() : QDir::homePath();
    QFileDialog dialogo(window(), FDescricao.Hint.isEmpty() ? QStringLiteral("Abrir arquivo") : FDescricao.Hint, pasta);
    dialogo.setObjectName(QStringLiteral("nDialogoArquivo"));
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setNameFilters({QStringLiteral("Arquivos texto (*.txt)"), QStringLiteral("Todos os arquivos (*)")});
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return;
    // Qt returns paths with "/"; the user sees the platform's separator.
    FEdit->setText(QDir::toNativeSeparators(dialogo.selectedFiles().first()));
    Mudou();
}

QString TnEditorArquivo::Texto() const { return FEdit->text(); }

void TnEditorArquivo::SetTexto(const QString& texto) {
    // Setting the same text again would move the cursor and lose the selection.
    if (FEdit->text() != texto) FEdit->setText(texto);
}

QWidget* TnEditorArquivo::Foco() { return FEdit; }

void TnEditorArquivo::SetSomenteLeitura(bool ligado) {
    TnEditor::SetSomenteLeitura(ligado);
    FEdit->setReadOnly(ligado);
    FBotao->setEnabled(!ligado);
}
