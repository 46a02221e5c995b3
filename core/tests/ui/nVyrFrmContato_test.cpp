// The contact windows as an office uses them: the contact register with its
// phone grid, its find list standing the grid on the phone chosen, and the
// question before a delete; the contact history with its duration in hours and
// its date filter; the contact reports in PDF. Pictures and a PDF stay in the
// build folder to be looked at.
#include "nDialogoJanela_U.h"
#include "nEditor_U.h"
#include "nFormularios_U.h"
#include "nFrmConGrid_U.h"
#include "nFrmVisDataSet_U.h"
#include "nModeloDataSet_U.h"
#include "nRelatorios_U.h"
#include "nVyrTesteJanelas.h"
#include "nVyrTesteTarefas.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class FrmContato : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        FConexao->DefinirUsuario(1, "ana", true);
        Executar("insert into CONTATO (CODIGOCONTATO, NOMECONTATO, CODIGOEMPRESA, CODIGOESTAB, EMAIL, MSGINSTANTANEA, "
                 "VOZIP, VOZIPEND) values (1, 'Ana Souza', 1, 1, 'ana@padaria.com', 0, 1, 'ana.souza'), "
                 "(2, 'Bruno Lima', 1, 2, null, 0, 0, null), (3, 'Carla Dias', null, null, 'carla@dias.com', 0, 0, null)");
        Executar("insert into CONTATOFONE (CODIGOCONTATO, DDD, FONE, RAMAL, OBSERVFONECONTATO) values "
                 "(1, 11, 33330001, 0, 'Comercial'), (1, 11, 99990001, 0, 'Celular'), (2, 21, 22220000, 12, null)");
        Executar("insert into CONTATOFORMA (CODIGOFORMACONTATO, DESCRFORMACONTATO) values (1, 'Telefone'), (2, 'Visita')");
        Executar("insert into CONTATOTIPO (CODIGOTIPOCONTATO, DESCRTIPOCONTATO, GERARAPONTCUSTO) values "
                 "(1, 'Consultoria', '1'), (2, 'Cortesia', '0')");
        ExecutarSQL("insert into CONTATOHISTORICO (CODIGOCONTATO, DATAHORACONTATO, DURACAOCONTATO, CODIGOFORMACONTATO, "
                    "CODIGOTIPOCONTATO, CODIGOUSUARIO, DETALHCONTATO) values "
                    "(1, :a, 90, 1, 1, 1, '<p>Revisão do <b>balanço</b> anual</p>'), (1, :b, 15, 2, 2, 2, 'Entrega de guias'), "
                    "(2, :c, 45, 1, 2, 1, 'Dúvida sobre a folha')",
                    {QDateTime(QDate(2025, 3, 3), QTime(14, 35)), QDateTime(QDate(2025, 3, 3), QTime(9, 0)),
                     QDateTime(QDate(2025, 3, 4), QTime(10, 15))},
                    false);
    }
    void TearDown() override {
        FForm.reset();
        TnFrmConGrid::FExecutarEscolha = nullptr;
        TnTesteTarefas::TearDown();
    }
    TnFrmVisDataSet& AbrirForm(const char* classe) { return AbrirJanela(FForm, classe, {760, 560}); }
    static QString Celula(QTableView* grade, int linha, const char* campo) {
        auto* m = qobject_cast<TnModeloDataSet*>(grade->model());
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->Campo(c) && m->Campo(c)->FieldName == QLatin1String(campo))
                return m->data(m->index(linha, c), Qt::DisplayRole).toString();
        return "?";
    }
    static QString Mostrado(TnFrmVisDataSet& f, const char* campo) {
        auto* e = qobject_cast<QLineEdit*>(f.Editor(campo)->Foco());
        return e ? e->text() : "?";
    }

    std::unique_ptr<QWidget> FForm;
    TnVigiaDialogos FVigia{0};   // the messages the windows showed, closed as they come
};

}  // namespace

TEST_F(FrmContato, ContactRegisterShowsItsPhonesAndFindsAPhone) {
    TnFrmVisDataSet& f = AbrirForm("TnVyrDMContato");
    ASSERT_EQ(f.Detalhes().size(), 1);
    TnFrmVisDataSet& fones = *f.Detalhes().first();
    EXPECT_EQ(fones.DataSet()->RecordCount(), 2);
    ASSERT_NE(fones.Grade(), nullptr);
    EXPECT_EQ(Celula(fones.Grade(), 1, "OBSERVFONECONTATO"), "Celular");
    // Voice over IP chosen: its address is open; instant messages not.
    EXPECT_TRUE(f.Editor("VOZIPEND")->isEnabled());
    EXPECT_FALSE(f.Editor("MSGINSTANTANEAEND")->isEnabled());
    SalvarFigura(f, "nvyr-contatos.png");

    // The find list: the row of Bruno's phone puts the register on him, and
    // the row of Ana's mobile the grid on that phone.
    QString escolher = "Bruno Lima";
    int fone = 22220000;
    TnFrmConGrid::FExecutarEscolha = [&](TnFrmConGrid& c) {
        EXPECT_EQ(c.DataSet()->RecordCount(), 4);   // a row per phone, Carla without one
        return c.DataSet()->Locate("NOMECONTATO;FONE", {escolher, fone});
    };
    f.Localizar();
    EXPECT_EQ(f.DataSet()->FieldByName("CODIGOCONTATO").AsInteger(), 2);
    escolher = "Ana Souza", fone = 99990001;
    f.Localizar();
    EXPECT_EQ(f.DataSet()->FieldByName("CODIGOCONTATO").AsInteger(), 1);
    EXPECT_EQ(fones.DataSet()->FieldByName("FONE").AsInteger(), 99990001);

    // Deleting asks the contact's own question; "Não" keeps it.
    QString pergunta;
    nResponderDialogo("Não", [&](QDialog& d) { pergunta = nTextoDialogo(d); });
    f.Excluir();
    EXPECT_EQ(pergunta, "Deseja realmente excluir este contato?");
    EXPECT_EQ(f.DataSet()->RecordCount(), 3);
}

TEST_F(FrmContato, HistoryShowsDurationsAsHoursAndFiltersByDay) {
    TnFrmVisDataSet& f = AbrirForm("TnVyrDMContatoHistorico");
    EXPECT_EQ(f.DataSet()->RecordCount(), 3);
    EXPECT_EQ(Mostrado(f, "DURACAOCONTATO"), "00:15");   // Ana at 09:00 first
    f.Proximo();
    EXPECT_EQ(Mostrado(f, "DURACAOCONTATO"), "01:30");
    EXPECT_EQ(f.Editor("DURACAOCONTATO")->Texto(), "90");
    f.Filtrar("DATAHORACONTATO", "04/03/2025");
    EXPECT_EQ(f.DataSet()->RecordCount(), 1);
    EXPECT_EQ(Mostrado(f, "DURACAOCONTATO"), "00:45");
    f.Filtrar("DATAHORACONTATO", "03/03/2025 14:35");
    EXPECT_EQ(f.DataSet()->RecordCount(), 1);
    SalvarFigura(f, "nvyr-historico-contatos.png");
    f.Filtrar({}, {});
    EXPECT_EQ(f.DataSet()->RecordCount(), 3);
    EXPECT_TRUE(FVigia.Textos().isEmpty()) << FVigia.Textos().join("; ").toStdString();
}

TEST_F(FrmContato, ContactReportsRenderToPdf) {
    const struct {
        const char* Relatorio;
        const char* Cadastro;
        QStringList Trechos;
    } casos[] = {
        {"nVyrRRContato", "TnVyrDMContato",
         {"Contatos", "Ana Souza 1 - Padaria Modelo ana@padaria.com (11) 33330001; (11) 99990001", "(21) 22220000 r. 12",
          "Contatos: 3"}},
        {"nVyrRRContatoHistorico", "TnVyrDMContatoHistorico",
         {"Contato: 1 - Ana Souza", "03/03/2025 14:35 01:30 1 - Telefone 1 - Consultoria 1 - ana Revisão do balanço anual",
          "Contato: 2 - Bruno Lima", "Total de contatos feitos: 3"}},
        {"nVyrRRContatoForma", "TnVyrDMContatoForma", {"1 Telefone", "2 Visita", "Formas: 2"}},
        {"nVyrRRContatoTipo", "TnVyrDMContatoTipo", {"1 Consultoria Sim", "2 Cortesia Não", "Tipos: 2"}},
    };
    for (const auto& c : casos) ConferirRelatorioPdf(c.Relatorio, *Abrir(c.Cadastro).nClientDataSet, c.Trechos);
}
