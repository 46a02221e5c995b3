// Menu actions: what a class adds to the module's action tree.
#pragma once

#include "nPerModulo_U.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TnAction;
using TnExecuteHandler = std::function<void(TnAction&)>;

class TnAction {
public:
    QString Name;
    QString Category;          // levels split at "\"
    QString Caption;
    QString Hint;
    int Index = 0;
    QString ShortCut;          // as typed in ShortCutStr ("Shift+Ctrl+T")
    QStringList SecondaryShortCuts;   // further keys of the same action
    int ImageIndex = -1;
    bool Separador = false;
    bool CriarMenu = true;     // off for consults and rights-only entries
    bool ControlaDireito = true;     // the framework's default: every action is a right
    bool Enabled = true;
    QString VerificaSelecao;   // period parameters, "X_MAIORIGUAL;X_MENORIGUAL"
    QString NomeClasse;        // the class the action opens
    int Tag = 0;
    TnExecuteHandler OnExecute;

    QStringList Categorias() const { return Category.split(QLatin1Char('\\'), Qt::SkipEmptyParts); }
    void Execute() { if (OnExecute) OnExecute(*this); }
};

// Owns its actions.
class TnActionList {
public:
    TnAction& Adicionar();
    TnAction* FindAction(const QString& nome) const;   // case-insensitive, nullptr when none
    int Count() const { return static_cast<int>(FActions.size()); }
    TnAction& operator[](int i) const { return *FActions[static_cast<size_t>(i)]; }
    // Actions in menu order: by numbered category path, then by index.
    QList<TnAction*> Ordenadas() const;
    void Limpar() { FActions.clear(); }

private:
    std::vector<std::unique_ptr<TnAction>> FActions;
};
