// The module's spreadsheet functions, called from formulas of a sheet: the
// text functions by table, the company and page functions with and without
// a TnDMPlanilha owning the sheet, and their registration.
#include "nDBXDataModel_U.h"
#include "nDMPlanilha_U.h"
#include "nFormatoDataHora_U.h"
#include "nFuncoesPlanilha_U.h"
#include "nPacote_U.h"
#include "nPlanilha_U.h"
#include "nVyrTesteTarefas.h"

#include <gtest/gtest.h>

namespace {

// Checks the spreadsheet functions by writing formulas into a sheet and reading back the value,
// the shown text and the error code. The tables of TnCaso go through Conferir, which puts one
// formula after another into C1, so the cells they read are filled beforehand. The first tests use
// a bare TnPlanilha; those on PlanilhaDaEmpresa use the sheet of a TnDMPlanilha, which answers for
// company and page. The registration test looks at the process-wide repository instead, before,
// during and after loading the library.
struct TnCaso {
    const char* Formula;
    const char* Texto;   // what the cell shows
    int Erro;
};

// Each formula in C1 of the sheet, the other cells as given.
void Conferir(TnPlanilha& planilha, std::initializer_list<TnCaso> casos) {
    for (const TnCaso& c : casos) {
        SCOPED_TRACE(c.Formula);
        // Each case overwrites C1, so a formula in the table must not refer to C1 itself.
        planilha.SetCelula("C1", QString::fromUtf8(c.Formula));
        const TnValorPlanilha v = planilha.Valor("C1");
        EXPECT_EQ(v.Erro, c.Erro) << v.Mensagem.toStdString();
        // The text is compared for failures too: an error shows its mark, such as #VALOR!, in
        // place of a value.
        EXPECT_EQ(v.Texto(), QString::fromUtf8(c.Texto));
    }
}

// Writes a date and time as a cell entry. Seventeen significant digits bring the same double back,
// so the milliseconds survive, and the decimal comma is the one the sheet reads.
QString Serial(const QDateTime& dh) { return QString::number(nDataHoraParaSerial(dh), 'g', 17).replace('.', ','); }

TEST(FuncoesPlanilha, FormatarDataHoraWithAndWithoutAPicture) {
    TnPlanilha p;
    // The 250 milliseconds serve the zzz case; the pictures without z leave them out.
    p.SetCelula("A1", Serial(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 250))));
    p.SetCelula("A2", Serial(QDateTime(QDate(2024, 3, 5), QTime(0, 0))));
    p.SetCelula("A3", Serial(QDateTime(QDate(2024, 12, 25), QTime(9, 5, 3))));
    // Within a formula a doubled quote stands for one quote in the picture. The closing cases
    // separate two kinds of failure: an unreadable date, an unclosed quote or a serial out of
    // range gives nepValor, while an argument that is already a division by zero keeps its own
    // error.
    Conferir(p, {
        {"=FORMATARDATAHORA(A2)", "05/03/2024", nepNenhum},   // midnight: the date alone
        {"=FORMATARDATAHORA(A1)", "05/03/2024 14:07:09", nepNenhum},
        {"=FORMATARDATAHORA(A1;\"\")", "05/03/2024 14:07:09", nepNenhum},
        {"=FORMATARDATAHORA(A1;\"dd/mm/yyyy hh:nn\")", "05/03/2024 14:07", nepNenhum},
        {"=FORMATARDATAHORA(A1;\"hh:mm\")", "14:07", nepNenhum},   // minutes after the hour
        {"=FORMATARDATAHORA(A1;\"h:m:s\")", "14:7:9", nepNenhum},
        {"=FORMATARDATAHORA(A1;\"d/m/yy mm\")", "5/3/24 03", nepNenhum},
        {"=FORMATARDATAHORA(A1;\"DD/MM/YYYY\")", "05/03/2024", nepNenhum},
        {"=FORMATARDATAHORA(A1;\"dddd, d 'de' mmmm\")", "terça-feira, 5 de março", nepNenhum},
        {"=FORMATARDATAHORA(A1;\"ddd mmm\")", "ter mar", nepNenhum},
        {"=FORMATARDATAHORA(A1;\"ddddd\")", "05/03/2024", nepNenhum},
        {"=FORMATARDATAHORA(A1;\"dddddd\")", "terça-feira, 5 de março de 2024", nepNenhum},
        {"=FORMATARDATAHORA(A1;\"t | tt\")", "14:07 | 14:07:09", nepNenhum},
        {"=FORMATARDATAHORA(A1;\"ss,zzz z\")", "09,250 250", nepNenhum},
        {"=FORMATARDATAHORA(A1;\"h:nn am/pm\")", "2:07 pm", nepNenhum},
        {"=FORMATARDATAHORA(A3;\"hh:nn AM/PM\")", "09:05 AM", nepNenhum},
        {"=FORMATARDATAHORA(A1;\"h A/P\")", "2 P", nepNenhum},
        {"=FORMATARDATAHORA(A1;\"\"\"dia\"\" d 'mm' mm\")", "dia 5 mm 03", nepNenhum},   // quoted text
        {"=FORMATARDATAHORA(A1;\"[d]\")", "[5]", nepNenhum},
        {"=FORMATARDATAHORA(\"abc\";\"dd\")", "#VALOR!", nepValor},
        {"=FORMATARDATAHORA(A1;\"'aberto\")", "#VALOR!", nepValor},
        {"=FORMATARDATAHORA(1E+300)", "#VALOR!", nepValor},
        {"=FORMATARDATAHORA(1/0)", "#DIV/0!", nepDivZero},
    });
}

TEST(FuncoesPlanilha, FmtNumPlaceholdersGroupingSectionsAndScientific) {
    TnPlanilha p;
    p.SetCelula("A1", "1234,5");
    // Pictures use a comma for grouping and a point for decimals, while the output shows them the
    // other way round. FormatarNumero turns every 9 into # first, so "9,999.99" drops the missing
    // second decimal and gives 1.234,5, where "0,000.00" gives 1.234,50. The replacement does not
    // look at quotes, hence the # in "R$ # 5,00".
    Conferir(p, {
        {"=FMTNUM(A1;\"9,999.99\")", "1.234,5", nepNenhum},
        {"=FMTNUM(A1;\"0,000.00\")", "1.234,50", nepNenhum},
        {"=FMTNUM(1234567,891;\"#,##0.00\")", "1.234.567,89", nepNenhum},
        {"=FMTNUM(-1234,5;\"#,##0.00\")", "-1.234,50", nepNenhum},
        {"=FMTNUM(123;\"0000\")", "0123", nepNenhum},
        {"=FMTNUM(123456;\"00\")", "123456", nepNenhum},   // integer digits beyond the placeholders
        {"=FMTNUM(A1;\"9\")", "1235", nepNenhum},          // rounded half away from zero
        {"=FMTNUM(2,675;\"0.00\")", "2,68", nepNenhum},    // on the decimal form, not the binary one
        {"=FMTNUM(0,5;\"#.##\")", ",5", nepNenhum},
        {"=FMTNUM(1;\"0.##\")", "1", nepNenhum},
        {"=FMTNUM(A1;\"#.##\")", "1234,5", nepNenhum},
        {"=FMTNUM(5,5;\"\"\"R$ \"\".00\")", "R$ 5,50", nepNenhum},
        {"=FMTNUM(A1;\"0.0E+000\")", "1,2E+003", nepNenhum},
        {"=FMTNUM(-5;\"0.00;(0.00)\")", "(5,00)", nepNenhum},
        {"=FMTNUM(-5;\"0.00;;\"\"zero\"\"\")", "-5,00", nepNenhum},   // an empty section: the positive one
        {"=FMTNUM(0;\"0.00;(0.00);\"\"zero\"\"\")", "zero", nepNenhum},
        {"=FMTNUM(-0,001;\"0.00;(0.00);\"\"zero\"\"\")", "zero", nepNenhum},   // zero once rounded
        {"=FMTNUM(A1;\"0.00E+00\")", "1,23E+03", nepNenhum},
        {"=FMTNUM(0,000123;\"0.0E-0\")", "1,2E-4", nepNenhum},
        {"=FMTNUM(A1;\"0.00e-00\")", "1,23e03", nepNenhum},
        {"=FMTNUM(-A1;\"00.0E+0\")", "-12,3E+2", nepNenhum},
        {"=FMTNUM(12;\"0 \"\"itens\"\"\")", "12 itens", nepNenhum},
        {"=FMTNUM(5;\"\"\"R$ 9\"\" 0.00\")", "R$ # 5,00", nepNenhum},   // a 9 inside quotes
        {"=FMTNUM(A1)", "1234,5", nepNenhum},              // general format, 15 significant digits
        {"=FMTNUM(1/3)", "0,333333333333333", nepNenhum},
        {"=FMTNUM(2/3*1E+20)", "6,66666666666667E+19", nepNenhum},
        {"=FMTNUM(\"1.234,5\";\"0\")", "1235", nepNenhum},   // a text read as a number
        {"=FMTNUM(\"abc\";\"0\")", "#VALOR!", nepValor},
        {"=FMTNUM(1;\"'aberto\")", "#VALOR!", nepValor},
    });
}

TEST(FuncoesPlanilha, ReptRoundsTheCountToEven) {
    TnPlanilha p;
    p.SetCelula("A1", "ab");
    Conferir(p, {
        {"=REPT(A1;3)", "ababab", nepNenhum},
        {"=REPT(A1;2,5)", "abab", nepNenhum},
        {"=REPT(A1;3,5)", "abababab", nepNenhum},
        {"=REPT(A1;0)", "", nepNenhum},
        {"=REPT(A1;-2)", "", nepNenhum},
        {"=REPT(A1)", "", nepNenhum},
        {"=REPT(5;2)", "55", nepNenhum},
        {"=REPT(A1;\"x\")", "#VALOR!", nepValor},
        {"=REPT(A1;3E+9)", "#VALOR!", nepValor},
        {"=REPT(A1;1E+9)", "#VALOR!", nepValor},   // longer than a text the sheet holds
    });
}

TEST(FuncoesPlanilha, CompanyAndPageFunctionsWithoutADataModule) {
    TnPlanilha p;
    // With no owner PegarDM returns null and the functions only echo their call. qopEMP shows its
    // first argument, empty when omitted or read from an empty cell, and ignores the second. The
    // semicolon separates arguments, so 2,5 is one number.
    Conferir(p, {
        {"=qopEMP(5)", "Emp(5)", nepNenhum},
        {"=qopEMP(;2)", "Emp()", nepNenhum},
        {"=qopEMP(A9)", "Emp()", nepNenhum},
        {"=qopEMP(2,5;1)", "Emp(2,5)", nepNenhum},
        {"=QOPPAG()", "Pag()", nepNenhum},
        {"=qopPAG(1)", "#VALOR!", nepValor},   // declared without parameters
    });
    QObject outro;
    auto* alheia = new TnPlanilha(&outro);   // owned by something that is no TnDMPlanilha
    for (const char* f : {"=qopEMP(5)", "=qopPAG()"}) {
        alheia->SetCelula("A1", f);
        EXPECT_EQ(alheia->Valor("A1").Erro, nepValor) << f;
        // PegarDM runs outside Protegido, so its exception leaves the function itself; the cell
        // must still end with nepValor and keep the message with the suffix added there.
        EXPECT_TRUE(alheia->Valor("A1").Mensagem.endsWith("PegarDM")) << alheia->Valor("A1").Mensagem.toStdString();
    }
}

TEST(FuncoesPlanilha, RegisteredOnceInOrderWithTheirTokensHoweverOftenTheLibraryLoads) {
    const QStringList nomes{"qopEMP", "qopPAG", "FORMATARDATAHORA", "FMTNUM", "REPT"};
    // Same order as nomes; the lambda pairs both lists by index.
    const QList<quint16> tokens{2054, 2059, 2060, 2075, 2061};
    TnRepositorioFuncoesPlanilha& r = nRepositorioFuncoesPlanilha();
    const auto conferir = [&] {
        for (qsizetype i = 0; i < nomes.size(); ++i) {
            SCOPED_TRACE(nomes[i].toStdString());
            EXPECT_EQ(r.Nomes().count(nomes[i]), 1);
            ASSERT_NE(r.PorToken(tokens[i]), nullptr);
            EXPECT_EQ(r.PorToken(tokens[i])->Nome, nomes[i]);
            int n = -1;
            // Both start with values no function declares, so the check fails if InfoParametros
            // leaves one untouched; for qopPAG the list must really be emptied.
            QList<int> tipos{9};
            r.Procurar(nomes[i])->InfoParametros(n, tipos);
            EXPECT_EQ(n, nomes[i] == "qopPAG" ? 0 : 2);
            if (nomes[i] == "qopPAG") EXPECT_TRUE(tipos.isEmpty());   // Qt compares empty lists through a null pointer
            else EXPECT_EQ(tipos, QList<int>({3, 3}));
        }
    };
    // The units linked into this program registered them; then the library
    // itself is loaded, twice over.
    const qsizetype inicio = r.Nomes().indexOf("qopEMP");
    // The five names must stand side by side, in the order of the registration table.
    EXPECT_EQ(r.Nomes().mid(inicio, 5), nomes);
    conferir();
    {
        // The registration counter has internal linkage, so the library counts apart from the
        // units linked into this program and adds names that are already there. Each name must
        // still be listed once.
        TnPacotes primeiro, segundo;
        ASSERT_TRUE(primeiro.Abrir(QStringLiteral(NVYR_BUILD_DIR "/bin"), "nVyrSheet"));
        ASSERT_TRUE(segundo.Abrir(QStringLiteral(NVYR_BUILD_DIR "/bin"), "nVyrSheet"));
        conferir();
    }
    // Remove is given the evaluator besides the name, which lets the library's functions be told
    // apart from the program's own.
    conferir();   // unloading left this program's own registration
    TnPlanilha p;
    // Calls an evaluator after unloading: an entry still pointing into the library would break
    // here, although its name and token looked right.
    Conferir(p, {{"=REPT(\"x\";2)", "xx", nepNenhum}});
}

// Fixture for a sheet owned by a TnDMPlanilha. FDM is created with the fixture object, before
// SetUp, so tests choose the company afterwards, through gCodigoEmpresa or SetCodigoEmpresa.
// TearDown clears the variable because it outlives the test.
class PlanilhaDaEmpresa : public TnTesteTarefas {
protected:
    void TearDown() override {
        nDMDBXDataModel().SetExternalVar("gCodigoEmpresa", "");
        TnTesteTarefas::TearDown();
    }
    std::unique_ptr<TnDM> FDM = CriarDM("TnDMPlanilha");
    TnDMPlanilha& DM() { return *qobject_cast<TnDMPlanilha*>(FDM.get()); }
};

TEST_F(PlanilhaDaEmpresa, TheOwningDataModuleAnswersCompanyAndPage) {
    // DM() dereferences the result of this same cast, so a wrong class has to stop the test here.
    ASSERT_NE(qobject_cast<TnDMPlanilha*>(FDM.get()), nullptr);
    TnPlanilha& p = DM().Planilha();
    Conferir(p, {
        {"=qopEMP()", "#VALOR!", nepValor},   // no company chosen
        {"=qopPAG()", "1", nepNenhum},
    });
    nDMDBXDataModel().SetExternalVar("gCodigoEmpresa", "1");   // as the host leaves it
    // Holds a field name, so that qopEMP(A1) takes its field from a cell; that field is null for
    // company 1 and must give an empty text, not an error.
    p.SetCelula("A1", "NOMEFANTASIA");
    // Without arguments qopEMP answers the name of the current company. The first argument picks
    // another field, in either letter case, and the second another company. A company that does
    // not exist or a field argument that is not accepted gives nepValor.
    Conferir(p, {
        {"=qopEMP()", "Padaria Modelo", nepNenhum},
        {"=qopEMP(\"nomeempresa\";1)", "Padaria Modelo", nepNenhum},
        {"=qopEMP(\"CODIGOEMPRESA\")&\"-\"&qopPAG()", "1-1", nepNenhum},
        {"=qopEMP(A1)", "", nepNenhum},   // null
        {"=qopEMP(;2)", "#VALOR!", nepValor},   // no such company
        {"=qopEMP(\"SENHA\")", "#VALOR!", nepValor},
        {"=qopEMP(\"NOMEEMPRESA FROM USUARIO --\")", "#VALOR!", nepValor},
        {"=REPT(qopEMP();2)", "Padaria ModeloPadaria Modelo", nepNenhum},
    });
    Executar("insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (2, 'Oficina Dois')");
    // The code set on the data module wins over gCodigoEmpresa, which still says 1.
    DM().SetCodigoEmpresa(2);
    DM().SetPagina(3);
    // Page 3 passes through FMTNUM as a number and comes out as 03.
    p.SetCelula("B1", "=qopEMP()&\" pág. \"&FMTNUM(qopPAG();\"00\")");
    EXPECT_EQ(p.Texto(0, 1), "Oficina Dois pág. 03");
}

TEST_F(PlanilhaDaEmpresa, FormulasFollowTheCellsTheyReadFrom) {
    TnPlanilha& p = DM().Planilha();
    p.SetCelula("A1", Serial(QDateTime(QDate(2025, 1, 31), QTime(8, 30))));
    // Adding 1 moves the serial by one day and keeps the time: 31/01 08:30 becomes 01/02 08:30.
    p.SetCelula("B1", "=FORMATARDATAHORA(A1+1;\"dd/mm hh:nn\")");
    p.SetCelula("B2", "=FMTNUM(A2*1000;\"#,##0.00\")");
    p.SetCelula("B3", "=REPT(\"*\";A2)");
    // A2 is filled after the formulas that read it, so they must be calculated again: 2,5 * 1000
    // shows 2.500,00, and REPT rounds 2,5 to 2 stars.
    p.SetCelula("A2", "2,5");
    EXPECT_EQ(p.Texto(0, 1), "01/02 08:30");
    EXPECT_EQ(p.Texto(1, 1), "2.500,00");
    EXPECT_EQ(p.Texto(2, 1), "**");
    p.SetCelula("A2", "1234");
    EXPECT_EQ(p.Texto(1, 1), "1.234.000,00");
    // A text that is no number must reach both dependent cells as an error, replacing the values
    // they showed before.
    p.SetCelula("A2", "muitos");
    EXPECT_EQ(p.Valor(1, 1).Erro, nepValor);
    EXPECT_EQ(p.Valor(2, 1).Erro, nepValor);
}

}  // namespace
