// Stand-in for the payables module's person function: the finance-side
// person of a suite person, found or inserted.
#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

class TnDMConexao;

// The payables module's yes/no enumeration and its stored values.
enum class TDicSimNao { Sim, Nao };
int nValorSimNao(TDicSimNao valor);

struct TPessoaFinanceiro {
    QString InscrFederal;
    int TipoInscr = 0;
    QString Nome;
    QString NomeFantasia;
    int Fornecedor = 0;   // a TDicSimNao stored value
    QDateTime DataHoraLcto;
    int CodigoPessoa = 0;
};

// The code of the finance-side person of the record's suite person (or, for a
// person not linked yet, of the same federal registration), inserting one
// with the next code when none exists.
int BuscarouInserirPessoaFin(const TPessoaFinanceiro& pessoa, TnDMConexao* conexao = nullptr);
