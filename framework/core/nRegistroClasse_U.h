// The class registry: classes register by name as their package loads and are
// created by name (CriarDM). Packages reach each other only through it.
#pragma once

#include "nDM_U.h"

#include <QString>
#include <QStringList>
#include <memory>

// Class descriptor: the class-level methods, callable without an instance.
class TnClasse {
public:
    explicit TnClasse(const char* nome) : FNome(QString::fromLatin1(nome)) {}
    virtual ~TnClasse() = default;

    const QString& Nome() const { return FNome; }
    // Component name of an instance: the class name without the leading "T".
    QString NomeComponente() const { return FNome.startsWith(QLatin1Char('T')) ? FNome.mid(1) : FNome; }
    const QString& Pacote() const { return FPacote; }

    virtual TnTipoObjeto PegarTipoObjeto() const = 0;
    virtual QString ChavePrimaria() const = 0;
    virtual QString PegarVerificaSelecao() const = 0;
    virtual TnPerModulos Modulos() const = 0;
    // Built once, on first use.
    virtual const TnDefinicaoForm& Definicao() const = 0;
    virtual void GerarPrincAction(TnActionList& lista, const TnExecuteHandler& handler,
                                  const TnPerModulos& modulos) const = 0;
    // A new instance, owned by the caller.
    std::unique_ptr<TnDM> Criar(TnAction* action = nullptr, const QString& parametro = {},
                                QObject* owner = nullptr) const;

protected:
    virtual TnDM* Instanciar(QObject* owner) const = 0;

private:
    friend class TnRegistro;
    QString FNome;
    QString FPacote;
};

template <class T>
class TnClasseDe final : public TnClasse {
public:
    explicit TnClasseDe(const char* nome) : TnClasse(nome) {}
    TnTipoObjeto PegarTipoObjeto() const override { return T::PegarTipoObjeto(); }
    QString ChavePrimaria() const override { return T::ChavePrimaria(); }
    QString PegarVerificaSelecao() const override { return T::PegarVerificaSelecao(); }
    TnPerModulos Modulos() const override { return T::Modulos(); }
    const TnDefinicaoForm& Definicao() const override {
        if (!FDefinicao) FDefinicao = std::make_unique<TnDefinicaoForm>(T::Definicao());
        return *FDefinicao;
    }
    void GerarPrincAction(TnActionList& lista, const TnExecuteHandler& handler,
                          const TnPerModulos& modulos) const override {
        T::GerarPrincAction(*this, lista, handler, modulos);
    }

protected:
    TnDM* Instanciar(QObject* owner) const override { return new T(owner); }

private:
    mutable std::unique_ptr<TnDefinicaoForm> FDefinicao;
};

// Registers the class on the first call for its name, unregisters on the last.
void nRegisterClass(const TnClasse* classe);
void nUnRegisterClass(const TnClasse* classe);
const TnClasse* nFindClass(const QString& nome);     // case-insensitive; nullptr when none
int nContagemRegistro(const QString& nome);          // registrations held for the name
QList<const TnClasse*> nClassesRegistradas();        // in name order
std::unique_ptr<TnDM> CriarDM(const QString& nome, TnAction* action = nullptr, const QString& parametro = {});

// Package bookkeeping used by the loader.
void nDefinirPacoteCorrente(const QString& pacote);
QString nPacoteCorrente();   // the package whose library is loading, empty otherwise
void nUnRegisterPacote(const QString& pacote);

// Registration guard of one unit: only the first initialisation registers and
// only the last finalisation unregisters.
class TnRegistroUnidade {
public:
    TnRegistroUnidade(const TnClasse* classe, int& contador);
    ~TnRegistroUnidade();
    TnRegistroUnidade(const TnRegistroUnidade&) = delete;
    TnRegistroUnidade& operator=(const TnRegistroUnidade&) = delete;

private:
    const TnClasse* FClasse;
    int& FContador;
};

// In the class's unit: N_REGISTRAR_CLASSE(TnVyrDMTarefa)
#define N_REGISTRAR_CLASSE(T)                                                  \
    namespace {                                                                \
    const TnClasseDe<T> nClasse_##T(#T);                                       \
    int nContador_##T = 0;                                                     \
    const TnRegistroUnidade nRegistro_##T(&nClasse_##T, nContador_##T);        \
    }
