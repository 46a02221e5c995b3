/*
 * Fills the hooks that the rest of the program calls with functions that open windows, so callers
 * need not know the forms behind them. One installing function assigns them in turn, either
 * directly from a function or through a small lambda that adapts the arguments. The two report
 * hooks build a preview destination, record the owner in it and end in ShowReport.
 */
#include "nServicosJanela_U.h"

#include "nAjuda_U.h"
#include "nConfig_U.h"
#include "nDMDataSet_U.h"
#include "nDMSelecao_U.h"
#include "nDialogoJanela_U.h"
#include "nFormulario_U.h"
#include "nFormularios_U.h"
#include "nFrmCfgParam_U.h"
#include "nFrmConGrid_U.h"
#include "nFrmMenuHalvern_U.h"
#include "nFrmPowerParam_U.h"
#include "nFrmProgresso_U.h"
#include "nFrmSelecao_U.h"
#include "nFrmVisDataSet_U.h"
#include "nGerenteTempo_U.h"
#include "nMostrarRelatorio_U.h"
#include "nPaginaInternet_U.h"
#include "nPowerParam_U.h"
#include "nProgresso_U.h"
#include "nRelatorios_U.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMap>

namespace {
// Its address is handed to nDefinirServicoDialogo, so it has static storage and outlives the
// installing call.
TnDialogoJanela ServicoDialogo;
}  // namespace

void nInstalarServicosJanela() {
    nDefinirServicoDialogo(&ServicoDialogo);
    FMostrarDialogoSelecao = &TnFrmSelecao::Mostrar;
    FApresentarProgresso = &TnFrmProgresso::Apresentar;
    FConfigurarPowerParam = [](TnpqPowerParam& conjunto) { return TnpqFormCfgParam::Editar(conjunto); };
    FEditarParametros = [](TnpqPowerParam& conjunto, const QString& titulo) { return nEditarParametros(conjunto, titulo); };
    FAbrirClasse = [](const QString& nomeClasse, TnAction* action) { ShowForm(nomeClasse, action); };
    FAbrirUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    // Help pages live in the program's "Ajuda" folder.
    FMostrarAjuda = [](const QString& pagina) {
        const QFileInfo arquivo(QDir(nConfig().PastaPrograma()).filePath(QStringLiteral("Ajuda/") + pagina));
        // The page opens through the FAbrirUrl hook, so replacing that hook redirects help pages
        // as well.
        if (arquivo.exists())
            FAbrirUrl(QUrl::fromLocalFile(arquivo.absoluteFilePath()));
        else
            nShowMessage(QStringLiteral("Página de ajuda não encontrada: ") + pagina);
    };
    FMostrarCadastroModal = nMostrarCadastroModal;
    FMostrarDataSetModal = nMostrarDataSetModal;
    FCriarGerenteTempo = [] { return std::unique_ptr<TnGerenteTempoBase>(new TnGerenteTempo); };
    FMostrarFormModal = [](const QString& nomeClasse) { ShowForm(nomeClasse, nullptr, nefModal); };
    FEscolherNaConsulta = [](TnDMDataSet& consulta) { return TnFrmConGrid::EscolherEm(consulta); };
    // A register prints its reports over its own data set, named as the reports expect it.
    TnFrmVisDataSet::FImprimirRelatorio = [](const QString& relatorio, TnDMDataSet& dm, QWidget* janela) {
        // The one data set offered goes under this name; a definition that asks for another name
        // will not find it.
        QMap<QString, TnClientDataSet*> dados{{QStringLiteral("nClientDataSet"), dm.nClientDataSet}};
        TnDestinoRelatorio destino = TnDestinoRelatorio::Preview();
        destino.Dono = &dm;
        destino.Parent = janela;
        // No parameters are passed, so the report sees the variables already set.
        ShowReport(relatorio, {}, dados, destino);
    };
    FMostrarRelatorio = [](const TnRelatorio& relatorio, const QVariantMap& parametros,
                           const QMap<QString, TnClientDataSet*>& dados, TnDM* dono) {
        // Parent stays null, which makes ShowReport put the preview over the active window.
        TnDestinoRelatorio destino = TnDestinoRelatorio::Preview();
        destino.Dono = dono;
        ShowReport(relatorio, parametros, dados, destino);
    };
}
