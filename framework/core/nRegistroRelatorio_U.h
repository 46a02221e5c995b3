// The reports of the packages, registered by name as each library loads.
// Headless: a package declares its reports without any window code.
#pragma once

#include "nRelatorio_U.h"

#include <QString>
#include <QStringList>
#include <functional>

// Builds a fresh definition on each call, so a run may not leak into the next.
using TnFabricaRelatorio = std::function<TnRelatorio()>;

class TnRelatorioRegistrado {
public:
    const QString& Nome() const { return FNome; }
    const QString& Pacote() const { return FPacote; }   // the package whose library registered it
    TnRelatorio Criar() const;                            // Nome set to the registered name when empty

private:
    friend struct TnRegistroRelatorios;
    int FId = 0;
    QString FNome;
    QString FPacote;
    TnFabricaRelatorio FFabrica;
};

// A name registered twice is found as its first registration until that one
// is removed. The answer is the registration's handle for nUnRegistrarRelatorio.
int nRegistrarRelatorio(const QString& nome, TnFabricaRelatorio fabrica);
void nUnRegistrarRelatorio(int registro);
const TnRelatorioRegistrado* nFindRelatorio(const QString& nome);   // case-insensitive; nullptr when none
QStringList nRelatoriosRegistrados();                                // in name order
// What a user reads for the report: its title; the name when it has none
// or none is registered.
QString nTituloRelatorio(const QString& nome);
// Forgets every report a package registered; runs by itself when the loader
// closes a package.
void nUnRegisterRelatoriosPacote(const QString& pacote);

// Registers while the library loads, unregisters when it unloads.
class TnRegistroRelatorioUnidade {
public:
    TnRegistroRelatorioUnidade(const char* nome, TnFabricaRelatorio fabrica)
        : FRegistro(nRegistrarRelatorio(QString::fromLatin1(nome), std::move(fabrica))) {}
    ~TnRegistroRelatorioUnidade() { nUnRegistrarRelatorio(FRegistro); }
    TnRegistroRelatorioUnidade(const TnRegistroRelatorioUnidade&) = delete;
    TnRegistroRelatorioUnidade& operator=(const TnRegistroRelatorioUnidade&) = delete;

private:
    int FRegistro;
};

// In the report's unit: N_REGISTRAR_RELATORIO(nVyrRRTarefa, &DefinicaoTarefa)
#define N_REGISTRAR_RELATORIO(NOME, FABRICA) \
    namespace {                              \
    const TnRegistroRelatorioUnidade nRegistroRelatorio_##NOME(#NOME, FABRICA); \
    }
