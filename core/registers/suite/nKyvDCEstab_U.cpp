// Stand-in for the suite's consult of establishments: their lookup by
// company and establishment.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// Describes the establishments' lookup grid through static functions and registers the class; rows
// are read from ESTAB and ordered by company, then establishment.
class TnKyvDCEstab : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    // An establishment's code is looked up within its company, so both columns form the key,
    // parted by a semicolon.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOEMPRESA;CODIGOESTAB"); }

    // The first index repeats the key's columns in the order of the select. CadCons refers to
    // nKyvDMEstab only by text.
    static TnDefinicaoForm Definicao() {
        return {
            {.Menus = {{.Caption = "Matrizes / Filiais", .Category = "01 Cadastros\\90 Suíte\\00 Consultas",
                        .Index = 20}}},
            {.CommandText = "select t_t.CODIGOEMPRESA, t_t.CODIGOESTAB, t_t.NOMEESTAB from ESTAB t_t "
                            "order by t_t.CODIGOEMPRESA, t_t.CODIGOESTAB",
             .Caption = "Matrizes / Filiais",
             .CadCons = "nKyvDMEstab",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Empresa / Filial", "CODIGOEMPRESA;CODIGOESTAB"}, {"Nome", "NOMEESTAB"}},
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOEMPRESA").Label("Empresa"),
                nCampoSmallInt("CODIGOESTAB").Label("Matriz / Filial"),
                nCampoString("NOMEESTAB", 100).Label("Nome"),
            },
        };
    }
};

N_REGISTRAR_CLASSE(TnKyvDCEstab)
