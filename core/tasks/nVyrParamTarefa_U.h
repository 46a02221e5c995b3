// Parameters the task processes declare alike.
#pragma once

#include "nPowerParam_U.h"

// A required date with the date dictionary.
TnItemPowerParam& nVyrParamData(TnpqPowerParam& p, const char* nome, const char* caption, const char* hint);

// Branches picked through the branch consult, several at once.
TnItemPowerParam& nVyrParamEstabs(TnpqPowerParam& p, const char* nome, const char* caption, TnTipoControle controle,
                                  bool obrigatorio = false, const char* dicionario = "CODIGOESTAB");

// Task classifications picked through the plan's consult, several at once.
TnItemPowerParam& nVyrParamClassifTarefa(TnpqPowerParam& p);

// The user code the item holds, null when empty; a code missing from USUARIO
// is refused on the item (EnParam) before anything is written.
QVariant nVyrUsuarioCadastrado(const TnItemPowerParam& item);
