// Filter texts of the in-memory data sets: lexer, parser and the evaluation tree.
#include "nExpressaoFiltro_U.h"

#include "nDecimal_U.h"
#include "nExcecao_U.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QTime>
#include <QVarLengthArray>
#include <array>
#include <optional>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Values

enum class TnTipo { Nulo, Numero, Texto, Data, Logico };
// Must equal the number of TnTipo enumerators: TnLiteral sizes its conversion table with it and
// casts every index from 0 up to it back to a TnTipo. Adding a type means raising this too, or
// looking up the new type would run past the table.
constexpr int QtdTipos = 5;

// Integers beyond this bound in either direction are carried as double instead, so they still
// compare but may lose their last digits.
constexpr qint64 MaiorExato = 999'999'999'999'999'999;   // what TnDecimal holds
constexpr qint64 MsPorDia = 86'400'000;

// Tagged value in which only the member matching Tipo carries meaning; the others keep their
// defaults. A default-constructed TnValor is therefore the null value, which is why several
// functions return {} for "no value".
struct TnValor {
    TnTipo Tipo = TnTipo::Nulo;
    bool Exato = true;     // Numero: Decimal holds it, otherwise Real does
    TnDecimal Decimal;
    double Real = 0;
    qint64 Instante = 0;   // Data: wall-clock ms from Julian day 0, so time zones never shift it
    bool Logico = false;
    QString Texto;
};

TnValor Numero(const TnDecimal& d) {
    TnValor v;
    v.Tipo = TnTipo::Numero;
    v.Decimal = d;
    return v;
}

// Clearing Exato sends Ordem and Converter to Real instead of Decimal; a value built here never
// takes part in an exact decimal comparison.
TnValor NumeroReal(double d) {
    TnValor v;
    v.Tipo = TnTipo::Numero;
    v.Exato = false;
    v.Real = d;
    return v;
}

TnValor Texto(const QString& t) {
    TnValor v;
    v.Tipo = TnTipo::Texto;
    v.Texto = t;
    return v;
}

TnValor Logico(bool b) {
    TnValor v;
    v.Tipo = TnTipo::Logico;
    v.Logico = b;
    return v;
}

// An invalid date gives null, while an invalid or default time counts as midnight. 2000-01-01 is
// Julian day 2451545, so with 06:00 it becomes 2451545 * 86400000 + 21600000. Dates with and
// without a time thus share one scale and compare as plain integers.
TnValor Data(const QDate& d, const QTime& t) {
    if (!d.isValid()) return {};
    TnValor v;
    v.Tipo = TnTipo::Data;
    v.Instante = d.toJulianDay() * MsPorDia + (t.isValid() ? t.msecsSinceStartOfDay() : 0);
    return v;
}

// The range test comes before the TnDecimal is built, so a larger integer never reaches it and
// falls back to double.
TnValor Inteiro(qint64 n) {
    return n >= -MaiorExato && n <= MaiorExato ? Numero(TnDecimal(n)) : NumeroReal(static_cast<double>(n));
}

// Maps the caller's variant to one of the filter's types. Invalid and null variants become Nulo,
// and a type not listed here ends up as its text.
TnValor DeVariant(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::Bool: return Logico(v.toBool());
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar: return Inteiro(v.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar: {
        const quint64 n = v.toULongLong();
        // Compared as unsigned on purpose: going through Inteiro would need a cast to qint64, and
        // values from 2^63 up would turn negative.
        return n <= quint64(MaiorExato) ? Numero(TnDecimal(n)) : NumeroReal(static_cast<double>(n));
    }
    case QMetaType::Double:
    case QMetaType::Float: return NumeroReal(v.toDouble());
    case QMetaType::QDate: return Data(v.toDate(), {});
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return Data(dt.date(), dt.time());
    }
    default: break;
    }
    // TnDecimal is a registered user type without a constant for the switch, so it is recognised
    // by its meta type. This has to precede the text fallback, or decimals would be compared as
    // strings.
    if (v.metaType() == QMetaType::fromType<TnDecimal>()) return Numero(v.value<TnDecimal>());
    return Texto(v.toString());
}

// "2024-01-31", "31/01/2024", each optionally with " hh:mm[:ss[.zzz]]" (or "T").
std::optional<TnValor> LerData(const QString& texto) {
    // Splits at the first blank, or at a "T" when there is no blank, and reads the two halves
    // separately. "31/01/2024 10:30" gives the day "31/01/2024", which fails the year-first format
    // and passes the second, and the time "10:30", which only the last format reads.
    const QString t = texto.trimmed();
    qsizetype corte = t.indexOf(QLatin1Char(' '));
    if (corte < 0) corte = t.indexOf(QLatin1Char('T'));
    const QString dia = corte < 0 ? t : t.left(corte);
    QDate d = QDate::fromString(dia, QStringLiteral("yyyy-M-d"));
    if (!d.isValid()) d = QDate::fromString(dia, QStringLiteral("d/M/yyyy"));
    if (!d.isValid()) return std::nullopt;
    // With no separator the value is the day at midnight. Once there is a separator, an unreadable
    // time makes the whole text fail rather than being dropped.
    if (corte < 0) return Data(d, {});
    const QString hora = t.mid(corte + 1).trimmed();
    for (const char* formato : {"h:m:s.zzz", "h:m:s.z", "h:m:s", "h:m"}) {
        const QTime h = QTime::fromString(hora, QLatin1String(formato));
        if (h.isValid()) return Data(d, h);
    }
    return std::nullopt;
}

// Writes the instant back as text for "like" and text comparisons. The time is left out at exactly
// midnight, so a plain date reads "2024-01-31" and a later instant "2024-01-31 10:30:00.000".
QString TextoData(qint64 instante) {
    const QDate d = QDate::fromJulianDay(instante / MsPorDia);
    const int ms = static_cast<int>(instante % MsPorDia);
    if (ms == 0) return d.toString(Qt::ISODate);
    return d.toString(Qt::ISODate) + QLatin1Char(' ') +
           QTime::fromMSecsSinceStartOfDay(ms).toString(QStringLiteral("hh:mm:ss.zzz"));
}

// Holds the whole conversion table. nullopt means there is no such conversion, for instance number
// to date, date to logical, or null to any other type; the caller decides whether that is an
// error. Text to number, date or logical depends on the content, so it can work for one row and
// fail for the next.
std::optional<TnValor> Converter(const TnValor& v, TnTipo alvo) {
    if (v.Tipo == alvo) return v;
    switch (alvo) {
    case TnTipo::Numero:
        if (v.Tipo == TnTipo::Logico) return Numero(v.Logico ? 1 : 0);
        if (v.Tipo == TnTipo::Texto) {
            bool ok = false;
            const TnDecimal d = TnDecimal::DeTexto(v.Texto.trimmed(), &ok);
            if (ok) return Numero(d);
        }
        return std::nullopt;
    case TnTipo::Texto:
        if (v.Tipo == TnTipo::Numero)
            return Texto(v.Exato ? v.Decimal.ParaSQL() : QString::number(v.Real, 'g', QLocale::FloatingPointShortest));
        if (v.Tipo == TnTipo::Data) return Texto(TextoData(v.Instante));
        if (v.Tipo == TnTipo::Logico) return Texto(v.Logico ? QStringLiteral("1") : QStringLiteral("0"));
        return std::nullopt;
    case TnTipo::Data:
        if (v.Tipo == TnTipo::Texto) return LerData(v.Texto);
        return std::nullopt;
    case TnTipo::Logico:
        // Any number other than zero counts as true, whereas text must be one of the few spellings
        // below; a text such as "2" has no logical value.
        if (v.Tipo == TnTipo::Numero) return Logico(v.Exato ? !v.Decimal.EhZero() : v.Real != 0);
        if (v.Tipo == TnTipo::Texto) {
            const QString t = v.Texto.trimmed();
            for (const char* sim : {"true", "1"})
                if (t.compare(QLatin1String(sim), Qt::CaseInsensitive) == 0) return Logico(true);
            for (const char* nao : {"false", "0"})
                if (t.compare(QLatin1String(nao), Qt::CaseInsensitive) == 0) return Logico(false);
        }
        return std::nullopt;
    case TnTipo::Nulo: break;
    }
    return std::nullopt;
}

template <typename T>
int Sinal(const T& a, const T& b) {
    // Needs only operator< of T and reduces the result to -1, 0 or 1.
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Both of one type; nullopt when they have no order (a NaN).
std::optional<int> Ordem(const TnValor& a, const TnValor& b) {
    switch (a.Tipo) {
    case TnTipo::Numero: {
        // Two exact numbers are compared as decimals, with no rounding. As soon as one side is a
        // double, both are compared as doubles.
        if (a.Exato && b.Exato) return Sinal(a.Decimal, b.Decimal);
        const double x = a.Exato ? a.Decimal.ParaDouble() : a.Real;
        const double y = b.Exato ? b.Decimal.ParaDouble() : b.Real;
        if (x == y) return 0;
        if (x < y) return -1;
        if (x > y) return 1;
        // Reached only when one side is NaN, for which all three tests above are false.
        return std::nullopt;
    }
    // QString::compare may return any positive or negative number, so Sinal reduces it to -1, 0 or
    // 1. This comparison respects case: 'Ana' and 'ANA' differ under "=" although "like" matches
    // them.
    case TnTipo::Texto: return Sinal(QString::compare(a.Texto, b.Texto), 0);
    case TnTipo::Data: return Sinal(a.Instante, b.Instante);
    case TnTipo::Logico: return Sinal(a.Logico, b.Logico);
    case TnTipo::Nulo: break;
    }
    return std::nullopt;
}

// '%' any run, '_' one character; both sides already case-folded.
bool Casa(QStringView t, QStringView p) {
    // Greedy match with a single point of return: estrela is the position of the last '%' in the
    // pattern, marca the text position from which the pattern after it is being tried. Earlier '%'
    // need no return, because the latest one can absorb whatever they could.
    qsizetype i = 0, j = 0, estrela = -1, marca = 0;
    while (i < t.size()) {
        // The test against '%' keeps a percent sign in the text from matching the pattern's '%' as
        // an ordinary character, which would lose the wildcard.
        if (j < p.size() && (p[j] == QLatin1Char('_') || (p[j] != QLatin1Char('%') && p[j] == t[i]))) {
            ++i;
            ++j;
        } else if (j < p.size() && p[j] == QLatin1Char('%')) {
            estrela = j++;
            marca = i;
        } else if (estrela >= 0) {
            // Mismatch after a '%': let it swallow one more character and retry. With "axbxc"
            // against "a%xc", the first "x" matches but "b" is not "c", so the search restarts at
            // "b", then at the second "x", where "xc" matches to the end.
            j = estrela + 1;
            i = ++marca;
        } else {
            return false;
        }
    }
    while (j < p.size() && p[j] == QLatin1Char('%')) ++j;
    // The text is used up here, so the match holds only if nothing but trailing '%' was left in
    // the pattern.
    return j == p.size();
}

// ---------------------------------------------------------------------------
// Operands

struct TnContexto {
    // Held by reference: the callback must outlive the context, which holds because the context
    // lives only inside one AvaliarPorIndice call.
    const std::function<QVariant(int)>& Buscar;
    QVarLengthArray<std::optional<TnValor>, 8> Lidos;   // each field read once per row
};

// A side of a comparison. Valor gives the value in its own type and Como gives it in the type the
// comparison settled on; Descricao is the wording used in error messages.
class TnOperando {
public:
    explicit TnOperando(QString descricao) : FDescricao(std::move(descricao)) {}
    virtual ~TnOperando() = default;
    virtual const TnValor& Valor(TnContexto& c) const = 0;
    // The value as alvo, in tmp when it had to be converted; nullptr when it cannot be.
    virtual const TnValor* Como(TnTipo alvo, TnContexto& c, TnValor& tmp) const {
        // The returned pointer refers either to the operand's own value or to tmp, so tmp must
        // live as long as the result is used, and two operands need two separate temporaries.
        const TnValor& v = Valor(c);
        if (v.Tipo == alvo) return &v;
        auto convertido = Converter(v, alvo);
        if (!convertido) return nullptr;
        tmp = std::move(*convertido);
        return &tmp;
    }
    virtual bool EhCampo() const { return false; }
    const QString& Descricao() const { return FDescricao; }

private:
    QString FDescricao;
};

using TnOperandoPtr = std::unique_ptr<TnOperando>;

class TnCampo final : public TnOperando {
public:
    TnCampo(const QString& nome, int indice) : TnOperando(nome), FIndice(indice) {}
    const TnValor& Valor(TnContexto& c) const override {
        // FIndice is the field's position in the parser's field list, and Lidos has one slot for
        // each entry there. A null field also fills its slot, as a TnValor of type Nulo, so it is
        // not fetched again. The slots are never resized during evaluation, so the returned
        // reference stays valid.
        auto& lido = c.Lidos[FIndice];
        if (!lido) lido = DeVariant(c.Buscar(FIndice));
        return *lido;
    }
    bool EhCampo() const override { return true; }

private:
    int FIndice;
};

// Every conversion a literal may need is made once, at parse time.
class TnLiteral final : public TnOperando {
public:
    TnLiteral(const TnValor& valor, const QString& descricao, const QString& comoTexto = {})
        : TnOperando(descricao), FValor(valor) {
        for (int t = 0; t < QtdTipos; ++t) FComo[t] = Converter(valor, static_cast<TnTipo>(t));
        // Keeps a number's text form as it was typed. For a text field, CODIGO = 007 must compare
        // with "007", not with the text made from the decimal value 7. A null literal gets no text
        // form.
        if (!comoTexto.isNull() && valor.Tipo != TnTipo::Nulo) FComo[int(TnTipo::Texto)] = Texto(comoTexto);
    }
    const TnValor& Valor(TnContexto&) const override { return FValor; }
    const TnValor* Como(TnTipo alvo, TnContexto&, TnValor&) const override {
        const auto& c = FComo[int(alvo)];
        return c ? &*c : nullptr;
    }

private:
    TnValor FValor;
    std::array<std::optional<TnValor>, QtdTipos> FComo;
};

// The field's type leads; between two literals or two fields, the side that is not text.
TnTipo Lider(const TnOperando& a, const TnValor& va, const TnOperando& b, const TnValor& vb) {
    // The field's type wins over the literal's: a text field against the literal 10 compares as
    // text, where "9" comes after "10", and a numeric field against '10' compares as numbers.
    if (a.EhCampo() != b.EhCampo()) return a.EhCampo() ? va.Tipo : vb.Tipo;
    // When neither side is text the left type leads, and a right side that cannot be converted to
    // it makes Comparar throw.
    return va.Tipo == TnTipo::Texto ? vb.Tipo : va.Tipo;
}

// Order of a against b; nullopt with a null side.
std::optional<int> Comparar(const TnOperando& a, const TnOperando& b, TnContexto& c) {
    // Nulls are sorted out before a leading type is chosen, so a null never causes a conversion
    // error. Without that, any row with an empty field could end the filter with an exception.
    const TnValor& va = a.Valor(c);
    if (va.Tipo == TnTipo::Nulo) return std::nullopt;
    const TnValor& vb = b.Valor(c);
    if (vb.Tipo == TnTipo::Nulo) return std::nullopt;
    const TnTipo lider = Lider(a, va, b, vb);
    TnValor ta, tb;
    const TnValor* pa = a.Como(lider, c, ta);
    const TnValor* pb = b.Como(lider, c, tb);
    // This depends on the row's values, so a filter that parsed well can still throw here, for
    // example when a date field meets a text that is not a date.
    if (!pa || !pb)
        throw EnErro(QStringLiteral("Filtro inválido: não é possível comparar %1 com %2.")
                         .arg(a.Descricao(), b.Descricao()));
    return Ordem(*pa, *pb);
}

}  // namespace

// ---------------------------------------------------------------------------
// Tree

class TnNoFiltro {
public:
    virtual ~TnNoFiltro() = default;
    // The result is plain true or false, with no "unknown": comparisons involving a null settle on
    // false themselves. It may throw EnErro when a value cannot be converted.
    virtual bool Avaliar(TnContexto& c) const = 0;
};

namespace {

using TnNoPtr = std::unique_ptr<TnNoFiltro>;

// One node serves both connectives. For "and" the first false term ends it with false; for "or"
// the first true term ends it with true. Terms after that are not evaluated, so their fields are
// not read and their conversion errors do not show up.
class TnNoLista final : public TnNoFiltro {
public:
    TnNoLista(std::vector<TnNoPtr> termos, bool todos) : FTermos(std::move(termos)), FTodos(todos) {}
    bool Avaliar(TnContexto& c) const override {
        for (const auto& t : FTermos)
            if (t->Avaliar(c) != FTodos) return !FTodos;
        return FTodos;
    }

private:
    std::vector<TnNoPtr> FTermos;
    bool FTodos;   // and: every term; or: any
};

// Plain inversion of a two-valued result. With X null, "X = 5" is false, so "not (X = 5)" is true,
// while "X <> 5" is false. The two forms are not interchangeable, and the parser must not rewrite
// one into the other.
class TnNoNao final : public TnNoFiltro {
public:
    explicit TnNoNao(TnNoPtr filho) : FFilho(std::move(filho)) {}
    bool Avaliar(TnContexto& c) const override { return !FFilho->Avaliar(c); }

private:
    TnNoPtr FFilho;
};

enum class TnOperador { Igual, Diferente, Menor, Maior, MenorIgual, MaiorIgual };

class TnNoComparacao final : public TnNoFiltro {
public:
    TnNoComparacao(TnOperandoPtr a, TnOperador op, TnOperandoPtr b)
        : FA(std::move(a)), FB(std::move(b)), FOp(op) {}
    bool Avaliar(TnContexto& c) const override {
        const auto o = Comparar(*FA, *FB, c);
        // No order means a null or a NaN, and then every operator fails, "<>" included.
        if (!o) return false;
        switch (FOp) {
        case TnOperador::Igual: return *o == 0;
        case TnOperador::Diferente: return *o != 0;
        case TnOperador::Menor: return *o < 0;
        case TnOperador::Maior: return *o > 0;
        case TnOperador::MenorIgual: return *o <= 0;
        case TnOperador::MaiorIgual: return *o >= 0;
        }
        return false;
    }

private:
    TnOperandoPtr FA, FB;
    TnOperador FOp;
};

// Both bounds are inclusive. A null in the tested value or in either bound gives false before
// FNegado is applied, so "not between" does not hold for it either.
class TnNoEntre final : public TnNoFiltro {
public:
    TnNoEntre(TnOperandoPtr x, TnOperandoPtr de, TnOperandoPtr ate, bool negado)
        : FX(std::move(x)), FDe(std::move(de)), FAte(std::move(ate)), FNegado(negado) {}
    bool Avaliar(TnContexto& c) const override {
        const auto baixo = Comparar(*FX, *FDe, c);
        if (!baixo) return false;
        const auto alto = Comparar(*FX, *FAte, c);
        if (!alto) return false;
        return (*baixo >= 0 && *alto <= 0) != FNegado;
    }

private:
    TnOperandoPtr FX, FDe, FAte;
    bool FNegado;
};

class TnNoEm final : public TnNoFiltro {
public:
    TnNoEm(TnOperandoPtr x, std::vector<TnOperandoPtr> itens, bool negado)
        : FX(std::move(x)), FItens(std::move(itens)), FNegado(negado) {}
    bool Avaliar(TnContexto& c) const override {
        // Records that some item could not be compared. For X = 3, "X not in (1, null)" finds no
        // match but has semOrdem set, giving false; "X not in (1, 2)" gives true. A null X makes
        // every comparison unordered, so both forms are false.
        bool semOrdem = false;
        for (const auto& item : FItens) {
            const auto o = Comparar(*FX, *item, c);
            if (o && *o == 0) return !FNegado;
            semOrdem = semOrdem || !o;
        }
        // X <> null is false, so "not in" a list holding a null never holds.
        return FNegado && !semOrdem;
    }

private:
    TnOperandoPtr FX;
    std::vector<TnOperandoPtr> FItens;
    bool FNegado;
};

// The one condition that holds for a null value; it looks at the type alone and converts nothing.
class TnNoNulo final : public TnNoFiltro {
public:
    TnNoNulo(TnOperandoPtr x, bool negado) : FX(std::move(x)), FNegado(negado) {}
    bool Avaliar(TnContexto& c) const override { return (FX->Valor(c).Tipo == TnTipo::Nulo) != FNegado; }

private:
    TnOperandoPtr FX;
    bool FNegado;
};

class TnNoComo final : public TnNoFiltro {
public:
    // The pattern is case-folded once here, the field's text again for each row.
    TnNoComo(TnOperandoPtr x, const QString& padrao, bool negado)
        : FX(std::move(x)), FPadrao(padrao.toCaseFolded()), FNegado(negado) {}
    bool Avaliar(TnContexto& c) const override {
        // Returns before FNegado comes into play, so "not like" is false for a null too. Numbers,
        // dates and logicals are matched through their text form, so a date field can be filtered
        // with like '2024-01%'.
        if (FX->Valor(c).Tipo == TnTipo::Nulo) return false;
        TnValor tmp;
        const TnValor* t = FX->Como(TnTipo::Texto, c, tmp);
        return t && Casa(t->Texto.toCaseFolded(), FPadrao) != FNegado;
    }

private:
    TnOperandoPtr FX;
    QString FPadrao;
    bool FNegado;
};

// A field (or true/false) standing alone as a condition.
class TnNoVerdade final : public TnNoFiltro {
public:
    explicit TnNoVerdade(TnOperandoPtr x) : FX(std::move(x)) {}
    bool Avaliar(TnContexto& c) const override {
        if (FX->Valor(c).Tipo == TnTipo::Nulo) return false;
        TnValor tmp;
        const TnValor* v = FX->Como(TnTipo::Logico, c, tmp);
        // A null is simply false, but a value with no logical reading, such as a date or the text
        // "abc", is an error in the filter and not a false condition.
        if (!v) throw EnErro(QStringLiteral("Filtro inválido: %1 não é um valor lógico.").arg(FX->Descricao()));
        return v->Logico;
    }

private:
    TnOperandoPtr FX;
};

// ---------------------------------------------------------------------------
// Lexer

enum class TnSimbolo { Fim, Nome, Numero, Texto, AbreP, FechaP, Virgula, Menos, Operador };

struct TnToken {
    TnSimbolo Tipo = TnSimbolo::Fim;
    QString Texto;        // name without alias, number as typed, text without quotes, operator
    qsizetype Posicao = 0;
    // False for names in brackets or behind an alias, so [and] and T.and are fields while a bare
    // and is the connective.
    bool Palavra = false; // a bare name, so it may be a keyword
};

// Single way out for syntax errors. The position comes in counted from 0 and is shown counted from
// 1.
[[noreturn]] void Recusar(const QString& texto, const QString& detalhe, qsizetype posicao) {
    const QString trecho = texto.size() > 200 ? texto.left(200) + QStringLiteral("...") : texto;
    // All three values go in one arg call, so a "%1" typed inside the filter text is not taken for
    // a placeholder by a later replacement.
    throw EnErro(QStringLiteral("Filtro inválido: %1 na posição %2 de \"%3\".")
                     .arg(detalhe, QString::number(posicao + 1), trecho));
}

bool InicioNome(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool ParteNome(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }
bool Digito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

class TnLexico {
public:
    explicit TnLexico(const QString& texto) : FTexto(texto) {}

    // The list always ends with a Fim token placed just after the text. The parser relies on it:
    // it can look at the current token without testing for the end, and errors there still have a
    // position.
    QList<TnToken> Ler() {
        QList<TnToken> r;
        for (;;) {
            while (FPos < FTexto.size() && FTexto.at(FPos).isSpace()) ++FPos;
            if (FPos >= FTexto.size()) break;
            r.append(Proximo());
        }
        r.append(TnToken{TnSimbolo::Fim, {}, FTexto.size(), false});
        return r;
    }

private:
    // Reading past the end gives a null QChar, which is no digit, letter or punctuation, so the
    // lookahead needs no bounds checks of its own.
    QChar Em(qsizetype i) const { return i < FTexto.size() ? FTexto.at(i) : QChar(); }

    TnToken Proximo() {
        const qsizetype inicio = FPos;
        const QChar c = FTexto.at(FPos);
        if (InicioNome(c) || c == QLatin1Char('[')) return Nome();
        // A number may start with a point if a digit follows, as in ".5". The minus sign is a
        // token of its own, and the parser joins it to the number.
        if (Digito(c) || (c == QLatin1Char('.') && Digito(Em(FPos + 1)))) return Numero();
        if (c == QLatin1Char('\'')) return Cadeia();
        ++FPos;
        switch (c.unicode()) {
        case '(': return {TnSimbolo::AbreP, {}, inicio};
        case ')': return {TnSimbolo::FechaP, {}, inicio};
        case ',': return {TnSimbolo::Virgula, {}, inicio};
        case '-': return {TnSimbolo::Menos, {}, inicio};
        case '=': return {TnSimbolo::Operador, QStringLiteral("="), inicio};
        case '<':
        case '>':
        case '!': return Operador(c, inicio);
        default: break;
        }
        Recusar(FTexto, QStringLiteral("caractere não permitido '%1'").arg(c), inicio);
    }

    // FPos already stands after c here. The longest operator wins, so "<=" is not split in two,
    // and a "!" is accepted only as part of "!=".
    TnToken Operador(QChar c, qsizetype inicio) {
        const QChar d = Em(FPos);
        const bool duplo = d == QLatin1Char('=') || (c == QLatin1Char('<') && d == QLatin1Char('>'));
        if (duplo) ++FPos;
        if (c == QLatin1Char('!') && !duplo) Recusar(FTexto, QStringLiteral("caractere não permitido '!'"), inicio);
        return {TnSimbolo::Operador, FTexto.mid(inicio, FPos - inicio), inicio};
    }

    // NOME, [nome], and any of them behind "ALIAS." prefixes, which are dropped.
    TnToken Nome() {
        // Each turn reads one part and overwrites t.Texto, so only the last survives: C.[Data
        // Venc] yields "Data Venc" and A.B.NOME yields "NOME".
        const qsizetype inicio = FPos;
        TnToken t{TnSimbolo::Nome, {}, inicio, true};
        for (;;) {
            const qsizetype parte = FPos;
            if (Em(FPos) == QLatin1Char('[')) {
                const qsizetype fecha = FTexto.indexOf(QLatin1Char(']'), FPos + 1);
                if (fecha < 0) Recusar(FTexto, QStringLiteral("colchete sem fechamento"), FPos);
                t.Texto = FTexto.mid(FPos + 1, fecha - FPos - 1).trimmed();
                if (t.Texto.isEmpty()) Recusar(FTexto, QStringLiteral("nome de campo vazio"), FPos);
                FPos = fecha + 1;
                t.Palavra = false;
            } else {
                while (FPos < FTexto.size() && ParteNome(FTexto.at(FPos))) ++FPos;
                t.Texto = FTexto.mid(parte, FPos - parte);
            }
            const QChar depois = Em(FPos + 1);
            // A point counts as a separator only if another name follows it; otherwise the name
            // ends before the point, which Proximo then judges.
            if (Em(FPos) != QLatin1Char('.') || !(InicioNome(depois) || depois == QLatin1Char('['))) break;
            ++FPos;
            t.Palavra = false;
        }
        return t;
    }

    TnToken Numero() {
        const qsizetype inicio = FPos;
        while (Digito(Em(FPos))) ++FPos;
        if (Em(FPos) == QLatin1Char('.') && Digito(Em(FPos + 1))) {
            ++FPos;
            while (Digito(Em(FPos))) ++FPos;
        }
        // Refuses "12abc", "1.2.3" and "5." as a whole; without this they would fall apart into a
        // number and a leftover token, with a less clear error.
        if (ParteNome(Em(FPos)) || Em(FPos) == QLatin1Char('.'))
            Recusar(FTexto, QStringLiteral("número mal formado"), inicio);
        return {TnSimbolo::Numero, FTexto.mid(inicio, FPos - inicio), inicio};
    }

    // 'texto', a quote inside written twice.
    TnToken Cadeia() {
        // Skips the opening quote. A quote followed by another adds one quote to the text and goes
        // on, a single one ends it: 'd''agua' becomes d'agua.
        const qsizetype inicio = FPos++;
        QString r;
        for (;;) {
            if (FPos >= FTexto.size()) Recusar(FTexto, QStringLiteral("aspas sem fechamento"), inicio);
            const QChar c = FTexto.at(FPos++);
            if (c != QLatin1Char('\'')) {
                r.append(c);
            } else if (Em(FPos) == QLatin1Char('\'')) {
                r.append(c);
                ++FPos;
            } else {
                return {TnSimbolo::Texto, r, inicio};
            }
        }
    }

    const QString& FTexto;
    qsizetype FPos = 0;
};

// ---------------------------------------------------------------------------
// Parser

constexpr int ProfundidadeMaxima = 200;

// Recursive descent with one method for each level of precedence: Ou, E, Fator, Predicado,
// Operando. Every method starts at its first token and leaves FPos on the token after its own
// part. Field names met on the way are collected in the caller's list.
class TnSintatico {
public:
    TnSintatico(const QString& texto, QStringList& campos)
        : FTexto(texto), FTokens(TnLexico(texto).Ler()), FCampos(campos) {}

    TnNoPtr Ler() {
        TnNoPtr r = Ou();
        // Ou stops at the first token it cannot use, so anything left before Fim is an error. A
        // stray ")" gets its own message.
        if (Atual().Tipo == TnSimbolo::FechaP) Erro(QStringLiteral("parêntese fechado sem abertura"));
        if (Atual().Tipo != TnSimbolo::Fim) Erro(QStringLiteral("operador esperado antes de \"%1\"").arg(Trecho()));
        return r;
    }

private:
    const TnToken& Atual() const { return FTokens.at(FPos); }
    const TnToken& Seguinte() const { return FTokens.at(qMin(FPos + 1, FTokens.size() - 1)); }
    // Never moves past Fim, which keeps Atual valid whatever the callers do.
    void Avancar() { if (FPos < FTokens.size() - 1) ++FPos; }

    static bool Eh(const TnToken& t, const char* palavra) {
        return t.Tipo == TnSimbolo::Nome && t.Palavra &&
               t.Texto.compare(QLatin1String(palavra), Qt::CaseInsensitive) == 0;
    }
    bool Aceitar(const char* palavra) {
        if (!Eh(Atual(), palavra)) return false;
        Avancar();
        return true;
    }
    static bool Reservada(const TnToken& t) {
        for (const char* p : {"and", "or", "not", "between", "in", "is", "like"})
            if (Eh(t, p)) return true;
        return false;
    }

    QString Trecho() const { return FTexto.mid(Atual().Posicao, 20); }
    [[noreturn]] void Erro(const QString& detalhe) const { Recusar(FTexto, detalhe, Atual().Posicao); }

    TnNoPtr Ou() { return Lista("or", true); }
    TnNoPtr E() { return Lista("and", false); }

    // "or" gathers "and" lists and "and" gathers factors, so A = 1 or B = 2 and C = 3 becomes A =
    // 1 or (B = 2 and C = 3). A single term is returned as it is, so list nodes hold at least two.
    TnNoPtr Lista(const char* conector, bool ou) {
        std::vector<TnNoPtr> termos;
        termos.push_back(ou ? E() : Fator());
        while (Aceitar(conector)) termos.push_back(ou ? E() : Fator());
        if (termos.size() == 1) return std::move(termos.front());
        return std::make_unique<TnNoLista>(std::move(termos), !ou);
    }

    TnNoPtr Fator() {
        // Every "not" and every parenthesis adds a level, and so does the predicate inside: 199
        // nested parentheses pass and one more is refused. The limit bounds the recursion here as
        // well as that of evaluating and destroying the tree.
        if (++FProfundidade > ProfundidadeMaxima) Erro(QStringLiteral("expressão aninhada demais"));
        TnNoPtr r;
        if (Aceitar("not")) {
            // Calls Fator and not Ou, so "not" covers just the next factor: not A = 1 and B = 2
            // means (not A = 1) and B = 2.
            r = std::make_unique<TnNoNao>(Fator());
        } else if (Atual().Tipo == TnSimbolo::AbreP) {
            const qsizetype abre = FPos;
            Avancar();
            r = Ou();
            if (Atual().Tipo != TnSimbolo::FechaP) {
                if (Atual().Tipo == TnSimbolo::Fim)
                    Recusar(FTexto, QStringLiteral("parêntese sem fechamento"), FTokens.at(abre).Posicao);
                Erro(QStringLiteral("esperado \")\" antes de \"%1\"").arg(Trecho()));
            }
            Avancar();
        } else {
            r = Predicado();
        }
        --FProfundidade;
        return r;
    }

    TnNoPtr Predicado() {
        // Must be noted before Operando consumes the token, because afterwards the operand only
        // shows that it is a literal.
        const bool logico = Eh(Atual(), "true") || Eh(Atual(), "false");
        TnOperandoPtr x = Operando();
        const TnToken& t = Atual();
        if (t.Tipo == TnSimbolo::Operador) {
            const TnOperador op = Operador(t.Texto);
            Avancar();
            return std::make_unique<TnNoComparacao>(std::move(x), op, Operando());
        }
        if (Aceitar("is")) {
            const bool negado = Aceitar("not");
            if (!Aceitar("null")) Erro(QStringLiteral("esperado \"null\" depois de \"is\""));
            return std::make_unique<TnNoNulo>(std::move(x), negado);
        }
        const TnToken& s = Seguinte();
        // A "not" here is consumed only if between, in or like follows. Otherwise it stays in
        // place, and "X not 5" ends in Ler's message that an operator was expected.
        const bool negado = Eh(t, "not") && (Eh(s, "between") || Eh(s, "in") || Eh(s, "like"));
        if (negado) Avancar();
        if (Aceitar("between")) return Entre(std::move(x), negado);
        if (Aceitar("in")) return Em(std::move(x), negado);
        if (Aceitar("like")) return Como(std::move(x), negado);
        // Only a field or a bare true or false may stand alone; a number, a text, a date or null
        // needs an operator.
        if (!x->EhCampo() && !logico) Erro(QStringLiteral("esperado um operador de comparação"));
        return std::make_unique<TnNoVerdade>(std::move(x));
    }

    static TnOperador Operador(const QString& s) {
        if (s == QLatin1String("=")) return TnOperador::Igual;
        if (s == QLatin1String("<>") || s == QLatin1String("!=")) return TnOperador::Diferente;
        if (s == QLatin1String("<")) return TnOperador::Menor;
        if (s == QLatin1String(">")) return TnOperador::Maior;
        if (s == QLatin1String("<=")) return TnOperador::MenorIgual;
        return TnOperador::MaiorIgual;
    }

    TnNoPtr Entre(TnOperandoPtr x, bool negado) {
        TnOperandoPtr de = Operando();
        // This "and" belongs to between and is consumed here, before Lista can see it. In X
        // between 1 and 5 and Y = 2, the first "and" joins the bounds and the second joins the
        // conditions.
        if (!Aceitar("and")) Erro(QStringLiteral("esperado \"and\" em \"between\""));
        return std::make_unique<TnNoEntre>(std::move(x), std::move(de), Operando(), negado);
    }

    TnNoPtr Em(TnOperandoPtr x, bool negado) {
        if (Atual().Tipo != TnSimbolo::AbreP) Erro(QStringLiteral("esperado \"(\" depois de \"in\""));
        const qsizetype abre = Atual().Posicao;
        Avancar();
        std::vector<TnOperandoPtr> itens;
        for (;;) {
            // An operand is required before the closing parenthesis is looked for, so an empty
            // list and a trailing comma are both refused. Items may be fields as well as literals.
            itens.push_back(Operando());
            if (Atual().Tipo == TnSimbolo::FechaP) break;
            if (Atual().Tipo == TnSimbolo::Fim) Recusar(FTexto, QStringLiteral("parêntese sem fechamento"), abre);
            if (Atual().Tipo != TnSimbolo::Virgula) Erro(QStringLiteral("esperado \",\" ou \")\" na lista de \"in\""));
            Avancar();
        }
        Avancar();
        return std::make_unique<TnNoEm>(std::move(x), std::move(itens), negado);
    }

    TnNoPtr Como(TnOperandoPtr x, bool negado) {
        // The pattern must be a quoted text, never a field, so TnNoComo can prepare it once at
        // parse time.
        if (Atual().Tipo != TnSimbolo::Texto) Erro(QStringLiteral("esperado um texto entre aspas depois de \"like\""));
        const QString padrao = Atual().Texto;
        Avancar();
        return std::make_unique<TnNoComo>(std::move(x), padrao, negado);
    }

    TnOperandoPtr Operando() {
        const TnToken t = Atual();
        switch (t.Tipo) {
        case TnSimbolo::Nome: return Nome(t);
        case TnSimbolo::Numero: Avancar(); return LiteralNumero(t.Texto, t.Posicao);
        case TnSimbolo::Menos:
            Avancar();
            if (Atual().Tipo != TnSimbolo::Numero) Erro(QStringLiteral("esperado um número depois de \"-\""));
            Avancar();
            // FPos has moved past the number, so the number is the token before it. The position
            // passed on is that of the minus sign, where the value begins.
            return LiteralNumero(QLatin1Char('-') + FTokens.at(FPos - 1).Texto, t.Posicao);
        case TnSimbolo::Texto: Avancar(); return std::make_unique<TnLiteral>(Texto(t.Texto), Citar(t.Texto));
        case TnSimbolo::Fim: Erro(QStringLiteral("o filtro termina onde se esperava um valor"));
        default: break;
        }
        Erro(QStringLiteral("esperado um valor antes de \"%1\"").arg(Trecho()));
    }

    static QString Citar(const QString& s) {
        return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    }

    TnOperandoPtr LiteralNumero(const QString& texto, qsizetype posicao) {
        bool ok = false;
        const qsizetype ponto = texto.indexOf(QLatin1Char('.'));
        const TnDecimal d = TnDecimal::DeTexto(texto, &ok);
        // Decimals are counted from the typed text: "-1.25" has its point at index 2 and length 5,
        // so 5 - 2 - 1 = 2 decimals. Too many are refused here whatever DeTexto reports.
        if (!ok || (ponto >= 0 && texto.size() - ponto - 1 > TnDecimal::EscalaMaxima))
            Recusar(FTexto, QStringLiteral("número grande demais ou com decimais demais"), posicao);
        return std::make_unique<TnLiteral>(Numero(d), texto, texto);
    }

    TnOperandoPtr Nome(const TnToken& t) {
        // Checked before advancing, so the error points at the reserved word itself. A field with
        // such a name must be written in brackets.
        if (Reservada(t)) Erro(QStringLiteral("esperado um valor antes de \"%1\"").arg(Trecho()));
        Avancar();
        if (Eh(t, "null")) return std::make_unique<TnLiteral>(TnValor{}, QStringLiteral("null"));
        if (Eh(t, "true") || Eh(t, "false"))
            return std::make_unique<TnLiteral>(Logico(Eh(t, "true")), t.Texto.toLower());
        // date and timestamp are special only in front of a quoted text; in any other place they
        // are ordinary field names. The text is converted now, so a bad date fails while parsing
        // and not on some row.
        if ((Eh(t, "date") || Eh(t, "timestamp")) && Atual().Tipo == TnSimbolo::Texto) {
            const auto d = LerData(Atual().Texto);
            if (!d) Erro(QStringLiteral("data inválida"));
            const QString descricao = t.Texto.toLower() + QLatin1Char(' ') + Citar(Atual().Texto);
            Avancar();
            return std::make_unique<TnLiteral>(*d, descricao);
        }
        // Each field is listed once, regardless of case, with its first spelling. B = 1 and A = 2
        // and b < 9 gives the list B, A, and both uses of B share index 0 and so one cached value
        // per row.
        qsizetype i = 0;
        while (i < FCampos.size() && FCampos.at(i).compare(t.Texto, Qt::CaseInsensitive) != 0) ++i;
        if (i == FCampos.size()) FCampos.append(t.Texto);
        return std::make_unique<TnCampo>(FCampos.at(i), static_cast<int>(i));
    }

    const QString& FTexto;
    // Initialised from the constructor's text before FCampos; the lexer itself is a temporary that
    // is gone afterwards, and the tokens hold their own strings.
    QList<TnToken> FTokens;
    QStringList& FCampos;
    qsizetype FPos = 0;
    int FProfundidade = 0;
};

}  // namespace

// ---------------------------------------------------------------------------

TnExpressaoFiltro::TnExpressaoFiltro(const QString& texto) : FTexto(texto) {
    // A blank text leaves FRaiz null, which both evaluation methods take as "every row passes". A
    // malformed text throws EnErro out of the constructor, so no half-built filter exists.
    if (texto.trimmed().isEmpty()) return;
    QStringList campos;
    FRaiz = TnSintatico(FTexto, campos).Ler();
    FCampos = std::move(campos);
}

bool TnExpressaoFiltro::Avaliar(const std::function<QVariant(const QString& campo)>& valorCampo) const {
    if (!FRaiz) return true;
    // Translates indexes back to names and leaves the rest to AvaliarPorIndice; the names arrive
    // as first spelled in the filter, without alias or brackets.
    return AvaliarPorIndice([&](int i) { return valorCampo(FCampos.at(i)); });
}

bool TnExpressaoFiltro::AvaliarPorIndice(const std::function<QVariant(int campo)>& valorCampo) const {
    if (!FRaiz) return true;
    // A fresh context for each call, with one empty slot per field: nothing read for one row can
    // leak into the next. Indexes given to valorCampo follow the order of FCampos, and a field is
    // asked for only when a term that uses it is evaluated.
    TnContexto c{valorCampo, QVarLengthArray<std::optional<TnValor>, 8>(FCampos.size())};
    return FRaiz->Avaliar(c);
}
