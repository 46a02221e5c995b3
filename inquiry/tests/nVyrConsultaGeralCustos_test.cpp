// The costs panel's per-user pages and usage time, fiscal and accounting
// entries and active employees, month by month over a range that starts and
// ends mid-month, each detail under its row; the run as a job.
#include "nDireitoUsuario_U.h"
#include "nVyrDPConsultaGeralCustos_U.h"
#include "nVyrTesteTarefas.h"

// Runs the costs panel over seeded rows and compares its tables with expected text rows. SetUp
// writes the data, Executado puts a panel in FProcesso, sets its parameters and runs it, and
// Detalhe moves the summary to a row before opening the detail under it. The current summary row
// is therefore shared state: MostrarDetalhe depends on where the last loop stopped. A later
// Executado puts a new panel in FProcesso, so a reference from an earlier call must not be used
// after it.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class ConsultaGeralCustos : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        Executar("insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (2, 'Oficina Sul')");
        Executar("insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO) values (3, 'Ana'), (12, 'Bruno')");
        // Pages: Ana in January (two days), Bruno in March; outside the range
        // or of another company nothing counts.
        Executar("insert into IMPRESSAORELAT (DATAIMPRESSAO, CODIGOEMPRESA, CODIGOUSUARIO, NOMERELAT, CODIGOTIPOFORM, "
                 "CODIGOATIVIDADE, QTDEPAGINA, NUMEROVEZIMPRESSO) values "
                 "('2023-01-01', 1, 3, 'R1', 1, 1, 10, 1), ('2023-01-31', 1, 3, 'R2', 1, 1, 5, 1), "
                 "('2023-03-31', 1, 12, 'R1', 1, 1, 7, 1), ('2023-04-01', 1, 3, 'R1', 1, 1, 100, 1), "
                 "('2022-12-31', 1, 3, 'R1', 1, 1, 100, 1), ('2023-02-10', 2, 3, 'R1', 1, 1, 50, 1)");
        // Times are in seconds. Ana's February is split over two origins and must be added up:
        // 3600 + 1800 = 5400, shown as 00001:30:00. Bruno's 61 seconds fall in March.
        Executar("insert into TEMPOUSO (DATAUSO, CODIGOEMPRESA, CODIGOUSUARIO, CODIGOATIVIDADE, ORIGEMDADO, TEMPOUSO) "
                 "values ('2023-02-01', 1, 3, 1, 1, 3600), ('2023-02-28', 1, 3, 1, 2, 1800), "
                 "('2023-03-01', 1, 12, 1, 1, 61), ('2023-04-01', 1, 12, 1, 1, 999), ('2023-02-01', 2, 12, 1, 1, 50)");
        // These give one entry in January and two in February. With the two exits of January and
        // the one entry of March below, the fiscal row becomes 3, 2, 1.
        Executar("insert into DUPLICATAENTPARCELA (CODIGOEMPRESA, CHAVEDUPLICATAENT, SEQUENCIA, DATALCTOFIS) values "
                 "(1, 1, 1, '2023-01-20'), (1, 1, 2, '2023-02-20'), (1, 2, 1, '2023-02-28')");
        Executar("insert into LCTOFISENT (CODIGOEMPRESA, CHAVELCTOFISENT, CODIGOESTAB, DATALCTOFIS) values "
                 "(1, 1, 1, '2023-03-31'), (2, 2, 1, '2023-03-05')");
        Executar("insert into LCTOFISSAI (CODIGOEMPRESA, CHAVELCTOFISSAI, CODIGOESTAB, DATALCTOFIS) values "
                 "(1, 1, 1, '2023-01-01'), (1, 2, 1, '2023-01-15')");
        Executar("insert into LCTOFISENTRETIDO (CODIGOEMPRESA, CHAVELCTOFISENTRETIDO, CODIGOESTAB, DATALCTOFIS) values "
                 "(1, 1, 1, '2023-04-01')");
        Executar("insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB) values "
                 "(1, 1, 1, '2023-01-10'), (1, 2, 1, '2023-03-15'), (1, 3, 1, '2023-03-31'), (2, 4, 1, '2023-02-01'), "
                 "(1, 5, 1, '2022-12-31')");
        // Admitted before, in February, in March, after; dismissed in
        // January, in March, before; another company's.
        Executar("insert into FUNCIONARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAADM, DATADEM) values "
                 "(1, 1, '2022-05-01', null), (1, 2, '2023-02-10', null), (1, 3, '2022-01-01', '2023-03-05'), "
                 "(1, 4, '2021-01-01', '2023-01-31'), (1, 5, '2023-04-01', null), (1, 6, '2020-01-01', '2022-12-31'), "
                 "(1, 7, '2023-03-20', null), (2, 8, '2020-01-01', null)");
    }
    // The default range runs from 15 January to 10 March, yet whole months count: rows of 1
    // January and 31 March are expected in the results.
    TnVyrDPConsultaGeralCustos& Executado(const QDate& inicial = {2023, 1, 15}, const QDate& final = {2023, 3, 10}) {
        FProcesso = CriarDM(QStringLiteral("TnVyrDPConsultaGeralCustos"), nullptr, QStringLiteral("DPConsultaGeral"));
        auto& p = dynamic_cast<TnVyrDPConsultaGeralCustos&>(*FProcesso);
        p.SetValues("pCodigoEmpresa", "1");
        p.Param("pDataInicial").SetAsDate(inicial);
        p.Param("pDataFinal").SetAsDate(final);
        p.Executar();
        return p;
    }
    // The detail as it opens under the summary row of that kind.
    static QStringList Detalhe(TnVyrDPConsultaGeralCustos& p, int tipo, QString* rotulo = nullptr,
                               const QStringList& campos = {"USUARIO", "012023", "022023", "032023", "MEDIA"}) {
        TnClientDataSet& resumo = *p.nClientDataSet;
        // Stops on the first summary row of the wanted kind; a kind that is not there leaves the
        // table at its end.
        for (resumo.First(); !resumo.Eof() && resumo.FieldByName("TIPOINFO").AsInteger() != tipo;) resumo.Next();
        p.MostrarDetalhe();
        // The title is read after MostrarDetalhe because it changes with the kind of row opened.
        if (rotulo) *rotulo = p.nClientDataSetDet->FieldByName("USUARIO").DisplayLabel;
        return Linhas(*p.nClientDataSetDet, campos);
    }
};

}  // namespace

TEST_F(ConsultaGeralCustos, EntriesAndEmployeesPerMonthWithTheirAverage) {
    auto& p = Executado();
    // The first two rows are costs, which have no seed here. Pages and time read 0 although the
    // details hold figures, so the summary does not take them from IMPRESSAORELAT or TEMPOUSO.
    // Active employees are 1, 3, 4 in January, 1, 2, 3 in February and 1, 2, 3, 7 in March:
    // someone dismissed during a month still counts in it, and (3 + 3 + 4) / 3 gives 3,33.
    EXPECT_EQ(Linhas(*p.nClientDataSet, {"INFO", "012023", "022023", "032023", "MEDIA"}).mid(2),
              QStringList({"Páginas Impressas|0|0|0|0", "Tempo de Uso|0|0|0|0", "Lançamentos Fiscais|3|2|1|2",
                           "Lançamentos Contábeis|1|0|2|1", "Funcionários Ativos|3|3|4|3,33"}));
    EXPECT_EQ(Linhas(*p.nClientDataSet, {"TIPOINFO"}), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
}

// Each row's detail: the users by code (12 after 3), the months without a row
// "0"; the five fiscal sources also when empty; the title of the first column
// by the row's kind.
TEST_F(ConsultaGeralCustos, EachRowOpensItsDetail) {
    auto& p = Executado();
    const struct {
        int Tipo;
        const char* Rotulo;
        QStringList Linhas;
    } casos[] = {
        {3, "Usuário", {"3 - Ana|15|0|0|5", "12 - Bruno|0|0|7|2,33"}},
        {4, "Usuário", {"3 - Ana|0|00001:30:00|0|00000:30:00", "12 - Bruno|0|0|00000:01:01|00000:00:20"}},
        {5, "Movimento",
         {"Duplicatas a Pagar|1|2|0|1", "Duplicatas a Receber|0|0|0|0", "Entradas|0|0|1|0,33", "Saídas|2|0|0|0,67",
          "Retidos Entradas|0|0|0|0"}},
        {6, "Lançamentos Contábeis", {"Quantidade|1|0|2|1"}},
        {7, "Funcionários Ativos", {"Quantidade|3|3|4|3,33"}},
        {1, "Análise Custos por Tempo", {"Custos por Tempo|0,00|0,00|0,00|0,00"}},
    };
    // Averages divide by the three months of the range, including those without rows: Bruno's 7
    // pages give 2,33 and his 61 seconds give 20 whole seconds.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tipo);
        QString rotulo;
        EXPECT_EQ(Detalhe(p, c.Tipo, &rotulo), c.Linhas);
        EXPECT_EQ(rotulo, QString::fromUtf8(c.Rotulo));
    }
    // Counts sort as numbers.
    p.nClientDataSetDet->SetFiltered(false);
    // With the filter off the rows of all the details are sorted together. As text, "3" would come
    // after "15".
    p.nClientDataSetDet->SetIndexFieldNames("012023");
    EXPECT_EQ(Linhas(*p.nClientDataSetDet, {"012023"}).last(), "15");
}

// Another range lays out its own months; an empty one shows no month and
// divides nothing.
TEST_F(ConsultaGeralCustos, TheRangeGivesTheMonths) {
    auto& p = Executado({2023, 3, 1}, {2023, 4, 30});
    EXPECT_EQ(p.nClientDataSetDet->FieldNames(), QStringList({"TIPOINFO", "USUARIO", "032023", "042023", "MEDIA"}));
    // The 100 pages of 1 April, outside the default range, count now: 100 / 2 = 50.
    EXPECT_EQ(Detalhe(p, 3, nullptr, {"USUARIO", "032023", "042023", "MEDIA"}), QStringList({"3 - Ana|0|100|50", "12 - Bruno|7|0|3,5"}));
    // Employee 3, dismissed on 5 March, leaves the April count while employee 5, admitted on 1
    // April, joins it, so both months show 4.
    EXPECT_EQ(Linhas(*p.nClientDataSet, {"INFO", "032023", "042023", "MEDIA"}).mid(4),
              QStringList({"Lançamentos Fiscais|1|1|1", "Lançamentos Contábeis|2|0|1",
                           "Funcionários Ativos|4|4|4"}));
    // Usage time averages to whole seconds, a half to the even one.
    auto& fevMar = Executado({2023, 2, 1}, {2023, 3, 31});
    // Bruno's 61 seconds over two months are 30.5, which goes down to the even 30.
    EXPECT_EQ(Detalhe(fevMar, 4, nullptr, {"USUARIO", "022023", "032023", "MEDIA"}),
              QStringList({"3 - Ana|00001:30:00|0|00000:45:00", "12 - Bruno|0|00000:01:01|00000:00:30"}));
    // 63 seconds give 31.5, which goes up to the even 32; together with the case above this tells
    // rounding to even from plain cutting or rounding up.
    Executar("update TEMPOUSO set TEMPOUSO = 63 where CODIGOUSUARIO = 12 and DATAUSO = '2023-03-01'");
    EXPECT_EQ(Detalhe(Executado({2023, 2, 1}, {2023, 3, 31}), 4, nullptr, {"MEDIA"}).last(), "00000:00:32");
    auto& vazio = Executado({2023, 5, 1}, {2023, 4, 1});
    EXPECT_EQ(Linhas(*vazio.nClientDataSet, {"MEDIA"}).mid(4), QStringList({"0", "0", "0"}));
    EXPECT_EQ(Detalhe(vazio, 5, nullptr, {"USUARIO", "MEDIA"}).size(), 5);
}

TEST_F(ConsultaGeralCustos, RunsFromTheCommandLine) {
    nDMDireitoUsuario.CriarUsuario(*FConexao, 9, "gerente", "segredo-1", true, "Administrador");
    // The dates are passed as day/month/year text and cover the same range as Executado's
    // defaults, so the output must repeat the figures of the first test.
    const TnSaida s = RodarNvyr({"TnVyrDPConsultaGeralCustos", "pCodigoEmpresa=1", "pDataInicial=15/01/2023",
                                 "pDataFinal=10/03/2023"});
    EXPECT_EQ(s.Codigo, 0) << s.Erro.toStdString();
    EXPECT_TRUE(s.Linhas.contains("Lançamentos Fiscais | 3 | 2 | 1 | 2")) << s.Linhas.join('\n').toStdString();
    EXPECT_TRUE(s.Linhas.contains("Funcionários Ativos | 3 | 3 | 4 | 3,33"));
}
