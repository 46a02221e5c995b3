// Social contracts and partners, partners' minutes and users' balance
// reasons: the contract picker of the partners, the defaults, months kept as
// their first day, reordering a period's minutes and the formula tokens the
// minutes' menus insert.
#include "nFormulaTexto_U.h"
#include "nVyrTesteTarefas.h"
#include "registers/nVyrDMAtaSocio_U.h"
#include "registers/nVyrDMContrSocialSocio_U.h"
#include "registers/nVyrFormulasAta_U.h"

// GoogleTest finds this function through the namespace of its argument. QString lives in the
// global one, so the function must stay outside the anonymous namespace below for failures to show
// readable text.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// A form whose minute's editor takes the text inserted at its caret.
class TnFormTexto : public TnFormularioHeadless {
public:
    // Switched off by a test to act as a form that lacks the minute's editor.
    bool ComEditor = true;
    QString Inserido;
    // A plain QObject is enough, because the answer that matters is whether the control exists.
    // Other fields give null even while the editor is there.
    QObject* EdFindFieldControl(const QString& campo) override {
        return ComEditor && campo == QLatin1String("DETALHEATASOCIO") ? &FEditor : nullptr;
    }
    // The text is appended, so a test has to clear Inserido between insertions to see one token
    // alone.
    bool InserirTextoCampo(const QString&, const QString& texto) override {
        Inserido += texto;
        return true;
    }

private:
    QObject FEditor;
};

// Company 1 has one contract and company 12 has two, so a list limited to a company differs from
// the full list of three. The contract picker is replaced by a function that each test sets
// through Escolher.
class ContratoSocial : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        Executar("insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (12, 'Oficina Central')");
        Executar("insert into TIPOCONTRSOCIAL (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR) values (1, 'Constituição', 1)");
        Executar("insert into CONTRATOSOCIAL (CODIGOEMPRESA, DATACONTRATO, CODIGOTIPOCONTR, VALORNOMINALCOTAS, "
                 "VALORCAPITAL, OBJETIVOSOCIAL, TIPOREGIST) values "
                 "(1, '2020-02-10', 1, 1.00, 50000.00, 'Panificação', 1), "
                 "(12, '2021-05-03', 1, 10.00, 80000.00, 'Reparos', 1), "
                 "(12, '2023-09-01', 1, 10.00, 120000.00, 'Reparos e peças', 2)");
        Executar("insert into SOCIO (CODIGOEMPRESA, CODIGOSOCIO, NOMESOCIO) values (12, 1, 'Rui Prado'), "
                 "(1, 1, 'Lia Mota')");
    }
    void TearDown() override {
        // The picker function holds a pointer to this fixture, so it is dropped before the rest is
        // taken down.
        FEscolherNaConsulta = nullptr;
        TnTesteTarefas::TearDown();
    }
    // The picker answers with the contract of that company and date, after
    // noting which contracts it listed; none given cancels it.
    void Escolher(int empresa, const char* data) {
        // The date is captured as a bare pointer and read only when the picker runs, so callers
        // must pass text that lives that long, such as a literal.
        FEscolherNaConsulta = [this, empresa, data](TnDMDataSet& consulta) {
            TnClientDataSet& ds = *consulta.nClientDataSet;
            FListados.clear();
            for (ds.First(); !ds.Eof(); ds.Next())
                FListados << ds.FieldByName("CODIGOEMPRESA").AsString() + " " +
                                 ds.FieldByName("DATACONTRATO").AsDate().toString(Qt::ISODate);
            // A null date ends the expression at once and counts as cancelling, after the list has
            // been noted. Otherwise Locate makes the chosen contract current, where the caller
            // reads it, and a contract missing from the list also counts as cancelled.
            return data && ds.Locate("CODIGOEMPRESA;DATACONTRATO", {empresa, QDate::fromString(data, Qt::ISODate)});
        };
    }
    static QString Chave(TnClientDataSet& ds) {
        return ds.FieldByName("CODIGOEMPRESA").AsString() + " " +
               ds.FieldByName("DATACONTRATO").AsDate().toString(Qt::ISODate);
    }
    QStringList FListados;
};

}  // namespace

TEST_F(ContratoSocial, PickerListsTheCompanysContractsAndSetsTheWholeKey) {
    auto& dm = Abrir<TnVyrDMContrSocialSocio>("TnVyrDMContrSocialSocio");
    TnClientDataSet& ds = *dm.nClientDataSet;

    // Cancelled on the empty register: nothing starts.
    Escolher(0, nullptr);
    // The handler of the date field's button is called directly, with no form or click involved.
    dm.nClientDataSetDATACONTRATODefIntButtonClick();
    EXPECT_EQ(ds.State(), dsBrowse);
    EXPECT_EQ(FListados.size(), 3);   // no company yet: every contract

    // Confirmed on the empty register: a new row with the contract's whole key.
    Escolher(12, "2023-09-01");
    dm.nClientDataSetDATACONTRATODefIntButtonClick();
    ASSERT_EQ(ds.State(), dsInsert);
    // Company and date arrive together: the date alone would not identify a contract.
    EXPECT_EQ(Chave(ds), "12 2023-09-01");

    // With company 12 in the row only its contracts are listed.
    Escolher(12, "2021-05-03");
    dm.nClientDataSetDATACONTRATODefIntButtonClick();
    EXPECT_EQ(FListados, QStringList({"12 2021-05-03", "12 2023-09-01"}));
    // The row is still being inserted, so a second choice replaces the date chosen before.
    EXPECT_EQ(Chave(ds), "12 2021-05-03");
    ds.FieldByName("CODIGOSOCIO").SetValue(1);
    ds.FieldByName("TIPOOPERSOCIO").SetValue(1);
    ds.FieldByName("PERCENTCOTAS").SetValue(QStringLiteral("100.00"));
    // The amount fits the contract chosen: a capital of 80000.00 in quotas of 10.00 makes 8000.
    ds.FieldByName("QUANTCOTAS").SetValue(QStringLiteral("8000.000"));
    ASSERT_EQ(Gravar(ds), "ok");

    // A browsed row that has a date is edited; cancelling leaves it browsed.
    Escolher(0, nullptr);
    dm.nClientDataSetDATACONTRATODefIntButtonClick();
    EXPECT_EQ(ds.State(), dsBrowse);
    Escolher(12, "2023-09-01");
    dm.nClientDataSetDATACONTRATODefIntButtonClick();
    // A confirmed choice puts the saved row into edit, whereas the cancelled one just above had to
    // leave it browsed.
    EXPECT_EQ(ds.State(), dsEdit);
    EXPECT_EQ(Chave(ds), "12 2023-09-01");
    ds.Cancel();
    // Cancelling the edit brings back the saved key, which shows that the choice had not been
    // written by itself.
    EXPECT_EQ(Chave(ds), "12 2021-05-03");
}

TEST_F(ContratoSocial, NewRowsTakeTheirDefaults) {
    TnClientDataSet& tipos = *Abrir("TnVyrDMTipoContrSocial").nClientDataSet;
    tipos.Append();
    EXPECT_EQ(tipos.FieldByName("TIPOCONTR").AsInteger(), 1);
    // The field keeps the number 1 and shows its label, so the stored value and the displayed text
    // are checked apart.
    EXPECT_EQ(tipos.FieldByName("TIPOCONTR").DisplayText(), "Contrato");
    TnClientDataSet& contratos = *Abrir("TnVyrDMContratoSocial").nClientDataSet;
    contratos.Append();
    EXPECT_EQ(contratos.FieldByName("VALORCAPITAL").AsString(), "0");
    EXPECT_EQ(contratos.FieldByName("TIPOREGIST").DisplayText(), "Junta Comercial");
}

TEST_F(ContratoSocial, MonthsAreKeptAsTheirFirstDay) {
    const struct {
        const char* Classe;
        const char* Campo;
    } casos[] = {{"TnVyrDMAtaSocio", "DATAATASOCIO"}, {"TnVyrDMMotivoSaldoUsuario", "PERIODO"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Classe);
        TnClientDataSet& ds = *Abrir(c.Classe).nClientDataSet;
        ds.Append();
        ds.FieldByName(c.Campo).SetValue(QDate(2025, 3, 17));
        // The day is changed as soon as the value is set, before any save: 17 March reads back as
        // 1 March. A date already on the first, 1 April below, stays as it is.
        EXPECT_EQ(ds.FieldByName(c.Campo).AsDate(), QDate(2025, 3, 1));
        ds.FieldByName(c.Campo).SetValue(QDate(2025, 4, 1));
        EXPECT_EQ(ds.FieldByName(c.Campo).AsDate(), QDate(2025, 4, 1));
        ds.Cancel();
    }
}

TEST_F(ContratoSocial, OneBalanceReasonPerUserAndMonth) {
    TnClientDataSet& ds = *Abrir("TnVyrDMMotivoSaldoUsuario").nClientDataSet;
    ds.Append();
    ds.FieldByName("CODIGOUSUARIO").SetValue(1);
    ds.FieldByName("PERIODO").SetValue(QDate(2025, 3, 5));
    ASSERT_EQ(Gravar(ds), "ok");   // the reason may stay empty
    ds.Append();
    ds.FieldByName("CODIGOUSUARIO").SetValue(1);
    // Both days become 1 March, so the second row repeats user and month of the first, and the
    // different reason does not make it another row.
    ds.FieldByName("PERIODO").SetValue(QDate(2025, 3, 28));   // another day of the same month
    ds.FieldByName("MOTIVO").SetValue("Horas extras");
    EXPECT_NE(Gravar(ds), "ok");
    ds.Cancel();
    // Counted in the table, to show that the refused row was not written.
    EXPECT_EQ(ExecutarSQL("select count(*) from MOTIVOSALDOUSUARIO where CODIGOUSUARIO = 1")->Fields(0).AsInteger(), 1);
}

TEST_F(ContratoSocial, MinutesMoveWithinTheirPeriod) {
    // The numbers 1, 2 and 5 leave a gap on purpose, and the rows of April and of company 12 are
    // there to catch a move that reaches beyond its own company and month.
    Executar("insert into ATASOCIO (CODIGOEMPRESA, DATAATASOCIO, SEQATASOCIO, DESCRATASOCIO, DETALHEATASOCIO) values "
             "(1, '2025-03-01', 1, 'Abertura', 'a'), (1, '2025-03-01', 2, 'Contas', 'b'), "
             "(1, '2025-03-01', 5, 'Eleição', 'c'), (1, '2025-04-01', 1, 'Abril', 'd'), "
             "(12, '2025-03-01', 3, 'Outra empresa', 'e')");
    auto& dm = Abrir<TnVyrDMAtaSocio>("TnVyrDMAtaSocio");
    TnClientDataSet& ds = *dm.nClientDataSet;
    // Reads the table and not the open dataset, so a move counts only once it is stored.
    auto ordem = [this] {
        QStringList r;
        auto l = ExecutarSQL("select DESCRATASOCIO, SEQATASOCIO from ATASOCIO where CODIGOEMPRESA = 1 and "
                             "DATAATASOCIO = :d order by SEQATASOCIO", {QDate(2025, 3, 1)});
        for (l->First(); !l->Eof(); l->Next()) r << l->Fields(0).AsString() + " " + l->Fields(1).AsString();
        return r;
    };
    ASSERT_TRUE(ds.Locate("DESCRATASOCIO", {"Eleição"}));
    dm.MoverAcima();
    // Neighbours trade their numbers and nothing is renumbered: Eleição goes from 5 to 2 and
    // Contas from 2 to 5, so the gap stays.
    EXPECT_EQ(ordem(), QStringList({"Abertura 1", "Eleição 2", "Contas 5"}));
    EXPECT_EQ(ds.FieldByName("DESCRATASOCIO").AsString(), "Eleição");   // the moved row stays current
    dm.MoverAcima();
    // The call before brought Eleição to 1 by trading with Abertura. This one finds no row above
    // and must change nothing.
    dm.MoverAcima();   // the first stays first
    EXPECT_EQ(ordem(), QStringList({"Eleição 1", "Abertura 2", "Contas 5"}));
    ASSERT_TRUE(ds.Locate("DESCRATASOCIO", {"Contas"}));
    dm.MoverAbaixo();   // the last stays last: April is another period
    EXPECT_EQ(ordem(), QStringList({"Eleição 1", "Abertura 2", "Contas 5"}));
    EXPECT_EQ(Valor("ATASOCIO", "SEQATASOCIO", "DESCRATASOCIO = 'Abril'").toInt(), 1);
    EXPECT_EQ(Valor("ATASOCIO", "SEQATASOCIO", "DESCRATASOCIO = 'Outra empresa'").toInt(), 3);

    // Moving while the row is being edited is refused; the order stays.
    ds.Edit();
    try {
        dm.MoverAcima();
        // Reached only when the move did not throw, which would be a failure.
        ADD_FAILURE() << "moved while editing";
    } catch (const EnErro& e) {
        EXPECT_EQ(e.Mensagem(), "É necessário gravar o registro antes.");
    }
    // Ends the edit before the order is read again.
    ds.Cancel();
    EXPECT_EQ(ordem(), QStringList({"Eleição 1", "Abertura 2", "Contas 5"}));
}

TEST_F(ContratoSocial, FormulaMenusInsertTheTokenAlone) {
    Executar("insert into ATASOCIO (CODIGOEMPRESA, DATAATASOCIO, SEQATASOCIO, DESCRATASOCIO, DETALHEATASOCIO) values "
             "(1, '2025-03-01', 1, 'Abertura', 'a')");
    auto& dm = Abrir<TnVyrDMAtaSocio>("TnVyrDMAtaSocio");
    TnFormTexto form;
    // Configuring the form is what adds the register's actions to it, and the insertions below go
    // to this same form.
    dm.ConfigurarForm(form);
    EXPECT_NE(form.Acoes().FindAction("actMoverAcima"), nullptr);
    EXPECT_NE(form.Acoes().FindAction("actFormulas"), nullptr);
    // The token runs from "@var(" to its closing parenthesis. What stands before it, a space or
    // the "&" of a menu caption, is cut off along with the description after it, and semicolons
    // inside stay untouched.
    const struct {
        QString Legenda, Token;
    } casos[] = {
        {"@var(jupEMP;15) - Nome do Município ", "@var(jupEMP;15)"},
        {"&@var(jupSocios) - Sócios e Informações da Participação", "@var(jupSocios)"},
        {" @var(jupSan;nConta;nMesRef;nFilial) - Valor Saldo Anterior", "@var(jupSan;nConta;nMesRef;nFilial)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Legenda.toStdString());
        form.Inserido.clear();
        // The previous case left the row in edit, so without this Cancel the state check below
        // would pass even if the click did nothing.
        dm.nClientDataSet->Cancel();
        dm.MenuItemClick(c.Legenda);
        EXPECT_EQ(form.Inserido, c.Token);
        EXPECT_EQ(dm.nClientDataSet->State(), dsEdit);   // browsing, the minute goes into edit
    }
    dm.nClientDataSet->Cancel();

    // The menus: every company datum, then the accounting and other formulas.
    const QList<TnAction*> itens = dm.ItensFormulas();
    // 64 company entries, then 10 and 5 of the other two groups, 79 in all. Positions start at 0,
    // so the entry of jupEMP number n is at n - 1: number 15 at 14, number 64 at 63.
    ASSERT_EQ(itens.size(), 64 + 10 + 5);
    EXPECT_EQ(itens[14]->Caption, "@var(jupEMP;15) - Nome do Município ");
    EXPECT_EQ(itens[14]->Category, "Empresa\\Endereço");
    EXPECT_EQ(itens[63]->Caption, "@var(jupEMP;64) - Valor Nominal das Cotas");
    // The list can hold null entries, here at position 69, so code that walks it must test each
    // pointer before using it.
    EXPECT_EQ(itens[64 + 5], nullptr);
    form.Inserido.clear();
    // Running the menu's action must end in the same insertion as calling MenuItemClick with its
    // caption.
    itens[63]->Execute();
    EXPECT_EQ(form.Inserido, "@var(jupEMP;64)");
    dm.nClientDataSet->Cancel();

    // Without the minute's editor nothing is inserted and the row stays browsed.
    form.ComEditor = false;
    form.Inserido.clear();
    dm.MenuItemClick("@var(jupEMP;3) - Nome Empresa");
    EXPECT_EQ(form.Inserido, "");
    // The editor has to be looked for before the row is put into edit; the other way round would
    // leave the minute open for editing with nothing inserted.
    EXPECT_EQ(dm.nClientDataSet->State(), dsBrowse);
}

TEST(FormulaTexto, TokensAreReplacedByTheirValues) {
    // Answers with the name and arguments it was given, so the expected texts show how each token
    // was split.
    const TnValorFormula valor = [](const QString& f, const QStringList& a) {
        return QStringLiteral("[%1:%2]").arg(f, a.join(QLatin1Char(',')));
    };
    // A token without arguments gives an empty list, "[jupSocios:]". Capitals in "@VAR" and spaces
    // around name and arguments make no difference, so " kyvVFormatZero ; 7 ; 4 " arrives as the
    // name with 7 and 4. A token that is not closed stays in the text as typed.
    const struct {
        const char* Texto;
        const char* Esperado;
    } casos[] = {
        {"Empresa @var(jupEMP;3).", "Empresa [jupEMP:3]."},
        {"@var(jupSocios) e @VAR( kyvVFormatZero ; 7 ; 4 )", "[jupSocios:] e [kyvVFormatZero:7,4]"},
        {"sem fim @var(jupEMP;3", "sem fim @var(jupEMP;3"},
        {"nenhum", "nenhum"},
    };
    for (const auto& c : casos) EXPECT_EQ(nSubstituirFormulas(QString::fromUtf8(c.Texto), valor), QString::fromUtf8(c.Esperado));
}
