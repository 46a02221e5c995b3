// The formula tokens the minutes' menus offer: submenu, token, description;
// an empty token is a separator.
#pragma once

#include <QList>
#include <QString>

struct TnVyrFormulaAta {
    QString Submenu;     // levels split at "\"
    QString Token;
    QString Descricao;

    QString Legenda() const { return Token + QStringLiteral(" - ") + Descricao; }
};

const QList<TnVyrFormulaAta>& nVyrFormulasAta();
// The description of the company datum n of "@var(jupEMP;n)", empty when none.
QString nVyrDescricaoDadoEmpresa(int n);
