// The module's main menu window: the period in the status bar, the agenda
// timer, the module's tool buttons and the documents and costs drop-downs.
#pragma once

#include "nFrmMenuHalvern_U.h"
#include "nJanelaPrincipal_U.h"

class QMenu;

class TnVyrSMenu : public TnFrmMenuHalvern, public TnJanelaPrincipal {
    Q_OBJECT
public:
    explicit TnVyrSMenu(QWidget* parent = nullptr);
    ~TnVyrSMenu() override;

    void actShowForm(TnAction& action) override;
    bool PodeAbrirPacote(const QString& nome) override;
    void ConfigurarVisualMenu() override;
    void CriarBtnToolBar() override;
    void FormCreate() override;
    void nStatusBarResize() override;

    // The two drop-down buttons; only CriarBtnToolBar calls it.
    void ConfigurarVisualOutros();

    // "Não Definido" unless the connection's selection holds a value for it.
    static QString TextoParametroSelecao(const QString& nome);

    QAction* actTnDMSelecao;
    QMenu* nPopupMenuDocto;
    QMenu* nPopupMenuCusto;

private:
    void SelecionarPeriodo();
    void PreencherPopup(QMenu* popup, const QStringList& acoes);
    void CriarSeparador();
    void CriarDropDown(const QString& nome, const QString& caption, int imagem, QMenu* popup);
};
