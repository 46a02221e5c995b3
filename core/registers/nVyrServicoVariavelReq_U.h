// The billing row (SERVICOVARIAVEL) of a requisition item billed to a client,
// found by the row's own key (office, client, service, date, sequence): rows
// already invoiced are never changed.
#pragma once

#include "nDecimal_U.h"

#include <QDate>
#include <QVariant>

class TnDMConexao;

struct TnVyrCobrancaItem {
    QVariant Escritorio, Cliente, Servico;
    QDate Data;        // the requisition's
    QVariant Seq;      // the row's sequence, null before it has one
    bool Completa() const { return !Escritorio.isNull() && !Cliente.isNull() && !Servico.isNull() && Data.isValid(); }
};

// "CR" and the requisition, material and sequence, each at least 4 digits.
QString nVyrObservacaoServVar(const QVariant& requisicao, const QVariant& material, const QVariant& sequencia);
// The next sequence of the row's office, client, service and date.
int nVyrProximaSeqServVar(const TnVyrCobrancaItem& c, TnDMConexao& conexao);
void nVyrInserirServVar(const TnVyrCobrancaItem& c, const TnDecimal& qtde, const TnDecimal& unitario,
                        const QString& observacao, int usuario, TnDMConexao& conexao);
// Deletes the row when not invoiced; answers whether one went.
bool nVyrExcluirServVar(const TnVyrCobrancaItem& c, TnDMConexao& conexao);
// Moves the not invoiced row to another date with the next sequence there;
// answers the new sequence, null when the row was invoiced or is missing.
QVariant nVyrMoverServVar(const TnVyrCobrancaItem& c, const QDate& data, TnDMConexao& conexao);
