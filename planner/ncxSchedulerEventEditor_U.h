// The appointment editor: title, place, period, label, message, conclusion,
// the destination users (one, or a list or range booking the appointment for
// several), the contact or, outside the standard edition, the person and the
// property, and the recurrence. It writes through the agenda register; the
// menu's warning timer is off while it is open.
#pragma once

#include "nFrmMenuHalvern_U.h"
#include "nModeloAgenda_U.h"
#include "nVisaoAgenda_U.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TnEditor;
class TnEditorPesquisa;
struct TnCondicaoSQL;
class TnVyrDMAgendaUsuario;

class TncxSchedulerEventEditor : public QDialog {
    Q_OBJECT
public:
    // evento null: a new appointment over the period.
    TncxSchedulerEventEditor(TnVyrDMAgendaUsuario& agenda, const TnEventoAgenda* evento,
                             const TnPeriodoAgenda& periodo, QWidget* parent = nullptr);
    ~TncxSchedulerEventEditor() override;

    // "3;5;8" -> 3 and "5;8"; "3..8" -> 3 and "4..8"; "3..5;8" -> 3 and "4..5;8".
    static std::pair<QString, QString> DividirUsuarios(const QString& texto);
    // The labels offered, "caption=colour".
    static QStringList Rotulos();

    QLineEdit* edAssunto;
    QLineEdit* edLocal;
    QComboBox* cbRotulo;
    QDateTimeEdit* edInicio;
    QDateTimeEdit* edFim;
    QCheckBox* cbDiaInteiro;
    QCheckBox* cxCheckBoxConcluida;
    QPlainTextEdit* edMensagem;
    QLineEdit* edUsuario;
    QLabel* lbNomeUsuario;
    TnEditor* FFraContato = nullptr;
    TnEditor* FFraTipoPessoa = nullptr;
    TnEditor* FFraCODIGOPESSOAFIN = nullptr;
    TnEditor* FFraCodigoImovel = nullptr;
    QPushButton* btnRecorrencia;
    QPushButton* btnOk;
    QString Regra;   // the recurrence chosen
    // 1, set by the opener: as the editor goes and the menu's timer comes back
    // on, the timer's step runs at once, so due warnings show without waiting.
    int Tag = 0;

    void accept() override;
    // The recurrence dialog over the rule; false when given up.
    bool EditarRecorrencia();
    // The person lookup's filter: the persons of the type chosen (3: the
    // interested parties the user may see); no type chosen, all of them.
    void DepoisCriarFiltroCODIGOPESSOAFIN(TnEditorPesquisa& sender, TnCondicaoSQL& filtro);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Montar();
    void Carregar();
    TnEditor* CriarEditorCampo(const QString& campo, QWidget* pai, const QString& consulta = {},
                               const QString& resultado = {});
    void ControlChange();
    void MostrarNomeUsuario();
    void Gravar();
    void Escrever(const QString& campo, const QVariant& valor);

    TnVyrDMAgendaUsuario& FAgenda;
    std::optional<TnEventoAgenda> FEvento;
    TnPeriodoAgenda FPeriodo;
    int FProduto = 0;
    std::optional<TnPausaTimerMenu> FPausa;
};
