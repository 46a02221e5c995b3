// What the fixed and variable cost postings read of the cost item they name.
#pragma once

#include <QVariant>

class TnDMConexao;
class TnField;

struct TnVyrItemCusto {
    QVariant Departamento;   // null when the item names none
    QVariant Valor;          // null when the item has no row
};

// The item's department and value (both null without a row).
TnVyrItemCusto nVyrLerItemCusto(const QVariant& codigo, TnDMConexao* conexao);
// Postings go to analytic items only: a synthetic one is refused on the
// field (nVyrSLctoSintetico).
void nVyrChecarItemLancavel(const TnField& campo, TnDMConexao* conexao);
