// The schema as C++ data: each package declares its tables once, beside the
// classes that own them; the framework creates or converts the database to it.
#pragma once

#include "nGancho_U.h"
#include "nTipoDado_U.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TnDMConexao;

struct TnColuna {
    QString Nome;
    TnTipoDado Tipo = ftString;
    int Tamanho = 0;            // text length
    int Escala = 0;             // decimals of a fixed-point column
    bool Obrigatorio = false;
    QString Padrao;             // SQL default expression, as written
};

struct TnIndice {
    QString Nome;
    QStringList Colunas;
    bool Unico = false;
};

struct TnReferencia {
    QStringList Colunas;
    QString Tabela;
    QStringList ColunasDestino;
    bool Cascata = false;       // deleting the referenced row deletes this table's rows
};

struct TnTabela {
    QString Nome;
    QList<TnColuna> Colunas;
    QStringList Chave;
    QList<TnIndice> Indices = {};
    QList<TnReferencia> Referencias = {};   // made when the table is created

    const TnColuna* Coluna(const QString& nome) const;
};

// Column helpers, so a declaration reads like the table.
TnColuna nColSmallInt(const QString& nome, bool obrigatorio = false);
TnColuna nColInteger(const QString& nome, bool obrigatorio = false);
TnColuna nColLargeInt(const QString& nome, bool obrigatorio = false);
TnColuna nColString(const QString& nome, int tamanho, bool obrigatorio = false);
TnColuna nColDecimal(const QString& nome, int escala, bool obrigatorio = false);
TnColuna nColDate(const QString& nome, bool obrigatorio = false);
TnColuna nColDateTime(const QString& nome, bool obrigatorio = false);
TnColuna nColMemo(const QString& nome);
TnColuna nColBlob(const QString& nome);

// Declared tables, in declaration order; a package's tables go with it.
void nDeclararTabela(const TnTabela& tabela);
void nEsquecerTabelasDoPacote(const QString& pacote);
QList<TnTabela> nTabelasDeclaradas();
const TnTabela* nTabelaDeclarada(const QString& nome);

// In a unit: N_DECLARAR_TABELA(Tarefa, { "TAREFA", {...}, {"CODIGOTAREFA"} })
struct TnDeclaracaoTabela {
    explicit TnDeclaracaoTabela(const TnTabela& t) { nDeclararTabela(t); }
};
#define N_DECLARAR_TABELA(ID, ...) \
    namespace {                    \
    const TnDeclaracaoTabela nTabela_##ID(TnTabela __VA_ARGS__); \
    }

// Whether the table exists, and with coluna whether it has that column
// (names in any case).
bool nTabelaCampoExiste(TnDMConexao& conexao, const QString& tabela, const QString& coluna = {});

// Creates what is missing (tables, columns, indexes) and never drops data,
// a referenced table before the tables that reference it; then runs the
// FDepoisConverter hook. Answers the statements it ran.
QStringList nConverterBanco(TnDMConexao& conexao);
QStringList nConverterBanco(TnDMConexao& conexao, const QList<TnTabela>& tabelas);

extern TnGancho<void(TnDMConexao&)> FDepoisConverter;
