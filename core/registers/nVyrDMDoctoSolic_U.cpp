/*
 * Keeps the requests made for documents and opens the web page where a document type can be dealt
 * with. The rows are used beyond this form: issued documents take their request date from those
 * marked as requested, and can insert new ones here. The page isn't part of the request; it is
 * read from TIPODOCTO when the button is pressed.
 */
#include "registers/nVyrDMDoctoSolic_U.h"

#include "nDialogo_U.h"
#include "nEsquema_U.h"
#include "nMensagens_U.h"
#include "nPaginaInternet_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"

// One request per document and day. SOLICITADO is one character of text, so SQL compares it with
// '1' in quotes.
N_DECLARAR_TABELA(DoctoSolic, {
    "DOCTOSOLIC",
    {nColSmallInt("CODIGOEMPRESA", true), nColSmallInt("CODIGOESTAB", true), nColSmallInt("CODIGOTIPODOCTO", true),
     nColDate("DATASOLICDOCTO", true), nColString("SOLICITADO", 1, true), nColString("OBSERVSOLIC", 100)},
    {"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOTIPODOCTO", "DATASOLICDOCTO"},
    {{"DOCTOSOLIC_DATA", {"DATASOLICDOCTO"}}},
})

TnDefinicaoForm TnVyrDMDoctoSolic::Definicao() {
    // SOLICITADO starts as "1", so a request typed here counts as made unless the user picks
    // "Não", and the proposal of request dates for issued documents will find it.
    return {
        {.Ordem = "CodigoEmpresa, CodigoEstab, CodigoTipoDocto, DataSolicDocto",
         .OrdemCaption = "Tipo Documento",
         .VerificaSelecao = "DataSolicDocto_MAIORIGUAL;DataSolicDocto_MENORIGUAL",
         .Menus = {{.Caption = "Solicitações Documentos", .Category = "02 Movimentos\\10 Documentos", .Index = 40,
                    .ShortCutStr = "Shift+Ctrl+F7", .ImageIndex = 171, .Separador = true}}},
        {.CommandText = "select t_t.CODIGOEMPRESA, t_t.CODIGOESTAB, t_t.CODIGOTIPODOCTO, t_t.DATASOLICDOCTO, "
                        "t_t.SOLICITADO, t_t.OBSERVSOLIC from DOCTOSOLIC t_t "
                        "order by t_t.CODIGOEMPRESA, t_t.CODIGOESTAB, t_t.CODIGOTIPODOCTO, t_t.DATASOLICDOCTO",
         .Caption = "Solicitações Documentos",
         .CadCons = "nVyrDCDoctoSolic",
         .Relatorios = {"nVyrRRDoctoEstabSolicPendente", "nVyrRREstabDoctoSolicPendente"}},
        {
            nCampoSmallInt("CODIGOEMPRESA").Req().Dic("CODIGOEMPRESA").Max(4),
            nCampoSmallInt("CODIGOESTAB").Req().Dic("CODIGOESTAB").Max(4)
                .Link("CODIGOEMPRESA;CODIGOESTAB", "nKyvDCEstab", "NOMEESTAB", "TnKyvDMEstab"),
            // Any branch's assignment of the type will do.
            nCampoSmallInt("CODIGOTIPODOCTO").Req().Dic("CODIGOTIPODOCTO").Max(4)
                .Link("CODIGOTIPODOCTO", "nVyrDCDoctoEstab", "DESCRTIPODOCTO", "TnVyrDMDoctoEstab"),
            nCampoDate("DATASOLICDOCTO").Req().Label("Data Solicitação").Controle(ntcActData)
                .Hint("Informe a data de solicitação"),
            nCampoString("SOLICITADO", 1).Req().Label(" Solicitado").Default("1").Valores({"Não=0", "Sim=1"})
                .Alinhar(taCenter).Hint("Informe se o documento já foi solicitado"),
            nCampoString("OBSERVSOLIC", 100).Label("Observação").Hint("Obeservação"),
        },
    };
}

void TnVyrDMDoctoSolic::DepoisConfigurar(TnFormulario& form) {
    // Without a visible form there is no toolbar to put the button on.
    if (!form.EhVisual()) return;
    form.CriarToolButton(QStringLiteral("HomePage"), QStringLiteral("Abrir site com navegador padrão"), 125,
                         [this](TnAction&) { AbrirPaginaInternet(); }, QStringLiteral("F6"));
}

void TnVyrDMDoctoSolic::AbrirPaginaInternet() {
    // A row exists if the data set is open and either holds rows or is in a state other than
    // browse. The second case covers the first request being typed into an empty register.
    const bool linha = nClientDataSet->Active() && !(nClientDataSet->IsEmpty() && nClientDataSet->State() == dsBrowse);
    // The field is read only when there is a row; otherwise the pointer stays null and ends in the
    // same message as an empty type.
    const TnField* tipo = linha ? &Campo("CODIGOTIPODOCTO") : nullptr;
    if (!tipo || tipo->IsNull()) {
        nShowMessage(nMensagem(QStringLiteral("nVyrSPaginaInternet")));
        return;
    }
    // Read afresh on each press, over the data set's own connection, so a page changed in the
    // type's register is used at once.
    const QVariant pagina = nDMSQLDataSet.PegarValorCampo(
        QStringLiteral("TIPODOCTO"), QStringLiteral("PAGINAINTERNET"),
        QStringLiteral("CODIGOTIPODOCTO = ") + ValorParaSQL(tipo->Value(), ftSmallint), nClientDataSet->Conexao);
    if (pagina.isNull()) return;
    nAbrirPaginaInternet(pagina.toString());
}

N_REGISTRAR_CLASSE(TnVyrDMDoctoSolic)
