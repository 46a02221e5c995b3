// What headless code may ask of the program's main window, when there is one.
#pragma once

class TnJanelaPrincipal {
public:
    virtual ~TnJanelaPrincipal() = default;
    // Shows the menu's look again (status bar period, enabled entries).
    virtual void ConfigurarVisualMenu() = 0;
};

// Set by the main menu window while it exists; nullptr without a desktop.
inline TnJanelaPrincipal* nJanelaPrincipal = nullptr;
