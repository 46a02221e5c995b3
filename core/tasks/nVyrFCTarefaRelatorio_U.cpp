/*
 * Replaces the consult grid's single search edit with a row of edits, one per field of the chosen
 * order. MontarCorpo creates the empty panel and layout, which CriarCampos then fills on creation
 * and again at each change of order, so the body must be built first. A change in an edit runs
 * FindOnChange, which hands the text of FiltroBusca to the consult.
 */
#include "nVyrFCTarefaRelatorio_U.h"

#include "nClientDataSet_U.h"
#include "nEditor_U.h"
#include "nFormularios_U.h"
#include "nVyrDCTarefaRelatorio_U.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Inner quotes are doubled so that they do not end the SQL literal: D'Agua becomes 'D''Agua'.
QString Literal(QString texto) { return QLatin1Char('\'') + texto.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); }

}  // namespace

TnVyrDCTarefaRelatorio* TnVyrFCTarefaRelatorio::Consulta() const { return dynamic_cast<TnVyrDCTarefaRelatorio*>(DM()); }

// The base's single search edit gives way to the order's own controls.
QWidget* TnVyrFCTarefaRelatorio::MontarCorpo() {
    QWidget* corpo = TnFrmConGrid::MontarCorpo();
    Busca()->setVisible(false);
    // The label has no name to find it by, so it is recognised as the buddy of the hidden edit.
    for (QLabel* r : corpo->findChildren<QLabel*>())
        if (r->buddy() == Busca()) r->setVisible(false);
    FPainelBusca = new QWidget;
    FPainelBusca->setObjectName(QStringLiteral("nPainelBusca"));
    FLayoutBusca = new QHBoxLayout(FPainelBusca);
    FLayoutBusca->setContentsMargins(0, 0, 0, 0);
    if (auto* l = qobject_cast<QBoxLayout*>(corpo->layout())) l->insertWidget(1, FPainelBusca);
    return corpo;
}

void TnVyrFCTarefaRelatorio::FormCreate() {
    TnFrmConGrid::FormCreate();
    CriarCampos();
}

void TnVyrFCTarefaRelatorio::IndiceEscolhido(int indice) {
    TnFrmConGrid::IndiceEscolhido(indice);
    CriarCampos();
    // Rebuilds the filter from the new controls, so that one typed for the former order does not
    // stay in force.
    FindOnChange();
}

void TnVyrFCTarefaRelatorio::CriarCampos() {
    // takeAt hands over the layout item but not its widget, so both are deleted; FCampos is
    // cleared next because its pointers are dead.
    while (QLayoutItem* item = FLayoutBusca->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    FCampos.clear();
    for (const QString& nome : DataSet()->IndexFieldNames().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const TnField* f = DataSet()->FindField(nome);
        if (!f) continue;
        TnDescricaoEditor d = TnDescricaoEditor::DeCampo(*f);
        d.Controle = ntcEdit;   // searched by the text typed, lists included
        d.NomesValores.clear();
        d.LinkLookupDataSetNome.clear();
        TnEditor* e = nCriarEditor(d);
        auto* rotulo = new QLabel(QStringLiteral("%1:").arg(f->Label()));
        rotulo->setBuddy(e->Foco());
        FLayoutBusca->addWidget(rotulo);
        FLayoutBusca->addWidget(e, 1);
        connect(e, &TnEditor::Alterado, this, &TnVyrFCTarefaRelatorio::FindOnChange);
        FCampos << e;
    }
    if (!FCampos.isEmpty()) setFocusProxy(FCampos.first()->Foco());
}

QString TnVyrFCTarefaRelatorio::FiltroBusca() const {
    QStringList partes;
    for (const TnEditor* e : FCampos) {
        const QString texto = e->Texto().trimmed();
        if (texto.isEmpty()) continue;
        const QString campo = e->Descricao().Nome;
        // Numbers match whole, texts by their beginning: 12 in a numeric field F gives F = 12, in
        // a text field F like '12%'.
        partes << (e->Descricao().EhNumero() ? QStringLiteral("%1 = %2").arg(campo, texto)
                                             : QStringLiteral("%1 like %2").arg(campo, Literal(texto + QLatin1Char('%'))));
    }
    return partes.join(QStringLiteral(" and "));
}

// Each keystroke narrows the list; the consult keeps the titles in it.
void TnVyrFCTarefaRelatorio::FindOnChange() {
    if (TnVyrDCTarefaRelatorio* c = Consulta()) Executar([&] { c->Pesquisar(FiltroBusca()); });
}

N_REGISTRAR_FORM(TnVyrFCTarefaRelatorio)
