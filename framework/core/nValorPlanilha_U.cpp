// Values of the spreadsheet engine.
#include "nValorPlanilha_U.h"

#include "nExcecao_U.h"
#include "nLocalidade_U.h"

#include <cmath>

// Converts spreadsheet values between number, text and error code. Texto shows an error by its
// code's text and passes other values to nVariantParaTexto, which formats numbers with
// nTextoGeralNumero; in the other direction nVariantParaNumero reads text through nNumeroDeTexto.
// Both number and text rules follow nLocalidade, and a variant that cannot be converted raises
// EnErro.
QString nTextoErroPlanilha(int codigo) {
    switch (codigo) {
    case nepNenhum: return {};
    case nepNulo: return QStringLiteral("#NULO!");
    case nepDivZero: return QStringLiteral("#DIV/0!");
    case nepValor: return QStringLiteral("#VALOR!");
    case nepRef: return QStringLiteral("#REF!");
    case nepNome: return QStringLiteral("#NOME?");
    case nepNum: return QStringLiteral("#NÚM!");
    case nepND: return QStringLiteral("#N/D");
    }
    // A code outside the list still shows something: 42 gives "#ERRO42".
    return QStringLiteral("#ERRO%1").arg(codigo);
}

TnValorPlanilha TnValorPlanilha::DeErro(int codigo, const QString& mensagem) {
    TnValorPlanilha v;
    v.Erro = codigo;
    v.Mensagem = mensagem;
    return v;
}

// The error is tested first, so a value held beside it is not shown.
QString TnValorPlanilha::Texto() const {
    if (EhErro()) return nTextoErroPlanilha(Erro);
    return nVariantParaTexto(Valor);
}

QString nTextoGeralNumero(double valor) {
    if (valor == 0) return QStringLiteral("0");   // also -0
    // Fifteen digits hide binary rounding: 0.1 + 0.2 shows as 0.3.
    QString t = QString::number(valor, 'g', 15).toUpper();
    if (t.contains(QLatin1Char('E'))) {
        // "1E+20" as the spreadsheets write it: at least two exponent digits, no padding beyond.
        const qsizetype e = t.indexOf(QLatin1Char('E'));
        QString expoente = t.mid(e + 1);
        const QChar sinal = expoente.at(0);
        expoente = expoente.mid(1);
        while (expoente.size() > 2 && expoente.startsWith(QLatin1Char('0'))) expoente.remove(0, 1);
        if (expoente.size() < 2) expoente.prepend(QLatin1Char('0'));
        t = t.left(e + 1) + sinal + expoente;
    }
    return t.replace(QLatin1Char('.'), nLocalidade().decimalPoint());
}

// valor may be overwritten even when the answer is false, so use it only after a true result.
bool nNumeroDeTexto(const QString& texto, double& valor) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return false;
    bool ok = false;
    valor = nLocalidade().toDouble(t, &ok);
    // The locale's reading comes first, so "1.234" is 1234 where the dot groups thousands, and
    // "1.5" is read here. Texts with a comma are kept out because this reading takes commas as
    // grouping and would accept "12,345,678".
    if (!ok && !t.contains(QLatin1Char(','))) valor = QLocale::c().toDouble(t, &ok);
    return ok && std::isfinite(valor);
}

double nVariantParaNumero(const QVariant& valor) {
    switch (valor.typeId()) {
    case QMetaType::UnknownType: return 0;
    case QMetaType::Bool: return valor.toBool() ? 1 : 0;
    case QMetaType::QString: {
        double d = 0;
        // An empty text raises EnErro, unlike an empty value, which counts as 0.
        if (!nNumeroDeTexto(valor.toString(), d))
            throw EnErro(QStringLiteral("\"%1\" não é um número").arg(valor.toString()));
        return d;
    }
    default: break;
    }
    bool ok = false;
    const double d = valor.toDouble(&ok);
    if (!ok) throw EnErro(QStringLiteral("O valor não é um número"));
    return d;
}

QString nVariantParaTexto(const QVariant& valor) {
    switch (valor.typeId()) {
    case QMetaType::UnknownType: return {};
    // Handled before the numeric path, where true would convert to 1 and show as "1".
    case QMetaType::Bool: return valor.toBool() ? QStringLiteral("VERDADEIRO") : QStringLiteral("FALSO");
    case QMetaType::QString: return valor.toString();
    default: break;
    }
    bool ok = false;
    const double d = valor.toDouble(&ok);
    if (!ok) throw EnErro(QStringLiteral("O valor não se converte em texto"));
    return nTextoGeralNumero(d);
}
