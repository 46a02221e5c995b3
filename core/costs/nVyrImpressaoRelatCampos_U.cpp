/*
 * Holds the print log's key, period filter, row order, select statement and field list as plain
 * functions. The order text is derived from the key, while the statement and the fields spell the
 * same five key columns out themselves. A change to the key therefore has to be carried into both
 * of them by hand.
 */
#include "costs/nVyrImpressaoRelatCampos_U.h"

QString nVyrChaveImpressaoRelat() {
    return QStringLiteral("DATAIMPRESSAO;CODIGOEMPRESA;CODIGOUSUARIO;NOMERELAT;CODIGOTIPOFORM");
}

// The print date twice, as an inclusive lower and an inclusive upper bound.
QString nVyrSelecaoImpressaoRelat() { return QStringLiteral("DataImpressao_MAIORIGUAL;DataImpressao_MENORIGUAL"); }

// Turns the key's semicolons into SQL commas, so "DATAIMPRESSAO;CODIGOEMPRESA" reads
// "DATAIMPRESSAO, CODIGOEMPRESA".
QString nVyrOrdemImpressaoRelat() { return nVyrChaveImpressaoRelat().replace(QLatin1Char(';'), QStringLiteral(", ")); }

QString nVyrSqlImpressaoRelat() {
    return QStringLiteral("select t_t.DATAIMPRESSAO, t_t.CODIGOEMPRESA, t_t.CODIGOUSUARIO, t_t.NOMERELAT, "
                          "t_t.CODIGOTIPOFORM, t_t.DESCRRELAT, t_t.CODIGOATIVIDADE, t_t.QTDEPAGINA, "
                          "t_t.NUMEROVEZIMPRESSO from IMPRESSAORELAT t_t order by t_t.DATAIMPRESSAO, "
                          "t_t.CODIGOEMPRESA, t_t.CODIGOUSUARIO, t_t.NOMERELAT, t_t.CODIGOTIPOFORM");
}

// CODIGOTIPOFORM takes its lookup, control and register from the dictionary.
QList<TnDefCampo> nVyrCamposImpressaoRelat() {
    return {
        nCampoDate("DATAIMPRESSAO").Req().Label("Data").Hint("Informe a data de impressão").Controle(ntcActData),
        nCampoSmallInt("CODIGOEMPRESA").Req().Dic("CODIGOEMPRESA").Max(4),
        nCampoSmallInt("CODIGOUSUARIO").Req().Dic("CODIGOUSUARIO").Max(4)
            .Link("CodigoUsuario", "nKyvDCUsuario", "NOMEUSUARIOCOMPL", "TnKyvDMUsuario"),
        nCampoString("NOMERELAT", 50).Req().Label("Nome Relatório").Hint("Informe o nome do relatório"),
        nCampoSmallInt("CODIGOTIPOFORM").Req().Dic("CODIGOTIPOFORM").Max(4),
        nCampoString("DESCRRELAT", 50).Label("Descrição Relatório").Hint("Informe a descrição do relatório"),
        nCampoSmallInt("CODIGOATIVIDADE").Req().Dic("CODIGOATIVIDADE").Max(4),
        nCampoInteger("QTDEPAGINA").Req().Label("Quantidade Páginas").Hint("Informe a quantidade de páginas"),
        nCampoInteger("NUMEROVEZIMPRESSO").Req().Label("Número Impressões").Hint("Informe a número de impressões"),
    };
}
