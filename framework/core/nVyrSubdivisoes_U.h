// The subdivisions of module entry counting: the kinds of entries of each
// suite module that a configuration may count, in blocks of 20 codes per module.
// Kept with the framework: the suite's settings and the counting share them.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// The value list, "caption=code" in list order; the office service detail
// reads code 122 as "Protocolo - Movimento".
QStringList nVyrSubdivisoes(bool servico = false);

// The codes of which a configuration takes at most one, in the order they are checked.
const QList<std::pair<int, int>>& nVyrSubdivisoesExclusivas();

// The caption of a subdivision code, empty for an unknown code.
QString PegarCaptionModuloSubDivisao(int codigo);
