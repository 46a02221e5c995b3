// Fixture of the fixed and variable cost report: a small month worked out by
// hand. Departments 1 Fiscal 50% (module 5), 2 Contábil 30% (module 2),
// 3 Pessoal 20% (module 4, no entries in May), 4 Diretoria 0% (module 5 too);
// a plan under the mask 9.99.999 with splits of Energia (33.33/33.33/33.34)
// and Correio (60/40); May 2024's fixed costs with and without department,
// postings of three companies, their entries and two complexity factors.
#pragma once

#include "costs/nVyrDPCustoFixoCustoVariavel_U.h"
#include "nVyrTesteTarefas.h"

class CustoFixoCustoVariavel : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        Executar("update OPCAOSISTEMA set MASCCLASSIFCUSTOESCRIT = '9.99.999'");
        Executar(
            "insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (2, "
            "'Loja Boa Vista'), "
            "(3, 'Oficina Central')");
        Executar(
            "insert into DEPARTAMENTOESCRIT (CODIGODPTOESCRIT, "
            "DESCRDPTOESCRIT, PERCENTUALRATEIO, CODIGOMODULO) "
            "values (1, 'Fiscal', 50, 5), (2, 'Contábil', 30, 2), (3, "
            "'Pessoal', 20, 4), (4, 'Diretoria', 0, 5)");
        Executar(
            "insert into CUSTOESCRIT (CODIGOCUSTOESCRIT, TIPOCUSTOESCRIT, "
            "CLASSIFCUSTOESCRIT, DESCRCUSTOESCRIT, "
            "VALORCUSTO) values (1, 1, '1', 'Despesas Fixas', 0), (2, 1, "
            "'1.01', 'Ocupação', 0), "
            "(3, 2, '1.01.001', 'Aluguel', 0), (4, 2, '1.01.002', 'Energia', "
            "0), (5, 1, '1.02', 'Pessoal', 0), "
            "(6, 2, '1.02.001', 'Salários', 0), (7, 1, '2', 'Despesas "
            "Variáveis', 0), "
            "(8, 2, '2.01', 'Cópias', 0), (9, 2, '2.02', 'Correio', 0), (10, "
            "1, '3', 'Outras', 0), "
            "(11, 2, '1.01.003', 'Limpeza', 0)");
        Executar(
            "insert into CUSTOESCRITDEPART (CODIGOCUSTOESCRIT, CODIGODPTOESCRIT, "
            "PERCENTUALRATEIO) values "
            "(4, 1, 33.33), (4, 2, 33.33), (4, 3, 33.34), (9, 1, 60), (9, 2, 40)");
        Executar(
            "insert into CUSTOESCRITFIXO (COMPETCUSTO, CODIGOCUSTOESCRIT, "
            "SEQCUSTO, CODIGODPTOESCRIT, VALORCUSTO) "
            "values ('2024-05-01', 3, 1, null, 1000), ('2024-05-01', 3, 2, 1, 50), "
            "('2024-05-01', 3, 3, 4, 80), "
            "('2024-05-01', 4, 1, null, 10), ('2024-05-01', 4, 2, 1, 5), "
            "('2024-05-01', 6, 1, 3, 900), "
            "('2024-05-01', 6, 2, 3, 100), ('2024-05-01', 11, 1, null, 333.33), "
            "('2024-06-01', 6, 1, 3, 777)");
        Executar(
            "insert into CUSTOESCRITAPONT (DATACUSTO, CODIGOEMPRESA, "
            "CODIGOCUSTOESCRIT, SEQAPONT, "
            "CODIGODPTOESCRIT, VALORUNITCUSTO, QTDECUSTO, TOTALCUSTO) values "
            "('2024-05-03', 1, 8, 1, 1, 0.4, 100, 40), ('2024-05-10', 1, 9, "
            "1, null, 10.01, 1, 10.01), "
            "('2024-05-12', 2, 9, 1, null, 10.01, 1, 10.01), ('2024-05-31', "
            "2, 8, 1, 2, 10, 1, 10), "
            "('2024-05-20', 3, 8, 1, null, 33.33, 1, 33.33), ('2024-06-01', "
            "1, 8, 1, 1, 99, 1, 99)");
        Executar(
            "insert into CONTROLEMODULO (COMPETCONTROLE, CODIGOEMPRESA, "
            "CODIGOMODULO, QTDADEDIGIT, QTDADEIMPORT, "
            "QTDADEAUTOM) values ('2024-05-01', 1, 5, 300, 100, 0), "
            "('2024-05-01', 2, 5, 100, 0, 0), "
            "('2024-05-01', 1, 2, 0, 0, 50), ('2024-05-01', 3, 2, 150, 0, 0), "
            "('2024-05-01', 2, 7, 999, 0, 0), "
            "('2024-06-01', 3, 4, 70, 0, 0)");
        Executar(
            "insert into CFGEMPRESAVYR (CODIGOEMPRESA, MARGEMLUCRO, "
            "COMPLEXIDADE) values (1, 0, 1.5), "
            "(2, 0, 1000)");
    }

    // Runs the report's calculation over May 2024 with the parameters given
    // ("pQuebra=2", ...) on top of the defaults.
    TnVyrDPCustoFixoCustoVariavel& Rodar(const QStringList& parametros = {}) {
        if (!FCalculo) FCalculo = std::make_unique<TnVyrDPCustoFixoCustoVariavel>();
        FCalculo->SetValues("pCompet", "01/05/2024");
        for (const QString& p : parametros) FCalculo->SetValues(p.section('=', 0, 0), p.section('=', 1));
        FCalculo->Executar();
        return *FCalculo;
    }

    // Each row of a result data set as its values (of the fields named, or
    // all) joined by " ", decimals in SQL form and null as "-".
    QStringList Linhas(const char* dataSet, const QStringList& campos = {}) const {
        TnClientDataSet* ds = FCalculo->DataSet(dataSet);
        EXPECT_NE(ds, nullptr) << dataSet;
        QStringList r;
        if (!ds) return r;
        const QStringList nomes = campos.isEmpty() ? ds->FieldNames() : campos;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            QStringList valores;
            for (const QString& nome : nomes) {
                const QVariant v = ds->FieldByName(nome).Value();
                valores << (v.isNull()                                         ? QStringLiteral("-")
                            : v.metaType() == QMetaType::fromType<TnDecimal>() ? v.value<TnDecimal>().ParaSQL()
                                                                               : v.toString());
            }
            r << valores.join(' ');
        }
        ds->First();
        return r;
    }
    // Every result data set, for comparing two runs.
    QStringList Todos() const {
        QStringList r;
        for (const QString& nome : TnVyrDPCustoFixoCustoVariavel::NomesDataSets())
            if (FCalculo->DataSet(nome)) r << nome << Linhas(nome.toLatin1().constData());
        return r;
    }

    std::unique_ptr<TnVyrDPCustoFixoCustoVariavel> FCalculo;
};
