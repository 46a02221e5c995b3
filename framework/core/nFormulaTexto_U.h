// Formula tokens in a text: "@var(function;argument;...)" replaced, when the
// text is printed, by the value the function names.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

inline constexpr const char* nInicioFormula = "@var(";

// The value of one token: its function name and arguments, as written.
using TnValorFormula = std::function<QString(const QString& funcao, const QStringList& argumentos)>;

// The text with every complete token replaced by what valor answers; a
// token without its closing ")" stays as written.
QString nSubstituirFormulas(const QString& texto, const TnValorFormula& valor);
// The token of a menu caption "token - description": the text before the
// first "-", trimmed, without "&" accelerator marks.
QString nTokenDaLegenda(const QString& legenda);
