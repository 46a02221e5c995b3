/*
 * Reads and writes settings kept in two ini files, one for the installation and one for the user,
 * with in-memory overrides that win over both. Inicializar sets the folders and creates the file
 * objects; before it, reads answer the override or the default and writes raise. The public
 * getters and setters go through Ler and Escrever. One mutex guards the shared state, and no
 * method that holds it calls another that takes it.
 */
#include "nConfig_U.h"

#include "nExcecao_U.h"
#include "nMensagens_U.h"

#include <QDir>
#include <QStandardPaths>

TnConfig::TnConfig() = default;
TnConfig::~TnConfig() = default;

// The single instance, built on the first call; C++ makes that construction happen once even with
// several threads.
TnConfig& nConfig() {
    static TnConfig config;
    return config;
}

// A second call replaces both file objects but leaves the overrides in place.
void TnConfig::Inicializar(const QString& pastaPrograma, const QString& pastaUsuario) {
    QMutexLocker trava(&FMutex);
    FPastaPrograma = QDir(pastaPrograma).absolutePath();
    FPastaUsuario = pastaUsuario.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                                           : QDir(pastaUsuario).absolutePath();
    FInstalacao = std::make_unique<TnArquivoIni>(QDir(FPastaPrograma).filePath(NomeArquivo));
    FUsuario = std::make_unique<TnArquivoIni>(QDir(FPastaUsuario).filePath(NomeArquivoUsuario));
}

bool TnConfig::Inicializado() const {
    QMutexLocker trava(&FMutex);
    return FInstalacao != nullptr;
}

QString TnConfig::PastaPrograma() const {
    QMutexLocker trava(&FMutex);
    return FPastaPrograma;
}

QString TnConfig::PastaUsuario() const {
    QMutexLocker trava(&FMutex);
    return FPastaUsuario;
}

QString TnConfig::ArquivoInstalacao() const {
    QMutexLocker trava(&FMutex);
    return FInstalacao ? FInstalacao->Caminho() : QString();
}

QString TnConfig::ArquivoUsuario() const {
    QMutexLocker trava(&FMutex);
    return FUsuario ? FUsuario->Caminho() : QString();
}

void TnConfig::Recarregar() {
    QMutexLocker trava(&FMutex);
    if (FInstalacao) FInstalacao->Recarregar();
    if (FUsuario) FUsuario->Recarregar();
}

// Lower case makes the lookup ignore case. The newline keeps pairs apart: "ab" with "c" and "a"
// with "bc" give different keys. The key does not say which file is meant, so one override hides
// the value in both.
QString TnConfig::ChaveSobreposicao(const QString& secao, const QString& chave) {
    return secao.toLower() + QLatin1Char('\n') + chave.toLower();
}

QString TnConfig::Ler(bool usuario, const QString& secao, const QString& chave, const QString& padrao) const {
    QMutexLocker trava(&FMutex);
    const TnArquivoIni* ini = usuario ? FUsuario.get() : FInstalacao.get();
    const auto s = FSobreposicoes.constFind(ChaveSobreposicao(secao, chave));
    if (s != FSobreposicoes.cend()) return *s;
    return ini ? ini->Ler(secao, chave, padrao) : padrao;
}

// The lock is held from the reload to the save, so threads sharing this object cannot mix their
// writes. An override of the same key still wins later reads.
void TnConfig::Escrever(bool usuario, const QString& secao, const QString& chave, const QString& valor) {
    QMutexLocker trava(&FMutex);
    TnArquivoIni* ini = usuario ? FUsuario.get() : FInstalacao.get();
    if (!ini) throw EnErro(nMensagem(QStringLiteral("nFwSConfigNaoInicializada")));
    // Read again first so that what another program wrote meanwhile is kept.
    ini->Recarregar();
    ini->Escrever(secao, chave, valor);
    if (!ini->Alterado()) return;
    // Only the user's folder is created on demand; the program folder must already exist.
    if (usuario) QDir().mkpath(FPastaUsuario);
    try {
        ini->Gravar();
    } catch (...) {
        ini->Recarregar();  // memory keeps what the file holds
        throw;
    }
}

QString TnConfig::Valor(const QString& secao, const QString& chave, const QString& padrao) const {
    return Ler(false, secao, chave, padrao);
}

QString TnConfig::ValorUsuario(const QString& secao, const QString& chave, const QString& padrao) const {
    return Ler(true, secao, chave, padrao);
}

void TnConfig::SetarValor(const QString& secao, const QString& chave, const QString& valor) {
    Escrever(false, secao, chave, valor);
}

void TnConfig::SetarValorUsuario(const QString& secao, const QString& chave, const QString& valor) {
    Escrever(true, secao, chave, valor);
}

// Blank text answers padrao. Other text is true only when listed, whatever padrao says: " Sim "
// gives true, while "0" and "abc" give false.
bool TnConfig::TextoLigado(const QString& valor, bool padrao) {
    static const QStringList ligados{QStringLiteral("1"),    QStringLiteral("s"),  QStringLiteral("sim"),
                                     QStringLiteral("true"), QStringLiteral("on"), QStringLiteral("yes"),
                                     QStringLiteral("t"),    QStringLiteral("y")};
    const QString v = valor.trimmed();
    if (v.isEmpty()) return padrao;
    return ligados.contains(v, Qt::CaseInsensitive);
}

// The whole trimmed text must be a number: "12" gives 12, but "12a" or a blank gives
// nProdutoPadrao.
int PegarProduto() {
    bool numero = false;
    const int codigo = nConfig().Valor(TnConfig::SecaoConfiguracao, TnConfig::ChaveProduto).trimmed().toInt(&numero);
    return numero ? codigo : nProdutoPadrao;
}

bool TnConfig::Ligado(const QString& chave, bool padrao) const {
    return TextoLigado(Valor(SecaoConfiguracao, chave), padrao);
}

// Kept in memory only and never saved to a file; Recarregar does not clear it, LimparSobreposicoes
// does.
void TnConfig::Sobrepor(const QString& secao, const QString& chave, const QString& valor) {
    QMutexLocker trava(&FMutex);
    FSobreposicoes.insert(ChaveSobreposicao(secao, chave), valor);
}

void TnConfig::LimparSobreposicoes() {
    QMutexLocker trava(&FMutex);
    FSobreposicoes.clear();
}
