/*
 * Fills an action list from three sources: the registered classes, a hook for further actions, and
 * user files found in folders. A class's GerarPrincAction receives the list and can add entries
 * through nCriarAction, which copies a menu item's values into a new action. The actions share the
 * handler the caller passes in.
 */
#include "nMenuAcoes_U.h"

#include "nRegistroClasse_U.h"

#include <QDir>
#include <QFileInfo>

TnPerModulos nModulosPrograma{npmVyr};
TnGancho<void(TnActionList&, const TnExecuteHandler&, const TnPerModulos&)> FOnGerarPrincActionMods;

void nMontarAcoes(TnActionList& lista, const TnPerModulos& modulos, const TnExecuteHandler& handler) {
    for (const TnClasse* c : nClassesRegistradas()) {
        const int antes = lista.Count();
        c->GerarPrincAction(lista, handler, modulos);
        // Covers the entries this class has just appended, which works because additions go to the
        // end. A name already set, as nCriarAction does, is kept.
        for (int i = antes; i < lista.Count(); ++i)
            if (lista[i].NomeClasse.isEmpty()) lista[i].NomeClasse = c->Nome();
    }
    if (FOnGerarPrincActionMods) FOnGerarPrincActionMods(lista, handler, modulos);
}

// Modulo, CriarHTTP and Modulos of the item are not copied to the action.
TnAction& nCriarAction(TnActionList& lista, const QString& nomeClasse, const TnItemMenu& item,
                       const TnExecuteHandler& handler, const QString& verificaSelecao) {
    TnAction& a = lista.Adicionar();
    a.Name = QStringLiteral("act") + nomeClasse;
    a.NomeClasse = nomeClasse;
    a.Category = item.Category;
    a.Caption = item.Caption;
    a.Index = item.Index;
    a.ShortCut = item.ShortCutStr;
    a.ImageIndex = item.ImageIndex;
    a.Separador = item.Separador;
    a.CriarMenu = item.CriarMenu;
    a.ControlaDireito = item.ControlaDireito;
    a.OnExecute = handler;
    a.VerificaSelecao = verificaSelecao;
    return a;
}

void GerarActionPower(const QString& pastas, TnActionList& lista, const TnExecuteHandler& handler,
                      const QString& categoria, const QString& extensao1, const QString& extensao2) {
    const QStringList filtros{QStringLiteral("*.") + extensao1, QStringLiteral("*.") + extensao2};
    for (const QString& pasta : pastas.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        // Folders written with backslashes are accepted too.
        const QDir dir(QString(pasta).replace(QLatin1Char('\\'), QLatin1Char('/')));
        if (!dir.exists()) continue;
        // A file matching both filters is listed once.
        for (const QFileInfo& f : dir.entryInfoList(filtros, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
            TnAction& a = lista.Adicionar();
            a.Name = QStringLiteral("arq") + f.fileName();
            a.Caption = f.fileName();
            a.Category = categoria;
            a.CriarMenu = false;
            a.OnExecute = handler;
        }
    }
}
