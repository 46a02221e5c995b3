// A process's message pane "Mensagem": the lines of its message list as they
// are added, marked by kind, and copied to the clipboard.
#pragma once

#include <QStyle>
#include <QWidget>

class QListWidget;
class TnListaMensagem;

class TnFraListaMensagem : public QWidget {
    Q_OBJECT
public:
    explicit TnFraListaMensagem(QWidget* parent = nullptr);
    ~TnFraListaMensagem() override;

    // Shows the list's lines and follows it until Desligar or destruction;
    // the list must outlive the pane or be let go first.
    void Seguir(TnListaMensagem& lista);
    void Desligar();
    // Lets go of a list already freed, without touching it.
    void Esquecer() { FSeguida = nullptr; }

    QListWidget* Lista() const { return FLista; }
    // The selected lines, or every line when none is selected, one a line.
    QString TextoCopia() const;
    void Copiar() const;

private:
    void Acrescentar(int tipo, const QString& texto);

    QListWidget* FLista;
    TnListaMensagem* FSeguida = nullptr;
};

// What the message panes share: the icon and colour of a line's kind, and
// the bold title "Mensagem" above the pane's view.
QStyle::StandardPixmap nIconeMensagem(int tipo);
QColor nCorMensagem(int tipo, const QPalette& paleta);
void nMontarPainelMensagem(QWidget& painel, QWidget* vista);
