/*
 * Puts a formatting bar over a QTextEdit and turns its clicks and shortcuts into formats merged at
 * the cursor. The constructor makes the bar's actions through NovaAcao, which names them; Acao
 * finds them again by name for MostrarFormato and for the key filter. A stored text enters through
 * SetTexto, which raises FCarregando so that loading is not reported as a user change, and leaves
 * through Texto as HTML. The event filter reports Concluido when the edit loses the focus.
 */
#include "nEditorRico_U.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QVBoxLayout>

TnEditorRico::TnEditorRico(QWidget* parent) : TnEditor(parent) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    FBarra = new QToolBar(this);
    FBarra->setIconSize(QSize(14, 14));
    FEdit = new QTextEdit(this);
    FEdit->setAcceptRichText(true);
    FEdit->setTabChangesFocus(true);
    // Each format sets a single property, so merging it leaves the others as they were: bold over
    // italic text gives bold italic.
    auto negrito = [this](bool ligado) {
        QTextCharFormat f;
        f.setFontWeight(ligado ? QFont::Bold : QFont::Normal);
        Formatar(f);
    };
    connect(NovaAcao("Negrito", "N", "Negrito", QKeySequence(Qt::CTRL | Qt::Key_B), true), &QAction::triggered, this, negrito);
    connect(NovaAcao("Italico", "I", "Itálico", QKeySequence(Qt::CTRL | Qt::Key_I), true), &QAction::triggered, this, [this](bool ligado) {
        QTextCharFormat f;
        f.setFontItalic(ligado);
        Formatar(f);
    });
    connect(NovaAcao("Sublinhado", "S", "Sublinhado", QKeySequence(Qt::CTRL | Qt::Key_U), true), &QAction::triggered, this,
            [this](bool ligado) {
                QTextCharFormat f;
                f.setFontUnderline(ligado);
                Formatar(f);
            });
    FTamanho = new QComboBox(this);
    // The combo must not take the focus from the edit, whose loss of focus is reported as
    // Concluido.
    FTamanho->setFocusPolicy(Qt::NoFocus);
    for (int t : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24}) FTamanho->addItem(QString::number(t));
    FTamanho->setToolTip(QStringLiteral("Tamanho da fonte"));
    FBarra->addWidget(FTamanho);
    // textActivated comes only from a choice by the user, so MostrarFormato can set the combo's
    // text without reformatting the document.
    connect(FTamanho, &QComboBox::textActivated, this, [this](const QString& t) {
        QTextCharFormat f;
        f.setFontPointSize(t.toDouble());
        Formatar(f);
    });
    FBarra->addSeparator();
    const struct {
        const char* Nome;
        const char* Rotulo;
        const char* Dica;
        Qt::Alignment Alinhamento;
    } alinhamentos[] = {{"Esquerda", "Esq", "Alinhar à esquerda", Qt::AlignLeft},
                        {"Centro", "Cen", "Centralizar", Qt::AlignHCenter},
                        {"Direita", "Dir", "Alinhar à direita", Qt::AlignRight},
                        {"Justificado", "Just", "Justificar", Qt::AlignJustify}};
    // The alignment is copied into the lambda because the table is a local of the constructor,
    // gone by the time the action fires.
    for (const auto& a : alinhamentos)
        connect(NovaAcao(a.Nome, a.Rotulo, a.Dica, {}, false), &QAction::triggered, this, [this, al = a.Alinhamento] {
            FEdit->setAlignment(al);
        });
    FBarra->addSeparator();
    const struct {
        const char* Nome;
        const char* Rotulo;
        const char* Dica;
        QTextListFormat::Style Estilo;
    } listas[] = {{"Marcadores", "•", "Marcadores", QTextListFormat::ListDisc},
                  {"Numeracao", "1.", "Numeração", QTextListFormat::ListDecimal}};
    for (const auto& li : listas)
        connect(NovaAcao(li.Nome, li.Rotulo, li.Dica, {}, false), &QAction::triggered, this, [this, estilo = li.Estilo] {
            QTextCursor c = FEdit->textCursor();
            // A click on the style the block already has takes it out of the list; any other case
            // makes a list. On a numbered line, Numeracao ends the numbering while Marcadores
            // turns it into a bullet.
            if (QTextList* atual = c.currentList(); atual && atual->format().style() == estilo) {
                QTextBlockFormat b = c.blockFormat();
                atual->remove(c.block());
                // A block taken out of a list stays indented, so the indent goes back to 0 to
                // start the line at the margin.
                b.setIndent(0);
                c.setBlockFormat(b);
            } else {
                c.createList(estilo);
            }
        });
    l->addWidget(FBarra);
    l->addWidget(FEdit);
    setFocusProxy(FEdit);
    FEdit->installEventFilter(this);
    connect(FEdit, &QTextEdit::textChanged, this, [this] {
        if (!FCarregando) emit Alterado();
    });
    connect(FEdit, &QTextEdit::currentCharFormatChanged, this, [this] { MostrarFormato(); });
}

QAction* TnEditorRico::NovaAcao(const QString& nome, const QString& rotulo, const QString& dica,
                                const QKeySequence& atalho, bool marcavel) {
    QAction* a = FBarra->addAction(rotulo);
    a->setObjectName(nome);
    a->setToolTip(atalho.isEmpty() ? dica : dica + QStringLiteral(" (") + atalho.toString(QKeySequence::NativeText) + ')');
    a->setCheckable(marcavel);
    if (!atalho.isEmpty()) {
        a->setShortcut(atalho);
        // The shortcut works while the focus is in this editor or its children, so several rich
        // editors in one window do not compete for Ctrl+B. For that the action must also belong to
        // the editor itself, hence the addAction below.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }
    if (QWidget* w = FBarra->widgetForAction(a)) w->setFocusPolicy(Qt::NoFocus);
    return a;
}

// Answers nullptr for an unknown name. MostrarFormato uses the result unchecked, so its three
// names must match those the constructor gives.
QAction* TnEditorRico::Acao(const QString& nome) const {
    for (QAction* a : FBarra->actions())
        if (a->objectName() == nome) return a;
    return nullptr;
}

// On the selection, or from the caret on when nothing is selected.
void TnEditorRico::Formatar(const QTextCharFormat& formato) {
    QTextCursor c = FEdit->textCursor();
    // c is a copy of the edit's cursor: selecting the word around the caret formats that word
    // without showing a selection to the user.
    if (!c.hasSelection()) c.select(QTextCursor::WordUnderCursor);
    c.mergeCharFormat(formato);
    // Merged on the edit as well, so that the text typed next takes the format even where there is
    // no word under the caret.
    FEdit->mergeCurrentCharFormat(formato);
}

// Brings the bar in line with the text at the caret. setChecked does not emit triggered, so
// showing a format does not apply it again.
void TnEditorRico::MostrarFormato() {
    const QTextCharFormat f = FEdit->currentCharFormat();
    Acao("Negrito")->setChecked(f.fontWeight() >= QFont::Bold);
    Acao("Italico")->setChecked(f.fontItalic());
    Acao("Sublinhado")->setChecked(f.fontUnderline());
    // Text without a size of its own reports 0 and shows the edit's font size instead. The combo
    // is not editable: a size outside its list, such as 13, leaves the former choice showing.
    const double tamanho = f.fontPointSize() > 0 ? f.fontPointSize() : FEdit->font().pointSizeF();
    FTamanho->setCurrentText(QString::number(qRound(tamanho)));
}

QSize TnEditorRico::sizeHint() const {
    return {fontMetrics().averageCharWidth() * 70, fontMetrics().lineSpacing() * 8 + FBarra->sizeHint().height() + 12};
}

bool TnEditorRico::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusOut && objeto == FEdit) emit Concluido();
    // The editor's own keys, also where the window's shortcuts do not reach.
    if (evento->type() == QEvent::KeyPress && objeto == FEdit && !FSomenteLeitura) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        for (const char* nome : {"Negrito", "Italico", "Sublinhado"})
            if (QAction* a = Acao(QString::fromLatin1(nome)); a && a->shortcut().matches(QKeySequence(tecla->keyCombination()))
                                                                   == QKeySequence::ExactMatch) {
                // trigger flips the checked state and passes it to the action's handler, as a
                // click would. Returning true keeps the key from reaching the text edit.
                a->trigger();
                return true;
            }
    }
    return TnEditor::eventFilter(objeto, evento);
}

// toHtml gives a whole HTML skeleton even for an empty document, so blanks alone are answered as
// an empty text, the form of a null value.
QString TnEditorRico::Texto() const { return FEdit->toPlainText().trimmed().isEmpty() ? QString() : FEdit->toHtml(); }

void TnEditorRico::SetTexto(const QString& texto) {
    // Loading again would lose the caret and the undo history, so a text equal to the current one
    // is left alone.
    if (Texto() == texto) return;
    FCarregando = true;
    // A value without markup goes in as plain text, since read as HTML its line breaks would
    // collapse into spaces.
    if (Qt::mightBeRichText(texto)) FEdit->setHtml(texto);
    else FEdit->setPlainText(texto);
    FCarregando = false;
}

QWidget* TnEditorRico::Foco() { return FEdit; }

void TnEditorRico::SetSomenteLeitura(bool ligado) {
    TnEditor::SetSomenteLeitura(ligado);
    FEdit->setReadOnly(ligado);
    FBarra->setEnabled(!ligado);
}
