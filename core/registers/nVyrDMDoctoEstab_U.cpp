// Documents per branch (DOCTOESTAB): which document types each branch of a
// client company must keep.
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"

// Lists which document types belong to which branch, one row per company, branch and type, with
// nothing but the key in it. Other registers use it as a lookup: issued documents link to it by
// branch and type, requests by type alone.
N_DECLARAR_TABELA(DoctoEstab, {
    "DOCTOESTAB",
    {nColSmallInt("CODIGOEMPRESA", true), nColSmallInt("CODIGOESTAB", true), nColSmallInt("CODIGOTIPODOCTO", true)},
    {"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOTIPODOCTO"},
    {{"DOCTOESTAB_TIPO", {"CODIGOTIPODOCTO"}}},
})

class TnVyrDMDoctoEstab : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    // All the columns are in the key, so assigning a type twice to one branch breaks the primary
    // key, and changing any field changes the row's identity.
    static QString ChavePrimaria() { return QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOTIPODOCTO"); }

    // The branch is looked up with its company, because a branch code alone doesn't identify it.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoEmpresa, CodigoEstab, CodigoTipoDocto",
             .OrdemCaption = "Tipo Documento",
             .Menus = {{.Caption = "Documentos por Filial", .Category = "01 Cadastros\\10 Documentos", .Index = 20,
                        .Separador = true}}},
            {.CommandText = "select t_t.CODIGOEMPRESA, t_t.CODIGOESTAB, t_t.CODIGOTIPODOCTO from DOCTOESTAB t_t "
                            "order by t_t.CODIGOEMPRESA, t_t.CODIGOESTAB, t_t.CODIGOTIPODOCTO",
             .Caption = "Documentos por Filial",
             .CadCons = "nVyrDCDoctoEstab",
             .Relatorios = {"nVyrRRDoctoEstab", "nVyrRREstabDocto"}},
            {
                nCampoSmallInt("CODIGOEMPRESA").Req().Dic("CODIGOEMPRESA").Max(4),
                nCampoSmallInt("CODIGOESTAB").Req().Dic("CODIGOESTAB").Max(4)
                    .Link("CODIGOEMPRESA;CODIGOESTAB", "nKyvDCEstab", "NOMEESTAB", "TnKyvDMEstab"),
                nCampoSmallInt("CODIGOTIPODOCTO").Req().Dic("CODIGOTIPODOCTO").Max(4),
            },
        };
    }
};

// The links of other registers name this class by text, so the name must stay in step with them.
N_REGISTRAR_CLASSE(TnVyrDMDoctoEstab)
