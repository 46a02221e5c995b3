// Stand-in for the finance module's conversion process: brings the cash desks
// of the old structure ("Caixa") into the payables module's WUQCAIXA.
#include "nConexao_U.h"
#include "nDMPowerParam_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"

// Copies cash desk codes from the old table into WUQCAIXA when the process is executed. It works
// on the connection of its own module and ends without copying when the old table or its code
// column does not exist.
class TnZubDPConverterFinanceiro : public TnDMPowerParam {
public:
    explicit TnZubDPConverterFinanceiro(QObject* owner = nullptr) : TnDMPowerParam(owner) {
        npqPowerParam.Caption = QStringLiteral("Conversão do Financeiro");
    }

    static TnDefinicaoForm Definicao() {
        TnDefinicaoForm d;
        d.DefAdic.Menus = {{.Caption = "Conversão do Financeiro", .Category = "15 Utilitários\\90 Suíte", .Index = 10,
                            .CriarMenu = false}};
        d.DataSet.Caption = QStringLiteral("Conversão do Financeiro");
        return d;
    }

    void Executar() override {
        TnDMPowerParam::Executar();
        TnDMConexao& c = *nDMConexao;
        if (!nTabelaCampoExiste(c, QStringLiteral("Caixa"), QStringLiteral("CODIGOCAIXA"))) return;
        // Codes already present are left out, so a second run adds nothing: with 1, 2 and 3 in
        // Caixa and 2 in WUQCAIXA, it inserts 1 and 3.
        ExecutarSQL(QStringLiteral("insert into WUQCAIXA (CODIGOCAIXA) select CODIGOCAIXA from Caixa "
                                   "where CODIGOCAIXA not in (select CODIGOCAIXA from WUQCAIXA)"),
                    QVariantList{}, false, false, -1, {}, &c);
    }
};

N_REGISTRAR_CLASSE(TnZubDPConverterFinanceiro)
