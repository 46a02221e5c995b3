// The generated register form over the test package's register: typing,
// refusals shown at their field, lookups through the consult chooser,
// deleting with confirmation, field rules on the editors.
#include "nDMDataSet_U.h"
#include "nDialogoJanela_U.h"
#include "nDecimal_U.h"
#include "nDialogo_U.h"
#include "nEditorData_U.h"
#include "nEditorMarcar_U.h"
#include "nEditorLista_U.h"
#include "nEditorPesquisa_U.h"
#include "nEditorTexto_U.h"
#include "nEsquema_U.h"
#include "nExcecao_U.h"
#include "nFormularios_U.h"
#include "nFrmConGrid_U.h"
#include "nFrmVisDataSet_U.h"
#include "nPacote_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "nTesteBanco.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QDateTimeEdit>
#include <QListWidget>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

class FrmCadastro : public TnBancoTeste {
protected:
    // The rows need the tables, so they go in after nConverterBanco. Every test starts with groups
    // 1 and 2 and one product, code 1, of type 2 and without a group; the codes and counts
    // expected below rest on these rows.
    void SetUp() override {
        TnBancoTeste::SetUp();
        ASSERT_TRUE(FPacotes.Abrir(NVYR_TEST_PACOTES, "nVyrTeste")) << FPacotes.Erros().join('\n').toStdString();
        nConverterBanco(*FConexao);
        FConexao->DefinirUsuario(1, "ADMIN", true);
        FConexao->ExecuteDirect("insert into TESTEGRUPO values (1, 'Papelaria')");
        FConexao->ExecuteDirect("insert into TESTEGRUPO values (2, 'Limpeza')");
        FConexao->ExecuteDirect("insert into TESTEPRODUTO (CODIGOPRODUTO, DESCRPRODUTO, TIPOPRODUTO) values (1, 'Lápis', 2)");
    }
    // The form goes first, while the package that holds its register class is still loaded, and
    // the database last. FExecutarEscolha is static and may hold a lambda over a finished test's
    // locals, so it is cleared here.
    void TearDown() override {
        FForm.reset();
        TnFrmConGrid::FExecutarEscolha = nullptr;
        FPacotes.FecharTodos();
        TnBancoTeste::TearDown();
    }

    // Builds the form by class name and keeps it in FForm. The reference is good until the next
    // Abrir or TearDown, and the other helpers need this call first because they go through FForm.
    TnFrmVisDataSet& Abrir() {
        FForm.reset(qobject_cast<TnFrmVisDataSet*>(CriarForm("TnTesteDMProduto")));
        EXPECT_NE(FForm, nullptr);
        FForm->show();
        QApplication::setActiveWindow(FForm.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(FForm.get()));
        return *FForm;
    }
    TnClientDataSet& Ds() { return *FForm->DataSet(); }
    // An editor wraps the widget that takes the keys; focus and typing must go to that inner
    // widget and not to the editor around it.
    QWidget* Foco(const char* campo) { return FForm->Editor(campo)->Foco(); }
    // Keys go where the focus is, as the user's do: shortcuts depend on it.
    void Tecla(const char* campo, Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        // After a message the keys wait for the window to be active again, as a user does.
        if (!FForm->isActiveWindow()) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(FForm.get()));
        }
        Foco(campo)->setFocus();
        QTest::keyClick(Foco(campo), tecla, mod);
    }
    // Only line edits are cleared first. In another kind of widget the keys act on whatever it
    // already holds.
    void Digitar(const char* campo, const QString& texto) {
        Foco(campo)->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(Foco(campo))) e->clear();
        QTest::keyClicks(Foco(campo), texto);
    }
    // Ctrl+Enter posts the row from whichever field has the focus, so campo only says where the
    // user is at that moment.
    void Gravar(const char* campo) { Tecla(campo, Qt::Key_Return, Qt::ControlModifier); }
    // Reads the table with a query of its own, so it sees what was really stored and not what the
    // form holds. The column name is put into the text because SQL cannot bind one. A missing row
    // gives a null value, just as a null column does.
    QVariant NoBanco(const QString& coluna, int codigo) {
        auto ds = ExecutarSQL(QStringLiteral("select %1 from TESTEPRODUTO where CODIGOPRODUTO = :C").arg(coluna), {codigo});
        return ds->IsEmpty() ? QVariant() : ds->Fields(0).Value();
    }

    TnPacotes FPacotes;
    std::unique_ptr<TnFrmVisDataSet> FForm;
    TnVigiaDialogos FVigia{0};   // the messages the windows showed, closed as they come
};

}  // namespace

TEST_F(FrmCadastro, BuiltFromTheDefinition) {
    TnFrmVisDataSet& f = Abrir();
    EXPECT_EQ(f.windowTitle(), "Produtos");
    EXPECT_NE(qobject_cast<TnEditorLista*>(f.Editor("TIPOPRODUTO")), nullptr);
    EXPECT_NE(qobject_cast<TnEditorPesquisa*>(f.Editor("CODIGOGRUPO")), nullptr);
    EXPECT_NE(qobject_cast<TnEditorData*>(f.Editor("DATAPRODUTO")), nullptr);
    EXPECT_NE(qobject_cast<TnEditorTexto*>(f.Editor("VALORPRODUTO")), nullptr);
    // Written in lower case on purpose: the search for a field's control must ignore case.
    EXPECT_EQ(f.EdFindFieldControl("descrproduto"), f.Editor("DESCRPRODUTO"));
    EXPECT_TRUE(f.Rotulo("DESCRPRODUTO")->text().endsWith(": <span style=\"color:#c0392b\">*</span>"));
    EXPECT_FALSE(f.Rotulo("OBSERVPRODUTO")->text().contains('*'));
    EXPECT_EQ(qobject_cast<QLineEdit*>(Foco("DESCRPRODUTO"))->text(), "Lápis");
    EXPECT_EQ(qobject_cast<QLineEdit*>(Foco("DESCRPRODUTO"))->maxLength(), 40);
    EXPECT_EQ(qobject_cast<QComboBox*>(Foco("TIPOPRODUTO"))->currentText(), "Analítico");
    // The definition's report makes the print button; the module's button runs its handler.
    EXPECT_TRUE(f.Acao("actImprimir")->isVisible());
    int cliques = 0;
    // The action's name comes from the first argument, with "act" in front and the space turned
    // into an underscore: "Detalhe Produto" gives actDetalhe_Produto. The handler holds cliques by
    // reference, so it must not run after this test.
    TnAction& a = f.CriarToolButton("Detalhe Produto", "Detalhes", 129, [&](TnAction&) { ++cliques; }, "F6");
    EXPECT_EQ(a.Name, "actDetalhe_Produto");
    EXPECT_EQ(f.Acoes().FindAction("actDetalhe_Produto"), &a);
    Tecla("DESCRPRODUTO", Qt::Key_F6);
    EXPECT_EQ(cliques, 1);
    a.Enabled = false;
    // The flag was changed on the TnAction; this call brings the controls up to date before the
    // QAction is read.
    f.AtualizarControles();
    EXPECT_FALSE(f.Acao("actDetalhe_Produto")->isEnabled());
}

TEST_F(FrmCadastro, TheStatusBarCountsRowsWithTheThousandsSeparator) {
    // The recursion yields the codes 2 to 1234, which is 1233 rows; with the product from SetUp
    // that makes 1234. They are inserted before the form opens, so that its first load counts
    // them.
    FConexao->ExecuteDirect("insert into TESTEPRODUTO (CODIGOPRODUTO, DESCRPRODUTO, TIPOPRODUTO) "
                            "with recursive n(i) as (select 2 union all select i + 1 from n where i < 1234) "
                            "select i, 'Item', 2 from n");
    TnFrmVisDataSet& f = Abrir();
    auto* posicao = f.findChild<QLabel*>("Posicao");
    EXPECT_EQ(posicao->text().toStdString(), "Registro 1 de 1.234");
    f.Acao("actUltimo")->trigger();
    EXPECT_EQ(posicao->text().toStdString(), "Registro 1.234 de 1.234");
}

// Each refusal shows its message and leaves the focus at the field refused;
// put right, the same row posts and reaches the table.
TEST_F(FrmCadastro, RefusedPostShowsTheMessageAtTheFieldThenPosts) {
    struct Caso {
        const char* Nome;
        // Typed in this order after the insert and before the first attempt to post. An empty list
        // posts the new row with its defaults.
        QList<std::pair<const char*, QString>> Digitado;
        QString Mensagem;
        const char* Campo;
        QString Correcao;
    };
    const Caso casos[] = {
        {"descrição faltando", {}, "O campo \"Descrição\" é obrigatório.", "DESCRPRODUTO", "Caneta"},
        {"regra do cadastro", {{"DESCRPRODUTO", " Caneta"}}, "A descrição não pode começar com espaço.", "DESCRPRODUTO", "Caneta"},
        {"fora da faixa", {{"DESCRPRODUTO", "Caneta"}, {"VALORPRODUTO", "2000"}}, "Valor inválido!", "VALORPRODUTO", "12,5"},
        {"grupo inexistente", {{"DESCRPRODUTO", "Caneta"}, {"CODIGOGRUPO", "9"}}, "Grupo não encontrado: 9", "CODIGOGRUPO", "2"},
    };
    // Code 1 belongs to the stored product. Each case inserts one row and posts it once corrected,
    // so the cases get the codes 2, 3, 4 and 5 in turn, which the checks after the loop rely on.
    int codigo = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        if (!FForm) Abrir();
        // The form and the watcher are shared by all the cases, so the messages of the previous
        // one are dropped before this one is counted.
        FVigia.Limpar();
        Tecla("DESCRPRODUTO", Qt::Key_Insert);
        ASSERT_EQ(Ds().State(), dsInsert);
        ++codigo;
        EXPECT_EQ(qobject_cast<QLineEdit*>(Foco("CODIGOPRODUTO"))->text(), QString::number(codigo));
        for (const auto& [campo, texto] : c.Digitado) Digitar(campo, texto);
        // Posted from a field that none of the cases refuses, so the focus found afterwards at
        // c.Campo was moved there by the refusal and was not left over from typing.
        Gravar("OBSERVPRODUTO");
        ASSERT_EQ(FVigia.Textos(), QStringList{c.Mensagem});
        EXPECT_EQ(Ds().State(), dsInsert);
        EXPECT_EQ(FForm->focusWidget(), Foco(c.Campo));
        Digitar(c.Campo, c.Correcao);
        Gravar(c.Campo);
        // The count is still 1 because the refusal is already noted; a second entry would mean
        // that the corrected row was refused too.
        EXPECT_EQ(FVigia.Textos().size(), 1) << FVigia.Textos().join('\n').toStdString();
        EXPECT_EQ(Ds().State(), dsBrowse);
        EXPECT_EQ(NoBanco("DESCRPRODUTO", codigo).toString(), "Caneta");
    }
    // Row 4 is the out-of-range case, corrected to "12,5". Comparing decimals makes 12.5 and 12.50
    // equal, however the database returns the number.
    EXPECT_EQ(TnDecimal::DeVariant(NoBanco("VALORPRODUTO", 4)), TnDecimal::DeTexto("12.50"));
    EXPECT_EQ(NoBanco("CODIGOGRUPO", 5).toInt(), 2);
    EXPECT_EQ(NoBanco("TIPOPRODUTO", 5).toInt(), 2);   // the default, never typed
}

TEST_F(FrmCadastro, LookupOpensTheConsultChooserAndBringsTheChoiceBack) {
    TnFrmVisDataSet& f = Abrir();
    int vezes = 0;
    int codigoAoAbrir = -1;
    // Takes the place of the user in the chooser. It receives the consult already open, and its
    // result says whether a row was chosen; here Buscar moves to group 2 and its answer is passed
    // on.
    TnFrmConGrid::FExecutarEscolha = [&](TnFrmConGrid& consulta) {
        ++vezes;
        EXPECT_TRUE(consulta.Escolhendo());
        // Read before Buscar moves the row, so it tells where the chooser stood on opening. The
        // second opening must find it on 2, the code chosen the first time.
        codigoAoAbrir = consulta.DataSet()->FieldByName("CODIGOGRUPO").AsInteger();
        return consulta.Buscar("2");
    };
    auto* pesquisa = qobject_cast<TnEditorPesquisa*>(f.Editor("CODIGOGRUPO"));
    Tecla("CODIGOGRUPO", Qt::Key_F5);
    EXPECT_EQ(vezes, 1);
    EXPECT_EQ(pesquisa->Texto(), "2");
    EXPECT_EQ(pesquisa->Descricao(), "Limpeza");
    EXPECT_EQ(Ds().State(), dsEdit);
    EXPECT_EQ(Ds().FieldByName("CODIGOGRUPO").AsInteger(), 2);
    // Opened again, the chooser stands on the code already there.
    QTest::mouseClick(pesquisa->Botao(), Qt::LeftButton);
    EXPECT_EQ(vezes, 2);
    EXPECT_EQ(codigoAoAbrir, 2);
    Gravar("CODIGOGRUPO");
    EXPECT_TRUE(FVigia.Textos().isEmpty()) << FVigia.Textos().join('\n').toStdString();
    EXPECT_EQ(NoBanco("CODIGOGRUPO", 1).toInt(), 2);
    // Giving up changes nothing.
    TnFrmConGrid::FExecutarEscolha = [](TnFrmConGrid&) { return false; };
    Tecla("CODIGOGRUPO", Qt::Key_F, Qt::ControlModifier);
    // A choice given up must not start an edit; the row posted just before stays in browse.
    EXPECT_EQ(Ds().State(), dsBrowse);
    // A code typed shows its description when the edit is left.
    Digitar("CODIGOGRUPO", "1");
    Tecla("CODIGOGRUPO", Qt::Key_Return);
    EXPECT_EQ(pesquisa->Descricao(), "Papelaria");
    EXPECT_EQ(Ds().FieldByName("CODIGOGRUPO").AsInteger(), 1);
}

TEST_F(FrmCadastro, DeleteAsksFirstAndEscapeCancelsAnEdit) {
    Abrir();
    Digitar("DESCRPRODUTO", "Borracha");
    // Typing alone puts the row in edit, with no command before it. Esc then drops "Borracha" and
    // the editor shows the stored "Lápis" again.
    EXPECT_EQ(Ds().State(), dsEdit);
    Tecla("DESCRPRODUTO", Qt::Key_Escape);
    EXPECT_EQ(Ds().State(), dsBrowse);
    EXPECT_EQ(qobject_cast<QLineEdit*>(Foco("DESCRPRODUTO"))->text(), "Lápis");

    QStringList perguntas;
    const auto ler = [&](QDialog& d) { perguntas << nTextoDialogo(d); };
    nResponderDialogos({{"Não", ler}, {"Sim", ler}});
    Tecla("DESCRPRODUTO", Qt::Key_Delete, Qt::ControlModifier);   // "Não"
    EXPECT_EQ(NoBanco("DESCRPRODUTO", 1).toString(), "Lápis");
    Tecla("DESCRPRODUTO", Qt::Key_Delete, Qt::ControlModifier);   // "Sim"
    // Null here means that the row is gone, since NoBanco answers null for a code it does not
    // find.
    EXPECT_TRUE(NoBanco("DESCRPRODUTO", 1).isNull());
    EXPECT_EQ(perguntas, (QStringList{"Confirma a exclusão do registro?", "Confirma a exclusão do registro?"}));
    // That was the only product, so the form is left without a row: the editors are empty and
    // there is nothing more to delete.
    EXPECT_TRUE(qobject_cast<QLineEdit*>(Foco("DESCRPRODUTO"))->text().isEmpty());
    EXPECT_FALSE(FForm->Acao("actExcluir")->isEnabled());
}

// The register's rule turns the value off for a synthetic product; the
// editor follows as soon as the type is picked.
TEST_F(FrmCadastro, EditorsFollowTheFieldRules) {
    TnFrmVisDataSet& f = Abrir();
    EXPECT_TRUE(f.Editor("VALORPRODUTO")->isEnabled());
    // The list holds Sintético=1 and Analítico=2, so one step up from the stored 2 gives 1. The
    // field takes it at once, without the focus leaving the editor, and the value's editor is
    // disabled in the same step.
    Tecla("TIPOPRODUTO", Qt::Key_Up);   // "Sintético"
    EXPECT_EQ(Ds().FieldByName("TIPOPRODUTO").AsInteger(), 1);
    EXPECT_FALSE(f.Editor("VALORPRODUTO")->isEnabled());
    Tecla("TIPOPRODUTO", Qt::Key_Down);
    EXPECT_TRUE(f.Editor("VALORPRODUTO")->isEnabled());
    // The key of a stored row cannot change.
    EXPECT_TRUE(f.Editor("CODIGOPRODUTO")->SomenteLeitura());
    Gravar("TIPOPRODUTO");
    // The key is locked while the stored row is being edited; once the post has ended the edit,
    // the editor is no longer read-only.
    EXPECT_FALSE(f.Editor("CODIGOPRODUTO")->SomenteLeitura());
}

// Every editor answers the stored text, whatever it shows; typing goes
// through the kind's rules (case, accepted characters, the keypad's point).
TEST(Editores, ShowTheValueAndAnswerTheStoredText) {
    auto desc = [](TnTipoControle c, TnTipoDado t) {
        TnDescricaoEditor d;
        d.Controle = c;
        d.Tipo = t;
        return d;
    };
    TnDescricaoEditor valor = desc(ntcEdit, ftFMTBcd);
    valor.Decimais = 2;
    TnDescricaoEditor horas = desc(ntcEdit, ftInteger);
    // The field stores minutes and the editor shows hours: 90 is shown as 01:30, and 2:15 typed is
    // answered as 2 * 60 + 15 = 135.
    horas.TipoData = ntdMinutoParaHoras;
    TnDescricaoEditor tipo = desc(ntcComboBox, ftSmallint);
    tipo.NomesValores = {"Sintético=1", "Analítico=2"};
    TnDescricaoEditor meses = desc(ntcCheckListBox, ftString);
    meses.NomesValores = {"Janeiro=1", "Fevereiro=2", "Março=3", "Abril=4"};
    TnDescricaoEditor nome = desc(ntcEdit, ftString);
    nome.Caixa = ecUpperCase;
    nome.Tamanho = 5;
    TnDescricaoEditor dia = desc(ntcEdit, ftSmallint);
    dia.CaracteresAceitos = "0123456789";
    struct Caso {
        const char* Nome;
        TnDescricaoEditor Descricao;
        // Gravado goes in through SetTexto, Mostrado is what the widget then shows, and Resposta
        // is what Texto answers at the end. When Digitado is empty nothing is typed, and Resposta
        // is the answer for the text that was set.
        QString Gravado, Mostrado, Digitado, Resposta;
    };
    // The text answered can differ from the one given: a date set as 2025-03-01 comes back as
    // 01/03/2025, and the month editor answers the first day, so 15/03/2025 becomes 01/03/2025.
    // "abcdefg" is cut to five letters in upper case, and "1a2" loses its letter.
    const Caso casos[] = {
        {"valor", valor, "1234.5", "1234,5", "12.5", "12.5"},
        {"minutos em horas", horas, "90", "01:30", "2:15", "135"},
        {"lista", tipo, "2", "Analítico", {}, "2"},
        {"lista de marcar", meses, "1;4", "Janeiro, Abril", {}, "1;4"},
        {"data", desc(ntcActData, ftDate), "2025-03-01", "01/03/2025", {}, "01/03/2025"},
        {"data vazia", desc(ntcActData, ftDate), "", " ", {}, ""},
        {"mês e ano", desc(ntcMesAno, ftDate), "15/03/2025", "03/2025", {}, "01/03/2025"},
        {"caixa alta e tamanho", nome, "", "", "abcdefg", "ABCDE"},
        {"caracteres aceitos", dia, "", "", "1a2", "12"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        std::unique_ptr<TnEditor> e(nCriarEditor(c.Descricao));
        int alterados = 0;
        // Connected before SetTexto to prove that setting a value from code sends no signal;
        // otherwise showing a record would look like an edit by the user. Typing has to send it.
        QObject::connect(e.get(), &TnEditor::Alterado, [&] { ++alterados; });
        e->SetTexto(c.Gravado);
        EXPECT_EQ(alterados, 0);
        QString mostrado;
        if (auto* l = qobject_cast<QLineEdit*>(e->Foco())) mostrado = l->text();
        else if (auto* cb = qobject_cast<QComboBox*>(e->Foco())) mostrado = cb->currentText();
        else if (auto* d = qobject_cast<QDateTimeEdit*>(e->Foco())) mostrado = d->text();
        else if (auto* lw = qobject_cast<QListWidget*>(e->Foco())) {
            // A check list has no single text, so the checked items are joined in list order:
            // "1;4" gives "Janeiro, Abril".
            QStringList marcados;
            for (int i = 0; i < lw->count(); ++i)
                if (lw->item(i)->checkState() == Qt::Checked) marcados << lw->item(i)->text();
            mostrado = marcados.join(", ");
        }
        EXPECT_EQ(mostrado, c.Mostrado);
        if (!c.Digitado.isEmpty()) {
            // The cast has no check, so only cases whose editor is a line edit may have text in
            // Digitado.
            qobject_cast<QLineEdit*>(e->Foco())->clear();
            QTest::keyClicks(e->Foco(), c.Digitado);
            EXPECT_GT(alterados, 0);
        }
        EXPECT_EQ(e->Texto(), c.Resposta);
    }
}

namespace {

// A register of the groups that notes the cursor while its data set opens.
class TnTesteDMGrupoCursor : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;
    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOGRUPO"); }
    static TnDefinicaoForm Definicao() {
        return {{},
                {.CommandText = "select CODIGOGRUPO, DESCRGRUPO from TESTEGRUPO order by CODIGOGRUPO", .Caption = "Grupos"},
                {nCampoSmallInt("CODIGOGRUPO").Req().Label("Grupo"), nCampoString("DESCRGRUPO", 40).Label("Descrição")}};
    }
    // Called while the data set opens, which makes it the place to see the cursor in force at that
    // moment. The shape is noted before the throw, so the failing pass is recorded as well.
    void PrepararSQL(QString&) override {
        const QCursor* c = QGuiApplication::overrideCursor();
        CursorAoAbrir = c ? c->shape() : Qt::ArrowCursor;
        if (Falhar) throw EnErro("sem acesso");
    }
    // Static because CriarForm builds the module from its class name, and the test has no instance
    // through which to set or read these.
    static inline Qt::CursorShape CursorAoAbrir = Qt::ArrowCursor;
    static inline bool Falhar = false;
};

}  // namespace

// The registration lets CriarForm find the class by the name the test gives it.
N_REGISTRAR_CLASSE(TnTesteDMGrupoCursor)

TEST_F(FrmCadastro, ARegisterOpensUnderTheBusyCursor) {
    for (const bool falhar : {false, true}) {
        SCOPED_TRACE(falhar ? "failed open" : "open");
        TnTesteDMGrupoCursor::Falhar = falhar;
        // Set back to the arrow on each pass, so that the wait cursor noted in the first one
        // cannot satisfy the check in the second.
        TnTesteDMGrupoCursor::CursorAoAbrir = Qt::ArrowCursor;
        std::unique_ptr<QWidget> form;
        if (falhar) EXPECT_THROW(form.reset(CriarForm("TnTesteDMGrupoCursor")), EnErro);
        else form.reset(CriarForm("TnTesteDMGrupoCursor"));
        EXPECT_EQ(TnTesteDMGrupoCursor::CursorAoAbrir, Qt::WaitCursor);
        // Override cursors are stacked, so null means that each one set was also taken off,
        // including when the opening ended in an exception and form stayed empty.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);   // back however it ended
    }
    // The flag is static and outlives the test; left true, it would make any later opening of this
    // register fail.
    TnTesteDMGrupoCursor::Falhar = false;
}
