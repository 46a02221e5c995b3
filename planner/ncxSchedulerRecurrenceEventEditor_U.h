// The recurrence of an appointment: daily, weekly on chosen days, monthly or
// yearly every n periods, without end, after a number of occurrences or up
// to a date; kept as the RRULE text the agenda stores.
#pragma once

#include <QDate>
#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QSpinBox;

class TncxSchedulerRecurrenceEventEditor : public QDialog {
    Q_OBJECT
public:
    // regra empty: a new weekly rule on the start's weekday.
    TncxSchedulerRecurrenceEventEditor(const QString& regra, const QDate& inicio, QWidget* parent = nullptr);

    // The rule as chosen; empty after "Remover Recorrência".
    QString Regra() const;
    bool Removida() const { return FRemovida; }

    QButtonGroup* Frequencia;   // 0 daily, 1 weekly, 2 monthly, 3 yearly
    QSpinBox* Intervalo;
    QCheckBox* DiasSemana[7];   // Monday first
    QButtonGroup* Termino;      // 0 never, 1 after a count, 2 up to a date
    QSpinBox* Contagem;
    QDateEdit* Ate;

    void accept() override;

private:
    void Carregar(const QString& regra, const QDate& inicio);
    void Habilitar();

    bool FRemovida = false;
};
