// The program's command line: runs any registered process as a job.
//   nvyr init [--user NAME]
//   nvyr run CLASS [pNAME=VALUE ...] [--answer TEXT ...]
//   nvyr classes
// --database PATH|postgresql://user@host:port/db selects the database; the
// options may stand before or after the command word.
#pragma once

#include "nPacote_U.h"

#include <QString>
#include <QStringList>

class TnDMConexao;

struct TnLinhaComando {
    QString Comando;            // init, run, classes; empty: start the desktop
    QString Banco;              // --database
    QString Usuario;            // --user
    QStringList Respostas;      // --answer, in order
    QString Classe;             // run CLASS
    QStringList Atribuicoes;    // pNAME=VALUE, in order
    bool Ajuda = false;

    // Raises EnErro on words it does not understand.
    static TnLinhaComando Analisar(const QStringList& argumentos);
};

// Runs the command; answers the exit code (0 done, 1 refused or failed, or
// done with rows the process refused),
// or -1 when the arguments name no command (the desktop starts).
int nExecutarLinhaComando(const QStringList& argumentos);

// Start-up shared by the desktop and the jobs: opens the database, loads the
// module's packages (and those NVYR_PACOTES_EXTRA names, ':'-separated) and
// converts the schema. The connection becomes nDMConexao. Only with criar
// may a new SQLite file be made.
// A package the hook refuses is not loaded (the desktop passes its menu's
// PodeAbrirPacote).
void nAbrirBancoDoPrograma(const QString& banco, bool criar, const TnPacotes::TnPodeAbrirPacote& pode = {});
void nCarregarPacotesDoPrograma(const TnPacotes::TnPodeAbrirPacote& pode = {});
void nFecharBancoDoPrograma();

// Reads a password from NVYR_PASSWORD or from the terminal without echo.
QString nLerSenha(const QString& pergunta, bool confirmar);
