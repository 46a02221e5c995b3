/*
 * Turns a class name into a screen. CriarForm makes the data module, picks a form by the module's
 * kind and records it in Abertos; ShowForm first looks there for one to reuse, then sizes, hosts
 * or shows the new form. Factories registered by packages supply special forms and are dropped
 * when their package closes. Ownership of the module passes to the form along the way, while the
 * two modal functions at the end leave it with the caller.
 */
#include "nFormularios_U.h"

#include "nDMDataSet_U.h"
#include "nDMPlanilha_U.h"
#include "nDMPowerParam_U.h"
#include "nDialogoJanela_U.h"
#include "nEstadoJanela_U.h"
#include "nDireitoUsuario_U.h"
#include "nExcecao_U.h"
#include "nFrmConGrid_U.h"
#include "nFrmMenuHalvern_U.h"
#include "nFrmPlanilha_U.h"
#include "nFrmPowerParam_U.h"
#include "nFrmVisDataSet_U.h"
#include "nGancho_U.h"
#include "nRegistroClasse_U.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>

std::function<void(QWidget*)> FAtivarForm;
TnCriarFormDM FCriarFormDM;

namespace {

// Built on first use, because the registration macros run during static initialization, before any
// fixed order can be relied on. It is never deleted, so it can still be used during program exit.
QMap<QString, TnFabricaForm>& Fabricas() {
    static auto* f = new QMap<QString, TnFabricaForm>;
    return *f;
}

QMap<QString, TnFabricaFormProcesso>& FabricasProcesso() {
    static auto* f = new QMap<QString, TnFabricaFormProcesso>;
    return *f;
}

// Which package registered each form class: closing it forgets them while its
// code is still loaded (a factory left behind would point into nothing).
QMap<QString, QString>& PacotesDasFabricas() {
    static auto* p = [] {
        auto* novo = new QMap<QString, QString>;
        nRegistrarGancho(novo, [](void*, const QString& pacote) {
            for (auto it = PacotesDasFabricas().begin(); it != PacotesDasFabricas().end();) {
                if (it.value().compare(pacote, Qt::CaseInsensitive) == 0) {
                    // The package map does not say which kind of form a name stands for, so the
                    // name is removed from both registries.
                    Fabricas().remove(it.key());
                    FabricasProcesso().remove(it.key());
                    // erase answers the next entry, which is why the iterator advances only in the
                    // other branch.
                    it = PacotesDasFabricas().erase(it);
                } else {
                    ++it;
                }
            }
        });
        return novo;
    }();
    return *p;
}

// Form turns null by itself when the widget is destroyed. Dead entries stay in the list until the
// next CriarForm, so readers must test the pointer.
struct TnAberto {
    QPointer<QWidget> Form;
    QString Classe;
    QString Parametro;
};

QList<TnAberto>& Abertos() {
    static auto* l = new QList<TnAberto>;
    return *l;
}

QString Titulo(QWidget* parent) {
    const QWidget* w = parent ? parent->window() : nullptr;
    return w && !w->windowTitle().isEmpty() ? w->windowTitle() : QGuiApplication::applicationDisplayName();
}

// Class names match in any case but parameters must be identical: "tarefa" finds "Tarefa", while
// parameter "a" does not find "A".
QWidget* Aberto(const QString& classe, const QString& parametro) {
    for (const TnAberto& a : Abertos())
        if (a.Form && a.Classe.compare(classe, Qt::CaseInsensitive) == 0 && a.Parametro == parametro) return a.Form;
    return nullptr;
}

void Ativar(QWidget* w) {
    if (FAtivarForm) {
        FAtivarForm(w);
        return;
    }
    w->window()->show();
    w->window()->raise();
    w->window()->activateWindow();
}

// The busy cursor while a screen is made (its data set read); gone however it ends.
class TnCursorOcupado {
public:
    TnCursorOcupado() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~TnCursorOcupado() { QGuiApplication::restoreOverrideCursor(); }
    TnCursorOcupado(const TnCursorOcupado&) = delete;
    TnCursorOcupado& operator=(const TnCursorOcupado&) = delete;
};

// A fair first size: what the form asks for, within the screen.
void Dimensionar(QWidget* w) {
    // On a screen with 1920x1080 available the limit is 1728x972, so a hint of 2000x600 becomes
    // 1728x600.
    QSize s = w->sizeHint();
    if (const QScreen* tela = QGuiApplication::primaryScreen()) s = s.boundedTo(tela->availableSize() * 0.9);
    w->resize(s);
}

}  // namespace

void nMostrarMensagem(QWidget* parent, const QString& texto, TnTipoDialogo tipo) {
    const QString titulo = Titulo(parent);
    // The program's message windows, as its questions; a plain box without them.
    if (auto* janela = dynamic_cast<TnDialogoJanela*>(nServicoDialogo())) {
        janela->MessageDlg(texto, tipo, {QStringLiteral("OK")}, 0, 0, titulo);
        return;
    }
    switch (tipo) {
    case mtError: QMessageBox::critical(parent, titulo, texto); break;
    case mtWarning: QMessageBox::warning(parent, titulo, texto); break;
    default: QMessageBox::information(parent, titulo, texto);
    }
}

QString nMensagemErro(const std::exception& e) {
    // EnErro carries its text as a QString; the plain bytes of other exceptions are decoded with
    // the system's local encoding.
    if (const auto* n = dynamic_cast<const EnErro*>(&e)) return n->Mensagem();
    return QString::fromLocal8Bit(e.what());
}

void nRegistrarForm(const QString& nomeClasse, const TnFabricaForm& fabrica) {
    // Keys are kept in upper case and each lookup converts the same way, so case never matters.
    // Registering a name again replaces its factory.
    Fabricas().insert(nomeClasse.toUpper(), fabrica);
    PacotesDasFabricas().insert(nomeClasse.toUpper(), nPacoteCorrente());
}

bool nFormRegistrado(const QString& nomeClasse) { return Fabricas().contains(nomeClasse.toUpper()); }

void nRegistrarFormProcesso(const QString& nomeClasse, const TnFabricaFormProcesso& fabrica) {
    FabricasProcesso().insert(nomeClasse.toUpper(), fabrica);
    PacotesDasFabricas().insert(nomeClasse.toUpper(), nPacoteCorrente());
}

bool nFormProcessoRegistrado(const QString& nomeClasse) { return FabricasProcesso().contains(nomeClasse.toUpper()); }

TnFabricaFormProcesso nFabricaFormProcesso(const QString& nomeClasse) {
    const auto it = FabricasProcesso().constFind(nomeClasse.toUpper());
    if (it == FabricasProcesso().constEnd()) throw EnErro(QStringLiteral("Formulário não registrado: %1").arg(nomeClasse));
    return *it;
}

QString nClasseForm(const TnDM& dm) { return dm.property("ClasseForm").toString(); }

TnFrmVisDataSet* nCriarFormDataSet(TnDMDataSet* dm, bool dono, QWidget* parent) {
    // A data set the caller already opened is left as it is.
    if (!dm->nClientDataSet->Active()) dm->Abrir();
    const TnTipoForm tipo = dm->TipoForm();
    // A class named by the module goes before its TipoForm, and must be registered: there is no
    // fallback to a standard form.
    const QString classe = nClasseForm(*dm);
    TnFrmVisDataSet* f = nullptr;
    if (!classe.isEmpty()) {
        const auto it = Fabricas().constFind(classe.toUpper());
        if (it == Fabricas().constEnd()) {
            // No form exists yet to take the module over, so with dono it has to be freed here.
            if (dono) delete dm;
            throw EnErro(QStringLiteral("Formulário não registrado: %1").arg(classe));
        }
        f = (*it)(dm, dono, parent);
    } else if (tipo == ntfConGrid || tipo == ntfConPersonalizado) {
        f = new TnFrmConGrid(dm, dono, parent);
    } else {
        f = new TnFrmVisDataSet(dm, dono, parent);
    }
    try {
        f->Montar();
    } catch (...) {
        // Montar runs after the constructor, so the half-built form must be deleted by hand; with
        // dono the module goes with it.
        delete f;
        throw;
    }
    return f;
}

QWidget* CriarForm(const QString& nomeClasse, TnAction* action, int estilo, const QString& parametro) {
    const TnCursorOcupado ocupado;
    std::unique_ptr<TnDM> dm = nCriarDMDoUsuario(nomeClasse, action, parametro);
    if (!dm) throw EnErro(QStringLiteral("Classe não registrada: %1").arg(nomeClasse));
    const QString nome = dm->NomeClasse();
    QWidget* w = nullptr;
    if (auto* ds = qobject_cast<TnDMDataSet*>(dm.get())) {
        // Released before the call because, with dono true, the form side becomes the owner;
        // keeping it here too would free it twice.
        dm.release();
        w = nCriarFormDataSet(ds, true);
    } else if (auto* processo = qobject_cast<TnDMPowerParam*>(dm.get())) {
        // The form is made while dm still owns the module, so an exception here frees it. Only
        // then does it become the form's child.
        TnFrmPowerParam* f = nCriarFormProcesso(processo);
        dm.release()->setParent(f);   // freed with its form
        w = f;
    } else if (qobject_cast<TnDMPlanilha*>(dm.get())) {
        w = new TnFrmPlanilha(std::unique_ptr<TnDMPlanilha>(static_cast<TnDMPlanilha*>(dm.release())));
    } else if (FCriarFormDM) {
        w = FCriarFormDM(std::move(dm), estilo, nullptr);
    }
    // Reached when no hook is set or the hook answered null.
    if (!w) throw EnErro(QStringLiteral("A classe %1 não tem formulário").arg(nomeClasse));
    // Removes the menu's shortcut mark: "&Tarefas" becomes "Tarefas".
    if (action && !action->Caption.isEmpty()) w->setWindowTitle(QString(action->Caption).remove(QLatin1Char('&')));
    Abertos().removeIf([](const TnAberto& a) { return a.Form.isNull(); });
    Abertos().append({w, nome, parametro});
    return w;
}

QWidget* ShowForm(const QString& nomeClasse, TnAction* action, int estilo, const QString& parametro) {
    // A modal call always builds a new form, even when the same screen is already open.
    if (estilo != nefModal)
        if (QWidget* aberto = Aberto(nomeClasse, parametro)) {
            Ativar(aberto);
            return aberto;
        }
    QWidget* w = CriarForm(nomeClasse, action, estilo, parametro);
    // Closing destroys the form, which also empties its entry in Abertos and ends the modal loop
    // below.
    w->setAttribute(Qt::WA_DeleteOnClose);
    Dimensionar(w);
    const bool hospedado = estilo == nefNormal && FHospedarForm;
    // Hosted first: a screen in the main window keeps no size of its own.
    if (hospedado) FHospedarForm(w);
    // Comes after Dimensionar so that a kept geometry overrides the first size. The key is the
    // name held by the class itself, so the case typed by the caller does not split the kept
    // state.
    nLembrarJanela(*w, nFindClass(nomeClasse)->Nome());
    if (estilo == nefModal) {
        QEventLoop laco;
        QObject::connect(w, &QObject::destroyed, &laco, &QEventLoop::quit);
        w->setWindowModality(Qt::ApplicationModal);
        w->show();
        laco.exec();
        // The form was destroyed before the loop ended, so there is no pointer to give back.
        return nullptr;
    }
    if (!hospedado) w->show();
    if (auto* f = qobject_cast<TnFrmVisDataSet*>(w)) f->SetarFocoPrimeiro();
    return w;
}

QList<QWidget*> nFormsAbertos() {
    QList<QWidget*> r;
    for (const TnAberto& a : Abertos())
        if (a.Form) r << a.Form;
    return r;
}

namespace {

// Shows the form modally until it closes.
void ExibirModal(TnFrmVisDataSet& f) {
    QEventLoop laco;
    // Waits for Fechado rather than destruction, since the caller's unique_ptr owns the form and
    // frees it later.
    QObject::connect(&f, &TnFrmVisDataSet::Fechado, &laco, &QEventLoop::quit);
    Dimensionar(&f);
    f.setWindowModality(Qt::ApplicationModal);
    f.show();
    f.SetarFocoPrimeiro();
    laco.exec();
}

}  // namespace

void nMostrarDataSetModal(TnDMDataSet& dm) {
    std::unique_ptr<TnFrmVisDataSet> f(nCriarFormDataSet(&dm, false));
    ExibirModal(*f);
}

bool nMostrarCadastroModal(TnDMDataSet& dm, const std::function<void()>& preparar) {
    std::unique_ptr<TnFrmVisDataSet> f(nCriarFormDataSet(&dm, false));
    // Runs with the form built on dm but not yet visible.
    preparar();
    bool gravado = false;
    // Saving closes the form, and closing ends the loop in ExibirModal. Closing without saving
    // leaves gravado false. The captured locals stay valid because ExibirModal does not return
    // before that.
    QObject::connect(f.get(), &TnFrmVisDataSet::Gravado, f.get(), [&] {
        gravado = true;
        f->close();
    });
    ExibirModal(*f);
    return gravado;
}
