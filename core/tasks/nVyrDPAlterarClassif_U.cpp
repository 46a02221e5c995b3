#include "nVyrDPAlterarClassif_U.h"

#include "nClientDataSet_U.h"
#include "nConexao_U.h"
#include "nDataUtil_U.h"
#include "nDialogo_U.h"
#include "nExcecao_U.h"
#include "nMascara_U.h"
#include "nMensagens_U.h"
#include "nSQLDataSet_U.h"

namespace {

const int TamanhoMaximo = 30;

// Groups of a classification as numbers; a group that is not a number counts as 0.
QList<qint64> Grupos(const QString& classif) {
    QList<qint64> r;
    for (const QString& g : classif.split(QLatin1Char('.'))) r << g.trimmed().toLongLong();
    return r;
}

bool Nulo(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

}  // namespace

TnVyrDPAlterarClassif::TnVyrDPAlterarClassif(const TnVyrPlanoClassif& plano, QObject* owner)
    : TnDMPowerParam(owner), FPlano(plano) {
    NaoCriarTrans = true;   // the rewrite opens and ends its own
    TnpqPowerParam& p = npqPowerParam;
    p.Caption = FPlano.Caption;
    p.Adicionar("pNewMasc", "Nova Máscara ", ntcEdit, ftString);
    p.Adicionar("pMascAtual", "Máscara Atual", ntcEdit, ftString);
}

QString TnVyrDPAlterarClassif::Msg(const char* sufixo) const { return FPlano.Mensagens + QLatin1String(sufixo); }

QVariant TnVyrDPAlterarClassif::LerMascara() const {
    return nDMSQLDataSet.PegarValorCampo(QStringLiteral("OPCAOSISTEMA"), FPlano.ColunaMascara, {});
}

// The current mask shown read-only; without one it stays open to typing. Read
// at creation too, for runs without a form.
void TnVyrDPAlterarClassif::DataModuleCreate() {
    TnDMPowerParam::DataModuleCreate();
    if (!nDMConexao || !nDMConexao->Conectado()) return;   // built without a database
    FMascaraAtual = LerMascara();
    MostrarMascaraAtual();
}

// Read again as the form is built: it shows what is stored now.
void TnVyrDPAlterarClassif::DepoisConfigurar(TnFormulario& form) {
    TnDMPowerParam::DepoisConfigurar(form);
    FMascaraAtual = LerMascara();
    MostrarMascaraAtual();
}

void TnVyrDPAlterarClassif::MostrarMascaraAtual() {
    const bool tem = !Nulo(FMascaraAtual);
    Param("pMascAtual").SetValue(tem ? FMascaraAtual.toString() : QString());
    EdEnabledField("pMascAtual", !tem);
}

// Checked in order; empty when the mask typed is the current one.
QString TnVyrDPAlterarClassif::NovaMascara() const {
    if (Nulo(FMascaraAtual)) throw EnErro(nMensagem(Msg("Inexistente")));
    const QString nova = GetValues("pNewMasc").trimmed();
    if (nova.isEmpty()) throw EnParam(QStringLiteral("pNewMasc"), nMensagem(Msg("MascNaoInformada")));
    if (nova.size() > TamanhoMaximo) throw EnParam(QStringLiteral("pNewMasc"), nMensagem(Msg("MascMaior")));
    if (!ValidarMascaraPlanoContas(nova)) throw EnParam(QStringLiteral("pNewMasc"), nMensagem(Msg("MascFormatoIvalido")));
    if (nova.compare(FMascaraAtual.toString().trimmed(), Qt::CaseInsensitive) == 0) return {};
    return nova;
}

// The classification under the new mask, refused when it would not keep
// every group and its value. A stored code is laid out already: one without
// a dot is a first-level code, never digits to be cut by the widths.
QString TnVyrDPAlterarClassif::Reformatar(const QString& mascara, const QString& antiga) const {
    QString nova;
    try {
        nova = FormatarClassificacao(mascara, antiga.contains(QLatin1Char('.')) ? antiga : antiga + QLatin1Char('.'));
    } catch (const EnErro& e) {
        throw EnErro(nMensagem(Msg("ErroFormato"), antiga, e.Mensagem()));
    }
    if (Grupos(antiga) != Grupos(nova)) throw EnErro(nMensagem(Msg("ErroFormato"), antiga, nova));
    return nova;
}

void TnVyrDPAlterarClassif::Executar() {
    TnDMPowerParam::Executar();
    Mensagem.Limpar();
    FAlterados = 0;
    FMascaraAtual = LerMascara();
    const QString mascara = NovaMascara();
    // The same mask again has nothing to lay out: told, and nothing is written.
    if (mascara.isEmpty()) {
        Mensagem.Adicionar(1, nMensagem(Msg("MascIgual")));
        return;
    }
    std::unique_ptr<TnClientDataSet> linhas =
        ExecutarSQL(QStringLiteral("select %1, %2 from %3")
                        .arg(ValidarIdentificadores(FPlano.Chave), ValidarIdentificadores(FPlano.Classif),
                             ValidarIdentificadores(FPlano.Tabela)),
                    QVariantList{}, true, true);
    if (linhas->IsEmpty() && !FPlano.MascaraSemItens) return;
    // An empty plan has nothing to lay out: its mask is stored without asking.
    if (!linhas->IsEmpty() &&
        nMessageDlg(nMensagem(Msg("Atencao")) + QStringLiteral("\r\n") + nMensagem(Msg("Confirmacao")), mtConfirmation,
                    {QStringLiteral("Sim"), QStringLiteral("Não")}) != 0)
        return;
    linhas->TableName = FPlano.Tabela;
    linhas->KeyFields = FPlano.Chave;
    std::unique_ptr<TnProgresso> progresso = CriarProgresso();
    progresso->MostrarSimples();
    progresso->ConfigurarProgressoTotal(0, linhas->RecordCount(), nMensagem(Msg("Executar")));
    nProcessarMensagens();
    const qint64 inicio = TempoInicio();
    TnDMConexao& conexao = *nDMConexao;
    conexao.StartTransaction(1, true, false);
    try {
        Reescrever(*linhas, mascara, *progresso);
        nDMSQLDataSet.UpDateValorCampo(QStringLiteral("OPCAOSISTEMA"), FPlano.ColunaMascara,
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
        throw EnErro(nMensagem(Msg("ErroFinal")) + QStringLiteral("\r\n") + e.Mensagem());
    } catch (...) {
        conexao.RollBack(1);
        FAlterados = 0;
        throw;
    }
    Concluir(mascara, inicio);
}

void TnVyrDPAlterarClassif::Concluir(const QString& mascara, qint64 inicio) {
    FMascaraAtual = mascara;
    MostrarMascaraAtual();
    Mensagem.Adicionar(4, nMensagem(Msg("Resultado"), QString::number(FAlterados)));
    Mensagem.Adicionar(1, QStringLiteral("Tempo decorrido: ") + TempoFinal(inicio));
    nShowMessage(QStringLiteral("Operação concluída!"));
}

// Every classification checked and rewritten in the result, then written back
// through its change log.
void TnVyrDPAlterarClassif::Reescrever(TnClientDataSet& linhas, const QString& mascara, TnProgresso& progresso) {
    TnField& classif = linhas.FieldByName(FPlano.Classif);
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        const QString nova = Reformatar(mascara, classif.AsString());
        if (nova != classif.AsString()) {
            linhas.Edit();
            classif.SetAsString(nova);
            linhas.Post();
        }
        ++FAlterados;
        progresso.IncProgressoTotal();
    }
    try {
        linhas.ApplyUpdates(0);
    } catch (const EnErro& e) {
        throw EnErro(nMensagem(Msg("QuebraEstrutura")) + QStringLiteral("\r\n") + e.Mensagem());
    }
}
