// Stand-ins for the tables of the suite's billing that the requisitions
// reach: the variable services billed to clients and the services each
// client has contracted. Only the columns the module uses.
#include "nEsquema_U.h"

// A row's own key: office, client, service, date and sequence.
N_DECLARAR_TABELA(ServicoVariavel, {
    "SERVICOVARIAVEL",
    {nColSmallInt("CODIGOESCRIT", true), nColInteger("CODIGOCLIENTE", true), nColSmallInt("CODIGOSERVICOESCRIT", true),
     nColDate("DATASERVVAR", true), nColSmallInt("SEQSERVVAR", true), nColInteger("NUMERONS"), nColString("SERIENS", 4),
     nColDecimal("QTDADESERVVAR", 9, true), nColDecimal("VALORUNITSERVVAR", 9, true),
     nColDecimal("VALORTOTALSERVVAR", 2, true), nColString("OBSERVSERVVAR", 100), nColSmallInt("CODIGOUSUARIO"),
     nColSmallInt("ORIGEMDADO"), nColDateTime("DATAHORALCTO")},
    {"CODIGOESCRIT", "CODIGOCLIENTE", "CODIGOSERVICOESCRIT", "DATASERVVAR", "SEQSERVVAR"},
})

N_DECLARAR_TABELA(ClienteServicoEscrit, {
    "CLIENTESERVICOESCRIT",
    {nColInteger("CODIGOCLIENTE", true), nColSmallInt("CODIGOSERVICOESCRIT", true)},
    {"CODIGOCLIENTE", "CODIGOSERVICOESCRIT"},
})
