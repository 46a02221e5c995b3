/*
 * Sets up the shared classification change for the office's cost plan, adding no steps of its own.
 */
#include "nVyrDPAlterarClassifCustoEscrit_U.h"

#include "nRegistroClasse_U.h"

// Table, key and column names must match those of the CUSTOESCRIT declaration, and ColunaMascara
// the mask column TnVyrDMCustoEscrit reads, or the plan and its editing would follow different
// masks.
TnVyrDPAlterarClassifCustoEscrit::TnVyrDPAlterarClassifCustoEscrit(QObject* owner)
    : TnVyrDPAlterarClassif({.Caption = QStringLiteral("Alterar Estrutura dos Custos Escritório"),
                             .Tabela = QStringLiteral("CUSTOESCRIT"),
                             .Chave = QStringLiteral("CODIGOCUSTOESCRIT"),
                             .Classif = QStringLiteral("CLASSIFCUSTOESCRIT"),
                             .ColunaMascara = QStringLiteral("MASCCLASSIFCUSTOESCRIT"),
                             .Mensagens = QStringLiteral("nVyrSAlterarEstrPCustoEscrit"),
                             .MascaraSemItens = false},
                            owner) {}

// Gives a menu entry and a caption but no query or fields.
TnDefinicaoForm TnVyrDPAlterarClassifCustoEscrit::Definicao() {
    TnDefinicaoForm d;
    d.DefAdic.Menus = {{.Caption = "Alterar Estrutura dos Custos Escritório", .Category = "15 Utilitários",
                        .Index = 125}};
    d.DataSet.Caption = QStringLiteral("Alterar Estrutura dos Custos Escritório");
    return d;
}

N_REGISTRAR_CLASSE(TnVyrDPAlterarClassifCustoEscrit)
