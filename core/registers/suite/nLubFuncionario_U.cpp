// Stand-ins for the payroll module: employees, their branch transfers, the
// calculated periods of each employee, terminations and vacation receipts;
// only what the entry counting reads.
#include "nEsquema_U.h"

// Declares the payroll tables, linked by shared columns rather than by declared foreign keys.
// Employees are identified by company and contract together, so joins need both. A branch is not
// stored on the employee: FUNCLOCAL has a row per transfer date, and the branch on a given day is
// that of the latest transfer up to it. With transfers on 1 January to branch 1 and 1 June to
// branch 2, a May date belongs to branch 1. FUNCPERCALCULO reaches the calculation type and month
// through PERIODOCALCULO. Entry times and payment dates may be null, and range filters drop such
// rows.
N_DECLARAR_TABELA(Funcionario, {
    "FUNCIONARIO",
    {nColSmallInt("CODIGOEMPRESA", true), nColInteger("CODIGOFUNCCONTR", true), nColDate("DATAADM", true),
     nColDate("DATADEM"), nColSmallInt("CODIGOTIPOCONTR"), nColSmallInt("CODIGOUSUARIO"), nColSmallInt("ORIGEMDADO"),
     nColDateTime("DATAHORALCTO")},
    {"CODIGOEMPRESA", "CODIGOFUNCCONTR"},
    {{"FUNCIONARIO_ADMISSAO", {"DATAADM"}}, {"FUNCIONARIO_DATAHORA", {"DATAHORALCTO"}}},
})

N_DECLARAR_TABELA(FuncLocal, {
    "FUNCLOCAL",
    {nColSmallInt("CODIGOEMPRESA", true), nColInteger("CODIGOFUNCCONTR", true), nColDate("DATATRANSF", true),
     nColSmallInt("CODIGOESTAB", true)},
    {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATATRANSF"},
})

N_DECLARAR_TABELA(PeriodoCalculo, {
    "PERIODOCALCULO",
    {nColSmallInt("CODIGOEMPRESA", true), nColInteger("CODIGOPERCALCULO", true), nColSmallInt("CODIGOTIPOCALC"),
     nColDate("COMPET")},
    {"CODIGOEMPRESA", "CODIGOPERCALCULO"},
})

N_DECLARAR_TABELA(FuncPerCalculo, {
    "FUNCPERCALCULO",
    {nColSmallInt("CODIGOEMPRESA", true), nColInteger("CODIGOPERCALCULO", true), nColInteger("CODIGOFUNCCONTR", true),
     nColDate("DATALOCAL"), nColDate("DATAPGTOFOLHA"), nColSmallInt("CODIGOUSUARIO"), nColSmallInt("ORIGEMDADO"),
     nColDateTime("DATAHORALCTO")},
    {"CODIGOEMPRESA", "CODIGOPERCALCULO", "CODIGOFUNCCONTR"},
    {{"FUNCPERCALCULO_DATAHORA", {"DATAHORALCTO"}}, {"FUNCPERCALCULO_PGTO", {"DATAPGTOFOLHA"}}},
})

N_DECLARAR_TABELA(Rescisao, {
    "RESCISAO",
    {nColSmallInt("CODIGOEMPRESA", true), nColInteger("CODIGOFUNCCONTR", true), nColSmallInt("TIPORESCISAO", true),
     nColDate("DATARESC", true), nColDate("DATAPGTORESC"), nColSmallInt("CODIGOUSUARIO"), nColSmallInt("ORIGEMDADO"),
     nColDateTime("DATAHORALCTO")},
    {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "TIPORESCISAO", "DATARESC"},
    {{"RESCISAO_DATA", {"DATARESC"}}, {"RESCISAO_PGTO", {"DATAPGTORESC"}}, {"RESCISAO_DATAHORA", {"DATAHORALCTO"}}},
})

N_DECLARAR_TABELA(ReciboFerias, {
    "RECIBOFERIAS",
    {nColSmallInt("CODIGOEMPRESA", true), nColInteger("CODIGOFUNCCONTR", true), nColDate("DATAINICIALFERIAS", true),
     nColSmallInt("TIPORECIBO", true), nColSmallInt("CODIGOUSUARIO"), nColSmallInt("ORIGEMDADO"),
     nColDateTime("DATAHORALCTO")},
    {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIALFERIAS", "TIPORECIBO"},
    {{"RECIBOFERIAS_DATA", {"DATAINICIALFERIAS"}}, {"RECIBOFERIAS_DATAHORA", {"DATAHORALCTO"}}},
})
