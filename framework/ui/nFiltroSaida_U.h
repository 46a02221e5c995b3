// Leaving an editor with Tab or Enter runs a step: the process forms' exit
// steps and the register forms' field exit handlers. A step that refuses
// keeps the user in the editor.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

class TnFiltroSaida : public QObject {
public:
    // Installs itself on editor and goes with it. The step answers false
    // when it refused: the key is eaten and the focus stays.
    TnFiltroSaida(QWidget* editor, std::function<bool()> aoSair);

protected:
    // Tab still moves on; Enter moves to the next control. A step that moved
    // the focus itself keeps it where it put it.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    std::function<bool()> FAoSair;
};
