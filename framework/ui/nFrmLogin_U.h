// The framework's login dialog: user and password, checked against the users table.
#pragma once

#include <QDialog>

class QLineEdit;
class QLabel;
class TnDMConexao;

class TnFrmLogin : public QDialog {
    Q_OBJECT
public:
    explicit TnFrmLogin(TnDMConexao& conexao, QWidget* parent = nullptr);

    // Shows the dialog until a login succeeds or the user cancels.
    static bool Executar(TnDMConexao& conexao, const QString& titulo, const QString& usuario = {});

private:
    void Entrar();

    TnDMConexao& FConexao;
    QLineEdit* FUsuario;
    QLineEdit* FSenha;
    QLabel* FErro;
};
