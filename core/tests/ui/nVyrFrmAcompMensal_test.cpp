// The monthly cost follow-up inquiries as the menu opens them: their own
// window, run over three months, the "Demonstrativo" tab with the month
// columns, the first two frozen and the total row bold; the print button and
// the report in PDF. Pictures and PDFs stay in the build folder.
#include "costs/nVyrTesteAcompMensal.h"
#include "nDialogoJanela_U.h"
#include "nFormularios_U.h"
#include "nFrmPreview_U.h"
#include "nGradeDataSet_U.h"
#include "nPacote_U.h"
#include "nServicosJanela_U.h"
#include "nVyrTesteJanelas.h"
#include "costs/nVyrDPAcompMensal_U.h"

#include <QApplication>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <typeinfo>

namespace {

class FrmAcompMensal : public TnTesteAcompMensal {
protected:
    void AntesDeSemear() override {
        FPacotes.Abrir(TnPacotes::PastaDoPrograma(), "nVyrSettings");
        ASSERT_TRUE(FPacotes.Erros().isEmpty()) << FPacotes.Erros().join('\n').toStdString();
        nConverterBanco(*FConexao);
        FConexao->DefinirUsuario(1, "ana", true);
    }
    void TearDown() override {
        if (FForm) FForm->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TnTesteAcompMensal::TearDown();
        FPacotes.FecharTodos();
    }
    TnFrmPowerParam& Abrir(const char* classe) {
        FForm = ShowForm(classe, nullptr, nefJanela);
        auto* f = qobject_cast<TnFrmPowerParam*>(FForm.data());
        EXPECT_NE(f, nullptr) << classe;
        f->resize(f->sizeHint().expandedTo({900, 460}));
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        return *f;
    }

    QPointer<QWidget> FForm;
    TnVigiaDialogos FVigia{0};
    TnPacotes FPacotes;
};

}  // namespace

TEST_F(FrmAcompMensal, BothInquiriesRunAndShowTheirDemonstrativo) {
    const struct {
        const char* Classe;
        const char* Form;
        const char* Listar;
        const char* Figura;
        QStringList Trechos;
    } casos[] = {
        {"TnVyrDPConsultaCustoAcompMensal", "TnFrmConsultaCustoAcompMensal", "Custo Fixo com Margem Lucro",
         "nvyr-CustoAcompMensal.png",
         {"Análise Custos Tempo - Acompanhamento Mensal", "Empresa Nome 01/2024 02/2024 03/2024 Média", "Hon.03/2024",
          "1 Padaria Modelo 110,00 55,00 0,00 55,00 450,00", "TOTAL 310,00 55,00 300,00 221,67 450,00"}},
        {"TnVyrDPConsultaTabelaCustosAcompMensal", "TnFrmConsultaTabelaCustosAcompMensal", "Fixo+Variável",
         "nvyr-TabelaCustosAcompMensal.png",
         {"Demonstrativo de Custos - Acompanhamento Mensal", "2 Armazém Central 250,00 0,00 420,50 223,50 0,00",
          "TOTAL 410,00 80,00 420,50 303,50 450,00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Classe);
        TnFrmPowerParam& f = Abrir(c.Classe);
        EXPECT_EQ(QString::fromLatin1(typeid(f).name()).contains(c.Form), true);
        for (auto [nome, mes] : {std::pair{"pDataInicial", "012024"}, std::pair{"pDataFinal", "032024"}}) {
            QWidget* e = f.Parametros()->Editor(nome)->Foco();
            e->setFocus();
            QTest::keyClicks(e, mes);
            QTest::keyClick(e, Qt::Key_Tab);
        }
        EscolherParametro(f, "pListar", QString::fromUtf8(c.Listar));
        f.AcaoExecutar().Execute();
        auto& p = dynamic_cast<TnVyrDPAcompMensal&>(*f.Processo());
        ASSERT_EQ(p.nClientDataSet->RecordCount(), 3);
        QTabWidget* abas = f.Abas();
        ASSERT_NE(abas, nullptr);
        int demonstrativo = -1;
        for (int i = 0; i < abas->count(); ++i)
            if (abas->tabText(i).remove('&') == "Demonstrativo") demonstrativo = i;
        ASSERT_GE(demonstrativo, 0);
        abas->setCurrentIndex(demonstrativo);
        ASSERT_EQ(f.Grades().size(), 1);
        TnGradeDataSet* g = f.Grades().constFirst();
        EXPECT_EQ(g->model()->columnCount(), 7);
        EXPECT_EQ(g->model()->headerData(2, Qt::Horizontal).toString(), "01/2024");
        EXPECT_TRUE(g->model()->index(2, 1).data(Qt::FontRole).value<QFont>().bold());
        EXPECT_FALSE(g->model()->index(0, 1).data(Qt::FontRole).value<QFont>().bold());
        SalvarFigura(f, c.Figura);

        // F6 shows the report over the inquiry's grid.
        QTest::keyClick(&f, Qt::Key_F6);
        TnFrmPreview* preview = PreviewAberto();
        ASSERT_NE(preview, nullptr);
        preview->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        const QString pdf = QStringLiteral(NVYR_BUILD_DIR "/") + p.PegarRelatorios().constFirst() + ".pdf";
        QFile::remove(pdf);
        EXPECT_EQ(ShowReport(p.Relatorio(), p.ParametrosRelatorio(), {{"nClientDataSet", p.nClientDataSet}},
                             TnDestinoRelatorio::Pdf(pdf))
                      .Paginas,
                  1);
        const QString texto = TextoPdf(pdf).simplified();
        for (const QString& t : c.Trechos) EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
        FForm->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
