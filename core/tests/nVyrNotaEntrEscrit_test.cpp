// Office purchase notes and their items: the supplier typed by code or name,
// the dates' order, the items' totals and converted quantities in decimal,
// the note's total, the period on the entry date, the finance-side person of
// the payable and the finance conversion asked before the screen opens.
#include "nConexao_U.h"
#include "nDecimal_U.h"
#include "nDialogo_U.h"
#include "nMensagens_U.h"
#include "nVyrTesteTarefas.h"
#include "registers/nVyrDMNotaEntrEscrit_U.h"

// gtest finds this overload through QString's own namespace, the global one, so it stands outside
// the anonymous namespace. It makes failures print readable text.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Fixture with three materials stocked in units and a single conversion, box to unit. A purchase
// in reams therefore has no factor, while one in the material's own unit needs none. Dialog
// questions go to a scripted service instead of a window.
class NotaEntrEscrit : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        // 1 unit, 2 box of 12 units, 3 ream without a conversion; paper stocked in units.
        Executar("insert into UNIDADEMEDIDA (CODIGOUNIDMED, SIGLAUNIDMED, DESCRUNIDMED) values "
                 "(1, 'UN', 'Unidade'), (2, 'CX', 'Caixa'), (3, 'RM', 'Resma')");
        ExecutarSQL("insert into UNIDMEDCONVERSAO (CODIGOUNIDMEDORIG, CODIGOUNIDMEDDEST, VALORCONVERSAO) values (2, 1, :f)",
                    {TnDecimal(12).ParaVariant()}, false);
        Executar("insert into MATLESCRIT (CODIGOMATLESCRIT, DESCRMATLESCRIT, CODIGOUNIDMED, ESTOQUEMINIMO, "
                 "ESTOQUEMAXIMO) values (1, 'Papel A4', 1, 0, 0), (2, 'Toner', 1, 0, 0), (3, 'Clipes', 1, 0, 0)");
        // Two names begin with "Papelaria" and one does not, which gives the supplier lookup both
        // an ambiguous and a unique beginning.
        Executar("insert into PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL) values "
                 "(7, 'Papelaria Central', 1, '12345678000190'), (8, 'Papelaria do Bairro', 1, null), "
                 "(9, 'Distribuidora Sul', 2, '98765432100')");
        nDefinirServicoDialogo(&FRespostas);
    }
    // The dialog service is held by pointer, so it is cleared before FRespostas is destroyed with
    // the fixture. This also drops a script that a test installed from its own local variable.
    void TearDown() override {
        nDefinirServicoDialogo(nullptr);
        TnTesteTarefas::TearDown();
    }
    // Dates are ISO text. The direct insert takes any pair of dates, and the series '1' and the
    // value 100 are fixed.
    void Nota(int pessoa, int numero, const char* emissao, const char* entrada) {
        ExecutarSQL("insert into NOTAENTRESCRIT (CODIGOPESSOA, NUMERONE, SERIENE, DATAEMISSAONE, DATAENTRADANE, VALORNE) "
                    "values (:p, :n, '1', :e, :d, 100)",
                    {pessoa, numero, QDate::fromString(emissao, Qt::ISODate), QDate::fromString(entrada, Qt::ISODate)},
                    false);
    }
    // The notes must stand on the wanted note, because the items show those of the master's
    // current row. The link uses person, number and series; Locate needs only the first two, as
    // Nota always writes series '1'.
    TnDMDataSet& Itens(int pessoa = 7, int numero = 1) {
        TnDMDataSet& notas = Abrir("TnVyrDMNotaEntrEscrit");
        EXPECT_TRUE(notas.nClientDataSet->Locate("CODIGOPESSOA;NUMERONE", {pessoa, numero}));
        TnDMDataSet* itens = notas.CriarDetalhe("TnVyrDMItemNEEscrit", "CodigoPessoa;NumeroNE;SerieNE");
        EXPECT_NE(itens, nullptr);
        return *itens;
    }
    // Price and quantity are set as typed text with a decimal comma. The total and the converted
    // quantity are left unset here, so the values the tests read come from the data module. A
    // refused item is cancelled, leaving the dataset ready for the next.
    static QString Item(TnClientDataSet& ds, int material, int unidade, const char* unitario, const char* qtde) {
        ds.Append();
        ds.FieldByName("CODIGOMATLESCRIT").SetValue(material);
        ds.FieldByName("CODIGOUNIDMED").SetValue(unidade);
        ds.FieldByName("VALORUNITMATL").SetAsString(unitario);
        ds.FieldByName("QTDEMATL").SetAsString(qtde);
        const QString r = Gravar(ds);
        if (ds.State() != dsBrowse) ds.Cancel();
        return r;
    }

    TnDialogoRoteiro FRespostas;
};

}  // namespace

TEST_F(NotaEntrEscrit, ItemsStoreTotalAndConvertedQuantityInDecimal) {
    Nota(7, 1, "2025-03-02", "2025-03-03");
    TnClientDataSet& ds = *Itens().nClientDataSet;
    // 3,3333 x 2 is 6,6666, stored as 6,67, and 2 boxes x 12 give 24. 0,3333 x 3 is 0,9999, stored
    // as 1,00, with the quantity unchanged. The third case looks for a factor from unit 3 to unit
    // 1 and is refused.
    const struct {
        int Material, Unidade;
        const char *Unitario, *Qtde;
        QString Esperado;
    } casos[] = {
        {1, 2, "3,3333", "2", "ok 6,67 24,000000000"},   // boxes of 12 into units
        {2, 1, "0,3333", "3", "ok 1,00 3,000000000"},    // the material's own unit
        {3, 3, "1", "1", "erro: " + nMensagem("nVyrSSemUnidadeMedidaConversao").arg("3", "1")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Material);
        QString r = Item(ds, c.Material, c.Unidade, c.Unitario, c.Qtde);
        // Stored values are read only for an accepted item; otherwise r stays the refusal to
        // compare.
        if (r == "ok") {
            const QString cond = QStringLiteral("CODIGOMATLESCRIT = %1").arg(c.Material);
            r += " " + TnDecimal::DeVariant(Valor("ITEMNEESCRIT", "TOTALMATL", cond)).ParaTexto(2) + " " +
                 TnDecimal::DeVariant(Valor("ITEMNEESCRIT", "QTDEMATLCONV", cond)).ParaTexto(9);
            // Entered now, whatever the unit.
            EXPECT_TRUE(Valor("ITEMNEESCRIT", "DATAHORALCTO", cond).toDateTime().isValid());
        }
        EXPECT_EQ(r, c.Esperado);
    }
    // An edit keeps the moment of entry and follows the new quantity.
    const QVariant entrada = Valor("ITEMNEESCRIT", "DATAHORALCTO", "CODIGOMATLESCRIT = 1");
    ASSERT_TRUE(ds.Locate("CODIGOMATLESCRIT", {1}));
    ds.Edit();
    ds.FieldByName("QTDEMATL").SetAsString("1");
    // Checked before the post: 3,3333 x 1 already shows as 3,33.
    EXPECT_EQ(ds.FieldByName("TOTALMATL").AsDecimal().ParaTexto(2), "3,33");   // follows as typed
    ASSERT_EQ(Gravar(ds), "ok");
    EXPECT_EQ(TnDecimal::DeVariant(Valor("ITEMNEESCRIT", "QTDEMATLCONV", "CODIGOMATLESCRIT = 1")).ParaTexto(0), "12");
    EXPECT_EQ(Valor("ITEMNEESCRIT", "DATAHORALCTO", "CODIGOMATLESCRIT = 1"), entrada);
}

TEST_F(NotaEntrEscrit, NoteTotalFollowsPostsDeletesAndTheNoteShown) {
    Nota(7, 1, "2025-03-02", "2025-03-03");
    Nota(7, 2, "2025-03-02", "2025-03-03");
    TnDMDataSet& itens = Itens();
    // Links the note's total to the headless form, so it comes before the first reading of "Total
    // Itens".
    itens.ConfigurarForm(FForm);
    TnClientDataSet& ds = *itens.nClientDataSet;
    EXPECT_EQ(FForm.Total("Total Itens"), "0,00");
    ASSERT_EQ(Item(ds, 1, 1, "0,3333", "3"), "ok");
    ASSERT_EQ(Item(ds, 2, 1, "1234,5", "1000"), "ok");
    // 0,9999 rounds to 1,00, and 1234,5 x 1000 adds 1.234.500,00.
    EXPECT_EQ(FForm.Total("Total Itens"), "1.234.501,00");
    // The other note has no items yet.
    itens.Mestre()->nClientDataSet->Next();
    EXPECT_EQ(FForm.Total("Total Itens"), "0,00");
    itens.Mestre()->nClientDataSet->First();
    EXPECT_EQ(FForm.Total("Total Itens"), "1.234.501,00");
    // After the first deletion the cursor stands on the remaining item, so the second needs no
    // move.
    ds.First();
    ASSERT_EQ(Excluir(ds), "ok");
    ASSERT_EQ(Excluir(ds), "ok");
    EXPECT_EQ(FForm.Total("Total Itens"), "0,00");
}

TEST_F(NotaEntrEscrit, SupplierTypedByCodeOrNameUnknownRefused) {
    TnClientDataSet& ds = *Abrir("TnVyrDMNotaEntrEscrit").nClientDataSet;
    ds.Append();
    TnField& f = ds.FieldByName("CODIGOPESSOA");
    // Digits are taken as a code, other text as a name or its beginning, whatever the letter case.
    // A beginning shared by two people is refused as ambiguous, but a whole name wins. The
    // fourteen nines exceed a 32-bit integer and must be reported as unregistered, not wrapped
    // into another code. Empty text clears the field.
    const struct {
        const char* Texto;
        QString Esperado;
    } casos[] = {
        {"9", "9"},
        {"distribuidora", "9"},
        {"Papelaria do Bairro", "8"},   // a whole name, though another starts the same
        {"papelaria", "FIELD " + nMensagem("nFwSPessoaAmbigua").arg("papelaria")},
        {"999", "FIELD " + nMensagem("nFwSPessoaNaoCadastrada").arg("999")},
        {"99999999999999", "FIELD " + nMensagem("nFwSPessoaNaoCadastrada").arg("99999999999999")},
        {"Ninguém", "FIELD " + nMensagem("nFwSPessoaNaoCadastrada").arg("Ninguém")},
        {"", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        // A known starting value, so the catch block can tell that a refused text did not touch
        // the field, and no case inherits the previous result.
        f.SetValue(1);
        QString r;
        try {
            f.SetAsString(QString::fromUtf8(c.Texto));
            r = f.AsString();
        } catch (const EnField& e) {
            r = "FIELD " + e.Mensagem();
            EXPECT_EQ(f.AsInteger(), 1);   // left as it was
        }
        EXPECT_EQ(r, c.Esperado);
    }
    // Set by code, a person that does not exist is refused at the post.
    f.SetValue(555);
    // The other fields get valid values, so the unknown person is the only reason left for a
    // refusal.
    ds.FieldByName("NUMERONE").SetValue(1);
    ds.FieldByName("SERIENE").SetValue("1");
    ds.FieldByName("DATAEMISSAONE").SetValue(QDate(2025, 3, 1));
    ds.FieldByName("DATAENTRADANE").SetValue(QDate(2025, 3, 1));
    // gtest evaluates the streamed part only on failure, so the second Gravar normally does not
    // run.
    EXPECT_TRUE(Gravar(ds).startsWith("CODIGOPESSOA: ")) << Gravar(ds).toStdString();
    EXPECT_FALSE(nDMSQLDataSet.PegarTemRegistro("NOTAENTRESCRIT", "NUMERONE", {}));
}

TEST_F(NotaEntrEscrit, IssueDateAfterEntryRefusedEqualAccepted) {
    TnClientDataSet& ds = *Abrir("TnVyrDMNotaEntrEscrit").nClientDataSet;
    // Both cases use note 10 of supplier 7 with entry on 3 March. Issue on the 4th is refused and
    // cancelled, then issue on the same day is stored under that same key.
    const struct {
        QDate Emissao;
        QString Esperado;
    } casos[] = {
        {QDate(2025, 3, 4), "DATAENTRADANE: " + nMensagem("nVyrSDataEntradaMenorDataEmissao")},
        {QDate(2025, 3, 3), "ok"},
    };
    for (const auto& c : casos) {
        ds.Append();
        ds.FieldByName("CODIGOPESSOA").SetValue(7);
        ds.FieldByName("NUMERONE").SetValue(10);
        ds.FieldByName("SERIENE").SetValue("u");
        ds.FieldByName("DATAEMISSAONE").SetValue(c.Emissao);
        ds.FieldByName("DATAENTRADANE").SetValue(QDate(2025, 3, 3));
        EXPECT_EQ(Gravar(ds), c.Esperado);
        if (ds.State() != dsBrowse) ds.Cancel();
    }
    // The series typed as "u" is stored in capitals; trimmed drops any padding of the column.
    EXPECT_EQ(Valor("NOTAENTRESCRIT", "SERIENE", "NUMERONE = 10").toString().trimmed(), "U");
}

TEST_F(NotaEntrEscrit, PeriodFiltersTheEntryDateAndDeletingANoteTakesItsItems) {
    Nota(7, 1, "2025-02-20", "2025-03-01");
    Nota(7, 2, "2025-03-20", "2025-03-31");
    Nota(7, 3, "2025-03-31", "2025-04-01");   // issued in March, entered in April
    TnDMSelecao* selecao = nSelecaoAtiva();
    // Set before Itens opens the notes, so the period applies when they are read. Both ends count:
    // notes 1 and 2 entered exactly on the 1st and the 31st. Note 1 is listed although issued in
    // February.
    selecao->CriarParam("DATAENTRADANE_MAIORIGUAL", QDate(2025, 3, 1));
    selecao->CriarParam("DATAENTRADANE_MENORIGUAL", QDate(2025, 3, 31));
    TnDMDataSet& itens = Itens(7, 2);
    TnClientDataSet& notas = *itens.Mestre()->nClientDataSet;
    QList<int> numeros;
    for (notas.First(); !notas.Eof(); notas.Next()) numeros << notas.FieldByName("NUMERONE").AsInteger();
    EXPECT_EQ(numeros, (QList<int>{1, 2}));
    // The loop above ran to the end of the notes. The items follow the current note, so the cursor
    // must return to note 2 before any is added.
    ASSERT_TRUE(notas.Locate("NUMERONE", {2}));
    ASSERT_EQ(Item(*itens.nClientDataSet, 1, 1, "1", "1"), "ok");
    ASSERT_EQ(Item(*itens.nClientDataSet, 2, 1, "1", "1"), "ok");
    ASSERT_EQ(Excluir(notas), "ok");
    EXPECT_FALSE(nDMSQLDataSet.PegarTemRegistro("ITEMNEESCRIT", "NUMERONE", {}));
    EXPECT_FALSE(nDMSQLDataSet.PegarTemRegistro("NOTAENTRESCRIT", "NUMERONE", "NUMERONE = 2"));
}

TEST_F(NotaEntrEscrit, FinancePersonOfTheSupplierFoundOrInsertedOnce) {
    // The typed form of Abrir is needed because BuscaCodigoPessoaFin is called on the concrete
    // class.
    auto& notas = Abrir<TnVyrDMNotaEntrEscrit>("TnVyrDMNotaEntrEscrit");
    Executar("insert into PESSOAFINANCEIRO (CODIGOPESSOAFIN, CODIGOPESSOA, NOMEPESSOAFIN) values (40, 9, 'Sul')");
    EXPECT_EQ(notas.BuscaCodigoPessoaFin(9), 40);
    // Person 7 has no finance row yet, so one is inserted with the code after the highest, 40 + 1.
    // Name, tax number and the supplier flag are checked below.
    const int novo = notas.BuscaCodigoPessoaFin(7);
    EXPECT_EQ(novo, 41);
    EXPECT_EQ(notas.BuscaCodigoPessoaFin(7), novo);
    EXPECT_EQ(Valor("PESSOAFINANCEIRO", "NOMEPESSOAFIN", "CODIGOPESSOAFIN = 41").toString(), "Papelaria Central");
    EXPECT_EQ(Valor("PESSOAFINANCEIRO", "INSCRFEDERAL", "CODIGOPESSOAFIN = 41").toString(), "12345678000190");
    EXPECT_EQ(Valor("PESSOAFINANCEIRO", "FORNECEDOR", "CODIGOPESSOAFIN = 41").toInt(), 1);
    // No finance person for a supplier that is not a person.
    EXPECT_THROW(notas.BuscaCodigoPessoaFin(555), EnErro);
    // Codes 40 and 41 only: neither the repeated search nor the failed one for 555 added a row.
    EXPECT_EQ(nDMSQLDataSet.PegarQtdRegistro("PESSOAFINANCEIRO", "CODIGOPESSOAFIN", {}), 2);
}

// An old finance structure (a "Caixa" table and payables in CONTAPAGAR) and no
// cash desk of the payables module: the screen asks for the conversion first.
TEST_F(NotaEntrEscrit, FinanceConversionAskedBeforeTheScreenIsBuilt) {
    const QString pergunta = nMensagem("nVyrSConversaoFinanceiro");
    const QString abortada = "erro: " + nMensagem("nVyrSConversaoAbortada");
    // Builds a new module and form at each call, so the check starts afresh against the tables as
    // they are. The refusal arrives as an EnErro and is returned as text for comparison.
    auto abrirTela = [&]() -> QString {
        std::unique_ptr<TnDM> dm = CriarDM("TnVyrDMNotaEntrEscrit");
        auto* notas = dynamic_cast<TnDMDataSet*>(dm.get());
        TnFormularioHeadless form;
        try {
            notas->Abrir();
            notas->ConfigurarForm(form);
        } catch (const EnErro& e) {
            return "erro: " + e.Mensagem();
        }
        return "ok";
    };
    // The steps build on each other and must keep their order: each adds one more condition of the
    // old structure, and the question appears only once CONTAPAGAR has a row.
    EXPECT_EQ(abrirTela(), "ok");   // a database without the old structure
    Executar("create table Caixa (CODIGOCAIXA smallint)");
    Executar("insert into Caixa (CODIGOCAIXA) values (1)");
    EXPECT_EQ(abrirTela(), "ok");   // no CONTAPAGAR
    Executar("create table CONTAPAGAR (CODIGOESCRIT smallint)");
    EXPECT_EQ(abrirTela(), "ok");   // an empty CONTAPAGAR
    Executar("insert into CONTAPAGAR (CODIGOESCRIT) values (1)");
    // Answers are consumed in order, the first call taking "Não" and the second "Sim".
    TnDialogoRoteiro respostas({"Não", "Sim"});
    nDefinirServicoDialogo(&respostas);
    EXPECT_EQ(abrirTela(), abortada);
    EXPECT_EQ(abrirTela(), abortada);   // accepted, but no window ran the conversion
    EXPECT_EQ(respostas.Perguntas(), QStringList({pergunta, pergunta}));
    // A row in WUQCAIXA marks the conversion as done, even though the old tables remain.
    Executar("insert into WUQCAIXA (CODIGOCAIXA) values (1)");
    EXPECT_EQ(abrirTela(), "ok");   // converted: no question
    EXPECT_EQ(respostas.Perguntas().size(), 2);
}

TEST_F(NotaEntrEscrit, DefinitionsMenuAndConsultsInStep) {
    for (const char* classe : {"TnVyrDMNotaEntrEscrit", "TnVyrDCNotaEntrEscrit", "TnVyrDMItemNEEscrit",
                               "TnVyrDCItemNEEscrit", "TnWuqDMWUQContaPagarCab"}) {
        // Asserted before use, since the next line dereferences the class.
        const TnClasse* c = nFindClass(classe);
        ASSERT_NE(c, nullptr) << classe;
        EXPECT_TRUE(c->Definicao().Problemas().isEmpty()) << classe << c->Definicao().Problemas().join("; ").toStdString();
    }
    // The same two limits, letter case aside, that the period test sets as parameters.
    EXPECT_EQ(nFindClass("TnVyrDCNotaEntrEscrit")->PegarVerificaSelecao(), "DataEntradaNe_MAIORIGUAL;DataEntradaNe_MENORIGUAL");
    EXPECT_EQ(AcoesDoMenu(5, "NotaEntrEscrit"),
              QStringList({"actTnVyrDCNotaEntrEscrit|02 Movimentos\\20 Almoxarifado\\00 Consultas|80|0",
                           "actTnVyrDMNotaEntrEscrit|02 Movimentos\\20 Almoxarifado|1|1"}));
    // Opened before the note and its item exist, so the single record counted below was written
    // afterwards.
    TnDMDataSet& consulta = Abrir("TnVyrDCItemNEEscrit");
    Nota(7, 1, "2025-03-02", "2025-03-03");
    ASSERT_EQ(Item(*Itens().nClientDataSet, 1, 2, "2", "1"), "ok");
    ASSERT_EQ(consulta.nClientDataSet->RecordCount(), 1);
    // One box of paper, 1 x 12 units.
    EXPECT_EQ(consulta.nClientDataSet->FieldByName("QTDEMATLCONV").AsDecimal().ParaTexto(0), "12");
}
