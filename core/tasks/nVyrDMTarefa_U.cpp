/*
 * Maintains the plan of recurring tasks, in which titles group the analytic tasks that can be
 * assigned and carried out. The type and period of a row decide the rest: which fields are
 * enabled, which are required, which are reset and how high the due day may go. The tree itself is
 * kept by nClassification, which the data set events open, consult before a post or delete, and
 * inform afterwards. The definition of a task's extra fields is edited as a parameter set and
 * stored as text in CAMPOTAREFA, where the movements module reads it.
 */
#include "nVyrDMTarefa_U.h"

#include "nConexao_U.h"
#include "nEsquema_U.h"
#include "nExcecao_U.h"
#include "nMascara_U.h"
#include "nMensagens_U.h"
#include "nPowerParamObjeto_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "nVyrMascaraPlano_U.h"

// CODIGOTAREFA is the key that assignments and movements refer to, so a task can be reclassified
// in the plan without touching them. CLASSIFTAREFA has its own index.
N_DECLARAR_TABELA(Tarefa, {
    "TAREFA",
    {nColInteger("CODIGOTAREFA", true), nColSmallInt("TIPOTAREFA", true), nColString("CLASSIFTAREFA", 30, true),
     nColString("DESCRTAREFA", 70, true), nColString("DESCRTAREFARESUM", 30, true),
     nColSmallInt("PERIODOTAREFA", true), nColString("PERIODOTAREFAMES", 27), nColSmallInt("PERIODOTAREFADIA"),
     nColSmallInt("VCTOSABDOMFER", true), nColSmallInt("CODIGOUSUARIORESP"), nColMemo("CAMPOTAREFA")},
    {"CODIGOTAREFA"},
    {{"TAREFA_CLASSIF", {"CLASSIFTAREFA"}}},
})


namespace {

// Built from the same caption that DepoisConfigurar gives CriarToolButton. If the two differ,
// HabilitarDetalhe no longer finds the action and leaves the button's state alone.
const QString AcaoDetalhe = TnFormulario::NomeAcaoBotao(QStringLiteral("Detalhe Tarefa"));

// Until the catalogue has its own entry for it.
const char* const TarefaVinculadaExclusao =
    "A tarefa possui estabelecimentos ou movimentos vinculados e não pode ser excluída.";

// Accepts a null field, which the configuration methods receive when no single field changed, and
// answers false for it.
bool EhCampo(const TnField* campo, const char* nome) {
    return campo && campo->FieldName.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0;
}

// Text made of spaces alone counts as empty.
bool Vazio(const TnField& campo) { return campo.AsString().trimmed().isEmpty(); }

// Writes an integer only when it differs, so an unchanged row stays unchanged.
void Definir(TnField& campo, int valor) {
    // Null counts as different even from 0, so a null field does receive the 0.
    if (campo.IsNull() || campo.AsInteger() != valor) campo.SetValue(valor);
}

void Limpar(TnField& campo) {
    if (!campo.IsNull()) campo.Clear();
}

// The option column that holds the classification mask, and the key of the message that goes with
// it; both are passed on wherever the mask is needed.
const QString ColunaMascara = QStringLiteral("MASCCLASSIFTAREFA");
const QString SemMascara = QStringLiteral("nVyrSTarefaSemMascara");

// Establishments assigned or movements recorded: the rows that would lose
// their task.
bool TarefaVinculada(const QVariant& codigo, TnDMConexao* conexao) {
    const QString condicao = QStringLiteral("CODIGOTAREFA = ") + ValorParaSQL(codigo, ftInteger);
    // CODIGOESTAB is a required column of TAREFAESTAB, so a null result can only mean that no row
    // matched.
    if (!nDMSQLDataSet.PegarValorCampo(QStringLiteral("TAREFAESTAB"), QStringLiteral("CODIGOESTAB"), condicao, conexao)
             .isNull())
        return true;
    // Movements have a register of their own; without its table there are none.
    return nTabelaDeclarada(QStringLiteral("TAREFAMOVIM")) &&
           nDMSQLDataSet.PegarTemRegistro(QStringLiteral("TAREFAMOVIM"), QStringLiteral("CODIGOESTAB"), condicao, conexao);
}

QStringList Meses() {
    QStringList r;
    const char* nomes[] = {"Janeiro", "Fevereiro", "Março", "Abril",    "Maio",     "Junho",
                           "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    // Gives "Janeiro=1" to "Dezembro=12", the same label=value form as the other value lists. The
    // names go through fromUtf8 because "Março" is not plain ASCII.
    for (int m = 0; m < 12; ++m) r << QStringLiteral("%1=%2").arg(QString::fromUtf8(nomes[m])).arg(m + 1);
    return r;
}

}  // namespace

// Unknown periods give 0 as well. Callers must test for a limit above 0 before comparing, or they
// would refuse every positive day for a task without a period.
int nVyrLimiteDiaPeriodo(int periodo) {
    switch (periodo) {
    case 1: return 7;
    case 2: return 10;
    case 3: return 15;
    case 4: return 31;
    default: return 0;
    }
}

// Period 0 and unknown periods share the general caption, so the label is never empty.
QString nVyrRotuloDiaPeriodo(int periodo) {
    switch (periodo) {
    case 1: return QStringLiteral("Dia Semana");
    case 2: return QStringLiteral("Dia Decêndio");
    case 3: return QStringLiteral("Dia Quinzena");
    case 4: return QStringLiteral("Dia Mês");
    default: return QStringLiteral("Dia Tarefa");
    }
}

// Tells the classification helper which table and columns form the tree. This has to be in place
// before the data set opens, since nClientDataSetAfterOpen then opens the helper.
TnVyrDMTarefa::TnVyrDMTarefa(QObject* owner) : TnDMClientDataSet(owner) {
    nClassification.NomeTabela = QStringLiteral("TAREFA");
    nClassification.Classificacao = QStringLiteral("CLASSIFTAREFA");
    nClassification.TipoConta = QStringLiteral("TIPOTAREFA");
    nClassification.ChaveLocal = QStringLiteral("CODIGOTAREFA");
}

TnDefinicaoForm TnVyrDMTarefa::Definicao() {
    using T = TnVyrDMTarefa;
    // The defaults make a new row an analytic (2), monthly (4) task, which cannot be saved until
    // at least one month is chosen. CAMPOTAREFA is hidden because it is edited through the tool
    // button.
    return {
        {.Ordem = "CodigoTarefa",
         .Menus = {{.Caption = "Tarefas", .Category = "01 Cadastros\\05 Tarefas", .Index = 10,
                    .ShortCutStr = "Shift+Ctrl+T", .ImageIndex = 165}}},
        {.CommandText = "select t_t.CODIGOTAREFA, t_t.TIPOTAREFA, t_t.CLASSIFTAREFA, t_t.DESCRTAREFA, "
                        "t_t.DESCRTAREFARESUM, t_t.PERIODOTAREFA, t_t.PERIODOTAREFAMES, t_t.PERIODOTAREFADIA, "
                        "t_t.VCTOSABDOMFER, t_t.CODIGOUSUARIORESP, t_t.CAMPOTAREFA "
                        "from TAREFA t_t order by t_t.CODIGOTAREFA",
         .Caption = "Tarefas",
         .CadCons = "nVyrDCTarefa",
         .Relatorios = {"nVyrRRTarefa"}},
        {
            nCampoInteger("CODIGOTAREFA").Req().Dic("CODIGOTAREFA").DicFixo({"TipoControle", "LinkLookupDataSetNome"})
                .Faixa(1, 9999, "Código da tarefa inválido!").AutoInc(),
            nCampoSmallInt("TIPOTAREFA").Req().Label("Tipo").Default("2").Valores({"Sintética=1", "Analítica=2"})
                .Hint("Informe o tipo da tarefa").AoMudar(&T::nClientDataSetTIPOTAREFAChange),
            nCampoString("CLASSIFTAREFA", 30).Req().Label("Classificação").Aceita("0123456789.,")
                .Hint("Informe a classificação da tarefa").AoDigitar(&T::nClientDataSetCLASSIFTAREFASetText),
            nCampoString("DESCRTAREFA", 70).Req().Label("Descrição").Hint("Informe a descrição da tarefa"),
            nCampoString("DESCRTAREFARESUM", 30).Req().Label("Descrição Resumida")
                .Hint("Informe a descrição resumida da tarefa"),
            nCampoSmallInt("PERIODOTAREFA").Req().Label("Período").Default("4").Alinhar(taLeftJustify)
                .Valores({"Indefinido=0", "Semanal=1", "Decendial=2", "Quinzenal=3", "Mensal=4"})
                .Hint("Informe o período da tarefa").AoMudar(&T::nClientDataSetPERIODOTAREFAChange),
            nCampoString("PERIODOTAREFAMES", 27).Label("Mês Ocorrência").Valores(Meses(), ntcCheckListBox)
                .Hint("Informe os meses em que a tarefa ocorrerá"),
            nCampoSmallInt("PERIODOTAREFADIA").Dic("PERIODOTAREFADIA").Default("0").Aceita("0123456789")
                .AoMudar(&T::nClientDataSetPERIODOTAREFADIADefIntChange),
            nCampoSmallInt("VCTOSABDOMFER").Req().Dic("VCTOSABDOMFER").Default("0"),
            nCampoSmallInt("CODIGOUSUARIORESP").Label("Usuário Responsável").Dic("CODIGOUSUARIO"),
            nCampoMemo("CAMPOTAREFA").Label("Configuração").Oculto(),
        },
    };
}

void TnVyrDMTarefa::DataModuleCreate() {
    TnDMClientDataSet::DataModuleCreate();
    // Concerns CAMPOTAREFA, the one memo of this table.
    if (nDMConexao && !nDMConexao->PegarTipoCon()) nClientDataSet->BlobsSobDemanda = true;
}

// ---------------------------------------------------------------- classification
QString TnVyrDMTarefa::ClassifContaDoKeyUp(int tecla, const QString& texto) const {
    return nVyrClassifDoKeyUp(tecla, texto, ColunaMascara, SemMascara, nClientDataSet->Conexao);
}

void TnVyrDMTarefa::nClientDataSetCLASSIFTAREFASetText(TnField& campo, const QString& texto) {
    // The mask is fetched anew for each text entered, so this module keeps no copy of it that
    // could go stale.
    nVyrDefinirClassificacao(campo, nVyrMascaraPlano(ColunaMascara, SemMascara, nClientDataSet->Conexao), texto);
}

// ---------------------------------------------------------------- extra fields
std::unique_ptr<TnpqPowerParam> TnVyrDMTarefa::CamposExtras() const {
    // Builds a new set that belongs to the caller; changes to it do not reach the row until
    // GravarCamposExtras is called.
    return CriarObjeto(Campo("CAMPOTAREFA").AsString());
}

void TnVyrDMTarefa::GravarCamposExtras(const TnpqPowerParam& conjunto) {
    // Titles are ignored silently, without putting the row in edit.
    if (Campo("TIPOTAREFA").AsInteger() != 2) return;
    if (nClientDataSet->State() == dsBrowse) nClientDataSet->Edit();
    // A set without items is stored as null rather than as the text of an empty object. The
    // movements module relies on empty text to tell that a task has no extra fields.
    Campo("CAMPOTAREFA").SetValue(conjunto.GetCount() == 0 ? QVariant() : QVariant(GravarObjeto(conjunto)));
}

void TnVyrDMTarefa::DetalheTarefa() {
    // Does nothing for a title, or when no configuration function has been installed in
    // FConfigurarPowerParam.
    if (Campo("TIPOTAREFA").AsInteger() != 2 || !FConfigurarPowerParam) return;
    std::unique_ptr<TnpqPowerParam> conjunto = CamposExtras();
    // The user works on a separate set. If the function returns false, that set is dropped and the
    // row is not even put in edit.
    if (FConfigurarPowerParam(*conjunto)) GravarCamposExtras(*conjunto);
}

// ---------------------------------------------------------------- form and field rules
void TnVyrDMTarefa::DepoisConfigurar(TnFormulario& form) {
    // A form that is not visual has no use for the button, the key handler or the height.
    if (!form.EhVisual()) return;
    form.CriarToolButton(QStringLiteral("Detalhe Tarefa"), QStringLiteral("Configuração de campos extras para a tarefa"),
                         129, [this](TnAction&) { DetalheTarefa(); }, QStringLiteral("F6"));
    // The handler returns the text the edit is to show, which lets the mask act while the user is
    // still typing.
    form.AoSoltarTecla(QStringLiteral("CLASSIFTAREFA"),
                       [this](int tecla, const QString& texto) { return ClassifContaDoKeyUp(tecla, texto); });
    // Twelve months without a scroll bar.
    form.AumentarAltura(QStringLiteral("PERIODOTAREFAMES"), 47);
}

bool TnVyrDMTarefa::Sintetica() const { return Campo("TIPOTAREFA").AsInteger() == 1; }

QVariant TnVyrDMTarefa::CodigoTarefa() const { return Campo("CODIGOTAREFA").Value(); }

void TnVyrDMTarefa::HabilitarDetalhe(bool ligado) {
    if (!Form()) return;
    TnAction* a = Form()->Acoes().FindAction(AcaoDetalhe);
    // The signal is sent only when the state really changes, so repeated calls from
    // ConfigurarCampo do not cause needless updates.
    if (!a || a->Enabled == ligado) return;
    a->Enabled = ligado;
    emit CamposMudaram();
}

void TnVyrDMTarefa::RotularDia(int periodo) {
    TnField& dia = Campo("PERIODOTAREFADIA");
    // The caption set here also appears in the error message of ValidarDiaDoPeriodo, which reads
    // DisplayLabel.
    const QString rotulo = nVyrRotuloDiaPeriodo(periodo);
    if (dia.DisplayLabel == rotulo) return;
    dia.DisplayLabel = rotulo;
    emit CamposMudaram();
}

// Derives the state of the dependent fields from type and period. A weekly task (1) has day and
// weekend rule enabled but not the months; a monthly one (4) has all three; a title has none of
// them.
void TnVyrDMTarefa::ConfigurarCampo(TnField* campo) {
    const bool analitica = !Sintetica();
    const int periodo = Campo("PERIODOTAREFA").AsInteger();
    HabilitarDetalhe(analitica);
    // The caption depends on the period, so it is reviewed when the whole row is configured or
    // when period or type changes, not for other fields.
    if (!campo || EhCampo(campo, "PERIODOTAREFA") || EhCampo(campo, "TIPOTAREFA")) RotularDia(periodo);
    EdEnabledField("PERIODOTAREFA", analitica);
    EdEnabledField("CODIGOUSUARIORESP", analitica);
    EdEnabledField("PERIODOTAREFADIA", analitica && periodo != 0);
    EdEnabledField("VCTOSABDOMFER", analitica && periodo != 0);
    EdEnabledField("PERIODOTAREFAMES", analitica && periodo == 4);
}

void TnVyrDMTarefa::ConfigurarAutoRequerido(TnField* campo) {
    // Other fields do not affect these rules, so their changes are skipped; a null field means
    // that the whole row is configured.
    if (campo && !EhCampo(campo, "PERIODOTAREFA") && !EhCampo(campo, "TIPOTAREFA")) return;
    const bool analitica = !Sintetica();
    EdRequiredField("PERIODOTAREFA", analitica);
    // Uses the same condition that enables the months in ConfigurarCampo. The two must agree, or a
    // disabled field could be required.
    EdRequiredField("PERIODOTAREFAMES", analitica && Campo("PERIODOTAREFA").AsInteger() == 4);
}

// A title has no period; a task without a period has no day, shift or months.
void TnVyrDMTarefa::ConfigurarAutoValor() {
    TnField& periodo = Campo("PERIODOTAREFA");
    // This comes first because the lines below read the period it sets. When a monthly task with
    // day 10 becomes a title, the period turns 0, the months are cleared, and the day and weekend
    // rule go to 0 in the same pass.
    if (Sintetica()) Definir(periodo, 0);
    const bool semPeriodo = !periodo.IsNull() && periodo.AsInteger() == 0;
    // Months belong to period 4 alone, so a change from monthly to weekly drops them.
    if (periodo.IsNull() || periodo.AsInteger() != 4) Limpar(Campo("PERIODOTAREFAMES"));
    // A null day becomes 0 even when the task has a period; a day already filled in is kept.
    if (semPeriodo || Campo("PERIODOTAREFADIA").IsNull()) Definir(Campo("PERIODOTAREFADIA"), 0);
    if (semPeriodo || Campo("VCTOSABDOMFER").IsNull()) Definir(Campo("VCTOSABDOMFER"), 0);
}

// ---------------------------------------------------------------- checks
// The day and the months are checked before the framework's required check,
// so that a day out of its period is told first and a monthly task without
// months hears it in the module's own words.
void TnVyrDMTarefa::ValidarDado() {
    ValidarDiaDoPeriodo();
    TnDMClientDataSet::ValidarDado();
    TnField& tipo = Campo("TIPOTAREFA");
    // Tests the change from analytic to title, comparing with the value before the edit.
    // Assignments accept analytic tasks only, so existing rows would be left pointing to a title.
    // The type tests come first, which spares the queries on other saves.
    if (tipo.AsInteger() == 1 && tipo.OldValue().toInt() == 2 && TarefaVinculada(CodigoTarefa(), nClientDataSet->Conexao))
        throw EnField(tipo.FieldName, nMensagem(QStringLiteral("nVyrSAlteracaoTipoFiliais")));
}

void TnVyrDMTarefa::ValidarDiaDoPeriodo() {
    const TnField& periodo = Campo("PERIODOTAREFA");
    // A missing period is left to the required check of the base class, which runs right after
    // this method.
    if (periodo.IsNull()) return;
    const TnField& dia = Campo("PERIODOTAREFADIA");
    const int limite = nVyrLimiteDiaPeriodo(periodo.AsInteger());
    // For a fortnightly task (3) the limit is 15, so day 15 passes and day 16 is refused. Day 0
    // passes in every period.
    if (limite > 0 && dia.AsInteger() > limite)
        throw EnField(dia.FieldName, nMensagem(QStringLiteral("nVyrSValorPeriodoDiaInvalido"), limite, dia.DisplayLabel));
    if (periodo.AsInteger() == 4 && Vazio(Campo("PERIODOTAREFAMES")))
        throw EnField(QStringLiteral("PERIODOTAREFAMES"), nMensagem(QStringLiteral("nVyrSMesOcorrenciaNulo")));
}

// ---------------------------------------------------------------- data set
void TnVyrDMTarefa::nClientDataSetAfterOpen(TnClientDataSet& ds) { nClassification.Abrir(ds.Conexao); }

void TnVyrDMTarefa::nClientDataSetAfterClose(TnClientDataSet&) { nClassification.Fechar(); }

// Checking comes before the post, so that an exception can still stop it; the helper is told of
// the saved row afterwards, in nClientDataSetAfterPost.
void TnVyrDMTarefa::nClientDataSetBeforePost(TnClientDataSet& ds) { nClassification.ChecarGravacao(ds); }

void TnVyrDMTarefa::nClientDataSetAfterPost(TnClientDataSet& ds) { nClassification.Gravado(ds); }

void TnVyrDMTarefa::nClientDataSetAfterRefresh(TnClientDataSet&) { nClassification.Refresh(); }

void TnVyrDMTarefa::nClientDataSetBeforeDelete(TnClientDataSet& ds) {
    // Linked rows are looked for first, then the helper checks the tree. Either one stops the
    // deletion by throwing before the row is gone.
    if (TarefaVinculada(CodigoTarefa(), ds.Conexao)) throw EnErro(QString::fromUtf8(TarefaVinculadaExclusao));
    nClassification.ChecarExclusao(ds);
}

// The helper is brought into line once the row has been deleted, so a refused deletion leaves it
// as it was.
void TnVyrDMTarefa::nClientDataSetAfterDelete(TnClientDataSet&) { nClassification.SincroDeletar(); }

N_REGISTRAR_CLASSE(TnVyrDMTarefa)
