// Object text of a parameter set: how a set is kept in a memo column (a
// task's extra fields) and rebuilt later to edit it or to show its values.
#pragma once

#include "nPowerParam_U.h"

#include <QString>
#include <memory>

// JSON with the format name "nPowerParam" and a version. Readers ignore keys
// they do not know and take the default of a key that is missing, so texts of
// older and newer versions load; a change older readers could not ignore would
// need another format name. Every property and value round-trips exactly.
QString GravarObjeto(const TnpqPowerParam& objeto);
// The set rebuilt from GravarObjeto's text; an empty text gives an empty set.
// Raises EnErro saying what is wrong when the text is not such a set.
std::unique_ptr<TnpqPowerParam> CriarObjeto(const QString& texto);
// Replaces caption and items of destino by those of the text; destino is left
// untouched when the text is refused, and keeps its change event.
void CarregarObjeto(TnpqPowerParam& destino, const QString& texto);
