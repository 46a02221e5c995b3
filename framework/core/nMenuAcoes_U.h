// Builds a module's action tree from every registered class.
#pragma once

#include "nAction_U.h"
#include "nGancho_U.h"

// The modules whose menu the program builds; the rights of a screen opened
// without the menu (a job, another screen) are read from the same actions.
extern TnPerModulos nModulosPrograma;

// Rights-only and extra actions a module adds when the tree is built.
extern TnGancho<void(TnActionList&, const TnExecuteHandler&, const TnPerModulos&)> FOnGerarPrincActionMods;

// Calls each registered class's GerarPrincAction with the module set; the
// hook's actions come last. Each action remembers the class that made it.
void nMontarAcoes(TnActionList& lista, const TnPerModulos& modulos, const TnExecuteHandler& handler);

// The action a class adds from one menu item of its definition:
// name "act" + class name, and the item's values.
struct TnItemMenu {
    QString Caption;
    QString Category;
    int Index = 0;
    QString ShortCutStr;
    int ImageIndex = -1;
    bool Separador = false;
    bool CriarMenu = true;
    bool ControlaDireito = true;     // the framework's default: every action is a right
    QString Modulo = QStringLiteral("nVyr");
    bool CriarHTTP = false;
    // The suite modules whose menu takes this item; empty: the class's own.
    TnPerModulos Modulos = {};
};
TnAction& nCriarAction(TnActionList& lista, const QString& nomeClasse, const TnItemMenu& item,
                       const TnExecuteHandler& handler, const QString& verificaSelecao = {});

// One action per user file of either extension in the folders ("|"-separated;
// empty or missing ones are skipped), in name order per folder: name "arq" +
// the file's name, caption its name, the category given, tag 0.
void GerarActionPower(const QString& pastas, TnActionList& lista, const TnExecuteHandler& handler,
                      const QString& categoria, const QString& extensao1, const QString& extensao2);
