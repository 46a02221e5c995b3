/*
 * Builds groups of panels on demand and docks them in the inquiry's window. A side button's
 * handler first drops what is docked through LiberarPaineis, then makes its panels with
 * CriarPainel and docks them if a form exists. FPaineis holds the ownership, while FGeral and its
 * siblings are plain pointers into it, so both are always cleared together. The company code
 * travels between the groups in the parameter named by ParamEmpresa.
 */
#include "nVyrDPConsultaGeral_U.h"

#include "nDireitoUsuario_U.h"
#include "nExcecao_U.h"
#include "nRegistroClasse_U.h"
#include "nVyrConsultaGeral_U.h"

namespace {

const char* const ParamEmpresa = "pCodigoEmpresa";
// The parameter the panels are made with: they know they sit in the inquiry.
const char* const CriadoPor = "DPConsultaGeral";

}   // namespace

TnVyrDPConsultaGeral::TnVyrDPConsultaGeral(QObject* owner) : TnDMPowerParam(owner) {
    npqPowerParam.Caption = QStringLiteral("Consulta Geral");
    npqPowerParam.Adicionar(ParamEmpresa, {}, ntcDefault, ftInteger).Visivel = false;
}

TnVyrDPConsultaGeral::~TnVyrDPConsultaGeral() { LiberarPaineis(); }

TnPerModulos TnVyrDPConsultaGeral::Modulos() { return nVyrModulosConsultaGeral(); }

TnDefinicaoForm TnVyrDPConsultaGeral::Definicao() {
    TnDefinicaoForm d;
    d.DefAdic.Menus = {
        {.Caption = "Consulta Geral", .Category = "03 Consultas", .ShortCutStr = "Shift+Ctrl+F11", .ImageIndex = 182}};
    d.DataSet.Caption = QStringLiteral("Consulta Geral");
    return d;
}

void TnVyrDPConsultaGeral::Executar() {
    TnDMPowerParam::Executar();
    LiberarPaineis();
}

void TnVyrDPConsultaGeral::DepoisConfigurar(TnFormulario& form) {
    TnDMPowerParam::DepoisConfigurar(form);
    form.CriarBotaoLateral(QStringLiteral("&Geral"), 77, [this] { btnExGeralClick(); });
    form.CriarBotaoLateral(QStringLiteral("&Adm / Fin"), 217, [this] { btnExAdmFinClick(); });
}

// The docked forms go with the inquiry's form, before their panels.
void TnVyrDPConsultaGeral::DoFormDestroy() { LiberarPaineis(); }

TnDMPowerParam* TnVyrDPConsultaGeral::CriarPainel(const QString& nomeClasse, TnDMPowerParam*& campo) {
    // A screen opened from another: the user's right to it counts.
    std::unique_ptr<TnDM> dm = nCriarDMDoUsuario(nomeClasse, nullptr, QString::fromLatin1(CriadoPor));
    auto* painel = qobject_cast<TnDMPowerParam*>(dm.get());
    // The unique_ptr still owns the object here, so a class of the wrong kind is freed by the
    // throw and neither FPaineis nor campo changes.
    if (!painel) throw EnErro(QStringLiteral("A classe %1 não é um processo.").arg(nomeClasse));
    FPaineis.push_back(std::move(dm));
    campo = painel;
    return painel;
}

void TnVyrDPConsultaGeral::LiberarPaineis() {
    if (Form()) Form()->LiberarEncaixados();
    // The plain pointers go to null before the owners are cleared, so none is left pointing at a
    // destroyed panel.
    FGeral = FHistCont = FFaturamento = FFinanceiro = FCustos = nullptr;
    FPaineis.clear();
}

void TnVyrDPConsultaGeral::btnExGeralClick() {
    LiberarPaineis();
    TnDMPowerParam* painel = CriarPainel(QStringLiteral("TnVyrDPConsultaGeralEmpresa"), FGeral);
    if (Form()) Form()->EncaixarProcesso(*painel);
}

void TnVyrDPConsultaGeral::btnExAdmFinClick() {
    // Only a Geral panel shown now hands its company on.
    const QString empresa = FGeral ? FGeral->GetAsString(QLatin1String(ParamEmpresa)).trimmed() : QString();
    // The company had to be read before this call, which sets FGeral to null. On a second click in
    // a row there is no Geral panel, so the new panels open without a company.
    LiberarPaineis();
    const std::pair<const char*, TnDMPowerParam**> grupo[] = {
        {"TnVyrDPConsultaGeralFaturamento", &FFaturamento},
        {"TnVyrDPConsultaGeralFinanceiro", &FFinanceiro},
        {"TnVyrDPConsultaGeralCustos", &FCustos},
        {"TnVyrDPConsultaGeralHistCont", &FHistCont},
    };
    // The order of grupo is the order of creation and docking, hence Faturamento is the one at
    // index 0 activated at the end.
    for (const auto& [classe, campo] : grupo) {
        TnDMPowerParam* painel = CriarPainel(QString::fromLatin1(classe), *campo);
        if (!empresa.isEmpty()) {
            try {
                painel->SetValues(QLatin1String(ParamEmpresa), empresa);
            } catch (const EnErro&) {
                // A code the panel refuses: it opens without it.
            }
        }
        if (Form()) Form()->EncaixarProcesso(*painel);
    }
    if (Form()) Form()->AtivarEncaixado(0);
}

QList<TnDMPowerParam*> TnVyrDPConsultaGeral::Paineis() const {
    QList<TnDMPowerParam*> r;
    // The static_cast holds because CriarPainel stores only objects that passed its qobject_cast.
    for (const auto& p : FPaineis) r << static_cast<TnDMPowerParam*>(p.get());
    return r;
}

N_REGISTRAR_CLASSE(TnVyrDPConsultaGeral)
