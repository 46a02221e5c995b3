// A parameter set shown read-only: one labelled value per visible item, in
// order, its value-list text where it has one; an item disabled shows
// greyed. An e-mail or home-page item has the button that opens a mail to
// the address or the page in the browser. A memo or rich-text item takes the height left. Ctrl+Up and
// Ctrl+Down in a value scroll the scroll area holding the display by one
// step; the key goes on to the value and the window as well.
#pragma once

#include <QWidget>

class QGridLayout;
class TnpqPowerParam;

class TnFraExibicaoParametros : public QWidget {
    Q_OBJECT
public:
    // The set must outlive the display or be forgotten first.
    explicit TnFraExibicaoParametros(TnpqPowerParam& parametros, QWidget* parent = nullptr);

    // Builds the controls again when items came or went, then shows each
    // item's value and state.
    void Atualizar();
    void Esquecer() { FParametros = nullptr; }
    // The value control of an item (its name), nullptr when not shown.
    QWidget* Controle(const QString& nome) const;
    QString Texto(const QString& nome) const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Montar();
    QStringList Nomes() const;

    TnpqPowerParam* FParametros;
    QGridLayout* FGrade = nullptr;
    QWidget* FConteudo = nullptr;
    QStringList FMontados;
};
