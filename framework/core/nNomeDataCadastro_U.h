// The change stamp of a register's row: who changed it last and when, shown
// in a panel of the form's status bar.
#pragma once

#include <QVariant>

class TnDMConexao;
class TnFormulario;

// Whether registers show the stamp of the row (on by default).
extern bool FExibirNomeDataCadastro;

// "Alterado por NAME em dd/MM/yyyy hh:mm" of the user's code (the name from
// USUARIO, the code when the user is not found) and the date, or "" when
// both are null. Puts it in the form's status panel 1 and answers it.
QString FormatarNomeDataCadastro(const QVariant& usuario, const QVariant& data, TnFormulario& form,
                                 TnDMConexao* conexao = nullptr);
