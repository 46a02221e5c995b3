/*
 * Turns each formula token of a text into its value for one company and period. Substituir hands
 * Valor to the token parser as a callback; Valor picks the function by name and goes on to
 * DadoEmpresa, Socios or its own date and number formatting. Single database values go through
 * Ler, which keeps them in FLidos for the life of the object, so later changes in the tables are
 * not seen by the same instance. What cannot be resolved becomes a bracketed placeholder instead
 * of an error.
 */
#include "nVyrValorFormulaAta_U.h"

#include "nClientDataSet_U.h"
#include "nDecimal_U.h"
#include "nFormulaTexto_U.h"
#include "nLocalidade_U.h"
#include "nSQLDataSet_U.h"
#include "registers/nVyrFormulasAta_U.h"

namespace {

// The latest contract of the company up to the end of the period.
const char* const UltimoContrato =
    "select %1 from CONTRATOSOCIAL where CODIGOEMPRESA = :E and DATACONTRATO = (select max(DATACONTRATO) "
    "from CONTRATOSOCIAL where CODIGOEMPRESA = :E and DATACONTRATO <= :F)";

// Dates print as day/month/year, 5 March 2024 as 05/03/2024; a null gives an empty text.
QString Texto(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return v.toString();
}

}  // namespace

TnVyrValorFormulaAta::TnVyrValorFormulaAta(const QVariant& empresa, const QDate& periodo)
    : FEmpresa(empresa), FPeriodo(periodo) {}

// The value is escaped, not the surrounding text, so an ampersand in a company name cannot break
// the HTML while the document's own markup stays.
QString TnVyrValorFormulaAta::Substituir(const QString& html) {
    return nSubstituirFormulas(html, [this](const QString& f, const QStringList& a) { return Valor(f, a).toHtmlEscaped(); });
}

// The function and its arguments are joined by semicolons: jupEMP with 40 prints as [jupEMP;40 não
// disponível].
QString TnVyrValorFormulaAta::Indisponivel(const QString& funcao, const QStringList& argumentos) {
    return QStringLiteral("[%1 não disponível]").arg(QStringList(QStringList{funcao} + argumentos).join(QLatin1Char(';')));
}

// The cache goes by chave alone, not by the SQL: two queries under one key would share the first
// one's result. A missing row is cached as null, so it is not queried again.
QVariant TnVyrValorFormulaAta::Ler(const QString& chave, const QString& sql) {
    if (FLidos.contains(chave)) return FLidos.value(chave);
    // The first of the month plus one month less one day is its last day: 10/02/2024 goes to
    // 01/02, 01/03 and then 29/02/2024. Without a valid period the far date lets in the latest
    // contract of all.
    const QDate fim = FPeriodo.isValid() ? QDate(FPeriodo.year(), FPeriodo.month(), 1).addMonths(1).addDays(-1)
                                         : QDate(9999, 12, 31);
    QVariantMap p{{QStringLiteral("E"), FEmpresa}};
    // Only the contract queries name :F, so the date is bound just for them.
    if (sql.contains(QLatin1String(":F"))) p.insert(QStringLiteral("F"), fim);
    auto ds = ExecutarSQL(sql, p);
    const QVariant v = ds->IsEmpty() ? QVariant() : ds->Fields(0).Value();
    FLidos.insert(chave, v);
    return v;
}

// The number picks a column, and the table holding it picks the query. Numbers in none of the
// tables, such as 6, end as a placeholder.
QString TnVyrValorFormulaAta::DadoEmpresa(int n) {
    static const QHash<int, QString> empresa{{3, "NOMEEMPRESA"}, {5, "NOMEFANTASIA"}};
    static const QHash<int, QString> estab{{2, "CODIGOESTAB"}, {4, "NOMEESTAB"}, {17, "DDDFONE"}, {18, "NUMEROFONE"},
                                           {19, "DDDFAX"}, {20, "NUMEROFAX"}, {24, "EMAIL"}, {26, "INSCRFEDERAL"},
                                           {27, "INSCRFEDERAL"}};
    static const QHash<int, QString> contrato{{31, "NUMEROREGIST"}, {32, "DATAREGIST"}, {33, "OBSERVREGIST"},
                                              {63, "VALORCAPITAL"}, {64, "VALORNOMINALCOTAS"}};
    QVariant v;
    if (n == 1) v = FEmpresa;
    else if (empresa.contains(n))
        v = Ler(empresa[n], QStringLiteral("select %1 from EMPRESA where CODIGOEMPRESA = :E").arg(empresa[n]));
    else if (estab.contains(n))   // the head office: the company's first establishment
        v = Ler(estab[n], QStringLiteral("select %1 from ESTAB where CODIGOEMPRESA = :E and CODIGOESTAB = "
                                         "(select min(CODIGOESTAB) from ESTAB where CODIGOEMPRESA = :E)").arg(estab[n]));
    else if (contrato.contains(n)) v = Ler(contrato[n], QString::fromLatin1(UltimoContrato).arg(contrato[n]));
    else if (n == 30) {
        // The stored type counts from 1 and the list from 0, so 1 gives Junta Comercial; a type
        // outside the list gives an empty text.
        const QVariant t = Ler(QStringLiteral("TIPOREGIST"), QString::fromLatin1(UltimoContrato).arg("TIPOREGIST"));
        static const QStringList tipos{"Junta Comercial", "Cartório", "OAB"};
        return t.isNull() ? QString() : tipos.value(t.toInt() - 1);
    } else
        return Indisponivel(QStringLiteral("jupEMP"), {QString::number(n)});
    // Amounts get two decimals and thousands separators; a null amount stays empty instead of
    // printing as zero.
    if (n == 63 || n == 64) return v.isNull() ? QString() : TnDecimal::DeVariant(v, 2).Formatar(QStringLiteral("#,##0.00"));
    return Texto(v);
}

// This list bypasses the cache, so each token queries again; a company without partners gives an
// empty text.
QString TnVyrValorFormulaAta::Socios() {
    auto ds = ExecutarSQL(QStringLiteral("select NOMESOCIO from SOCIO where CODIGOEMPRESA = :E order by CODIGOSOCIO"),
                          QVariantMap{{QStringLiteral("E"), FEmpresa}});
    QStringList nomes;
    for (ds->First(); !ds->Eof(); ds->Next()) nomes << ds->Fields(0).AsString();
    return nomes.join(QStringLiteral(", "));
}

// Names are compared in lower case, so the token's spelling may vary. A missing argument reads as
// an empty text, which fails the conversions below and ends as a placeholder.
QString TnVyrValorFormulaAta::Valor(const QString& funcao, const QStringList& a) {
    const QString f = funcao.toLower();
    if (f == QLatin1String("jupemp")) {
        bool ok = false;
        const int n = a.value(0).toInt(&ok);
        return ok && n >= 1 && n <= 64 ? DadoEmpresa(n) : Indisponivel(funcao, a);
    }
    if (f == QLatin1String("jupsocios")) return Socios();
    if (f == QLatin1String("kyvvdataextenso")) {
        // A date that does not exist, such as 31/02/2024, is invalid here and gives the
        // placeholder.
        const QDate d = QDate::fromString(a.value(0), QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) return Indisponivel(funcao, a);
        return QStringLiteral("%1 de %2 de %3").arg(d.day()).arg(nLocalidade().monthName(d.month())).arg(d.year());
    }
    if (f == QLatin1String("kyvvformatzero")) {
        bool ok = false, okCasas = false;
        const qlonglong v = a.value(0).toLongLong(&ok);
        const int casas = a.value(1).toInt(&okCasas);
        if (!ok || !okCasas || casas < 0 || casas > 30) return Indisponivel(funcao, a);
        // 42 with a width of 6 gives 000042; a number wider than the width is not cut, so 12345
        // with 3 stays 12345.
        return QStringLiteral("%1").arg(v, casas, 10, QLatin1Char('0'));
    }
    return Indisponivel(funcao, a);
}
