// A process's message list "Mensagem": lines of a kind and a text.
#pragma once

#include <QList>
#include <QString>
#include <functional>

// 0 notice or problem, 1 information and the closing line, 4 count.
struct TnLinhaMensagem {
    int Tipo = 1;
    QString Texto;
};

class TnListaMensagem {
public:
    void Limpar();
    void Adicionar(int tipo, const QString& texto);
    void AdicionarMensagem(const QString& texto, int tipo) { Adicionar(tipo, texto); }
    const QList<TnLinhaMensagem>& Linhas() const { return FLinhas; }
    int Count() const { return static_cast<int>(FLinhas.size()); }
    QStringList Textos() const;

    // A window or the command line follows the list as it grows.
    std::function<void(const TnLinhaMensagem&)> OnAdicionar;
    std::function<void()> OnLimpar;

private:
    QList<TnLinhaMensagem> FLinhas;
};
