/*
 * Asks for user and password, and closes as accepted only when the login call returns without an
 * exception. The connection is held by reference, so it must outlive the dialog.
 */
#include "nFrmLogin_U.h"

#include "nDireitoUsuario_U.h"
#include "nExcecao_U.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TnFrmLogin::TnFrmLogin(TnDMConexao& conexao, QWidget* parent)
    : QDialog(parent), FConexao(conexao), FUsuario(new QLineEdit), FSenha(new QLineEdit), FErro(new QLabel) {
    setWindowTitle(QStringLiteral("Entrar"));
    FSenha->setEchoMode(QLineEdit::Password);
    FUsuario->setMaxLength(30);
    FErro->setStyleSheet(QStringLiteral("color: #b00020"));
    FErro->setVisible(false);

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("&Usuário:"), FUsuario);
    campos->addRow(QStringLiteral("&Senha:"), FSenha);

    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    botoes->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Entrar"));
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    connect(botoes, &QDialogButtonBox::accepted, this, &TnFrmLogin::Entrar);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addWidget(FErro);
    layout->addWidget(botoes);
    setMinimumWidth(320);
}

void TnFrmLogin::Entrar() {
    try {
        nDMDireitoUsuario.Login(FConexao, FUsuario->text(), FSenha->text());
        accept();
    } catch (const EnErro& e) {
        // A refused login keeps the dialog open: the message appears in place, the user name stays
        // and only the password is emptied and focused for another try. Only EnErro is handled
        // here; other exceptions pass on.
        FErro->setText(e.Mensagem());
        FErro->setVisible(true);
        FSenha->clear();
        FSenha->setFocus();
    }
}

bool TnFrmLogin::Executar(TnDMConexao& conexao, const QString& titulo, const QString& usuario) {
    TnFrmLogin f(conexao);
    f.setWindowTitle(titulo);
    // With a name given, the focus goes straight to the password; without one, to the user field.
    f.FUsuario->setText(usuario);
    (usuario.isEmpty() ? f.FUsuario : f.FSenha)->setFocus();
    return f.exec() == QDialog::Accepted;
}
