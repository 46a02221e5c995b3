/*
 * Asks for one period and applies it to ten pairs of date parameters. ShowSelecionar hides all but
 * the first pair while the dialog is open and keeps the full set in FCopia; on confirmation the
 * typed period is copied to every pair there and FCopia is assigned back to the selection. The
 * values then go to the report variables.
 */
#include "nVyrDMSelecao_U.h"

#include "nDBXDataModel_U.h"
#include "nExcecao_U.h"
#include "nJanelaPrincipal_U.h"
#include "nMensagens_U.h"

namespace {

const QString Inicio = QStringLiteral("_MAIORIGUAL");
const QString Fim = QStringLiteral("_MENORIGUAL");

// "day 1" and "day 0" of the date system, for unreadable texts.
QDate DataOu(const QString& texto, int diaDoSistema) {
    QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) d = QDate::fromString(texto.trimmed(), QStringLiteral("d/M/yyyy"));
    if (!d.isValid()) d = QDate::fromString(texto.trimmed(), Qt::ISODate);
    // Day 1 is 1899-12-31 and day 0 is 1899-12-30, so two unreadable texts give an end before the
    // start and are refused.
    return d.isValid() ? d : QDate(1899, 12, 30).addDays(diaDoSistema);
}

// Installed once, for this module, and never reset.
const bool Instalada = [] {
    FnDMSelecaoClass = &nCriarDMSelecao<TnVyrDMSelecao>;
    return true;
}();

}  // namespace

TnVyrDMSelecao::TnVyrDMSelecao(QObject* owner) : TnDMSelecao(owner) { (void)Instalada; }

const QStringList& TnVyrDMSelecao::Colunas() {
    // DATATAREFA has to stay first: the dialog shows the first pair, Atualizar extends from the
    // second on, and DepoisConfirmacao reads its variable by name.
    static const QStringList c{"DATATAREFA",  "DATAEMISSAODOCTO", "DATASOLICDOCTO", "COMPETCONTROLE", "DATACUSTO",
                               "COMPETCUSTO", "DATAIMPRESSAO",    "DATAENTRADANE",  "DATAREQ",        "DATAUSO"};
    return c;
}

void TnVyrDMSelecao::DataModuleCreate() {
    TnDMSelecao::DataModuleCreate();
    for (const QString& c : Colunas()) {
        nSelecao.CriarParam(c + Inicio);
        nSelecao.CriarParam(c + Fim);
    }
}

bool TnVyrDMSelecao::ShowSelecionar(const QStringList&) {
    // Whatever happens in the dialog, the eighteen hidden parameters come back.
    TnCopiaSelecao guarda(nSelecao);
    // Has to come before the deletions below, or the hidden pairs would be missing from the copy.
    FCopia.Assign(nSelecao);
    while (nSelecao.Count() > QuantidadeDeParametrosMostrar()) nSelecao.DeletarParam(nSelecao.Nome(nSelecao.Count() - 1));
    const bool ok = TnDMSelecao::ShowSelecionar({nSelecao.Nome(0), nSelecao.Nome(1)});
    if (ok) guarda.Confirmar();
    FCopia.Limpar();
    return ok;
}

void TnVyrDMSelecao::FormCloseQuery(TnDialogoSelecao& dialogo, bool& podeFechar) {
    TnDMSelecao::FormCloseQuery(dialogo, podeFechar);
    if (!podeFechar || !dialogo.Confirmado()) return;
    const QString textoInicio = dialogo.TextoControle(0), textoFim = dialogo.TextoControle(1);
    // A blank side leaves the period open, so there is no order to check.
    if (textoInicio.trimmed().isEmpty() || textoFim.trimmed().isEmpty()) return;
    // Equal dates pass, which allows a period of one day.
    if (DataOu(textoFim, 0) < DataOu(textoInicio, 1)) {
        if (dialogo.PodeFocar(0)) dialogo.Focar(0);
        throw EnErro(nMensagem(QStringLiteral("nVyrSPeriodoSelecaoInvalido")));
    }
}

void TnVyrDMSelecao::CopiarParaTodosOsPares(const TnDialogoSelecao& dialogo) {
    const QVariant inicio = dialogo.Parametros().Valor(0), fim = dialogo.Parametros().Valor(1);
    for (const QString& c : Colunas()) {
        FCopia.CriarParam(c + Inicio, inicio);
        FCopia.CriarParam(c + Fim, fim);
    }
}

bool TnVyrDMSelecao::Atualizar(TnDialogoSelecao& dialogo, const QString& nomes) {
    if (nomes.trimmed().isEmpty()) return false;
    QStringList estendidos = nomes.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Loops over a copy because the body appends to the list. DATATAREFA_MAIORIGUAL, for example,
    // brings in the other nine names ending in _MAIORIGUAL.
    for (const QString& nome : QStringList(estendidos)) {
        if (!FCopia.Existe(nome)) continue;
        const QString lado = nome.endsWith(Inicio, Qt::CaseInsensitive) ? Inicio : Fim;
        for (int par = 1; par < Colunas().size(); ++par) estendidos << Colunas()[par] + lado;
    }
    CopiarParaTodosOsPares(dialogo);
    // The selection holds only the shown pair until now; the full set has to be back before the
    // base receives the extended names.
    nSelecao.Assign(FCopia);
    return TnDMSelecao::Atualizar(dialogo, estendidos.join(QLatin1Char(';')));
}

void TnVyrDMSelecao::DepoisConfirmacao(TnDialogoSelecao& dialogo) {
    TnDMSelecao::DepoisConfirmacao(dialogo);
    // A confirmation without changes skips Atualizar: the pairs are set here too.
    CopiarParaTodosOsPares(dialogo);
    nSelecao.Assign(FCopia);
    TnDMDBXDataModel& relatorio = nDMDBXDataModel();
    for (int i = 0; i < nSelecao.Count(); ++i) {
        const QString p = nSelecao.Nome(i);
        const QString texto = nSelecao.PegarTexto(p);
        // Each parameter fills four variables with the same text: for DATAREQ_MENORIGUAL they are
        // gDATAREQ_MENORIGUAL, pDATAREQ_MENORIGUAL, pDATAREQ_MENORIGUAL_Pad and
        // gDATAREQ_MENORIGUALAtiva.
        relatorio.SetExternalVar(QLatin1Char('g') + p, texto);
        relatorio.SetExternalVar(QLatin1Char('p') + p, texto);
        relatorio.SetExternalVar(QLatin1Char('p') + p + QStringLiteral("_Pad"), texto);
        relatorio.SetExternalVar(QLatin1Char('g') + p + QStringLiteral("Ativa"), texto);
    }
    // Reads a variable the loop has just set, so it has to follow the loop.
    CarregarDataPeridoAtivo(relatorio.ExternalVar(QStringLiteral("gDATATAREFA_MAIORIGUAL")));
    if (nJanelaPrincipal) nJanelaPrincipal->ConfigurarVisualMenu();
}
