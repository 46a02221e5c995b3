// What the module's widget tests do in a window as a user would.
#pragma once

#include "nClientDataSet_U.h"
#include "nEditor_U.h"
#include "nFormularios_U.h"
#include "nFraParametros_U.h"
#include "nFrmPowerParam_U.h"
#include "nFrmPreview_U.h"
#include "nFrmVisDataSet_U.h"
#include "nProgresso_U.h"
#include "nRelatorios_U.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

// The report preview shown, or nullptr.
inline TnFrmPreview* PreviewAberto() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<TnFrmPreview*>(w); p && p->isVisible()) return p;
    return nullptr;
}

// Counts the progress displays the installed service shows while it lives.
class TnContarProgressos {
public:
    TnContarProgressos() : FInstalado(FApresentarProgresso) {
        FApresentarProgresso = [this](TnProgresso& p) {
            ++Mostrados;
            if (FInstalado) FInstalado(p);
        };
    }
    ~TnContarProgressos() { FApresentarProgresso = FInstalado; }
    TnContarProgressos(const TnContarProgressos&) = delete;
    TnContarProgressos& operator=(const TnContarProgressos&) = delete;

    int Mostrados = 0;

private:
    std::function<void(TnProgresso&)> FInstalado;
};

// Picks the text in a parameter's combo box with the arrow keys.
inline void EscolherParametro(TnFrmPowerParam& f, const char* nome, const QString& texto) {
    auto* c = qobject_cast<QComboBox*>(f.Parametros()->Editor(nome)->Foco());
    ASSERT_NE(c, nullptr) << nome;
    const int alvo = c->findText(texto);
    ASSERT_GE(alvo, 0) << texto.toStdString();
    c->setFocus();
    if (c->currentIndex() < 0) QTest::keyClick(c, Qt::Key_Down);
    while (c->currentIndex() != alvo) QTest::keyClick(c, c->currentIndex() < alvo ? Qt::Key_Down : Qt::Key_Up);
}

// The window's picture in the build folder, after the layouts the last
// changes asked for.
inline void SalvarFigura(QWidget& f, const QString& nome) {
    QCoreApplication::processEvents();
    f.grab().save(QStringLiteral(NVYR_BUILD_DIR "/") + nome);
}

// Runs the step on the data-set form shown modally, once it shows (the step
// closes it).
inline void QuandoModal(const std::function<void(TnFrmVisDataSet&)>& acao) {
    auto* vigia = new QTimer;
    vigia->setInterval(20);
    QObject::connect(vigia, &QTimer::timeout, [vigia, acao] {
        auto* f = qobject_cast<TnFrmVisDataSet*>(QApplication::activeModalWidget());
        if (!f || !f->isVisible()) return;
        vigia->stop();
        vigia->deleteLater();
        acao(*f);
    });
    vigia->start();
}

// Opens the class's window as the menu would, kept in `forma`, at least
// `minimo` big when one is given, and waits until it shows.
template <class F = TnFrmVisDataSet>
F& AbrirJanela(std::unique_ptr<QWidget>& forma, const char* classe, QSize minimo = {}) {
    forma.reset(CriarForm(classe));
    auto* f = dynamic_cast<F*>(forma.get());
    EXPECT_NE(f, nullptr) << classe;
    if (minimo.isValid()) forma->resize(forma->sizeHint().expandedTo(minimo));
    forma->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(forma.get()));
    return *f;
}

// The laid-out text of a PDF, or of one page of it.
inline QString TextoPdf(const QString& pdf, int pagina = 0) {
    QStringList args{"-layout"};
    if (pagina > 0) args << "-f" << QString::number(pagina) << "-l" << QString::number(pagina);
    QProcess p;
    p.start("pdftotext", args << pdf << "-");
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The report printed over the register's rows to a one-page PDF in the build
// folder, named after it, whose text holds every one of `trechos`.
inline void ConferirRelatorioPdf(const char* relatorio, TnClientDataSet& ds, const QStringList& trechos) {
    SCOPED_TRACE(relatorio);
    const QString pdf = QStringLiteral(NVYR_BUILD_DIR "/") + relatorio + ".pdf";
    QFile::remove(pdf);
    EXPECT_EQ(nGerarRelatorioPdf(relatorio, {}, {{ds.objectName(), &ds}}, pdf).Paginas, 1);
    const QString texto = TextoPdf(pdf).simplified();
    for (const QString& t : trechos) EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
}
