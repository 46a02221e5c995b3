// Stand-ins for the tax-control module's debits and credits per tax kind: the
// company, branch, user, origin and the two dates the entry counting reads.
#include "nEsquema_U.h"

#include <QList>

namespace {

TnTabela Tabela(const QString& nome, const char* dataDoc, const char* dataHora) {
    return {nome,
            {nColSmallInt("CODIGOEMPRESA", true), nColInteger("CHAVE" + nome, true), nColSmallInt("CODIGOESTAB", true),
             nColSmallInt("CODIGOUSUARIO"), nColSmallInt("ORIGEMDADO"), nColDate(dataDoc), nColDateTime(dataHora)},
            {"CODIGOEMPRESA", "CHAVE" + nome},
            {{nome + "_DATA", {dataDoc}}, {nome + "_DATAHORA", {dataHora}}}};
}

const bool FDeclaradas = [] {
    for (const char* tributo : {"FEDERAL", "ESTADUAL", "MUNICIPAL", "SINDICAL", "GPS", "FGTS"}) {
        nDeclararTabela(Tabela(QStringLiteral("DEBITO") + tributo, "DATALCTOCTR", "DATAHORADEBITO"));
        nDeclararTabela(Tabela(QStringLiteral("CREDITO") + tributo, "DATAPAGAMENTO", "DATAHORACREDITO"));
    }
    return true;
}();

}  // namespace
