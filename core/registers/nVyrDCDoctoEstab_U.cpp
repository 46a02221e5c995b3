// Documents per branch as a list, with each type's description: the
// register's find list and the lookup of a branch's document types.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"

// Lists the document types assigned to each branch, taking the description from TIPODOCTO by a
// join in the select. Rows copied in from another dataset do not pass through that join, so the
// copy override looks up the description separately. Both routes must fill DESCRTIPODOCTO from the
// same source column for the grid to stay consistent.
class TnVyrDCDoctoEstab : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOEMPRESA;CODIGOESTAB;CODIGOTIPODOCTO"); }

    static TnDefinicaoForm Definicao() {
        // The left join keeps an assignment whose type code has no row in TIPODOCTO; its
        // description is then null. An inner join would hide that assignment from the list.
        return {
            {.OrdemCaption = "Descrição",
             .Menus = {{.Caption = "Documentos por Filial", .Category = "01 Cadastros\\10 Documentos\\00 Consultas",
                        .Index = 30}}},
            {.CommandText = "select t_t.CODIGOEMPRESA, t_t.CODIGOESTAB, t_t.CODIGOTIPODOCTO, d_d.DESCRTIPODOCTO "
                            "from DOCTOESTAB t_t left join TIPODOCTO d_d on d_d.CODIGOTIPODOCTO = t_t.CODIGOTIPODOCTO "
                            "order by t_t.CODIGOEMPRESA, t_t.CODIGOESTAB, t_t.CODIGOTIPODOCTO",
             .Caption = "Documentos por Filial",
             .CadCons = "nVyrDMDoctoEstab",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Descrição", "DESCRTIPODOCTO"}, {"Tipo Documento", "CODIGOTIPODOCTO"}},
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOEMPRESA").Dic("CODIGOEMPRESA"),
                nCampoSmallInt("CODIGOESTAB").Dic("CODIGOESTAB")
                    .Link("CODIGOEMPRESA;CODIGOESTAB", "nKyvDCEstab", "NOMEESTAB", "TnKyvDMEstab"),
                nCampoSmallInt("CODIGOTIPODOCTO").Dic("CODIGOTIPODOCTO").DicFixo({"TipoControle", "LinkLookupDataSetNome"}),
                nCampoString("DESCRTIPODOCTO", 50).Label("Descrição"),
            },
        };
    }

    // A row the register posted comes without the type's description.
    void SincroCopiarDados(TnClientDataSet& origem) override {
        // The base copy runs first because the lookup below reads the type code from this dataset.
        // In the reverse order it would use the code held before the copy.
        TnDMClientDataSet::SincroCopiarDados(origem);
        const TnField& tipo = Campo("CODIGOTIPODOCTO");
        // A null code gives an empty QVariant and skips the query. For code 7 the condition
        // becomes CODIGOTIPODOCTO = 7, and the description is fetched through this dataset's own
        // connection. This costs a lookup for each call with a code.
        Campo("DESCRTIPODOCTO").SetValue(tipo.IsNull() ? QVariant()
                                                       : nDMSQLDataSet.PegarValorCampo(
                                                             QStringLiteral("TIPODOCTO"), QStringLiteral("DESCRTIPODOCTO"),
                                                             QStringLiteral("CODIGOTIPODOCTO = ") +
                                                                 ValorParaSQL(tipo.Value(), ftSmallint),
                                                             nClientDataSet->Conexao));
    }
};

N_REGISTRAR_CLASSE(TnVyrDCDoctoEstab)
