// Stand-in for the suite's consult of company partners, with the columns of
// the partners' table the module reads (registration, address, quotas and
// personal data).
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"

// Declares the SOCIO table, keyed by company and partner code and tied to EMPRESA by the company
// code, and puts a pick list over it. The declaration is far wider than the list: the query
// fetches the two codes and the name, so code that needs addresses, quotas or documents has to
// query the table itself. To show another column in the grid, add it both to the select and to the
// field list, under the name it has in the declaration.
N_DECLARAR_TABELA(Socio, {
    "SOCIO",
    {nColSmallInt("CODIGOEMPRESA", true), nColSmallInt("CODIGOSOCIO", true), nColString("NOMESOCIO", 100, true),
     nColSmallInt("DDDFONE"), nColInteger("NUMEROFONE"), nColSmallInt("RAMAL"), nColSmallInt("DDDFAX"),
     nColInteger("NUMEROFAX"), nColString("EMAIL", 100), nColSmallInt("TIPOINSCR"), nColString("INSCRFEDERAL", 20),
     nColString("DESCRCARGO", 50), nColSmallInt("CODIGOTIPOLOGRAD"), nColString("ENDERECOSOCIO", 100),
     nColInteger("NUMENDERSOCIO"), nColString("COMPLENDERSOCIO", 50), nColString("BAIRROENDERSOCIO", 50),
     nColString("SIGLAESTADO", 2), nColInteger("CODIGOMUNIC"), nColString("CEPENDERSOCIO", 9),
     nColSmallInt("RESPLEGAL"), nColSmallInt("TIPOSOCIO"), nColDecimal("PERCENTCOTAS", 2),
     nColDecimal("QUANTCOTAS", 3), nColSmallInt("PARTICIPAASSIS"), nColDate("DATAINICIOSOCIO"),
     nColDate("DATAFIMSOCIO"), nColString("NUMEROINSCRINSS", 20), nColString("PISSOCIO", 15),
     nColString("NUMERORG", 20), nColSmallInt("CODIGOORGAOEMISSORRG"), nColString("SIGLAESTADORG", 2),
     nColString("TITULOELEITORNUMERO", 20), nColString("TITULOELEITORZONA", 5), nColString("TITULOELEITORSECAO", 5),
     nColSmallInt("DECLARAFISICAESCRIT"), nColSmallInt("QUALIFICACAOSOCIO"), nColString("SIGLAESTADONASC", 2),
     nColDate("DATANASC"), nColInteger("CODIGOMUNICNASC"), nColSmallInt("NACIONALIDADE"), nColSmallInt("GRAUINSTR"),
     nColString("FORMACAO", 50), nColSmallInt("ESTADOCIVIL"), nColString("REGIMECASAMENTO", 50),
     nColSmallInt("MAIORMENORIDADE"), nColString("NOMEREPRESLEGAL", 100), nColString("CPFRESPRESLEGAL", 14),
     nColSmallInt("QUALIFRESPRESLEGAL")},
    {"CODIGOEMPRESA", "CODIGOSOCIO"},
    {},
    {{{"CODIGOEMPRESA"}, "EMPRESA", {"CODIGOEMPRESA"}}},
})

class TnKyvDCSocio : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    // Marks the class as a consult; the registers of this suite that edit data return ntoCadastro
    // here.
    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // A partner code is meant to be unique within its company, so both columns are needed: partner
    // 1 of company 1 and partner 1 of company 2 are different rows. The order is that of the
    // declared primary key and of the query's order by.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOEMPRESA;CODIGOSOCIO"); }

    // The field names must match the selected columns, and the column lists in Indexs may use just
    // what the query returns. nLogChanges is turned off, as in the other consults here; the
    // registers leave it at its default.
    static TnDefinicaoForm Definicao() {
        return {
            {.Menus = {{.Caption = "Sócios", .Category = "01 Cadastros\\90 Suíte\\00 Consultas", .Index = 40}}},
            {.CommandText = "select t_t.CODIGOEMPRESA, t_t.CODIGOSOCIO, t_t.NOMESOCIO from SOCIO t_t "
                            "order by t_t.CODIGOEMPRESA, t_t.CODIGOSOCIO",
             .Caption = "Sócios",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Empresa / Sócio", "CODIGOEMPRESA;CODIGOSOCIO"}, {"Nome", "NOMESOCIO"}},
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOEMPRESA").Label("Empresa"),
                nCampoSmallInt("CODIGOSOCIO").Label("Sócio"),
                nCampoString("NOMESOCIO", 100).Label("Nome"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnKyvDCSocio)
