// Contact types (CONTATOTIPO): whether logging a contact of the type opens a
// variable-cost posting for the client.
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"

// The default of GERARAPONTCUSTO carries its own quotes because it is SQL text for a character
// column; the form's default for the same field is the bare 1.
N_DECLARAR_TABELA(ContatoTipo, {
    "CONTATOTIPO",
    {nColSmallInt("CODIGOTIPOCONTATO", true), nColString("DESCRTIPOCONTATO", 50, true),
     {"GERARAPONTCUSTO", ftString, 1, 0, true, "'1'"}},
    {"CODIGOTIPOCONTATO"},
})

class TnVyrDMContatoTipo : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    // The contact history looks a type up by this column to read its GERARAPONTCUSTO, so renaming
    // it affects that query too.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOTIPOCONTATO"); }

    // The contact history compares GERARAPONTCUSTO with "1", so a further option added to the list
    // would count as no posting. A new type starts with "1" and therefore asks for postings unless
    // the user changes it. Codes run from 1 to 9999, so 0 is refused with the message given here.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoTipoContato",
             .Menus = {{.Caption = "Tipos Contatos", .Category = "01 Cadastros\\30 Contatos", .Index = 15}}},
            {.CommandText = "select t_t.CODIGOTIPOCONTATO, t_t.DESCRTIPOCONTATO, t_t.GERARAPONTCUSTO "
                            "from CONTATOTIPO t_t order by t_t.CODIGOTIPOCONTATO",
             .Caption = "Tipos Contatos",
             .CadCons = "nVyrDCContatoTipo",
             .Relatorios = {"nVyrRRContatoTipo"}},
            {
                nCampoSmallInt("CODIGOTIPOCONTATO").Req().Dic("CODIGOTIPOCONTATO")
                    .DicFixo({"TipoControle", "LinkLookupDataSetNome"})
                    .Faixa(1, 9999, "Código do tipo contato inválido!").AutoInc(),
                nCampoString("DESCRTIPOCONTATO", 50).Req().Label("Descrição")
                    .Hint("Informe a descrição do tipo de contato"),
                nCampoString("GERARAPONTCUSTO", 1).Req().Default("1").Label("Gerar Apontamento")
                    .Valores({"Sim=1", "Não=0"}).Hint("Informe se é para gerar apontamento para os custos"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnVyrDMContatoTipo)
