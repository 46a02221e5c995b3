/*
 * Edits dates, dates with time, or months, exchanging them as text with the rest of the program. A
 * date edit has no empty value, so its minimum stands for blank, and the box, Vazio, Texto and
 * SetTexto rely on that same value. Text coming in is tried against several formats, while text
 * going out has one fixed form per mode. FCarregando is on while code sets the value, so that only
 * the user's changes emit Alterado.
 */
#include "nEditorData_U.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// A date edit with an empty state: the minimum shows as blank. Typing a digit
// or opening the calendar on a blank starts from today; Delete blanks it.
class TnCaixaData : public QDateTimeEdit {
public:
    explicit TnCaixaData(QWidget* parent) : QDateTimeEdit(parent) {
        setMinimumDateTime(TnEditorData::Nulo());
        // The special text replaces the minimum on screen. It is a space because an empty string
        // would turn the feature off and show the date.
        setSpecialValueText(QStringLiteral(" "));
        setCalendarPopup(true);
        setDateTime(TnEditorData::Nulo());
    }
    bool Vazia() const { return dateTime() == minimumDateTime(); }
    // Called after a key blanks the date, not when code does.
    std::function<void()> AoLimpar;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (isReadOnly()) return QDateTimeEdit::keyPressEvent(e);
        // Delete blanks the whole date, not just the current section; Backspace does so only when
        // all the text is selected. On a blank date both keys are swallowed.
        if (e->key() == Qt::Key_Delete || (e->key() == Qt::Key_Backspace && (Vazia() || TudoSelecionado()))) {
            if (!Vazia()) {
                setDateTime(minimumDateTime());
                if (AoLimpar) AoLimpar();
            }
            return;
        }
        // Today is filled in and its first section selected before the base class gets the digit,
        // so the digit replaces the day (or the month in MM/yyyy) and the rest stays today's.
        if (Vazia() && !e->text().isEmpty() && e->text()[0].isDigit()) {
            ComecarHoje();
            setCurrentSectionIndex(0);
            lineEdit()->selectAll();
            setSelectedSection(sectionAt(0));
        }
        QDateTimeEdit::keyPressEvent(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        // Without this the calendar would open at the minimum, in January 1800.
        if (Vazia() && !isReadOnly()) ComecarHoje();
        QDateTimeEdit::mousePressEvent(e);
    }

private:
    bool TudoSelecionado() const { return lineEdit()->selectedText().size() == lineEdit()->text().size(); }
    void ComecarHoje() {
        // Read once, so date and time belong to the same instant. Seconds are dropped: 14:37:52
        // starts as 14:37.
        const QDateTime agora = QDateTime::currentDateTime();
        setDateTime(displayFormat().contains(QLatin1Char('h'), Qt::CaseInsensitive) ? QDateTime(agora.date(), QTime(agora.time().hour(), agora.time().minute()))
                                                                          : QDateTime(agora.date(), QTime(0, 0)));
    }
};

QDateTime LerTexto(const QString& texto) {
    const QString t = texto.trimmed();
    // Formats with a time come first, because the date formats below would discard it.
    for (const char* f : {"dd/MM/yyyy hh:mm:ss.zzz", "dd/MM/yyyy hh:mm:ss", "dd/MM/yyyy hh:mm", "yyyy-MM-dd hh:mm:ss",
                          "yyyy-MM-ddThh:mm:ss.zzz", "yyyy-MM-ddThh:mm:ss"}) {
        const QDateTime dt = QDateTime::fromString(t, QString::fromLatin1(f));
        if (dt.isValid()) return dt;
    }
    for (const char* f : {"dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd", "MM/yyyy", "M/yyyy"}) {
        // Only the first ten characters are read, so "05/03/2024 10h" gives 5 March at midnight. A
        // month alone, such as "03/2024", gives its first day.
        const QDate d = QDate::fromString(t.left(10), QString::fromLatin1(f));
        if (d.isValid()) return QDateTime(d, QTime(0, 0));
    }
    return {};
}

}  // namespace

// Midnight on 1 January 1800 therefore can't be held as a real date: it reads as blank.
QDateTime TnEditorData::Nulo() { return QDateTime(QDate(1800, 1, 1), QTime(0, 0)); }

TnEditorData::TnEditorData(QWidget* parent) : TnEditor(parent) {
    auto* caixa = new TnCaixaData(this);
    FEdit = caixa;
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(FEdit);
    l->addStretch();
    setFocusProxy(FEdit);
    caixa->AoLimpar = [this] { Mudou(); };
    connect(FEdit, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!FCarregando) emit Alterado();
    });
    connect(FEdit, &QDateTimeEdit::editingFinished, this, &TnEditor::Concluido);
    // calendarWidget() is null unless the calendar popup is on, so TnCaixaData must turn it on
    // before these connections.
    connect(FEdit->calendarWidget(), &QCalendarWidget::clicked, this, &TnEditor::Concluido);
    connect(FEdit->calendarWidget(), &QCalendarWidget::activated, this, &TnEditor::Concluido);
}

void TnEditorData::Configurar(const TnDescricaoEditor& d) {
    TnEditor::Configurar(d);
    QString formato = QStringLiteral("dd/MM/yyyy");
    if (d.Controle == ntcActDataHora || d.Tipo == ftDateTime) formato = QStringLiteral("dd/MM/yyyy HH:mm");
    // Tested last so that month mode wins over date and time; Texto keeps the same precedence.
    if (d.Controle == ntcMesAno || d.TipoData == ntdMesAno) formato = QStringLiteral("MM/yyyy");
    const QDateTime atual = FEdit->dateTime();
    // Changing the format can alter the value, so it is saved and put back, and neither step
    // counts as an edit.
    FCarregando = true;
    FEdit->setDisplayFormat(formato);
    FEdit->setDateTime(atual);
    FCarregando = false;
    // The sample is cut to the format's length: 10 characters measure "00/00/0000", 16 measure it
    // with the time.
    const int largura = FEdit->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00").left(formato.size())) + 48;
    FEdit->setMinimumWidth(largura);
}

bool TnEditorData::Vazio() const { return FEdit->dateTime() == FEdit->minimumDateTime(); }

void TnEditorData::Limpar() { SetTexto({}); }

QString TnEditorData::Texto() const {
    if (Vazio()) return {};
    const QDateTime dt = FEdit->dateTime();
    // The hidden day may be any, such as today's, so the first is written: March 2024 gives
    // "01/03/2024".
    if (FDescricao.Controle == ntcMesAno || FDescricao.TipoData == ntdMesAno)
        return QDate(dt.date().year(), dt.date().month(), 1).toString(QStringLiteral("dd/MM/yyyy"));
    if (FDescricao.Controle == ntcActDataHora || FDescricao.Tipo == ftDateTime)
        return dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
}

void TnEditorData::SetTexto(const QString& texto) {
    const QDateTime dt = LerTexto(texto);
    FCarregando = true;
    // Text in no known format shows as blank, just like empty text.
    FEdit->setDateTime(dt.isValid() ? dt : Nulo());
    FCarregando = false;
}

QWidget* TnEditorData::Foco() { return FEdit; }

void TnEditorData::SetSomenteLeitura(bool ligado) {
    TnEditor::SetSomenteLeitura(ligado);
    FEdit->setReadOnly(ligado);
    // Hiding the arrow also removes the way to open the calendar.
    FEdit->setButtonSymbols(ligado ? QAbstractSpinBox::NoButtons : QAbstractSpinBox::UpDownArrows);
}
