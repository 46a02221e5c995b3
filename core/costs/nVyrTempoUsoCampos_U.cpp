/*
 * Holds the usage time texts as plain functions; the order is derived from the key, while the
 * statement spells the same order out with its table alias.
 */
#include "costs/nVyrTempoUsoCampos_U.h"

QString nVyrChaveTempoUso() { return QStringLiteral("DATAUSO;CODIGOUSUARIO;CODIGOEMPRESA;CODIGOATIVIDADE;ORIGEMDADO"); }

QString nVyrSelecaoTempoUso() { return QStringLiteral("DataUso_MAIORIGUAL;DataUso_MENORIGUAL"); }

// Turns "DATAUSO;CODIGOUSUARIO" into "DATAUSO, CODIGOUSUARIO", working on a fresh copy of the key.
QString nVyrOrdemTempoUso() { return nVyrChaveTempoUso().replace(QLatin1Char(';'), QStringLiteral(", ")); }

// Its order by must follow any change to the key's columns.
QString nVyrSqlTempoUso(bool comDescricao) {
    return QStringLiteral("select t_t.DATAUSO, t_t.CODIGOEMPRESA, t_t.CODIGOUSUARIO, t_t.CODIGOATIVIDADE, "
                          "t_t.ORIGEMDADO, t_t.TEMPOUSO") +
           (comDescricao ? QStringLiteral(", t_t.DESCRICAO") : QString()) +
           QStringLiteral(" from TEMPOUSO t_t order by t_t.DATAUSO, t_t.CODIGOUSUARIO, t_t.CODIGOEMPRESA, "
                          "t_t.CODIGOATIVIDADE, t_t.ORIGEMDADO");
}

QStringList nVyrOrigensTempoUso() { return {"Calculado=1", "Digitado=2", "Importado=3", "Alterado=4"}; }
