/*
 * Runs a process around its parameter set. ExecutarProtegido calls Executar, whose base version
 * resets the refused count and checks the parameters before a subclass does its work; an exception
 * clears the running flag, undoes a transaction the run left open and goes on to the caller.
 * Values handed back live in the same set as the parameters, as hidden items. The form is known
 * only between ConfigurarForm and DestruirForm.
 */
#include "nDMPowerParam_U.h"

#include "nConexao_U.h"
#include "nDataUtil_U.h"
#include "nDialogo_U.h"
#include "nExcecao_U.h"

TnDMPowerParam::TnDMPowerParam(QObject* owner) : TnDM(owner) {}
TnDMPowerParam::~TnDMPowerParam() = default;

void TnDMPowerParam::SetRetorno(const QString& nome, const QString& valor) {
    if (!nome.startsWith(QLatin1Char('r'), Qt::CaseInsensitive))
        throw EnErro(QStringLiteral("Valor de retorno sem o prefixo \"r\": %1").arg(nome));
    TnItemPowerParam* item = npqPowerParam.Find(nome);
    if (!item) {
        item = &npqPowerParam.Adicionar(nome, QString());
        item->Visivel = false;
        item->TipoParam = npqptSistema;
    }
    item->SetValue(valor);
}

QString TnDMPowerParam::Retorno(const QString& nome) const {
    const TnItemPowerParam* item = npqPowerParam.Find(nome);
    return item ? item->Valor() : QString();
}

void TnDMPowerParam::ValidarDado() {
    for (int i = 0; i < npqPowerParam.GetCount(); ++i) {
        TnItemPowerParam& item = npqPowerParam.GetParams(i);
        // A disabled item skips both checks, so it may be required and still be empty.
        if (!item.Habilitado) continue;
        if (item.Obrigatorio && item.Vazio())
            throw EnParam(item.Nome, QStringLiteral("Informe \"%1\".").arg(item.Caption.isEmpty() ? item.Nome : item.Caption));
        // Re-reading the text refuses a value that is not of the item's kind.
        if (!item.Vazio()) TnpqPowerParam::Normalizar(item, item.Valor());
    }
}

void TnDMPowerParam::Executar() {
    // Zeroed before the check, so that a run refused for its parameters does not keep the count of
    // the run before.
    FRecusados = 0;
    ValidarDado();
}

void TnDMPowerParam::ExecutarProtegido() {
    if (FExecutando) throw EnErro(QStringLiteral("O processo já está em execução."));
    // Noted before the run, because afterwards a transaction of the caller's could not be told
    // from one Executar opened. The caller's is left for the caller to end.
    const bool tinhaTransacao = nDMConexao && nDMConexao->InTransaction();
    FExecutando = true;
    try {
        Executar();
    } catch (const EnCancelado& e) {
        Interrompido(tinhaTransacao);
        AvisarCancelado(e);
        throw;
    } catch (...) {
        Interrompido(tinhaTransacao);
        throw;
    }
    FExecutando = false;
}

// A run that ended by an exception: a transaction it left open is undone.
void TnDMPowerParam::Interrompido(bool tinhaTransacao) {
    // Cleared before the rollback: if RollBack raises, the process can still be run again.
    FExecutando = false;
    if (nDMConexao && !tinhaTransacao && nDMConexao->InTransaction()) nDMConexao->RollBack(1);
}

void TnDMPowerParam::AvisarCancelado(const EnCancelado& e) {
    const QList<TnLinhaMensagem>& linhas = Mensagem.Linhas();
    // Only the last line is compared, so a process that has just written this text itself does not
    // get it twice.
    if (linhas.isEmpty() || linhas.back().Texto != e.Mensagem()) Mensagem.Adicionar(0, e.Mensagem());
}

void TnDMPowerParam::AvisarConcluido(qint64 inicio) {
    Mensagem.Adicionar(1, QStringLiteral("Operação concluída! Tempo decorrido: ") + TempoFinal(inicio));
}

void TnDMPowerParam::ConfigurarForm(TnFormulario& form) {
    // Set before the two steps, so that they can already use Form().
    FForm = &form;
    AntesConfigurar(form);
    DepoisConfigurar(form);
}

void TnDMPowerParam::DestruirForm() {
    if (!FForm) return;
    // Runs while FForm is still set, so an override can reach the form through Form(). A second
    // DestruirForm returns above without repeating it.
    DoFormDestroy();
    FForm = nullptr;
}

bool TnDMPowerParam::PodeFechar() {
    if (!TemAlteracao()) return true;
    return nMessageDlg(QStringLiteral("Existem alterações não gravadas. Deseja sair assim mesmo?"), mtConfirmation,
                       {QStringLiteral("Sim"), QStringLiteral("Não")}, 1, 1, FForm ? FForm->Caption() : QString()) == 0;
}
