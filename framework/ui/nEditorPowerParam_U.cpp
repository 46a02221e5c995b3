/*
 * Edits a set of parameter items in one of two modes. By default a button opens a dialog that
 * changes the items themselves, and the set is kept as text in FTexto, with a count of the items
 * beside the button. After EditarValores the button gives way to a frame for the items' values,
 * working on FCopia, a private copy of the owner's set. Recarregar brings the copy up to date from
 * the owner, and each value written goes back through FGravar. The frame refers to the copy, so it
 * must let go through Esquecer before the copy is replaced or destroyed.
 */
#include "nEditorPowerParam_U.h"

#include "nExcecao_U.h"
#include "nFraParametros_U.h"
#include "nPowerParamObjeto_U.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// When set, it runs in place of the dialog's exec() and its answer counts as OK or Cancel.
std::function<bool(QDialog&)> TnEditorPowerParam::FExecutarDialogo;

namespace {

struct TnTipoItem {
    const char* Texto;
    TnTipoControle Controle;
    TnTipoDado Tipo;
};
// The order matters: a position here is also the index in the kind combo box, used by IndiceTipo,
// CaixaTipo and Gravar alike.
const TnTipoItem TiposItem[] = {
    {"Texto", ntcEdit, ftString},      {"Número inteiro", ntcEdit, ftInteger}, {"Valor", ntcEdit, ftFMTBcd},
    {"Data", ntcActData, ftDate},      {"Data e hora", ntcActDataHora, ftDateTime},
    {"Lista de valores", ntcComboBox, ftString}, {"Texto longo", ntcMemo, ftMemo},
};

int IndiceTipo(const TnItemPowerParam& item) {
    // An exact match of control and type comes first, then the type alone: an ftDate item with
    // some other control still shows as "Data", index 3. A type not listed falls back to 0,
    // "Texto".
    for (int i = 0; i < int(std::size(TiposItem)); ++i)
        if (TiposItem[i].Controle == item.CtrlType && TiposItem[i].Tipo == item.Tipo) return i;
    for (int i = 0; i < int(std::size(TiposItem)); ++i)
        if (TiposItem[i].Tipo == item.Tipo) return i;
    return 0;
}

QComboBox* CaixaTipo(int indice) {
    auto* c = new QComboBox;
    for (const TnTipoItem& t : TiposItem) c->addItem(QString::fromUtf8(t.Texto));
    c->setCurrentIndex(indice);
    return c;
}

// The same items, in the same order, of the same kinds and captions.
bool MesmosItens(const TnpqPowerParam& a, const TnpqPowerParam& b) {
    // Equal counts also make the index below valid for both sets.
    if (a.GetCount() != b.GetCount()) return false;
    for (int i = 0; i < a.GetCount(); ++i) {
        const TnItemPowerParam &x = a.GetParams(i), &y = b.GetParams(i);
        // Values are left out on purpose: Recarregar refreshes those in place.
        if (x.Nome != y.Nome || x.Caption != y.Caption || x.CtrlType != y.CtrlType || x.Tipo != y.Tipo ||
            x.NomesValores != y.NomesValores)
            return false;
    }
    return true;
}

// What the list does not show stays as it was.
void Manter(TnItemPowerParam& item, const TnItemPowerParam& antigo) {
    // Name, caption, control, type and value list are not copied, as they come from the dialog's
    // row.
    item.TipoParam = antigo.TipoParam;
    item.Obrigatorio = antigo.Obrigatorio;
    item.Habilitado = antigo.Habilitado;
    item.Visivel = antigo.Visivel;
    item.Hint = antigo.Hint;
    item.Dicionario = antigo.Dicionario;
    item.LinkLookupDataSetNome = antigo.LinkLookupDataSetNome;
    item.LinkLookupResultField = antigo.LinkLookupResultField;
    item.LinkKeyFields = antigo.LinkKeyFields;
    item.LinkLookupKeyFields = antigo.LinkLookupKeyFields;
    item.LinkLookupCadastro = antigo.LinkLookupCadastro;
    item.MultiSelecao = antigo.MultiSelecao;
    item.Tamanho = antigo.Tamanho;
    item.Decimais = antigo.Decimais;
    item.ValorPadrao = antigo.ValorPadrao;
    item.SetValue(antigo.Valor());
}

// Rows: name, caption, kind, value list ("text=value" lines joined by ";").
class TnDlgItens : public QDialog {
public:
    TnDlgItens(const TnpqPowerParam& itens, QWidget* parent) : QDialog(parent), FTabela(new QTableWidget(0, 4, this)) {
        setWindowTitle(QStringLiteral("Campos"));
        FTabela->setHorizontalHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Título"), QStringLiteral("Tipo"),
                                            QStringLiteral("Valores (texto=valor;...)")});
        FTabela->horizontalHeader()->setStretchLastSection(true);
        FTabela->verticalHeader()->setVisible(false);
        for (int i = 0; i < itens.GetCount(); ++i) Linha(&itens.GetParams(i));
        FTabela->resizeColumnsToContents();
        FTabela->setColumnWidth(1, std::max(FTabela->columnWidth(1), 200));
        auto* incluir = new QPushButton(QStringLiteral("&Incluir"));
        auto* excluir = new QPushButton(QStringLiteral("&Excluir"));
        connect(incluir, &QPushButton::clicked, this, [this] { Linha(nullptr); });
        // With no current row the index is -1 and removeRow does nothing.
        connect(excluir, &QPushButton::clicked, this, [this] { FTabela->removeRow(FTabela->currentRow()); });
        auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
        connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* lado = new QVBoxLayout;
        lado->addWidget(incluir);
        lado->addWidget(excluir);
        lado->addStretch();
        auto* meio = new QHBoxLayout;
        meio->addWidget(FTabela, 1);
        meio->addLayout(lado);
        auto* l = new QVBoxLayout(this);
        l->addLayout(meio);
        l->addWidget(botoes);
        resize(640, 320);
    }

    QTableWidget* Tabela() const { return FTabela; }

    // Items kept keep every property the list does not show.
    void Gravar(TnpqPowerParam& itens) const {
        // Built apart and assigned at the end, so a repeated name that throws halfway leaves the
        // caller's set untouched, and the old items can still be found while the new ones are
        // made.
        TnpqPowerParam novo;
        novo.Caption = itens.Caption;
        for (int r = 0; r < FTabela->rowCount(); ++r) {
            const QString nome = Texto(r, 0).trimmed();
            // A row added but never named is dropped without a message.
            if (nome.isEmpty()) continue;
            if (novo.Find(nome)) throw EnErro(QStringLiteral("Campo repetido: %1").arg(nome));
            // The cast holds because Linha puts a CaixaTipo into column 2 of every row it adds.
            const TnTipoItem& t = TiposItem[static_cast<QComboBox*>(FTabela->cellWidget(r, 2))->currentIndex()];
            TnItemPowerParam& item = novo.Adicionar(nome, Texto(r, 1).trimmed(), t.Controle, t.Tipo);
            // Matched by name: a renamed item counts as a new one and does not take over the old
            // value or hidden properties.
            if (const TnItemPowerParam* antigo = itens.Find(nome)) Manter(item, *antigo);
            // The reverse of the join in Linha: "Sim=1;Não=0" becomes two lines, and empty pieces
            // are skipped.
            item.NomesValores = Texto(r, 3).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        }
        itens.Assign(novo);
    }

private:
    QString Texto(int r, int c) const { return FTabela->item(r, c) ? FTabela->item(r, c)->text() : QString(); }
    // A null item adds a blank row of kind "Texto" and opens its name cell for typing.
    void Linha(const TnItemPowerParam* item) {
        const int r = FTabela->rowCount();
        FTabela->insertRow(r);
        FTabela->setItem(r, 0, new QTableWidgetItem(item ? item->Nome : QString()));
        FTabela->setItem(r, 1, new QTableWidgetItem(item ? item->Caption : QString()));
        FTabela->setCellWidget(r, 2, CaixaTipo(item ? IndiceTipo(*item) : 0));
        FTabela->setItem(r, 3, new QTableWidgetItem(item ? item->NomesValores.join(QLatin1Char(';')) : QString()));
        if (!item) FTabela->editItem(FTabela->item(r, 0));
    }

    QTableWidget* FTabela;
};

}  // namespace

TnEditorPowerParam::TnEditorPowerParam(QWidget* parent)
    : TnEditor(parent), FBotao(new QPushButton(QStringLiteral("Campos..."), this)), FResumo(new QLabel(this)) {
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(FBotao);
    l->addWidget(FResumo, 1);
    setFocusProxy(FBotao);
    connect(FBotao, &QPushButton::clicked, this, [this] { Editar(); });
    MostrarResumo();
}

TnEditorPowerParam::~TnEditorPowerParam() {
    // FCopia is a member and dies before the base class deletes the child widgets, so the frame
    // must drop its reference first.
    if (FValores) FValores->Esquecer();   // the copy goes before the editors
}

void TnEditorPowerParam::EditarValores(std::function<const TnpqPowerParam*()> conjunto,
                                       std::function<void(const TnpqPowerParam&)> gravar) {
    FConjunto = std::move(conjunto);
    FGravar = std::move(gravar);
    // A second call only swaps the two functions; the frame and its connections are made once.
    if (!FValores) {
        FValores = new TnFraParametros(this);
        FValores->setObjectName(QStringLiteral("Valores"));
        layout()->addWidget(FValores);
        // Typing starts editing the row; a value written goes to the owner.
        connect(FValores, &TnFraParametros::Alterado, this, [this] { emit Alterado(); });
        connect(FValores, &TnFraParametros::ValorGravado, this, [this] {
            // The owner receives the whole copy, not just the value that changed.
            if (FCopia && FGravar) FGravar(*FCopia);
        });
    }
    FBotao->hide();
    FResumo->hide();
    // The hidden button can no longer take the focus; Foco answers the frame instead.
    setFocusProxy(nullptr);
    Recarregar();
}

// The owner's set shown: values refreshed in place while the items are the
// same (the focus stays where the user is), built again when they differ.
void TnEditorPowerParam::Recarregar() {
    // FValores is used unchecked below, so EditarValores must have run; SetTexto makes sure of it
    // by testing FConjunto. A missing or empty set shows an empty frame.
    const TnpqPowerParam* conjunto = FConjunto ? FConjunto() : nullptr;
    if (!conjunto || conjunto->GetCount() == 0) {
        FValores->Esquecer();
        FCopia = std::make_unique<TnpqPowerParam>();
        FValores->Montar(*FCopia);
    } else if (FCopia && MesmosItens(*FCopia, *conjunto)) {
        for (int i = 0; i < conjunto->GetCount(); ++i)
            if (FCopia->GetParams(i).Valor() != conjunto->GetParams(i).Valor())
                FCopia->GetParams(i).SetValue(conjunto->GetParams(i).Valor());
        FValores->Atualizar();
    } else {
        // This order is needed: the frame lets go of the old copy, the copy is replaced, and only
        // then is the frame built on the new one.
        FValores->Esquecer();
        FCopia = std::make_unique<TnpqPowerParam>();
        FCopia->Assign(*conjunto);
        FValores->Montar(*FCopia);
    }
    updateGeometry();
}

void TnEditorPowerParam::Confirmar() {
    // A refused value raises EnAbort, which stops the caller's operation. Without a value frame
    // there is nothing to confirm.
    if (FValores && !FValores->Gravar()) throw EnAbort();
}

bool TnEditorPowerParam::EditarItens(TnpqPowerParam& itens, QWidget* parent) {
    TnDlgItens dlg(itens, parent);
    // The dialog outlives each round, so after an error such as a repeated name it opens again
    // with the rows as the user left them.
    for (;;) {
        const bool ok = FExecutarDialogo ? FExecutarDialogo(dlg) : dlg.exec() == QDialog::Accepted;
        if (!ok) return false;
        try {
            dlg.Gravar(itens);
            return true;
        } catch (const EnErro& e) {
            // With FExecutarDialogo set, the error goes to the caller instead of a message box and
            // another round.
            if (FExecutarDialogo) throw;
            QMessageBox::warning(&dlg, dlg.windowTitle(), e.Mensagem());
        }
    }
}

bool TnEditorPowerParam::Editar() {
    if (FSomenteLeitura) return false;
    std::unique_ptr<TnpqPowerParam> itens;
    try {
        itens = CriarObjeto(FTexto);
    } catch (const EnErro&) {
        itens = std::make_unique<TnpqPowerParam>();   // an unreadable text starts over
    }
    if (!EditarItens(*itens, this)) return false;
    // A set without items is stored as an empty text, so the field counts as empty.
    FTexto = itens->GetCount() == 0 ? QString() : GravarObjeto(*itens);
    MostrarResumo();
    Mudou();
    return true;
}

void TnEditorPowerParam::MostrarResumo() {
    int n = 0;
    try {
        // A text that cannot be read leaves n at 0 and shows "Nenhum campo".
        n = CriarObjeto(FTexto)->GetCount();
    } catch (const EnErro&) {
    }
    FResumo->setText(n == 0 ? QStringLiteral("Nenhum campo") : n == 1 ? QStringLiteral("1 campo") : QStringLiteral("%1 campos").arg(n));
}

void TnEditorPowerParam::SetTexto(const QString& texto) {
    // In value mode the row (or its task) may have changed with the same text.
    if (FConjunto) {
        FTexto = texto;
        Recarregar();
        return;
    }
    // The same text needs no new count, which would mean parsing it again.
    if (texto == FTexto) return;
    FTexto = texto;
    MostrarResumo();
}

QWidget* TnEditorPowerParam::Foco() { return FConjunto ? static_cast<QWidget*>(FValores) : FBotao; }

void TnEditorPowerParam::SetSomenteLeitura(bool ligado) {
    TnEditor::SetSomenteLeitura(ligado);
    FBotao->setEnabled(!ligado);
    // The frame exists only after EditarValores.
    if (FValores) FValores->setEnabled(!ligado);
}
