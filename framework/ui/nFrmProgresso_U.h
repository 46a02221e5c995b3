// Progress of a run no form follows (one a menu or a register starts): a small
// window over the active one, shown while the progress shows, gone with it.
#pragma once

#include <QDialog>

class TnFraProgresso;
class TnProgresso;

class TnFrmProgresso : public QDialog {
    Q_OBJECT
public:
    explicit TnFrmProgresso(TnProgresso& progresso, QWidget* parent = nullptr);

    TnFraProgresso* Progresso() const { return FProgresso; }

    // The hook FApresentarProgresso holds outside a process's form.
    static void Apresentar(TnProgresso& progresso);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* e) override;

private:
    TnFraProgresso* FProgresso;
};
