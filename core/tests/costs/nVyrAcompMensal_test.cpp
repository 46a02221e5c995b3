// The monthly cost follow-up inquiries over stored totals: one column per
// month, the average over every month of the period, the fees of the last
// month and the total row, per listing, with and without the profit margin.
#include "nVyrTesteAcompMensal.h"
#include "costs/nVyrDPConsultaCustoAcompMensal_U.h"
#include "costs/nVyrDPConsultaTabelaCustosAcompMensal_U.h"
#include "nMensagens_U.h"

namespace {

// Reaches both inquiries through their common base, so one helper and one set of checks serve the
// two classes.
class AcompMensal : public TnTesteAcompMensal {
protected:
    // The class name chooses the inquiry and listar what it lists. The codes tried differ by
    // class: "0" on one only, "3" and "4" on the other only. An empty company text narrows
    // nothing, and the default dates span January to March 2024.
    TnVyrDPAcompMensal& Consultar(const char* classe, const char* listar, const char* empresas = "",
                                  const char* ordenar = "0", const char* inicio = "01/01/2024",
                                  const char* fim = "01/03/2024") {
        auto& p = Processo<TnVyrDPAcompMensal>(classe);
        p.SetValues("pDataInicial", inicio);
        p.SetValues("pDataFinal", fim);
        p.SetValues("pListar", listar);
        p.SetValues("pCodigoEmpresa", empresas);
        p.SetValues("pOrdenar", ordenar);
        p.Executar();
        return p;
    }
};

// The month columns come from the period, so this list fits the default dates only; the fees
// column is named after the last month.
const QStringList Colunas{"Empresa", "Nome", "01/2024", "02/2024", "03/2024", "Média", "Hon.03/2024"};

}  // namespace

TEST_F(AcompMensal, EachListingGivesItsMonthsAverageFeesAndTotal) {
    // Each average divides by the three months, empty ones included: 100,00 + 50,00 + 0,00 gives
    // 50,00. The total row averages its own sums, 650,00 / 3 = 216,67. The margin shows on company
    // 1 alone, 100,00 becoming 110,00 and 160,00 becoming 176,00, while company 2 reads the same
    // with and without it.
    const struct {
        const char* Classe;
        const char* Listar;
        QStringList Linhas;
    } casos[] = {
        {"TnVyrDPConsultaCustoAcompMensal", "0",
         {"1|Padaria Modelo|01:30|00:00|00:00|00:30|450,00", "2|Armazém Central|01:00|00:00|02:00|01:00|0,00",
          "|TOTAL|02:30|00:00|02:00|01:30|450,00"}},
        {"TnVyrDPConsultaCustoAcompMensal", "1",
         {"1|Padaria Modelo|100,00|50,00|0,00|50,00|450,00", "2|Armazém Central|200,00|0,00|300,00|166,67|0,00",
          "|TOTAL|300,00|50,00|300,00|216,67|450,00"}},
        {"TnVyrDPConsultaCustoAcompMensal", "2",
         {"1|Padaria Modelo|110,00|55,00|0,00|55,00|450,00", "2|Armazém Central|200,00|0,00|300,00|166,67|0,00",
          "|TOTAL|310,00|55,00|300,00|221,67|450,00"}},
        {"TnVyrDPConsultaTabelaCustosAcompMensal", "1",
         {"1|Padaria Modelo|100,00|50,00|0,00|50,00|450,00", "2|Armazém Central|200,00|0,00|300,00|166,67|0,00",
          "|TOTAL|300,00|50,00|300,00|216,67|450,00"}},
        {"TnVyrDPConsultaTabelaCustosAcompMensal", "2",
         {"1|Padaria Modelo|110,00|55,00|0,00|55,00|450,00", "2|Armazém Central|200,00|0,00|300,00|166,67|0,00",
          "|TOTAL|310,00|55,00|300,00|221,67|450,00"}},
        {"TnVyrDPConsultaTabelaCustosAcompMensal", "3",
         {"1|Padaria Modelo|160,00|80,00|0,00|80,00|450,00", "2|Armazém Central|250,00|0,00|420,50|223,50|0,00",
          "|TOTAL|410,00|80,00|420,50|303,50|450,00"}},
        {"TnVyrDPConsultaTabelaCustosAcompMensal", "4",
         {"1|Padaria Modelo|176,00|88,00|0,00|88,00|450,00", "2|Armazém Central|250,00|0,00|420,50|223,50|0,00",
          "|TOTAL|426,00|88,00|420,50|311,50|450,00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Classe) + " " + c.Listar);
        auto& p = Consultar(c.Classe, c.Listar);
        EXPECT_EQ(Rotulos(*p.nClientDataSet), Colunas);
        EXPECT_EQ(Linhas(*p.nClientDataSet), c.Linhas);
        // In listing "0" neither company has time in February, and the month still counts.
        EXPECT_EQ(p.Dados()->NumMeses(), 3);
    }
}

// The range "1-2" takes both companies and ordering "1" sorts by name, so Armazém Central comes
// first; the total row stays last.
TEST_F(AcompMensal, CompaniesChosenAndOrderedByName) {
    auto& p = Consultar("TnVyrDPConsultaCustoAcompMensal", "1", "1-2", "1");
    EXPECT_EQ(Linhas(*p.nClientDataSet),
              QStringList({"2|Armazém Central|200,00|0,00|300,00|166,67|0,00",
                           "1|Padaria Modelo|100,00|50,00|0,00|50,00|450,00",
                           "|TOTAL|300,00|50,00|300,00|216,67|450,00"}));
    // The total row sums the chosen companies only: its fees fall from 450,00 to 0,00 with company
    // 1 left out.
    auto& so2 = Consultar("TnVyrDPConsultaTabelaCustosAcompMensal", "1", "2");
    EXPECT_EQ(Linhas(*so2.nClientDataSet), QStringList({"2|Armazém Central|200,00|0,00|300,00|166,67|0,00",
                                                         "|TOTAL|200,00|0,00|300,00|166,67|0,00"}));
}

// One month: one column and its average; a second run replaces the columns;
// no company, no total row.
TEST_F(AcompMensal, AnotherPeriodReplacesTheColumns) {
    // Padaria Modelo, at 0,00 for March in the longer period, has no row here, and its 450,00 of
    // fees stays out of the total.
    auto& p = Consultar("TnVyrDPConsultaCustoAcompMensal", "1", "", "0", "01/03/2024", "01/03/2024");
    EXPECT_EQ(Rotulos(*p.nClientDataSet), QStringList({"Empresa", "Nome", "03/2024", "Média", "Hon.03/2024"}));
    EXPECT_EQ(Linhas(*p.nClientDataSet),
              QStringList({"2|Armazém Central|300,00|300,00|0,00", "|TOTAL|300,00|300,00|0,00"}));
    // The columns follow from the dates and are rebuilt even when there is no row to show.
    auto& vazio = Consultar("TnVyrDPConsultaCustoAcompMensal", "1", "", "0", "01/06/2024", "01/07/2024");
    EXPECT_EQ(Rotulos(*vazio.nClientDataSet), QStringList({"Empresa", "Nome", "06/2024", "07/2024", "Média", "Hon.07/2024"}));
    EXPECT_TRUE(Linhas(*vazio.nClientDataSet).isEmpty());
}

TEST_F(AcompMensal, AStartAfterTheEndIsRefused) {
    auto& p = Processo<TnVyrDPAcompMensal>("TnVyrDPConsultaTabelaCustosAcompMensal");
    p.SetValues("pDataInicial", "01/04/2024");
    p.SetValues("pDataFinal", "01/03/2024");
    try {
        p.Executar();
        // FAIL records the failure and returns, so an accepted run does not reach the check after
        // the try.
        FAIL() << "aceito";
    } catch (const EnErro& e) {
        EXPECT_EQ(e.Mensagem(), nMensagem("nVyrSDataInicialMaiorFinal"));
    }
    // The refused run must leave no data object behind.
    EXPECT_EQ(p.Dados(), nullptr);
}
