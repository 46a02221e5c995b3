/*
 * A drop-down whose items show a text and carry the stored value as item data. Configurar hands
 * the "text=value" lines to Preencher, and from then on Texto and SetTexto deal in the values
 * alone. Index -1 stands for the empty value throughout.
 */
#include "nEditorLista_U.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>

TnEditorLista::TnEditorLista(QWidget* parent) : TnEditor(parent), FCombo(new QComboBox(this)) {
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(FCombo);
    l->addStretch();
    setFocusProxy(FCombo);
    FCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    FCombo->installEventFilter(this);
    // activated fires for a user's pick but not for setCurrentIndex, so loading stays silent and
    // eventFilter has to call Mudou itself.
    connect(FCombo, &QComboBox::activated, this, [this] { Mudou(); });
}

void TnEditorLista::Configurar(const TnDescricaoEditor& d) {
    TnEditor::Configurar(d);
    QStringList lista = d.NomesValores;
    if (lista.isEmpty() && d.Controle == ntcCheckBox) lista = {QStringLiteral("Sim=1"), QStringLiteral("Não=0")};
    if (lista != FLista) Preencher(lista);
}

void TnEditorLista::Preencher(const QStringList& nomesValores) {
    // Read before clear() drops the selection. SetTexto puts it back below, adding it as an item
    // if the new list lacks it.
    const QString atual = Texto();
    FCombo->clear();
    for (const QString& linha : nomesValores) {
        // Split at the last "=": "a=b=3" shows "a=b" and stores "3". A line without one is both
        // text and value.
        const qsizetype i = linha.lastIndexOf(QLatin1Char('='));
        FCombo->addItem(i < 0 ? linha : linha.left(i), i < 0 ? linha : linha.mid(i + 1));
    }
    FLista = nomesValores;
    SetTexto(atual);
}

QString TnEditorLista::Texto() const {
    const int i = FCombo->currentIndex();
    return i < 0 ? QString() : FCombo->itemData(i).toString();
}

void TnEditorLista::SetTexto(const QString& texto) {
    int i = texto.isEmpty() ? -1 : FCombo->findData(texto);
    if (i < 0 && !texto.isEmpty()) {
        // A stored value outside the list still shows, as it is.
        FCombo->addItem(texto, texto);
        i = FCombo->count() - 1;
    }
    FCombo->setCurrentIndex(i);
}

QWidget* TnEditorLista::Foco() { return FCombo; }

void TnEditorLista::SetSomenteLeitura(bool ligado) {
    TnEditor::SetSomenteLeitura(ligado);
    // A combo box has no read-only mode, so it is disabled.
    FCombo->setEnabled(!ligado);
}

// Delete empties the choice: a list has no blank item to pick.
bool TnEditorLista::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == FCombo && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if ((tecla == Qt::Key_Delete || tecla == Qt::Key_Backspace) && FCombo->currentIndex() >= 0) {
            FCombo->setCurrentIndex(-1);
            Mudou();
            return true;
        }
    }
    return TnEditor::eventFilter(objeto, evento);
}
