// Windows come back as the user left them: a window's size and position, its
// splitters and its grid's columns, kept in the user's configuration folder;
// the main window through the program's own start.
#include "nClientDataSet_U.h"
#include "nDMDataSet_U.h"
#include "nDireitoUsuario_U.h"
#include "nEsquema_U.h"
#include "nEstadoJanela_U.h"
#include "nExecutarProjeto_U.h"
#include "nFormularios_U.h"
#include "nFrmConGrid_U.h"
#include "nFrmPowerParam_U.h"
#include "nPacote_U.h"
#include "nTesteBanco.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>

namespace {

void LiberarAdiados() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class EstadoJanela : public TnBancoTeste {
protected:
    void SetUp() override {
        TnBancoTeste::SetUp();
        QFile::remove(nArquivoJanelas());
        ASSERT_TRUE(FPacotes.Abrir(NVYR_TEST_PACOTES, "nVyrTeste")) << FPacotes.Erros().join('\n').toStdString();
        nConverterBanco(*FConexao);
        FConexao->DefinirUsuario(1, "ADMIN", true);
        FConexao->ExecuteDirect("insert into TESTEPRODUTO (CODIGOPRODUTO, DESCRPRODUTO, TIPOPRODUTO) values (1, 'Lápis', 2)");
    }
    void TearDown() override {
        for (QWidget* w : nFormsAbertos()) delete w;
        FPacotes.FecharTodos();
        TnBancoTeste::TearDown();
    }
    template <class F>
    F& Mostrar(const char* classe) {
        auto* f = qobject_cast<F*>(ShowForm(classe, nullptr, nefJanela));
        EXPECT_NE(f, nullptr) << classe;
        return *f;
    }
    static void Fechar(QWidget& w) {
        EXPECT_TRUE(w.close());
        LiberarAdiados();
    }

    TnPacotes FPacotes;
};

// A main window that does what the test asks once shown, then ends the program.
class TnMenuTeste : public TnFrmMenuHalvern {
public:
    std::function<void(TnFrmMenuHalvern&)> AoMostrar;
    void DepoisMostrar() override {
        TnFrmMenuHalvern::DepoisMostrar();
        if (AoMostrar) AoMostrar(*this);
        QTimer::singleShot(0, this, &QWidget::close);
    }
};

}  // namespace

TEST_F(EstadoJanela, AWindowComesBackWithItsSizePositionSplitterAndColumns) {
    TnFrmPowerParam& p = Mostrar<TnFrmPowerParam>("TnTesteDPGravar");
    const QRect geometria(40, 50, 660, 470);
    p.setGeometry(geometria);
    auto* divisor = p.findChild<QSplitter*>();
    ASSERT_EQ(divisor->count(), 2);
    divisor->setSizes({110, 260});
    const QList<int> tamanhos = divisor->sizes();
    Fechar(p);

    auto& c = Mostrar<TnFrmConGrid>("TnTesteDCProduto");
    auto* grade = c.findChild<QTableView*>();
    ASSERT_EQ(grade->model()->columnCount(), 2);   // the last one stretches
    grade->setColumnWidth(0, 177);   // as a drag of the column's edge does
    Fechar(c);
    EXPECT_TRUE(nArquivoJanelas().startsWith(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)));
    EXPECT_TRUE(QFile::exists(nArquivoJanelas()));

    TnFrmPowerParam& p2 = Mostrar<TnFrmPowerParam>("TnTesteDPGravar");
    EXPECT_EQ(p2.geometry(), geometria);
    EXPECT_EQ(p2.findChild<QSplitter*>()->sizes(), tamanhos);
    auto& c2 = Mostrar<TnFrmConGrid>("TnTesteDCProduto");
    auto* grade2 = c2.findChild<QTableView*>();
    EXPECT_EQ(grade2->columnWidth(0), 177);
    c2.DataSet()->Close();   // the grid built again keeps the user's width
    c2.DataSet()->Open();
    EXPECT_EQ(grade2->columnWidth(0), 177);
}

// The main window opens maximized the first time, then as the user left it;
// a screen in it keeps its columns, not a size of its own.
TEST_F(EstadoJanela, TheMainWindowAndItsScreensComeBackAsTheUserLeftThem) {
    nDMDireitoUsuario.CriarUsuario(*FConexao, 1, "ADMIN", "admin", true);
    const QRect geometria(30, 20, 720, 520);
    struct {
        bool Maximizada = false;
        QRect Geometria;
        int Largura = 0;
        bool Janela = true;
    } visto;
    const auto executar = [&](std::function<void(TnFrmMenuHalvern&)> acao) {
        TnMenuTeste* menu = nullptr;
        const int r = ExecutarProjeto(
            "Teste", [] { return new TnFrmSplashHalvern; },
            [&] {
                menu = new TnMenuTeste;
                menu->AoMostrar = acao;
                return menu;
            },
            nullptr,
            [](TnDMConexao& conexao, const QString&, const QString&) {
                nDMDireitoUsuario.Login(conexao, "ADMIN", "admin");
                return true;
            },
            {"--database", EnderecoBanco(), "--user", "ADMIN"});
        EXPECT_EQ(r, 0);
    };
    executar([&](TnFrmMenuHalvern& m) {
        visto.Maximizada = m.isMaximized();
        m.showNormal();
        m.setGeometry(geometria);
        QWidget* c = ShowForm("TnTesteDCProduto");
        c->findChild<QTableView*>()->setColumnWidth(0, 166);
    });
    EXPECT_TRUE(visto.Maximizada);
    executar([&](TnFrmMenuHalvern& m) {
        visto.Maximizada = m.isMaximized();
        visto.Geometria = m.geometry();
        QWidget* c = ShowForm("TnTesteDCProduto");
        visto.Janela = c->isWindow();
        visto.Largura = c->findChild<QTableView*>()->columnWidth(0);
    });
    EXPECT_FALSE(visto.Maximizada);
    EXPECT_EQ(visto.Geometria, geometria);
    EXPECT_FALSE(visto.Janela);
    EXPECT_EQ(visto.Largura, 166);
}
