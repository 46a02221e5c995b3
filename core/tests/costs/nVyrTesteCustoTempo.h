// Fixture of the cost by time: the cost report's month (May 2024) with usage
// time. Activities 1 Fiscal (department 1), 2 Contábil (department 2); 9 has
// no register row. Company 1 spends 1 h in Fiscal and 30 min in Contábil,
// company 2 2 h in Fiscal and 30 min on activity 9, company 3 none; a June
// row stays out of May.
#pragma once

#include "costs/nVyrCustoTempo_U.h"
#include "nVyrTesteCustoFixoCustoVariavel.h"

class TnTesteCustoTempo : public CustoFixoCustoVariavel {
protected:
    void SetUp() override {
        CustoFixoCustoVariavel::SetUp();
        Executar(
            "insert into ATIVIDADE (CODIGOATIVIDADE, DESCRATIVIDADE, CODIGODPTOESCRIT) values "
            "(1, 'Escrita fiscal', 1), (2, 'Balanço', 2)");
        Executar(
            "insert into TEMPOUSO (DATAUSO, CODIGOEMPRESA, CODIGOUSUARIO, CODIGOATIVIDADE, ORIGEMDADO, TEMPOUSO) "
            "values ('2024-05-02', 1, 1, 1, 1, 2000), ('2024-05-31', 1, 1, 1, 2, 1600), "
            "('2024-05-10', 1, 1, 2, 1, 1800), ('2024-05-03', 2, 1, 1, 1, 7200), "
            "('2024-05-03', 2, 1, 9, 1, 1800), ('2024-06-01', 3, 1, 1, 1, 3600)");
    }

    // Each company as "code|seconds|hours|fixed|variable|total".
    static QStringList Empresas(const TnVyrCustoTempoMes& m) {
        QStringList r;
        for (const TnVyrCustoTempoEmpresa& e : m.Empresas)
            r << QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(e.CodigoEmpresa)
                     .arg(e.Segundos)
                     .arg(e.Horas(), e.CustoFixo.ParaSQL(), e.CustoVariavel.ParaSQL(), e.CustoTotal.ParaSQL());
        return r;
    }
};
