// The reminder window ("Lembrete"): the logged user's due appointments not
// concluded, concluded one by one, several or all, opened in the editor, or
// snoozed by an amount typed or chosen. Changes go through the agenda
// register, so its rights, checks and groups hold.
#pragma once

#include "nFrmMenuHalvern_U.h"
#include "nModeloAgenda_U.h"

#include <QDialog>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class TnVyrDMAgendaUsuario;

class TncxSchedulerEventReminder : public QDialog {
    Q_OBJECT
public:
    TncxSchedulerEventReminder(TnVyrDMAgendaUsuario& agenda, QWidget* owner);
    ~TncxSchedulerEventReminder() override;

    // The moment taken as now (the clock unless a test says otherwise).
    std::function<QDateTime()> Agora = [] { return QDateTime::currentDateTime(); };
    // Opens the appointment in the agenda's editor and returns when it closes.
    std::function<void(const TnEventoAgenda&)> AbrirEditor;
    // The agenda shows the day (it lists the month around it).
    std::function<void(const QDate&)> MostrarDia;

    void CriarListEventos();
    void UpdateEventFromReminder();
    int Linhas() const { return int(FEventos.size()); }
    const TnEventoAgenda& Evento(int linha) const { return FEventos.at(linha); }

    // ---- The window's actions, as its buttons and menu run them
    void AbrirItem();
    void Concluir();
    void ConcluirTudo();
    void Remarcar();
    void SelecionarTodos();
    void RetirarSelecao();

    QTreeWidget* cxMCListBox1;
    QComboBox* cxComboBox;
    QLabel* Image1;
    QLabel* LblTitulo;
    QLabel* LblInfo;
    QProgressBar* Gauge;
    QPushButton* cxButton1;   // Concluir Tudo
    QPushButton* cxButton2;   // Concluir
    QPushButton* cxButton3;   // Abrir Item
    QPushButton* cxButton4;   // Remarcar
    QMenu* PopupMenu;

    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Montar();
    void cxMCListBox1Click();
    void HabilitarAcoes(bool ligado);
    void SemSelecao();
    QList<int> LinhasSelecionadas() const;
    int LinhaFocada() const;
    // The listed appointment, with the agenda showing its day; nullopt when
    // the agenda does not hold it.
    std::optional<TnEventoAgenda> Localizar(int linha, QDate& diaAnterior);
    void AtualizarAgenda(const QDate& dia);
    void RemarcarEvento(const TnEventoAgenda& evento, int quantidade, const QString& texto);
    void ConcluirLinhas(const QList<int>& linhas);
    void Progresso(int k, int n);
    void PopupMenuPopup();

    TnVyrDMAgendaUsuario& FAgenda;
    QList<TnEventoAgenda> FEventos;
    std::optional<TnPausaTimerMenu> FPausa;
};
