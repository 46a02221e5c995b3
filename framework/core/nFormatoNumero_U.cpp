// Number pictures.
#include "nFormatoNumero_U.h"

#include "nExcecao_U.h"
#include "nLocalidade_U.h"
#include "nValorPlanilha_U.h"

#include <QList>
#include <QStringList>
#include <cmath>

namespace {

// A non-negative value as 0.DIGITOS x 10^Expoente; no digits is zero.
struct TnDigitos {
    // 1234.5 is "12345" with Expoente 4, and 0.05 is "5" with Expoente -1.
    QString Digitos;
    int Expoente = 0;

    // Starts from the shortest decimal text that reads back as the same double, so rounding sees
    // the digits a user would write: 1.005 to two decimals gives 1.01, although its binary value
    // lies slightly below. The sign is dropped; nFormatarNumero deals with it.
    static TnDigitos De(double valor) {
        TnDigitos d;
        const QString t = QString::number(std::fabs(valor), 'e', QLocale::FloatingPointShortest);   // "1.2345e+03"
        const qsizetype e = t.indexOf(QLatin1Char('e'));
        d.Digitos = t.left(e).remove(QLatin1Char('.'));
        d.Expoente = t.mid(e + 1).toInt() + 1;
        d.Limpar();
        return d;
    }
    // Leaves one form per value: no trailing zeros, and zero as an empty text with exponent 0.
    // Callers test for zero with Digitos.isEmpty().
    void Limpar() {
        while (Digitos.endsWith(QLatin1Char('0'))) Digitos.chop(1);
        if (Digitos.isEmpty()) Expoente = 0;
    }
    // Keeps `n` leading digits, rounding half away from zero.
    void Arredondar(int n) {
        if (n >= Digitos.size()) return;
        // The first digit lies beyond the first dropped place, so nothing can round up: 0.004 to
        // one decimal asks for -2 + 1 = -1 digits and becomes zero.
        if (n < 0) {
            Digitos.clear();
            return Limpar();
        }
        const bool subir = Digitos.at(n) >= QLatin1Char('5');
        Digitos.truncate(n);
        for (qsizetype i = n - 1; subir && i >= 0; --i) {
            if (Digitos.at(i) != QLatin1Char('9')) {
                Digitos[i] = QChar(Digitos.at(i).unicode() + 1);
                return Limpar();
            }
            Digitos[i] = QLatin1Char('0');
        }
        // The carry passed the first digit. 9.96 to one decimal turns "99" into "00", then "100"
        // with the exponent raised from 1 to 2, which is 10. With n = 0 the loop does not run and
        // 0.6 becomes 1 the same way.
        if (subir) {
            Digitos.prepend(QLatin1Char('1'));
            ++Expoente;
        }
        Limpar();
    }
    // Positions outside the stored digits read as zero, negative ones too; 0.05 gets its first
    // decimal "0" that way.
    QChar Digito(int i) const { return i >= 0 && i < Digitos.size() ? Digitos.at(i) : QLatin1Char('0'); }
    QString Inteiros() const {   // "" for a value below 1
        QString r;
        for (int i = 0; i < Expoente; ++i) r += Digito(i);
        return r;
    }
    QString Decimais(int n) const {
        QString r;
        for (int i = 0; i < n; ++i) r += Digito(Expoente + i);
        return r;
    }
};

// One section of the picture, read into its parts.
struct TnSecao {
    enum TnTipo { Zero, Cerquilha, Ponto, Expoente, Literal };
    struct TnItem {
        TnTipo Tipo;
        QString Texto;   // Literal; the "E+"/"e-" of Expoente
        int Digitos = 0;   // Expoente: minimum exponent digits
    };
    QList<TnItem> Itens;
    bool Milhar = false;
    int Inteiros = 0;          // placeholders before the decimal point
    int Decimais = 0;          // after it
    // In "0.0#" this is 1 of 2 decimals; the second appears just when it is not zero.
    int DecimaisObrigatorios = 0;   // up to the last 0 after the point
    // "#,##0" has four integer placeholders and the first 0 at index 3, so at least 4 - 3 = 1
    // digit is printed.
    int PrimeiroZero = -1;     // first 0 among the integer placeholders
    bool Cientifica = false;

    // Splits the section into items in printing order and counts the placeholders along the way,
    // as Montar needs the totals before it prints the first digit. Once an exponent has been read,
    // further 0, # and "." characters become literal text.
    static TnSecao Ler(const QString& s) {
        TnSecao secao;
        bool ponto = false;
        for (qsizetype i = 0; i < s.size(); ++i) {
            const QChar c = s.at(i);
            if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                const qsizetype fim = s.indexOf(c, i + 1);
                if (fim < 0) throw EnErro(QStringLiteral("Formato de número inválido: falta a aspa de fechamento"));
                secao.Itens.append(TnItem{Literal, s.mid(i + 1, fim - i - 1)});
                i = fim;
            } else if ((c == QLatin1Char('0') || c == QLatin1Char('#')) && !secao.Cientifica) {
                const bool zero = c == QLatin1Char('0');
                if (ponto) {
                    ++secao.Decimais;
                    if (zero) secao.DecimaisObrigatorios = secao.Decimais;
                } else {
                    if (zero && secao.PrimeiroZero < 0) secao.PrimeiroZero = secao.Inteiros;
                    ++secao.Inteiros;
                }
                secao.Itens.append(TnItem{zero ? Zero : Cerquilha, {}});
            } else if (c == QLatin1Char('.') && !secao.Cientifica) {
                if (!ponto) secao.Itens.append(TnItem{Ponto, {}});
                ponto = true;
            } else if (c == QLatin1Char(',')) {
                // The comma leaves no item behind: wherever it stands, it switches grouping on for
                // the whole integer part.
                secao.Milhar = true;
            } else if (c.toUpper() == QLatin1Char('E') && i + 1 < s.size()
                       && (s.at(i + 1) == QLatin1Char('+') || s.at(i + 1) == QLatin1Char('-')) && !secao.Cientifica) {
                int n = 0;
                qsizetype j = i + 2;
                for (; j < s.size() && s.at(j) == QLatin1Char('0'); ++j) ++n;
                secao.Itens.append(TnItem{Expoente, s.mid(i, 2), n});
                secao.Cientifica = true;
                // The loop's own increment then moves to the character after the last exponent
                // zero.
                i = j - 1;
            } else {
                secao.Itens.append(TnItem{Literal, QString(c)});
            }
        }
        return secao;
    }

    // Expects a value already rounded for this section by Arredondado, and prints no sign for it.
    QString Montar(const TnDigitos& valor, int expoente) const {
        const QLocale l = nLocalidade();
        QString inteiros = Cientifica ? valor.Digitos.left(Inteiros).leftJustified(Inteiros, QLatin1Char('0'))
                                      : valor.Inteiros();
        // Zero has no digits of its own; the padding below supplies the zeros that the 0
        // placeholders demand.
        if (valor.Digitos.isEmpty() && Cientifica) inteiros.clear();
        // Leading zeros from the first 0 placeholder on.
        const int minimo = PrimeiroZero < 0 ? 0 : Inteiros - PrimeiroZero;
        if (inteiros.size() < minimo) inteiros = inteiros.rightJustified(minimo, QLatin1Char('0'));
        const QString decimais = Cientifica ? valor.Digitos.mid(Inteiros, Decimais).leftJustified(Decimais, QLatin1Char('0'))
                                            : valor.Decimais(Decimais);
        // Searches back from the last decimal for one that is not zero, down to the obligatory
        // ones: 1.25 under "0.0##" has decimals "250" and shows 2 of them.
        int mostrados = DecimaisObrigatorios;
        for (int i = Decimais; i > mostrados; --i)
            if (decimais.at(i - 1) != QLatin1Char('0')) mostrados = i;
        // Positive when the number has more integer digits than placeholders, negative when it has
        // fewer. 1234 under "0" gives 3, and the first placeholder prints all four digits; 5 under
        // "###" gives -2, and the first two placeholders print nothing.
        const int excesso = int(inteiros.size()) - Inteiros;
        QString r;
        int inteiro = 0, decimal = 0;
        const auto digito = [&](int indice) {
            r += inteiros.at(indice);
            const int restantes = int(inteiros.size()) - indice - 1;
            // A separator follows a digit when a multiple of three digits remains: 1234567 gets
            // one after the 1 and one after the 4.
            if (Milhar && !Cientifica && restantes > 0 && restantes % 3 == 0) r += l.groupSeparator();
        };
        for (const TnItem& item : Itens) {
            switch (item.Tipo) {
            case Zero:
            case Cerquilha:
                if (inteiro >= Inteiros) {
                    if (decimal < mostrados) r += decimais.at(decimal);
                    ++decimal;
                } else {
                    const int indice = inteiro + excesso;
                    if (inteiro == 0)
                        for (int k = 0; k < indice; ++k) digito(k);
                    if (indice >= 0) digito(indice);
                    ++inteiro;
                }
                break;
            case Ponto:
                // A picture of decimals only ("#.##") prints the integer digits here.
                if (Inteiros == 0)
                    for (int k = 0; k < inteiros.size(); ++k) digito(k);
                // The decimal sign is left out when no decimal shows: 3 under "0.##" prints "3".
                if (mostrados > 0) r += l.decimalPoint();
                break;
            case Expoente: {
                const QString texto = QString::number(std::abs(expoente)).rightJustified(item.Digitos, QLatin1Char('0'));
                r += item.Texto.at(0);
                // A negative exponent shows its sign under both "E+" and "E-"; a positive one
                // shows it just under "E+".
                if (expoente < 0) r += QLatin1Char('-');
                else if (item.Texto.at(1) == QLatin1Char('+')) r += QLatin1Char('+');
                r += texto;
                break;
            }
            case Literal: r += item.Texto; break;
            }
        }
        return r;
    }
};

// Cuts at each ";" outside quotes and keeps the quotes for TnSecao::Ler. There is at least one
// section, even for an empty picture, so the caller may use first().
QStringList Secoes(const QString& picture) {
    QStringList r;
    QString atual;
    QChar aspas;
    for (const QChar c : picture) {
        if (aspas.isNull() && (c == QLatin1Char('"') || c == QLatin1Char('\''))) aspas = c;
        else if (c == aspas) aspas = QChar();
        if (c == QLatin1Char(';') && aspas.isNull()) {
            r << atual;
            atual.clear();
        } else {
            atual += c;
        }
    }
    r << atual;
    return r;
}

// The value rounded as the section asks, and the exponent of a scientific one.
TnDigitos Arredondado(const TnSecao& secao, double valor, int& expoente) {
    TnDigitos d = TnDigitos::De(valor);
    expoente = 0;
    if (!secao.Cientifica) {
        // Digits to keep are those before the point plus the decimals: 1234.567 under "0.00" keeps
        // 4 + 2 and becomes 1234.57.
        d.Arredondar(d.Expoente + secao.Decimais);
        return d;
    }
    d.Arredondar(qMax(1, secao.Inteiros + secao.Decimais));
    // Computed after rounding, because a carry may raise Expoente: 9.99 under "0.0E+0" rounds to
    // 10, so the exponent is 2 - 1 = 1 and the digits are 1 and 0.
    if (!d.Digitos.isEmpty()) expoente = d.Expoente - secao.Inteiros;
    return d;
}

}  // namespace

// The first section rounds the value, and that result decides which section prints: a value that
// rounds to zero there takes the third, a negative one the second, if those exist and are not
// empty.
QString nFormatarNumero(double valor, const QString& picture) {
    if (!std::isfinite(valor)) throw EnErro(QStringLiteral("O valor não é um número finito"));
    const QStringList secoes = Secoes(picture);
    if (secoes.first().isEmpty() && secoes.size() == 1) return nTextoGeralNumero(valor);
    const TnSecao positiva = TnSecao::Ler(secoes.first());
    int expoente = 0;
    const TnDigitos arredondado = Arredondado(positiva, valor, expoente);
    if (arredondado.Digitos.isEmpty() && secoes.size() > 2 && !secoes.at(2).isEmpty()) {
        const TnSecao zero = TnSecao::Ler(secoes.at(2));
        return zero.Montar(TnDigitos(), 0);
    }
    if (valor < 0 && !arredondado.Digitos.isEmpty() && secoes.size() > 1 && !secoes.at(1).isEmpty()) {
        const TnSecao negativa = TnSecao::Ler(secoes.at(1));
        // Rounded anew from the original value, as this section may have other decimals. No minus
        // is added here: the section brings its own marks, such as the parentheses in "0;(0)",
        // where -5 prints "(5)".
        return negativa.Montar(Arredondado(negativa, valor, expoente), expoente);
    }
    const QString texto = positiva.Montar(arredondado, expoente);
    // The minus depends on the rounded digits, so -0.004 under "0.00" prints as a plain zero.
    return valor < 0 && !arredondado.Digitos.isEmpty() ? QLatin1Char('-') + texto : texto;
}
