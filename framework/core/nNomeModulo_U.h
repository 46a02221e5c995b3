// The suite modules' names by TnPerModulo ordinal, for messages and reports.
#pragma once

#include <QString>

// The name the CODIGOMODULO list gives the module (code = ordinal + 1);
// "Módulo N" for the suite's other modules, "" outside 0 to npmUltimo.
QString nNomePerModulo(int ordinal);

// The suite's modules the CODIGOMODULO list names, as ordinals.
int FnPerModuloLow();
int FnPerModuloHigh();
// The module's display name (nNomePerModulo) and back; -1 for a name of none.
QString STR_nPerModulo(int ordinal);
int STR_nPerModuloToEnum(const QString& nome);
// The module's identifier as the enumeration spells it ("npmVyr"); the
// ordinals it names no member of read "npmModulo" + ordinal.
QString nIdentificadorPerModulo(int ordinal);
