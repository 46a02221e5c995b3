// The office's fixed costs as a list: the register's find list.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// A grid over CUSTOESCRITFIXO tied by CadCons to the register nVyrDMCustoEscritFixo, which names
// this list in turn.
class TnVyrDCCustoEscritFixo : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // SEQCUSTO closes the key because one item may be posted more than once in the same month.
    static QString ChavePrimaria() { return QStringLiteral("COMPETCUSTO;CODIGOCUSTOESCRIT;SEQCUSTO"); }
    // Both names refer to the same date column, one as the lower bound and one as the upper, so
    // the selection is a period.
    static QString PegarVerificaSelecao() { return QStringLiteral("CompetCusto_MAIORIGUAL;CompetCusto_MENORIGUAL"); }

    // COMPETCUSTO is a full date shown as month and year. The register keeps new rows on the first
    // day, so a cost entered on 17 March is listed as March and stored as 1 March.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CompetCusto, CodigoCustoEscrit, SeqCusto",
             .OrdemCaption = "Custos Fixos Escritório",
             .VerificaSelecao = PegarVerificaSelecao(),
             .Menus = {{.Caption = "Custos Fixos Escritório",
                        .Category = "02 Movimentos\\25 Custos e Produtividade\\00 Consultas", .Index = 110,
                        .CriarMenu = false}}},
            {.CommandText = "select t_t.COMPETCUSTO, t_t.CODIGOCUSTOESCRIT, t_t.SEQCUSTO, t_t.CODIGODPTOESCRIT, "
                            "t_t.VALORCUSTO from CUSTOESCRITFIXO t_t "
                            "order by t_t.CompetCusto, t_t.CodigoCustoEscrit, t_t.SeqCusto",
             .Caption = "Custos Fixos Escritório",
             .CadCons = "nVyrDMCustoEscritFixo",
             .TipoForm = ntfConGrid,
             .nLogChanges = false},
            {
                nCampoDate("COMPETCUSTO").Label("Competência").Data(ntdMesAno),
                nCampoSmallInt("CODIGOCUSTOESCRIT").Dic("CODIGOCUSTOESCRIT"),
                nCampoSmallInt("SEQCUSTO").Dic("SEQSMALLINT"),
                nCampoSmallInt("CODIGODPTOESCRIT").Dic("CODIGODPTOESCRIT"),
                nCampoBCD("VALORCUSTO", 2).Label("Valor").Display("#,##0.00"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCCustoEscritFixo)
