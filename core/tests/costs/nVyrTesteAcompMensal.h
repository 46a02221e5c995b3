// Fixture of the monthly cost follow-up tests: three companies, stored totals
// by time and by module entries for January to March 2024 (and one April row
// outside), a profit margin for company 1 and fees billed to it in March.
#pragma once

#include "nVyrTesteTarefas.h"
#include "nClientDataSet_U.h"

class TnTesteAcompMensal : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        AntesDeSemear();
        Executar("insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (2, 'Armazém Central'), (3, 'Casa Nova')");
        Executar("insert into CFGEMPRESAVYR (CODIGOEMPRESA, MARGEMLUCRO, COMPLEXIDADE) values (1, 10, 1)");
        for (const char* tabela : {"TOTALCUSTO", "TOTALCUSTOAPONT"})
            Executar(QStringLiteral("insert into %1 (CODIGOEMPRESA, DATAUSO, TEMPOUSO, CUSTOTOTAL, CUSTOFIXO) values "
                                    "(1, '2024-01-01', 5400, 160, 100), (1, '2024-02-01', 30, 80, 50), "
                                    "(2, '2024-01-01', 3600, 250, 200), (2, '2024-03-01', 7200, 420.5, 300), "
                                    "(2, '2024-04-01', 99000, 9999, 9999)")
                         .arg(QLatin1String(tabela))
                         .toUtf8()
                         .constData());
        Executar("insert into CLIENTE (CODIGOCLIENTE, RAZAOSOCIALCLIENTE, CODIGOEMPRESA) values (10, 'Padaria Modelo', 1)");
        ExecutarSQL("insert into SERVICONOTA (CODIGOESCRIT, SERIENS, NUMERONS, CODIGOCLIENTE, DATAEMISSAONS, VALORLIQUIDO) "
                    "values (1, 'A', 1, 10, :a, 450), (1, 'A', 2, 10, :b, 100)",
                    {QDateTime(QDate(2024, 3, 31), QTime(18, 0)), QDateTime(QDate(2024, 2, 10), QTime(9, 0))}, false);
    }
    // Where the settings' table comes from a package, it opens here.
    virtual void AntesDeSemear() {}
    void Executar(const QByteArray& sql) { TnTesteTarefas::Executar(sql.constData()); }
    using TnTesteTarefas::Executar;

    // The rows as the grid shows them, fields joined by "|".
    static QStringList Linhas(const TnClientDataSet& ds) {
        QStringList linhas;
        auto& d = const_cast<TnClientDataSet&>(ds);
        for (d.First(); !d.Eof(); d.Next()) {
            QStringList campos;
            for (int i = 0; i < d.FieldCount(); ++i) campos << d.Fields(i).DisplayText();
            linhas << campos.join(QLatin1Char('|'));
        }
        return linhas;
    }
    static QStringList Rotulos(const TnClientDataSet& ds) {
        QStringList r;
        for (int i = 0; i < ds.FieldCount(); ++i) r << ds.Fields(i).DisplayLabel;
        return r;
    }
};
