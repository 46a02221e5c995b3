// The system options screen as the menu opens it: a new database set up in
// the window (the one row made, the options typed and saved), masks refused
// when malformed or when their plan already has codes; its picture is left in
// the build folder.
#include "nDialogoJanela_U.h"
#include "nEditor_U.h"
#include "nFormularios_U.h"
#include "nFrmVisDataSet_U.h"
#include "nVyrTesteJanelas.h"
#include "nVyrTesteTarefas.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace {

class FrmOpcaoSistema : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        FConexao->DefinirUsuario(1, "ana", true);
        Executar("delete from OPCAOSISTEMA");   // as a new database has it
    }
    void TearDown() override {
        if (FForm) FForm->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(FVigia.Textos().isEmpty()) << FVigia.Textos().join("; ").toStdString();
        TnTesteTarefas::TearDown();
    }
    TnFrmVisDataSet& Abrir() {
        FForm = ShowForm("TnKyvDMOpcaoSistema", nullptr, nefJanela);
        auto* f = qobject_cast<TnFrmVisDataSet*>(FForm.data());
        EXPECT_NE(f, nullptr);
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        return *f;
    }
    static void Digitar(TnFrmVisDataSet& f, const char* campo, const QString& texto) {
        auto* e = qobject_cast<QLineEdit*>(f.Editor(campo)->Foco());
        ASSERT_NE(e, nullptr) << campo;
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, texto);
    }
    // Saved: ""; refused: the text of the message the window showed.
    static QString Gravar(TnFrmVisDataSet& f) {
        QString recusa;
        nResponderDialogo("OK", [&](QDialog& d) { recusa = nTextoDialogo(d); });
        const bool gravou = f.Gravar();
        nDescartarRespostas();
        if (gravou) return {};
        return recusa.isEmpty() ? QStringLiteral("recusado sem mensagem") : recusa;
    }
    QVariant Opcao(const char* coluna) { return Valor("OPCAOSISTEMA", coluna, {}); }

    QPointer<QWidget> FForm;
    TnVigiaDialogos FVigia;
};

}  // namespace

TEST_F(FrmOpcaoSistema, ANewDatabaseIsSetUpInTheWindow) {
    TnFrmVisDataSet& f = Abrir();
    EXPECT_EQ(f.windowTitle(), "Opções do Sistema");
    ASSERT_EQ(f.DataSet()->RecordCount(), 1);   // the one row, made as the screen opened
    EXPECT_FALSE(f.Editor("CODIGOOPCAO") && f.Editor("CODIGOOPCAO")->isVisible());
    f.Alterar();
    Digitar(f, "MASCCLASSIFTAREFA", "9.99.999");
    Digitar(f, "MASCCLASSIFCUSTOESCRIT", "9.9.99");
    Digitar(f, "TEMPOOCIOSIDADE", "15");
    Digitar(f, "HORADIARIA", "480");
    SalvarFigura(f, "nvyr-opcoes-sistema.png");
    EXPECT_EQ(Gravar(f), "");
    EXPECT_EQ(Opcao("MASCCLASSIFTAREFA").toString(), "9.99.999");
    EXPECT_EQ(Opcao("MASCCLASSIFCUSTOESCRIT").toString(), "9.9.99");
    EXPECT_EQ(Opcao("TEMPOOCIOSIDADE").toInt(), 15);
    EXPECT_EQ(Opcao("HORADIARIA").toInt(), 480);
    // A second row is refused: the module reads the options without a condition.
    f.Incluir();
    EXPECT_EQ(Gravar(f), "As opções do sistema ficam num único registro: altere o existente.");
    f.Cancelar();
    EXPECT_EQ(ExecutarSQL("select CODIGOOPCAO from OPCAOSISTEMA")->RecordCount(), 1);
}

TEST_F(FrmOpcaoSistema, AMaskIsRefusedWhenMalformedOrWhenItsPlanHasCodes) {
    Executar("insert into OPCAOSISTEMA (CODIGOOPCAO, MASCCLASSIFTAREFA) values (1, '9.99')");
    const struct {
        bool ComTarefas;
        const char* Mascara;
        const char* Recusa;   // "" when saved
    } casos[] = {
        {false, "9..99", "Máscara inválida: use grupos de dígitos separados por ponto, por exemplo 9.99.999."},
        {false, "9.999", ""},
        {true, "9.99.99", "O plano das tarefas já tem códigos: altere a máscara em \"Alterar Estrutura das Tarefas\"."},
        {true, "9.999", ""},   // unchanged: the other options stay editable
    };
    QString atual = "9.99";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mascara);
        if (c.ComTarefas && Valor("TAREFA", "CODIGOTAREFA", {}).isNull()) SemearPlano();
        TnFrmVisDataSet& f = Abrir();
        f.Alterar();
        Digitar(f, "MASCCLASSIFTAREFA", c.Mascara);
        Digitar(f, "HORADIARIA", "420");
        EXPECT_EQ(Gravar(f), QString::fromUtf8(c.Recusa));
        if (*c.Recusa) f.Cancelar();
        else atual = c.Mascara;
        EXPECT_EQ(Opcao("MASCCLASSIFTAREFA").toString(), atual);
        FForm->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(Opcao("HORADIARIA").toInt(), 420);
}
