// What the task reports share: the names behind a row's codes, read once per
// run, and totals of expected minutes shown as hours.
#pragma once

#include "nRelatorio_U.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>

// The data set a register's reports walk: the register's own, by its
// component name.
inline constexpr const char* nVyrDataSetRelatorio = "nClientDataSet";

// "code - name"; the code alone when no row has it; "" without a code.
class TnVyrNomesRelatorio {
public:
    QString Empresa(const QVariant& empresa);
    QString Estab(const QVariant& empresa, const QVariant& estab);
    QString Tarefa(const QVariant& tarefa);   // with the classification: "1.01 - Apuração do ICMS"
    QString Usuario(const QVariant& usuario);
    QString Contato(const QVariant& contato);
    QString Material(const QVariant& material);   // of the office's materials
    // A code of a small table by its description column ("FORMA" + "CONTATO").
    QString Descricao(const QString& tabela, const QString& coluna, const QString& descricao, const QVariant& codigo);
    QString TipoDocto(const QVariant& tipo);

private:
    QString Ler(const QString& chave, const QString& tabela, const QString& colunas, const QString& condicao);
    QHash<QString, QString> FLidos;
};
using TnVyrNomes = std::shared_ptr<TnVyrNomesRelatorio>;

// A band of column headings in bold, with a rule under it.
struct TnVyrColuna {
    QString Titulo;
    double Esquerda, Largura;
    bool Direita = false;
    QString Coluna;   // the report's column it heads, which places it
};
TnBandaRelatorio nVyrCabecalhoColunas(const QList<TnVyrColuna>& colunas);
// A column of a report laid out by the engine: its heading, which also names
// it, the least width it takes, whether it stretches for its texts and whether
// its heading sits to the right.
struct TnVyrColunaRelatorio {
    QString Titulo;
    double Largura;
    bool Estica = false;
    bool Direita = false;
};
// Declares the report's columns, the first at esquerda, and the page heading
// band over them.
void nVyrColunas(TnRelatorio& r, double esquerda, const QList<TnVyrColunaRelatorio>& colunas);
// A column of a plain register list: its heading over the field it prints.
struct TnVyrColunaLista {
    QString Titulo;
    QString Campo;
    double Esquerda, Largura;
    bool Direita = false;
    TnExpressaoRelatorio Texto = {};   // set: printed instead of the field
};
// A register's rows one a line under bold headings, counted at the end after
// `contagem` ("Tipos:").
TnRelatorio nVyrRelatorioLista(const QString& titulo, const QString& atividade, const QString& ordem,
                               const QList<TnVyrColunaLista>& colunas, const QString& contagem);
// A group by a field, its heading shaded with the text in bold.
TnGrupoRelatorio nVyrGrupoSombreado(const QString& nome, const QString& campo, TnExpressaoRelatorio texto);
// The company group of the reports by establishment: "Empresa: code - name".
TnGrupoRelatorio nVyrGrupoEmpresa(const TnVyrNomes& nomes);
// The establishment group under it: "Matriz / Filial: code - name".
TnGrupoRelatorio nVyrGrupoFilial(const TnVyrNomes& nomes);

// Adds to the band, on the column, the sum of PREVISAOHORA (minutes) of the
// report or of the group level, shown as hours.
void nVyrTotalHoras(TnBandaRelatorio& banda, TnEscopoTotal escopo, int nivel, const QString& coluna);
