/*
 * Edits one line and converts between the stored text and the shown one: a decimal "1234.5" is
 * shown as "1234,5", and minutes or seconds as hours. Configurar has to come first, because the
 * description it keeps decides the conversion, the accepted characters and the length. SetTexto
 * converts on the way in and Texto on the way out, while AoDigitar adjusts what is typed before
 * Alterado is emitted. A text that cannot be converted passes through unchanged in both
 * directions.
 */
#include "nEditorTexto_U.h"

#include "nDataUtil_U.h"
#include "nDecimal_U.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QValidator>

namespace {

// Accepts a text whose every character is one of the set.
class TnValidadorCaracteres : public QValidator {
public:
    TnValidadorCaracteres(const QString& aceitos, QObject* parent) : QValidator(parent), FAceitos(aceitos) {}
    // Checks the characters and not their order, so "1-2" passes for a number and is left to the
    // conversion. An empty text is acceptable, which lets the user clear the field.
    State validate(QString& texto, int&) const override {
        for (const QChar c : texto)
            if (!FAceitos.contains(c)) return Invalid;
        return Acceptable;
    }

private:
    QString FAceitos;
};

QString CaracteresNumero(const TnDescricaoEditor& d) {
    if (TipoInteiro(d.Tipo)) return QStringLiteral("0123456789-");
    return QStringLiteral("0123456789-,");
}

// "01:30" or "1:30" as minutes; a bare number is hours.
QString HorasParaMinutos(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return {};
    const qsizetype i = t.indexOf(QLatin1Char(':'));
    bool okH = true, okM = true;
    // "1:30" gives 1 * 60 + 30 = 90, "2" gives 120, ":45" gives 45 and "1:" gives 60. Minutes are
    // not held below 60: "1:75" gives 135. A second colon makes the minutes unreadable, and the
    // text is returned as typed.
    const qint64 h = i < 0 ? t.toLongLong(&okH) : (i == 0 ? 0 : t.left(i).toLongLong(&okH));
    const qint64 m = i < 0 ? 0 : (t.mid(i + 1).isEmpty() ? 0 : t.mid(i + 1).toLongLong(&okM));
    if (!okH || !okM) return t;   // the owner refuses it with the field's message
    return QString::number(h * 60 + m);
}

// "1:02:03" as seconds; "1:02" is hours and minutes, a bare number hours.
QString HorasParaSegundos(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return {};
    const QStringList partes = t.split(QLatin1Char(':'));
    if (partes.size() > 3) return t;
    qint64 total = 0;
    // Always three rounds, so missing or empty parts count as zero. "1:02:03" goes 1, 62, 3723;
    // "1:02" goes 1, 62, 3720; "2" ends at 7200.
    for (int i = 0; i < 3; ++i) {
        bool ok = true;
        const qint64 n = i < partes.size() && !partes[i].isEmpty() ? partes[i].toLongLong(&ok) : 0;
        if (!ok) return t;   // the owner refuses it with the field's message
        total = total * 60 + n;
    }
    return QString::number(total);
}

}  // namespace

TnEditorTexto::TnEditorTexto(QWidget* parent) : TnEditor(parent), FEdit(new QLineEdit(this)) {
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(FEdit);
    setFocusProxy(FEdit);
    // textEdited is emitted for the user's typing and not for setText, so neither SetTexto nor the
    // correction in AoDigitar comes back here.
    connect(FEdit, &QLineEdit::textEdited, this, &TnEditorTexto::AoDigitar);
    connect(FEdit, &QLineEdit::editingFinished, this, &TnEditor::Concluido);
}

bool TnEditorTexto::EmHoras() const {
    return FDescricao.TipoData == ntdMinutoParaHoras || FDescricao.TipoData == ntdMinutoPara2Horas ||
           FDescricao.TipoData == ntdSegundoParaHoras || FDescricao.Controle == ntcHora;
}

bool TnEditorTexto::Decimal() const { return FDescricao.Tipo == ftFMTBcd || FDescricao.Tipo == ftFloat; }

void TnEditorTexto::Configurar(const TnDescricaoEditor& d) {
    // The base stores the description first, because EmHoras and Decimal read it below.
    TnEditor::Configurar(d);
    QString aceitos = d.CaracteresAceitos;
    // A set given by the definition wins over the ones derived from the type.
    if (aceitos.isEmpty() && EmHoras()) aceitos = QStringLiteral("0123456789:");
    else if (aceitos.isEmpty() && d.EhNumero()) aceitos = CaracteresNumero(d);
    if (Decimal() && aceitos.contains(QLatin1Char(','))) aceitos += QLatin1Char('.');   // the keypad's point becomes a comma
    // The line edit does not delete a validator it is given, so each new configuration removes the
    // former one itself.
    delete FEdit->validator();
    FEdit->setValidator(aceitos.isEmpty() ? nullptr : new TnValidadorCaracteres(aceitos, FEdit));
    // MaxLength comes first, then Tamanho for strings only, then 24 for numbers. With none of them
    // the limit is 32767, QLineEdit's own default.
    int limite = d.MaxLength > 0 ? d.MaxLength : (d.Tipo == ftString && d.Tamanho > 0 ? d.Tamanho : 0);
    if (limite == 0 && d.EhNumero()) limite = 24;
    FEdit->setMaxLength(limite > 0 ? limite : 32767);
    FEdit->setAlignment(d.EhNumero() || EmHoras() ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    FEdit->setEchoMode(d.Controle == ntcPassword ? QLineEdit::Password : QLineEdit::Normal);
    updateGeometry();
}

QSize TnEditorTexto::sizeHint() const {
    int caracteres = 30;
    if (EmHoras()) caracteres = FDescricao.TipoData == ntdSegundoParaHoras ? 11 : 8;
    else if (FDescricao.EhNumero()) caracteres = TipoInteiro(FDescricao.Tipo) ? 10 : 16;
    else if (FDescricao.MaxLength > 0) caracteres = FDescricao.MaxLength;
    else if (FDescricao.Tamanho > 0) caracteres = FDescricao.Tamanho;
    // One character of slack, kept between 6 and 60: an integer asks for 11, a text of 200 stops
    // at 60.
    caracteres = std::clamp(caracteres + 1, 6, 60);
    const QSize base = FEdit->sizeHint();
    return {fontMetrics().averageCharWidth() * caracteres + 12, base.height()};
}

void TnEditorTexto::AoDigitar(const QString& texto) {
    QString t = texto;
    if (FDescricao.Caixa == ecUpperCase) t = t.toUpper();
    else if (FDescricao.Caixa == ecLowerCase) t = t.toLower();
    if (Decimal()) t.replace(QLatin1Char('.'), QLatin1Char(','));
    // setText sends the cursor to the end, so it runs only when something changed and the position
    // is put back. Typing "." in the middle of "125" gives "1,25" with the cursor still after the
    // comma.
    if (t != texto) {
        const int cursor = FEdit->cursorPosition();
        FEdit->setText(t);
        FEdit->setCursorPosition(cursor);
    }
    emit Alterado();
}

TnEditorTexto::~TnEditorTexto() { FEdit->disconnect(this); }

QString TnEditorTexto::Texto() const {
    const QString t = FEdit->text();
    // Seconds are tested before EmHoras, which is true for them too and would read the text as
    // minutes.
    if (FDescricao.TipoData == ntdSegundoParaHoras) return HorasParaSegundos(t);
    if (EmHoras()) return HorasParaMinutos(t);
    if (Decimal()) {
        if (t.trimmed().isEmpty()) return {};
        bool ok = false;
        const TnDecimal d = TnDecimal::DeTexto(t.trimmed(), &ok);
        return ok ? d.ParaSQL() : t;
    }
    return t;
}

void TnEditorTexto::SetTexto(const QString& texto) {
    QString t = texto;
    if (EmHoras() && !t.trimmed().isEmpty()) {
        bool ok = false;
        const qint64 n = t.trimmed().toLongLong(&ok);
        if (ok) t = FDescricao.TipoData == ntdSegundoParaHoras ? ConverteSegundoEmHoraStr(n) : ConverteMinutoEmHoraStr(n);
    } else if (Decimal() && !t.trimmed().isEmpty()) {
        // Without thousands points: a lone point would read back as a decimal one.
        bool ok = false;
        const TnDecimal d = TnDecimal::DeTexto(t.trimmed(), &ok);
        if (ok) t = d.ParaSQL().replace(QLatin1Char('.'), QLatin1Char(','));
        // A fraction written without its leading zero gets one: ",5" is shown as "0,5" and, below,
        // "-,5" as "-0,5".
        if (t.startsWith(QLatin1Char(','))) t.prepend(QLatin1Char('0'));
        if (t.startsWith(QStringLiteral("-,"))) t.insert(1, QLatin1Char('0'));
    }
    if (FEdit->text() == t) return;
    FEdit->setText(t);
    // Back to the start, so that a text wider than the edit shows its beginning.
    FEdit->setCursorPosition(0);
}

QWidget* TnEditorTexto::Foco() { return FEdit; }

void TnEditorTexto::SetSomenteLeitura(bool ligado) {
    TnEditor::SetSomenteLeitura(ligado);
    FEdit->setReadOnly(ligado);
}
