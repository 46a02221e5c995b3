/*
 * Works out one month's cost by time for each company. A calculation object lives for one call and
 * gathers costs, then usage time, then names, in a result and in maps keyed by company. Costs and
 * time create the company entries, while the names only complete entries already there, so they
 * must be read last. The fixed cost is then shared by seconds, whole or department by department,
 * or set aside when the month has no time. Totals close the work, once every share is in.
 */
#include "costs/nVyrCustoTempo_U.h"

#include "costs/nVyrDPCustoFixoCustoVariavel_U.h"
#include "costs/nVyrMesCompetencia_U.h"
#include "costs/nVyrRateioCusto_U.h"
#include "nClientDataSet_U.h"
#include "nConexao_U.h"
#include "nDataUtil_U.h"
#include "nEsquema_U.h"
#include "nSQLDataSet_U.h"

#include <QVector>

// The office's costs come from the cost report's own calculation (its
// department totals and each company's variable postings). The fixed cost is
// shared by nVyrRatear, each share rounded to cents and the last company in
// code order taking what is left, so the companies' shares add up to it.

namespace {

// The left join keeps time whose activity has no department; it comes back with a null department.
// The end date is exclusive, so the whole last day counts even if DATAUSO carries a time.
const char* const SqlTempo =
    "select T.CODIGOEMPRESA, A.CODIGODPTOESCRIT, sum(T.TEMPOUSO) TEMPOUSO from TEMPOUSO T "
    "left join ATIVIDADE A on A.CODIGOATIVIDADE = T.CODIGOATIVIDADE "
    "where T.DATAUSO >= :pInicio and T.DATAUSO < :pFim "
    "group by T.CODIGOEMPRESA, A.CODIGODPTOESCRIT";

QVariant Valor(const TnClientDataSet& ds, int linha, const char* campo) {
    return ds.ValorLinha(linha, ds.FieldByName(QString::fromLatin1(campo)).Index());
}
// Null reads as 0.00, which also covers a company without a configured margin.
TnDecimal Decimal(const QVariant& v) { return v.isNull() ? TnDecimal(0).ComEscala(2) : TnDecimal::DeVariant(v, 2); }

struct TnDeptoFixo {
    int Codigo = 0;
    QString Descricao;
    TnDecimal Valor;
};

// Good for one calculation only: Calcular moves the result out, and the maps keep their sums.
class TnCalculo {
public:
    TnCalculo(const QDate& mes, TnRateioHoras rateio) {
        // Any day of the month will do: 17/03/2025 becomes 01/03/2025, and the time query then
        // runs up to, but not including, 01/04/2025.
        R.Mes = nVyrInicioMes(mes);
        R.Rateio = rateio;
    }
    TnVyrCustoTempoMes Calcular() {
        LerCustos();
        LerTempo();
        LerNomes();
        // Without seconds there are no weights to share by, so the companies keep a fixed cost of
        // 0.00 and the whole amount is reported apart.
        if (R.Segundos == 0)
            R.NaoDistribuido = R.CustoFixo;
        else if (R.Rateio == nrhPorEmpresa)
            for (const TnDeptoFixo& d : FDeptos) {
                if (!d.Valor.EhZero()) RatearDepto(d);
            }
        else
            Ratear(R.CustoFixo, FSegundos, [](TnVyrCustoTempoEmpresa& e, const TnDecimal& v) { e.CustoFixo += v; });
        Totalizar();
        // R is a member, so without the move the return would copy the whole company list.
        return std::move(R);
    }

private:
    // The month's department totals and the companies' variable postings.
    void LerCustos() {
        TnVyrDPCustoFixoCustoVariavel custos;
        custos.SetInterno(true);
        custos.SetValues(QStringLiteral("pCompet"), R.Mes.toString(QStringLiteral("dd/MM/yyyy")));
        custos.SetValues(QStringLiteral("pQuebra"), QStringLiteral("1"));
        custos.Executar();
        const TnClientDataSet& fixo = *custos.DataSet(QStringLiteral("cdsDptoFixo"));
        for (int r = 1; r <= fixo.RecordCount(); ++r) {
            TnDeptoFixo d{Valor(fixo, r, "CodigoDptoEscrit").toInt(), Valor(fixo, r, "DescrDptoEscrit").toString(),
                          Decimal(Valor(fixo, r, "ValorCusto"))};
            // The office's fixed cost is the sum of the department rows, so sharing by department
            // and sharing the whole start from the same amount.
            R.CustoFixo += d.Valor;
            FDeptos.append(d);
        }
        const TnClientDataSet& variavel = *custos.DataSet(QStringLiteral("cdsCustoVariavelEmp"));
        for (int r = 1; r <= variavel.RecordCount(); ++r) {
            const TnDecimal v = Decimal(Valor(variavel, r, "TotalCusto"));
            // This creates the entry when needed, so a company with postings but no time is still
            // listed.
            Empresa(Valor(variavel, r, "CodigoEmpresa").toInt()).CustoVariavel += v;
            R.CustoVariavel += v;
        }
    }

    void LerTempo() {
        auto t = ExecutarSQL(QString::fromLatin1(SqlTempo), QVariantMap{{QStringLiteral("pInicio"), R.Mes},
                                                                        {QStringLiteral("pFim"), R.Mes.addMonths(1)}});
        for (t->First(); !t->Eof(); t->Next()) {
            const qint64 s = t->FieldByName("TEMPOUSO").AsLargeInt();
            // Groups with no positive time add neither a weight nor a company entry.
            if (s <= 0) continue;
            const int empresa = t->FieldByName("CODIGOEMPRESA").AsInteger();
            const TnField& depto = t->FieldByName("CODIGODPTOESCRIT");
            Empresa(empresa).Segundos += s;
            FSegundos[empresa] += s;
            // Time without a department still counts in the overall weights. With 3600 s in
            // department 2 and 1800 s in none, a company weighs 5400 overall and 3600 in
            // department 2.
            if (!depto.IsNull()) FSegundosDepto[depto.AsInteger()][empresa] += s;
            R.Segundos += s;
        }
    }

    void LerNomes() {
        // The margin is read only when it is asked for and the column exists; otherwise the query
        // supplies a null under the same name, and the loop below needs no second form.
        const bool margem = R.Rateio == nrhTotalComMargem &&
                            nTabelaCampoExiste(*nDMConexao, QStringLiteral("CFGEMPRESAVYR"), QStringLiteral("MARGEMLUCRO"));
        auto e = ExecutarSQL(margem ? QStringLiteral("select E.CODIGOEMPRESA, E.NOMEEMPRESA, C.MARGEMLUCRO from EMPRESA E "
                                                     "left join CFGEMPRESAVYR C on C.CODIGOEMPRESA = E.CODIGOEMPRESA")
                                    : QStringLiteral("select CODIGOEMPRESA, NOMEEMPRESA, null as MARGEMLUCRO from EMPRESA"));
        for (e->First(); !e->Eof(); e->Next()) {
            const auto i = FEmpresas.find(e->FieldByName("CODIGOEMPRESA").AsInteger());
            // Companies with neither time nor postings stay out of the result.
            if (i == FEmpresas.end()) continue;
            i->second.NomeEmpresa = e->FieldByName("NOMEEMPRESA").AsString();
            i->second.Margem = Decimal(e->FieldByName("MARGEMLUCRO").Value());
        }
    }

    // A department's fixed cost goes by its own time, else by all the time.
    void RatearDepto(const TnDeptoFixo& d) {
        // Department costs of 100.00 with 3600 s on company 1 and 7200 s on company 2 give 33.33
        // and 66.67.
        const auto tempo = FSegundosDepto.find(d.Codigo);
        const std::map<int, qint64>& pesos = tempo == FSegundosDepto.end() ? FSegundos : tempo->second;
        Ratear(d.Valor, pesos, [&](TnVyrCustoTempoEmpresa& e, const TnDecimal& v) {
            TnVyrCustoTempoDepto& l = e.Deptos[d.Codigo];
            l.Descricao = d.Descricao;
            // Zero marks a cost shared by the overall time. Otherwise the lookup cannot miss,
            // since the companies come from this same map. Seconds are assigned, not added, so a
            // department code met twice sums its costs but not its time.
            l.Segundos = tempo == FSegundosDepto.end() ? 0 : tempo->second.at(e.CodigoEmpresa);
            l.CustoFixo += v;
            e.CustoFixo += v;
        });
    }

    template <class F>
    void Ratear(const TnDecimal& valor, const std::map<int, qint64>& segundos, F&& somar) {
        QVector<TnDecimal> pesos;
        TnDecimal total;
        for (const auto& [empresa, s] : segundos) {
            pesos.append(TnDecimal(s));
            total += TnDecimal(s);
        }
        const QVector<TnDecimal> partes = nVyrRatear(valor, pesos, total);
        qsizetype i = 0;
        // Shares are matched to companies by position. Both loops must walk the same map,
        // unchanged in between; its ascending codes also decide which company comes last and takes
        // the remainder.
        for (const auto& [empresa, s] : segundos) somar(Empresa(empresa), partes[i++]);
    }

    void Totalizar() {
        for (auto& [codigo, e] : FEmpresas) {
            const TnDecimal custo = (e.CustoFixo + e.CustoVariavel).ComEscala(2);
            // The margin touches the total alone; the fixed and variable parts stay as calculated.
            e.CustoTotal = R.Rateio == nrhTotalComMargem ? nVyrComMargem(custo, e.Margem) : custo;
            R.Empresas.append(e);
        }
    }

    // Finds or creates a company's entry. References into a std::map survive later insertions, so
    // the one returned stays valid.
    TnVyrCustoTempoEmpresa& Empresa(int codigo) {
        auto i = FEmpresas.find(codigo);
        if (i != FEmpresas.end()) return i->second;
        TnVyrCustoTempoEmpresa e;
        e.CodigoEmpresa = codigo;
        e.CustoFixo = e.CustoVariavel = e.Margem = TnDecimal(0).ComEscala(2);
        return FEmpresas.emplace(codigo, e).first->second;
    }

    TnVyrCustoTempoMes R;
    QVector<TnDeptoFixo> FDeptos;
    // Holds only companies with time, unlike FEmpresas, so it can serve directly as the weights.
    std::map<int, qint64> FSegundos;                      // company -> seconds
    std::map<int, std::map<int, qint64>> FSegundosDepto;  // department -> company -> seconds
    std::map<int, TnVyrCustoTempoEmpresa> FEmpresas;
};

}  // namespace

QString TnVyrCustoTempoEmpresa::Horas() const { return ConverteSegundoEmHoraStr(Segundos); }

QString TnVyrCustoTempoMes::Aviso() const {
    if (NaoDistribuido.EhZero()) return {};
    return QStringLiteral("Sem tempo de uso no mês: custo fixo não distribuído às empresas ") +
           NaoDistribuido.ComEscala(2).Formatar(QStringLiteral("#,##0.00"));
}

TnVyrCustoTempoMes nVyrCalcularCustoTempo(const QDate& mes, TnRateioHoras rateio) {
    return TnCalculo(mes, rateio).Calcular();
}
