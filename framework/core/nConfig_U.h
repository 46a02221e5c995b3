// Configuration of the installation (Halvern.ini in the program's folder) and
// of the user (an ini in the user's configuration folder), reached through nConfig().
#pragma once

#include "nArquivoIni_U.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <memory>

class TnConfig {
public:
    static inline const QString NomeArquivo = QStringLiteral("Halvern.ini");
    static inline const QString NomeArquivoUsuario = QStringLiteral("Usuario.ini");
    // Section of the switches that Ligado reads.
    static inline const QString SecaoConfiguracao = QStringLiteral("Configuracao");
    // Switches of the framework, in SecaoConfiguracao of the installation file.
    static inline const QString ChaveAgendaDesligada = QStringLiteral("AgendaDesligada");
    static inline const QString ChaveTempoUso = QStringLiteral("TempoUso");
    // The suite's edition, in SecaoConfiguracao of the installation file.
    static inline const QString ChaveProduto = QStringLiteral("Produto");

    TnConfig();
    ~TnConfig();

    // pastaUsuario empty: the user's configuration folder (QStandardPaths::AppConfigLocation).
    // Reads both files; calling it again starts over with the new folders.
    void Inicializar(const QString& pastaPrograma, const QString& pastaUsuario = {});
    bool Inicializado() const;
    QString PastaPrograma() const;
    QString PastaUsuario() const;
    QString ArquivoInstalacao() const;
    QString ArquivoUsuario() const;
    // Reads the files again (another program may have changed them).
    void Recarregar();

    // Sections and keys without regard to case; the value as written in the file.
    QString Valor(const QString& secao, const QString& chave, const QString& padrao = {}) const;
    QString ValorUsuario(const QString& secao, const QString& chave, const QString& padrao = {}) const;
    // Written to the file at once; EnErro when it cannot be written or before Inicializar.
    void SetarValor(const QString& secao, const QString& chave, const QString& valor);
    void SetarValorUsuario(const QString& secao, const QString& chave, const QString& valor);

    // A switch of SecaoConfiguracao: "1", "S", "Sim", "True", "On", "Yes" (any case) are on.
    bool Ligado(const QString& chave, bool padrao = false) const;
    static bool TextoLigado(const QString& valor, bool padrao = false);

    // In memory only, ahead of both files (tests, command-line options).
    void Sobrepor(const QString& secao, const QString& chave, const QString& valor);
    void LimparSobreposicoes();

private:
    static QString ChaveSobreposicao(const QString& secao, const QString& chave);
    QString Ler(bool usuario, const QString& secao, const QString& chave, const QString& padrao) const;
    void Escrever(bool usuario, const QString& secao, const QString& chave, const QString& valor);

    mutable QMutex FMutex;
    QString FPastaPrograma;
    QString FPastaUsuario;
    std::unique_ptr<TnArquivoIni> FInstalacao;
    std::unique_ptr<TnArquivoIni> FUsuario;
    QHash<QString, QString> FSobreposicoes;
};

TnConfig& nConfig();

// Editions of the suite: the standard one and the real-estate one.
constexpr int nProdutoPadrao = 0;
constexpr int nProdutoImobiliario = 2;
// The running suite's edition (Produto in SecaoConfiguracao); the standard
// edition when unset or not a number.
int PegarProduto();
