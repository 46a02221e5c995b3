/*
 * A list of checkable items, each holding its stored value in Qt::UserRole. Configurar builds the
 * items from the "text=value" lines, SetTexto ticks those named in a ";" list and Texto joins the
 * ticked ones again. FCarregando is up while code changes the items, so that only the user's ticks
 * reach Mudou.
 */
#include "nEditorMarcar_U.h"

#include <QHBoxLayout>
#include <QListWidget>

TnEditorMarcar::TnEditorMarcar(QWidget* parent) : TnEditor(parent), FLista(new QListWidget(this)) {
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(FLista);
    setFocusProxy(FLista);
    FLista->setUniformItemSizes(true);
    connect(FLista, &QListWidget::itemChanged, this, [this] {
        // itemChanged fires for changes made by code too, hence the flag.
        if (!FCarregando) Mudou();
    });
}

void TnEditorMarcar::Configurar(const TnDescricaoEditor& d) {
    TnEditor::Configurar(d);
    if (d.NomesValores == FNomesValores) return;
    // The ticks are carried over by value; a value the new list does not have is dropped.
    const QString atual = Texto();
    FCarregando = true;
    FLista->clear();
    for (const QString& linha : d.NomesValores) {
        const qsizetype i = linha.lastIndexOf(QLatin1Char('='));
        auto* item = new QListWidgetItem(i < 0 ? linha : linha.left(i), FLista);
        item->setData(Qt::UserRole, i < 0 ? linha : linha.mid(i + 1));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    FNomesValores = d.NomesValores;
    FCarregando = false;
    SetTexto(atual);
    updateGeometry();
}

QString TnEditorMarcar::Texto() const {
    QStringList marcados;
    // The result follows the order of the list, not of the loaded text: "3;1" over the items 1, 2,
    // 3 reads back as "1;3".
    for (int i = 0; i < FLista->count(); ++i)
        if (FLista->item(i)->checkState() == Qt::Checked) marcados << FLista->item(i)->data(Qt::UserRole).toString();
    return marcados.join(QLatin1Char(';'));
}

void TnEditorMarcar::SetTexto(const QString& texto) {
    const QStringList valores = texto.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    FCarregando = true;
    for (int i = 0; i < FLista->count(); ++i) {
        QListWidgetItem* item = FLista->item(i);
        item->setCheckState(valores.contains(item->data(Qt::UserRole).toString().trimmed()) ? Qt::Checked : Qt::Unchecked);
    }
    FCarregando = false;
}

QSize TnEditorMarcar::sizeHint() const {
    // Room for 3 to 8 rows; a list of 12 asks for 8 and scrolls.
    const int linhas = std::clamp(FLista->count(), 3, 8);
    // sizeHintForRow gives -1 while the list is empty, so the font's height stands in.
    const int altura = FLista->sizeHintForRow(0) > 0 ? FLista->sizeHintForRow(0) : fontMetrics().height() + 4;
    int largura = 120;
    for (int i = 0; i < FLista->count(); ++i)
        largura = std::max(largura, fontMetrics().horizontalAdvance(FLista->item(i)->text()) + 60);
    return {largura, altura * linhas + 2 * FLista->frameWidth() + 2};
}

QWidget* TnEditorMarcar::Foco() { return FLista; }

void TnEditorMarcar::SetSomenteLeitura(bool ligado) {
    TnEditor::SetSomenteLeitura(ligado);
    FLista->setEnabled(!ligado);
}
