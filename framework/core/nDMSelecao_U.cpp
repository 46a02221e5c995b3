/*
 * Edits a module's period selection through a dialog and keeps the instance the program shares.
 * ShowSelecionar copies the parameters to show into a dialog state, shows it until FormCloseQuery
 * lets it close, and once confirmed writes the changed values back to nSelecao. Selecionar wraps
 * this in a guard that restores the selection unless it was confirmed. FMostrarDialogoSelecao must
 * be set before the dialog is asked for, and FnDMSelecaoClass before the first nSelecaoAtiva,
 * since the instance made then is kept until it is freed.
 */
#include "nDMSelecao_U.h"

#include "nConexao_U.h"
#include "nDataUtil_U.h"
#include "nExcecao_U.h"

TnDMSelecaoClass FnDMSelecaoClass = nullptr;
TnMostrarDialogoSelecao FMostrarDialogoSelecao;

// ---- dialog state

TnEstadoDialogoSelecao::TnEstadoDialogoSelecao(const TnSelecao& parametros) : FParametros(parametros) {
    // Both lists get one entry for each parameter, in the same order, so one index serves the
    // parameter, its text and its focus flag.
    for (const TnParamSelecao& p : FParametros.Parametros()) {
        FTextos << TnSelecao::TextoValor(p.Valor);
        FPodeFocar << true;
    }
}

// The name is dropped: the call is made for the index check in Nome, which has to come before the
// lists are indexed.
void TnEstadoDialogoSelecao::Indice(int indice) const { FParametros.Nome(indice); }

QString TnEstadoDialogoSelecao::TextoControle(int indice) const {
    Indice(indice);
    return FTextos[indice];
}

bool TnEstadoDialogoSelecao::PodeFocar(int indice) const {
    Indice(indice);
    return FPodeFocar[indice];
}

void TnEstadoDialogoSelecao::DefinirValor(int indice, const QVariant& valor) {
    FParametros.SetarValor(FParametros.Nome(indice), valor);
    // The text is made from the value as stored, not from the argument, so the control shows what
    // the parameters now hold.
    FTextos[indice] = TnSelecao::TextoValor(FParametros.Valor(indice));
}

void TnEstadoDialogoSelecao::DefinirTextoControle(int indice, const QString& texto) {
    const QDate data = ChaveParaData(texto);
    FParametros.SetarValor(FParametros.Nome(indice), data.isValid() ? QVariant(data) : QVariant());
    // Kept as typed even when it is no date: "abc" sets a null value but still stands in the
    // control when the dialog is shown again.
    FTextos[indice] = texto;
}

void TnEstadoDialogoSelecao::DefinirPodeFocar(int indice, bool pode) {
    Indice(indice);
    FPodeFocar[indice] = pode;
}

// ---- selection

TnDMSelecao::TnDMSelecao(QObject* owner) : TnDM(owner) {}
TnDMSelecao::~TnDMSelecao() = default;

bool TnDMSelecao::Selecionar(const QStringList& nomes) {
    TnCopiaSelecao guarda(nSelecao);
    const bool confirmado = ShowSelecionar(nomes);
    if (confirmado) guarda.Confirmar();
    return confirmado;
}

bool TnDMSelecao::Atualizar(TnDialogoSelecao& dialogo, const QString& nomes) {
    bool escreveu = false;
    for (const QString& nome : nomes.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int i = dialogo.Parametros().IndiceDe(nome);
        // Names missing from the dialog or from the selection are skipped, not added. With no
        // usable name nothing is written and the answer is false.
        if (i < 0 || !nSelecao.Existe(nome)) continue;
        nSelecao.SetarValor(nome, dialogo.Parametros().Valor(i));
        escreveu = true;
    }
    return escreveu;
}

void TnDMSelecao::FormCloseQuery(TnDialogoSelecao&, bool&) {}

bool TnDMSelecao::ShowSelecionar(const QStringList& nomes) {
    if (!FMostrarDialogoSelecao) throw EnErro(QStringLiteral("Seleção de período indisponível"));
    TnSelecao mostrar;
    const int quantidade = QuantidadeDeParametrosMostrar();
    for (const TnParamSelecao& p : nSelecao.Parametros()) {
        // The limit counts the parameters taken, not those looked at: with a limit of 2 and the
        // second, fourth and fifth named, the second and fourth are shown.
        if (mostrar.Count() >= quantidade) break;
        if (nomes.isEmpty() || nomes.contains(p.Nome, Qt::CaseInsensitive)) mostrar.CriarParam(p.Nome, p.Valor);
    }
    // The state edits its own copy, so mostrar keeps the values from before the dialog for
    // NomesAlterados to compare with.
    TnEstadoDialogoSelecao dialogo(mostrar);
    if (!ExibirAteFechar(dialogo)) return false;
    Atualizar(dialogo, NomesAlterados(dialogo, mostrar));
    DepoisConfirmacao(dialogo);
    return true;
}

// Shows the dialog again, values as typed, until FormCloseQuery lets it close;
// as with a window's close query, that runs for a cancel as well.
bool TnDMSelecao::ExibirAteFechar(TnEstadoDialogoSelecao& dialogo) {
    for (;;) {
        // Reset for each showing, so that a confirmation whose close was refused does not count if
        // the user then cancels.
        dialogo.FConfirmado = false;
        ++dialogo.FExibicoes;
        FMostrarDialogoSelecao(dialogo);
        // Focus and refusal are cleared only after the showing that used them, and before
        // FormCloseQuery, which may set a new focus for the next one.
        dialogo.FFoco = -1;
        dialogo.FRecusa.clear();
        bool podeFechar = true;
        try {
            FormCloseQuery(dialogo, podeFechar);
        } catch (const EnAbort&) {
            podeFechar = false;
        } catch (const EnErro& e) {
            dialogo.FRecusa = e.Mensagem();
            podeFechar = false;
        }
        if (podeFechar) return dialogo.Confirmado();
    }
}

QString TnDMSelecao::NomesAlterados(const TnDialogoSelecao& dialogo, const TnSelecao& antes) const {
    QStringList nomes;
    // Comparing by index works because the dialog started as a copy of antes, with the same
    // parameters in the same order.
    for (int i = 0; i < antes.Count(); ++i)
        if (dialogo.Parametros().Valor(i) != antes.Valor(i)) nomes << antes.Nome(i);
    return nomes.join(QLatin1Char(';'));
}

void TnDMSelecao::DepoisConfirmacao(TnDialogoSelecao&) {}

// ---- the program's selection

namespace {

// A function static, not a global: it is made after the package loader, so it
// goes before the loader unloads the package whose code the instance runs.
std::unique_ptr<TnDMSelecao>& Ativa() {
    static std::unique_ptr<TnDMSelecao> ativa;
    return ativa;
}

}  // namespace

TnDMSelecao* nSelecaoAtiva() {
    std::unique_ptr<TnDMSelecao>& ativa = Ativa();
    if (!ativa) {
        std::unique_ptr<TnDMSelecao> nova = FnDMSelecaoClass ? FnDMSelecaoClass() : std::make_unique<TnDMSelecao>();
        if (!nova) throw EnErro(QStringLiteral("Seleção de período indisponível"));
        // Runs before the instance is stored: if it raises, nothing half-made is kept and the next
        // call starts again.
        nova->DataModuleCreate();
        ativa = std::move(nova);
    }
    // Checked on each call, not just on creation, so a connection that appears or changes later
    // gets the selection too.
    if (nDMConexao && nDMConexao->Selecao() != ativa.get()) nDMConexao->DefinirSelecao(ativa.get());
    return ativa.get();
}

void nLiberarSelecaoAtiva() {
    std::unique_ptr<TnDMSelecao>& ativa = Ativa();
    // The connection lets go of the pointer before the instance is freed, or it would be left
    // pointing at a destroyed object. A different selection set there is not touched.
    if (nDMConexao && nDMConexao->Selecao() == ativa.get()) nDMConexao->DefinirSelecao(nullptr);
    ativa.reset();
}
