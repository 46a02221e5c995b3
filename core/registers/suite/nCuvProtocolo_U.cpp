// Stand-ins for the protocol module: protocols, their items and document
// movements; only what the entry counting reads.
#include "nEsquema_U.h"

// Declares a protocol and two detail tables that extend its code with a sequence of their own.
// Company and establishment stand only in PROTOCOLO, so a count of items or movements by company
// has to join it through CODIGOPROTOCOLO. Each table has its own user, origin and dates, indexed
// by entry date and by time; the time column is DATAHORA in the movements and DATAHORACADASTRO in
// the other two.
N_DECLARAR_TABELA(Protocolo, {
    "PROTOCOLO",
    {nColInteger("CODIGOPROTOCOLO", true), nColSmallInt("CODIGOEMPRESA", true), nColSmallInt("CODIGOESTAB", true),
     nColSmallInt("CODIGOUSUARIO"), nColSmallInt("ORIGEMDADO"), nColDate("DATALCTOPRO"),
     nColDateTime("DATAHORACADASTRO")},
    {"CODIGOPROTOCOLO"},
    {{"PROTOCOLO_DATA", {"DATALCTOPRO"}}, {"PROTOCOLO_DATAHORA", {"DATAHORACADASTRO"}}},
})

N_DECLARAR_TABELA(ProtocoloItem, {
    "PROTOCOLOITEM",
    {nColInteger("CODIGOPROTOCOLO", true), nColInteger("SEQITEM", true), nColSmallInt("CODIGOUSUARIO"),
     nColSmallInt("ORIGEMDADO"), nColDate("DATALCTOPRO"), nColDateTime("DATAHORACADASTRO")},
    {"CODIGOPROTOCOLO", "SEQITEM"},
    {{"PROTOCOLOITEM_DATA", {"DATALCTOPRO"}}, {"PROTOCOLOITEM_DATAHORA", {"DATAHORACADASTRO"}}},
})

N_DECLARAR_TABELA(ProtocoloDocMovimento, {
    "PROTOCOLODOCMOVIMENTO",
    {nColInteger("CODIGOPROTOCOLO", true), nColInteger("SEQMOVIMENTO", true), nColSmallInt("CODIGOUSUARIO"),
     nColSmallInt("ORIGEMDADO"), nColDate("DATALCTOPRO"), nColDateTime("DATAHORA")},
    {"CODIGOPROTOCOLO", "SEQMOVIMENTO"},
    {{"PROTOCOLODOCMOV_DATA", {"DATALCTOPRO"}}, {"PROTOCOLODOCMOV_DATAHORA", {"DATAHORA"}}},
})
