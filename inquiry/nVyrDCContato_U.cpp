// Contacts as a list for the other packages: every contact ordered by code,
// found by CODIGOCONTATO for its name (the agenda, the general inquiry).
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// The same six columns are named in the attribute list, the select and the field list of
// Definicao, so a column added or dropped has to change in all three. The list is ordered by code,
// with a second index on the name.
class TnVyrDCContato : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOCONTATO"); }
    // Offered in every module's menu build.
    static TnPerModulos Modulos() { return TnPerModulos::Todos(); }

    // The code's range of 1 to 999999 goes with its width of six characters; widening one calls
    // for widening the other. Two fields share the label "Endereço", so only the field names tell
    // them apart.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoContato",
             .OrdemCaption = "Contatos",
             .Atributos = "CodigoContato, NomeContato, Email, MsgInstantaneaEnd, VozIpEnd,CODIGOEMPRESA",
             .Pacote = "Inquiry",
             .Menus = {{.Caption = "Contatos", .Category = "01 Cadastros\\30 Contatos\\00 Consultas", .Index = 150,
                        .Modulo = "*"}}},
            {.CommandText = "select t_t.CODIGOCONTATO, t_t.NOMECONTATO, t_t.EMAIL, t_t.MSGINSTANTANEAEND, "
                            "t_t.VOZIPEND, t_t.CODIGOEMPRESA from CONTATO t_t order by t_t.CODIGOCONTATO",
             .Caption = "Contatos",
             .CadCons = "nVyrDMContato",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Nome Contato", "NOMECONTATO"}},
             .nLogChanges = false},
            {
                nCampoInteger("CODIGOCONTATO").Req().Dic("CODIGOCONTATO").Faixa(1, 999999, "Código contato inválido!")
                    .Max(6),
                nCampoString("NOMECONTATO", 50).Req().Label("Nome").Hint("Informe o nome do contato"),
                nCampoString("EMAIL", 1000).Dic("EMAILCONTATO"),
                nCampoString("MSGINSTANTANEAEND", 100).Label("Endereço").Hint("Informe o endereço"),
                nCampoString("VOZIPEND", 100).Label("Endereço").Hint("informe o endereço"),
                nCampoSmallInt("CODIGOEMPRESA").Dic("CODIGOEMPRESA").Max(4),
            },
        };
    }

    void DataModuleCreate() override {
        // The base class has to create the fields before Campo can find one. The company code
        // stays in the query and the field list, and only its display is turned off.
        TnDMClientDataSet::DataModuleCreate();
        Campo("CODIGOEMPRESA").Visible = false;   // kept for the lookups, not shown
    }
};

N_REGISTRAR_CLASSE(TnVyrDCContato)
