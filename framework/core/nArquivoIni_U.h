// Ini files as the installations keep them: sections and keys without regard
// to case, values taken literally to the end of the line (backslashes in
// Windows paths, ";" and "," included), comments and order kept on writing.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TnArquivoIni {
public:
    // Reads the file when it exists; a missing file is an empty one.
    explicit TnArquivoIni(const QString& caminho = {});

    const QString& Caminho() const { return FCaminho; }
    void Recarregar();

    bool Existe(const QString& secao, const QString& chave) const;
    QString Ler(const QString& secao, const QString& chave, const QString& padrao = {}) const;
    // Raises EnErro for names that the file cannot hold and for line breaks in values.
    void Escrever(const QString& secao, const QString& chave, const QString& valor);
    void Remover(const QString& secao, const QString& chave);

    QStringList Secoes() const;
    QStringList Chaves(const QString& secao) const;

    bool Alterado() const { return FAlterado; }
    // Written whole in one step (a crash leaves the old file); raises EnErro on failure.
    void Gravar();

private:
    struct TnLinha {
        QString Chave;  // empty for comments and blank lines
        QString Valor;
        QString Original;  // the line as read; empty once changed
    };
    struct TnSecao {
        QString Nome;
        QString Original;
        QList<TnLinha> Linhas;
    };

    const TnSecao* AcharSecao(const QString& secao) const;
    TnSecao* AcharSecao(const QString& secao);
    static qsizetype AcharChave(const TnSecao& s, const QString& chave);
    void Interpretar(const QString& texto);

    QString FCaminho;
    QList<TnLinha> FPreambulo;  // lines before the first section
    QList<TnSecao> FSecoes;
    QString FFimLinha = QStringLiteral("\n");
    bool FAlterado = false;
};
