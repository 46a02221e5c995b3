// Office purchase notes as a list.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Lists office purchase notes from NOTAENTRESCRIT, one row per note, with dates and total value.
// The static functions return the key, the names of the date criteria and the grid definition. The
// items of a note are in a separate list whose key begins with this one's.
class TnVyrDCNotaEntrEscrit : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // Supplier and series belong to the key because note numbers can repeat: number 100 from
    // suppliers 5 and 6 gives two separate notes.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOPESSOA;NUMERONE;SERIENE"); }
    // The range applies to the entry date, not to the issue date that is also listed. The
    // definition repeats this string, and the two must match.
    static QString PegarVerificaSelecao() { return QStringLiteral("DataEntradaNe_MAIORIGUAL;DataEntradaNe_MENORIGUAL"); }

    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoPessoa, NumeroNE, SerieNE",
             .OrdemCaption = "Notas Entrada Escritório",
             .VerificaSelecao = "DataEntradaNe_MAIORIGUAL;DataEntradaNe_MENORIGUAL",
             .Menus = {{.Caption = "Notas Entrada Escritório",
                        .Category = "02 Movimentos\\20 Almoxarifado\\00 Consultas", .Index = 80, .CriarMenu = false}}},
            {.CommandText = "select t_t.CODIGOPESSOA, t_t.NUMERONE, t_t.SERIENE, t_t.DATAEMISSAONE, t_t.DATAENTRADANE, "
                            "t_t.VALORNE from NOTAENTRESCRIT t_t order by t_t.CODIGOPESSOA, t_t.NUMERONE, t_t.SERIENE",
             .Caption = "Notas Entrada Escritório",
             .CadCons = "nVyrDMNotaEntrEscrit",
             .TipoForm = ntfConGrid,
             .Indexs = {{"_1", "CODIGOPESSOA;NUMERONE;SERIENE"}},
             .nLogChanges = false},
            {
                nCampoInteger("CODIGOPESSOA").Dic("CODIGOPESSOA").Label("Fornecedor"),
                nCampoInteger("NUMERONE").Label("Número"),
                nCampoString("SERIENE", 3).Label("Série"),
                nCampoDate("DATAEMISSAONE").Label("Data Emissão"),
                nCampoDate("DATAENTRADANE").Label("Data Entrada"),
                nCampoBCD("VALORNE", 2).Label("Valor").Display("#,##0.00").Digitos(14, 2),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCNotaEntrEscrit)
