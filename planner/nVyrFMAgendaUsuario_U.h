// The agenda screen: the user's appointments in the scheduler view (day,
// week, month or work week, kept per user) beside its date navigator, the
// users sharing the selected appointment, new and changed appointments
// through the editor and the register, the appointment menu (conclude or
// reopen, label, a person's contacts), the search bar, the user selection and
// the reminder window.
#pragma once

#include "nFrmVisDataSet_U.h"
#include "nModeloAgenda_U.h"
#include "nVisaoAgenda_U.h"

#include <QMenu>
#include <QPointer>

class QActionGroup;
class QListWidget;
class QToolButton;
class TnNavegadorDatas;
class TnVyrDMAgendaUsuario;
class TnVyrFraLocalizar;

class TnVyrFMAgendaUsuario : public TnFrmVisDataSet {
    Q_OBJECT
public:
    TnVyrFMAgendaUsuario(TnDMDataSet* dm, bool dono, QWidget* parent = nullptr);
    ~TnVyrFMAgendaUsuario() override;

    static inline const QString NomeComponente = QStringLiteral("nVyrFMAgendaUsuario");

    TnVyrDMAgendaUsuario& Agenda() const;
    TnVisaoAgenda* cxScheduler = nullptr;
    TnNavegadorDatas* DateNavigator = nullptr;
    QListWidget* nListBox = nullptr;
    QMenu* PopupMenu = nullptr;   // the view menu
    QAction* ActLocalizar = nullptr;
    QToolButton* ToolBtnLocalizar = nullptr;
    // The search bar while shown.
    TnVyrFraLocalizar* Localizar() const;
    // The menu the last right-click opened, while it is open.
    QMenu* MenuEvento() const { return FMenuEvento; }
    // The view menu's item of a tag (0 day, 1 week, 2 month, 3 work week).
    QAction* ItemVisao(int tag) const;

    // Raises the refusal when the agenda listed is another user's and the
    // logged user may not book for others.
    void validausuario() const;
    static QString GetNomeUsuario(int codigo);
    static QString SelectMultipla() {
        return QStringLiteral("select CODIGOUSUARIODEST from AGENDAUSUARIO where MULTIPLA = :pMultipla");
    }
    // The list of the users of the selected appointment.
    void cxSchedulerClick();
    // The listing again, and the view over it.
    void Recarregar();

    // ---- Actions
    void actNewEventExecute();
    void ActCfgUsuarioExecute();
    void actDataSetRefreshExecute();
    void actLembreteExecute();
    void TipoCalendrioClick(int tag);
    // Shows the search bar over the scheduler, or closes it with its result.
    void ActLocalizarExecute();
    // The right-click at a point of the scheduler's viewport: the appointment
    // under it selected, then its menu (or the new appointment and the views) opened.
    void cxSchedulerContextPopup(const QPoint& ponto);
    // Concludes the selected appointment, or reopens it when concluded.
    void ControlClickConcluido();
    void ControlClickPessoaContato();
    void AbrirConsultaPessoaContato(int codigo);
    // Whether the appointment counts as concluded: a computed occurrence as its series.
    bool Concluido(const TnEventoAgenda& evento) const;
    // Opens the appointment (or a new one over the period) in the editor; true when stored.
    bool Editar(const TnEventoAgenda* evento, const TnPeriodoAgenda& periodo = {});

protected:
    QWidget* MontarCorpo() override;
    void MontarBarra() override;
    void FormCreate() override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    void LerVisao();
    void GravarVisao();
    void DefinirPeriodo();
    void ConferirPeriodo();
    void NavegadorEscolheu(const QDate& inicio, const QDate& fim);
    void SeguirNavegador();
    QMenu* CriarMenuEvento(const TnEventoAgenda& evento);
    void AdicionarRotulos(QMenu* menu, const TnEventoAgenda& evento);
    int Logado() const;
    void Mover(const TnEventoAgenda& evento, const QDateTime& inicio, const QDateTime& fim);
    void Excluir(const QList<TnEventoAgenda>& eventos);

    TnModeloAgenda FModelo;
    QActionGroup* FGrupoVisao = nullptr;
    QDate FDiaAtual;
    QDate FPeriodoDe, FPeriodoAte;   // the listed period: first day, day after the last
    bool FVisaoLida = false;
    QWidget* FAreaAgenda = nullptr;   // the scheduler with its navigator: what a search result covers
    QPointer<TnVyrFraLocalizar> FLocalizar;
    QPointer<QMenu> FMenuEvento;
};
