/*
 * Checks the message catalogue, where nMensagem looks up a text by identifier and fills its
 * numbered placeholders in the manner of nFormatar. An unknown identifier comes back as itself, so
 * a misspelling shows on screen instead of raising an error. The remaining tests walk the
 * identifiers given by nMensagemIds and check their form and their placeholders against a table of
 * argument counts, which has to be kept in step with the catalogue.
 */
#include "nMensagens_U.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

TEST(Mensagens, LookupAndUnknownIds) {
    EXPECT_EQ(nMensagem("nFwSCampoObrigatorio"), QStringLiteral("O campo %1 é obrigatório."));
    EXPECT_TRUE(nMensagemExiste("nVyrSPercentualRateioInvalido"));
    EXPECT_NE(nMensagem("nVyrSPercentualRateioInvalido"), "nVyrSPercentualRateioInvalido");
    // Unknown or misspelt: the identifier itself, formatted or not.
    EXPECT_FALSE(nMensagemExiste("nVyrSNaoExiste"));
    EXPECT_EQ(nMensagem("nVyrSNaoExiste"), "nVyrSNaoExiste");
    EXPECT_EQ(nMensagem("nVyrSNaoExiste", "x"), "nVyrSNaoExiste");
    // The lookup is case-sensitive: the same letters in lower case are an unknown identifier.
    EXPECT_EQ(nMensagem("nvyrspercentualrateioinvalido"), "nvyrspercentualrateioinvalido");
}

// All placeholders are replaced in a single scan of the original text. Chained QString::arg calls
// would turn "%1 e %2" with "%2" and "x" into "x e x". "%10" is read as the tenth argument, not as
// "%1" followed by 0, and a number without an argument stays as it is.
TEST(Mensagens, FormattingIsOnePass) {
    const struct {
        const char* Texto;
        QStringList Args;
        const char* Esperado;
    } casos[] = {
        {"O campo %1 é obrigatório.", {"Nome"}, "O campo Nome é obrigatório."},
        {"%2 antes de %1", {"a", "b"}, "b antes de a"},
        {"%1 e %2", {"%2", "x"}, "%2 e x"},  // an argument is never read as a placeholder
        {"%1%", {"50"}, "50%"},
        {"100%", {"x"}, "100%"},
        {"%3 falta", {"a", "b"}, "%3 falta"},
        {"%1 %1", {"x"}, "x x"},
        {"%10;%1", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "dez"}, "dez;1"},
        {"sem marcas", {}, "sem marcas"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        EXPECT_EQ(nFormatar(QString::fromUtf8(c.Texto), c.Args), QString::fromUtf8(c.Esperado));
    }
    // Arguments may be of mixed types; here a text, an int and a long long.
    EXPECT_EQ(nMensagem("nFwSValorForaFaixa", "Dia", 1, 31LL), "O valor do campo Dia deve estar entre 1 e 31.");
    EXPECT_EQ(nMensagem("nVyrSAlterarEstrPTarefaResultado", 12), "Tarefas alteradas: 12.");
}

TEST(Mensagens, CatalogueIsWellFormed) {
    const QStringList ids = nMensagemIds();
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), ids.size()) << "duplicate identifier";
    for (const QString& id : ids) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_TRUE(id.startsWith("nVyrS") || id.startsWith("nJupS") || id.startsWith("nZubS") || id.startsWith("nFwS"));
        const QString texto = nMensagem(id);
        EXPECT_FALSE(texto.trimmed().isEmpty());
        EXPECT_EQ(texto, texto.trimmed());
        EXPECT_FALSE(texto.contains("%s") || texto.contains("%d")) << "placeholders are %1..%n";
    }
}

// Callers fill these with arguments in a fixed order; a wording that drops or
// adds a placeholder would show a raw "%2" or lose a value.
TEST(Mensagens, PlaceholdersMatchTheirCallers) {
    // Number of arguments for each message. An identifier left out counts as zero, so a new
    // message with placeholders fails the test until it is added here.
    const QHash<QString, int> argumentos{
        {"nFwSCampoObrigatorio", 1},
        {"nFwSValorForaFaixa", 3},
        {"nFwSValorMenorMinimo", 2},
        {"nFwSValorMaiorMaximo", 2},
        {"nFwSBancoNaoAbre", 2},
        {"nFwSSemDireito", 2},
        {"nFwSBancoOcupado", 1},
        {"nFwSPastaNaoExiste", 1},
        {"nFwSClasseDesconhecida", 1},
        {"nFwSParametroDesconhecido", 1},
        {"nFwSIntervaloInvalido", 2},
        {"nFwSIntervaloColunaInvalida", 1},
        {"nFwSIntervaloTipoInvalido", 1},
        {"nFwSConfigNaoGravada", 2},
        {"nFwSIniNomeInvalido", 1},
        {"nFwSIniValorInvalido", 1},
        {"nVyrSValorPeriodoDiaInvalido", 2},
        {"nVyrSAlterarEstrPTarefaErroFormato", 2},
        {"nVyrSAlterarEstrPTarefaResultado", 1},
        {"nVyrSAlterarEstrPCustoEscritErroFormato", 2},
        {"nVyrSAlterarEstrPCustoEscritResultado", 1},
        {"nVyrSSemUnidadeMedidaConversao", 2},
        {"nVyrSUsuarioNaoCadastrado", 1},
        {"nFwSPaginaInternetInvalida", 1},
        {"nFwSEmailInvalido", 1},
        {"nVyrSDoctoEstabRecusado", 4},
        {"nVyrSAgendaConflito", 1},
        {"nVyrSAgendaUsuariosInvalidos", 1},
        {"nFwSPessoaNaoCadastrada", 1},
        {"nFwSPessoaAmbigua", 1},
    };
    static const QRegularExpression marca(QStringLiteral("%([0-9]+)"));
    for (const QString& id : nMensagemIds()) {
        SCOPED_TRACE(id.toStdString());
        QSet<int> usados;
        for (const auto& m : marca.globalMatch(nMensagem(id))) usados.insert(m.captured(1).toInt());
        QSet<int> esperados;
        for (int i = 1; i <= argumentos.value(id, 0); ++i) esperados.insert(i);
        // Comparing sets allows a placeholder to repeat or change order, but with 3 arguments the
        // text must use exactly %1, %2 and %3.
        EXPECT_EQ(usados, esperados);
    }
    // The loop above visits only what the catalogue holds, so a message that was renamed or
    // removed would go unnoticed without this check.
    for (auto it = argumentos.begin(); it != argumentos.end(); ++it)
        EXPECT_TRUE(nMensagemExiste(it.key())) << it.key().toStdString();
}

}  // namespace
