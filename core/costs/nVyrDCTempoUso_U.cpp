// Usage time as a list; the codes take 0 (rows recorded with no company or activity).
#include "costs/nVyrTempoUsoCampos_U.h"
#include "nClientDataSet_U.h"
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Key, order, selection and statement are taken from the shared usage time functions, while the
// field list is written out here; a column added to the shared statement needs its field added by
// hand.
class TnVyrDCTempoUso : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return nVyrChaveTempoUso(); }
    static QString PegarVerificaSelecao() { return nVyrSelecaoTempoUso(); }

    // The ranges start at 0 so that rows without a company or an activity are within them.
    // TEMPOUSO is a whole number of seconds shown as hours, minutes and seconds: 3725 reads
    // 01:02:05. The origin's labels come from nVyrOrigensTempoUso, so this list holds no copy of
    // them.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = nVyrOrdemTempoUso(),
             .OrdemCaption = "Tempo Uso",
             .VerificaSelecao = PegarVerificaSelecao(),
             .Menus = {{.Caption = "Tempo Uso", .Category = "02 Movimentos\\25 Custos e Produtividade\\00 Consultas",
                        .Index = 130, .CriarMenu = false}}},
            {.CommandText = nVyrSqlTempoUso(false),
             .Caption = "Tempo Uso",
             .CadCons = "nVyrDMTempoUso",
             .TipoForm = ntfConGrid,
             .nLogChanges = false},
            {
                nCampoDate("DATAUSO").Label("Data"),
                nCampoSmallInt("CODIGOEMPRESA").Dic("CODIGOEMPRESA").Faixa(0, 9999),
                nCampoSmallInt("CODIGOUSUARIO").Dic("CODIGOUSUARIO").Faixa(0, 9999),
                nCampoSmallInt("CODIGOATIVIDADE").Dic("CODIGOATIVIDADE").Faixa(0, 9999),
                nCampoSmallInt("ORIGEMDADO").Label("Origem Dado").Valores(nVyrOrigensTempoUso()),
                nCampoInteger("TEMPOUSO").Label("Tempo (HH:MM:SS)").Data(ntdSegundoParaHoras),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCTempoUso)
