/*
 * Lets the user edit a parameter set in a dialog: a list of the items on the left, the selected
 * one's properties on the right. Carregar copies the set into FItens and edits go into that copy,
 * so the caller's set changes only through Salvar. Row i of FLista stands for item i of FItens,
 * and changes of order or count must update both. Selecting a row runs MostrarItem, which fills
 * the controls; the handlers wired in MontarDetalhe carry user input back to the item Atual finds.
 * Confirming validates first and stays open on a refusal.
 */
#include "nFrmCfgParam_U.h"

#include "nDecimal_U.h"
#include "nDialogo_U.h"
#include "nExcecao_U.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>
#include <iterator>

namespace {

// One kind the user may pick. The three flags say whether size, decimals and value list apply:
// TipoEscolhido clears what does not apply and AtualizarControlesTipo disables its control.
struct TnTipoCfg {
    const char* Nome;
    TnTipoControle Controle;
    TnTipoDado Tipo;
    bool Tamanho;
    bool Decimais;
    bool Lista;
};

// The position in this table is the kind's number everywhere: TipoDe returns it as a literal and
// the combo lists the rows in this order. Inserting or moving a row means renumbering TipoDe.
const TnTipoCfg Tipos[] = {
    {"Texto", ntcEdit, ftString, true, false, false},
    {"Número", ntcEdit, ftInteger, false, false, false},
    {"Decimal", ntcEdit, ftFMTBcd, false, true, false},
    {"Data", ntcActData, ftDate, false, false, false},
    {"Lista de valores", ntcComboBox, ftString, false, false, true},
    {"Lista de marcação", ntcCheckListBox, ftString, false, false, true},
    {"Memo", ntcMemo, ftMemo, false, false, false},
    {"Sim/Não", ntcCheckBox, ftBoolean, false, false, false},
};
constexpr int QuantidadeTipos = static_cast<int>(std::size(Tipos));

// The kind an item has among those offered; -1 for a kind made elsewhere
// (a lookup, a month), which is kept as it is.
int TipoDe(const TnItemPowerParam& item) {
    // The control decides first and the data type only for a plain edit, so a combo box is kind 4
    // whatever its data type.
    switch (item.CtrlType) {
    case ntcComboBox: return 4;
    case ntcCheckListBox: return 5;
    case ntcMemo: return 6;
    case ntcActData: return 3;
    case ntcCheckBox: return 7;
    case ntcDefault:
        // A default control with values counts as a value list; without them it is judged by its
        // data type like an edit.
        if (!item.NomesValores.isEmpty()) return 4;
        [[fallthrough]];
    case ntcEdit:
        // Multiple selection or a lookup has no row in Tipos. Calling it plain text would offer
        // the user a kind that hides those settings.
        if (item.MultiSelecao || !item.LinkLookupDataSetNome.isEmpty()) return -1;
        if (TipoInteiro(item.Tipo)) return 1;
        switch (item.Tipo) {
        case ftString: return 0;
        case ftFMTBcd:
        case ftFloat: return 2;
        case ftDate: return 3;
        case ftMemo: return 6;
        case ftBoolean: return 7;
        default: return -1;
        }
    default: return -1;
    }
}

QString TextoLinha(const TnItemPowerParam& item) {
    return item.Caption.isEmpty() ? item.Nome : item.Nome + QStringLiteral(" - ") + item.Caption;
}

// A name no item has, to find one item among others of the same name.
const QString NomeRemovendo = QStringLiteral("\x01removendo");

}  // namespace

TnpqFormCfgParam::TnpqFormCfgParam(QWidget* parent)
    : QDialog(parent),
      FLista(new QListWidget),
      FIncluir(new QPushButton(QStringLiteral("&Incluir"))),
      FExcluir(new QPushButton(QStringLiteral("E&xcluir"))),
      FSubir(new QPushButton(QStringLiteral("&Subir"))),
      FDescer(new QPushButton(QStringLiteral("&Descer"))),
      FDetalhe(nullptr),
      FNome(new QLineEdit),
      FTitulo(new QLineEdit),
      FTipo(new QComboBox),
      FTamanho(new QSpinBox),
      FDecimais(new QSpinBox),
      FObrigatorio(new QCheckBox(QStringLiteral("Preenchimento o&brigatório"))),
      FValores(new QPlainTextEdit),
      FRecusa(new QLabel) {
    // The controls are created without a parent; the layouts they are added to give them to the
    // dialog, which then frees them.
    setWindowTitle(QStringLiteral("Configuração de Parâmetros"));
    FRecusa->setObjectName(QStringLiteral("Recusa"));
    FRecusa->setStyleSheet(QStringLiteral("color: #b00020"));
    FRecusa->setWordWrap(true);
    FRecusa->setVisible(false);

    auto* corpo = new QHBoxLayout;
    corpo->addWidget(MontarLista(), 2);
    corpo->addWidget(MontarDetalhe(), 3);

    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    botoes->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Confirmar"));
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    connect(botoes, &QDialogButtonBox::accepted, this, &TnpqFormCfgParam::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(corpo, 1);
    layout->addWidget(FRecusa);
    layout->addWidget(botoes);
    resize(720, 420);
    // Runs last because it ends in MostrarItem, which needs FDetalhe and the combo's kinds from
    // MontarDetalhe.
    Preencher();
}

QWidget* TnpqFormCfgParam::MontarLista() {
    auto* painel = new QWidget;
    auto* titulo = new QLabel(QStringLiteral("&Campos:"));
    titulo->setBuddy(FLista);
    connect(FLista, &QListWidget::currentRowChanged, this, &TnpqFormCfgParam::MostrarItem);
    connect(FIncluir, &QPushButton::clicked, this, &TnpqFormCfgParam::Incluir);
    connect(FExcluir, &QPushButton::clicked, this, &TnpqFormCfgParam::Excluir);
    connect(FSubir, &QPushButton::clicked, this, [this] { Mover(-1); });
    connect(FDescer, &QPushButton::clicked, this, [this] { Mover(1); });
    // Push buttons inside a dialog are auto-default, so one of these could take the Enter key from
    // Confirmar.
    for (QPushButton* b : {FIncluir, FExcluir, FSubir, FDescer}) b->setAutoDefault(false);
    FIncluir->setToolTip(QStringLiteral("Incluir um campo (Ins)"));
    FExcluir->setToolTip(QStringLiteral("Excluir o campo (Ctrl+Del)"));
    FSubir->setToolTip(QStringLiteral("Mover o campo para cima (Ctrl+Seta para cima)"));
    FDescer->setToolTip(QStringLiteral("Mover o campo para baixo (Ctrl+Seta para baixo)"));

    const std::pair<QKeySequence, std::function<void()>> atalhos[] = {
        {QKeySequence(Qt::Key_Insert), [this] { Incluir(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { Excluir(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Up), [this] { Mover(-1); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Down), [this] { Mover(1); }},
    };
    for (const auto& [tecla, acao] : atalhos) {
        // Having the dialog as parent only settles who frees the action; addAction is what makes
        // its shortcut work in the window.
        auto* a = new QAction(this);
        a->setShortcut(tecla);
        connect(a, &QAction::triggered, this, acao);
        addAction(a);
    }

    auto* coluna = new QVBoxLayout;
    for (QPushButton* b : {FIncluir, FExcluir, FSubir, FDescer}) coluna->addWidget(b);
    coluna->addStretch();
    auto* linha = new QHBoxLayout;
    linha->addWidget(FLista, 1);
    linha->addLayout(coluna);
    auto* layout = new QVBoxLayout(painel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titulo);
    layout->addLayout(linha, 1);
    return painel;
}

QWidget* TnpqFormCfgParam::MontarDetalhe() {
    FDetalhe = new QWidget;
    // Filled in table order so that the combo's index can be used directly as an index into Tipos.
    for (const TnTipoCfg& t : Tipos) FTipo->addItem(QString::fromUtf8(t.Nome));
    FNome->setMaxLength(40);
    FNome->setPlaceholderText(QStringLiteral("pNome"));
    FTamanho->setRange(0, 9999);
    // The special text replaces the minimum, so a Tamanho of 0 reads as no limit.
    FTamanho->setSpecialValueText(QStringLiteral("sem limite"));
    FDecimais->setRange(0, TnDecimal::EscalaMaxima);
    FValores->setPlaceholderText(QStringLiteral("Uma opção por linha: texto=valor"));
    // Tab leaves the box for the next control instead of typing a tab into a value.
    FValores->setTabChangesFocus(true);

    auto* form = new QFormLayout(FDetalhe);
    form->setContentsMargins(0, 0, 0, 0);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form->addRow(QStringLiteral("&Nome:"), FNome);
    form->addRow(QStringLiteral("&Título:"), FTitulo);
    form->addRow(QStringLiteral("Ti&po:"), FTipo);
    form->addRow(QStringLiteral("T&amanho:"), FTamanho);
    form->addRow(QStringLiteral("D&ecimais:"), FDecimais);
    form->addRow(QString(), FObrigatorio);
    form->addRow(QStringLiteral("&Valores:"), FValores);

    // textEdited fires for typing only, not for the setText of MostrarItem, so this handler needs
    // no FMostrando test. The item gets the trimmed name while the box keeps what was typed.
    connect(FNome, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!Atual()) return;
        Atual()->Nome = t.trimmed();
        AtualizarLinha(FLista->currentRow());
    });
    connect(FTitulo, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!Atual()) return;
        Atual()->Caption = t;
        AtualizarLinha(FLista->currentRow());
    });
    // activated comes from a user's pick only; selecting the kind in MostrarItem does not reach
    // TipoEscolhido, which would clear values.
    connect(FTipo, &QComboBox::activated, this, &TnpqFormCfgParam::TipoEscolhido);
    // valueChanged also fires when MostrarItem sets the box. Without the FMostrando test, merely
    // showing an item with a size of 12000 would write back 9999, the top of the range.
    connect(FTamanho, &QSpinBox::valueChanged, this, [this](int v) {
        if (Atual() && !FMostrando) Atual()->Tamanho = v;
    });
    connect(FDecimais, &QSpinBox::valueChanged, this, [this](int v) {
        if (Atual() && !FMostrando) Atual()->Decimais = v;
    });
    connect(FObrigatorio, &QCheckBox::toggled, this, [this](bool v) {
        if (Atual() && !FMostrando) Atual()->Obrigatorio = v;
    });
    connect(FValores, &QPlainTextEdit::textChanged, this, [this] {
        if (!Atual() || FMostrando) return;
        // Rebuilds the whole list on each change, dropping blank lines and outer spaces, so a
        // trailing line break adds no empty option.
        QStringList linhas;
        for (const QString& l : FValores->toPlainText().split(QLatin1Char('\n')))
            if (!l.trimmed().isEmpty()) linhas << l.trimmed();
        Atual()->NomesValores = linhas;
    });
    return FDetalhe;
}

void TnpqFormCfgParam::Carregar(const TnpqPowerParam& origem) {
    FItens.Assign(origem);
    Preencher();
}

void TnpqFormCfgParam::Salvar(TnpqPowerParam& destino) const { destino.Assign(FItens); }

void TnpqFormCfgParam::Preencher() {
    // Rebuilds the rows from FItens and selects the first one, or none when the set is empty.
    FLista->clear();
    for (int i = 0; i < FItens.GetCount(); ++i) FLista->addItem(TextoLinha(FItens.GetParams(i)));
    FLista->setCurrentRow(FItens.GetCount() > 0 ? 0 : -1);
    // Setting the row already current emits no signal, as with -1 on an empty list, so the detail
    // is filled here explicitly.
    MostrarItem(FLista->currentRow());
}

TnItemPowerParam* TnpqFormCfgParam::Atual() const {
    // The row is checked against FItens as well, since the list can briefly hold more rows than
    // the set, as in Excluir between Remover and Preencher. Callers must test for null.
    const int i = FLista->currentRow();
    return i >= 0 && i < FItens.GetCount() ? &FItens.GetParams(i) : nullptr;
}

void TnpqFormCfgParam::MostrarItem(int indice) {
    // Marks the control changes below as coming from the program, so the handlers do not store
    // them; it must be reset on leaving.
    FMostrando = true;
    const TnItemPowerParam* item = indice >= 0 && indice < FItens.GetCount() ? &FItens.GetParams(indice) : nullptr;
    FDetalhe->setEnabled(item);
    FExcluir->setEnabled(item);
    FSubir->setEnabled(item && indice > 0);
    // Takes away a leftover entry for an unlisted kind, added by an earlier call, so the combo
    // again matches Tipos before an index is chosen.
    FDescer->setEnabled(item && indice < FItens.GetCount() - 1);
    while (FTipo->count() > QuantidadeTipos) FTipo->removeItem(QuantidadeTipos);
    if (item) {
        FNome->setText(item->Nome);
        FTitulo->setText(item->Caption);
        const int tipo = TipoDe(*item);
        // An unlisted kind gets one extra entry after the table's, at index QuantidadeTipos, so
        // the combo shows something true without changing the item.
        if (tipo < 0) FTipo->addItem(QStringLiteral("Outro (mantido como está)"));
        FTipo->setCurrentIndex(tipo < 0 ? QuantidadeTipos : tipo);
        FTamanho->setValue(item->Tamanho);
        FDecimais->setValue(item->Decimais);
        FObrigatorio->setChecked(item->Obrigatorio);
        FValores->setPlainText(item->NomesValores.join(QLatin1Char('\n')));
    } else {
        FNome->clear();
        FTitulo->clear();
        FValores->clear();
    }
    AtualizarControlesTipo();
    FMostrando = false;
}

void TnpqFormCfgParam::TipoEscolhido(int tipo) {
    TnItemPowerParam* item = Atual();
    // Picking the kind the item already has must change nothing, or its value and default would be
    // lost. The extra entry lies past the table and is ignored too.
    if (!item || tipo < 0 || tipo >= QuantidadeTipos || TipoDe(*item) == tipo) return;
    const TnTipoCfg& t = Tipos[tipo];
    item->CtrlType = t.Controle;
    // A number keeps its width when it stays a number.
    if (!(TipoInteiro(t.Tipo) && TipoInteiro(item->Tipo))) item->Tipo = t.Tipo;
    // Only what the new kind cannot use is dropped: from a value list to a check list the options
    // stay, from text to memo the size goes back to 0.
    if (!t.Tamanho) item->Tamanho = 0;
    if (!t.Decimais) item->Decimais = 0;
    if (!t.Lista) item->NomesValores.clear();
    item->LinkLookupDataSetNome.clear();
    item->MultiSelecao = false;
    // A value of the old kind would not read as the new one.
    item->SetValue(QString());
    item->ValorPadrao.clear();
    // Shows the item again so that the cleared fields appear and the extra entry for an unlisted
    // kind disappears.
    MostrarItem(FLista->currentRow());
}

void TnpqFormCfgParam::AtualizarControlesTipo() {
    const int tipo = FTipo->currentIndex();
    // The extra entry for an unlisted kind has no row in Tipos; the test keeps it from being read
    // past the end and disables all three controls.
    const bool conhecido = tipo >= 0 && tipo < QuantidadeTipos;
    FTamanho->setEnabled(conhecido && Tipos[tipo].Tamanho);
    FDecimais->setEnabled(conhecido && Tipos[tipo].Decimais);
    FValores->setEnabled(conhecido && Tipos[tipo].Lista);
}

void TnpqFormCfgParam::AtualizarLinha(int indice) {
    if (QListWidgetItem* l = FLista->item(indice)) l->setText(TextoLinha(FItens.GetParams(indice)));
}

void TnpqFormCfgParam::Incluir() {
    // Starts from the count and skips taken names: with two items, one of them pCampo3, the new
    // one is pCampo4.
    int n = FItens.GetCount() + 1;
    while (FItens.Find(QStringLiteral("pCampo%1").arg(n))) ++n;
    TnItemPowerParam& item = FItens.Adicionar(QStringLiteral("pCampo%1").arg(n), QString(), ntcEdit, ftString);
    FLista->addItem(TextoLinha(item));
    // The row must exist in the list before it is selected; the selection then runs MostrarItem,
    // so the name focused next is the new item's.
    FLista->setCurrentRow(FItens.GetCount() - 1);
    FNome->setFocus();
    FNome->selectAll();
}

void TnpqFormCfgParam::Excluir() {
    const int i = FLista->currentRow();
    if (!Atual()) return;
    // Starts as the answer Não, so a dialog that fails with EnErro deletes nothing.
    int resposta = 1;
    try {
        resposta = nMessageDlg(QStringLiteral("Confirma a exclusão do campo \"%1\"?").arg(Atual()->Nome), mtConfirmation,
                               {QStringLiteral("Sim"), QStringLiteral("Não")}, 1, 1);
    } catch (const EnErro&) {
    }
    if (resposta != 0) return;
    // Items are removed by name and two may share one while being edited:
    // the later ones move up a place and the last goes.
    const int ultimo = FItens.GetCount() - 1;
    // With four items and i = 1, item 2 is copied over 1 and item 3 over 2; item 3, now a
    // duplicate, is renamed and removed.
    for (int j = i; j < ultimo; ++j) FItens.GetParams(j) = FItens.GetParams(j + 1);
    FItens.GetParams(ultimo).Nome = NomeRemovendo;
    FItens.Remover(NomeRemovendo);
    Preencher();
    // The item that took the place is selected. Deleting the last of three (i = 2) selects row 1,
    // and deleting the only one gives -1.
    FLista->setCurrentRow(qMin(i, FItens.GetCount() - 1));
    FLista->setFocus();
}

void TnpqFormCfgParam::Mover(int passo) {
    // passo is -1 for up and 1 for down; a move past either end does nothing.
    const int i = FLista->currentRow();
    const int j = i + passo;
    if (!Atual() || j < 0 || j >= FItens.GetCount()) return;
    // Items of one set may be copied onto each other: they share their set.
    const TnItemPowerParam troca = FItens.GetParams(i);
    FItens.GetParams(i) = FItens.GetParams(j);
    FItens.GetParams(j) = troca;
    AtualizarLinha(i);
    AtualizarLinha(j);
    // The selection follows the moved item, which also brings the Subir and Descer buttons up to
    // date for its new place.
    FLista->setCurrentRow(j);
}

QString TnpqFormCfgParam::Recusar(int indice, QWidget* controle, const QString& mensagem) {
    // Selecting the row first fills the detail with the refused item, so the control focused below
    // shows the value at fault. The message is returned for ValidarItem to pass on.
    FLista->setCurrentRow(indice);
    FRecusa->setText(mensagem);
    FRecusa->setVisible(true);
    controle->setFocus();
    return mensagem;
}

QString TnpqFormCfgParam::ValidarItem(int indice) {
    static const QRegularExpression Nome(QStringLiteral("^p[A-Za-z0-9_]+$"));
    // Returns an empty text when the item passes, or the message already shown by Recusar. The
    // checks run from name to caption to values, and the first failure ends them.
    const TnItemPowerParam& item = FItens.GetParams(indice);
    if (item.Nome.isEmpty()) return Recusar(indice, FNome, QStringLiteral("Informe o nome do campo."));
    if (!item.Nome.startsWith(QLatin1Char('p')))
        return Recusar(indice, FNome, QStringLiteral("O nome do campo deve começar com \"p\": %1").arg(item.Nome));
    if (!Nome.match(item.Nome).hasMatch())
        return Recusar(indice, FNome,
                       QStringLiteral("O nome do campo deve ter, depois do \"p\", só letras, dígitos e \"_\": %1")
                           .arg(item.Nome));
    // Only earlier items are compared, so of two equal names the later one is refused. Case is
    // ignored: pValor and pvalor clash.
    for (int j = 0; j < indice; ++j)
        if (FItens.GetParams(j).Nome.compare(item.Nome, Qt::CaseInsensitive) == 0)
            return Recusar(indice, FNome, QStringLiteral("Já existe um campo com o nome \"%1\".").arg(item.Nome));
    if (item.Caption.trimmed().isEmpty()) return Recusar(indice, FTitulo, QStringLiteral("Informe o título do campo."));
    const int tipo = TipoDe(item);
    // Value lines are checked only for the list kinds; an unlisted kind is accepted without
    // further checks.
    if (tipo < 0 || !Tipos[tipo].Lista) return {};
    if (item.NomesValores.isEmpty())
        return Recusar(indice, FValores, QStringLiteral("Informe os valores da lista, um por linha: texto=valor."));
    QStringList valores;
    for (const QString& linha : item.NomesValores) {
        // The first equals sign splits the line: "A=B=C" has the value "B=C". Both "=1" and "A="
        // are refused, for lack of text and of value.
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        const QString valor = igual < 0 ? QString() : linha.mid(igual + 1).trimmed();
        if (igual <= 0 || valor.isEmpty())
            return Recusar(indice, FValores, QStringLiteral("Linha inválida na lista: \"%1\" (use texto=valor).").arg(linha));
        // Values must differ, with case counting; two options may share their text.
        if (valores.contains(valor))
            return Recusar(indice, FValores, QStringLiteral("Valor repetido na lista: \"%1\".").arg(valor));
        valores << valor;
    }
    return {};
}

bool TnpqFormCfgParam::Validar() {
    for (int i = 0; i < FItens.GetCount(); ++i)
        if (!ValidarItem(i).isEmpty()) return false;
    // Clears the refusal left on screen by an earlier attempt.
    FRecusa->setVisible(false);
    return true;
}

void TnpqFormCfgParam::accept() {
    if (Validar()) QDialog::accept();
}

bool TnpqFormCfgParam::Editar(TnpqPowerParam& parametros, QWidget* parent) {
    TnpqFormCfgParam f(parent);
    f.Carregar(parametros);
    // On cancel the caller's set is left as it was, since the form worked on its own copy.
    if (f.exec() != Accepted) return false;
    f.Salvar(parametros);
    return true;
}

QStringList TnpqFormCfgParam::NomesTipos() {
    QStringList r;
    for (const TnTipoCfg& t : Tipos) r << QString::fromUtf8(t.Nome);
    return r;
}
