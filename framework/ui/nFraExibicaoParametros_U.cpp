/*
 * Shows the visible items of a parameter set as read-only controls in a two-column grid. Atualizar
 * drives it: it compares the visible names with FMontados, has Montar rebuild the grid when they
 * differ, then copies each item's text and enabled state into its control. Controls are found by
 * object name, which Montar sets to the item's name, so no list of pointers is kept. After
 * Esquecer the set is no longer read and the controls keep their last texts.
 */
#include "nFraExibicaoParametros_U.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "nEditorEndereco_U.h"
#include "nPowerParam_U.h"

namespace {

bool Longo(TnTipoControle tipo) {
    return tipo == ntcMemo || tipo == ntcHtml || tipo == ntcRichEdit || tipo == ntcDBRichEditJedi;
}

bool Endereco(TnTipoControle tipo) { return tipo == ntcActEmail || tipo == ntcActHomePage; }

// An e-mail or a web page read-only, with the button that opens it.
TnEditorEndereco* EditorEndereco(const TnItemPowerParam& item) {
    auto* e = new TnEditorEndereco;
    TnDescricaoEditor d;
    d.Controle = item.CtrlType;
    d.Nome = item.Nome;
    e->Configurar(d);
    e->SetSomenteLeitura(true);
    return e;
}

QString TextoItem(const TnItemPowerParam& item) {
    if (!item.NomesValores.isEmpty()) return item.TextoDoValor(item.Valor());
    return item.Valor();
}

}   // namespace

TnFraExibicaoParametros::TnFraExibicaoParametros(TnpqPowerParam& parametros, QWidget* parent)
    : QWidget(parent), FParametros(&parametros) {
    // The spaces go, so a caption "Data inicial" gives the object name "ExibicaoDatainicial".
    setObjectName(QStringLiteral("Exibicao") + parametros.Caption.simplified().remove(QLatin1Char(' ')));
    new QVBoxLayout(this);
    layout()->setContentsMargins(4, 4, 4, 4);
    Atualizar();
}

QStringList TnFraExibicaoParametros::Nomes() const {
    QStringList r;
    if (!FParametros) return r;
    for (int i = 0; i < FParametros->GetCount(); ++i)
        if (FParametros->GetParams(i).Visivel) r << FParametros->GetParams(i).Nome;
    return r;
}

void TnFraExibicaoParametros::Montar() {
    // Deleting the container takes its labels, values and grid with it and frees its place in the
    // outer layout. The first time it is null, which delete accepts.
    delete FConteudo;
    FConteudo = new QWidget;
    FGrade = new QGridLayout(FConteudo);
    FGrade->setContentsMargins(0, 0, 0, 0);
    FGrade->setColumnStretch(1, 1);
    // The row number is the index in this list, so an item not visible leaves no empty row.
    FMontados = Nomes();
    bool longo = false;
    for (int linha = 0; linha < FMontados.size(); ++linha) {
        const TnItemPowerParam& item = *FParametros->Find(FMontados[linha]);
        auto* rotulo = new QLabel(item.Caption.isEmpty() ? QString() : item.Caption + QLatin1Char(':'));
        QWidget* valor = nullptr;
        if (Longo(item.CtrlType)) {
            auto* texto = new QPlainTextEdit;
            texto->setReadOnly(true);
            texto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            valor = texto;
            longo = true;
            FGrade->setRowStretch(linha, 1);
        } else if (Endereco(item.CtrlType)) {
            TnEditorEndereco* e = EditorEndereco(item);
            // A key press goes first to the widget that has the focus, so the filter is set on
            // Foco() as well as on the editor below.
            e->Foco()->installEventFilter(this);
            valor = e;
        } else {
            auto* texto = new QLineEdit;
            texto->setReadOnly(true);
            valor = texto;
        }
        valor->setObjectName(item.Nome);
        valor->installEventFilter(this);
        valor->setToolTip(item.Hint);
        rotulo->setBuddy(valor);
        FGrade->addWidget(rotulo, linha, 0, Qt::AlignRight | (Longo(item.CtrlType) ? Qt::AlignTop : Qt::AlignVCenter));
        FGrade->addWidget(valor, linha, 1);
    }
    // With no long item, the empty row after the last one takes the spare height and keeps the
    // others together at the top: with 3 items, row 3 stretches.
    if (!longo) FGrade->setRowStretch(int(FMontados.size()), 1);
    layout()->addWidget(FConteudo);
}

void TnFraExibicaoParametros::Atualizar() {
    if (!FParametros) return;
    // The lists are compared in order, so an item that only moved also rebuilds the grid. The test
    // of FConteudo covers a set with no visible item, where both lists are empty.
    if (Nomes() != FMontados || !FConteudo) Montar();
    for (const QString& nome : FMontados) {
        const TnItemPowerParam* item = FParametros->Find(nome);
        QWidget* w = Controle(nome);
        if (!item || !w) continue;
        w->setEnabled(item->Habilitado);
        const QString texto = TextoItem(*item);
        if (auto* linha = qobject_cast<QLineEdit*>(w)) {
            if (linha->text() != texto) linha->setText(texto);
            // Back to the start, so that a text wider than the field shows its beginning.
            linha->setCursorPosition(0);
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w); memo && memo->toPlainText() != texto) {
            memo->setPlainText(texto);
        } else if (auto* editor = qobject_cast<TnEditor*>(w)) {
            editor->SetTexto(texto);
        }
    }
}

bool TnFraExibicaoParametros::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    const bool acima = tecla->key() == Qt::Key_Up;
    if (tecla->modifiers() != Qt::ControlModifier || (!acima && tecla->key() != Qt::Key_Down)) return false;
    // Stops at the nearest scroll area above the display, so an outer one does not move as well.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* rolagem = qobject_cast<QScrollArea*>(w)) {
            rolagem->verticalScrollBar()->triggerAction(acima ? QAbstractSlider::SliderSingleStepSub
                                                              : QAbstractSlider::SliderSingleStepAdd);
            break;
        }
    return false;
}

// The name is accepted in any case, but findChild compares object names exactly; it is therefore
// given the spelling kept in FMontados.
QWidget* TnFraExibicaoParametros::Controle(const QString& nome) const {
    if (!FConteudo) return nullptr;
    for (const QString& m : FMontados)
        if (m.compare(nome, Qt::CaseInsensitive) == 0) return FConteudo->findChild<QWidget*>(m);
    return nullptr;
}

QString TnFraExibicaoParametros::Texto(const QString& nome) const {
    QWidget* w = Controle(nome);
    if (auto* linha = qobject_cast<QLineEdit*>(w)) return linha->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) return memo->toPlainText();
    if (auto* editor = qobject_cast<TnEditor*>(w)) return editor->Texto();
    return {};
}
