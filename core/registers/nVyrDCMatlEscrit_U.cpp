// Office materials as a list: the lookup of purchase and requisition items.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Defines the office material grid from one select on MATLESCRIT, ordered by material code and
// also indexed by description. It shows the minimum and maximum stock recorded for a material; the
// current stock is not among the selected columns. The functions are static and return constants.
class TnVyrDCMatlEscrit : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // The purchase item and requisition item lists carry this same code as part of their own keys.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOMATLESCRIT"); }

    static TnDefinicaoForm Definicao() {
        // Both stock limits use nine decimals, the same scale as the quantities in the item lists,
        // so fractional units compare without rounding. A limit of 10 shows as 10 followed by nine
        // decimal zeros.
        return {
            {.Ordem = "CodigoMatlEscrit",
             .OrdemCaption = "Materiais Escritório",
             .Menus = {{.Caption = "Materiais Escritório", .Category = "01 Cadastros\\20 Almoxarifado\\00 Consultas",
                        .Index = 80, .CriarMenu = false}}},
            {.CommandText = "select t_t.CODIGOMATLESCRIT, t_t.DESCRMATLESCRIT, t_t.CODIGOUNIDMED, t_t.ESTOQUEMINIMO, "
                            "t_t.ESTOQUEMAXIMO, t_t.CODIGOSERVICOESCRIT from MATLESCRIT t_t "
                            "order by t_t.CODIGOMATLESCRIT",
             .Caption = "Materiais Escritório",
             .CadCons = "nVyrDMMatlEscrit",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Descrição", "DESCRMATLESCRIT"}},
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOMATLESCRIT").Dic("CODIGOMATLESCRIT")
                    .DicFixo({"TipoControle", "LinkLookupDataSetNome"}).Max(4),
                nCampoString("DESCRMATLESCRIT", 50).Label("Descrição"),
                nCampoSmallInt("CODIGOUNIDMED").Dic("CODIGOUNIDMED").Max(4),
                nCampoBCD("ESTOQUEMINIMO", 9).Label("Estoque Mínimo").Display("#0.000000000").Digitos(18, 9),
                nCampoBCD("ESTOQUEMAXIMO", 9).Label("Estoque Máximo").Display("#0.000000000").Digitos(18, 9),
                nCampoSmallInt("CODIGOSERVICOESCRIT").Dic("CODIGOSERVICOESCRIT").Max(4),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCMatlEscrit)
