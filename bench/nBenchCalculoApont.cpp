// The module entry counting over one year of the sibling modules' entries
// (200 companies x 3 branches x 20 users, every counted subdivision) on a
// SQLite file: one month for all companies in the layouts "Empresa+Sistema"
// and "Empresa+Usuário", beside one hand-written grouped statement per
// subdivision returning the same counts.
//
//   nvyr_bench_calculo_apont [companies]     (default: 200)

#include "nBenchUtil.h"
#include "nClientDataSet_U.h"
#include "nConexao_U.h"
#include "nDMPowerParam_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>

namespace {

// Seeds a year of entries whose values are computed from row numbers, then counts March twice:
// with the statements of Brutos and with the registered calculation module in two layouts. Linha
// turns a number into the same company, branch, user, origin and moment at each call, which lets
// detail tables work out their header's values again instead of reading them back. FEmpresas
// scales the data and must be set before seeding starts. The totals from RodarBrutos and Calcular
// must be equal, or the program ends with 1, so a change to the seeded data or to the subdivisions
// has to suit both sides.
int FEmpresas = 200;
const int Estabs = 3, Usuarios = 20;
// This list goes into the configuration row that the calculation is run with. Brutos has no link
// to it, so adding or removing a subdivision here needs the matching statement there, or the
// totals part.
const char* const Subdivisoes = "1;20;21;40;41;42;43;44;45;46;47;48;60;61;62;63;64;65;80;100;101;102;120;121;122";

// Where and when the entry of a number falls, the same at every call.
struct TnLinha {
    // The dates are ISO text, which sorts in date order, so the string comparisons in the raw
    // statements select the right days.
    int Empresa, Estab, Usuario, Origem;
    QString Data, DataHora;
};

// One multiply-add and a shift scramble the number; the unsigned arithmetic wraps around by
// definition. Each value then comes from a different shift of x, so that company, user and day
// don't move in step. The results span companies 1 to FEmpresas, branches 1 to 3, users 1 to 20,
// origins 1 to 3, and the days from 2026-01-01 to 2026-12-31. FEmpresas must be above zero, since
// it is a divisor here.
TnLinha Linha(qint64 n) {
    quint64 x = static_cast<quint64>(n) * 6364136223846793005ULL + 1442695040888963407ULL;
    x ^= x >> 29;
    const QDate dia = QDate(2026, 1, 1).addDays(static_cast<int>(x % 365));
    const int segundos = static_cast<int>((x >> 9) % 86400);
    return {static_cast<int>((x >> 17) % FEmpresas) + 1, static_cast<int>((x >> 25) % Estabs) + 1,
            static_cast<int>((x >> 33) % Usuarios) + 1, static_cast<int>((x >> 41) % 3) + 1,
            dia.toString(Qt::ISODate),
            dia.toString(Qt::ISODate) + QTime(0, 0).addSecs(segundos).toString(QStringLiteral(" hh:mm:ss.000"))};
}

// Semear adds to this total, so the users and the configuration row, inserted by direct
// statements, are not in the printed figure.
qint64 FLinhas = 0;

// n rows of a table, each row's values from its number.
void Semear(TnDMConexao& c, const QString& tabela, const QString& colunas, int n,
            const std::function<QVariantList(int)>& valores) {
    QSqlQuery q(c.Banco());
    // The number of marks follows from the commas: "A, B, C" has two, giving three marks. A column
    // expression containing a comma of its own would break this.
    const int numero = static_cast<int>(colunas.count(QLatin1Char(',')) + 1);
    QStringList marcas(numero, QStringLiteral("?"));
    q.prepare(QStringLiteral("insert into %1 (%2) values (%3)").arg(tabela, colunas, marcas.join(", ")));
    for (int i = 1; i <= n; ++i) {
        const QVariantList v = valores(i);
        // Binding is by position, so valores must return its values in the order of colunas. The
        // statement is prepared once and run again for each row.
        for (int j = 0; j < v.size(); ++j) q.bindValue(j, v[j]);
        nBenchExec(q);
    }
    FLinhas += n;
}

// A table its users type: company, key, branch, user, origin, date, timestamp.
void SemearDigitada(TnDMConexao& c, const QString& tabela, const QString& chave, const QString& data,
                    const QString& dataHora, int n, qint64 semente, const QString& extra = {},
                    const QVariant& valorExtra = {}) {
    // The row number i serves as the key, running from 1 to n across all companies, while semente
    // + i decides the other values. A table seeded with the same semente can therefore find the
    // company of key i by calling Linha again.
    Semear(c, tabela,
           QStringLiteral("CODIGOEMPRESA, %1, CODIGOESTAB, CODIGOUSUARIO, ORIGEMDADO, %2, %3%4")
               .arg(chave, data, dataHora, extra.isEmpty() ? QString() : QStringLiteral(", ") + extra),
           n, [&](int i) {
               const TnLinha l = Linha(semente + i);
               QVariantList v{l.Empresa, i, l.Estab, l.Usuario, l.Origem, l.Data, l.DataHora};
               // The extra value goes last because its column is appended last.
               if (!extra.isEmpty()) v << valorExtra;
               return v;
           });
}

// A detail of the notes: per note, k rows in the note's company, branch and date.
void SemearDetalhe(TnDMConexao& c, const QString& tabela, const QString& nota, qint64 semente, int notas, int k,
                   bool comEstabData) {
    // The header table must have been seeded with the same semente and at least notas rows;
    // otherwise the details would point at missing notes or at another company.
    Semear(c, tabela,
           QStringLiteral("CODIGOEMPRESA, %1, SEQUENCIA%2").arg(nota, comEstabData ? ", CODIGOESTAB, DATALCTOFIS" : ""),
           notas * k, [&](int i) {
               // With k = 2, rows 5 and 6 both belong to note 3, as sequences 1 and 2.
               const int n = (i - 1) / k + 1;
               const TnLinha l = Linha(semente + n);
               QVariantList v{l.Empresa, n, (i - 1) % k + 1};
               if (comEstabData) v << l.Estab << l.Data;
               return v;
           });
}

void SemearTudo(TnDMConexao& c) {
    // One transaction holds all the seeding, which spares SQLite a commit to disk for each row.
    c.StartTransaction();
    // The users are numbered 1 to 20, the same range that Linha draws from.
    for (int u = 1; u <= Usuarios; ++u)
        c.ExecuteDirect(QStringLiteral("insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO) values (%1, 'usuario %1')").arg(u));
    const int e = FEmpresas;   // rows scale with the companies
    SemearDigitada(c, "LCTOCTB", "CHAVELCTOCTB", "DATALCTOCTB", "DATAHORALCTOCTB", 2500 * e, 1, "CONTACTBDEB", 10);
    qint64 semente = 10'000'000;
    for (const char* tributo : {"FEDERAL", "ESTADUAL", "MUNICIPAL", "SINDICAL", "GPS", "FGTS"}) {
        // The += yields the new value, so each table starts a million numbers after the one
        // before: DEBITOFEDERAL at 11,000,000, CREDITOFEDERAL at 12,000,000, and so on up to
        // CREDITOFGTS at 22,000,000.
        SemearDigitada(c, QStringLiteral("DEBITO") + tributo, QStringLiteral("CHAVEDEBITO") + tributo, "DATALCTOCTR",
                       "DATAHORADEBITO", 75 * e, semente += 1'000'000);
        SemearDigitada(c, QStringLiteral("CREDITO") + tributo, QStringLiteral("CHAVECREDITO") + tributo,
                       "DATAPAGAMENTO", "DATAHORACREDITO", 75 * e, semente += 1'000'000);
    }
    // These two starts are named because the detail tables below must use the same ones as their
    // notes.
    const qint64 ent = 30'000'000, sai = 31'000'000;
    SemearDigitada(c, "LCTOFISENT", "CHAVELCTOFISENT", "DATALCTOFIS", "DATAHORALCTOFIS", 750 * e, ent);
    SemearDigitada(c, "LCTOFISSAI", "CHAVELCTOFISSAI", "DATALCTOFIS", "DATAHORALCTOFIS", 750 * e, sai);
    SemearDigitada(c, "LCTOFISENTRETIDO", "CHAVELCTOFISENTRETIDO", "DATALCTOFIS", "DATAHORALCTOFIS", 100 * e,
                   32'000'000);
    // The detail counts stay within the 750 notes per company seeded above, so each detail finds
    // its note. The tables filled with false as the last argument get no date, and for them the
    // raw statements filter on the note's date.
    SemearDetalhe(c, "LCTOFISSAIRETIDO", "CHAVELCTOFISSAI", sai, 100 * e, 1, true);
    SemearDetalhe(c, "LCTOFISENTPRODUTO", "CHAVELCTOFISENT", ent, 750 * e, 2, true);
    SemearDetalhe(c, "LCTOFISSAIPRODUTO", "CHAVELCTOFISSAI", sai, 750 * e, 2, true);
    SemearDetalhe(c, "LCTOFISENTCFOP", "CHAVELCTOFISENT", ent, 750 * e, 1, false);
    SemearDetalhe(c, "LCTOFISSAICFOP", "CHAVELCTOFISSAI", sai, 750 * e, 1, false);
    SemearDetalhe(c, "LCTOFISSAICONFRETE", "CHAVELCTOFISSAI", sai, 150 * e, 1, false);
    semente = 33'000'000;
    for (const char* t : {"DUPLICATAENT", "DUPLICATASAI"})
        SemearDigitada(c, t, QStringLiteral("CHAVE") + t, "DATALCTOFIS", "DATAHORALCTOFIS", 200 * e, semente += 1'000'000);
    for (const char* t : {"DUPLICATAENTPGTO", "DUPLICATASAIPGTO"})
        SemearDigitada(c, t, QStringLiteral("CHAVE") + t, "DATAPGTO", "DATAHORALCTOFIS", 200 * e, semente += 1'000'000);
    // The fixed reason 1 is the one that the raw statement for LCTOINV filters on.
    SemearDigitada(c, "LCTOINV", "CHAVELCTOINV", "DATAINVENT", "DATAHORALCTOINV", 300 * e, 40'000'000,
                   "MOTIVOINVENTARIO", 1);

    // Payroll: 50 employees a company, in one branch since admission, calculated monthly.
    const int funcs = 50 * e;
    // The payroll tables that need an employee's company or leaving date call this with the
    // employee's number, which keeps them in agreement with FUNCIONARIO.
    const auto funcionario = [](int i) { return Linha(50'000'000 + i); };
    Semear(c, "FUNCIONARIO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAADM, DATADEM, CODIGOUSUARIO, ORIGEMDADO, DATAHORALCTO",
           funcs, [&](int i) {
               const TnLinha l = funcionario(i);
               // The admission goes back one to three years: i % 3 of 0, 1 or 2 gives 1, 2 or 3
               // years.
               const QString adm = QDate::fromString(l.Data, Qt::ISODate).addYears(-1 - i % 3).toString(Qt::ISODate);
               // Employees whose number divides by 7 are admitted in 2026 itself, so they alone
               // can count as March admissions. Those whose number divides by 9 leave on l.Data;
               // the others have a null leaving date and count as still employed.
               return QVariantList{l.Empresa, i, i % 7 == 0 ? l.Data : adm, i % 9 == 0 ? QVariant(l.Data) : QVariant(),
                                   l.Usuario, l.Origem, l.DataHora};
           });
    // One row per employee, dated before the earliest possible admission in 2023. A second row
    // would double the employee in the raw joins.
    Semear(c, "FUNCLOCAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB", funcs, [&](int i) {
        const TnLinha l = funcionario(i);
        return QVariantList{l.Empresa, i, QStringLiteral("2020-01-01"), l.Estab};
    });
    // A company gets periods 1 to 12 of type 1 and 13 to 24 of type 7, both running from January
    // to December. Row 30 is company 2, period 6, type 1, June.
    Semear(c, "PERIODOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET", e * 24, [&](int i) {
        const int empresa = (i - 1) / 24 + 1, mes = (i - 1) % 12 + 1;
        return QVariantList{empresa, (i - 1) % 24 + 1, (i - 1) % 24 < 12 ? 1 : 7,
                            QDate(2026, mes, 1).toString(Qt::ISODate)};
    });
    // Row i is month (i - 1) % 12 + 1 of employee (i - 1) / 12 + 1, and the month doubles as the
    // period code. These codes stop at 12, so the rows belong to type 1 periods and are counted by
    // their timestamp. DATALOCAL repeats the FUNCLOCAL date because the raw statement joins on
    // equality.
    Semear(c, "FUNCPERCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, DATALOCAL, DATAPGTOFOLHA, "
           "CODIGOUSUARIO, ORIGEMDADO, DATAHORALCTO", funcs * 12, [&](int i) {
               const int f = (i - 1) / 12 + 1, mes = (i - 1) % 12 + 1;
               const TnLinha l = funcionario(f), m = Linha(60'000'000 + i);
               return QVariantList{l.Empresa, mes, f, QStringLiteral("2020-01-01"),
                                   QDate(2026, mes, 5).toString(Qt::ISODate), m.Usuario, m.Origem, m.DataHora};
           });
    // Taking the employees 9, 18, 27 and so on selects exactly those given a leaving date, and
    // DATARESC repeats that date, as the join with DATADEM requires.
    Semear(c, "RESCISAO", "CODIGOEMPRESA, CODIGOFUNCCONTR, TIPORESCISAO, DATARESC, DATAPGTORESC, CODIGOUSUARIO, "
           "ORIGEMDADO, DATAHORALCTO", funcs / 9, [&](int i) {
               const TnLinha l = funcionario(i * 9), m = Linha(61'000'000 + i);
               return QVariantList{l.Empresa, i * 9, 1, l.Data, l.Data, m.Usuario, m.Origem, m.DataHora};
           });
    Semear(c, "RECIBOFERIAS", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIALFERIAS, TIPORECIBO, CODIGOUSUARIO, "
           "ORIGEMDADO, DATAHORALCTO", funcs, [&](int i) {
               const TnLinha l = funcionario(i), m = Linha(62'000'000 + i);
               return QVariantList{l.Empresa, i, m.Data, 1, m.Usuario, m.Origem, m.DataHora};
           });

    // Assets: 200 items a company, 20 of them charged each month.
    const qint64 itens = 70'000'000;
    SemearDigitada(c, "PATRIMONIOOBJCTB", "CODIGOPATRIMONIOOBJCTB", "DATALCTOPAT", "DATAHORAUSUARIO", 200 * e, itens);
    // Write-offs fall on items 10, 20, 30 and so on. The company comes from the item's own number,
    // while user and date are drawn separately.
    Semear(c, "PATRIMONIOOBJBAIXA", "CODIGOEMPRESA, CODIGOPATRIMONIOOBJCTB, DATABAIXA, CODIGOUSUARIO, ORIGEMDADO, "
           "DATAHORAUSUARIO", 20 * e, [&](int i) {
               const TnLinha l = Linha(itens + i * 10), m = Linha(71'000'000 + i);
               return QVariantList{l.Empresa, i * 10, m.Data, m.Usuario, m.Origem, m.DataHora};
           });
    Semear(c, "PERIODOAPURADOPAT", "CODIGOEMPRESA, DATAINICIAL, CODIGOUSUARIO, DATAHORAUSUARIO", 12 * e, [&](int i) {
        const int empresa = (i - 1) / 12 + 1, mes = (i - 1) % 12 + 1;
        return QVariantList{empresa, QDate(2026, mes, 1).toString(Qt::ISODate), (i % Usuarios) + 1,
                            QDate(2026, mes, 28).toString(Qt::ISODate) + QStringLiteral(" 10:00:00.000")};
    });
    // Twelve monthly rows for each of the items 1, 11, 21 and so on: row 14 is item 11 in
    // February. DATAINICIAL is the first of the month, which is what joins these rows to
    // PERIODOAPURADOPAT.
    Semear(c, "PATRIMONIOENCCTB", "CODIGOEMPRESA, CODIGOPATRIMONIOOBJCTB, DATAINICIAL", 200 * e * 12 / 10, [&](int i) {
        const int item = ((i - 1) / 12) * 10 + 1, mes = (i - 1) % 12 + 1;
        return QVariantList{Linha(itens + item).Empresa, item, QDate(2026, mes, 1).toString(Qt::ISODate)};
    });

    // Protocols with two items and one document movement each.
    const qint64 prot = 80'000'000;
    Semear(c, "PROTOCOLO", "CODIGOPROTOCOLO, CODIGOEMPRESA, CODIGOESTAB, CODIGOUSUARIO, ORIGEMDADO, DATALCTOPRO, "
           "DATAHORACADASTRO", 300 * e, [&](int i) {
               const TnLinha l = Linha(prot + i);
               return QVariantList{i, l.Empresa, l.Estab, l.Usuario, l.Origem, l.Data, l.DataHora};
           });
    // Rows 5 and 6 are items 1 and 2 of protocol 3. An item takes its protocol's date but has a
    // user and origin of its own.
    Semear(c, "PROTOCOLOITEM", "CODIGOPROTOCOLO, SEQITEM, CODIGOUSUARIO, ORIGEMDADO, DATALCTOPRO, DATAHORACADASTRO",
           600 * e, [&](int i) {
               const TnLinha l = Linha(prot + (i - 1) / 2 + 1), m = Linha(81'000'000 + i);
               return QVariantList{(i - 1) / 2 + 1, (i - 1) % 2 + 1, m.Usuario, m.Origem, l.Data, l.DataHora};
           });
    Semear(c, "PROTOCOLODOCMOVIMENTO", "CODIGOPROTOCOLO, SEQMOVIMENTO, CODIGOUSUARIO, ORIGEMDADO, DATALCTOPRO, DATAHORA",
           300 * e, [&](int i) {
               const TnLinha m = Linha(82'000'000 + i);
               return QVariantList{i, 1, m.Usuario, m.Origem, m.Data, m.DataHora};
           });
    // Calcular asks for this row by its code 1. It needs to be there before the calculation runs,
    // and it carries the same subdivisions that Brutos counts.
    c.ExecuteDirect(QStringLiteral("insert into CFGAPONTMODULO (CODIGOCFGAPONT, DESCRCFGAPONT, MODULOSUBDIVISAO, "
                                   "CONTARPARTDOBRADA, CONTARLCTOGER, CONSOLIDCONTACAIXA, DETALHARESTAB) values "
                                   "(1, 'Todos', '%1', '0', '0', '0', '0')").arg(Subdivisoes));
    c.Commit();
    // The statistics are gathered after the commit, when all the rows are in, so SQLite plans both
    // sides with the real table sizes.
    c.ExecuteDirect("analyze");
}

// The counts by hand: one grouped statement per subdivision, March 2026.
const char* const Mes = "between '2026-03-01' and '2026-03-31'";

QStringList Brutos() {
    const QString m = QLatin1String(Mes);
    // Builds a statement returning company, user, origin and count, in the column order
    // RodarBrutos relies on. The data argument stands directly before the between clause, so it
    // may carry a further condition in front of the date column, as the vacation receipts do. An
    // origin given as "1" is a constant in the select list; in the group by, SQLite reads it as
    // the first column, which is grouped already, so the counts don't change.
    const auto g = [&](const QString& de, const QString& e, const QString& u, const QString& o, const QString& data) {
        return QStringLiteral("select %1, %2, %3, count(*) from %4 where %5 %6 group by %1, %2, %3")
            .arg(e, u, o, de, data, m);
    };
    const auto simples = [&](const QString& t, const QString& data) {
        return g(t, "CODIGOEMPRESA", "CODIGOUSUARIO", "ORIGEMDADO", data);
    };
    QStringList r{simples("LCTOCTB", "DATALCTOCTB")};
    for (const char* tributo : {"FEDERAL", "ESTADUAL", "MUNICIPAL", "SINDICAL", "GPS", "FGTS"})
        r << simples(QStringLiteral("DEBITO") + tributo, "DATALCTOCTR")
          << simples(QStringLiteral("CREDITO") + tributo, "DATAPAGAMENTO");
    // Two subdivisions count the same notes, so the statements are run twice to keep both the
    // total and the work comparable.
    for (int vezes = 0; vezes < 2; ++vezes)   // 40 and 45
        r << simples("LCTOFISENT", "DATALCTOFIS") << simples("LCTOFISSAI", "DATALCTOFIS");
    r << simples("LCTOFISENTRETIDO", "DATALCTOFIS")
      << g("LCTOFISSAIRETIDO LR join LCTOFISSAI L on L.CODIGOEMPRESA = LR.CODIGOEMPRESA and L.CHAVELCTOFISSAI = "
           "LR.CHAVELCTOFISSAI", "LR.CODIGOEMPRESA", "L.CODIGOUSUARIO", "L.ORIGEMDADO", "LR.DATALCTOFIS");
    for (const char* t : {"DUPLICATAENT", "DUPLICATASAI"}) r << simples(t, "DATALCTOFIS");
    for (const char* t : {"DUPLICATAENTPGTO", "DUPLICATASAIPGTO"}) r << simples(t, "DATAPGTO");
    // The product and CFOP statements count detail rows rather than notes, so a note with two
    // products adds 2. User and origin come from the note, as the detail rows hold neither.
    for (const char* t : {"ENT", "SAI"}) {
        r << g(QStringLiteral("LCTOFIS%1PRODUTO LR join LCTOFIS%1 L on L.CODIGOEMPRESA = LR.CODIGOEMPRESA and "
                              "L.CHAVELCTOFIS%1 = LR.CHAVELCTOFIS%1").arg(t),
               "LR.CODIGOEMPRESA", "L.CODIGOUSUARIO", "L.ORIGEMDADO", "LR.DATALCTOFIS");
        r << g(QStringLiteral("LCTOFIS%1CFOP C join LCTOFIS%1 L on L.CODIGOEMPRESA = C.CODIGOEMPRESA and "
                              "L.CHAVELCTOFIS%1 = C.CHAVELCTOFIS%1").arg(t),
               "L.CODIGOEMPRESA", "L.CODIGOUSUARIO", "L.ORIGEMDADO", "L.DATALCTOFIS");
    }
    r << g("LCTOFISSAICONFRETE C join LCTOFISSAI L on L.CODIGOEMPRESA = C.CODIGOEMPRESA and L.CHAVELCTOFISSAI = "
           "C.CHAVELCTOFISSAI", "L.CODIGOEMPRESA", "L.CODIGOUSUARIO", "L.ORIGEMDADO", "L.DATALCTOFIS");
    // Payroll: every employee has one branch row, so the branch join is a plain one.
    const QString fl = QStringLiteral(" join FUNCLOCAL FL on FL.CODIGOEMPRESA = F.CODIGOEMPRESA and "
                                      "FL.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR and FL.DATATRANSF < '2026-03-31'");
    // The first statement counts employees active at some time in March: one leaving on 2026-03-10
    // is in, one who left on 2026-02-28 is out. The seeded FUNCLOCAL rows are dated 2020-01-01, so
    // they pass the join's date limit and match each employee once.
    r << QStringLiteral("select F.CODIGOEMPRESA, F.CODIGOUSUARIO, F.ORIGEMDADO, count(*) from FUNCIONARIO F%1 where "
                        "(F.DATADEM >= '2026-03-01' or F.DATADEM is null) and F.DATAADM <= '2026-03-31' group by 1, 2, 3")
             .arg(fl)
      << QStringLiteral("select FPC.CODIGOEMPRESA, FPC.CODIGOUSUARIO, FPC.ORIGEMDADO, count(*) from FUNCPERCALCULO FPC "
                        "join PERIODOCALCULO PC on PC.CODIGOEMPRESA = FPC.CODIGOEMPRESA and PC.CODIGOPERCALCULO = "
                        "FPC.CODIGOPERCALCULO join FUNCLOCAL FL on FL.CODIGOEMPRESA = FPC.CODIGOEMPRESA and "
                        "FL.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR and FL.DATATRANSF = FPC.DATALOCAL where "
                        "(PC.CODIGOTIPOCALC <> 7 and FPC.DATAHORALCTO >= '2026-03-01' and FPC.DATAHORALCTO < "
                        "'2026-04-01' or PC.CODIGOTIPOCALC = 7 and FPC.DATAPGTOFOLHA %1) group by 1, 2, 3").arg(m)
      << g("FUNCIONARIO F" + fl, "F.CODIGOEMPRESA", "F.CODIGOUSUARIO", "F.ORIGEMDADO", "F.DATAADM")
      << g("FUNCIONARIO F join RESCISAO R on R.CODIGOEMPRESA = F.CODIGOEMPRESA and R.CODIGOFUNCCONTR = "
           "F.CODIGOFUNCCONTR and R.DATARESC = F.DATADEM and R.TIPORESCISAO = 1" + fl,
           "F.CODIGOEMPRESA", "R.CODIGOUSUARIO", "R.ORIGEMDADO", "R.DATARESC")
      << g("FUNCIONARIO F join RESCISAO R on R.CODIGOEMPRESA = F.CODIGOEMPRESA and R.CODIGOFUNCCONTR = "
           "F.CODIGOFUNCCONTR and R.TIPORESCISAO > 1" + fl,
           "F.CODIGOEMPRESA", "R.CODIGOUSUARIO", "R.ORIGEMDADO", "R.DATAPGTORESC")
      << g("RECIBOFERIAS R join FUNCIONARIO F on F.CODIGOEMPRESA = R.CODIGOEMPRESA and F.CODIGOFUNCCONTR = "
           "R.CODIGOFUNCCONTR" + fl,
           "R.CODIGOEMPRESA", "R.CODIGOUSUARIO", "R.ORIGEMDADO", "R.TIPORECIBO <> 3 and R.DATAINICIALFERIAS")
      << QStringLiteral("select CODIGOEMPRESA, CODIGOUSUARIO, ORIGEMDADO, count(*) from LCTOINV where "
                        "MOTIVOINVENTARIO = 1 and DATAINVENT %1 group by 1, 2, 3").arg(m)
      << simples("PATRIMONIOOBJCTB", "DATALCTOPAT")
      << g("PATRIMONIOOBJBAIXA PB join PATRIMONIOOBJCTB P on P.CODIGOEMPRESA = PB.CODIGOEMPRESA and "
           "P.CODIGOPATRIMONIOOBJCTB = PB.CODIGOPATRIMONIOOBJCTB", "PB.CODIGOEMPRESA", "PB.CODIGOUSUARIO",
           "PB.ORIGEMDADO", "PB.DATABAIXA")
      << g("PERIODOAPURADOPAT PA join PATRIMONIOENCCTB PB on PB.CODIGOEMPRESA = PA.CODIGOEMPRESA and PB.DATAINICIAL = "
           "PA.DATAINICIAL join PATRIMONIOOBJCTB P on P.CODIGOEMPRESA = PB.CODIGOEMPRESA and "
           "P.CODIGOPATRIMONIOOBJCTB = PB.CODIGOPATRIMONIOOBJCTB", "PA.CODIGOEMPRESA", "PA.CODIGOUSUARIO", "1",
           "PA.DATAINICIAL")
      << simples("PROTOCOLO", "DATALCTOPRO")
      << g("PROTOCOLOITEM PI join PROTOCOLO P on P.CODIGOPROTOCOLO = PI.CODIGOPROTOCOLO", "P.CODIGOEMPRESA",
           "PI.CODIGOUSUARIO", "PI.ORIGEMDADO", "PI.DATALCTOPRO")
      << g("PROTOCOLODOCMOVIMENTO PM join PROTOCOLO P on P.CODIGOPROTOCOLO = PM.CODIGOPROTOCOLO", "P.CODIGOEMPRESA",
           "PM.CODIGOUSUARIO", "PM.ORIGEMDADO", "PM.DATALCTOPRO");
    return r;
}

qint64 RodarBrutos(TnDMConexao& c, int& linhas) {
    qint64 total = 0;
    linhas = 0;
    for (const QString& sql : Brutos()) {
        QSqlQuery q(c.Banco());
        // The rows are read once from first to last, so the query needn't keep earlier ones.
        q.setForwardOnly(true);
        // The failing statement is added to the message because main's handler prints nothing but
        // the text.
        if (!q.exec(sql)) throw std::runtime_error((q.lastError().text() + " in " + sql).toStdString());
        while (q.next()) {
            // Column 3 is the count; the three before it are the grouping keys.
            total += q.value(3).toLongLong();
            ++linhas;
        }
    }
    return total;
}

qint64 Calcular(int quebra, int& linhas) {
    // The module is created by its registered name. The check after the cast stops the run when
    // that gives no object of the expected type.
    std::unique_ptr<TnDM> dm = CriarDM("TnVyrDPCalculoApontamentoModulo");
    auto* p = qobject_cast<TnDMPowerParam*>(dm.get());
    if (!p) throw std::runtime_error("TnVyrDPCalculoApontamentoModulo not registered");
    // These two dates must stay the same as the month written in Mes.
    p->Param("pDataIni").SetAsDate(QDate(2026, 3, 1));
    p->Param("pDataFim").SetAsDate(QDate(2026, 3, 31));
    p->Param("pCodigoCfgApont").SetAsInteger(1);
    p->Param("pQuebra").SetAsInteger(quebra);
    // Branch detail is off, in line with the raw statements, which don't group by branch.
    p->Param("pDetalharEstab").SetValue("0");
    p->Executar();
    auto* ds = p->findChild<TnClientDataSet*>("nClientDataSet");
    qint64 total = 0;
    linhas = ds->RecordCount();
    // Rows are numbered from 1. The count is spread over three columns, and their sum is what
    // compares with the raw counts, which have one row per origin.
    for (int r = 1; r <= ds->RecordCount(); ++r)
        for (const char* campo : {"QtdadeDigit", "QtdadeImport", "QtdadeAutom"})
            total += ds->ValorLinha(r, ds->FieldByName(campo).Index()).toLongLong();
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // This has to precede the seeding, since both the row counts and the company drawn by Linha
    // depend on it. Text that isn't a number gives 0 and is raised to 1.
    if (argc > 1) FEmpresas = std::max(1, std::atoi(argv[1]));
    // Declared outside the try block, the folder outlives the connection and is removed after it.
    QTemporaryDir pasta;
    try {
        TnDMConexao conexao;
        nBenchAbrirBanco(conexao, pasta.filePath("apont.db"));
        nDMConexao = &conexao;
        conexao.DefinirUsuario(1, "usuario 1", true);
        const double semear = nBenchSegundos([&] { SemearTudo(conexao); });
        std::printf("%d companies x %d branches x %d users, 2026: %lld entry rows seeded in %.1f s\n", FEmpresas,
                    Estabs, Usuarios, static_cast<long long>(FLinhas), semear);
        int linhasBrutas = 0;
        qint64 totalBruto = 0;
        const double bruto = nBenchSegundos([&] { totalBruto = RodarBrutos(conexao, linhasBrutas); });
        std::printf("raw grouped statements, March:     %8.3f s  %lld entries in %d groups\n", bruto,
                    static_cast<long long>(totalBruto), linhasBrutas);
        bool iguais = true;
        // The layouts group differently but must add up to the same total, so both are checked
        // against the raw one.
        for (auto [quebra, nome] : {std::pair{1, "Empresa+Sistema"}, std::pair{3, "Empresa+Usuário"}}) {
            int linhas = 0;
            qint64 total = 0;
            const double s = nBenchSegundos([&] { total = Calcular(quebra, linhas); });
            // The ratio divides raw time by calculation time: 1.2 s against 2.4 s prints 0.50, and
            // a higher figure means a faster calculation.
            std::printf("calculation %-16s       %8.3f s  %lld entries in %d rows  ratio raw/calculation %.2f "
                        "(aim 0.50)\n", nome, s, static_cast<long long>(total), linhas, bruto / s);
            // A mismatch in either layout leaves this false to the end, and the second layout is
            // still run and printed.
            iguais = iguais && total == totalBruto;
        }
        nDMConexao = nullptr;
        if (!iguais) {
            std::fprintf(stderr, "the calculation and the raw statements counted differently\n");
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
