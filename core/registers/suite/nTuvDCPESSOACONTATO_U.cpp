// Stand-in for the real-estate module's consult of the persons' contacts.
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"

// Declares the PESSOACONTATO table and a grid over it. A person may have several contacts, told
// apart by a sequence number, and the name is required while the phone may be null.
N_DECLARAR_TABELA(PessoaContato, {
    "PESSOACONTATO",
    {nColInteger("CODIGOPESSOAFIN", true), nColSmallInt("SEQCONTATOPESSOA", true),
     nColString("NOMECONTATOPESSOA", 100, true), nColString("FONECONTATOPESSOA", 20)},
    {"CODIGOPESSOAFIN", "SEQCONTATOPESSOA"},
})

class TnTuvDCPESSOACONTATO : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // Both parts are needed to single out a contact: person 12 with sequences 1 and 2 has two
    // rows, and sequence 1 turns up again under other persons.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOPESSOAFIN;SEQCONTATOPESSOA"); }

    // The query has no condition of its own and returns the contacts of all persons, ordered so
    // that those of one person stand together by sequence. The person appears as a code, since the
    // name is not in this table.
    static TnDefinicaoForm Definicao() {
        return {
            {.Menus = {{.Caption = "Contatos das Pessoas", .Category = "01 Cadastros\\90 Suíte\\00 Consultas", .Index = 82}}},
            {.CommandText = "select t_t.CODIGOPESSOAFIN, t_t.SEQCONTATOPESSOA, t_t.NOMECONTATOPESSOA, "
                            "t_t.FONECONTATOPESSOA from PESSOACONTATO t_t "
                            "order by t_t.CODIGOPESSOAFIN, t_t.SEQCONTATOPESSOA",
             .Caption = "Contatos da Pessoa",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Pessoa", "CODIGOPESSOAFIN;SEQCONTATOPESSOA"}, {"Nome", "NOMECONTATOPESSOA"}},
             .nLogChanges = false},
            {
                nCampoInteger("CODIGOPESSOAFIN").Label("Pessoa"),
                nCampoSmallInt("SEQCONTATOPESSOA").Label("Seq."),
                nCampoString("NOMECONTATOPESSOA", 100).Label("Contato"),
                nCampoString("FONECONTATOPESSOA", 20).Label("Fone"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnTuvDCPESSOACONTATO)
