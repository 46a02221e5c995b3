// Menu actions: what a class adds to the module's action tree.
#pragma once

#include "nPerModulo_U.h"

#include <QList>
#include <QtGlobal>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TnAction;
class TnActionList;
using TnExecuteHandler = std::function<void(TnAction&)>;

// The object code of a screen or user file: the CRC-32 (IEEE, as zlib computes
// it) of its action's name in UTF-8, as a non-negative number.
qint64 nCodigoObjeto(const QString& nomeAction);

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
    // Actions of one group index above 0 with AutoCheck are radio items: the
    // one run is checked, the others of its group unchecked.
    int GroupIndex = 0;
    bool AutoCheck = false;
    bool Checked = false;
    TnExecuteHandler OnExecute;

    // The object code, made once by the list's hash event (nCodigoObjeto of
    // the name without one) and kept.
    qint64 GerarHash();

    QStringList Categorias() const { return Category.split(QLatin1Char('\\'), Qt::SkipEmptyParts); }
    void Execute();

private:
    friend class TnActionList;
    TnActionList* FLista = nullptr;
    qint64 FHash = -1;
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

    // Makes an action's object code from its name; empty: nCodigoObjeto.
    std::function<qint64(const QString& nome)> OnGerarHash;

private:
    std::vector<std::unique_ptr<TnAction>> FActions;
};
