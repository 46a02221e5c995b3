/*
 * Holds the suite's countable subdivisions as "caption=code" texts and finds a caption by
 * searching that same list, so each caption and its code are kept in one place.
 */
#include "nVyrSubdivisoes_U.h"

QStringList nVyrSubdivisoes(bool servico) {
    QStringList r{
        "Contabilidade=1",
        "Controle Tributos - Débitos=20",
        "Controle Tributos - Créditos=21",
        "Fiscal - Entradas e Saídas=40",
        "Fiscal - Entradas e Saídas - Detalhamento CFOP=48",
        "Fiscal - Entradas Retidas=41",
        "Fiscal - Saídas Retidas=42",
        "Fiscal - Duplicatas Entradas e Saídas=43",
        "Fiscal - Baixas Duplicatas Entradas e Saídas=44",
        "Fiscal - Detalhamento Produtos (contar um por NF)=45",
        "Fiscal - Detalhamento Produtos (cada item)=46",
        "Fiscal - Fretes=47",
        "Folha Pagamento - Ativos=60",
        "Folha Pagamento - Processados=61",
        "Folha Pagamento - Admissões=62",
        "Folha Pagamento - Rescisões=63",
        "Folha Pagamento - Rescisões Complem.=64",
        "Folha Pagamento - Férias=65",
        "Inventário=80",
        "Patrimonial - Itens=100",
        "Patrimonial - Baixa=101",
        "Patrimonial - Encargos=102",
        "Protocolo - Protocolo=120",
        "Protocolo - Itens=121",
    };
    // Code 122 is the last item under either caption, so it is valid in both lists.
    r << (servico ? QStringLiteral("Protocolo - Movimento=122") : QStringLiteral("Protocolo - Movimento/Documento=122"));
    return r;
}

const QList<std::pair<int, int>>& nVyrSubdivisoesExclusivas() {
    // Built once and kept until the program ends, so the returned reference stays valid.
    static const QList<std::pair<int, int>> pares{{45, 46}, {60, 61}, {120, 121}};
    return pares;
}

QString PegarCaptionModuloSubDivisao(int codigo) {
    // The equals sign is part of the suffix: "=1" matches "Contabilidade=1" but not the items
    // ending in "=21" or "=101".
    const QString sufixo = QLatin1Char('=') + QString::number(codigo);
    // Searches the default list, so 122 gives "Protocolo - Movimento/Documento".
    for (const QString& item : nVyrSubdivisoes())
        if (item.endsWith(sufixo)) return item.left(item.size() - sufixo.size());
    return {};
}
