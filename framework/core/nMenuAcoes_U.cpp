#include "nMenuAcoes_U.h"

#include "nRegistroClasse_U.h"

TnPerModulos nModulosPrograma{npmVyr};
TnGancho<void(TnActionList&, const TnExecuteHandler&, const TnPerModulos&)> FOnGerarPrincActionMods;

void nMontarAcoes(TnActionList& lista, const TnPerModulos& modulos, const TnExecuteHandler& handler) {
    for (const TnClasse* c : nClassesRegistradas()) {
        const int antes = lista.Count();
        c->GerarPrincAction(lista, handler, modulos);
        for (int i = antes; i < lista.Count(); ++i)
            if (lista[i].NomeClasse.isEmpty()) lista[i].NomeClasse = c->Nome();
    }
    if (FOnGerarPrincActionMods) FOnGerarPrincActionMods(lista, handler, modulos);
}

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
