// Leaving an editor with Tab or Enter runs a step: the process forms' exit
// steps and the register forms' field exit handlers.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

class TnFiltroSaida : public QObject {
public:
    // Installs itself on editor and goes with it.
    TnFiltroSaida(QWidget* editor, std::function<void()> aoSair);

protected:
    // Tab still moves on; Enter moves to the next control. A step that moved
    // the focus itself keeps it where it put it.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    std::function<void()> FAoSair;
};
