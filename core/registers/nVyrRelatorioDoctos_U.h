// What the document reports share: a document register's rows listed by
// document type with the branches under it, or by branch with its types, and
// the tests of which rows a report keeps.
#pragma once

#include "nRelatorio_U.h"

class TnContextoRelatorio;

enum TnVyrListaDocto { nvlPorTipo, nvlPorFilial };

// A column after the names: a field of the row, or what Expressao answers.
struct TnVyrColunaDocto {
    QString Titulo;
    QString Campo;
    double Largura;
    TnExpressaoRelatorio Expressao = {};
};

// The report over the register's data set, ordered by the list's keys and
// then by ordem (";"-separated fields); landscape when the columns need it.
TnRelatorio nVyrRelatorioDocto(const QString& titulo, TnVyrListaDocto lista, const QString& ordem,
                               const QList<TnVyrColunaDocto>& colunas);

// Requests no issued document answers yet.
TnRelatorio nVyrRelatorioSolicPendente(const QString& titulo, TnVyrListaDocto lista);
// Issued documents with their three dates and protocol.
TnRelatorio nVyrRelatorioEmitidos(const QString& titulo, TnVyrListaDocto lista);
// Each branch's latest document of each type, by due date, due or not.
TnRelatorio nVyrRelatorioVencimentos(const QString& titulo, TnVyrListaDocto lista);

// A request no issued document answers yet.
bool nVyrSolicitacaoPendente(const TnContextoRelatorio& c);
// The latest issued document of its branch and type: the one whose due date counts.
bool nVyrEmissaoVigente(const TnContextoRelatorio& c);
// "Vencido" for a due date before today, "A vencer" otherwise.
QString nVyrSituacaoVencimento(const TnContextoRelatorio& c);
