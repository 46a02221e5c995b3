// A person field (a supplier, a client of the finance module) typed as its
// code or as the start of its name.
#pragma once

#include <QString>

class TnField;
class TnDMConexao;

// Sets the field to the code of the PESSOA row the text names: digits are a
// code, anything else the start of a name (case ignored). Empty text empties
// the field. An unknown code or name, or a name several persons start with,
// raises EnField on the field and leaves it as it was.
void CODIGOPESSOASetText(TnField& campo, const QString& texto, TnDMConexao* conexao = nullptr);
