// What the module's classified plans (tasks, office costs) share about their
// mask in OPCAOSISTEMA: reading it afresh, laying out a typed code under it
// and formatting the code while it is typed.
#pragma once

#include <QString>

class TnDMConexao;
class TnField;

// The plan's mask from its OPCAOSISTEMA column; without one, EnErro with the
// catalogue's message semMascara.
QString nVyrMascaraPlano(const QString& coluna, const QString& semMascara, TnDMConexao* conexao);
// The text typed, laid out under the mask, into the field (empty: null); a
// code the mask refuses is refused at the field.
void nVyrDefinirClassificacao(TnField& campo, const QString& mascara, const QString& texto);
// The text the edit shows after a key is released (the typed character is
// already at its end). Keys other than digits, "." and "," leave it alone and
// need no mask.
QString nVyrClassifDoKeyUp(int tecla, const QString& texto, const QString& coluna, const QString& semMascara,
                           TnDMConexao* conexao);
