/*
 * Keeps the documents issued to a branch and, on request, records the next request of the same
 * document. As the user enters the date fields, dates are proposed from the last request and from
 * the day counts of the document type; ValidarDado then checks their order before the row is
 * accepted. Three extra controls, which belong to the form and not to the table, hold the choice
 * about the next request. They exist from DepoisConfigurar to DoFormDestroy, so code that can run
 * outside that span tests FGerarNovaSolic first. When an inserted row is written, the
 * AoGravarLinha hook reads those controls and adds the DOCTOSOLIC row.
 */
#include "registers/nVyrDMDoctoEmit_U.h"

#include "nEsquema_U.h"
#include "nExcecao_U.h"
#include "nMensagens_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"

// The issue date is part of the key, so the same type can be issued to a branch again on another
// date but not twice on one. The request date may be null, since a document need not answer a
// request; the due date may not.
N_DECLARAR_TABELA(DoctoEmit, {
    "DOCTOEMIT",
    {nColSmallInt("CODIGOEMPRESA", true), nColSmallInt("CODIGOESTAB", true), nColSmallInt("CODIGOTIPODOCTO", true),
     nColDate("DATAEMISSAODOCTO", true), nColDate("DATASOLICDOCTO"), nColDate("DATAVCTODOCTO", true),
     nColString("NUMERODOCTO", 30)},
    {"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOTIPODOCTO", "DATAEMISSAODOCTO"},
    {{"DOCTOEMIT_VCTO", {"DATAVCTODOCTO"}}},
})

TnVyrDMDoctoEmit::~TnVyrDMDoctoEmit() = default;

TnDefinicaoForm TnVyrDMDoctoEmit::Definicao() {
    using T = TnVyrDMDoctoEmit;
    // The links pass several key columns at once, so the lookups of the type and the request
    // depend on the company and branch already in the row. The two date fields name their Enter
    // handlers here, which is what makes the proposals run.
    return {
        {.Ordem = "CodigoEmpresa, CodigoEstab, CodigoTipoDocto, DataEmissaoDocto",
         .OrdemCaption = "Tipo Documento",
         .VerificaSelecao = "DataEmissaoDocto_MAIORIGUAL;DataEmissaoDocto_MENORIGUAL",
         .Menus = {{.Caption = "Documentos Emitidos", .Category = "02 Movimentos\\10 Documentos", .Index = 45,
                    .ShortCutStr = "Shift+Ctrl+F8", .ImageIndex = 172}}},
        {.CommandText = "select t_t.CODIGOEMPRESA, t_t.CODIGOESTAB, t_t.CODIGOTIPODOCTO, t_t.DATAEMISSAODOCTO, "
                        "t_t.DATASOLICDOCTO, t_t.DATAVCTODOCTO, t_t.NUMERODOCTO from DOCTOEMIT t_t "
                        "order by t_t.CODIGOEMPRESA, t_t.CODIGOESTAB, t_t.CODIGOTIPODOCTO, t_t.DATAEMISSAODOCTO",
         .Caption = "Documentos Emitidos",
         .CadCons = "nVyrDCDoctoEmit",
         .Relatorios = {"nVyrRRDoctoEstabEmit", "nVyrRREstabDoctoEmit", "nVyrRRDoctoEstabVenc",
                        "nVyrRREstabDoctoVenc"}},
        {
            nCampoSmallInt("CODIGOEMPRESA").Req().Dic("CODIGOEMPRESA").Max(4),
            nCampoSmallInt("CODIGOESTAB").Req().Dic("CODIGOESTAB").Max(4)
                .Link("CODIGOEMPRESA;CODIGOESTAB", "nKyvDCEstab", "NOMEESTAB", "TnKyvDMEstab"),
            // Only the types assigned to the branch.
            nCampoSmallInt("CODIGOTIPODOCTO").Req().Dic("CODIGOTIPODOCTO").Max(4)
                .Link("CODIGOEMPRESA;CODIGOESTAB;CODIGOTIPODOCTO", "nVyrDCDoctoEstab", "DESCRTIPODOCTO",
                      "TnVyrDMDoctoEstab"),
            nCampoDate("DATAEMISSAODOCTO").Req().Label("Data Emissão").Controle(ntcActData)
                .Hint("Informe a data de emissão do documento"),
            // A request of the same document.
            nCampoDate("DATASOLICDOCTO").Label("Data Solicitação")
                .Link("CODIGOEMPRESA;CODIGOESTAB;CODIGOTIPODOCTO;DATASOLICDOCTO", "nVyrDCDoctoSolic", "DATASOLICDOCTO",
                      "TnVyrDMDoctoSolic")
                .Hint("Informe a data de solicitação").AoEntrar(&T::nClientDataSetDATASOLICDOCTOEnter),
            nCampoDate("DATAVCTODOCTO").Req().Label("Data Vencimento").Controle(ntcActData)
                .Hint("Informe a data de vencimento").AoEntrar(&T::nClientDataSetDATAVCTODOCTOEnter),
            nCampoString("NUMERODOCTO", 30).Label("Protocolo").Hint("Informe o número do protocolo"),
        },
    };
}

void TnVyrDMDoctoEmit::DataModuleCreate() {
    // The base goes first because the hook below is set on nClientDataSet.
    TnDMClientDataSet::DataModuleCreate();
    // The next request is written with the document, in its transaction.
    nClientDataSet->AoGravarLinha = [this](TnClientDataSet&, TnUpdateKind tipo) { GravarNovaSolic(tipo == ukInsert); };
}

// Both states count because the proposals write into the row; in any other state the Enter
// handlers leave it alone, so merely passing through a field changes nothing.
bool TnVyrDMDoctoEmit::Editando() const {
    const TnDataSetState estado = nClientDataSet->State();
    return estado == dsEdit || estado == dsInsert;
}

// The row's type's day count, null without a type or a value.
QVariant TnVyrDMDoctoEmit::DiasDoTipo(const char* coluna) const {
    // The column name goes into the query as it is, and both callers pass a fixed one:
    // DIASVALIDADE for the due date, DIASEMISSAODOCTO for the next request. The type's code goes
    // through ValorParaSQL to become a literal.
    const TnField& tipo = Campo("CODIGOTIPODOCTO");
    if (tipo.IsNull()) return {};
    return nDMSQLDataSet.PegarValorCampo(QStringLiteral("TIPODOCTO"), QString::fromLatin1(coluna),
                                         QStringLiteral("CODIGOTIPODOCTO = ") + ValorParaSQL(tipo.Value(), ftSmallint),
                                         nClientDataSet->Conexao);
}

// ---------------------------------------------------------------- proposed dates
void TnVyrDMDoctoEmit::nClientDataSetDATASOLICDOCTOEnter(TnField& campo) {
    // A date already in the field is kept, whoever put it there.
    if (!Editando() || !campo.IsNull()) return;
    // All four values are bound in the query below, so one missing part of the key means no
    // proposal.
    for (const char* chave : {"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOTIPODOCTO", "DATAEMISSAODOCTO"})
        if (Campo(chave).IsNull()) return;
    // Only requests marked '1' count, and none later than the issue date. With requests on 3 and
    // 10 March and an issue on 8 March, 3 March is proposed.
    std::unique_ptr<TnClientDataSet> ultima = ExecutarSQL(
        QStringLiteral("select max(DATASOLICDOCTO) as DATASOLICDOCTO from DOCTOSOLIC where CODIGOEMPRESA = :e "
                       "and CODIGOESTAB = :f and CODIGOTIPODOCTO = :t and DATASOLICDOCTO <= :d and SOLICITADO = '1'"),
        QVariantMap{{"e", Campo("CODIGOEMPRESA").Value()}, {"f", Campo("CODIGOESTAB").Value()},
                    {"t", Campo("CODIGOTIPODOCTO").Value()}, {"d", Campo("DATAEMISSAODOCTO").AsDate()}},
        nClientDataSet->Conexao);
    // An aggregate without grouping gives one row even when no request matches, with a null in it.
    // The validity test below therefore covers both that null and an empty result.
    const QDate data = ultima->IsEmpty() ? QDate() : ultima->FieldByName("DATASOLICDOCTO").AsDate();
    if (data.isValid()) campo.SetValue(data);
}

// A date the user typed stays: only an empty one, or the one proposed
// before, follows the issue date and the type.
void TnVyrDMDoctoEmit::nClientDataSetDATAVCTODOCTOEnter(TnField& campo) {
    // The due date is computed from the issue date, so without one there is nothing to propose.
    const TnField& emissao = Campo("DATAEMISSAODOCTO");
    if (!Editando() || emissao.IsNull()) return;
    const QVariant dias = DiasDoTipo("DIASVALIDADE");
    // A type without a validity period leaves the due date to the user.
    if (dias.isNull()) return;
    const QDate atual = campo.AsDate();
    // The issue date as it was before this edit. It lets a due date saved earlier be recognised as
    // a proposal, although FVctoProposto is cleared when editing starts.
    const QDate antes = emissao.OldValue().toDate();
    // Take a validity of 30 days and an issue on 1 March: 31 March is proposed. If the issue moves
    // to 5 March, the field still equals the last proposal and becomes 4 April. Had the user typed
    // 15 April, none of the three tests would hold and it would stay. The third test uses the
    // current type's days, so it recognises a saved date only if the type's validity still leads
    // to it.
    const bool proposto = campo.IsNull() || (FVctoProposto.isValid() && atual == FVctoProposto.toDate()) ||
                          (antes.isValid() && atual == antes.addDays(dias.toLongLong()));
    if (!proposto) return;
    const QDate vencimento = emissao.AsDate().addDays(dias.toLongLong());
    // Remembered even when the field already holds this date, so that a later change of issue date
    // or type can still move it.
    FVctoProposto = vencimento;
    // An equal value isn't written again.
    if (atual != vencimento) campo.SetValue(vencimento);
}

// ---------------------------------------------------------------- the new-request controls
void TnVyrDMDoctoEmit::DepoisConfigurar(TnFormulario& form) {
    // The controls are owned here and only lent to the form as plain pointers. Their handlers
    // capture this object and reach across to one another, so they are meant to live and go as a
    // group.
    FGerarNovaSolic = std::make_unique<TnControleForm>(QStringLiteral("GerarNovaSolic"),
                                                       QStringLiteral("Gerar Nova Solicitação"), ntcComboBox, ftSmallint);
    FGerarNovaSolic->Hint = QStringLiteral("Informe se deseja gerar nova solicitação para documento");
    FGerarNovaSolic->NomesValores = {QStringLiteral("Sim=1"), QStringLiteral("Não=0")};
    FGerarNovaSolic->Largura = 30;
    FGerarNovaSolic->AoMudar = [this](TnControleForm& c) { GerarNovaSolicChange(c); };
    FDataNovaSolic = std::make_unique<TnControleForm>(QStringLiteral("DataNovaSolic"),
                                                      QStringLiteral("Data Nova Solicitação"), ntcActData, ftDate);
    FDataNovaSolic->Hint = QStringLiteral("Informe a data da nova solicitação");
    FDataNovaSolic->AoEntrar = [this](TnControleForm& c) { DataNovaSolicEnter(c); };
    FGerarComoSolic = std::make_unique<TnControleForm>(QStringLiteral("GerarComoSolic"),
                                                       QStringLiteral("Gerar Como Solicitado"), ntcComboBox, ftSmallint);
    FGerarComoSolic->Hint = QStringLiteral("Informe se deseja gerar o documento como solicitado");
    FGerarComoSolic->NomesValores = {QStringLiteral("Não=0"), QStringLiteral("Sim=1")};
    FGerarComoSolic->Largura = 12;
    // Comes after all three are built: ConfigurarCampo tests only the first and then writes to the
    // others too.
    ConfigurarCampo(nullptr);
    // The form may be built while a row is already being inserted, in which case the AfterInsert
    // that shows the controls has passed.
    MostrarNovaSolic(Form() && nClientDataSet->State() == dsInsert);
    form.AdicionarControles(QStringLiteral("NUMERODOCTO"),
                            {FGerarNovaSolic.get(), FDataNovaSolic.get(), FGerarComoSolic.get()});
}

// Once these are null, the guards in ConfigurarCampo, MostrarNovaSolic and NovaSolicPedida turn
// those methods into no-ops or a plain false, and the data module can go on without a form.
void TnVyrDMDoctoEmit::DoFormDestroy() {
    FGerarNovaSolic.reset();
    FDataNovaSolic.reset();
    FGerarComoSolic.reset();
}

// Each new row starts with "Sim", an empty date in bold and "Não".
void TnVyrDMDoctoEmit::ConfigurarCampo(TnField* campo) {
    // A call for a single field changes nothing; only the call with null, for the row as a whole,
    // restores the defaults. Without this test, each field change passed here would wipe what the
    // user chose.
    if (campo || !FGerarNovaSolic) return;
    FDataNovaSolic->SetTexto({});
    FDataNovaSolic->SetNegrito(true);
    FGerarNovaSolic->SetTexto(QStringLiteral("1"));
    FGerarComoSolic->SetTexto(QStringLiteral("0"));
}

// Seen only while a new document is entered.
void TnVyrDMDoctoEmit::MostrarNovaSolic(bool ligado) {
    if (!FGerarNovaSolic) return;
    // Hiding also disables, and NovaSolicPedida reads the enabled state of the date control, so a
    // hidden set of controls can't ask for a request.
    for (TnControleForm* c : {FGerarNovaSolic.get(), FDataNovaSolic.get(), FGerarComoSolic.get()}) {
        c->SetVisivel(ligado);
        c->SetHabilitado(ligado);
    }
}

void TnVyrDMDoctoEmit::nClientDataSetAfterInsert(TnClientDataSet&) {
    // The proposal belongs to one row. Left over from the previous one, it could make a date typed
    // here look proposed and be overwritten.
    FVctoProposto = {};
    MostrarNovaSolic(true);
}

void TnVyrDMDoctoEmit::nClientDataSetAfterPost(TnClientDataSet&) {
    // The date is emptied so that it doesn't carry over to the next document; the test is for a
    // data set posted without a form.
    if (FDataNovaSolic) FDataNovaSolic->SetTexto({});
    MostrarNovaSolic(false);
}

void TnVyrDMDoctoEmit::GerarNovaSolicChange(TnControleForm& controle) {
    // These controls aren't bound to a field, so changing one wouldn't open the row by itself. An
    // empty data set has no row to edit and is left in browse.
    if (nClientDataSet->State() == dsBrowse && !nClientDataSet->IsEmpty()) nClientDataSet->Edit();
    // Texto gives the stored value, not the caption: "1" for "Sim". With "Não", the date and the
    // as-requested choice are disabled, and the bold that marks the date as needed is taken off.
    const bool gerar = controle.Texto() == QLatin1String("1");
    FDataNovaSolic->SetHabilitado(gerar);
    FDataNovaSolic->SetNegrito(gerar);
    FGerarComoSolic->SetHabilitado(gerar);
}

// The due date less the days the type's issue takes.
void TnVyrDMDoctoEmit::DataNovaSolicEnter(TnControleForm& controle) {
    const TnField& vencimento = Campo("DATAVCTODOCTO");
    // Only an empty control is filled, and the calculation needs both the due date and the type.
    if (!controle.Vazio() || vencimento.IsNull() || Campo("CODIGOTIPODOCTO").IsNull()) return;
    if (nClientDataSet->State() == dsBrowse && !nClientDataSet->IsEmpty()) nClientDataSet->Edit();
    const QVariant dias = DiasDoTipo("DIASEMISSAODOCTO");
    // With a due date of 31 March and a type that takes 10 days to issue, the new request is
    // proposed for 21 March. A type without that count leaves the control empty, and ValidarDado
    // then asks for the date if "Sim" is still chosen.
    if (!dias.isNull()) controle.SetDate(vencimento.AsDate().addDays(-dias.toLongLong()));
}

// ---------------------------------------------------------------- checks and the next request
void TnVyrDMDoctoEmit::ValidarDado() {
    // The base checks run first, then the order of the dates, and last the controls outside the
    // row.
    TnDMClientDataSet::ValidarDado();
    ValidarDatas();
    if (NovaSolicPedida() && FDataNovaSolic->Vazio()) {
        // The focus moves before the throw, since nothing after it would run. The date isn't a
        // field of the data set, so a general error is raised here rather than an EnField that
        // names a column.
        FDataNovaSolic->Focar();
        throw EnErro(nMensagem(QStringLiteral("nVyrSCampoDataNovaSolicNulo")));
    }
}

// An empty request date counts as none.
void TnVyrDMDoctoEmit::ValidarDatas() {
    const QDate solicitacao = Campo("DATASOLICDOCTO").AsDate();
    const QDate emissao = Campo("DATAEMISSAODOCTO").AsDate();
    const QDate vencimento = Campo("DATAVCTODOCTO").AsDate();
    // A request on the very day of issue is accepted; only a later one is refused.
    if (solicitacao.isValid() && solicitacao > emissao)
        throw EnField(QStringLiteral("DATAEMISSAODOCTO"), nMensagem(QStringLiteral("nVyrSDataEmissaoInvalida")));
    // Stricter than the test above: a request on the due date itself is refused as well.
    if (solicitacao.isValid() && solicitacao >= vencimento)
        throw EnField(QStringLiteral("DATAVCTODOCTO"), nMensagem(QStringLiteral("nVyrSDataVencimentoMenorSolic")));
    // Equal dates pass, so a document may fall due on the day it is issued. This test doesn't
    // depend on the request date and also covers rows without one.
    if (emissao > vencimento)
        throw EnField(QStringLiteral("DATAVCTODOCTO"), nMensagem(QStringLiteral("nVyrSDataVencimentoMenorEmissao")));
}

// Only while a new document is entered on the form, with "Sim" chosen.
bool TnVyrDMDoctoEmit::NovaSolicPedida() const {
    // The order matters: FGerarNovaSolic is tested before it is read. The insert state must still
    // hold when the row is written, because GravarNovaSolic asks this again from the hook.
    return Form() && FGerarNovaSolic && nClientDataSet->State() == dsInsert &&
           FGerarNovaSolic->Texto() == QLatin1String("1") && FDataNovaSolic->Habilitado();
}

// A request already there for that date stays as it is; any other refusal
// undoes the document with it.
void TnVyrDMDoctoEmit::GravarNovaSolic(bool inserindo) {
    // The hook fires for other kinds of update too, and those return here. The date is tested
    // again because the insert can't do without it.
    if (!inserindo || !NovaSolicPedida() || FDataNovaSolic->Vazio()) return;
    nSQLDataSetSolic.SetSQL(QStringLiteral(
        "insert into DOCTOSOLIC (CODIGOEMPRESA, CODIGOESTAB, CODIGOTIPODOCTO, DATASOLICDOCTO, OBSERVSOLIC, SOLICITADO) "
        "values (:pCodigoEmpresa, :pCodigoEstab, :pCodigoTipoDocto, :pDataSolicDocto, null, :pSolicitado)"));
    // Values go by position, so they follow the order of the parameters above; the note is a fixed
    // null in the statement. SOLICITADO is a text column, hence "1" and "0" as strings.
    nSQLDataSetSolic.SetValores({Campo("CODIGOEMPRESA").Value(), Campo("CODIGOESTAB").Value(),
                                 Campo("CODIGOTIPODOCTO").Value(), FDataNovaSolic->AsDate(),
                                 FGerarComoSolic->Texto() == QLatin1String("1") ? QStringLiteral("1")
                                                                               : QStringLiteral("0")});
    std::optional<EnBanco> recusa;
    // Throwing from inside the hook is what carries the refusal back to the write of the document.
    // The other outcomes return normally, so the document is kept.
    if (ExecutarLinha(nSQLDataSetSolic, &recusa) == ndlRecusada) throw *recusa;
}

N_REGISTRAR_CLASSE(TnVyrDMDoctoEmit)
