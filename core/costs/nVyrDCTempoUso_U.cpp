// Usage time as a list; the codes take 0 (rows recorded with no company or activity).
#include "nClientDataSet_U.h"
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

class TnVyrDCTempoUso : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() {
        return QStringLiteral("DATAUSO;CODIGOUSUARIO;CODIGOEMPRESA;CODIGOATIVIDADE;ORIGEMDADO");
    }
    static QString PegarVerificaSelecao() { return QStringLiteral("DataUso_MAIORIGUAL;DataUso_MENORIGUAL"); }

    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "DATAUSO, CODIGOUSUARIO, CODIGOEMPRESA, CODIGOATIVIDADE, ORIGEMDADO",
             .OrdemCaption = "Tempo Uso",
             .VerificaSelecao = PegarVerificaSelecao(),
             .Menus = {{.Caption = "Tempo Uso", .Category = "02 Movimentos\\25 Custos e Produtividade\\00 Consultas",
                        .Index = 130, .CriarMenu = false}}},
            {.CommandText = "select t_t.DATAUSO, t_t.CODIGOEMPRESA, t_t.CODIGOUSUARIO, t_t.CODIGOATIVIDADE, "
                            "t_t.ORIGEMDADO, t_t.TEMPOUSO from TEMPOUSO t_t order by t_t.DATAUSO, "
                            "t_t.CODIGOUSUARIO, t_t.CODIGOEMPRESA, t_t.CODIGOATIVIDADE, t_t.ORIGEMDADO",
             .Caption = "Tempo Uso",
             .CadCons = "nVyrDMTempoUso",
             .TipoForm = ntfConGrid,
             .nLogChanges = false},
            {
                nCampoDate("DATAUSO").Label("Data"),
                nCampoSmallInt("CODIGOEMPRESA").Dic("CODIGOEMPRESA").Faixa(0, 9999),
                nCampoSmallInt("CODIGOUSUARIO").Dic("CODIGOUSUARIO").Faixa(0, 9999),
                nCampoSmallInt("CODIGOATIVIDADE").Dic("CODIGOATIVIDADE").Faixa(0, 9999),
                nCampoSmallInt("ORIGEMDADO").Label("Origem Dado")
                    .Valores({"Calculado=1", "Digitado=2", "Importado=3", "Alterado=4"}),
                nCampoInteger("TEMPOUSO").Label("Tempo (HH:MM:SS)").Data(ntdSegundoParaHoras),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCTempoUso)
