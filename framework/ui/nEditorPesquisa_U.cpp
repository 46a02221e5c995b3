/*
 * A code edit with a search button and a label for the description of the code's row. A code
 * arrives in three ways: typed, loaded by SetTexto, or picked in the chooser that Pesquisar opens.
 * Typing and loading clear FEscolha, while a single pick fills it with the link keys of the chosen
 * row. AtualizarDescricao looks the description up by query and keeps the last key in
 * FChaveDescrita, so the same key is not queried twice in a row. In multiple choice there is no
 * description and the edit holds a ";" list.
 */
#include "nEditorPesquisa_U.h"

#include "nClientDataSet_U.h"
#include "nFrmConGrid_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>

namespace {

QStringList Lista(const QString& t) { return t.split(QLatin1Char(';'), Qt::SkipEmptyParts); }

// The modifiers must match exactly, so Shift+F5 does not count.
bool TeclaPesquisa(const QKeyEvent* e) {
    return (e->key() == Qt::Key_F5 && e->modifiers() == Qt::NoModifier) ||
           (e->key() == Qt::Key_F && e->modifiers() == Qt::ControlModifier);
}

// A code as an interval item: bare when it cannot be read as a range.
QString ItemIntervalo(const QString& codigo, bool numerico) {
    // Other codes are quoted, with inner quotes doubled: A-1 becomes 'A-1' and O'B becomes 'O''B'.
    if (numerico || !codigo.contains(QRegularExpression(QStringLiteral("[-;' ]")))) return codigo;
    QString t = codigo;
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

}  // namespace

TnEditorPesquisa::TnEditorPesquisa(QWidget* parent)
    : TnEditor(parent), FEdit(new QLineEdit(this)), FBotao(new QToolButton(this)), FResultado(new QLabel(this)) {
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    l->addWidget(FEdit);
    l->addWidget(FBotao);
    l->addSpacing(6);
    l->addWidget(FResultado, 1);
    setFocusProxy(FEdit);
    FBotao->setText(QStringLiteral("…"));
    FBotao->setToolTip(QStringLiteral("Pesquisar (F5)"));
    // A click must not take the focus from the edit, which would fire editingFinished before the
    // search runs.
    FBotao->setFocusPolicy(Qt::NoFocus);
    FResultado->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Ignored, so that a long description is cut off instead of widening the editor.
    FResultado->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    FEdit->installEventFilter(this);
    connect(FBotao, &QToolButton::clicked, this, [this] { Pesquisar(); });
    connect(FEdit, &QLineEdit::textEdited, this, [this] {
        // A typed code no longer belongs to the row chosen before.
        FEscolha.clear();
        emit Alterado();
    });
    connect(FEdit, &QLineEdit::editingFinished, this, [this] {
        // Before Concluido, so that whoever listens finds the description already up to date.
        AtualizarDescricao();
        emit Concluido();
    });
}

TnEditorPesquisa::~TnEditorPesquisa() { FEdit->disconnect(this); }

void TnEditorPesquisa::Configurar(const TnDescricaoEditor& d) {
    TnEditor::Configurar(d);
    // The field's size limits only a single text code: an interval text may be longer than the
    // field, and a number's Tamanho is not used as a count of characters.
    const int limite = d.MaxLength > 0 ? d.MaxLength : (d.Tipo == ftString && !d.Multi ? d.Tamanho : 0);
    FEdit->setMaxLength(limite > 0 ? limite : 32767);
    FEdit->setAlignment(d.EhNumero() && !d.Multi ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    FResultado->setVisible(!d.Multi && !d.LinkLookupResultField.isEmpty());
    // A code is short; an interval text takes what it needs.
    int caracteres = 30;
    // 6 characters for a smallint, 10 for other numbers, and for texts the field's size held
    // between 4 and 20, so a size of 50 gives 20.
    if (!d.Multi) caracteres = d.EhNumero() ? (d.Tipo == ftSmallint ? 6 : 10) : std::clamp(d.Tamanho > 0 ? d.Tamanho : 10, 4, 20);
    if (d.Multi) {
        // Lifts the fixed width that an earlier single-choice description may have set.
        FEdit->setMinimumWidth(0);
        FEdit->setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        FEdit->setFixedWidth(fontMetrics().averageCharWidth() * (caracteres + 1) + 14);
    }
    FBotao->setToolTip(d.Multi ? QStringLiteral("Escolher vários (F5)") : QStringLiteral("Pesquisar (F5)"));
    updateGeometry();
}

QSize TnEditorPesquisa::sizeHint() const {
    const int descricao = FDescricao.Multi || FDescricao.LinkLookupResultField.isEmpty() ? 0 : 40;
    const int edit = FDescricao.Multi ? fontMetrics().averageCharWidth() * 30 : FEdit->width();
    return {edit + FBotao->sizeHint().width() + fontMetrics().averageCharWidth() * descricao + 12, FEdit->sizeHint().height()};
}

QStringList TnEditorPesquisa::CamposLocais() const {
    // These names and those of CamposDestino are paired by position: the first local field matches
    // the first target field, and so on.
    const QStringList l = Lista(FDescricao.LinkKeyFields);
    return l.isEmpty() ? QStringList{FDescricao.Nome} : l;
}

QStringList TnEditorPesquisa::CamposDestino() const {
    // Without lookup keys the link fields are taken to have the same names on both sides; without
    // either, the field's own target is the key.
    if (!FDescricao.LinkLookupKeyFields.isEmpty()) return Lista(FDescricao.LinkLookupKeyFields);
    if (!FDescricao.LinkKeyFields.isEmpty()) return Lista(FDescricao.LinkKeyFields);
    return {FDescricao.CampoDestino()};
}

bool TnEditorPesquisa::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == FEdit && (evento->type() == QEvent::ShortcutOverride || evento->type() == QEvent::KeyPress)) {
        auto* k = static_cast<QKeyEvent*>(evento);
        if (TeclaPesquisa(k)) {
            // Accepting the ShortcutOverride claims the key from any window shortcut; Qt then
            // delivers it as a KeyPress, which runs the search. That press is consumed even when
            // read-only.
            evento->accept();
            if (evento->type() == QEvent::KeyPress && !FSomenteLeitura) Pesquisar();
            return evento->type() == QEvent::KeyPress;
        }
    }
    return TnEditor::eventFilter(objeto, evento);
}

QString TnEditorPesquisa::TextoDaEscolha(const QList<QVariantMap>& linhas) const {
    const QString proprio = FDescricao.CampoDestino();
    // first() needs at least one row; Pesquisar returns before this call when there is none.
    if (!FDescricao.Multi) return linhas.first().value(proprio).toString();
    QStringList itens;
    for (const QVariantMap& l : linhas) itens << ItemIntervalo(l.value(proprio).toString(), TipoInteiro(FDescricao.Tipo));
    return itens.join(QLatin1Char(';'));
}

bool TnEditorPesquisa::Pesquisar() {
    if (FSomenteLeitura || !isEnabled() || FDescricao.LinkLookupDataSetNome.isEmpty()) return false;
    // A picker of the module that answers false lets the standard chooser open.
    if (PesquisaPropria && PesquisaPropria()) return true;
    QStringList campos = CamposDestino();
    // TextoDaEscolha reads this column, so it is requested even when it is not one of the keys.
    if (!campos.contains(FDescricao.CampoDestino(), Qt::CaseInsensitive)) campos << FDescricao.CampoDestino();
    if (!FDescricao.LinkLookupResultField.isEmpty()) campos << FDescricao.LinkLookupResultField;
    QVariantMap atual;
    if (!FDescricao.Multi && !Texto().isEmpty()) atual.insert(FDescricao.CampoDestino(), Texto());
    const QList<QVariantMap> linhas =
        TnFrmConGrid::Escolher(FDescricao.LinkLookupDataSetNome, campos, FDescricao.Multi, this, atual, CriarFiltro());
    // Nothing chosen: text, choice and description stay as they were.
    if (linhas.isEmpty()) return false;
    // setText does not fire textEdited, so FEscolha is cleared by hand here and the change is
    // announced by Mudou below.
    FEdit->setText(TextoDaEscolha(linhas));
    FEscolha.clear();
    if (!FDescricao.Multi) {
        const QStringList locais = CamposLocais(), destino = CamposDestino();
        // Stops at the shorter list, so a field without a partner is left out.
        for (qsizetype i = 0; i < locais.size() && i < destino.size(); ++i)
            FEscolha.insert(locais[i], linhas.first().value(destino[i]));
        FResultado->setText(linhas.first().value(FDescricao.LinkLookupResultField).toString());
        // Marks the key as described, which spares a query when the edit loses the focus.
        FChaveDescrita = FEdit->text();
    }
    FEdit->setFocus();
    Mudou();
    return true;
}

TnCondicaoSQL TnEditorPesquisa::CriarFiltro() {
    TnCondicaoSQL filtro;
    if (OnCriarFiltro) OnCriarFiltro(*this, filtro);
    return filtro;
}

QString TnEditorPesquisa::Descricao() const { return FResultado->text(); }

void TnEditorPesquisa::AtualizarDescricao() {
    if (FDescricao.Multi || FDescricao.LinkLookupResultField.isEmpty()) return;
    const QString chave = FEdit->text().trimmed();
    if (chave == FChaveDescrita) return;
    // Noted before the lookup, so a code without a row is not queried again each time the edit is
    // left.
    FChaveDescrita = chave;
    FResultado->clear();
    if (chave.isEmpty()) return;
    // The consult is registered under its name with a "T" in front: "ConItem" is found as
    // "TConItem". Its CommandText is the source of the description.
    const TnClasse* alvo = nFindClass(QLatin1Char('T') + FDescricao.LinkLookupDataSetNome);
    if (!alvo || alvo->Definicao().DataSet.CommandText.isEmpty()) return;
    const QStringList locais = CamposLocais(), destino = CamposDestino();
    QStringList condicao;
    QVariantMap valores;
    for (qsizetype i = 0; i < locais.size() && i < destino.size(); ++i) {
        // The typed text serves the editor's own key, or the only key whatever its name; the
        // others come from the row through ValorDoCampo.
        const bool proprio = locais[i].compare(FDescricao.Nome, Qt::CaseInsensitive) == 0 || locais.size() == 1;
        QVariant v = proprio ? QVariant(chave) : (ValorDoCampo ? ValorDoCampo(locais[i]) : QVariant());
        if (v.isNull()) return;   // the other keys are not known yet
        // Bound as a number, and a text such as "12a" ends here without a query.
        if (proprio && TipoInteiro(FDescricao.Tipo)) {
            bool ok = false;
            v = chave.toLongLong(&ok);
            if (!ok) return;   // not a code: no description
        }
        const QString nome = QStringLiteral("NPESQ%1").arg(i);
        // The field name goes into the SQL text and the value is bound: a first target CODIGO with
        // 12 typed gives "CODIGO = :NPESQ0" and NPESQ0 = 12.
        condicao << QStringLiteral("%1 = :%2").arg(ValidarIdentificadores(destino[i]), nome);
        valores.insert(nome, v);
    }
    try {
        // The consult's own select becomes a derived table, so the conditions name its result
        // columns and its inner where clause needs no change.
        auto ds = ExecutarSQL(QStringLiteral("select %1 from (%2) npesq where %3")
                                  .arg(ValidarIdentificadores(FDescricao.LinkLookupResultField),
                                       alvo->Definicao().DataSet.CommandText, condicao.join(QStringLiteral(" and "))),
                              valores);
        if (!ds->IsEmpty()) FResultado->setText(ds->Fields(0).DisplayText());
    } catch (const std::exception&) {
        // A code that is not one (letters in a number) simply has no description.
    }
}

QString TnEditorPesquisa::Texto() const { return FEdit->text().trimmed(); }

void TnEditorPesquisa::SetTexto(const QString& texto) {
    // A loaded value is not a choice. The description is refreshed directly, as setText fires no
    // editingFinished.
    FEscolha.clear();
    if (FEdit->text() != texto) FEdit->setText(texto);
    AtualizarDescricao();
}

QWidget* TnEditorPesquisa::Foco() { return FEdit; }

void TnEditorPesquisa::SetSomenteLeitura(bool ligado) {
    TnEditor::SetSomenteLeitura(ligado);
    FEdit->setReadOnly(ligado);
    FBotao->setEnabled(!ligado);
}
