// The office's variable cost postings as a list: the register's find list.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Describes the postings list through static members, registered by the macro at the end. Rows are
// ordered by company, date, cost code and sequence, the same columns as the primary key, although
// the query and the fields put the date before the company. The sequence is what tells apart
// several postings of one cost to one company on the same day.
class TnVyrDCCustoEscritApont : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOEMPRESA;DATACUSTO;CODIGOCUSTOESCRIT;SEQAPONT"); }
    // Both conditions bear on the posting date, and Definicao reuses this text rather than
    // repeating it.
    static QString PegarVerificaSelecao() { return QStringLiteral("DataCusto_MAIORIGUAL;DataCusto_MENORIGUAL"); }

    // The field list follows the selected columns one for one, by name and order. Unit values
    // carry four decimals, while quantities and totals carry two. The total is read from its own
    // column, not multiplied here from unit value and quantity.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoEmpresa, DataCusto, CodigoCustoEscrit, SeqApont",
             .OrdemCaption = "Apontamentos Custos Variáveis Escritório",
             .VerificaSelecao = PegarVerificaSelecao(),
             .Menus = {{.Caption = "Custos Variáveis Escritório",
                        .Category = "02 Movimentos\\25 Custos e Produtividade\\00 Consultas", .Index = 100,
                        .CriarMenu = false}}},
            {.CommandText = "select t_t.DATACUSTO, t_t.CODIGOEMPRESA, t_t.CODIGOCUSTOESCRIT, t_t.SEQAPONT, "
                            "t_t.CODIGODPTOESCRIT, t_t.CODIGOATIVIDADE, t_t.VALORUNITCUSTO, t_t.QTDECUSTO, "
                            "t_t.TOTALCUSTO, t_t.OBSERVCUSTO from CUSTOESCRITAPONT t_t "
                            "order by t_t.CodigoEmpresa, t_t.DataCusto, t_t.CodigoCustoEscrit, t_t.SeqApont",
             .Caption = "Apontamentos Custos Variáveis Escritório",
             .CadCons = "nVyrDMCustoEscritApont",
             .TipoForm = ntfConGrid,
             .nLogChanges = false},
            {
                nCampoDate("DATACUSTO").Label("Data"),
                nCampoSmallInt("CODIGOEMPRESA").Dic("CODIGOEMPRESA"),
                nCampoSmallInt("CODIGOCUSTOESCRIT").Dic("CODIGOCUSTOESCRIT"),
                nCampoSmallInt("SEQAPONT").Dic("SEQSMALLINT"),
                nCampoSmallInt("CODIGODPTOESCRIT").Dic("CODIGODPTOESCRIT"),
                nCampoSmallInt("CODIGOATIVIDADE").Dic("CODIGOATIVIDADE"),
                nCampoBCD("VALORUNITCUSTO", 4).Label("Valor Unitário").Display("#0.0000"),
                nCampoBCD("QTDECUSTO", 2).Label("Quantidade").Display("#,##0.00"),
                nCampoBCD("TOTALCUSTO", 2).Label("Total").Display("#,##0.00"),
                nCampoString("OBSERVCUSTO", 50).Label("Observação"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCCustoEscritApont)
