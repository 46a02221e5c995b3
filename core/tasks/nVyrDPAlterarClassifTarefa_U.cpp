/*
 * Binds the shared mask-changing process to the task plan: the constructor hands the base its
 * table, columns and message prefix, and the base's Executar does the work. Definicao supplies the
 * menu entry.
 */
#include "nVyrDPAlterarClassifTarefa_U.h"

#include "nRegistroClasse_U.h"

// MascaraSemItens is not set here, so it keeps its default of true: with TAREFA empty, the new
// mask is still stored.
TnVyrDPAlterarClassifTarefa::TnVyrDPAlterarClassifTarefa(QObject* owner)
    : TnVyrDPAlterarClassif({.Caption = QStringLiteral("Alterar Estrutura das Tarefas"),
                             .Tabela = QStringLiteral("TAREFA"),
                             .Chave = QStringLiteral("CODIGOTAREFA"),
                             .Classif = QStringLiteral("CLASSIFTAREFA"),
                             .ColunaMascara = QStringLiteral("MASCCLASSIFTAREFA"),
                             .Mensagens = QStringLiteral("nVyrSAlterarEstrPTarefa")},
                            owner) {}

TnDefinicaoForm TnVyrDPAlterarClassifTarefa::Definicao() {
    TnDefinicaoForm d;
    d.DefAdic.Menus = {{.Caption = "Alterar Estrutura das Tarefas", .Category = "15 Utilitários", .Index = 120,
                        .Separador = true}};
    d.DataSet.Caption = QStringLiteral("Alterar Estrutura das Tarefas");
    return d;
}

N_REGISTRAR_CLASSE(TnVyrDPAlterarClassifTarefa)
