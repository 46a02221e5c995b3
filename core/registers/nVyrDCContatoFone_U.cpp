// Phones of the contacts as a list, kept in step with the phone register.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Describes the list of contact phones to the form framework. Definicao supplies the order and
// menu entry, the select over CONTATOFONE and the five fields shown, and the class is registered
// at the end under its own name. ChavePrimaria, the initial order and the select's order by name
// the same four columns and are to be changed together.
class TnVyrDCContatoFone : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // The whole number is part of the key, so a contact can have several phones and several
    // contacts can share one.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOCONTATO;DDD;FONE;RAMAL"); }

    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoContato, DDD, Fone, Ramal",
             .Menus = {{.Caption = "Contatos Fone", .Category = "01 Cadastros\\30 Contatos\\00 Consultas",
                        .Index = 170}}},
            {.CommandText = "select t_t.CODIGOCONTATO, t_t.DDD, t_t.FONE, t_t.RAMAL, t_t.OBSERVFONECONTATO "
                            "from CONTATOFONE t_t order by t_t.CODIGOCONTATO, t_t.DDD, t_t.FONE, t_t.RAMAL",
             .Caption = "Contatos Fone",
             .CadCons = "nVyrDMContatoFone",
             .TipoForm = ntfConGrid,
             .nLogChanges = false},
            {
                nCampoInteger("CODIGOCONTATO").Dic("CODIGOCONTATO").Max(6),
                nCampoSmallInt("DDD").Dic("DDDFONEESTAB").Label("DDD Fone").Max(4),
                nCampoInteger("FONE").Dic("NUMEROFONEESTAB").Label("Fone ").Max(9),
                nCampoSmallInt("RAMAL").Dic("RAMAL").Label("Ramal ").Max(4),
                nCampoString("OBSERVFONECONTATO", 50).Label("Observação"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDCContatoFone)
