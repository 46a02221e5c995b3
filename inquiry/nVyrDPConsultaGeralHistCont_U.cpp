/*
 * Lists the contacts of a company that have some recorded history and builds one text with the
 * history of those selected. Executar clears the text, reloads the list and selects its first
 * contact; later selections in the grid call the same SelecionarContatos. That method turns grid
 * rows into contact codes, has TextoHistorico query and format their history, and stores the
 * result in pDetalhe, the parameter shown along with the grid. Without a form, Executar delivers
 * the text as a message instead.
 */
#include "nVyrDPConsultaGeralHistCont_U.h"

#include "nGradeProcesso_U.h"
#include "nIntervalo_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "nUtilRtf_U.h"
#include "nVyrConsultaGeral_U.h"

namespace {

// The join to the history leaves out contacts that have none, and distinct keeps a contact with
// several entries from being listed once for each.
const char* const SqlContatos =
    "select distinct C.CODIGOCONTATO, C.NOMECONTATO from CONTATO C inner join "
    "CONTATOHISTORICO CH on "
    "CH.CODIGOCONTATO = C.CODIGOCONTATO where C.CODIGOEMPRESA = "
    ":pCodigoEmpresa order by C.NOMECONTATO";

// The marker receives the condition on the contact codes. Form and user are left joined because an
// entry may lack them, and it must still appear; the type is inner joined, so an entry needs one
// to be listed. The newest entries come first.
const char* const SqlHistorico =
    "select CH.DATAHORACONTATO, CH.CODIGOCONTATO, C.NOMECONTATO, "
    "CH.CODIGOFORMACONTATO, CF.DESCRFORMACONTATO, "
    "CH.CODIGOTIPOCONTATO, CT.DESCRTIPOCONTATO, CH.CODIGOUSUARIO, "
    "U.NOMEUSUARIOCOMPL, CH.DETALHCONTATO "
    "from CONTATOHISTORICO CH inner join CONTATO C on C.CODIGOCONTATO = "
    "CH.CODIGOCONTATO inner join CONTATOTIPO CT "
    "on CT.CODIGOTIPOCONTATO = CH.CODIGOTIPOCONTATO left join CONTATOFORMA CF "
    "on CF.CODIGOFORMACONTATO = "
    "CH.CODIGOFORMACONTATO left join USUARIO U on U.CODIGOUSUARIO = "
    "CH.CODIGOUSUARIO where %1 "
    "order by CH.DATAHORACONTATO desc";

QString CodigoNome(const TnClientDataSet& ds, const char* codigo, const char* nome) {
    return ds.FieldByName(codigo).AsString() + QStringLiteral(" - ") + ds.FieldByName(nome).AsString();
}

}   // namespace

TnVyrDPConsultaGeralHistCont::TnVyrDPConsultaGeralHistCont(QObject* owner) : TnDMPowerParamTab(owner) {
    ParametrosAcima = true;
    npqPowerParam.Caption = QStringLiteral("Histórico Contatos");
    npqPowerParam.Adicionar("pCodigoEmpresa", "Empresa", ntcDefault, ftInteger, true);
    npqPowerParamContatoHistorico.Caption = QStringLiteral("Consulta Geral Empresa");
    npqPowerParamContatoHistorico.Adicionar("pDetalhe", {}, ntcHtml).Hint = QStringLiteral("Detalhe Contato");
    TnClientDataSet& c = *nClientDataSetContatoHistorico;
    c.nLogChanges = false;
    // The code has to remain the first field: SelecionarContatos reads it by position, as column
    // 0.
    nVyrCampoPainel(c, "CODIGOCONTATO", ftInteger, "Contato", 10);
    nVyrCampoPainel(c, "NOMECONTATO", ftString, "Nome", 50, 50);
    c.CreateDataSet();
}

TnPerModulos TnVyrDPConsultaGeralHistCont::Modulos() { return nVyrModulosConsultaGeral(); }

TnDefinicaoForm TnVyrDPConsultaGeralHistCont::Definicao() { return nVyrDefinicaoPainel("Histórico Contatos", true); }

void TnVyrDPConsultaGeralHistCont::DepoisConfigurar(TnFormulario& form) {
    TnDMPowerParamTab::DepoisConfigurar(form);
    TnTabPowerParam& aba = CriarTab(QStringLiteral("Históricos do Contato"));
    TnGradeProcesso g;
    g.Nome = QStringLiteral("GradeContatos");
    g.DataSet = nClientDataSetContatoHistorico;
    g.SelecaoMultipla = true;
    g.Preencher = false;
    // Receives the selected rows, possibly several, and rebuilds the text for all of them
    // together.
    g.AoSelecionar = [this](const QList<int>& linhas) { SelecionarContatos(linhas); };
    form.CriarGrade(aba, g);
    form.ExibirParametros(aba, npqPowerParamContatoHistorico);
    SetTemAlteracao(false);
}

void TnVyrDPConsultaGeralHistCont::Executar() {
    TnDMPowerParamTab::Executar();
    // Emptied before loading, so that a company without contact history doesn't keep showing the
    // text of the one consulted before.
    npqPowerParamContatoHistorico.Param("pDetalhe").SetValue({});
    TnClientDataSet& c = *nClientDataSetContatoHistorico;
    nVyrRecarregar({&c}, [&] {
        auto contatos = ExecutarSQL(QLatin1String(SqlContatos), {GetAsInteger("pCodigoEmpresa")});
        for (contatos->First(); !contatos->Eof(); contatos->Next()) nVyrAnexarLinha(c, *contatos);
    });
    // Grid rows are counted from 1, so this opens the first contact in name order.
    if (!c.IsEmpty()) SelecionarContatos({1});
    // Needed for the empty list, where SelecionarContatos isn't called and the cleared text would
    // otherwise not be refreshed on the form.
    if (Form()) Form()->AtualizarExibicoes();
    if (!Form()) Mensagem.Adicionar(4, Detalhe());
}

// Rows outside the list are ignored: with three contacts loaded, a selection of 0 and 2 yields
// only the code of the second. If no code is left, the text is emptied without running a query.
void TnVyrDPConsultaGeralHistCont::SelecionarContatos(const QList<int>& linhas) {
    QStringList codigos;
    for (int linha : linhas)
        if (linha >= 1 && linha <= nClientDataSetContatoHistorico->RecordCount())
            codigos << nClientDataSetContatoHistorico->ValorLinha(linha, 0).toString();
    npqPowerParamContatoHistorico.Param("pDetalhe").SetValue(codigos.isEmpty() ? QString() : TextoHistorico(codigos));
    if (Form()) Form()->AtualizarExibicoes();
}

// One block per history row: its date and time, the contact when several are
// selected, the form, type and user of the contact, then its plain text.
QString TnVyrDPConsultaGeralHistCont::TextoHistorico(const QStringList& contatos) const {
    // Decided by how many contacts are selected, not by how many have entries in the result. With
    // a single one, its name would only repeat in each block.
    const bool varios = contatos.size() > 1;
    // The codes go to the filter as one text separated by semicolons, so contacts 3 and 7 become
    // "3;7". Their entries come back mixed in a single sequence by date, which is why each block
    // then names its contact.
    auto h = ExecutarSQL(QString::fromLatin1(SqlHistorico)
                             .arg(FilterInterval(QStringLiteral("CH.CODIGOCONTATO"), contatos.join(QLatin1Char(';')))));
    QString texto;
    const QString quebra = QStringLiteral("\n");
    for (h->First(); !h->Eof(); h->Next()) {
        texto +=
            h->FieldByName("DATAHORACONTATO").AsDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + quebra;
        if (varios) texto += QStringLiteral("Contato: ") + CodigoNome(*h, "CODIGOCONTATO", "NOMECONTATO") + quebra;
        // A missing form leaves its line out; otherwise the label would be followed by a bare
        // dash. The user, further down, is handled in the same way.
        if (!h->FieldByName("CODIGOFORMACONTATO").IsNull())
            texto +=
                QStringLiteral("Forma Contato: ") + CodigoNome(*h, "CODIGOFORMACONTATO", "DESCRFORMACONTATO") + quebra;
        texto += QStringLiteral("Tipo Contato: ") + CodigoNome(*h, "CODIGOTIPOCONTATO", "DESCRTIPOCONTATO") + quebra;
        if (!h->FieldByName("CODIGOUSUARIO").IsNull())
            texto += QStringLiteral("Usuário: ") + CodigoNome(*h, "CODIGOUSUARIO", "NOMEUSUARIOCOMPL") + quebra;
        // The detail is stored as RTF and has to be converted before it joins the plain text. The
        // breaks after it leave blank lines between one entry and the next.
        texto += quebra + RTFToTXT(h->FieldByName("DETALHCONTATO").AsString()) + quebra + quebra + quebra;
    }
    return texto;
}

N_REGISTRAR_CLASSE(TnVyrDPConsultaGeralHistCont)
