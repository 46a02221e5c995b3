// The dates that pick each module's entries, as a list.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// The read-only side of a pair: TnVyrDMCfgApontModuloData edits the same three columns, and the
// CadCons of each names the other's unit.
class TnVyrDCCfgApontModuloData : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // Both columns are needed to name a row, since one configuration has a row for each module it
    // dates; the query sorts by the same pair.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOCFGAPONT;CODIGOMODULO"); }

    // A field listed here must also be in the select. The Valores pairs read label=stored number,
    // so a stored 2 shows as "Data/Hora Digitação"; the register repeats the same pairs, and the
    // two must change together.
    static TnDefinicaoForm Definicao() {
        return {
            {.Pacote = "Settings",
             .Menus = {{.Caption = "Configuração Módulo Data Geração", .Category = "10 Configurações", .Index = 0,
                        .Modulos = {npmVyr, npmFinanceiro}},
                       {.Caption = "Configuração Módulo Data Geração", .Category = "10 Configurações\\40 Brescial",
                        .Index = 20, .Modulos = {npmCadastro}}}},
            {.CommandText = "select t_t.CODIGOCFGAPONT, t_t.CODIGOMODULO, t_t.AVALIARDATA from CFGAPONTMODULODATA t_t "
                            "order by t_t.CODIGOCFGAPONT, t_t.CODIGOMODULO",
             .Caption = "Configuração Módulo Data Geração",
             .CadCons = "nVyrDMCfgApontModuloData",
             .TipoForm = ntfConGrid,
             .nLogChanges = false},
            {
                nCampoInteger("CODIGOCFGAPONT").Dic("CODIGOCFGAPONT"),
                nCampoSmallInt("CODIGOMODULO").Label("Módulo").Dic("CODIGOMODULO"),
                nCampoSmallInt("AVALIARDATA").Label("Avaliar Campo").Valores({"Data Lançamento=1", "Data/Hora Digitação=2"}),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCCfgApontModuloData)
