// The cost table by module entries: for a month, each chosen company's usage
// time, printed pages, fixed cost and fixed plus variable cost, read from the
// results of the fixed and variable cost calculation run with the table's
// parameters. The calculation by module entries stores these figures and the
// report nVyrRRTabelaCustos prints them.
#pragma once

#include "nDecimal_U.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QVector>
#include <memory>

class TnVyrDPCustoFixoCustoVariavel;

struct TnEmpresaTabelaCustos {
    int Empresa = 0;
    QString Nome;
    qint64 TempoUso = 0;   // seconds
    qint64 Paginas = 0;
    TnDecimal CustoFixo;   // "Total Custos Fixos da Empresa"
    TnDecimal CustoTotal;  // "Total Custos Fixos/Variáveis"
};

struct TnMesTabelaCustos {
    QDate Mes;
    QVector<TnEmpresaTabelaCustos> Empresas;   // by code
    QString Avisos;                            // the calculation's problems, empty when none
};

class TnVyrTabelaCustos {
public:
    // empresas: the chosen companies' interval text (all when empty);
    // calcular: the entries counted ("1;2;3"); complexidade: 1 none, 2 the
    // weighted costs scaled back to the office's total, 3 the weighted costs.
    TnVyrTabelaCustos(const QString& empresas, const QString& calcular, const QString& complexidade);

    // Runs the calculation for the month (its first day) and reads it.
    TnMesTabelaCustos Mes(const QDate& mes) const;
    // The companies' figures of a calculation run with the table's parameters.
    QVector<TnEmpresaTabelaCustos> Empresas(const TnVyrDPCustoFixoCustoVariavel& calculo) const;

    static constexpr const char* Calculo = "TnVyrDPCustoFixoCustoVariavel";

private:
    std::unique_ptr<TnVyrDPCustoFixoCustoVariavel> Calcular(const QDate& mes) const;

    QString FEmpresas, FCalcular, FComplexidade;
    QMap<int, QString> FNomes;   // the chosen companies of the register
};
