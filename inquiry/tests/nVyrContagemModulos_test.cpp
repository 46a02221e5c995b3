// The module entry counting over the sibling modules' rows: each
// subdivision's query in both date rules, the payroll, asset and accounting
// rules, the origins, layouts, branch detail and the inclusion filters.
#include "nVyrTesteCalculoApont.h"

#include <functional>

namespace {

// One seeded entry of a subdivision: where it counts, its origin and its two dates.
struct TnEntrada {
    int Id, Empresa, Estab, Usuario, Origem;
    QDate Data;
    QDateTime DataHora;
};

class ContagemModulos : public CalculoApont {
public:
    using CalculoApont::Inserir;

    // A subdivision's entry seeded into its tables.
    using TnSemear = std::function<void(ContagemModulos&, const TnEntrada&)>;

    // Five entries around March 2026: by document date A, B (typed) and E
    // (automatic) fall in the range, by typing timestamp C (typed), D
    // (imported) and E; the range's edges sit on both sides of each.
    void SemearEntradas(int empresa, const TnSemear& semear) {
        const struct {
            const char *Data, *DataHora;
            int Origem;
        } entradas[] = {{"2026-03-01", "2026-02-28 10:00:00", 2}, {"2026-03-31", "2026-04-01 00:00:00", 2},
                        {"2026-04-01", "2026-03-31 23:59:59", 2}, {"2026-02-28", "2026-03-01 00:00:00", 3},
                        {"2026-03-15", "2026-03-15 12:00:00", 1}};
        for (const auto& e : entradas)
            semear(*this, {FProximo++, empresa, 2, 1, e.Origem, Dia(e.Data), Momento(e.DataHora)});
    }

    // A table its users type, under its own key column.
    void Digitada(const char* tabela, const char* chave, const char* data, const char* dataHora, const TnEntrada& e,
                  std::initializer_list<std::pair<const char*, QVariant>> extras = {}) {
        QList<std::pair<const char*, QVariant>> v{{"CODIGOEMPRESA", e.Empresa}, {chave, e.Id}, {"CODIGOESTAB", e.Estab},
                                                   {"CODIGOUSUARIO", e.Usuario}, {"ORIGEMDADO", e.Origem},
                                                   {data, e.Data}, {dataHora, e.DataHora}};
        v += QList<std::pair<const char*, QVariant>>(extras);
        Inserir(tabela, v);
    }
    // An employee placed in the entry's branch since 2025, of the given user.
    void Funcionario(const TnEntrada& e, std::initializer_list<std::pair<const char*, QVariant>> extras = {},
                     int usuario = 2, int origem = 2) {
        QList<std::pair<const char*, QVariant>> v{{"CODIGOEMPRESA", e.Empresa}, {"CODIGOFUNCCONTR", e.Id},
                                                   {"CODIGOUSUARIO", usuario}, {"ORIGEMDADO", origem}};
        v += QList<std::pair<const char*, QVariant>>(extras);
        bool temAdmissao = false;
        for (const auto& [c, valor] : v) temAdmissao = temAdmissao || QLatin1String(c) == QLatin1String("DATAADM");
        if (!temAdmissao) v.append({"DATAADM", Dia("2025-01-10")});
        Inserir("FUNCIONARIO", v);
        Inserir("FUNCLOCAL", {{"CODIGOEMPRESA", e.Empresa}, {"CODIGOFUNCCONTR", e.Id},
                              {"DATATRANSF", Dia("2025-01-10")}, {"CODIGOESTAB", e.Estab}});
    }
    // A note of entries (or exits) with the entry's data.
    void Nota(const char* tipo, const TnEntrada& e) {
        Digitada(qPrintable(QStringLiteral("LCTOFIS%1").arg(QLatin1String(tipo))),
                 qPrintable(QStringLiteral("CHAVELCTOFIS%1").arg(QLatin1String(tipo))), "DATALCTOFIS",
                 "DATAHORALCTOFIS", e);
    }
    void Protocolo(const TnEntrada& e, int usuario) {
        Inserir("PROTOCOLO", {{"CODIGOPROTOCOLO", e.Id}, {"CODIGOEMPRESA", e.Empresa}, {"CODIGOESTAB", e.Estab},
                              {"CODIGOUSUARIO", usuario}, {"ORIGEMDADO", 2}, {"DATALCTOPRO", Dia("2025-01-10")},
                              {"DATAHORACADASTRO", Momento("2025-01-10 08:00:00")}});
    }
};

const char* Tipo(const TnEntrada& e) { return e.Id % 2 ? "ENT" : "SAI"; }

// Each subdivision counts its own entries: by document date the first and the
// last day are in and the day after is out; by typing timestamp midnight of
// the day after is out.
TEST_F(ContagemModulos, EachSubdivisionCountsByBothDateRules) {
    const struct {
        int Subdivisao, Modulo;
        TnSemear Semear;
    } casos[] = {
        {1, 2, [](ContagemModulos& t, const TnEntrada& e) {
             t.Digitada("LCTOCTB", "CHAVELCTOCTB", "DATALCTOCTB", "DATAHORALCTOCTB", e,
                        {{"CONTACTBDEB", 10}, {"CONTACTBCRED", 20}});
         }},
        {20, 7, [](ContagemModulos& t, const TnEntrada& e) {
             const char* tabela = e.Id % 2 ? "DEBITOFEDERAL" : "DEBITOFGTS";
             t.Digitada(tabela, qPrintable(QStringLiteral("CHAVE") + tabela), "DATALCTOCTR", "DATAHORADEBITO", e);
         }},
        {21, 7, [](ContagemModulos& t, const TnEntrada& e) {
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
             t.Inserir("LCTOFISSAIRETIDO", {{"CODIGOEMPRESA", e.Empresa}, {"CHAVELCTOFISSAI", e.Id}, {"SEQUENCIA", 1},
                                            {"CODIGOESTAB", e.Estab}, {"DATALCTOFIS", e.Data}});
         }},
        {43, 5, [](ContagemModulos& t, const TnEntrada& e) {
             const QString tabela = QStringLiteral("DUPLICATA") + Tipo(e);
             t.Digitada(qPrintable(tabela), qPrintable("CHAVE" + tabela), "DATALCTOFIS", "DATAHORALCTOFIS", e);
         }},
        {44, 5, [](ContagemModulos& t, const TnEntrada& e) {
             const QString tabela = QStringLiteral("DUPLICATA%1PGTO").arg(Tipo(e));
             t.Digitada(qPrintable(tabela), qPrintable("CHAVE" + tabela), "DATAPGTO", "DATAHORALCTOFIS", e);
         }},
        {45, 5, [](ContagemModulos& t, const TnEntrada& e) { t.Nota(Tipo(e), e); }},
        {46, 5, [](ContagemModulos& t, const TnEntrada& e) {
             t.Nota(Tipo(e), e);
             t.Inserir(qPrintable(QStringLiteral("LCTOFIS%1PRODUTO").arg(Tipo(e))),
                       {{"CODIGOEMPRESA", e.Empresa}, {qPrintable(QStringLiteral("CHAVELCTOFIS%1").arg(Tipo(e))), e.Id},
                        {"SEQUENCIA", 1}, {"CODIGOESTAB", e.Estab}, {"DATALCTOFIS", e.Data}});
         }},
        {47, 5, [](ContagemModulos& t, const TnEntrada& e) {
             t.Nota("SAI", e);
             t.Inserir("LCTOFISSAICONFRETE", {{"CODIGOEMPRESA", e.Empresa}, {"CHAVELCTOFISSAI", e.Id}, {"SEQUENCIA", 1}});
         }},
        {48, 5, [](ContagemModulos& t, const TnEntrada& e) {
             t.Nota(Tipo(e), e);
             t.Inserir(qPrintable(QStringLiteral("LCTOFIS%1CFOP").arg(Tipo(e))),
                       {{"CODIGOEMPRESA", e.Empresa}, {qPrintable(QStringLiteral("CHAVELCTOFIS%1").arg(Tipo(e))), e.Id},
                        {"SEQUENCIA", 1}, {"CFOP", 5102}});
         }},
        {61, 3, [](ContagemModulos& t, const TnEntrada& e) {
             t.Funcionario(e);
             t.Inserir("PERIODOCALCULO", {{"CODIGOEMPRESA", e.Empresa}, {"CODIGOPERCALCULO", e.Id},
                                          {"CODIGOTIPOCALC", 1}, {"COMPET", e.Data}});
             t.Inserir("FUNCPERCALCULO", {{"CODIGOEMPRESA", e.Empresa}, {"CODIGOPERCALCULO", e.Id},
                                          {"CODIGOFUNCCONTR", e.Id}, {"DATALOCAL", Dia("2025-01-10")},
                                          {"DATAPGTOFOLHA", Dia("2026-06-05")}, {"CODIGOUSUARIO", e.Usuario},
                                          {"ORIGEMDADO", e.Origem}, {"DATAHORALCTO", e.DataHora}});
         }},
        {62, 3, [](ContagemModulos& t, const TnEntrada& e) {
             t.Funcionario(e, {{"DATAADM", e.Data}, {"DATAHORALCTO", e.DataHora}}, e.Usuario, e.Origem);
         }},
        {63, 3, [](ContagemModulos& t, const TnEntrada& e) {
             t.Funcionario(e, {{"DATADEM", e.Data}});
             t.Inserir("RESCISAO", {{"CODIGOEMPRESA", e.Empresa}, {"CODIGOFUNCCONTR", e.Id}, {"TIPORESCISAO", 1},
                                    {"DATARESC", e.Data}, {"CODIGOUSUARIO", e.Usuario}, {"ORIGEMDADO", e.Origem},
                                    {"DATAHORALCTO", e.DataHora}});
         }},
        {64, 3, [](ContagemModulos& t, const TnEntrada& e) {
             t.Funcionario(e, {{"DATADEM", Dia("2025-06-30")}});
             t.Inserir("RESCISAO", {{"CODIGOEMPRESA", e.Empresa}, {"CODIGOFUNCCONTR", e.Id}, {"TIPORESCISAO", 2},
                                    {"DATARESC", Dia("2025-06-30")}, {"DATAPGTORESC", e.Data},
                                    {"CODIGOUSUARIO", e.Usuario}, {"ORIGEMDADO", e.Origem},
                                    {"DATAHORALCTO", e.DataHora}});
         }},
        {65, 3, [](ContagemModulos& t, const TnEntrada& e) {
             t.Funcionario(e);
             t.Inserir("RECIBOFERIAS", {{"CODIGOEMPRESA", e.Empresa}, {"CODIGOFUNCCONTR", e.Id},
                                        {"DATAINICIALFERIAS", e.Data}, {"TIPORECIBO", 1}, {"CODIGOUSUARIO", e.Usuario},
                                        {"ORIGEMDADO", e.Origem}, {"DATAHORALCTO", e.DataHora}});
         }},
        {80, 4, [](ContagemModulos& t, const TnEntrada& e) {
             t.Digitada("LCTOINV", "CHAVELCTOINV", "DATAINVENT", "DATAHORALCTOINV", e, {{"MOTIVOINVENTARIO", 1}});
             // Other reasons never count.
             t.Digitada("LCTOINV", "CHAVELCTOINV", "DATAINVENT", "DATAHORALCTOINV", {e.Id + 10000, e.Empresa, e.Estab,
                        e.Usuario, e.Origem, Dia("2026-03-15"), Momento("2026-03-15 10:00:00")}, {{"MOTIVOINVENTARIO", 2}});
         }},
        {100, 13, [](ContagemModulos& t, const TnEntrada& e) {
             t.Digitada("PATRIMONIOOBJCTB", "CODIGOPATRIMONIOOBJCTB", "DATALCTOPAT", "DATAHORAUSUARIO", e);
         }},
        {101, 13, [](ContagemModulos& t, const TnEntrada& e) {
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
             t.Protocolo(e, 2);
             t.Inserir("PROTOCOLOITEM", {{"CODIGOPROTOCOLO", e.Id}, {"SEQITEM", 1}, {"CODIGOUSUARIO", e.Usuario},
                                         {"ORIGEMDADO", e.Origem}, {"DATALCTOPRO", e.Data},
                                         {"DATAHORACADASTRO", e.DataHora}});
         }},
        {122, 14, [](ContagemModulos& t, const TnEntrada& e) {
             t.Protocolo(e, 2);
             t.Inserir("PROTOCOLODOCMOVIMENTO", {{"CODIGOPROTOCOLO", e.Id}, {"SEQMOVIMENTO", 1},
                                                 {"CODIGOUSUARIO", e.Usuario}, {"ORIGEMDADO", e.Origem},
                                                 {"DATALCTOPRO", e.Data}, {"DATAHORA", e.DataHora}});
         }},
    };
    int empresa = 0, cfg = 0;
    for (const auto& c : casos) SemearEntradas(++empresa, c.Semear);
    empresa = 0;
    for (const auto& c : casos) {
        ++empresa;
        for (int avaliar : {1, 2}) {
            SCOPED_TRACE(QStringLiteral("subdivisão %1, data %2").arg(c.Subdivisao).arg(avaliar).toStdString());
            // Tax control counts debits and credits whichever of the two the configuration lists.
            const int listada = c.Subdivisao == 20 ? 21 : c.Subdivisao == 21 ? 20 : c.Subdivisao;
            ConfiguracaoCompleta(++cfg, QString::number(listada), "000", {{c.Modulo, avaliar}});
            Calculo(cfg, 1).Executar();
            const std::array<int, 3> esperado = avaliar == 1 ? std::array{2, 0, 1} : std::array{1, 1, 1};
            EXPECT_EQ(Contados(empresa, c.Subdivisao), esperado);
            QSet<int> subdivisoes;
            TnClientDataSet& ds = Resultado();
            for (ds.First(); !ds.Eof(); ds.Next())
                if (ds.FieldByName("CodigoEmpresa").AsInteger() == empresa)
                    subdivisoes.insert(ds.FieldByName("CodigoModulo").AsInteger());
            EXPECT_EQ(subdivisoes, QSet<int>{c.Subdivisao});
            for (ds.First(); !ds.Eof(); ds.Next()) {
                EXPECT_EQ(ds.FieldByName("CodigoEstab").AsInteger(), 1);
                EXPECT_EQ(ds.FieldByName("CodigoUsuario").AsInteger(), 1);
            }
        }
    }
}

}  // namespace
