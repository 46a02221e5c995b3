// Stand-in for the suite's own establishment register (head office and
// branches of a company), with the holiday table the task dates follow.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Edits the establishments of the companies, each row identified by company and establishment code
// together. The row may point to a holiday table, picked through the consult nKyvDCTabelaFeriado
// and maintained in TnKyvDMTabelaFeriado. Both are named as strings, so the compiler won't notice
// a rename.
class TnKyvDMEstab : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOEMPRESA;CODIGOESTAB"); }

    // The code has no AutoInc, unlike the company's, so the user types it: establishment 1 can
    // exist in company 1 and again in company 2. The holiday table has no Req and may stay empty,
    // so readers of CODIGOTABFERIADO must cope with null.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoEmpresa, CodigoEstab",
             .Menus = {{.Caption = "Matrizes / Filiais", .Category = "01 Cadastros\\90 Suíte", .Index = 20}}},
            {.CommandText = "select t_t.CODIGOEMPRESA, t_t.CODIGOESTAB, t_t.NOMEESTAB, t_t.INSCRFEDERAL, "
                            "t_t.CODIGOTABFERIADO from ESTAB t_t order by t_t.CODIGOEMPRESA, t_t.CODIGOESTAB",
             .Caption = "Matrizes / Filiais",
             .CadCons = "nKyvDCEstab"},
            {
                nCampoSmallInt("CODIGOEMPRESA").Req().Dic("CODIGOEMPRESA"),
                nCampoSmallInt("CODIGOESTAB").Req().Label("Código").Faixa(1, 9999, "Código da filial inválido!")
                    .Hint("Informe o código da matriz ou filial"),
                nCampoString("NOMEESTAB", 100).Req().Label("Nome").Hint("Informe o nome da matriz ou filial"),
                nCampoString("INSCRFEDERAL", 20).Label("Inscrição Federal").Hint("Informe a inscrição federal"),
                nCampoSmallInt("CODIGOTABFERIADO").Label("Tabela de Feriados")
                    .Link("CODIGOTABFERIADO", "nKyvDCTabelaFeriado", "DESCRTABELAFERIADO", "TnKyvDMTabelaFeriado")
                    .Hint("Informe a tabela de feriados da matriz ou filial"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnKyvDMEstab)
