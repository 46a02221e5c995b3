// Contact history as a list, without durations and accounts.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Describes a grid query over CONTATOHISTORICO through static functions and adds no data members
// of its own; the constructors are inherited. The key, the sort order and the select all use
// contact then date and time, so a contact's entries stay together in time order.
class TnVyrDCContatoHistorico : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // The key needs both columns because one contact has many entries. Contact 12 at 09:00 and at
    // 09:05 gives two keys; two entries at the same instant would share one.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOCONTATO;DATAHORACONTATO"); }

    static TnDefinicaoForm Definicao() {
        // The three braced groups are positional: form options, dataset options, then fields. The
        // five columns appear in Atributos, the select and the field list, so a column added or
        // dropped has to change in all three.
        return {
            {.Ordem = "CodigoContato, DataHoraContato",
             .Atributos = "CODIGOCONTATO, DATAHORACONTATO, CODIGOFORMACONTATO, CODIGOTIPOCONTATO, CODIGOUSUARIO",
             .Menus = {{.Caption = "Históricos Contatos", .Category = "02 Movimentos\\25 Contatos\\00 Consultas",
                        .Index = 140}}},
            {.CommandText = "select t_t.CODIGOCONTATO, t_t.DATAHORACONTATO, t_t.CODIGOFORMACONTATO, "
                            "t_t.CODIGOTIPOCONTATO, t_t.CODIGOUSUARIO from CONTATOHISTORICO t_t "
                            "order by t_t.CODIGOCONTATO, t_t.DATAHORACONTATO",
             .Caption = "Históricos Contatos",
             .CadCons = "nVyrDMContatoHistorico",
             .TipoForm = ntfConGrid,
             .nLogChanges = false},
            {
                nCampoInteger("CODIGOCONTATO").Dic("CODIGOCONTATO").Max(6)
                    .Link("CODIGOCONTATO", "nVyrDCContatoComFone", "NOMECONTATO", "TnVyrDMContato"),
                nCampoDateTime("DATAHORACONTATO").Label("Data Hora").Controle(ntcActDataHora),
                nCampoSmallInt("CODIGOFORMACONTATO").Dic("CODIGOFORMACONTATO").Max(4),
                nCampoSmallInt("CODIGOTIPOCONTATO").Dic("CODIGOTIPOCONTATO").Max(4),
                nCampoSmallInt("CODIGOUSUARIO").Dic("CODIGOUSUARIO").Max(4),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCContatoHistorico)
