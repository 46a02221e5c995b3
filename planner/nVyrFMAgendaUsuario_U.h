// The agenda screen: the user's appointments in the scheduler view (day,
// week, month or work week, kept per user), the users sharing the selected
// appointment, new and changed appointments through the editor and the
// register, the user selection and the reminder window.
#pragma once

#include "nFrmVisDataSet_U.h"
#include "nModeloAgenda_U.h"
#include "nVisaoAgenda_U.h"

class QActionGroup;
class QListWidget;
class QMenu;
class TnVyrDMAgendaUsuario;

class TnVyrFMAgendaUsuario : public TnFrmVisDataSet {
    Q_OBJECT
public:
    TnVyrFMAgendaUsuario(TnDMDataSet* dm, bool dono, QWidget* parent = nullptr);
    ~TnVyrFMAgendaUsuario() override;

    static inline const QString NomeComponente = QStringLiteral("nVyrFMAgendaUsuario");

    TnVyrDMAgendaUsuario& Agenda() const;
    TnVisaoAgenda* cxScheduler = nullptr;
    QListWidget* nListBox = nullptr;
    QMenu* PopupMenu = nullptr;   // the view menu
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
    void actLembreteExecute();
    void TipoCalendrioClick(int tag);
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
    int Logado() const;
    void Mover(const TnEventoAgenda& evento, const QDateTime& inicio, const QDateTime& fim);
    void Excluir(const QList<TnEventoAgenda>& eventos);

    TnModeloAgenda FModelo;
    QActionGroup* FGrupoVisao = nullptr;
    QDate FDiaAtual;
    int FLinhaMeses = 1;
    int FColunaMeses = 1;
    bool FVisaoLida = false;
};
