/*
 * Turns an RRULE text into form controls and the controls back into RRULE text. The constructor
 * builds the widgets and then has Carregar spread the parts of the rule over them; Habilitar greys
 * out what the chosen frequency and ending do not use. Regra reads the controls back, and accept
 * validates that text before the dialog closes. The remove button sets FRemovida and closes
 * without validating, after which Regra answers empty. The ids of the radio buttons tie these
 * steps together: they index Frequencias and select the branches in Habilitar and Regra, so ids,
 * tables and branches have to change together.
 */
#include "ncxSchedulerRecurrenceEventEditor_U.h"

#include "nDialogo_U.h"
#include "nExcecao_U.h"
#include "nModeloAgenda_U.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

const char* const Frequencias[] = {"DAILY", "WEEKLY", "MONTHLY", "YEARLY"};
// Monday comes first to match QDate::dayOfWeek, which counts from 1 for Monday: entry i is weekday
// i + 1.
const char* const Dias[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};
const char* const NomesDias[] = {"Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado", "Domingo"};

QRadioButton* Opcao(QButtonGroup* grupo, int id, const QString& texto, QWidget* pai) {
    auto* b = new QRadioButton(texto, pai);
    grupo->addButton(b, id);
    return b;
}

}  // namespace

TncxSchedulerRecurrenceEventEditor::TncxSchedulerRecurrenceEventEditor(const QString& regra, const QDate& inicio,
                                                                       QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmRecorrencia"));
    setWindowTitle(QStringLiteral("Recorrência do Compromisso"));
    auto* layout = new QVBoxLayout(this);

    auto* padrao = new QGroupBox(QStringLiteral("Padrão de recorrência"), this);
    auto* gp = new QGridLayout(padrao);
    Frequencia = new QButtonGroup(this);
    const char* const textos[] = {"&Diária", "&Semanal", "&Mensal", "&Anual"};
    for (int i = 0; i < 4; ++i) gp->addWidget(Opcao(Frequencia, i, QString::fromUtf8(textos[i]), padrao), i, 0);
    auto* acada = new QHBoxLayout;
    Intervalo = new QSpinBox(padrao);
    Intervalo->setObjectName(QStringLiteral("Intervalo"));
    Intervalo->setRange(1, 99);
    acada->addWidget(new QLabel(QStringLiteral("A cada"), padrao));
    acada->addWidget(Intervalo);
    acada->addWidget(new QLabel(QStringLiteral("período(s)"), padrao));
    acada->addStretch();
    gp->addLayout(acada, 0, 1);
    auto* dias = new QGridLayout;
    for (int i = 0; i < 7; ++i) {
        DiasSemana[i] = new QCheckBox(QString::fromUtf8(NomesDias[i]), padrao);
        DiasSemana[i]->setObjectName(QStringLiteral("Dia%1").arg(Dias[i]));
        dias->addWidget(DiasSemana[i], i / 4, i % 4);
    }
    gp->addLayout(dias, 1, 1, 3, 1);
    layout->addWidget(padrao);

    auto* fim = new QGroupBox(QStringLiteral("Intervalo da recorrência"), this);
    auto* gf = new QGridLayout(fim);
    Termino = new QButtonGroup(this);
    gf->addWidget(Opcao(Termino, 0, QStringLiteral("Sem data de té&rmino"), fim), 0, 0);
    gf->addWidget(Opcao(Termino, 1, QStringLiteral("Termina &após"), fim), 1, 0);
    Contagem = new QSpinBox(fim);
    Contagem->setObjectName(QStringLiteral("Contagem"));
    Contagem->setRange(1, 999);
    Contagem->setSuffix(QStringLiteral(" ocorrência(s)"));
    gf->addWidget(Contagem, 1, 1);
    gf->addWidget(Opcao(Termino, 2, QStringLiteral("Termina &em"), fim), 2, 0);
    Ate = new QDateEdit(fim);
    Ate->setObjectName(QStringLiteral("Ate"));
    Ate->setCalendarPopup(true);
    gf->addWidget(Ate, 2, 1);
    layout->addWidget(fim);

    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    QPushButton* remover = botoes->addButton(QStringLiteral("&Remover Recorrência"), QDialogButtonBox::DestructiveRole);
    remover->setObjectName(QStringLiteral("btnRemover"));
    remover->setEnabled(!regra.isEmpty());
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Calls the base accept, not the override, so the empty rule of a removal does not go through
    // Validar.
    connect(remover, &QPushButton::clicked, this, [this] {
        FRemovida = true;
        QDialog::accept();
    });
    layout->addWidget(botoes);
    connect(Frequencia, &QButtonGroup::idClicked, this, [this] { Habilitar(); });
    connect(Termino, &QButtonGroup::idClicked, this, [this] { Habilitar(); });
    // Comes last because it checks buttons and sets values in the widgets created above.
    Carregar(regra, inicio);
}

void TncxSchedulerRecurrenceEventEditor::Carregar(const QString& regra, const QDate& inicio) {
    QHash<QString, QString> partes;
    // Normalised first, so the keys can be looked up in upper case: "freq=weekly;count=4" gives
    // FREQ and COUNT.
    for (const QString& p : TnRecorrencia::Normalizar(regra).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        partes.insert(p.section(QLatin1Char('='), 0, 0), p.section(QLatin1Char('='), 1));
    // Weekly is kept when FREQ is missing or is none of the four known values.
    int freq = 1;
    for (int i = 0; i < 4; ++i)
        if (partes.value(QStringLiteral("FREQ")) == QLatin1String(Frequencias[i])) freq = i;
    Frequencia->button(freq)->setChecked(true);
    // A missing INTERVAL reads as 1, and text that is not a number reads as 0 and is raised to 1.
    Intervalo->setValue(qMax(1, partes.value(QStringLiteral("INTERVAL"), QStringLiteral("1")).toInt()));
    const QStringList dias = partes.value(QStringLiteral("BYDAY")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Without BYDAY the weekday of the start is ticked: a Wednesday start has dayOfWeek 3, so i =
    // 2 and WE is checked.
    for (int i = 0; i < 7; ++i)
        DiasSemana[i]->setChecked(dias.isEmpty() ? inicio.dayOfWeek() == i + 1 : dias.contains(QLatin1String(Dias[i])));
    // Starting values for the two endings; the branch below overwrites the one the rule uses, and
    // the other keeps a sensible proposal.
    Contagem->setValue(10);
    Ate->setDate(inicio.addMonths(1));
    if (partes.contains(QStringLiteral("COUNT"))) {
        Termino->button(1)->setChecked(true);
        Contagem->setValue(partes.value(QStringLiteral("COUNT")).toInt());
    } else if (partes.contains(QStringLiteral("UNTIL"))) {
        Termino->button(2)->setChecked(true);
        // The first eight characters are the date: "20271231T235959" gives 31 December 2027 and
        // the time is dropped.
        Ate->setDate(QDate::fromString(partes.value(QStringLiteral("UNTIL")).left(8), QStringLiteral("yyyyMMdd")));
    } else {
        Termino->button(0)->setChecked(true);
    }
    // Needed because idClicked fires on user clicks and not on the setChecked calls above.
    Habilitar();
}

// Disabling leaves ticks and values alone, so going back to an option brings its earlier choice
// back.
void TncxSchedulerRecurrenceEventEditor::Habilitar() {
    for (QCheckBox* c : DiasSemana) c->setEnabled(Frequencia->checkedId() == 1);
    Contagem->setEnabled(Termino->checkedId() == 1);
    Ate->setEnabled(Termino->checkedId() == 2);
}

// Parts at their default are left out. Weekly, every 2, Monday and Wednesday, after 4 gives
// "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;COUNT=4".
QString TncxSchedulerRecurrenceEventEditor::Regra() const {
    if (FRemovida) return {};
    // checkedId is -1 when no button is checked; qMax keeps the index inside the table.
    QStringList r{QStringLiteral("FREQ=%1").arg(QLatin1String(Frequencias[qMax(0, Frequencia->checkedId())]))};
    if (Intervalo->value() > 1) r << QStringLiteral("INTERVAL=%1").arg(Intervalo->value());
    if (Frequencia->checkedId() == 1) {
        QStringList dias;
        for (int i = 0; i < 7; ++i)
            if (DiasSemana[i]->isChecked()) dias << QLatin1String(Dias[i]);
        if (!dias.isEmpty()) r << QStringLiteral("BYDAY=") + dias.join(QLatin1Char(','));
    }
    if (Termino->checkedId() == 1) r << QStringLiteral("COUNT=%1").arg(Contagem->value());
    // The end of the day is written so that an occurrence at any hour of the last date still falls
    // within the rule.
    if (Termino->checkedId() == 2) r << QStringLiteral("UNTIL=%1T235959").arg(Ate->date().toString(QStringLiteral("yyyyMMdd")));
    return r.join(QLatin1Char(';'));
}

// A rule the agenda cannot keep is refused here, with the reason.
void TncxSchedulerRecurrenceEventEditor::accept() {
    try {
        TnRecorrencia::Validar(Regra());
    } catch (const EnErro& e) {
        nShowMessage(e.Mensagem());
        return;
    }
    QDialog::accept();
}
