// The suite modules' names by TnPerModulo ordinal, for messages and reports.
#pragma once

#include <QString>

// The name the CODIGOMODULO list gives the module (code = ordinal + 1);
// "Módulo N" for the suite's other modules, "" outside 0 to npmUltimo.
QString nNomePerModulo(int ordinal);
