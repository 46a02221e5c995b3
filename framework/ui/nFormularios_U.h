// Opening screens by class name: the data module made by name, its data set
// opened, the form of its kind built and shown; the registry of form classes
// a consult names for itself; the hooks the main window fills.
#pragma once

#include "nDialogo_U.h"

#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>

class TnAction;
class TnDM;
class TnDMDataSet;
class TnFrmVisDataSet;

enum TnEstiloForm : int {
    nefNormal = 0,   // hosted by the main window (FHospedarForm)
    nefModal = 1,    // a window of its own; ShowForm returns when it closes
    nefJanela = 2,   // a window of its own, not hosted
};

// ---- Messages of the windows (a refused post, a failed action): in the
// program's message window, a message box without it.
void nMostrarMensagem(QWidget* parent, const QString& texto, TnTipoDialogo tipo = mtError);
// The user's text of a failure.
QString nMensagemErro(const std::exception& e);

// ---- Form classes by name. A consult whose form is its own (ntfConPersonalizado)
// names the class in its "ClasseForm" property (set in DataModuleCreate).
using TnFabricaForm = std::function<TnFrmVisDataSet*(TnDMDataSet* dm, bool dono, QWidget* parent)>;
void nRegistrarForm(const QString& nomeClasse, const TnFabricaForm& fabrica);
bool nFormRegistrado(const QString& nomeClasse);
QString nClasseForm(const TnDM& dm);

// In the form's unit: N_REGISTRAR_FORM(TnVyrFCTarefa)
#define N_REGISTRAR_FORM(T)                                                                       \
    namespace {                                                                                   \
    const bool nForm_##T = (nRegistrarForm(QStringLiteral(#T),                                   \
                                           [](TnDMDataSet* dm, bool dono, QWidget* parent) {       \
                                               return static_cast<TnFrmVisDataSet*>(new T(dm, dono, parent)); \
                                           }),                                                    \
                            true);                                                                \
    }

// ---- Process form classes by name: a process whose GetFormClass names one
// gets that form (a host of other forms, say) instead of the framework's.
class TnDMPowerParam;
class TnFrmPowerParam;
using TnFabricaFormProcesso = std::function<TnFrmPowerParam*(TnDMPowerParam& processo, QWidget* parent)>;
void nRegistrarFormProcesso(const QString& nomeClasse, const TnFabricaFormProcesso& fabrica);
bool nFormProcessoRegistrado(const QString& nomeClasse);
// The factory registered for the class; raises EnErro when there is none.
TnFabricaFormProcesso nFabricaFormProcesso(const QString& nomeClasse);

// In the form's unit: N_REGISTRAR_FORM_PROCESSO(TnVyrFPConsultaGeral)
#define N_REGISTRAR_FORM_PROCESSO(T)                                                                 \
    namespace {                                                                                      \
    const bool nFormProcesso_##T = (nRegistrarFormProcesso(QStringLiteral(#T),                      \
                                                           [](TnDMPowerParam& p, QWidget* parent) { \
                                                               return static_cast<TnFrmPowerParam*>( \
                                                                   new T(p, parent));               \
                                                           }),                                      \
                                    true);                                                           \
    }

// The form of the module's kind, built (Montar) and not shown; the data set is
// opened first when it is not. With dono the form frees the module when it goes.
TnFrmVisDataSet* nCriarFormDataSet(TnDMDataSet* dm, bool dono, QWidget* parent = nullptr);

// ---- Screens by class name
// Creates the class's data module (action and parameter given to it), opens
// its data set and builds the form of its kind, not shown; the form owns the
// module. A process or another kind goes to FCriarFormDM. Raises EnErro when
// the class is unknown or has no form.
QWidget* CriarForm(const QString& nomeClasse, TnAction* action = nullptr, int estilo = nefNormal,
                   const QString& parametro = {});
// CriarForm, then shows it: hosted (nefNormal), or as a window of its own.
// A screen of the same class and parameter already open is brought forward.
QWidget* ShowForm(const QString& nomeClasse, TnAction* action = nullptr, int estilo = nefNormal,
                  const QString& parametro = {});
QList<QWidget*> nFormsAbertos();
// What FMostrarCadastroModal runs: the register's form over dm, modal, closed
// once its save action posted; dm stays the caller's.
bool nMostrarCadastroModal(TnDMDataSet& dm, const std::function<void()>& preparar);
// What FMostrarDataSetModal runs.
void nMostrarDataSetModal(TnDMDataSet& dm);

// Where hosted forms go: the main window puts them in sub-windows (defined
// with the main window). Empty: each form is a top-level window.
extern std::function<void(QWidget*)> FHospedarForm;
// Brings an open form forward; empty: raises its window.
extern std::function<void(QWidget*)> FAtivarForm;
// Forms of modules that are neither data sets nor processes; the form takes the module.
using TnCriarFormDM = std::function<QWidget*(std::unique_ptr<TnDM> dm, int estilo, QWidget* parent)>;
extern TnCriarFormDM FCriarFormDM;
