/*
 * Stacks large checkable buttons from top to bottom and keeps at most one of them pressed.
 * Adicionar puts each button both in the layout, which sets its place, and in the exclusive group,
 * which unmarks the previous one; the searches read the group. The bar does not switch views
 * itself: the caller connects the button it gets back.
 */
#include "nBarraBotoes_U.h"

#include <QButtonGroup>
#include <QToolButton>
#include <QVBoxLayout>

#include "nDMImage_U.h"

namespace {

QString SemAtalho(QString texto) { return texto.remove(QLatin1Char('&')); }

}   // namespace

TnBarraBotoes::TnBarraBotoes(QWidget* parent)
    : QFrame(parent), FLayout(new QVBoxLayout(this)), FGrupo(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("BarraBotoes"));
    setFixedWidth(112);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Dark));
    setPalette(p);
    // White captions on the dark bar; the view shown now stands out.
    setStyleSheet(QStringLiteral("QToolButton { color: white; border: none; padding: 4px; }"
                                 "QToolButton:checked { background: palette(highlight); color: white; }"
                                 "QToolButton:hover:!checked { background: palette(mid); }"));
    FLayout->setContentsMargins(1, 1, 1, 1);
    FLayout->setSpacing(10);
    // This stretch must stay the last item: it takes the free height and keeps the buttons at the
    // top.
    FLayout->addStretch();
    FGrupo->setExclusive(true);
}

QToolButton* TnBarraBotoes::Adicionar(const QString& caption, int imagem) {
    auto* b = new QToolButton;
    // For example "Con&tas / Mês" gives the object name "btnContasMês".
    b->setObjectName(QStringLiteral("btn") + SemAtalho(caption).remove(QLatin1Char(' ')).remove(QLatin1Char('/')));
    b->setText(caption);
    b->setToolTip(SemAtalho(caption));
    b->setIcon(nDMImage.Icone(imagem));
    b->setIconSize(QSize(32, 32));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setCheckable(true);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    b->setMinimumHeight(56);
    FGrupo->addButton(b);
    // Inserts just before the stretch: with no buttons yet count() is 1, so the first goes to
    // position 0. The layout also gives the button its parent, which then owns it.
    FLayout->insertWidget(FLayout->count() - 1, b);
    return b;
}

QToolButton* TnBarraBotoes::Botao(const QString& caption) const {
    for (QToolButton* b : Botoes())
        if (SemAtalho(b->text()) == SemAtalho(caption)) return b;
    return nullptr;
}

QList<QToolButton*> TnBarraBotoes::Botoes() const {
    QList<QToolButton*> r;
    // The cast holds because Adicionar, which adds only QToolButton objects, is the one place that
    // fills the group.
    for (QAbstractButton* b : FGrupo->buttons()) r << static_cast<QToolButton*>(b);
    return r;
}
