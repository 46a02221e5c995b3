// The module entry counting over the sibling modules' rows: each
// subdivision's query in both date rules, the payroll, asset and accounting
// rules, the origins, layouts, branch detail and the inclusion filters.
#include "nVyrSubdivisoes_U.h"
#include "nVyrTesteCalculoApont.h"

#include <functional>
#include <vector>

namespace {

// One seeded entry of a subdivision: where it counts, its origin and its two dates.
struct TnEntrada {
    // Seeds rows into the modules' tables, runs the calculation under a stored configuration and
    // compares the counts per company, user and subdivision. CasosSubdivisao pairs a subdivision
    // with a function that turns one entry into the rows it needs, so the date test and the filter
    // test go over the same list. A configuration has to be stored before Calculo uses its number,
    // and results are read after Executar. Ids come from the counter FProximo, and several tests
    // give each case a company of its own so that the cases can share one database.
    int Id, Empresa, Estab, Usuario, Origem;
    // Data is the document date and DataHora the typing timestamp. Kept apart, they let an entry
    // lie inside the range by one rule and outside by the other.
    QDate Data;
    QDateTime DataHora;
};

// Adds to the calculation fixture the helpers that write one entry into a module's tables. Inserir
// is made public here because the seeding functions are free lambdas that call it on the fixture
// they receive.
class ContagemModulos : public CalculoApont {
public:
    using CalculoApont::Inserir;

    // A subdivision's entry seeded into its tables.
    using TnSemear = std::function<void(ContagemModulos&, const TnEntrada&)>;

    // Five entries around March 2026: by document date A, B (typed) and E
    // (automatic) fall in the range, by typing timestamp C (typed), D
    // (imported) and E; the range's edges sit on both sides of each.
    void SemearEntradas(int empresa, const TnSemear& semear) {
        // Origin 2 is typed, 3 imported and 1 automatic. By document date March holds A, B and E,
        // so 2 typed, 0 imported, 1 automatic; by timestamp it holds C, D and E, so 1, 1, 1. B is
        // typed exactly at midnight of 1 April and C one second earlier, which tests the upper
        // edge.
        const struct {
            const char *Data, *DataHora;
            int Origem;
        } entradas[] = {{"2026-03-01", "2026-02-28 10:00:00", 2}, {"2026-03-31", "2026-04-01 00:00:00", 2},
                        {"2026-04-01", "2026-03-31 23:59:59", 2}, {"2026-02-28", "2026-03-01 00:00:00", 3},
                        {"2026-03-15", "2026-03-15 12:00:00", 1}};
        // The entries lie in branch 2, not 1, so that a result without branch detail, which shows
        // branch 1, can be told from one that shows the real branch.
        for (const auto& e : entradas)
            semear(*this, {FProximo++, empresa, 2, 1, e.Origem, Dia(e.Data), Momento(e.DataHora)});
    }

    // A table its users type, under its own key column.
    void Digitada(const char* tabela, const char* chave, const char* data, const char* dataHora, const TnEntrada& e,
                  std::initializer_list<std::pair<const char*, QVariant>> extras = {}) {
        // The columns common to the typed tables come first; the caller gives the names of those
        // that differ from table to table. Extras must not repeat one of them, or the column would
        // appear twice in the insert.
        QList<std::pair<const char*, QVariant>> v{{"CODIGOEMPRESA", e.Empresa}, {chave, e.Id}, {"CODIGOESTAB", e.Estab},
                                                   {"CODIGOUSUARIO", e.Usuario}, {"ORIGEMDADO", e.Origem},
                                                   {data, e.Data}, {dataHora, e.DataHora}};
        v += QList<std::pair<const char*, QVariant>>(extras);
        Inserir(tabela, v);
    }
    // An employee placed in the entry's branch since 2025, of the given user.
    void Funcionario(const TnEntrada& e, std::initializer_list<std::pair<const char*, QVariant>> extras = {},
                     int usuario = 2, int origem = 2) {
        // The employee belongs to user 2 by default while the entries belong to user 1. A
        // calculation, termination or vacation counted for the employee's user instead of its own
        // would thus show up.
        QList<std::pair<const char*, QVariant>> v{{"CODIGOEMPRESA", e.Empresa}, {"CODIGOFUNCCONTR", e.Id},
                                                   {"CODIGOUSUARIO", usuario}, {"ORIGEMDADO", origem}};
        v += QList<std::pair<const char*, QVariant>>(extras);
        // The default admission date is added only if the extras bring none, so the column is
        // never given twice.
        bool temAdmissao = false;
        for (const auto& [c, valor] : v) temAdmissao = temAdmissao || QLatin1String(c) == QLatin1String("DATAADM");
        if (!temAdmissao) v.append({"DATAADM", Dia("2025-01-10")});
        Inserir("FUNCIONARIO", v);
        // The branch comes from this placement, not from the employee row. Its date of 2025 puts
        // the employee in the branch long before the tested month.
        Inserir("FUNCLOCAL", {{"CODIGOEMPRESA", e.Empresa}, {"CODIGOFUNCCONTR", e.Id},
                              {"DATATRANSF", Dia("2025-01-10")}, {"CODIGOESTAB", e.Estab}});
    }
    // A note of entries (or exits) with the entry's data.
    void Nota(const char* tipo, const TnEntrada& e) {
        // From "ENT" this makes LCTOFISENT and CHAVELCTOFISENT. The character pointers belong to
        // temporaries that live until the call ends, so Digitada may use them but must not keep
        // them.
        Digitada(qPrintable(QStringLiteral("LCTOFIS%1").arg(QLatin1String(tipo))),
                 qPrintable(QStringLiteral("CHAVELCTOFIS%1").arg(QLatin1String(tipo))), "DATALCTOFIS",
                 "DATAHORALCTOFIS", e);
    }
    // The protocol is dated January 2025 under both date rules. It serves as the parent of items
    // or movements and does not itself count in March 2026.
    void Protocolo(const TnEntrada& e, int usuario) {
        Inserir("PROTOCOLO", {{"CODIGOPROTOCOLO", e.Id}, {"CODIGOEMPRESA", e.Empresa}, {"CODIGOESTAB", e.Estab},
                              {"CODIGOUSUARIO", usuario}, {"ORIGEMDADO", 2}, {"DATALCTOPRO", Dia("2025-01-10")},
                              {"DATAHORACADASTRO", Momento("2025-01-10 08:00:00")}});
    }
};

// Odd ids go to entries and even ids to exits. The five entries have consecutive ids, so A, C and
// E land in one table and B and D in the other, and a query that misses one side gives a wrong
// count.
const char* Tipo(const TnEntrada& e) { return e.Id % 2 ? "ENT" : "SAI"; }

// Each subdivision's entry as its module stores it.
struct TnCasoSubdivisao {
    // Modulo is the module whose date rule is set for the subdivision: the pair of module and rule
    // goes into the configuration.
    int Subdivisao, Modulo;
    ContagemModulos::TnSemear Semear;
};

// Built once and shared by reference. The date test numbers its companies by position in this
// list, so seeding and checking have to walk it in the same order.
const std::vector<TnCasoSubdivisao>& CasosSubdivisao() {
    static const std::vector<TnCasoSubdivisao> casos{
        {1, 2, [](ContagemModulos& t, const TnEntrada& e) {
             // Debit and credit accounts are both filled, yet without the double entry option an
             // entry counts one.
             t.Digitada("LCTOCTB", "CHAVELCTOCTB", "DATALCTOCTB", "DATAHORALCTOCTB", e,
                        {{"CONTACTBDEB", 10}, {"CONTACTBCRED", 20}});
         }},
        {20, 7, [](ContagemModulos& t, const TnEntrada& e) {
             // Debits are spread over two of their tables by the parity of the id; the name of the
             // key column is CHAVE followed by the table's name.
             const char* tabela = e.Id % 2 ? "DEBITOFEDERAL" : "DEBITOFGTS";
             t.Digitada(tabela, qPrintable(QStringLiteral("CHAVE") + tabela), "DATALCTOCTR", "DATAHORADEBITO", e);
         }},
        {21, 7, [](ContagemModulos& t, const TnEntrada& e) {
             // Credits take the payment date as their document date, where debits take
             // DATALCTOCTR.
             const char* tabela = e.Id % 2 ? "CREDITOGPS" : "CREDITOMUNICIPAL";
             t.Digitada(tabela, qPrintable(QStringLiteral("CHAVE") + tabela), "DATAPAGAMENTO", "DATAHORACREDITO", e);
         }},
        {40, 5, [](ContagemModulos& t, const TnEntrada& e) { t.Nota(Tipo(e), e); }},
        {41, 5, [](ContagemModulos& t, const TnEntrada& e) {
             t.Digitada("LCTOFISENTRETIDO", "CHAVELCTOFISENTRETIDO", "DATALCTOFIS", "DATAHORALCTOFIS", e);
         }},
        {42, 5, [](ContagemModulos& t, const TnEntrada& e) {
             t.Digitada("LCTOFISSAI", "CHAVELCTOFISSAI", "DATALCTOFIS", "DATAHORALCTOFIS", e,
                        {});
             // The retained row has no user, origin or timestamp here, so those have to come from
             // the exit note with the same key.
             t.Inserir("LCTOFISSAIRETIDO", {{"CODIGOEMPRESA", e.Empresa}, {"CHAVELCTOFISSAI", e.Id}, {"SEQUENCIA", 1},
                                            {"CODIGOESTAB", e.Estab}, {"DATALCTOFIS", e.Data}});
         }},
        {43, 5, [](ContagemModulos& t, const TnEntrada& e) {
             // Gives DUPLICATAENT or DUPLICATASAI; the QString outlives the call, so both derived
             // names stay valid.
             const QString tabela = QStringLiteral("DUPLICATA") + Tipo(e);
             t.Digitada(qPrintable(tabela), qPrintable("CHAVE" + tabela), "DATALCTOFIS", "DATAHORALCTOFIS", e);
         }},
        {44, 5, [](ContagemModulos& t, const TnEntrada& e) {
             // Payments have tables of their own, and their document date is the payment's while
             // the timestamp column is named as in the notes.
             const QString tabela = QStringLiteral("DUPLICATA%1PGTO").arg(Tipo(e));
             t.Digitada(qPrintable(tabela), qPrintable("CHAVE" + tabela), "DATAPGTO", "DATAHORALCTOFIS", e);
         }},
        {45, 5, [](ContagemModulos& t, const TnEntrada& e) { t.Nota(Tipo(e), e); }},
        {46, 5, [](ContagemModulos& t, const TnEntrada& e) {
             t.Nota(Tipo(e), e);
             // The product row carries the note's key and date but no user or origin. The note
             // must exist for the product to be counted for someone.
             t.Inserir(qPrintable(QStringLiteral("LCTOFIS%1PRODUTO").arg(Tipo(e))),
                       {{"CODIGOEMPRESA", e.Empresa}, {qPrintable(QStringLiteral("CHAVELCTOFIS%1").arg(Tipo(e))), e.Id},
                        {"SEQUENCIA", 1}, {"CODIGOESTAB", e.Estab}, {"DATALCTOFIS", e.Data}});
         }},
        {47, 5, [](ContagemModulos& t, const TnEntrada& e) {
             t.Nota("SAI", e);
             // Only a key and a sequence are given; branch, dates, user and origin are found on
             // the exit note.
             t.Inserir("LCTOFISSAICONFRETE", {{"CODIGOEMPRESA", e.Empresa}, {"CHAVELCTOFISSAI", e.Id}, {"SEQUENCIA", 1}});
         }},
        {48, 5, [](ContagemModulos& t, const TnEntrada& e) {
             t.Nota(Tipo(e), e);
             // One CFOP line per note, so the number of lines equals the number of notes and the
             // common expected counts still hold.
             t.Inserir(qPrintable(QStringLiteral("LCTOFIS%1CFOP").arg(Tipo(e))),
                       {{"CODIGOEMPRESA", e.Empresa}, {qPrintable(QStringLiteral("CHAVELCTOFIS%1").arg(Tipo(e))), e.Id},
                        {"SEQUENCIA", 1}, {"CFOP", 5102}});
         }},
        {61, 3, [](ContagemModulos& t, const TnEntrada& e) {
             // The employee supplies the placement; user, origin and timestamp of the count stand
             // in FUNCPERCALCULO. The period's COMPET holds the tested date, and the payment in
             // June 2026 lies outside the range, so a count by payment would find nothing.
             t.Funcionario(e);
             t.Inserir("PERIODOCALCULO", {{"CODIGOEMPRESA", e.Empresa}, {"CODIGOPERCALCULO", e.Id},
                                          {"CODIGOTIPOCALC", 1}, {"COMPET", e.Data}});
             t.Inserir("FUNCPERCALCULO", {{"CODIGOEMPRESA", e.Empresa}, {"CODIGOPERCALCULO", e.Id},
                                          {"CODIGOFUNCCONTR", e.Id}, {"DATALOCAL", Dia("2025-01-10")},
                                          {"DATAPGTOFOLHA", Dia("2026-06-05")}, {"CODIGOUSUARIO", e.Usuario},
                                          {"ORIGEMDADO", e.Origem}, {"DATAHORALCTO", e.DataHora}});
         }},
        {62, 3, [](ContagemModulos& t, const TnEntrada& e) {
             // Here the employee row is itself the entry, so it takes the tested date as
             // admission, the timestamp, and the entry's own user and origin.
             t.Funcionario(e, {{"DATAADM", e.Data}, {"DATAHORALCTO", e.DataHora}}, e.Usuario, e.Origem);
         }},
        {63, 3, [](ContagemModulos& t, const TnEntrada& e) {
             // The dismissal date equals the termination date because a termination with a
             // different date is not counted, as the payroll test shows.
             t.Funcionario(e, {{"DATADEM", e.Data}});
             t.Inserir("RESCISAO", {{"CODIGOEMPRESA", e.Empresa}, {"CODIGOFUNCCONTR", e.Id}, {"TIPORESCISAO", 1},
                                    {"DATARESC", e.Data}, {"CODIGOUSUARIO", e.Usuario}, {"ORIGEMDADO", e.Origem},
                                    {"DATAHORALCTO", e.DataHora}});
         }},
        {64, 3, [](ContagemModulos& t, const TnEntrada& e) {
             // Dismissal and termination are in June 2025, and only the payment date moves with
             // the entry. A type 2 termination must therefore be counted by its payment.
             t.Funcionario(e, {{"DATADEM", Dia("2025-06-30")}});
             t.Inserir("RESCISAO", {{"CODIGOEMPRESA", e.Empresa}, {"CODIGOFUNCCONTR", e.Id}, {"TIPORESCISAO", 2},
                                    {"DATARESC", Dia("2025-06-30")}, {"DATAPGTORESC", e.Data},
                                    {"CODIGOUSUARIO", e.Usuario}, {"ORIGEMDADO", e.Origem},
                                    {"DATAHORALCTO", e.DataHora}});
         }},
        {65, 3, [](ContagemModulos& t, const TnEntrada& e) {
             // Receipt type 1 counts by the first day of the vacation; type 3, used in the payroll
             // test, does not count.
             t.Funcionario(e);
             t.Inserir("RECIBOFERIAS", {{"CODIGOEMPRESA", e.Empresa}, {"CODIGOFUNCCONTR", e.Id},
                                        {"DATAINICIALFERIAS", e.Data}, {"TIPORECIBO", 1}, {"CODIGOUSUARIO", e.Usuario},
                                        {"ORIGEMDADO", e.Origem}, {"DATAHORALCTO", e.DataHora}});
         }},
        {80, 4, [](ContagemModulos& t, const TnEntrada& e) {
             // Reason 1 is the one that counts. The second row, of reason 2, lies in the range
             // under both date rules, so only its reason can keep it out; the added 10000 keeps
             // its key clear of the others.
             t.Digitada("LCTOINV", "CHAVELCTOINV", "DATAINVENT", "DATAHORALCTOINV", e, {{"MOTIVOINVENTARIO", 1}});
             // Other reasons never count.
             t.Digitada("LCTOINV", "CHAVELCTOINV", "DATAINVENT", "DATAHORALCTOINV", {e.Id + 10000, e.Empresa, e.Estab,
                        e.Usuario, e.Origem, Dia("2026-03-15"), Momento("2026-03-15 10:00:00")}, {{"MOTIVOINVENTARIO", 2}});
         }},
        {100, 13, [](ContagemModulos& t, const TnEntrada& e) {
             // The asset row itself is the entry, dated by DATALCTOPAT.
             t.Digitada("PATRIMONIOOBJCTB", "CODIGOPATRIMONIOOBJCTB", "DATALCTOPAT", "DATAHORAUSUARIO", e);
         }},
        {101, 13, [](ContagemModulos& t, const TnEntrada& e) {
             // The asset was entered in 2025 and has neither user nor origin here. It gives the
             // branch, and the write-off below gives all that is counted.
             t.Inserir("PATRIMONIOOBJCTB", {{"CODIGOEMPRESA", e.Empresa}, {"CODIGOPATRIMONIOOBJCTB", e.Id},
                                            {"CODIGOESTAB", e.Estab}, {"DATALCTOPAT", Dia("2025-01-10")}});
             t.Inserir("PATRIMONIOOBJBAIXA", {{"CODIGOEMPRESA", e.Empresa}, {"CODIGOPATRIMONIOOBJCTB", e.Id},
                                              {"DATABAIXA", e.Data}, {"CODIGOUSUARIO", e.Usuario},
                                              {"ORIGEMDADO", e.Origem}, {"DATAHORAUSUARIO", e.DataHora}});
         }},
        {120, 14, [](ContagemModulos& t, const TnEntrada& e) {
             t.Inserir("PROTOCOLO", {{"CODIGOPROTOCOLO", e.Id}, {"CODIGOEMPRESA", e.Empresa}, {"CODIGOESTAB", e.Estab},
                                     {"CODIGOUSUARIO", e.Usuario}, {"ORIGEMDADO", e.Origem}, {"DATALCTOPRO", e.Data},
                                     {"DATAHORACADASTRO", e.DataHora}});
         }},
        {121, 14, [](ContagemModulos& t, const TnEntrada& e) {
             // The parent protocol belongs to user 2, the item to the entry's user, so the count
             // has to follow the item.
             t.Protocolo(e, 2);
             t.Inserir("PROTOCOLOITEM", {{"CODIGOPROTOCOLO", e.Id}, {"SEQITEM", 1}, {"CODIGOUSUARIO", e.Usuario},
                                         {"ORIGEMDADO", e.Origem}, {"DATALCTOPRO", e.Data},
                                         {"DATAHORACADASTRO", e.DataHora}});
         }},
        {122, 14, [](ContagemModulos& t, const TnEntrada& e) {
             // As with the items, user, origin and dates are the movement's own; its timestamp
             // column is DATAHORA instead of DATAHORACADASTRO.
             t.Protocolo(e, 2);
             t.Inserir("PROTOCOLODOCMOVIMENTO", {{"CODIGOPROTOCOLO", e.Id}, {"SEQMOVIMENTO", 1},
                                                 {"CODIGOUSUARIO", e.Usuario}, {"ORIGEMDADO", e.Origem},
                                                 {"DATALCTOPRO", e.Data}, {"DATAHORA", e.DataHora}});
         }},
    };
    return casos;
}

// Each subdivision counts its own entries: by document date the first and the
// last day are in and the day after is out; by typing timestamp midnight of
// the day after is out.
TEST_F(ContagemModulos, EachSubdivisionCountsByBothDateRules) {
    const auto& casos = CasosSubdivisao();
    int empresa = 0, cfg = 0;
    // All companies are seeded before the first calculation, so each run has the rows of the other
    // subdivisions around it and must leave them alone.
    for (const auto& c : casos) SemearEntradas(++empresa, c.Semear);
    empresa = 0;
    for (const auto& c : casos) {
        ++empresa;
        // Rule 1 counts by document date and rule 2 by typing timestamp. Each run stores a
        // configuration under a new number.
        for (int avaliar : {1, 2}) {
            SCOPED_TRACE(QStringLiteral("subdivisão %1, data %2").arg(c.Subdivisao).arg(avaliar).toStdString());
            // Tax control counts debits and credits whichever of the two the configuration lists.
            const int listada = c.Subdivisao == 20 ? 21 : c.Subdivisao == 21 ? 20 : c.Subdivisao;
            ConfiguracaoCompleta(++cfg, QString::number(listada), "000", {{c.Modulo, avaliar}});
            Calculo(cfg, 1).Executar();
            const std::array<int, 3> esperado = avaliar == 1 ? std::array{2, 0, 1} : std::array{1, 1, 1};
            // The three numbers are typed, imported and automatic. The imported entry D shows
            // under rule 2 alone, since its document is dated 28 February.
            EXPECT_EQ(Contados(empresa, c.Subdivisao), esperado);
            QSet<int> subdivisoes;
            TnClientDataSet& ds = Resultado();
            for (ds.First(); !ds.Eof(); ds.Next())
                if (ds.FieldByName("CodigoEmpresa").AsInteger() == empresa)
                    subdivisoes.insert(ds.FieldByName("CodigoModulo").AsInteger());
            // The company's rows may carry no code but its own subdivision. For tax control this
            // means debits keep code 20 even though the configuration lists 21.
            EXPECT_EQ(subdivisoes, QSet<int>{c.Subdivisao});
            for (ds.First(); !ds.Eof(); ds.Next()) {
                // Without branch detail the rows show branch 1 although the entries are in branch
                // 2, and the user is the entry's even where the parent row names user 2.
                EXPECT_EQ(ds.FieldByName("CodigoEstab").AsInteger(), 1);
                EXPECT_EQ(ds.FieldByName("CodigoUsuario").AsInteger(), 1);
            }
        }
    }
}

// The inclusion texts pick companies, branches and users in every query,
// the user being the one a row counts for.
TEST_F(ContagemModulos, InclusionFiltersPickCompaniesBranchesAndUsers) {
    // Notes of entries and exits are left out: the other fiscal details make notes too.
    QStringList subdivisoes;
    for (const TnCasoSubdivisao& c : CasosSubdivisao()) {
        if (c.Subdivisao == 40 || c.Subdivisao == 45) continue;
        subdivisoes << QString::number(c.Subdivisao);
        // Two companies, two branches and two users give 8 entries for each subdivision, each
        // filter value halving them: company 2, branch 1, user 1 leaves one.
        for (int empresa : {1, 2})
            for (int estab : {1, 2})
                for (int usuario : {1, 2})
                    c.Semear(*this, {FProximo++, empresa, estab, usuario, 2, Dia("2026-03-15"),
                                     Momento("2026-03-15 10:00:00")});
    }
    // A single configuration lists all the subdivisions, so one run per filter checks every query
    // at once.
    ConfiguracaoCompleta(1, subdivisoes.join(';'));
    const struct {
        const char *Empresa, *Estab, *Usuario;
        int PorSubdivisao;
    } casos[] = {{"", "", "", 8}, {"1", "", "", 4}, {"", "2", "", 4}, {"", "", "2", 4},
                 {"2", "1", "1", 1}, {"1-2", "'1';2", "1-5", 8}, {"3", "", "", 0}};
    // The texts accept single codes, ranges such as 1-2, lists separated by semicolons and codes
    // in quotes. An empty text does not filter, and company 3, which has no rows, gives 0.
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3").arg(c.Empresa, c.Estab, c.Usuario).toStdString());
        TnVyrDPCalculoApontamentoModulo& p = Calculo(1, 1, "1");
        // The filters are parameters of the run and must be set before Executar.
        p.SetValues("pInclusionEmpresa", c.Empresa);
        p.SetValues("pInclusionEstab", c.Estab);
        p.SetValues("pInclusionUsuario", c.Usuario);
        p.Executar();
        for (const TnCasoSubdivisao& caso : CasosSubdivisao()) {
            SCOPED_TRACE(caso.Subdivisao);
            if (caso.Subdivisao != 40 && caso.Subdivisao != 45) {
                // Company 0 adds up the rows of all companies; the unfiltered 8 comes from four in
                // each of the two.
                EXPECT_EQ(Total(0, caso.Subdivisao), c.PorSubdivisao);
            }
        }
    }
    // A text that is not a list of codes is refused, never passed to the database.
    TnVyrDPCalculoApontamentoModulo& p = Calculo(1, 1);
    p.SetValues("pInclusionUsuario", "1;2) or (1=1");
    EXPECT_THROW(p.Executar(), EnErro);
}

// Origins, layouts and branch detail over the protocols' counts.
TEST_F(ContagemModulos, OriginsLayoutsAndBranchDetail) {
    const struct {
        int Empresa, Estab, Usuario, Origem, Quantos;
    } protocolos[] = {{1, 1, 1, 2, 2}, {1, 2, 1, 3, 1}, {2, 1, 2, 1, 1}, {1, 1, 2, 2, 1}, {1, 2, 1, 1, 1}};
    // For Ana in company 1 this makes 2 typed in branch 1, and 1 imported and 1 automatic in
    // branch 2. Bruno has one typed in company 1 and one automatic in company 2.
    for (const auto& p : protocolos)
        for (int i = 0; i < p.Quantos; ++i)
            Inserir("PROTOCOLO", {{"CODIGOPROTOCOLO", FProximo++}, {"CODIGOEMPRESA", p.Empresa},
                                  {"CODIGOESTAB", p.Estab}, {"CODIGOUSUARIO", p.Usuario}, {"ORIGEMDADO", p.Origem},
                                  {"DATALCTOPRO", Dia("2026-03-10")}});
    ConfiguracaoCompleta(1, "120");
    const QString nome = PegarCaptionModuloSubDivisao(120);
    const struct {
        int Quebra;
        const char *Detalhar, *Origens;
        QStringList Esperado;
    } casos[] = {
        {1, "0", "", {"1|1|ana|120|%1|2|1|1|1|0|", "1|2|bruno|120|%1|1|0|0|1|0|", "2|2|bruno|120|%1|0|0|1|1|0|"}},
        {3, "1", "", {"1|1|ana|120|%1|2|0|0|1|0|", "1|2|bruno|120|%1|1|0|0|1|0|", "1|1|ana|120|%1|0|1|1|2|0|",
                      "2|2|bruno|120|%1|0|0|1|1|0|"}},
        {2, "1", "", {"1|ana|120|%1|2|1|1|0|", "2|bruno|120|%1|1|0|1|0|"}},
        {4, "0", "1;3", {"1|ana|120|%1|2|0|1|0|", "2|bruno|120|%1|1|0|1|0|"}},
        {1, "0", "2", {"1|1|ana|120|%1|0|1|0|1|0|"}},
    };
    // Without detail Ana's branches merge into one row of 2, 1, 1; with detail, layout 3 splits
    // them into 2, 0, 0 and 0, 1, 1. Layouts 2 and 4 drop the company, so Bruno's rows of both
    // companies become one with 1, 0, 1. The origin filter numbers the result columns, 1 typed, 2
    // imported, 3 automatic, and not the codes stored in ORIGEMDADO: "2" leaves Ana's imported
    // entry alone, and Bruno, who has none, loses his row.
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3").arg(c.Quebra).arg(c.Detalhar, c.Origens).toStdString());
        Calculo(1, c.Quebra, c.Detalhar, c.Origens).Executar();
        // The rows are joined first because arg replaces all the %1 marks in the text at once with
        // the subdivision's caption.
        EXPECT_EQ(Linhas().join('\n').toStdString(), c.Esperado.join('\n').arg(nome).toStdString());
    }
}

// Accounting entries: double entry counts two, cash accounts once per day and
// side when the company consolidates them.
TEST_F(ContagemModulos, AccountingEntriesDoubleEntryAndCashConsolidation) {
    // An account of 0 stands for a side left empty and is stored as null.
    struct TnLctoCtb {
        const char* Dia;
        int Debito, Credito;
    };
    // Makes n entries on one day with the same debit account. The credit account starts at
    // credito0 and rises by passo, so 200 with a step of 1 gives 200 to 209, while a step of 0
    // repeats the account.
    const auto repetir = [](int n, const char* dia, int debito, int credito0, int passo) {
        QList<TnLctoCtb> r;
        for (int i = 0; i < n; ++i) r.append({dia, debito, credito0 + i * passo});
        return r;
    };
    // Account 100 is the cash account in all cases. Ten entries of one day against accounts 200 to
    // 209 count 20 in plain double entry; consolidated, the cash side counts once and the credits
    // ten times, 11. Five entries on each of two days give (1 + 5) + (1 + 5) = 12.
    const struct {
        const char* Descricao;
        const char* Flags;      // double entry, management entries, consolidation
        int ConsolidaEmpresa;   // -1: no company settings
        QList<TnLctoCtb> Lctos;
        int Esperado;
    } casos[] = {
        {"simples", "000", -1, repetir(10, "2026-03-05", 10, 20, 0), 10},
        {"partida dobrada", "100", -1, {{"2026-03-05", 10, 20}, {"2026-03-05", 10, 0}}, 3},
        {"empresa não consolida", "101", 0, repetir(10, "2026-03-05", 100, 200, 1), 20},
        {"consolida, partida dobrada, um dia", "101", 1, repetir(10, "2026-03-05", 100, 200, 1), 11},
        {"consolida, partida dobrada, dois dias", "101", 1,
         repetir(5, "2026-03-05", 100, 200, 1) + repetir(5, "2026-03-06", 100, 300, 1), 12},
        {"consolida sem caixa", "001", 1, repetir(5, "2026-03-05", 10, 20, 0), 5},
        {"consolida caixa a débito", "001", 1, repetir(3, "2026-03-05", 100, 200, 1), 4},
        {"consolida caixa a crédito", "001", 1, repetir(3, "2026-03-05", 10, 100, 0), 4},
    };
    // Cases are kept apart by company, and the same number serves as the configuration's, since
    // the flags differ from case to case.
    int empresa = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Descricao);
        ++empresa;
        // -1 writes no settings row at all, which is a different case from a stored 0.
        if (c.ConsolidaEmpresa >= 0)
            Inserir("CFGEMPRESAJUP", {{"CODIGOEMPRESA", empresa}, {"CONSOLIDACONTACAIXA", c.ConsolidaEmpresa}});
        // Type 3 marks account 100 as cash for this company. Entries on 10 and 20 never touch it,
        // so consolidation leaves their count at one each.
        Inserir("DEFPLANOESPEC", {{"CODIGOEMPRESA", empresa}, {"TIPOCONTA", 3}, {"CONTACTB", 100}});
        // In the second case one entry has both sides and the other a debit only: 2 + 1 = 3, so an
        // empty side adds nothing.
        for (const TnLctoCtb& l : c.Lctos)
            Inserir("LCTOCTB", {{"CODIGOEMPRESA", empresa}, {"CHAVELCTOCTB", FProximo++}, {"CODIGOESTAB", 1},
                                {"DATALCTOCTB", Dia(l.Dia)}, {"CONTACTBDEB", l.Debito ? QVariant(l.Debito) : QVariant()},
                                {"CONTACTBCRED", l.Credito ? QVariant(l.Credito) : QVariant()}, {"ORIGEMDADO", 2},
                                {"CODIGOUSUARIO", 1}});
        ConfiguracaoCompleta(empresa, "1", c.Flags);
        Calculo(empresa, 1).Executar();
        // With consolidation on, entries touching cash are counted by sides even without double
        // entry: three against cash give one cash side and three others, 4, whichever side the
        // cash is on.
        EXPECT_EQ(Contados(empresa, 1), (std::array{c.Esperado, 0, 0}));
    }
}

// Each origin code of the accounting entries is a row of its own; management
// entries count for the users met, every branch, under their own origin.
TEST_F(ContagemModulos, AccountingOriginsAndManagementEntries) {
    // OrigLcto is the entry's own origin code, apart from Origem, which says whether it was typed,
    // imported or automatic. Gerenciais is how many management entries hang on it.
    const struct {
        int Estab, Usuario, Origem;
        QVariant OrigLcto;
        int Gerenciais;
    } lctos[] = {{1, 1, 2, 5, 1}, {1, 1, 2, 5, 0}, {2, 1, 1, 7, 2}, {1, 1, 3, {}, 0}, {1, 2, 2, 5, 0}};
    for (const auto& l : lctos) {
        // The key is kept because the management entries point back to the accounting entry
        // through it.
        const int chave = FProximo++;
        Inserir("LCTOCTB", {{"CODIGOEMPRESA", 1}, {"CHAVELCTOCTB", chave}, {"CODIGOESTAB", l.Estab},
                            {"DATALCTOCTB", Dia("2026-03-10")}, {"CONTACTBDEB", 10}, {"CONTACTBCRED", 20},
                            {"ORIGEMDADO", l.Origem}, {"CODIGOUSUARIO", l.Usuario}, {"CODIGOORIGLCTOCTB", l.OrigLcto}});
        // Management entries have no user or origin code of their own here; both have to come from
        // the accounting entry they refer to.
        for (int g = 0; g < l.Gerenciais; ++g)
            Inserir("LCTOGER", {{"CODIGOEMPRESA", 1}, {"CHAVELCTOGER", FProximo++}, {"CHAVELCTOCTB", chave},
                                {"DATALCTOCTB", Dia("2026-03-10")}, {"ORIGEMDADO", 1}});
    }
    // Management entries of a user with no entries in the range count nothing.
    Inserir("LCTOCTB", {{"CODIGOEMPRESA", 1}, {"CHAVELCTOCTB", 999}, {"CODIGOESTAB", 1},
                        {"DATALCTOCTB", Dia("2026-02-10")}, {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 3}});
    // This one is dated inside the range, but user 3's only accounting entry is of February, so no
    // row for that user may appear.
    Inserir("LCTOGER", {{"CODIGOEMPRESA", 1}, {"CHAVELCTOGER", 999}, {"CHAVELCTOCTB", 999},
                        {"DATALCTOCTB", Dia("2026-03-10")}, {"ORIGEMDADO", 1}});
    // The middle flag turns management entries on; double entry and consolidation stay off.
    ConfiguracaoCompleta(1, "1", "010");
    Calculo(1, 1).Executar();
    // Ana's origin 5 has two typed entries and one management entry, counted as automatic: 2, 0,
    // 1. Origin 7 has one automatic entry and two management ones, 3, and shows branch 1 although
    // it was made in branch 2. The imported entry has no origin code and comes first with that
    // column empty.
    EXPECT_EQ(Linhas().join('\n').toStdString(),
              QStringList({"1|1|ana|1|%1|0|1|0|1|0|", "1|1|ana|1|%1|2|0|1|1|0|5", "1|1|ana|1|%1|0|0|3|1|0|7",
                           "1|2|bruno|1|%1|1|0|0|1|0|5"})
                  .join('\n')
                  .arg(PegarCaptionModuloSubDivisao(1))
                  .toStdString());
}

// Payroll: who is active, the branch at the month's end, terminations and
// calculations by their own dates, and the user a termination counts for.
TEST_F(ContagemModulos, PayrollRules) {
    // Estab and Quantos are what the result must show; 0 and 0 mean that no row is expected for
    // the company and subdivision.
    const struct {
        const char* Descricao;
        int Subdivisao;
        std::function<void(ContagemModulos&, const TnEntrada&)> Semear;
        int Estab, Quantos;
    } casos[] = {
        {"ativo demitido no período", 60, [](ContagemModulos& t, const TnEntrada& e) {
             // Dismissed inside the month, so still active during part of it and counted.
             t.Funcionario(e, {{"DATADEM", Dia("2026-03-15")}});
         }, 2, 1},
        {"demitido na véspera", 60, [](ContagemModulos& t, const TnEntrada& e) {
             // One day earlier the dismissal lies wholly before the range, and the employee no
             // longer counts.
             t.Funcionario(e, {{"DATADEM", Dia("2026-02-28")}});
         }, 0, 0},
        {"transferido no último dia", 60, [](ContagemModulos& t, const TnEntrada& e) {
             // Branch 2 is expected, not 3: a transfer on the very last day does not yet move an
             // employee who already has a branch.
             t.Funcionario(e);
             t.Inserir("FUNCLOCAL", {{"CODIGOEMPRESA", e.Empresa}, {"CODIGOFUNCCONTR", e.Id},
                                     {"DATATRANSF", Dia("2026-03-31")}, {"CODIGOESTAB", 3}});
         }, 2, 1},
        {"admitido no último dia", 62, [](ContagemModulos& t, const TnEntrada& e) {
             // Inserted directly because Funcionario would add a placement of 2025. The first
             // placement falls on the last day, like the admission, and here it does count, giving
             // branch 4.
             t.Inserir("FUNCIONARIO", {{"CODIGOEMPRESA", e.Empresa}, {"CODIGOFUNCCONTR", e.Id},
                                       {"DATAADM", Dia("2026-03-31")}, {"CODIGOUSUARIO", 1}, {"ORIGEMDADO", 2}});
             t.Inserir("FUNCLOCAL", {{"CODIGOEMPRESA", e.Empresa}, {"CODIGOFUNCCONTR", e.Id},
                                     {"DATATRANSF", Dia("2026-03-31")}, {"CODIGOESTAB", 4}});
         }, 4, 1},
        {"sem filial antes do corte", 60, [](ContagemModulos& t, const TnEntrada& e) {
             // The only placement starts on 2 April, after the month, so there is no branch to
             // count the employee in and the row is left out.
             t.Inserir("FUNCIONARIO", {{"CODIGOEMPRESA", e.Empresa}, {"CODIGOFUNCCONTR", e.Id},
                                       {"DATAADM", Dia("2025-01-10")}, {"CODIGOUSUARIO", 1}, {"ORIGEMDADO", 2}});
             t.Inserir("FUNCLOCAL", {{"CODIGOEMPRESA", e.Empresa}, {"CODIGOFUNCCONTR", e.Id},
                                     {"DATATRANSF", Dia("2026-04-02")}, {"CODIGOESTAB", 4}});
         }, 0, 0},
        {"rescisão de outra data", 63, [](ContagemModulos& t, const TnEntrada& e) {
             // Both dates lie in the range but differ by a day, so this termination does not
             // belong to the dismissal and is not counted.
             t.Funcionario(e, {{"DATADEM", Dia("2026-03-11")}});
             t.Inserir("RESCISAO", {{"CODIGOEMPRESA", e.Empresa}, {"CODIGOFUNCCONTR", e.Id}, {"TIPORESCISAO", 1},
                                    {"DATARESC", Dia("2026-03-10")}, {"CODIGOUSUARIO", 1}, {"ORIGEMDADO", 2}});
         }, 0, 0},
        {"complementar pelo pagamento", 64, [](ContagemModulos& t, const TnEntrada& e) {
             // The termination is of January and the payment of 20 March; being type 2 it counts
             // by the payment.
             t.Funcionario(e, {{"DATADEM", Dia("2026-01-11")}});
             t.Inserir("RESCISAO", {{"CODIGOEMPRESA", e.Empresa}, {"CODIGOFUNCCONTR", e.Id}, {"TIPORESCISAO", 2},
                                    {"DATARESC", Dia("2026-01-11")}, {"DATAPGTORESC", Dia("2026-03-20")},
                                    {"CODIGOUSUARIO", 1}, {"ORIGEMDADO", 2}});
         }, 2, 1},
        {"férias de recibo 3", 65, [](ContagemModulos& t, const TnEntrada& e) {
             // The vacation starts in March, so only the receipt type 3 can keep it out.
             t.Funcionario(e);
             t.Inserir("RECIBOFERIAS", {{"CODIGOEMPRESA", e.Empresa}, {"CODIGOFUNCCONTR", e.Id},
                                        {"DATAINICIALFERIAS", Dia("2026-03-02")}, {"TIPORECIBO", 3},
                                        {"CODIGOUSUARIO", 1}, {"ORIGEMDADO", 2}});
         }, 0, 0},
        {"cálculo 7 pelo pagamento, os outros pela competência", 61, [](ContagemModulos& t, const TnEntrada& e) {
             t.Funcionario(e);
             // Both calculations have a February period and a payment on 5 March. Type 7 goes by
             // the payment and counts, type 1 by the period and does not, so one is left. The
             // period's key is the id followed by the type, 57 and 51 for id 5.
             for (int tipo : {7, 1}) {
                 const int periodo = e.Id * 10 + tipo;
                 t.Inserir("PERIODOCALCULO", {{"CODIGOEMPRESA", e.Empresa}, {"CODIGOPERCALCULO", periodo},
                                              {"CODIGOTIPOCALC", tipo}, {"COMPET", Dia("2026-02-01")}});
                 t.Inserir("FUNCPERCALCULO", {{"CODIGOEMPRESA", e.Empresa}, {"CODIGOPERCALCULO", periodo},
                                              {"CODIGOFUNCCONTR", e.Id}, {"DATALOCAL", Dia("2025-01-10")},
                                              {"DATAPGTOFOLHA", Dia("2026-03-05")}, {"CODIGOUSUARIO", 1},
                                              {"ORIGEMDADO", 2}});
             }
         }, 2, 1},
    };
    int empresa = 0;
    // Company numbers follow the order of the cases. The entry's dates are left null because the
    // cases write their own.
    for (const auto& c : casos) c.Semear(*this, {FProximo++, ++empresa, 2, 1, 2, {}, {}});
    ConfiguracaoCompleta(1, "60;62;63;64;65", "000", {{3, 1}});
    // Subdivision 61 is listed in a configuration of its own, which the loop picks when a case
    // asks for it.
    ConfiguracaoCompleta(2, "61", "000", {{3, 1}});
    empresa = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Descricao);
        ++empresa;
        // Branch detail is on, since the branch is part of what is checked.
        Calculo(c.Subdivisao == 61 ? 2 : 1, 1, "1").Executar();
        int quantos = 0, estab = 0;
        TnClientDataSet& ds = Resultado();
        // Rows of other companies and subdivisions are passed over; if none matches, both numbers
        // stay 0, which is what the uncounted cases expect.
        for (ds.First(); !ds.Eof(); ds.Next())
            if (ds.FieldByName("CodigoEmpresa").AsInteger() == empresa &&
                ds.FieldByName("CodigoModulo").AsInteger() == c.Subdivisao) {
                quantos += ds.FieldByName("QtdadeDigit").AsInteger();
                estab = ds.FieldByName("CodigoEstab").AsInteger();
            }
        EXPECT_EQ(quantos, c.Quantos);
        EXPECT_EQ(estab, c.Estab);
    }
}

// Both codes of an exclusive pair stored: each counted under its own code.
TEST_F(ContagemModulos, BothCodesOfAPairAreCounted) {
    const TnEntrada e{FProximo++, 1, 1, 1, 2, Dia("2026-03-10"), Momento("2026-03-10 09:00:00")};
    // One note with three products: 1 under code 45 and 3 under 46. Counting the note once per
    // product would give 3 for both.
    Nota("ENT", e);
    for (int item = 1; item <= 3; ++item)
        Inserir("LCTOFISENTPRODUTO", {{"CODIGOEMPRESA", 1}, {"CHAVELCTOFISENT", e.Id}, {"SEQUENCIA", item},
                                      {"CODIGOESTAB", 1}, {"DATALCTOFIS", e.Data}});
    // This protocol is of January 2025, so only its two items of March count, under 121.
    Protocolo(e, 1);
    for (int item = 1; item <= 2; ++item)
        Inserir("PROTOCOLOITEM", {{"CODIGOPROTOCOLO", e.Id}, {"SEQITEM", item}, {"CODIGOUSUARIO", 1},
                                  {"ORIGEMDADO", 2}, {"DATALCTOPRO", e.Data}});
    // The one protocol dated in the range; it has no items, so 120 gives 1 and 121 is not changed
    // by it.
    Inserir("PROTOCOLO", {{"CODIGOPROTOCOLO", FProximo++}, {"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1},
                          {"CODIGOUSUARIO", 1}, {"ORIGEMDADO", 2}, {"DATALCTOPRO", e.Data}});
    ConfiguracaoCompleta(1, "45;46;120;121");
    Calculo(1, 1).Executar();
    // The calculation returns the modules met: 45 and 46 belong to module 5, 120 and 121 to module
    // 14.
    EXPECT_EQ(FCalculo->Retorno("rModulos"), "5;14");
    EXPECT_EQ(Total(1, 45), 1);
    EXPECT_EQ(Total(1, 46), 3);
    EXPECT_EQ(Total(1, 120), 1);
    EXPECT_EQ(Total(1, 121), 2);
}

// The charges of each calculated period, in every branch, as automatic entries.
TEST_F(ContagemModulos, AssetChargesOfEachCalculatedPeriod) {
    // Two items in branch 1, one in branch 2, each charged in March.
    for (int empresa : {1, 2})
        for (auto [item, estab] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{3, 2}}) {
            // The items themselves are the same in both companies; what differs is that the
            // charges are written for company 1 only.
            Inserir("PATRIMONIOOBJCTB", {{"CODIGOEMPRESA", empresa}, {"CODIGOPATRIMONIOOBJCTB", item},
                                         {"CODIGOESTAB", estab}, {"DATALCTOPAT", Dia("2025-01-10")}});
            if (empresa == 1)
                Inserir("PATRIMONIOENCCTB", {{"CODIGOEMPRESA", empresa}, {"CODIGOPATRIMONIOOBJCTB", item},
                                             {"DATAINICIAL", Dia("2026-03-01")}});
        }
    // Company 2's March period has no charges; April's lies outside the range.
    Inserir("PATRIMONIOENCCTB", {{"CODIGOEMPRESA", 1}, {"CODIGOPATRIMONIOOBJCTB", 3}, {"DATAINICIAL", Dia("2026-04-01")}});
    // The calculated period supplies the user, since the charges name none. A charge counts only
    // through a period of the same company and start date within the range.
    for (auto [empresa, dia] : {std::pair{1, "2026-03-01"}, std::pair{2, "2026-03-01"}, std::pair{1, "2026-04-01"}})
        Inserir("PERIODOAPURADOPAT", {{"CODIGOEMPRESA", empresa}, {"DATAINICIAL", Dia(dia)}, {"CODIGOUSUARIO", 2},
                                      {"DATAHORAUSUARIO", Momento("2026-04-02 10:00:00")}});
    ConfiguracaoCompleta(1, "102");
    const struct {
        const char* Estab;
        QStringList Esperado;
    } casos[] = {{"", {"1|2|bruno|102|%1|0|0|2|1|0|", "1|2|bruno|102|%1|0|0|1|2|0|"}},
                 {"2", {"1|2|bruno|102|%1|0|0|1|2|0|"}}};
    // Branch 1 has two charged items and branch 2 has one, all shown in the automatic column. The
    // second case filters by the branch of the item, as neither charge nor period has a branch
    // here.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Estab);
        TnVyrDPCalculoApontamentoModulo& p = Calculo(1, 1, "1");
        p.SetValues("pInclusionEstab", c.Estab);
        p.Executar();
        EXPECT_EQ(Linhas().join('\n').toStdString(),
                  c.Esperado.join('\n').arg(PegarCaptionModuloSubDivisao(102)).toStdString());
    }
}

}  // namespace
