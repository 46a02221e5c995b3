#include "nVyrDPAlterarClassifTarefa_U.h"

#include "nClientDataSet_U.h"
#include "nConexao_U.h"
#include "nDataUtil_U.h"
#include "nDialogo_U.h"
#include "nExcecao_U.h"
#include "nMascara_U.h"
#include "nMensagens_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"

namespace {

const int TamanhoMaximo = 30;

// Groups of a classification as numbers; a group that is not a number counts as 0.
QList<qint64> Grupos(const QString& classif) {
    QList<qint64> r;
    for (const QString& g : classif.split(QLatin1Char('.'))) r << g.trimmed().toLongLong();
    return r;
}

// The classification under the new mask, refused when it would not keep
// every group and its value. A stored code is laid out already: one without
// a dot is a first-level code, never digits to be cut by the widths.
QString Reformatar(const QString& mascara, const QString& antiga) {
    QString nova;
    try {
        nova = FormatarClassificacao(mascara, antiga.contains(QLatin1Char('.')) ? antiga : antiga + QLatin1Char('.'));
    } catch (const EnErro& e) {
        throw EnErro(nMensagem("nVyrSAlterarEstrPTarefaErroFormato", antiga, e.Mensagem()));
    }
    if (Grupos(antiga) != Grupos(nova)) throw EnErro(nMensagem("nVyrSAlterarEstrPTarefaErroFormato", antiga, nova));
    return nova;
}

bool Nulo(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

}  // namespace

TnVyrDPAlterarClassifTarefa::TnVyrDPAlterarClassifTarefa(QObject* owner) : TnDMPowerParam(owner) {
    NaoCriarTrans = true;   // the rewrite opens and ends its own
    TnpqPowerParam& p = npqPowerParam;
    p.Caption = QStringLiteral("Alterar Estrutura das Tarefas");
    p.Adicionar("pNewMasc", "Nova Máscara ", ntcEdit, ftString);
    p.Adicionar("pMascAtual", "Máscara Atual", ntcEdit, ftString);
}

TnDefinicaoForm TnVyrDPAlterarClassifTarefa::Definicao() {
    TnDefinicaoForm d;
    d.DefAdic.Menus = {{.Caption = "Alterar Estrutura das Tarefas", .Category = "15 Utilitários", .Index = 120,
                        .Separador = true}};
    d.DataSet.Caption = QStringLiteral("Alterar Estrutura das Tarefas");
    return d;
}

QVariant TnVyrDPAlterarClassifTarefa::LerMascara() {
    return nDMSQLDataSet.PegarValorCampo(QStringLiteral("OPCAOSISTEMA"), QStringLiteral("MASCCLASSIFTAREFA"), {});
}

// The current mask shown read-only; without one it stays open to typing. Read
// at creation too, for runs without a form.
void TnVyrDPAlterarClassifTarefa::DataModuleCreate() {
    TnDMPowerParam::DataModuleCreate();
    if (!nDMConexao || !nDMConexao->Conectado()) return;   // built without a database
    FMascaraAtual = LerMascara();
    MostrarMascaraAtual();
}

// Read again as the form is built: it shows what is stored now.
void TnVyrDPAlterarClassifTarefa::DepoisConfigurar(TnFormulario& form) {
    TnDMPowerParam::DepoisConfigurar(form);
    FMascaraAtual = LerMascara();
    MostrarMascaraAtual();
}

void TnVyrDPAlterarClassifTarefa::MostrarMascaraAtual() {
    const bool tem = !Nulo(FMascaraAtual);
    Param("pMascAtual").SetValue(tem ? FMascaraAtual.toString() : QString());
    EdEnabledField("pMascAtual", !tem);
}

// Checked in order; empty when the mask typed is the current one.
QString TnVyrDPAlterarClassifTarefa::NovaMascara() const {
    if (Nulo(FMascaraAtual)) throw EnErro(nMensagem("nVyrSAlterarEstrPTarefaInexistente"));
    const QString nova = GetValues("pNewMasc").trimmed();
    if (nova.isEmpty()) throw EnParam(QStringLiteral("pNewMasc"), nMensagem("nVyrSAlterarEstrPTarefaMascNaoInformada"));
    if (nova.size() > TamanhoMaximo) throw EnParam(QStringLiteral("pNewMasc"), nMensagem("nVyrSAlterarEstrPTarefaMascMaior"));
    if (!ValidarMascaraPlanoContas(nova))
        throw EnParam(QStringLiteral("pNewMasc"), nMensagem("nVyrSAlterarEstrPTarefaMascFormatoIvalido"));
    if (nova.compare(FMascaraAtual.toString().trimmed(), Qt::CaseInsensitive) == 0) return {};
    return nova;
}

void TnVyrDPAlterarClassifTarefa::Executar() {
    TnDMPowerParam::Executar();
    Mensagem.Limpar();
    FAlterados = 0;
    FMascaraAtual = LerMascara();
    const QString mascara = NovaMascara();
    // The same mask again has nothing to lay out: told, and nothing is written.
    if (mascara.isEmpty()) {
        Mensagem.Adicionar(1, nMensagem("nVyrSAlterarEstrPTarefaMascIgual"));
        return;
    }
    std::unique_ptr<TnClientDataSet> tarefas =
        ExecutarSQL(QStringLiteral("select CODIGOTAREFA, CLASSIFTAREFA from TAREFA"), QVariantList{}, true, true);
    // An empty plan has nothing to lay out: the mask is stored without asking.
    if (!tarefas->IsEmpty() &&
        nMessageDlg(nMensagem("nVyrSAlterarEstrPTarefaAtencao") + QStringLiteral("\r\n") +
                        nMensagem("nVyrSAlterarEstrPTarefaConfirmacao"),
                    mtConfirmation, {QStringLiteral("Sim"), QStringLiteral("Não")}) != 0)
        return;
    tarefas->TableName = QStringLiteral("TAREFA");
    tarefas->KeyFields = QStringLiteral("CODIGOTAREFA");
    std::unique_ptr<TnProgresso> progresso = CriarProgresso();
    progresso->MostrarSimples();
    progresso->ConfigurarProgressoTotal(0, tarefas->RecordCount(), nMensagem("nVyrSAlterarEstrPTarefaExecutar"));
    nProcessarMensagens();
    const qint64 inicio = TempoInicio();
    TnDMConexao& conexao = *nDMConexao;
    conexao.StartTransaction(1, true, false);
    try {
        Reescrever(*tarefas, mascara, *progresso);
        nDMSQLDataSet.UpDateValorCampo(QStringLiteral("OPCAOSISTEMA"), QStringLiteral("MASCCLASSIFTAREFA"),
                                       ValorParaSQL(mascara, ftString), {});
        conexao.Commit(1);
    } catch (const EnAbort&) {
        // A cancelled run is no failure to report: undone, and ended quietly.
        conexao.RollBack(1);
        FAlterados = 0;
        throw;
    } catch (const EnErro& e) {
        conexao.RollBack(1);
        FAlterados = 0;
        throw EnErro(nMensagem("nVyrSAlterarEstrPTarefaErroFinal") + QStringLiteral("\r\n") + e.Mensagem());
    } catch (...) {
        conexao.RollBack(1);
        FAlterados = 0;
        throw;
    }
    FMascaraAtual = mascara;
    MostrarMascaraAtual();
    Mensagem.Adicionar(4, nMensagem("nVyrSAlterarEstrPTarefaResultado", QString::number(FAlterados)));
    Mensagem.Adicionar(1, QStringLiteral("Tempo decorrido: ") + TempoFinal(inicio));
    nShowMessage(QStringLiteral("Operação concluída!"));
}

// Every classification checked and rewritten in the result, then written back
// through its change log.
void TnVyrDPAlterarClassifTarefa::Reescrever(TnClientDataSet& tarefas, const QString& mascara, TnProgresso& progresso) {
    TnField& classif = tarefas.FieldByName("CLASSIFTAREFA");
    for (tarefas.First(); !tarefas.Eof(); tarefas.Next()) {
        const QString nova = Reformatar(mascara, classif.AsString());
        if (nova != classif.AsString()) {
            tarefas.Edit();
            classif.SetAsString(nova);
            tarefas.Post();
        }
        ++FAlterados;
        progresso.IncProgressoTotal();
    }
    try {
        tarefas.ApplyUpdates(0);
    } catch (const EnErro& e) {
        throw EnErro(nMensagem("nVyrSAlterarEstrPTarefaQuebraEstrutura") + QStringLiteral("\r\n") + e.Mensagem());
    }
}

N_REGISTRAR_CLASSE(TnVyrDPAlterarClassifTarefa)
