// A parameter set shown read-only: one labelled value per visible item, in
// order, its value-list text where it has one; an item disabled shows
// greyed. A memo or rich-text item takes the height left.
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

private:
    void Montar();
    QStringList Nomes() const;

    TnpqPowerParam* FParametros;
    QGridLayout* FGrade = nullptr;
    QWidget* FConteudo = nullptr;
    QStringList FMontados;
};
