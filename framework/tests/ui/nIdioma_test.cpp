// Portuguese whatever the machine's locale: the program's start-up loads Qt's
// translations and the pt-BR locale, so Qt's own dialogs and the calendars
// speak it under the C locale too.
#include "nDireitoUsuario_U.h"
#include "nEsquema_U.h"
#include "nExecutarProjeto_U.h"
#include "nPacote_U.h"
#include "nTesteBanco.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

struct TnTextosQt {
    QString BotoesAbrir, BotoesSalvar;   // the file dialog's, in each mode
    QString Sim, Nao;                    // a message box's standard buttons
    QString Mes;                         // a calendar's month on March 2026
    QString Dia;                         // its first day-of-week heading
};

QString Botoes(QFileDialog::AcceptMode modo) {
    QFileDialog d(nullptr, QString(), QString());
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(modo);
    QStringList r;
    for (QAbstractButton* b : d.findChild<QDialogButtonBox*>()->buttons()) r << b->text();
    r.sort();
    return r.join(" | ");
}

TnTextosQt LerTextos() {
    TnTextosQt t;
    t.BotoesAbrir = Botoes(QFileDialog::AcceptOpen);
    t.BotoesSalvar = Botoes(QFileDialog::AcceptSave);
    QMessageBox caixa(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    t.Sim = caixa.button(QMessageBox::Yes)->text();
    t.Nao = caixa.button(QMessageBox::No)->text();
    QCalendarWidget calendario;
    calendario.setCurrentPage(2026, 3);
    t.Mes = calendario.findChild<QToolButton*>("qt_calendar_monthbutton")->text();
    t.Dia = calendario.locale().dayName(calendario.firstDayOfWeek(), QLocale::ShortFormat);
    return t;
}

// A main window that reads Qt's texts once shown, then ends the program.
class TnMenuLeitor : public TnFrmMenuHalvern {
public:
    TnTextosQt Textos;
    void DepoisMostrar() override {
        TnFrmMenuHalvern::DepoisMostrar();
        Textos = LerTextos();
        QTimer::singleShot(0, this, &QWidget::close);
    }
};

class Idioma : public TnBancoTeste {
protected:
    void SetUp() override {
        TnBancoTeste::SetUp();
        QLocale::setDefault(QLocale::c());   // as on a machine with LANG=C
        nConverterBanco(*FConexao);
        nDMDireitoUsuario.CriarUsuario(*FConexao, 1, "ADMIN", "admin", true);
    }
    void TearDown() override {
        nPacotes().FecharTodos();
        TnBancoTeste::TearDown();
    }
};

}  // namespace

TEST_F(Idioma, UnderTheCLocaleQtDialogsAndCalendarsSpeakPortugueseOnceTheProgramStarts) {
    const TnTextosQt antes = LerTextos();
    ASSERT_EQ(antes.Mes.toStdString(),
              "March");   // the premise: Qt alone speaks English here

    TnMenuLeitor* menu = nullptr;
    TnTextosQt lidos;
    const int r = ExecutarProjeto(
        "Teste", [] { return new TnFrmSplashHalvern; }, [&] { return menu = new TnMenuLeitor; }, nullptr,
        [&](TnDMConexao& c, const QString&, const QString&) {
            QObject::connect(menu, &TnFrmMenuHalvern::Fechado, [&] { lidos = menu->Textos; });
            nDMDireitoUsuario.Login(c, "ADMIN", "admin");
            return true;
        },
        {"--database", EnderecoBanco(), "--user", "ADMIN"});
    ASSERT_EQ(r, 0);
    EXPECT_EQ(lidos.BotoesAbrir.toStdString(), "&Abrir | Cancelar");
    EXPECT_EQ(lidos.BotoesSalvar.toStdString(), "&Salvar | Cancelar");
    EXPECT_EQ(lidos.Sim.toStdString(), "&Sim");
    EXPECT_EQ(lidos.Nao.toStdString(), "&Não");
    EXPECT_EQ(lidos.Mes.toStdString(), "março");
    EXPECT_EQ(lidos.Dia.toStdString(), "dom.");
    EXPECT_EQ(QLocale().toString(197620).toStdString(), "197.620");
}
