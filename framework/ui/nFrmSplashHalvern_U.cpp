/*
 * Shows a fixed-size start-up window with a picture, a name, a list of items and a loading line.
 * The constructor lays out empty labels over the background, and the first show fills them from
 * the virtual getters through Montar. Mensagem and Progresso repaint at once, since the loading
 * they report may keep the event loop from running.
 */
#include "nFrmSplashHalvern_U.h"

#include "nDMImage_U.h"
#include "nExecutarProjeto_U.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int Largura = 700;
constexpr int Altura = 467;

// The text given as estilo is a colour, put into the style sheet's color property.
QLabel* Rotulo(QWidget* pai, const QString& estilo) {
    auto* r = new QLabel(pai);
    r->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(estilo));
    return r;
}

}  // namespace

// nImageFundo is declared first in the class and so is built first; the labels and the bar take it
// as their parent.
TnFrmSplashHalvern::TnFrmSplashHalvern(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      nImageFundo(new QLabel(this)),
      FNome(Rotulo(nImageFundo, QStringLiteral("white"))),
      FItens(new QGridLayout),
      FMensagem(Rotulo(nImageFundo, QStringLiteral("#d5e6ef"))),
      FBarra(new QProgressBar(nImageFundo)) {
    setObjectName(QStringLiteral("nFrmSplashHalvern"));
    setAttribute(Qt::WA_TranslucentBackground, false);
    setFixedSize(Largura, Altura);
    nImageFundo->setObjectName(QStringLiteral("nImageFundo"));
    nImageFundo->setGeometry(0, 0, Largura, Altura);

    QFont fonteNome = font();
    fonteNome.setPointSizeF(fonteNome.pointSizeF() * 2.6);
    fonteNome.setBold(true);
    FNome->setFont(fonteNome);
    FNome->setGeometry(144, 44, Largura - 180, 80);
    FNome->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* quadro = new QWidget(nImageFundo);
    // The items' area is 516 by 237 and ends at 387, above the message line at 417 and the bar at
    // 443.
    quadro->setGeometry(144, 150, Largura - 184, Altura - 230);
    quadro->setStyleSheet(QStringLiteral("background: transparent;"));
    auto* coluna = new QVBoxLayout(quadro);
    coluna->setContentsMargins(0, 0, 0, 0);
    FItens->setHorizontalSpacing(28);
    FItens->setVerticalSpacing(10);
    coluna->addLayout(FItens);
    coluna->addStretch();

    FMensagem->setGeometry(40, Altura - 50, Largura - 80, 22);
    FBarra->setGeometry(40, Altura - 24, Largura - 80, 6);
    FBarra->setTextVisible(false);
    FBarra->setStyleSheet(QStringLiteral("QProgressBar { background: rgba(255,255,255,40); border: none; border-radius: 3px; }"
                                         "QProgressBar::chunk { background: #2bc4b4; border-radius: 3px; }"));
    FBarra->hide();
}

QStringList TnFrmSplashHalvern::GetListaSplashItens() const { return {}; }

QString TnFrmSplashHalvern::GetAppName() const {
    return nTituloProjeto().isEmpty() ? QCoreApplication::applicationName() : nTituloProjeto();
}

QPixmap TnFrmSplashHalvern::GetImagemFundo() const { return nDMImage.ImagemSplash({Largura, Altura}); }

void TnFrmSplashHalvern::Mensagem(const QString& texto) {
    FMensagem->setText(texto);
    if (isVisible()) {
        FMensagem->repaint();
        // Lets pending paints through without taking clicks or keys, which could start something
        // in the middle of loading.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void TnFrmSplashHalvern::Progresso(int feitos, int total) {
    FBarra->setVisible(total > 0);
    // A range of 0 to 0 would turn the bar into a busy indicator, so the maximum is at least 1.
    // The value is held inside the range: 12 of 10 shows as 10.
    FBarra->setRange(0, std::max(1, total));
    FBarra->setValue(std::clamp(feitos, 0, std::max(1, total)));
    if (isVisible()) FBarra->repaint();
}

// Virtual calls are only safe once the object is built: the parts that
// depend on them are filled on the first show.
void TnFrmSplashHalvern::showEvent(QShowEvent* e) {
    if (!FMontado) Montar();
    QWidget::showEvent(e);
}

void TnFrmSplashHalvern::Montar() {
    FMontado = true;
    nImageFundo->setPixmap(GetImagemFundo());
    FNome->setText(GetAppName());
    const QStringList itens = GetListaSplashItens();
    // Half the items, rounded up: five give three rows, with items 0 to 2 in the first column and
    // 3 and 4 in the second.
    const int porColuna = (static_cast<int>(itens.size()) + 1) / 2;
    QFont fonte = font();
    fonte.setPointSizeF(fonte.pointSizeF() * 1.1);
    for (int i = 0; i < itens.size(); ++i) {
        auto* item = Rotulo(nullptr, QStringLiteral("#eef5f8"));
        item->setFont(fonte);
        // The label reads this as rich text, so a caption with "<" or "&" has to be escaped.
        item->setText(QStringLiteral("<span style='color:#2bc4b4'>&#9632;</span>&nbsp;&nbsp;%1").arg(itens[i].toHtmlEscaped()));
        FItens->addWidget(item, porColuna ? i % porColuna : i, porColuna ? i / porColuna : 0);
    }
    if (const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}
