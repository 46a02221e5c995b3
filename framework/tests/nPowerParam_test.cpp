// Parameter sets: object text, value normalisation, the process base's check,
// and the result grid and tab bases.
#include "nClientDataSet_U.h"
#include "nDMPowerParamGrid_U.h"
#include "nDMPowerParamTab_U.h"
#include "nDMPowerParam_U.h"
#include "nDecimal_U.h"
#include "nExcecao_U.h"
#include "nPowerParamObjeto_U.h"
#include "nTesteBanco.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// Compares field by field, so a property added to the item type must be added here too, or the
// round trip and Assign tests will not notice when it is lost.
void EsperarMesmoItem(const TnItemPowerParam& a, const TnItemPowerParam& b) {
    SCOPED_TRACE(a.Nome.toStdString());
    EXPECT_EQ(a.Nome, b.Nome);
    EXPECT_EQ(a.Caption, b.Caption);
    EXPECT_EQ(a.CtrlType, b.CtrlType);
    EXPECT_EQ(a.Tipo, b.Tipo);
    EXPECT_EQ(a.TipoParam, b.TipoParam);
    EXPECT_EQ(a.Obrigatorio, b.Obrigatorio);
    EXPECT_EQ(a.Habilitado, b.Habilitado);
    EXPECT_EQ(a.Visivel, b.Visivel);
    EXPECT_EQ(a.Hint, b.Hint);
    EXPECT_EQ(a.Dicionario, b.Dicionario);
    EXPECT_EQ(a.NomesValores, b.NomesValores);
    EXPECT_EQ(a.LinkLookupDataSetNome, b.LinkLookupDataSetNome);
    EXPECT_EQ(a.LinkLookupResultField, b.LinkLookupResultField);
    EXPECT_EQ(a.LinkKeyFields, b.LinkKeyFields);
    EXPECT_EQ(a.LinkLookupKeyFields, b.LinkLookupKeyFields);
    EXPECT_EQ(a.LinkLookupCadastro, b.LinkLookupCadastro);
    EXPECT_EQ(a.MultiSelecao, b.MultiSelecao);
    EXPECT_EQ(a.Tamanho, b.Tamanho);
    EXPECT_EQ(a.Decimais, b.Decimais);
    EXPECT_EQ(a.ValorPadrao, b.ValorPadrao);
    EXPECT_EQ(a.Valor(), b.Valor());
}

void EsperarMesmoConjunto(const TnpqPowerParam& a, const TnpqPowerParam& b) {
    EXPECT_EQ(a.Caption, b.Caption);
    // An ASSERT leaves this helper alone, not the calling test. It is needed here because the loop
    // indexes both sets with the count of the first.
    ASSERT_EQ(a.GetCount(), b.GetCount());
    for (int i = 0; i < a.GetCount(); ++i) EsperarMesmoItem(a.GetParams(i), b.GetParams(i));
}

// Every property away from its default, with texts that break naive formats.
void MontarHostil(TnpqPowerParam& p) {
    p.Caption = QString::fromUtf8("Campos \"extra\"\n= da tarefa; | \\ 日本語");
    // The returned reference is the item inside the set, so the assignments below change the set
    // itself.
    TnItemPowerParam& a = p.Adicionar("pPeriodo", QString::fromUtf8("Período=\"x\";|\n2ª linha"), ntcCheckListBox,
                                      ftSmallint, true);
    a.TipoParam = npqptSistema;
    a.Habilitado = false;
    a.Visivel = false;
    a.Hint = QString::fromUtf8("Dica com \t tab, 'aspas' e \u00A0 e emoji 😀");
    a.Dicionario = "DICPERIODO";
    // These entries strain the text=value form: separators inside the text, two equals signs,
    // nothing before the sign, no sign at all. They have to come back as the same strings in the
    // same order.
    a.NomesValores = {"Mensal=4", QString::fromUtf8("Sem=ana;l|=1"), "a=b=c", "=vazio", "sem igual", QString::fromUtf8("Ελληνικά=9")};
    a.LinkLookupDataSetNome = "nVyrDCTarefa";
    a.LinkLookupResultField = "DescrTarefa";
    a.LinkKeyFields = "CODIGOEMPRESA;CODIGOESTAB";
    a.LinkLookupKeyFields = "CODIGOEMPRESA;CODIGOFILIAL";
    a.LinkLookupCadastro = "TnVyrDMTarefa";
    a.MultiSelecao = true;
    a.Tamanho = 40;
    a.Decimais = 3;
    a.ValorPadrao = "4;1";
    // Goes in through SetValue, which does not normalise, so the outer blanks, the line break and
    // the control character are part of what the saved text must bring back.
    a.SetValue(QString::fromUtf8("  A|B||\r\n\"C\"=;\\ 中文 \u0001 "));
    p.Adicionar("pBranco", "", ntcEdit, ftString).SetValue(" ");   // a single blank is a value of its own
    p.Adicionar("pPadrao", "Padrao");                                // every property at its default
}

}  // namespace

// ---------------------------------------------------------------- object text
TEST(PowerParamObjeto, RoundTripKeepsEveryPropertyAndHostileText) {
    // Saves, loads and compares, then saves the loaded set again.
    TnpqPowerParam p;
    MontarHostil(p);
    const QString texto = GravarObjeto(p);
    EXPECT_TRUE(texto.contains(QString::fromUtf8("日本語"))) << "non-Latin text is kept readable";
    auto lido = CriarObjeto(texto);
    EsperarMesmoConjunto(p, *lido);
    // Equal text on the second save shows that writing depends on the content alone, and catches a
    // property that is written but read back differently.
    EXPECT_EQ(GravarObjeto(*lido), texto);
    // The rebuilt set works like a declared one: items edit through its rules.
    lido->Param("pPadrao").SetAsString(" x ");
    // The blanks are gone because SetAsString normalises by the item's kind, here the default one
    // for text. SetValue would have kept them.
    EXPECT_EQ(lido->GetValues("pPadrao"), "x");
}

// Blank text counts as "no parameters", not as a malformed object; a lone "{" is refused in the
// test of malformed texts below.
TEST(PowerParamObjeto, EmptyTextGivesEmptySet) {
    for (const char* t : {"", "   ", "\n\t"}) {
        auto p = CriarObjeto(t);
        EXPECT_EQ(p->GetCount(), 0);
        EXPECT_TRUE(p->Caption.isEmpty());
    }
    // A set without items must also survive its own saved form.
    TnpqPowerParam vazio;
    EXPECT_EQ(CriarObjeto(GravarObjeto(vazio))->GetCount(), 0);
}

TEST(PowerParamObjeto, OtherVersionsLoad) {
    // A later version's text: keys and kinds this one does not know.
    const char* futuro = R"({"Formato":"nPowerParam","Versao":7,"Novidade":{"x":[1,2]},"Caption":"C",
        "Itens":[{"Nome":"pA","Caption":"A","CtrlType":"ntcFuturo","Tipo":"ftFuturo","Cor":"azul",
                  "Obrigatorio":true,"Valor":"1"}]})";
    // The unknown keys are skipped, and the unknown control and data kinds fall back to ntcEdit
    // and ftString. The rest of the item still loads, so one new kind does not cost the whole set.
    auto p = CriarObjeto(QString::fromUtf8(futuro));
    ASSERT_EQ(p->GetCount(), 1);
    const TnItemPowerParam& a = p->GetParams(0);
    EXPECT_EQ(a.Caption, "A");
    EXPECT_EQ(a.CtrlType, ntcEdit);
    EXPECT_EQ(a.Tipo, ftString);
    EXPECT_TRUE(a.Obrigatorio);
    EXPECT_EQ(a.Valor(), "1");

    // An older, sparser text: missing keys take the defaults.
    auto q = CriarObjeto(R"({"Formato":"nPowerParam","Itens":[{"Nome":"pB","Tipo":"ftDate"}]})");
    ASSERT_EQ(q->GetCount(), 1);
    const TnItemPowerParam& b = q->GetParams(0);
    // Compared with a freshly built item instead of literals, so the test follows the type if its
    // defaults change. The text above has no "Versao" either, which shows that the key may be
    // missing.
    TnItemPowerParam padrao;
    EXPECT_EQ(b.Tipo, ftDate);
    EXPECT_EQ(b.CtrlType, padrao.CtrlType);
    EXPECT_EQ(b.Habilitado, padrao.Habilitado);
    EXPECT_EQ(b.Visivel, padrao.Visivel);
    EXPECT_TRUE(b.NomesValores.isEmpty());
    EXPECT_TRUE(b.Valor().isEmpty());
}

TEST(PowerParamObjeto, MalformedTextRefusedAndTargetUntouched) {
    // The rows go from broken syntax to a missing or foreign "Formato", then to wrong structure
    // and wrong value types. An unknown kind name falls back to a default, but a known key of the
    // wrong JSON type is refused: 1.5 for "Tamanho" is not rounded and 3 for "Valor" is not turned
    // into text. "pA" and "PA" clash because names ignore case.
    const char* casos[] = {
        "pData=01/01/2024",
        "{",
        R"({"Formato":"nPowerParam","Itens":[{"Nome":"pA"},]})",
        "[]",
        R"({"Versao":1,"Itens":[]})",
        R"({"Formato":"outro","Itens":[]})",
        R"({"Formato":"nPowerParam","Versao":"um"})",
        R"({"Formato":"nPowerParam","Itens":{"Nome":"pA"}})",
        R"({"Formato":"nPowerParam","Itens":["pA"]})",
        R"({"Formato":"nPowerParam","Itens":[{"Caption":"sem nome"}]})",
        R"({"Formato":"nPowerParam","Itens":[{"Nome":"pA"},{"Nome":"PA"}]})",
        R"({"Formato":"nPowerParam","Itens":[{"Nome":"pA","Obrigatorio":"sim"}]})",
        R"({"Formato":"nPowerParam","Itens":[{"Nome":"pA","NomesValores":["A=1",2]}]})",
        R"({"Formato":"nPowerParam","Itens":[{"Nome":"pA","Tamanho":1.5}]})",
        R"({"Formato":"nPowerParam","Itens":[{"Nome":"pA","Valor":3}]})",
    };
    TnpqPowerParam destino;
    // Gives the target something to lose. Some rows fail after a good first item, such as the pair
    // "pA" and "PA", so a loader that filled the target while reading would be caught here.
    destino.Adicionar("pFica", "Fica").SetValue("1");
    for (const char* c : casos) {
        SCOPED_TRACE(c);
        try {
            CarregarObjeto(destino, QString::fromUtf8(c));
            // Records the failure without throwing, so the handler below cannot swallow it and the
            // remaining rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const EnErro& e) {
            EXPECT_TRUE(e.Mensagem().startsWith(QString::fromUtf8("Texto de parâmetros inválido"))) << e.what();
        }
        // Stops the whole test, since a target already damaged would make the later rows
        // meaningless.
        ASSERT_EQ(destino.GetCount(), 1);
        EXPECT_EQ(destino.GetValues("pFica"), "1");
    }
}

// ---------------------------------------------------------------- the set
TEST(PowerParam, AssignCopiesEverythingAndItemsAnswerToTheirNewSet) {
    TnpqPowerParam origem;
    MontarHostil(origem);
    // Two counters tell which set an item reports to. An item that still pointed at the source
    // after the copy would raise the first one.
    int avisosOrigem = 0, avisosCopia = 0;
    origem.OnParamChange = [&](TnItemPowerParam&) { ++avisosOrigem; };
    TnpqPowerParam copia;
    copia.Adicionar("pAntigo", "Some");
    copia.OnParamChange = [&](TnItemPowerParam&) { ++avisosCopia; };
    // Replaces the target's items, so "pAntigo" disappears, but leaves the target's own handler in
    // place.
    copia.Assign(origem);
    EsperarMesmoConjunto(origem, copia);
    EXPECT_EQ(copia.Find("pAntigo"), nullptr);

    copia.Param("pPadrao").SetAsString("novo");
    // Exactly 1, from the SetAsString call: Assign itself raised no notice on the target, although
    // its handler was already installed.
    EXPECT_EQ(avisosCopia, 1);
    EXPECT_EQ(avisosOrigem, 0);
    EXPECT_EQ(origem.GetValues("pPadrao"), "");
}

TEST(PowerParam, ItemsByNameAndIndexRemoveAndClear) {
    TnpqPowerParam p;
    p.Adicionar("pA", "A");
    // No value is set on this item, so the "7" read back further down comes from SetValorPadrao.
    p.Adicionar("pB", "B").SetValorPadrao("7");
    p.Adicionar("pC", "C");
    // Names are compared without regard to case when adding, finding and removing, so "PB" is a
    // duplicate of "pB".
    EXPECT_THROW(p.Adicionar("PB", "outra"), EnErro);
    EXPECT_EQ(p.IndexOf("pc"), 2);
    EXPECT_EQ(p.GetValues("pB"), "7");
    EXPECT_THROW(p.GetParams(3), EnErro);
    EXPECT_THROW(p.GetParams(-1), EnErro);

    // A second removal answers false instead of throwing. Later items move up, so "pC" goes from
    // index 2 to index 1.
    EXPECT_TRUE(p.Remover("PB"));
    EXPECT_FALSE(p.Remover("pB"));
    ASSERT_EQ(p.GetCount(), 2);
    EXPECT_EQ(p.GetParams(1).Nome, "pC");
    // Hands out the item itself, not a copy, and nullptr for an unknown name, whereas Param throws
    // for one.
    EXPECT_EQ(p.EdFindFieldControl("pc"), &p.GetParams(1));
    EXPECT_EQ(p.EdFindFieldControl("pB"), nullptr);

    p.Limpar();
    EXPECT_EQ(p.GetCount(), 0);
    EXPECT_THROW(p.Param("pA"), EnErro);
}

namespace {

// Rows are filled by position, so the fields with defaults stand last and a row can stop early. To
// give a Tamanho, a row must also spell out MultiSelecao and Decimais.
struct TnCasoValor {
    const char* Descricao;
    TnTipoControle Ctrl;
    TnTipoDado Tipo;
    QStringList NomesValores;
    const char* Texto;
    std::optional<const char*> Esperado;   // none: refused with EnParam
    bool MultiSelecao = false;
    int Decimais = 0;
    int Tamanho = 0;
};

// The left side is the text shown and the right side the value stored, so "Mensal" is kept as "4".
const QStringList Periodos{"Mensal=4", "Semanal=1", QString::fromUtf8("Decêndio=2")};

}  // namespace

TEST(PowerParam, SetValuesNormalisesOrRefuses) {
    // With two decimals, "1.234,5" loses its thousands point and becomes "1234.50", and "0.125"
    // rounds up to "0.13". With Decimais at 0 nothing is rounded, so "-3,25" stays "-3.25". In "
    // Mensal ; 2 ;" the parts are trimmed, texts and values may mix, and the empty last part is
    // dropped, giving "4;2". In a range, a hyphen after a number separates and the next one is a
    // sign: "-40000--1" runs from -40000 to -1, and its lower end does not fit a small integer.
    const TnCasoValor casos[] = {
        {"date dd/mm/yyyy", ntcActData, ftDate, {}, "5/3/2024", "05/03/2024"},
        {"date ISO", ntcActData, ftDate, {}, "2024-02-29", "29/02/2024"},
        {"date blanks", ntcActData, ftDate, {}, " 01/12/2023 ", "01/12/2023"},
        {"date impossible", ntcActData, ftDate, {}, "30/02/2024", std::nullopt},
        {"date text", ntcActData, ftDate, {}, "ontem", std::nullopt},
        {"month-year", ntcMesAno, ftDate, {}, "03/2024", "01/03/2024"},
        {"month-year outside a month control", ntcActData, ftDate, {}, "03/2024", std::nullopt},
        {"date-time ISO", ntcActDataHora, ftDateTime, {}, "2024-03-05T10:20:30", "05/03/2024 10:20:30"},
        {"date-time date only", ntcActDataHora, ftDateTime, {}, "05/03/2024", "05/03/2024 00:00:00"},
        {"empty stays empty", ntcActData, ftDate, {}, "   ", ""},
        {"integer", ntcEdit, ftInteger, {}, "007", "7"},
        {"integer sign", ntcEdit, ftLargeint, {}, "-12", "-12"},
        {"integer with letters", ntcEdit, ftInteger, {}, "12a", std::nullopt},
        {"integer with decimals", ntcEdit, ftInteger, {}, "1,5", std::nullopt},
        {"small integer out of range", ntcEdit, ftSmallint, {}, "40000", std::nullopt},
        {"other script's digits", ntcEdit, ftInteger, {}, "\u0661\u0662", std::nullopt},
        {"decimal Brazilian", ntcCurrency, ftFMTBcd, {}, "1.234,5", "1234.50", false, 2},
        {"decimal point", ntcCurrency, ftFMTBcd, {}, "0.125", "0.13", false, 2},
        {"decimal as typed", ntcEdit, ftFMTBcd, {}, "-3,25", "-3.25"},
        {"decimal text", ntcCurrency, ftFMTBcd, {}, "dez", std::nullopt, false, 2},
        {"combo text", ntcComboBox, ftSmallint, Periodos, "Mensal", "4"},
        {"combo text any case", ntcComboBox, ftSmallint, Periodos, "semanal", "1"},
        {"combo value", ntcComboBox, ftSmallint, Periodos, "2", "2"},
        {"combo accented text", ntcComboBox, ftSmallint, Periodos, "Decêndio", "2"},
        {"combo not listed", ntcComboBox, ftSmallint, Periodos, "Anual", std::nullopt},
        {"check list texts", ntcCheckListBox, ftString, Periodos, "Mensal;Semanal", "4;1"},
        {"check list mixed", ntcCheckListBox, ftString, Periodos, " Mensal ; 2 ;", "4;2"},
        {"check list one wrong", ntcCheckListBox, ftString, Periodos, "Mensal;Anual", std::nullopt},
        {"multiple choice numeric", ntcMultiSelecao, ftInteger, {}, "1-5;8", "1-5;8"},
        {"multiple choice flag", ntcLink, ftInteger, {}, "3;10-12", "3;10-12", true},
        {"multiple choice open range", ntcMultiSelecao, ftInteger, {}, "1-", std::nullopt},
        {"multiple choice letters", ntcLink, ftInteger, {}, "1;x", std::nullopt, true},
        {"multiple choice small integer range too wide", ntcMultiSelecao, ftSmallint, {}, "1-40000", std::nullopt},
        {"multiple choice small integer too large", ntcMultiSelecao, ftSmallint, {}, "2;40000", std::nullopt},
        {"multiple choice small integer too small", ntcMultiSelecao, ftSmallint, {}, "-40000--1", std::nullopt},
        {"multiple choice small integer at its limits", ntcMultiSelecao, ftSmallint, {}, "-32768-32767", "-32768-32767"},
        {"multiple choice integer range too wide", ntcMultiSelecao, ftInteger, {}, "1-3000000000", std::nullopt},
        {"multiple choice text", ntcMultiSelecao, ftString, {}, "'1.01'-'1.05';'2'", "'1.01'-'1.05';'2'"},
        {"multiple choice open quote", ntcMultiSelecao, ftString, {}, "'1.01", std::nullopt},
        {"boolean", ntcCheckBox, ftBoolean, {}, "Sim", "1"},
        {"boolean no", ntcCheckBox, ftBoolean, {}, "não", "0"},
        {"boolean other", ntcCheckBox, ftBoolean, {}, "talvez", std::nullopt},
        {"text trimmed", ntcEdit, ftString, {}, "  abc  ", "abc"},
        {"text too long", ntcEdit, ftString, {}, "abcd", std::nullopt, false, 0, 3},
        {"text at its length", ntcEdit, ftString, {}, "abc", "abc", false, 0, 3},
    };
    for (const TnCasoValor& c : casos) {
        SCOPED_TRACE(c.Descricao);
        TnpqPowerParam p;
        TnItemPowerParam& item = p.Adicionar("pItem", "Item", c.Ctrl, c.Tipo);
        // The list, flag, decimals and length must be in place before SetValues runs, because they
        // decide how the text is read.
        item.NomesValores = c.NomesValores;
        item.MultiSelecao = c.MultiSelecao;
        item.Decimais = c.Decimais;
        item.Tamanho = c.Tamanho;
        // Stored unchecked, since "antes" would not fit most of these kinds. It comes before the
        // handler is installed, so the counter covers just the call under test.
        item.SetValue("antes");
        int avisos = 0;
        p.OnParamChange = [&](TnItemPowerParam& i) {
            EXPECT_EQ(&i, &item);
            ++avisos;
        };
        if (c.Esperado) {
            p.SetValues("pItem", QString::fromUtf8(c.Texto));
            EXPECT_EQ(p.GetValues("pItem"), QString::fromUtf8(*c.Esperado));
            // One notice for one accepted value; normalising the text must not count as a second
            // change.
            EXPECT_EQ(avisos, 1);
        } else {
            // Written as try and catch because the exception's contents matter: Item() holds the
            // name, for the code, and the message holds the caption, for the user.
            try {
                p.SetValues("pItem", QString::fromUtf8(c.Texto));
                ADD_FAILURE() << "accepted as " << p.GetValues("pItem").toStdString();
            } catch (const EnParam& e) {
                EXPECT_EQ(e.Item(), "pItem");
                EXPECT_TRUE(e.Mensagem().contains("Item")) << e.what();
            }
            // A refusal must come before anything is stored or announced: the old value stays and
            // no notice goes out.
            EXPECT_EQ(p.GetValues("pItem"), "antes");
            EXPECT_EQ(avisos, 0);
        }
    }
}

TEST(PowerParam, TypedSettersAndGettersAgree) {
    TnpqPowerParam p;
    // These references are used after further Adicionar calls, so the set must keep its items at
    // fixed addresses as it grows.
    TnItemPowerParam& data = p.Adicionar("pData", "Data", ntcActData, ftDate);
    TnItemPowerParam& n = p.Adicionar("pN", "N", ntcEdit, ftInteger);
    TnItemPowerParam& v = p.Adicionar("pV", "V", ntcCurrency, ftFMTBcd);
    v.Decimais = 2;
    data.SetAsDate(QDate(2024, 2, 29));
    n.SetAsInteger(-42);
    // The half rounds up at two decimals, from 10,005 to 10.01. The stored text uses a point,
    // while DeTexto also accepts the Brazilian comma.
    v.SetAsDecimal(TnDecimal::DeTexto("10,005"));
    EXPECT_EQ(data.Valor(), "29/02/2024");
    EXPECT_EQ(data.GetAsDate(), QDate(2024, 2, 29));
    EXPECT_EQ(n.GetAsInteger(), -42);
    EXPECT_EQ(v.Valor(), "10.01");
    EXPECT_EQ(v.GetAsDecimal(), TnDecimal::DeTexto("10,01"));
    // An invalid date clears the item, and the getter then returns an invalid date instead of
    // throwing. Empty is thus kept apart from text of the wrong kind, which does throw.
    data.SetAsDate(QDate());
    EXPECT_TRUE(data.Vazio());
    EXPECT_FALSE(data.GetAsDate().isValid());

    // SetValue keeps the text as given; the getters then refuse what is not of the kind.
    n.SetValue("doze");
    EXPECT_THROW(n.GetAsInteger(), EnParam);

    TnItemPowerParam& lista = p.Adicionar("pLista", "Lista", ntcComboBox, ftSmallint);
    lista.NomesValores = Periodos;
    // The reverse of what SetValues does with a list: value "1" gives the text "Semanal", and a
    // value outside the list comes back unchanged.
    EXPECT_EQ(lista.TextoDoValor("1"), "Semanal");
    EXPECT_EQ(lista.TextoDoValor("9"), "9");
}

// ---------------------------------------------------------------- process base
namespace {

// A process with switches for its outcome: it can count a run, leave a transaction open and fail,
// in that order.
class TnProcessoTeste : public TnDMPowerParam {
public:
    TnProcessoTeste() {
        // The order matters to the tests: with nothing filled in, "pData" has to be the item
        // reported. "pCodigo" has no caption, so that a message must fall back to its name.
        npqPowerParam.Adicionar("pData", "Data Inicial", ntcActData, ftDate, true);
        npqPowerParam.Adicionar("pCodigo", "", ntcEdit, ftInteger, true);
        npqPowerParam.Adicionar("pLivre", "Livre");
        npqPowerParam.Adicionar("rModulos", "").Visivel = false;
    }
    void Executar() override {
        // The inherited check runs first and throws when an item is missing or wrong, so Execucoes
        // still at 0 means that the run was refused before its own work began.
        TnDMPowerParam::Executar();
        ++Execucoes;
        // Comes before the failure below, so both switches together give a run that throws with
        // transaction 1 still open.
        if (AbrirTransacao) nDMConexao->StartTransaction(1, true, false);
        if (Falhar) throw EnErro("falhou");
    }
    int Execucoes = 0;
    bool AbrirTransacao = false;
    bool Falhar = false;
};

}  // namespace

TEST(DMPowerParam, ExecutarChecksRequiredEnabledItems) {
    struct Caso {
        const char* Descricao;
        std::function<void(TnProcessoTeste&)> Preparar;
        const char* Item;   // nullptr: runs
        const char* Mensagem;
    };
    // Each lambda prepares a new process. To reach "pCodigo" a row must first fill "pData", as the
    // first faulty item ends the check. The last row uses SetValue to slip "um" past
    // normalisation, which shows that Executar tests the kind again and not just for emptiness.
    // The messages are matched by content, so a row may give a fragment.
    const Caso casos[] = {
        {"first required empty", [](TnProcessoTeste&) {}, "pData", "Informe \"Data Inicial\"."},
        {"blank counts as empty", [](TnProcessoTeste& d) { d.Param("pData").SetValue("   "); d.SetValues("pCodigo", "1"); },
         "pData", "Data Inicial"},
        {"named by its name without caption", [](TnProcessoTeste& d) { d.SetValues("pData", "01/01/2024"); }, "pCodigo",
         "Informe \"pCodigo\"."},
        {"disabled required item passes", [](TnProcessoTeste& d) {
             d.EdEnabledField("pData", false);
             d.SetValues("pCodigo", "1");
         }, nullptr, nullptr},
        {"not required any more", [](TnProcessoTeste& d) {
             d.EdRequiredField("pData", false);
             d.EdRequiredField("pCodigo", false);
         }, nullptr, nullptr},
        {"value of another kind", [](TnProcessoTeste& d) {
             d.SetValues("pData", "01/01/2024");
             d.Param("pCodigo").SetValue("um");
         }, "pCodigo", "pCodigo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Descricao);
        // Built anew for each row, so that a changed flag or a filled value does not leak into the
        // next one.
        TnProcessoTeste dm;
        c.Preparar(dm);
        if (!c.Item) {
            EXPECT_NO_THROW(dm.ExecutarProtegido());
            EXPECT_EQ(dm.Execucoes, 1);
            continue;
        }
        try {
            dm.Executar();
            ADD_FAILURE() << "ran";
        } catch (const EnParam& e) {
            EXPECT_EQ(e.Item(), c.Item);
            EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8(c.Mensagem))) << e.what();
        }
        EXPECT_EQ(dm.Execucoes, 0);
    }
}

TEST(DMPowerParam, ResultsAreRItemsKeptExactly) {
    TnProcessoTeste dm;
    // A result is kept as given, outer blanks included, where SetAsString would trim it. Reading
    // it back ignores the case of the name.
    dm.SetRetorno("rModulos", " 2;3;5 ");
    EXPECT_EQ(dm.Retorno("rmodulos"), " 2;3;5 ");
    EXPECT_EQ(dm.Param("rModulos").GetAsString(), " 2;3;5 ");
    // "rTotal" was not declared in the constructor. Setting it creates the item, hidden and not
    // required, so it cannot block a later run.
    dm.SetRetorno("rTotal", "12");
    const TnItemPowerParam* total = dm.EdFindFieldControl("rTotal");
    ASSERT_NE(total, nullptr);
    EXPECT_FALSE(total->Visivel);
    EXPECT_FALSE(total->Obrigatorio);
    // Reading an unknown result gives empty text, not an exception.
    EXPECT_EQ(dm.Retorno("rNada"), "");
    // Refused although "pData" exists: a process cannot overwrite one of its inputs by way of a
    // result.
    EXPECT_THROW(dm.SetRetorno("pData", "x"), EnErro);
    EXPECT_FALSE(dm.TemAlteracao());
    dm.SetTemAlteracao(true);
    EXPECT_TRUE(dm.TemAlteracao());
}

TEST(DMPowerParam, GridOwnsItsNamedDataSetAndTabsKeepTheirOrder) {
    auto grid = std::make_unique<TnDMPowerParamGrid>();
    // Looks the data set up through the base type and by object name, as code that does not know
    // the grid class would have to. The name is therefore part of the contract, not just the
    // member.
    TnDMPowerParam* comoProcesso = grid.get();
    auto* ds = comoProcesso->findChild<TnClientDataSet*>("nClientDataSet");
    ASSERT_NE(ds, nullptr);
    EXPECT_EQ(ds, grid->nClientDataSet);
    // With the grid as its Qt parent, the data set is destroyed together with it.
    EXPECT_EQ(ds->parent(), grid.get());

    TnDMPowerParamTab tab;
    QStringList avisados;
    // The caption must be filled in before the notice goes out, since the handler reads it
    // straight away.
    tab.OnCriarTab = [&](TnTabPowerParam& t) { avisados << t.Caption; };
    TnTabPowerParam& faturamento = tab.CriarTab("Faturamento");
    TnTabPowerParam& custos = tab.CriarTab("Custos");
    EXPECT_EQ(faturamento.Indice, 0);
    EXPECT_EQ(custos.Indice, 1);
    EXPECT_EQ(tab.CaptionsTabs(), (QStringList{"Faturamento", "Custos"}));
    EXPECT_EQ(avisados, tab.CaptionsTabs());
    // Compares addresses: both lookups must return the tab that CriarTab handed out, so creating a
    // second tab may not move the first.
    EXPECT_EQ(tab.FindTab("Custos"), &custos);
    EXPECT_EQ(&tab.Tab(0), &faturamento);
    EXPECT_THROW(tab.Tab(2), EnErro);
}

// A fixture of its own because these runs need the test database. It also needs a separate name,
// as GoogleTest does not let TEST and TEST_F share a suite name.
class DMPowerParamBanco : public TnBancoTeste {};

TEST_F(DMPowerParamBanco, FailedRunUndoesOnlyTheTransactionItLeftOpen) {
    // Both required items are filled in, so the run gets past the check and fails at the point
    // where its transaction is already open.
    TnProcessoTeste dm;
    dm.SetValues("pData", "01/01/2024");
    dm.SetValues("pCodigo", "1");
    dm.AbrirTransacao = true;
    dm.Falhar = true;
    EXPECT_THROW(dm.ExecutarProtegido(), EnErro);
    // The exception still reaches the caller, but by then the transaction has been undone and the
    // process no longer counts as running.
    EXPECT_FALSE(FConexao->InTransaction());
    EXPECT_FALSE(dm.Executando());

    // A transaction the caller opened before is the caller's to end.
    FConexao->StartTransaction(1, true, false);
    // Falhar stays on from the first half, so this run fails too, this time without opening a
    // transaction itself.
    dm.AbrirTransacao = false;
    EXPECT_THROW(dm.ExecutarProtegido(), EnErro);
    EXPECT_TRUE(FConexao->InTransaction());
    // Ends the transaction that the test opened, so that it is not left pending when the fixture
    // is torn down.
    FConexao->RollBack(1);
}
