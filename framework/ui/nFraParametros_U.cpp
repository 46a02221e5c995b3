/*
 * Builds one row, label and editor, per item of a parameter set and keeps the two sides in step.
 * An editor's Alterado marks its row Sujo; its Concluido sends the text through GravarLinha to
 * SetValues, and Atualizar then reads the items back. Gravar does the same for the rows still Sujo
 * and stops at the first refusal. When the item names no longer match the rows, Atualizar calls
 * Montar, which replaces them all, so a pointer to a TnLinha must not be kept across it. Widths
 * and fills are stored outside the rows and applied again.
 */
#include "nFraParametros_U.h"

#include "nExcecao_U.h"
#include "nPowerParam_U.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Editors that show several lines take the height left.
bool Alto(TnTipoControle c) {
    switch (c) {
    case ntcMemo:
    case ntcHtml:
    case ntcRichEdit:
    case ntcDBRichEditJedi:
    case ntcCheckListBox:
    case ntcListBox:
    case ntcGrid:
    case ntcTreeView: return true;
    default: return false;
    }
}

// Numbers and short texts get a width by their size; 0: the whole width.
int Largura(const TnDescricaoEditor& d, const QFontMetrics& fm) {
    switch (d.Controle) {
    case ntcEdit:
    case ntcSpinEdit:
    case ntcCurrency:
    case ntcCalc:
    case ntcMask:
    case ntcPassword: break;
    default: return 0;
    }
    if (!d.NomesValores.isEmpty() || d.EhPesquisa()) return 0;
    // Integers get 12 characters and other numbers 18. A text gets its size plus 2, and at least
    // 8: size 4 gives 8, size 20 gives 22. Size 0 or above 60 leaves the count at 0, which means
    // the whole width.
    int caracteres = 0;
    if (TipoInteiro(d.Tipo)) caracteres = 12;
    else if (d.EhNumero()) caracteres = 18;
    else if (d.Tamanho > 0 && d.Tamanho <= 60) caracteres = qMax(d.Tamanho, 6) + 2;
    return caracteres ? fm.averageCharWidth() * caracteres + 16 : 0;
}

QString TextoRotulo(const TnItemPowerParam& item) { return nTextoRotulo(item.Caption, item.Obrigatorio); }

}  // namespace

TnFraParametros::TnFraParametros(QWidget* parent)
    : QWidget(parent), FRolagem(new QScrollArea), FRecusa(new QLabel) {
    setObjectName(QStringLiteral("Parametros"));
    FRolagem->setWidgetResizable(true);
    FRolagem->setFrameShape(QFrame::NoFrame);
    FRecusa->setObjectName(QStringLiteral("Recusa"));
    FRecusa->setStyleSheet(QStringLiteral("color: #b00020"));
    FRecusa->setWordWrap(true);
    FRecusa->setVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FRolagem, 1);
    layout->addWidget(FRecusa);
}

TnFraParametros::~TnFraParametros() {
    // Editors losing their focus while the panel goes must not write through it.
    for (TnEditor* e : findChildren<TnEditor*>()) e->disconnect(this);
}

void TnFraParametros::Limpar() {
    // The rows go first: a signal from an old editor while its container is taken out and hidden
    // then finds no row, and nothing is written.
    FLinhas.clear();
    // Later: the editor whose signal rebuilt the panel is still running.
    if (QWidget* velho = FRolagem->takeWidget()) {
        velho->hide();
        velho->deleteLater();
    }
    FConteudo = new QWidget;
    FGrade = new QGridLayout(FConteudo);
    FGrade->setColumnStretch(1, 1);
    FGrade->setHorizontalSpacing(10);
    if (FCompacto) FGrade->setContentsMargins(6, 2, 6, 2);
    FRolagem->setWidget(FConteudo);
}

void TnFraParametros::SetCompacto(bool ligado) {
    // Kept so that Limpar gives the same narrow margins to the grids built later.
    FCompacto = ligado;
    setSizePolicy(QSizePolicy::Preferred, ligado ? QSizePolicy::Fixed : QSizePolicy::Preferred);
    if (ligado && FGrade) FGrade->setContentsMargins(6, 2, 6, 2);
    // A scroll area asks for room for its bars, taller than a row or two.
    FRolagem->setMinimumHeight(ligado ? 1 : 0);
    updateGeometry();
}

void TnFraParametros::Montar(TnpqPowerParam& parametros) {
    FParametros = &parametros;
    Limpar();
    LimparRecusa();
    bool algumAlto = false;
    for (int i = 0; i < parametros.GetCount(); ++i) {
        CriarLinha(i, parametros.GetParams(i).Nome);
        // CriarLinha appends its row, so last() is the one just made. A tall editor that is not
        // visible does not count, as it cannot take the spare height; the empty row after the last
        // editor then takes it and keeps the rows at the top.
        algumAlto = algumAlto || (Alto(FLinhas.last().Descricao.Controle) && parametros.GetParams(i).Visivel);
    }
    if (!algumAlto) FGrade->setRowStretch(parametros.GetCount(), 1);
    QWidget* anterior = nullptr;
    for (TnLinha& l : FLinhas) {
        if (anterior) setTabOrder(anterior, l.Editor->Foco());
        anterior = l.Editor->Foco();
    }
    for (auto it = FLarguras.cbegin(); it != FLarguras.cend(); ++it) DefinirLargura(it.key(), it.value());
    // Comes after the rows have their stretches, because Preencher resets them: of two names
    // filled, the last gets the height. The loop runs over a copy since Preencher can append to
    // the list.
    for (const QString& nome : QStringList(FPreenchidos)) Preencher(nome);
    // Sets the visibility and enabled state that CriarLinha leaves out. The names match by now, so
    // this does not come back to Montar.
    Atualizar();
    updateGeometry();
}

void TnFraParametros::CriarLinha(int linha, const QString& nome) {
    const TnItemPowerParam& item = FParametros->Param(nome);
    TnLinha l;
    l.Nome = nome;
    l.Descricao = TnDescricaoEditor::DeParam(item);
    l.Editor = nCriarEditor(l.Descricao, FConteudo);
    l.Rotulo = new QLabel(TextoRotulo(item), FConteudo);
    l.Rotulo->setTextFormat(Qt::RichText);
    l.Rotulo->setObjectName(QStringLiteral("lbl") + nome);
    l.Rotulo->setBuddy(l.Editor->Foco());
    l.Editor->setToolTip(item.Hint);
    l.Mostrado = item.Valor();
    // The text goes in before the signals are connected, so this first filling cannot mark the row
    // Sujo.
    l.Editor->SetTexto(l.Mostrado);
    const bool alto = Alto(l.Descricao.Controle);
    FGrade->addWidget(l.Rotulo, linha, 0, alto ? Qt::AlignRight | Qt::AlignTop : Qt::AlignRight | Qt::AlignVCenter);
    if (const int largura = Largura(l.Descricao, l.Editor->fontMetrics())) {
        l.Editor->setFixedWidth(largura);
        FGrade->addWidget(l.Editor, linha, 1, Qt::AlignLeft);
    } else {
        FGrade->addWidget(l.Editor, linha, 1);
    }
    if (alto) FGrade->setRowStretch(linha, 1);
    // Both lambdas capture the name and look the row up again, because FLinhas is refilled by
    // Montar and a captured row pointer would dangle.
    connect(l.Editor, &TnEditor::Alterado, this, [this, nome] {
        if (TnLinha* x = Linha(nome)) x->Sujo = true;
        emit Alterado(nome);
    });
    connect(l.Editor, &TnEditor::Concluido, this, [this, nome] {
        TnLinha* x = Linha(nome);
        // Leaving an editor that was not changed writes nothing. FGravando stops a second write
        // should a Concluido arrive while SetValues is still running.
        if (!x || !x->Sujo || FGravando || !FParametros) return;
        if (GravarLinha(*x)) Atualizar();
    });
    FLinhas << l;
}

bool TnFraParametros::GravarLinha(TnLinha& l) {
    FGravando = true;
    try {
        FParametros->SetValues(l.Nome, l.Editor->Texto());
        FGravando = false;
    } catch (const EnParam& e) {
        FGravando = false;
        // The refusal may name an item other than the one written, and the focus goes there; with
        // no name it stays on this row.
        MostrarRecusa(e.Item().isEmpty() ? l.Nome : e.Item(), e.Mensagem());
        return false;
    } catch (const EnErro& e) {
        FGravando = false;
        MostrarRecusa(l.Nome, e.Mensagem());
        return false;
    }
    // Reached only when the value was accepted. A refused row stays Sujo, so its typed text is
    // kept and Gravar tries it again.
    l.Sujo = false;
    LimparRecusa();
    emit ValorGravado(l.Nome);
    return true;
}

// Goes through a list of names and looks each row up afresh, since Atualizar may rebuild the rows
// between two writes. Rows written before a refusal stay written. With no set there is nothing to
// write and the answer is true.
bool TnFraParametros::Gravar() {
    if (!FParametros) return true;
    for (const QString& nome : NomesItens()) {
        TnLinha* l = Linha(nome);
        if (!l || !l->Sujo) continue;
        if (!GravarLinha(*l)) return false;
        Atualizar();
    }
    return true;
}

void TnFraParametros::Atualizar() {
    if (!FParametros) return;
    QStringList nomes;
    for (const TnLinha& l : FLinhas) nomes << l.Nome;
    // The process added or removed items: the controls are built again.
    if (nomes != NomesItens()) {
        Montar(*FParametros);
        return;
    }
    for (TnLinha& l : FLinhas) AtualizarLinha(l);
}

void TnFraParametros::AtualizarLinha(TnLinha& l) {
    const TnItemPowerParam& item = FParametros->Param(l.Nome);
    l.Rotulo->setText(TextoRotulo(item));
    l.Rotulo->setVisible(item.Visivel);
    l.Editor->setVisible(item.Visivel);
    l.Rotulo->setEnabled(item.Habilitado);
    l.Editor->setEnabled(item.Habilitado);
    l.Editor->setToolTip(item.Hint);
    const TnDescricaoEditor d = TnDescricaoEditor::DeParam(item);
    if (!(d == l.Descricao)) {
        l.Descricao = d;
        l.Editor->Configurar(d);
        AplicarLargura(l);
    }
    // Compares with the value last given to the editor and skips a Sujo row, so typing is not
    // overwritten. With "5" shown and "57" typed, the editor keeps "57" even if the item becomes
    // "8"; once the row is written, the editor gets whatever the item then holds.
    if (!l.Sujo && item.Valor() != l.Mostrado) {
        l.Mostrado = item.Valor();
        l.Editor->SetTexto(l.Mostrado);
    }
}

// Room for the vertical bar is added even when it is not shown, so its coming does not squeeze the
// editors. Content of 300 by 200 with a bar 16 wide gives 320 by 204; the result is cut at 900 by
// 480. Before the first Montar, 240 by 80 stands for the content.
QSize TnFraParametros::sizeHint() const {
    QSize s = FConteudo ? FConteudo->sizeHint() : QSize(240, 80);
    s += QSize(FRolagem->verticalScrollBar()->sizeHint().width() + 4, 4);
    // isVisibleTo answers for the label within the panel, so it is right before the panel itself
    // is on screen.
    if (FRecusa->isVisibleTo(this)) s.rheight() += FRecusa->sizeHint().height();
    return s.boundedTo(QSize(900, 480));
}

TnEditor* TnFraParametros::Editor(const QString& nome) const {
    const TnLinha* l = Linha(nome);
    return l ? l->Editor : nullptr;
}

QStringList TnFraParametros::Nomes() const {
    QStringList r;
    for (const TnLinha& l : FLinhas) r << l.Nome;
    return r;
}

void TnFraParametros::DefinirLargura(const QString& nome, int pixels) {
    // The key is in lower case because rows are found in any case. A name with no row yet is kept
    // for a later Montar.
    FLarguras.insert(nome.toLower(), pixels);
    if (TnLinha* l = Linha(nome)) AplicarLargura(*l);
}

void TnFraParametros::AplicarLargura(TnLinha& l) {
    const int pixels = FLarguras.value(l.Nome.toLower());
    if (pixels <= 0) return;
    // A list's hint follows its items (mode changes bring longer texts).
    if (auto* c = qobject_cast<QComboBox*>(l.Editor->Foco())) c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Lifts the limits left by an earlier setFixedWidth before setting the new one. With 80 asked
    // and a hint of 120, the editor gets 120.
    l.Editor->setMinimumWidth(0);
    l.Editor->setMaximumWidth(QWIDGETSIZE_MAX);
    l.Editor->setFixedWidth(qMax(pixels, l.Editor->sizeHint().width()));
    FGrade->setAlignment(l.Editor, Qt::AlignLeft | Qt::AlignVCenter);
}

void TnFraParametros::Preencher(const QString& nome) {
    if (!FPreenchidos.contains(nome, Qt::CaseInsensitive)) FPreenchidos << nome;
    TnEditor* e = Editor(nome);
    if (!e) return;
    int linha = 0, coluna = 0, linhas = 0, colunas = 0;
    FGrade->getItemPosition(FGrade->indexOf(e), &linha, &coluna, &linhas, &colunas);
    // The count includes the empty row that Montar may have stretched below the editors; it must
    // lose its share too.
    const int total = FGrade->rowCount();
    for (int r = 0; r < total; ++r) FGrade->setRowStretch(r, r == linha ? 1 : 0);
    if (!Rotulo(nome)->text().isEmpty()) return;
    FGrade->removeWidget(e);
    // The label's cell shows nothing, so the editor starts at column 0 and spans one row and two
    // columns.
    FGrade->addWidget(e, linha, 0, 1, 2);
}

QLabel* TnFraParametros::Rotulo(const QString& nome) const {
    const TnLinha* l = Linha(nome);
    return l ? l->Rotulo : nullptr;
}

void TnFraParametros::MostrarRecusa(const QString& nome, const QString& mensagem) {
    FRecusa->setText(mensagem);
    FRecusa->setVisible(true);
    Focar(nome);
}

void TnFraParametros::LimparRecusa() {
    FRecusa->clear();
    FRecusa->setVisible(false);
}

void TnFraParametros::Focar(const QString& nome) {
    TnEditor* e = Editor(nome);
    // A disabled editor cannot take the focus; after a refusal the message then shows without
    // moving it.
    if (!e || !e->isEnabled()) return;
    FRolagem->ensureWidgetVisible(e);
    e->Foco()->setFocus(Qt::OtherFocusReason);
}

void TnFraParametros::FocarPrimeiro() {
    for (const TnLinha& l : FLinhas)
        if (!l.Editor->isHidden() && l.Editor->isEnabled()) {
            l.Editor->Foco()->setFocus(Qt::OtherFocusReason);
            return;
        }
}

// The pointer is good only until FLinhas next changes, as appending or clearing moves or frees the
// rows.
TnFraParametros::TnLinha* TnFraParametros::Linha(const QString& nome) {
    for (TnLinha& l : FLinhas)
        if (l.Nome.compare(nome, Qt::CaseInsensitive) == 0) return &l;
    return nullptr;
}

const TnFraParametros::TnLinha* TnFraParametros::Linha(const QString& nome) const {
    return const_cast<TnFraParametros*>(this)->Linha(nome);
}

QStringList TnFraParametros::NomesItens() const {
    QStringList r;
    if (FParametros)
        for (int i = 0; i < FParametros->GetCount(); ++i) r << FParametros->GetParams(i).Nome;
    return r;
}
