// The module's rights that belong to no screen: changing another user's usage
// time and booking appointments for other users. Actions in no menu, under
// rights control, added whenever the framework gathers the rights it manages.
#include "nMenuAcoes_U.h"
#include "nVyrSFuncoesAgenda_U.h"

namespace {

void AdicionarUma(TnActionList& lista, const QString& nome, const QString& categoria, const QString& caption,
                  int indice, int tag) {
    if (lista.FindAction(nome)) return;   // a second call adds no second right
    TnAction& a = lista.Adicionar();
    a.Name = nome;
    a.Category = categoria;
    a.Caption = caption;
    a.Index = indice;
    a.Tag = tag;
    a.CriarMenu = false;
    a.ControlaDireito = true;
}

void CriarDireitos(TnActionList& lista, const TnExecuteHandler&, const TnPerModulos&) {
    AdicionarUma(lista, QStringLiteral("AlterarTempoUsoOutroUsuario"),
                 QStringLiteral("02 Movimentos\\25 Custos e Produtividade\\Tempo Uso"),
                 QStringLiteral("Permitir Alterar o Tempo de Uso de Outros Usuários"), 10, 3);
    AdicionarUma(lista, actDireitoAgendaCompromisso(), QStringLiteral("50 Permissão Agenda Compromissos"),
                 QStringLiteral("Pode Agendar Compromissos para Outros Usuários"), 0, 0);
}

// Installed once for this module and never reset.
const bool Instalado = [] {
    FOnGerarPrincActionMods = CriarDireitos;
    return true;
}();

}  // namespace
