// Stand-in for the payables module's register of payable headers: what a
// purchase note fills in when it opens its payable.
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"

// Declares the table of payable headers and registers an editable dataset over it. Its seven
// columns appear three times, in the table, in the select and in the field list, so a new column
// has to be added to all three. The four columns declared with true are the same ones the fields
// mark with Req.
N_DECLARAR_TABELA(WuqContaPagarCab, {
    "WUQCONTAPAGARCAB",
    {nColInteger("CODIGOPAGCAB", true), nColString("NUMERONF", 10), nColString("SERIENF", 3),
     nColDate("DATALANCAMENTOPAGCAB", true), nColDate("DATAENTRADAPAGCAB"), nColDecimal("VALORPAGCAB", 2, true),
     nColInteger("CODIGOPESSOAFIN", true)},
    {"CODIGOPAGCAB"},
})

class TnWuqDMWUQContaPagarCab : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    // Has to name the table's own key. It is also the field marked AutoInc below, so a new header
    // needs no typed code.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOPAGCAB"); }

    // Sizes repeat the table's: 10 for the note number, 3 for the series and 2 decimals for the
    // value. Widening one means widening the other.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoPagCab",
             .Menus = {{.Caption = "Contas a Pagar", .Category = "02 Movimentos\\90 Suíte", .Index = 10,
                        .CriarMenu = false}}},
            {.CommandText = "select t_t.CODIGOPAGCAB, t_t.NUMERONF, t_t.SERIENF, t_t.DATALANCAMENTOPAGCAB, "
                            "t_t.DATAENTRADAPAGCAB, t_t.VALORPAGCAB, t_t.CODIGOPESSOAFIN from WUQCONTAPAGARCAB t_t "
                            "order by t_t.CODIGOPAGCAB",
             .Caption = "Contas a Pagar"},
            {
                nCampoInteger("CODIGOPAGCAB").Req().Label("Código").AutoInc(),
                nCampoString("NUMERONF", 10).Label("Nota Fiscal"),
                nCampoString("SERIENF", 3).Label("Série").Caixa(ecUpperCase),
                nCampoDate("DATALANCAMENTOPAGCAB").Req().Label("Data Lançamento").Controle(ntcActData),
                nCampoDate("DATAENTRADAPAGCAB").Label("Data Entrada").Controle(ntcActData),
                nCampoBCD("VALORPAGCAB", 2).Req().Label("Valor").Display("#,##0.00").Digitos(14, 2),
                nCampoInteger("CODIGOPESSOAFIN").Req().Label("Fornecedor"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnWuqDMWUQContaPagarCab)
