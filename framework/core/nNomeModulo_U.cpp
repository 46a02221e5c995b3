#include "nNomeModulo_U.h"

#include "nDefinicaoForm_U.h"
#include "nPerModulo_U.h"

QString nNomePerModulo(int ordinal) {
    if (ordinal < 0 || ordinal > npmUltimo) return {};
    const QString codigo = QString::number(ordinal + 1);
    if (const TnEntradaDicionario* e = nDicionario(QStringLiteral("CODIGOMODULO")))
        for (const QString& linha : e->NomesValores)
            if (linha.section(QLatin1Char('='), -1) == codigo) return linha.section(QLatin1Char('='), 0, -2);
    return QStringLiteral("Módulo ") + codigo;
}
