// Items of the office purchase notes as a list.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Lists the material lines of office purchase notes from ITEMNEESCRIT, ordered by supplier, note
// number, series and material. Amounts are read as stored: the total comes from TOTALMATL and is
// not recomputed from price and quantity. The class has no state and no code beyond its constant
// descriptions.
class TnVyrDCItemNEEscrit : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // The first three columns are the key of the purchase note list, so they tie an item to its
    // note. The material completes the key, which means that a material can occur once per note.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOPESSOA;NUMERONE;SERIENE;CODIGOMATLESCRIT"); }

    static TnDefinicaoForm Definicao() {
        // The masks of price and quantities have no thousands separator, while the total's has
        // one: a quantity of 2.5 shows nine decimals, a total of 2.5 shows two. The second number
        // in Digitos repeats the decimals given to nCampoBCD and should change with it. The two
        // fields marked Oculto are still selected, so their values are loaded with the row.
        return {
            {.Ordem = "CodigoPessoa, NumeroNE, SerieNE, CodigoMatlEscrit",
             .OrdemCaption = "Item Nota Entrada Escritório",
             .Menus = {{.Caption = "Item Nota Entrada Escritório",
                        .Category = "02 Movimentos\\20 Almoxarifado\\00 Consultas", .Index = 80, .CriarMenu = false}}},
            {.CommandText = "select t_t.CODIGOPESSOA, t_t.NUMERONE, t_t.SERIENE, t_t.CODIGOMATLESCRIT, t_t.CODIGOUNIDMED, "
                            "t_t.VALORUNITMATL, t_t.QTDEMATL, t_t.TOTALMATL, t_t.QTDEMATLCONV, t_t.DATAHORALCTO "
                            "from ITEMNEESCRIT t_t "
                            "order by t_t.CODIGOPESSOA, t_t.NUMERONE, t_t.SERIENE, t_t.CODIGOMATLESCRIT",
             .Caption = "Item Nota Entrada Escritório",
             .CadCons = "nVyrDMItemNEEscrit",
             .TipoForm = ntfConGrid,
             .Indexs = {{"_1", "CODIGOMATLESCRIT"}},
             .nLogChanges = false},
            {
                nCampoInteger("CODIGOPESSOA").Dic("CODIGOPESSOA").Label("Fornecedor"),
                nCampoInteger("NUMERONE").Label("Número Entrada"),
                nCampoString("SERIENE", 3).Label("Série"),
                nCampoSmallInt("CODIGOMATLESCRIT").Dic("CODIGOMATLESCRIT"),
                nCampoSmallInt("CODIGOUNIDMED").Dic("CODIGOUNIDMED"),
                nCampoBCD("VALORUNITMATL", 4).Label("Valor Unitário Material").Display("#0.0000").Digitos(12, 4),
                nCampoBCD("QTDEMATL", 9).Label("Quantidade Material").Display("#0.000000000").Digitos(18, 9),
                nCampoBCD("TOTALMATL", 2).Label("Total Material").Display("#,##0.00").Digitos(14, 2),
                nCampoBCD("QTDEMATLCONV", 9).Label("Quantidade Convertida").Display("#0.000000000").Digitos(18, 9)
                    .Oculto(),
                nCampoDateTime("DATAHORALCTO").Label("Data Lançamento").Oculto(),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCItemNEEscrit)
