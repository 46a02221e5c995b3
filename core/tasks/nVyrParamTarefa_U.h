// Parameters the task and document processes declare alike, and the branches
// they choose.
#pragma once

#include "nPowerParam_U.h"

// A required date with the date dictionary.
TnItemPowerParam& nVyrParamData(TnpqPowerParam& p, const char* nome, const char* caption, const char* hint);

// Branches picked through the branch consult, several at once.
TnItemPowerParam& nVyrParamEstabs(TnpqPowerParam& p, const char* nome, const char* caption, TnTipoControle controle,
                                  bool obrigatorio = false, const char* dicionario = "CODIGOESTAB");

// What the duplicating processes copy from and to: one origin company and
// branch, several destination companies and branches.
void nVyrParamOrigemDestino(TnpqPowerParam& p, TnTipoControle controleEstabs);

// The statement of the chosen branches (interval texts of company and branch
// codes) of registered companies: CODIGOEMPRESA, CODIGOESTAB in their order.
QString nVyrSqlEstabs(const QString& empresas, const QString& estabs);

// Task classifications picked through the plan's consult, several at once.
TnItemPowerParam& nVyrParamClassifTarefa(TnpqPowerParam& p);

// The user code the item holds, null when empty; a code missing from USUARIO
// is refused on the item (EnParam) before anything is written.
QVariant nVyrUsuarioCadastrado(const TnItemPowerParam& item);
