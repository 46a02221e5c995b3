// Opens the module's package libraries. A package that fails to load is
// reported with a reason and the program goes on without it.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QLibrary;

class TnPacotes {
public:
    using TnPodeAbrirPacote = std::function<bool(const QString& nome)>;

    TnPacotes();
    ~TnPacotes();

    static const QStringList& PacotesDoModulo();   // the six packages, in load order
    static QString PastaDoPrograma();               // where the program and its packages live

    // Opens each package from the folder, asking the hook first; false when
    // the package was refused or failed (the reason goes to Erros()). A
    // package refused or failed once is neither asked nor tried again.
    bool Abrir(const QString& pasta, const QString& nome, const TnPodeAbrirPacote& pode = {});
    void AbrirTodos(const QString& pasta, const TnPodeAbrirPacote& pode = {});
    void Fechar(const QString& nome);
    void FecharTodos();

    bool Aberto(const QString& nome) const;
    QStringList Abertos() const;
    const QStringList& Erros() const { return FErros; }

private:
    struct TnPacote {
        QString Nome;
        std::unique_ptr<QLibrary> Biblioteca;
    };
    std::vector<TnPacote> FPacotes;
    QStringList FErros;
    QStringList FRecusados;   // refused or failed: not asked nor tried again
};

TnPacotes& nPacotes();
