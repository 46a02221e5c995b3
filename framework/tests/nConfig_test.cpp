/*
 * Tests settings kept in INI files, both through TnConfig and through the file editor
 * TnArquivoIni. TnConfig answers from an installation file and a separate user file, with
 * in-memory overrides ahead of both. The fixture writes a Windows-style file into a temporary
 * folder before each test and initialises config from it. Many checks compare raw file bytes or
 * open a second TnConfig, because a write must reach the disk and leave the lines it does not
 * concern as they were.
 */
#include "nArquivoIni_U.h"
#include "nConfig_U.h"
#include "nExcecao_U.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as empty, the same as one with no content.
QByteArray LerArquivo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole file. It returns void because ASSERT_TRUE leaves the function with a bare
// return; the bytes are flushed when f is destroyed.
void GravarArquivo(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// An installation file as the older Windows programs left it.
const QByteArray IniWindows =
    "; configurado na instalacao\r\n"
    "[PowerCaminhos]\r\n"
    "Relatorio=C:\\Halvern\\Relatorio\r\n"
    "UsuRelatorio = Usuario\\Relatorio \r\n"
    "Lista=1,2;3\r\n"
    "Espacos=\"  x  \"\r\n"
    "\r\n"
    "[configuracao]\r\n"
    "TEMPOUSO=Sim\r\n";

// Each test gets its own folder, which is removed with its files when dir is destroyed.
class Config : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        programa = dir.filePath("programa");
        usuario = dir.filePath("home/.config/nvyr");  // not there yet
        QDir().mkpath(programa);
        GravarArquivo(programa + "/Halvern.ini", IniWindows);
        config.Inicializar(programa, usuario);
    }
    QTemporaryDir dir;
    QString programa;
    QString usuario;
    TnConfig config;
};

TEST_F(Config, ReadsWindowsFilesLiterallyAndWithoutCase) {
    EXPECT_EQ(config.ArquivoInstalacao(), QDir(programa).filePath("Halvern.ini"));
    EXPECT_EQ(config.Valor("PowerCaminhos", "Relatorio"), "C:\\Halvern\\Relatorio");
    // The file has a space after this value, which is dropped. The quoted Espacos value keeps its
    // outer spaces and loses only the quotes.
    EXPECT_EQ(config.Valor("powercaminhos", "USURELATORIO"), "Usuario\\Relatorio");
    // Commas and semicolons belong to the value; it is not split into a list.
    EXPECT_EQ(config.Valor("PowerCaminhos", "Lista"), "1,2;3");
    EXPECT_EQ(config.Valor("PowerCaminhos", "Espacos"), "  x  ");
    EXPECT_EQ(config.Valor("PowerCaminhos", "Falta", "Relatorio"), "Relatorio");
    EXPECT_EQ(config.Valor("Outra", "Relatorio", "p"), "p");
    EXPECT_TRUE(config.Ligado(TnConfig::ChaveTempoUso));
    EXPECT_FALSE(config.Ligado(TnConfig::ChaveAgendaDesligada));
    // A switch missing from the file takes the second argument, which is false when left out.
    EXPECT_TRUE(config.Ligado(TnConfig::ChaveAgendaDesligada, true));
}

TEST_F(Config, WritingKeepsTheRestOfTheFile) {
    // The existing key is found without case and keeps its spelling in the file; only the value
    // after the equals sign changes.
    config.SetarValor("PowerCaminhos", "relatorio", "D:\\Rel");
    config.SetarValor("Configuracao", "AgendaDesligada", "1");
    // Outer spaces would be lost on the next read, so this value is written in quotes.
    config.SetarValor("Nova Secao", "Chave", " com espaços ");
    const QString texto = QString::fromUtf8(LerArquivo(config.ArquivoInstalacao()));
    EXPECT_TRUE(texto.startsWith("; configurado na instalacao\r\n[PowerCaminhos]\r\nRelatorio=D:\\Rel\r\n"))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains("UsuRelatorio = Usuario\\Relatorio \r\n"));
    EXPECT_TRUE(texto.contains("[configuracao]\r\nTEMPOUSO=Sim\r\nAgendaDesligada=1\r\n"));
    EXPECT_TRUE(texto.endsWith("\r\n\r\n[Nova Secao]\r\nChave=\" com espaços \"\r\n"));

    // A second object has to read the disk, so it cannot answer from what config holds in memory.
    TnConfig outra;
    outra.Inicializar(programa, usuario);
    EXPECT_EQ(outra.Valor("POWERCAMINHOS", "Relatorio"), "D:\\Rel");
    EXPECT_EQ(outra.Valor("nova secao", "chave"), " com espaços ");
    EXPECT_TRUE(outra.Ligado(TnConfig::ChaveAgendaDesligada));
}

TEST_F(Config, WritingKeepsWhatAnotherProgramWroteMeanwhile) {
    // Changes the file after config has already read it. SetarValor must start from the current
    // content, or the new section would be overwritten with the older copy.
    GravarArquivo(config.ArquivoInstalacao(), IniWindows + "[Externa]\r\nK=v\r\n");
    config.SetarValor("PowerCaminhos", "Relatorio", "R");
    TnConfig outra;
    outra.Inicializar(programa, usuario);
    EXPECT_EQ(outra.Valor("Externa", "K"), "v");
    EXPECT_EQ(outra.Valor("PowerCaminhos", "Relatorio"), "R");
}

TEST_F(Config, UserFileIsSeparateAndMadeOnFirstWrite) {
    EXPECT_EQ(config.ValorUsuario("Agenda", "EscalaTempo", "30"), "30");
    config.SetarValorUsuario("Agenda", "EscalaTempo", "15");
    EXPECT_TRUE(QFile::exists(QDir(usuario).filePath("Usuario.ini")));
    EXPECT_EQ(config.ValorUsuario("agenda", "escalatempo"), "15");
    // The two files are not searched together: a user setting is not visible through Valor.
    EXPECT_EQ(config.Valor("Agenda", "EscalaTempo", "none"), "none");
    EXPECT_EQ(LerArquivo(config.ArquivoInstalacao()), IniWindows);
}

TEST_F(Config, OverridesComeFirstUntilCleared) {
    config.Sobrepor("configuracao", "tempouso", "0");
    config.Sobrepor("Agenda", "EscalaTempo", "60");
    EXPECT_FALSE(config.Ligado(TnConfig::ChaveTempoUso));
    // One set of overrides serves both lookups, Valor and ValorUsuario, and wins over the default
    // passed in.
    EXPECT_EQ(config.ValorUsuario("AGENDA", "escalatempo", "30"), "60");
    EXPECT_EQ(LerArquivo(config.ArquivoInstalacao()), IniWindows) << "overrides never reach the file";
    config.LimparSobreposicoes();
    EXPECT_TRUE(config.Ligado(TnConfig::ChaveTempoUso));
}

TEST_F(Config, FailuresAreReportedAndLeaveNoTrace) {
    // Each of these would change how the file reads back: a line break starts a new line, an
    // equals sign in the key moves the split, and a bracket ends the section name early.
    EXPECT_THROW(config.SetarValor("A", "B", "linha\nquebrada"), EnErro);
    EXPECT_THROW(config.SetarValor("A", "B=C", "v"), EnErro);
    EXPECT_THROW(config.SetarValor("A]", "B", "v"), EnErro);
    EXPECT_THROW(config.SetarValor("", "B", "v"), EnErro);
    EXPECT_EQ(LerArquivo(config.ArquivoInstalacao()), IniWindows);

    // A program folder that cannot take the file.
    TnConfig semPasta;
    semPasta.Inicializar(dir.filePath("nao/existe"), usuario);
    EXPECT_THROW(semPasta.SetarValor("A", "B", "v"), EnErro);
    // The failed write leaves nothing in memory either, so the default is returned.
    EXPECT_EQ(semPasta.Valor("A", "B", "padrao"), "padrao");

    TnConfig naoIniciada;
    EXPECT_FALSE(naoIniciada.Inicializado());
    // Before Inicializar, reading gives the defaults but writing throws, as there is no file to
    // write to.
    EXPECT_EQ(naoIniciada.Valor("A", "B", "p"), "p");
    EXPECT_FALSE(naoIniciada.Ligado("X"));
    EXPECT_THROW(naoIniciada.SetarValorUsuario("A", "B", "v"), EnErro);
}

TEST_F(Config, LegacyEncodingIsRead) {
    // The single byte F3 is ó in the old Windows encoding and is not valid UTF-8 here, which is
    // how the two can be told apart. The second file has a byte order mark, which must be skipped
    // for its first section to be found.
    GravarArquivo(config.ArquivoInstalacao(), "[Geral]\r\nTitulo=Relat\xf3rio\r\n");
    config.Recarregar();
    EXPECT_EQ(config.Valor("Geral", "Titulo"), QStringLiteral("Relatório"));
    GravarArquivo(config.ArquivoInstalacao(), "\xef\xbb\xbf[Geral]\nTitulo=Relat\xc3\xb3rio\n");
    config.Recarregar();
    EXPECT_EQ(config.Valor("Geral", "Titulo"), QStringLiteral("Relatório"));
}

TEST(ConfigLigado, SwitchTexts) {
    for (const char* v : {"1", "S", "sim", "SIM", "True", "on", "yes", " t "}) EXPECT_TRUE(TnConfig::TextoLigado(v)) << v;
    // The default is for blank text only. Any other unrecognised text, such as "2", means off even
    // when the default is true.
    for (const char* v : {"0", "N", "nao", "false", "off", "2", "x"}) EXPECT_FALSE(TnConfig::TextoLigado(v, true)) << v;
    EXPECT_TRUE(TnConfig::TextoLigado("", true));
    EXPECT_FALSE(TnConfig::TextoLigado("  ", false));
    EXPECT_EQ(&nConfig(), &nConfig());
}

TEST(ConfigProduto, EditionFromTheSettingsStandardOtherwise) {
    const QList<std::pair<const char*, int>> casos{{"2", 2}, {" 1 ", 1}, {"0", 0}, {"", 0}, {"imob", 0}};
    for (const auto& [texto, edicao] : casos) {
        nConfig().Sobrepor(TnConfig::SecaoConfiguracao, TnConfig::ChaveProduto, texto);
        EXPECT_EQ(PegarProduto(), edicao) << texto;
    }
    // The overrides sit in the one shared configuration and would otherwise carry over into later
    // tests.
    nConfig().LimparSobreposicoes();
}

TEST(ArquivoIni, SectionsKeysAndRemoval) {
    QTemporaryDir dir;
    const QString caminho = dir.filePath("m.ini");
    // The second [A] is the same name as [a] without case. Its k3 cannot be reached by name, but
    // it stays in the file, as do the comment and the repeated K1.
    GravarArquivo(caminho, "[a]\nk1=1\n# nota\nK1=repetida\nk2=2\n[A]\nk3=3\n[b]\n");
    TnArquivoIni ini(caminho);
    EXPECT_EQ(ini.Secoes(), (QStringList{"a", "b"}));
    EXPECT_EQ(ini.Chaves("A"), (QStringList{"k1", "k2"}));
    EXPECT_EQ(ini.Ler("a", "k1"), "1") << "the first of repeated keys wins";
    EXPECT_FALSE(ini.Existe("a", "k3")) << "a repeated section is not merged";
    ini.Remover("a", "k2");
    // Removing a key that is not there does nothing and raises no error.
    ini.Remover("a", "falta");
    ini.Escrever("b", "novo", "v");
    EXPECT_TRUE(ini.Alterado());
    ini.Gravar();
    EXPECT_FALSE(ini.Alterado());
    EXPECT_EQ(LerArquivo(caminho), "[a]\nk1=1\n# nota\nK1=repetida\n[A]\nk3=3\n[b]\nnovo=v\n");
}

}  // namespace
