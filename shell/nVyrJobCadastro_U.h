// The suite's default job registrations, brought up to date after each
// conversion of the database.
#pragma once

#include <QString>

class TnDMConexao;

struct TnJobPadrao {
    int Codigo;
    QString Nome;
    QString Classe;
    int IntervaloMinutos;
    bool Ativo;
};

class TnVyrJobCadastro {
public:
    TnVyrJobCadastro() = delete;

    static const QString NomeTabela;
    static const QList<TnJobPadrao>& JobsPadrao();
    // Inserts the defaults that are missing and refreshes the name and class
    // of those there; the interval and the active flag stay as the user left them.
    static void DepoisConverter(TnDMConexao& conexao);
};
