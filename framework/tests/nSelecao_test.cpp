/*
 * Drives the period selection with a scripted user in place of a window. TnDialogoEscrito installs
 * itself in the global FMostrarDialogoSelecao, records what each showing displayed and types the
 * next answer; the close check may refuse it, which brings another showing, and once confirmed
 * Atualizar and DepoisConfirmacao follow. TnSelecaoModulo hides all but one pair of dates while
 * the dialog is up, so the tests mainly check that the hidden parameters return in order, with
 * either the confirmed or the former values.
 */
#include "nConexao_U.h"
#include "nDMSelecao_U.h"
#include "nDataUtil_U.h"
#include "nExcecao_U.h"
#include "nMensagens_U.h"
#include "nSelecao_U.h"

#include <gtest/gtest.h>
#include <functional>

// Readable failures.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
static void PrintTo(const QVariant& v, std::ostream* os) {
    *os << v.typeName() << '(' << v.toString().toStdString() << ')';
}

namespace {

// The first entry is the pair the dialog shows; the other nine stay hidden. With the two suffixes
// below, the ten give twenty parameter names, in this order.
const QStringList Colunas = {"DATATAREFA",  "DATAEMISSAODOCTO", "DATASOLICDOCTO", "COMPETCONTROLE", "DATACUSTO",
                             "COMPETCUSTO", "DATAIMPRESSAO",    "DATAENTRADANE",  "DATAREQ",        "DATAUSO"};
const QString Ini = QStringLiteral("_MAIORIGUAL");
const QString Fim = QStringLiteral("_MENORIGUAL");

// One answer of the scripted user: the texts typed in the controls, then OK or Cancel.
struct TnResposta {
    QStringList Textos;
    bool Confirmar = true;
};

// What the dialog showed on each call.
struct TnVisto {
    QStringList Nomes;
    QStringList Textos;
    QString Recusa;
    int Foco = -1;
};

// The hook keeps a pointer to this object, so it must stay alive and in place while a selection
// runs. Use one at a time: the destructor sets the hook to null and does not bring back an earlier
// one.
class TnDialogoEscrito {
public:
    explicit TnDialogoEscrito(QList<TnResposta> respostas) : FRespostas(std::move(respostas)) {
        FMostrarDialogoSelecao = [this](TnEstadoDialogoSelecao& d) { Mostrar(d); };
    }
    ~TnDialogoEscrito() { FMostrarDialogoSelecao = nullptr; }

    QList<TnVisto> Vistos;
    // Runs after the showing is recorded and before an answer is typed, so a test can alter the
    // dialog or throw from it.
    std::function<void(TnEstadoDialogoSelecao&)> AntesDeResponder;

private:
    void Mostrar(TnEstadoDialogoSelecao& d) {
        TnVisto v{{}, {}, d.Recusa(), d.Foco()};
        for (int i = 0; i < d.Parametros().Count(); ++i) {
            v.Nomes << d.Parametros().Nome(i);
            v.Textos << d.TextoControle(i);
        }
        // Recorded first, so a showing whose hook throws still counts: the "dialog fails" case
        // expects one.
        Vistos << v;
        if (AntesDeResponder) AntesDeResponder(d);
        if (FRespostas.isEmpty()) return;  // the user closes the window: cancelled
        const TnResposta r = FRespostas.takeFirst();
        for (int i = 0; i < r.Textos.size(); ++i) d.DefinirTextoControle(i, r.Textos[i]);
        d.DefinirConfirmado(r.Confirmar);
    }
    QList<TnResposta> FRespostas;
};

enum TnFalha { nfNenhuma, nfAtualizar, nfDepoisConfirmacao, nfDialogo };

// A module's selection as the modules write it: ten pairs, the first shown,
// copied into all on confirmation, an inverted period refused.
class TnSelecaoModulo : public TnDMSelecao {
public:
    TnFalha Falha = nfNenhuma;
    QString NomesRecebidos;

    void DataModuleCreate() override {
        for (const QString& c : Colunas) {
            CriarParam(c + Ini);
            CriarParam(c + Fim);
        }
    }
    int QuantidadeDeParametrosMostrar() const override { return 2; }

    bool ShowSelecionar(const QStringList&) override {
        // Taken before anything is deleted: on every way out the guard gives back the missing
        // parameters, and the old values too unless Confirmar was called.
        TnCopiaSelecao guarda(nSelecao);
        // A second full copy, since the loop below cuts nSelecao down to two names and Atualizar
        // needs all twenty to write to.
        TnSelecao copia = nSelecao;
        FCopia = &copia;
        // Deletes from the end, so the names at 0 and 1 keep their positions while 20 parameters
        // go down to 2.
        while (nSelecao.Count() > QuantidadeDeParametrosMostrar())
            nSelecao.DeletarParam(nSelecao.Nome(nSelecao.Count() - 1));
        const bool ok = TnDMSelecao::ShowSelecionar({nSelecao.Nome(0), nSelecao.Nome(1)});
        // Reached only when nothing threw. After Confirmar the guard keeps the new values and
        // still returns the deleted names.
        if (ok) guarda.Confirmar();
        FCopia = nullptr;
        return ok;
    }

    // Refuses by throwing, which shows the dialog again with the message. The period is compared
    // only on OK with both texts filled; an empty side leaves the period open.
    void FormCloseQuery(TnDialogoSelecao& d, bool& podeFechar) override {
        TnDMSelecao::FormCloseQuery(d, podeFechar);
        if (!podeFechar || !d.Confirmado() || d.TextoControle(0).isEmpty() || d.TextoControle(1).isEmpty()) return;
        QDate inicio = ChaveParaData(d.TextoControle(0));
        QDate fim = ChaveParaData(d.TextoControle(1));
        // Unreadable text becomes a very early date, and the end's is one day before the start's.
        // So "x" to 31/03/2024 passes, 01/03/2024 to "x" is refused, and "x" to "x" is refused as
        // well, because 30/12/1899 comes before 31/12/1899.
        if (!inicio.isValid()) inicio = QDate(1899, 12, 31);
        if (!fim.isValid()) fim = QDate(1899, 12, 30);
        if (fim >= inicio) return;
        if (d.PodeFocar(0)) d.Focar(0);
        throw EnErro(nMensagem(QStringLiteral("nVyrSPeriodoSelecaoInvalido")));
    }

    bool Atualizar(TnDialogoSelecao& d, const QString& nomes) override {
        NomesRecebidos = nomes;
        // No changed name means nothing to copy. The run still counts as confirmed, and the guard
        // brings the hidden pairs back.
        if (nomes.isEmpty()) return false;
        for (const QString& c : Colunas) {
            // Spreads the one confirmed period over all ten pairs. It writes to the copy because
            // the hidden names are absent from nSelecao, where SetarValor throws on an unknown
            // name.
            FCopia->SetarValor(c + Ini, d.Parametros().Valor(0));
            FCopia->SetarValor(c + Fim, d.Parametros().Valor(1));
        }
        // Puts the twenty names and new values in place before the failure below, so nfAtualizar
        // leaves the guard a changed selection to undo.
        nSelecao.Assign(*FCopia);
        if (Falha == nfAtualizar) throw EnErro(QStringLiteral("falha ao atualizar"));
        return TnDMSelecao::Atualizar(d, nomes);
    }

    void DepoisConfirmacao(TnDialogoSelecao& d) override {
        TnDMSelecao::DepoisConfirmacao(d);
        // A standard exception, not an EnErro: the restore must not depend on the exception's
        // type.
        if (Falha == nfDepoisConfirmacao) throw std::runtime_error("falha depois da confirmação");
        // Needs nSelecao already updated, as the active period is taken from the start just
        // confirmed. The mixed-case name finds DATATAREFA_MAIORIGUAL because lookups ignore case.
        CarregarDataPeridoAtivo(nSelecao.PegarTexto(QStringLiteral("DataTarefa_MAIORIGUAL")));
    }

private:
    TnSelecao* FCopia = nullptr;
};

// Each pair its own period, so that a pair put back from the wrong place shows.
void PeriodosOriginais(TnDMSelecao& s) {
    for (int k = 0; k < Colunas.size(); ++k) {
        s.SetarValor(Colunas[k] + Ini, QDate(2023, 1, k + 1));
        s.SetarValor(Colunas[k] + Fim, QDate(2023, 12, k + 1));
    }
}

QStringList Nomes(const TnSelecao& s) {
    QStringList r;
    for (int i = 0; i < s.Count(); ++i) r << s.Nome(i);
    return r;
}

QStringList NomesEsperados() {
    QStringList r;
    for (const QString& c : Colunas) r << c + Ini << c + Fim;
    return r;
}

}  // namespace

TEST(Selecao, ParametersByNameIgnoringCaseInOrder) {
    TnSelecao s;
    s.CriarParam("DATATAREFA_MAIORIGUAL", QDate(2024, 3, 1));
    s.CriarParam("DataTarefa_MENORIGUAL");
    s.CriarParam("CodigoUsuario", 7);
    EXPECT_EQ(Nomes(s), QStringList({"DATATAREFA_MAIORIGUAL", "DataTarefa_MENORIGUAL", "CodigoUsuario"}));
    EXPECT_EQ(s.PegarValor("datatarefa_maiorigual"), QVariant(QDate(2024, 3, 1)));
    EXPECT_EQ(s.PegarTexto("DataTarefa_MAIORIGUAL"), "01/03/2024");
    EXPECT_TRUE(s.PegarValor("DATATAREFA_MENORIGUAL").isNull());
    EXPECT_EQ(s.PegarTexto("DATATAREFA_MENORIGUAL"), "");

    // A second CriarParam only sets the value: names stay unique and in place.
    s.CriarParam("CODIGOUSUARIO", 9);
    EXPECT_EQ(s.Count(), 3);
    EXPECT_EQ(s.Nome(2), "CodigoUsuario");
    EXPECT_EQ(s.PegarValor("codigousuario").toInt(), 9);

    // An invalid date is no value.
    s.SetarValor("DATATAREFA_MAIORIGUAL", QDate());
    EXPECT_TRUE(s.PegarValor("DATATAREFA_MAIORIGUAL").isNull());
    EXPECT_FALSE(TnSelecao::Definido(s.PegarValor("DATATAREFA_MAIORIGUAL")));

    // Optional names read as null; writing an unknown one is refused.
    EXPECT_TRUE(s.PegarValor("CodigoEscrit").isNull());
    EXPECT_THROW(s.SetarValor("CodigoEscrit", 1), EnErro);
    // The semicolon separates names in the list handed to Atualizar, so a name may not contain
    // one.
    EXPECT_THROW(s.CriarParam("A;B"), EnErro);
    EXPECT_THROW(s.CriarParam(" "), EnErro);
    EXPECT_THROW(s.Nome(3), EnErro);

    EXPECT_TRUE(s.DeletarParam("codigousuario"));
    EXPECT_FALSE(s.DeletarParam("codigousuario"));
    TnSelecao copia;
    copia.Assign(s);
    EXPECT_EQ(copia, s);
}

TEST(Selecao, CopyGivesBackEverythingUnlessConfirmedAndNeverLosesParameters) {
    TnSelecao base;
    base.CriarParam("A", QDate(2024, 1, 1));
    base.CriarParam("B", QDate(2024, 1, 2));
    base.CriarParam("C", QDate(2024, 1, 3));
    // Removes the first and the last, changes the middle and adds one, so a restore has to put
    // names back on both sides of a survivor.
    const auto mexer = [](TnSelecao& s) {
        s.DeletarParam("A");
        s.DeletarParam("C");
        s.SetarValor("B", QDate(2025, 5, 5));
        s.CriarParam("NOVO", 1);
    };
    {
        TnSelecao s = base;
        {
            TnCopiaSelecao guarda(s);
            mexer(s);
        }
        EXPECT_EQ(s, base);
    }
    {
        TnSelecao s = base;
        try {
            TnCopiaSelecao guarda(s);
            mexer(s);
            // Unwinding destroys the guard before the handler is entered, so the restore is done
            // by the time s is compared.
            throw EnErro("x");
        } catch (const EnErro&) {
        }
        EXPECT_EQ(s, base);
    }
    {
        TnSelecao s = base;
        {
            TnCopiaSelecao guarda(s);
            mexer(s);
            guarda.Confirmar();
        }
        // After Confirmar the changes to B and NOVO stay, while the deleted A and C return to
        // their old places with their old values; the new name goes last.
        EXPECT_EQ(Nomes(s), QStringList({"A", "B", "C", "NOVO"}));
        EXPECT_EQ(s.PegarValor("A"), QVariant(QDate(2024, 1, 1)));
        EXPECT_EQ(s.PegarValor("B"), QVariant(QDate(2025, 5, 5)));
        EXPECT_EQ(s.PegarValor("C"), QVariant(QDate(2024, 1, 3)));
    }
}

// The module's flow through both entry points: whatever the user does and
// wherever a step fails, the twenty parameters are all there, in order, and
// hold either the confirmed period or exactly what they held before.
TEST(DMSelecao, ModuleFlowKeepsEveryParameter) {
    enum TnFim { nfConfirmado, nfCancelado, nfErro };
    struct Caso {
        const char* nome;
        QList<TnResposta> respostas;
        TnFalha falha;
        TnFim fim;
        bool comoAntes;           // every pair holds its own period as before
        QVariant inicio, final_;  // otherwise every pair holds these
        int exibicoes;
    };
    const QDate d1(2024, 3, 1), d31(2024, 3, 31);
    const QStringList marco{"01/03/2024", "31/03/2024"};
    // A side that passes while empty or unreadable is stored as null: "empty end" expects
    // 01/03/2024 and no end in all ten pairs. An answer list that runs out after a refusal gives
    // one more showing, closed by the user, hence the 2 in "inverted then cancel". "confirm
    // unchanged" types the first pair's own period.
    const Caso casos[] = {
        {"confirm", {{marco}}, nfNenhuma, nfConfirmado, false, d1, d31, 1},
        {"cancel", {{marco, false}}, nfNenhuma, nfCancelado, true, {}, {}, 1},
        {"inverted then fixed", {{{"31/03/2024", "01/03/2024"}}, {marco}}, nfNenhuma, nfConfirmado, false, d1, d31, 2},
        {"inverted then cancel", {{{"31/03/2024", "01/03/2024"}}}, nfNenhuma, nfCancelado, true, {}, {}, 2},
        {"unreadable end", {{{"01/03/2024", "x"}}}, nfNenhuma, nfCancelado, true, {}, {}, 2},
        {"unreadable start", {{{"x", "31/03/2024"}}}, nfNenhuma, nfConfirmado, false, {}, d31, 1},
        {"empty end", {{{"01/03/2024", ""}}}, nfNenhuma, nfConfirmado, false, d1, {}, 1},
        {"one day", {{{"31/03/2024", "31/03/2024"}}}, nfNenhuma, nfConfirmado, false, d31, d31, 1},
        // Nothing changed: Atualizar does nothing; the hidden pairs must come back all the same.
        {"confirm unchanged", {{{"01/01/2023", "01/12/2023"}}}, nfNenhuma, nfConfirmado, true, {}, {}, 1},
        {"Atualizar fails", {{marco}}, nfAtualizar, nfErro, true, {}, {}, 1},
        {"DepoisConfirmacao fails", {{marco}}, nfDepoisConfirmacao, nfErro, true, {}, {}, 1},
        {"dialog fails", {{marco}}, nfDialogo, nfErro, true, {}, {}, 1},
    };
    for (const Caso& c : casos) {
        // Selecionar restores parameters by itself as well; calling ShowSelecionar directly leaves
        // that to the module's own guard.
        for (const bool pelaAcao : {true, false}) {
            SCOPED_TRACE(std::string(c.nome) + (pelaAcao ? " / Selecionar" : " / ShowSelecionar"));
            TnSelecaoModulo s;
            s.DataModuleCreate();
            PeriodosOriginais(s);
            s.Falha = c.falha;
            TnDialogoEscrito dialogo(c.respostas);
            if (c.falha == nfDialogo)
                dialogo.AntesDeResponder = [](TnEstadoDialogoSelecao&) { throw std::runtime_error("janela"); };

            const auto executar = [&] { return pelaAcao ? s.Selecionar() : s.ShowSelecionar({}); };
            if (c.fim == nfErro)
                EXPECT_ANY_THROW(executar());
            else
                EXPECT_EQ(executar(), c.fim == nfConfirmado);

            // Names are checked apart from values: a lost parameter reads as null and would pass
            // for an empty date in the loop below.
            EXPECT_EQ(Nomes(s.nSelecao), NomesEsperados());
            EXPECT_EQ(dialogo.Vistos.size(), c.exibicoes);
            for (int k = 0; k < Colunas.size(); ++k) {
                SCOPED_TRACE(Colunas[k].toStdString());
                EXPECT_EQ(s.PegarValor(Colunas[k] + Ini), c.comoAntes ? QVariant(QDate(2023, 1, k + 1)) : c.inicio);
                EXPECT_EQ(s.PegarValor(Colunas[k] + Fim), c.comoAntes ? QVariant(QDate(2023, 12, k + 1)) : c.final_);
            }
        }
    }
}

TEST(DMSelecao, RefusedCloseShowsTheDialogAgainWithTheValuesAsTyped) {
    TnSelecaoModulo s;
    s.DataModuleCreate();
    TnDialogoEscrito dialogo(
        {{{"31/03/2024", "01/03/2024"}}, {{"31/03/2024", "01/03/2024"}}, {{"01/03/2024", "31/03/2024"}}});
    int exibicao = 0;
    // The second time the start control cannot take the focus.
    dialogo.AntesDeResponder = [&](TnEstadoDialogoSelecao& d) {
        // The hook comes before the close check of the same showing, so the second refusal cannot
        // focus control 0 and the third showing has Foco -1.
        if (++exibicao == 2) d.DefinirPodeFocar(0, false);
    };
    ASSERT_TRUE(s.Selecionar());
    ASSERT_EQ(dialogo.Vistos.size(), 3);
    const QString recusa = nMensagem(QStringLiteral("nVyrSPeriodoSelecaoInvalido"));
    EXPECT_EQ(dialogo.Vistos[0].Nomes, QStringList({"DATATAREFA_MAIORIGUAL", "DATATAREFA_MENORIGUAL"}));
    EXPECT_EQ(dialogo.Vistos[0].Textos, QStringList({"", ""}));
    EXPECT_EQ(dialogo.Vistos[0].Recusa, "");
    EXPECT_EQ(dialogo.Vistos[1].Recusa, recusa);
    EXPECT_EQ(dialogo.Vistos[1].Foco, 0);
    EXPECT_EQ(dialogo.Vistos[1].Textos, QStringList({"31/03/2024", "01/03/2024"}));
    EXPECT_EQ(dialogo.Vistos[2].Recusa, recusa);
    EXPECT_EQ(dialogo.Vistos[2].Foco, -1);
    EXPECT_EQ(s.NomesRecebidos, "DATATAREFA_MAIORIGUAL;DATATAREFA_MENORIGUAL");
    // DATAREQ was never shown; it took its end from the shown pair.
    EXPECT_EQ(s.PegarValor("DataReq_MENORIGUAL"), QVariant(QDate(2024, 3, 31)));
    EXPECT_EQ(s.DataPeriodoAtivo(), "01/03/2024");
}

// The base alone: shows the named parameters (all when none), hands Atualizar
// only the changed names, and refuses without a window to show the dialog.
TEST(DMSelecao, BaseShowsParametersAndWritesTheChangedOnes) {
    class TnSelecaoBase : public TnDMSelecao {
    public:
        int Mostrar = 99;
        QString Nomes;
        int FechamentosRecusados = 0;
        int QuantidadeDeParametrosMostrar() const override { return std::min(Mostrar, nSelecao.Count()); }
        bool Atualizar(TnDialogoSelecao& d, const QString& nomes) override {
            Nomes = nomes;
            return TnDMSelecao::Atualizar(d, nomes);
        }
        // The counter moves on each call: the first aborts, the second says no, the third passes.
        // Starting it at 5 skips both refusals.
        void FormCloseQuery(TnDialogoSelecao& d, bool& podeFechar) override {
            // A silent refusal (Abort) and a "no" both keep the dialog open.
            if (FechamentosRecusados++ == 0) Abort();
            if (FechamentosRecusados == 2) podeFechar = false;
            TnDMSelecao::FormCloseQuery(d, podeFechar);
        }
    };
    TnSelecaoBase s;
    s.CriarParam("A_MAIORIGUAL", QDate(2024, 1, 1));
    s.CriarParam("A_MENORIGUAL", QDate(2024, 1, 31));
    s.CriarParam("B", QDate(2024, 2, 1));

    // No TnDialogoEscrito is alive here, so the hook is null. The inner handler checks the text
    // and rethrows, letting EXPECT_THROW see the type.
    EXPECT_THROW(
        {
            try {
                s.Selecionar();
            } catch (const EnErro& e) {
                EXPECT_EQ(e.Mensagem(), "Seleção de período indisponível");
                throw;
            }
        },
        EnErro);

    {
        TnDialogoEscrito dialogo({{{"01/01/2024", "15/01/2024", "03/02/2024"}},
                                  {{"01/01/2024", "15/01/2024", "03/02/2024"}},
                                  {{"01/01/2024", "15/01/2024", "03/02/2024"}}});
        ASSERT_TRUE(s.Selecionar());
        EXPECT_EQ(dialogo.Vistos.size(), 3);
        EXPECT_EQ(dialogo.Vistos[1].Recusa, "");
        EXPECT_EQ(dialogo.Vistos[0].Nomes, QStringList({"A_MAIORIGUAL", "A_MENORIGUAL", "B"}));
        // A_MAIORIGUAL was typed as it stood, so it is not listed; the end went from 31/01 to
        // 15/01 and B from 01/02 to 03/02.
        EXPECT_EQ(s.Nomes, "A_MENORIGUAL;B");
        EXPECT_EQ(s.PegarValor("A_MAIORIGUAL"), QVariant(QDate(2024, 1, 1)));
        EXPECT_EQ(s.PegarValor("A_MENORIGUAL"), QVariant(QDate(2024, 1, 15)));
        EXPECT_EQ(s.PegarValor("B"), QVariant(QDate(2024, 2, 3)));
    }
    {
        // Named parameters, cut at QuantidadeDeParametrosMostrar, in the selection's order.
        s.Mostrar = 1;
        s.FechamentosRecusados = 5;
        TnDialogoEscrito dialogo({{{"04/02/2024"}}});
        // B is asked for first, but the selection's order puts A_MENORIGUAL before it and the
        // limit of 1 drops B, which keeps the 03/02/2024 of the block above.
        ASSERT_TRUE(s.Selecionar({"b", "a_menorigual"}));
        EXPECT_EQ(dialogo.Vistos[0].Nomes, QStringList({"A_MENORIGUAL"}));
        EXPECT_EQ(s.Nomes, "A_MENORIGUAL");
        EXPECT_EQ(s.PegarValor("A_MENORIGUAL"), QVariant(QDate(2024, 2, 4)));
        EXPECT_EQ(s.PegarValor("B"), QVariant(QDate(2024, 2, 3)));
    }
}

// A subclass that hides parameters without a guard of its own: the action's
// entry point still gives them back, values as they were.
TEST(DMSelecao, ActionRestoresWhatACarelessSubclassHid) {
    class TnSemGuarda : public TnSelecaoModulo {
    public:
        bool ShowSelecionar(const QStringList&) override {
            while (nSelecao.Count() > 2) nSelecao.DeletarParam(nSelecao.Nome(nSelecao.Count() - 1));
            // Changes a shown value before the dialog opens, so a cancel has something to undo
            // too.
            nSelecao.SetarValor(nSelecao.Nome(0), QDate(2030, 1, 1));
            return TnDMSelecao::ShowSelecionar({});
        }
        // Calls the base directly: FCopia is set only by the module's ShowSelecionar, which this
        // class replaces, so the module's Atualizar would use a null pointer.
        bool Atualizar(TnDialogoSelecao& d, const QString& nomes) override {
            TnDMSelecao::Atualizar(d, nomes);
            throw EnErro("falha");
        }
    };
    for (const bool confirmar : {true, false}) {
        TnSemGuarda s;
        s.DataModuleCreate();
        PeriodosOriginais(s);
        const TnSelecao antes = s.nSelecao;
        TnDialogoEscrito dialogo({{{"01/03/2024", "31/03/2024"}, confirmar}});
        if (confirmar)
            EXPECT_THROW(s.Selecionar(), EnErro);
        else
            EXPECT_FALSE(s.Selecionar());
        EXPECT_EQ(s.nSelecao, antes) << confirmar;
    }
}

TEST(DMSelecao, ProgramSelectionMadeOnceThroughTheModuleClassAndKeptOnTheConnection) {
    TnDMConexao* const anterior = nDMConexao;
    TnDMConexao primeira, segunda;
    nDMConexao = &primeira;
    // Drops a selection an earlier test may have left, so the next nSelecaoAtiva has to create one
    // through FnDMSelecaoClass.
    nLiberarSelecaoAtiva();
    FnDMSelecaoClass = &nCriarDMSelecao<TnSelecaoModulo>;

    TnDMSelecao* s = nSelecaoAtiva();
    ASSERT_NE(dynamic_cast<TnSelecaoModulo*>(s), nullptr);
    EXPECT_EQ(s->nSelecao.Count(), 20);  // built in DataModuleCreate
    EXPECT_EQ(primeira.Selecao(), s);
    s->SetarValor("DATAUSO_MAIORIGUAL", QDate(2024, 5, 1));
    EXPECT_EQ(nSelecaoAtiva(), s);

    // A new connection gets the same selection, values kept.
    nDMConexao = &segunda;
    EXPECT_EQ(nSelecaoAtiva(), s);
    EXPECT_EQ(segunda.Selecao(), s);
    EXPECT_EQ(segunda.Selecao()->PegarValor("DataUso_MAIORIGUAL"), QVariant(QDate(2024, 5, 1)));

    nLiberarSelecaoAtiva();
    EXPECT_EQ(segunda.Selecao(), nullptr);
    // With no class set the base itself is created, and its selection starts without parameters.
    FnDMSelecaoClass = nullptr;
    TnDMSelecao* base = nSelecaoAtiva();
    EXPECT_EQ(dynamic_cast<TnSelecaoModulo*>(base), nullptr);
    EXPECT_EQ(base->nSelecao.Count(), 0);

    // Released while segunda is still alive and current; then the global goes back, since both
    // local connections die on return.
    nLiberarSelecaoAtiva();
    nDMConexao = anterior;
}
