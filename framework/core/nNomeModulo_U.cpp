/*
 * Translates module ordinals to display names and identifiers, and display names back to ordinals.
 * The names come from the CODIGOMODULO dictionary entry, and the reverse lookup simply runs the
 * forward one over the low to high range, so the two agree.
 */
#include "nNomeModulo_U.h"

#include "nDefinicaoForm_U.h"
#include "nPerModulo_U.h"

QString nNomePerModulo(int ordinal) {
    if (ordinal < 0 || ordinal > npmUltimo) return {};
    const QString codigo = QString::number(ordinal + 1);
    // Each line reads name=code and is split at its last "=", so a name may hold that sign itself:
    // "A=B=6" answers "A=B" for ordinal 5.
    if (const TnEntradaDicionario* e = nDicionario(QStringLiteral("CODIGOMODULO")))
        for (const QString& linha : e->NomesValores)
            if (linha.section(QLatin1Char('='), -1) == codigo) return linha.section(QLatin1Char('='), 0, -2);
    return QStringLiteral("Módulo ") + codigo;
}

int FnPerModuloLow() { return 0; }

int FnPerModuloHigh() {
    const TnEntradaDicionario* e = nDicionario(QStringLiteral("CODIGOMODULO"));
    // The upper limit follows the length of the list: six entries give 5. Without the entry the
    // range ends at npmVyr.
    return e ? int(e->NomesValores.size()) - 1 : npmVyr;
}

QString STR_nPerModulo(int ordinal) { return nNomePerModulo(ordinal); }

int STR_nPerModuloToEnum(const QString& nome) {
    // The match is exact, including capitals, and the first ordinal with the name wins.
    for (int o = FnPerModuloLow(); o <= FnPerModuloHigh(); ++o)
        if (nNomePerModulo(o) == nome) return o;
    return -1;
}

QString nIdentificadorPerModulo(int ordinal) {
    switch (ordinal) {
    case npmCadastro: return QStringLiteral("npmCadastro");
    case npmContabil: return QStringLiteral("npmContabil");
    case npmFiscal: return QStringLiteral("npmFiscal");
    case npmFolha: return QStringLiteral("npmFolha");
    case npmLalur: return QStringLiteral("npmLalur");
    case npmVyr: return QStringLiteral("npmVyr");
    case npmPatrimonio: return QStringLiteral("npmPatrimonio");
    case npmFinanceiro: return QStringLiteral("npmFinanceiro");
    case npmProtocolo: return QStringLiteral("npmProtocolo");
    default: return QStringLiteral("npmModulo") + QString::number(ordinal);
    }
}
