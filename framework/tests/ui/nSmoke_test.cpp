/*
 * Drives the login dialog on a test database with one user: a wrong password leaves it unaccepted,
 * and the right one, typed into the same dialog, accepts it and puts the user's code on the
 * connection.
 */
#include "nDireitoUsuario_U.h"
#include "nEsquema_U.h"
#include "nFrmLogin_U.h"
#include "nTesteBanco.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
class Login : public TnBancoTeste {};
}

TEST_F(Login, WrongPasswordKeepsTheDialogOpenRightOneEnters) {
    nConverterBanco(*FConexao);
    nDMDireitoUsuario.CriarUsuario(*FConexao, 7, "ana", "certa", false);
    TnFrmLogin f(*FConexao);
    f.show();
    const auto edits = f.findChildren<QLineEdit*>();
    ASSERT_EQ(edits.size(), 2);
    QPushButton* entrar = f.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QTest::keyClicks(edits[0], "ana");
    QTest::keyClicks(edits[1], "errada");
    QTest::mouseClick(entrar, Qt::LeftButton);
    // A dialog's result is Rejected until it is accepted, so this shows that nothing was accepted.
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_TRUE(edits[1]->text().isEmpty());   // the password is cleared for another try
    QTest::keyClicks(edits[1], "certa");
    QTest::mouseClick(entrar, Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(FConexao->CodigoUsuario(), 7);
}
