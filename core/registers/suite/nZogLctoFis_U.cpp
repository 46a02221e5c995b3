// Stand-ins for the fiscal books module: entry and exit notes with their
// retentions, trade bills with their parcels and payments, products, CFOP
// details and freights; only what the entry counting and the general
// inquiry's costs panel read.
#include "nEsquema_U.h"

namespace {

TnColuna Empresa() { return nColSmallInt("CODIGOEMPRESA", true); }
TnColuna Estab() { return nColSmallInt("CODIGOESTAB", true); }

// A table its users type: the company, branch, user, origin and two dates.
TnTabela Digitada(const QString& nome, const QString& chave, const char* dataDoc) {
    return {nome,
            {Empresa(), nColInteger(chave, true), Estab(), nColSmallInt("CODIGOUSUARIO"), nColSmallInt("ORIGEMDADO"),
             nColDate(dataDoc), nColDateTime("DATAHORALCTOFIS")},
            {"CODIGOEMPRESA", chave},
            {{nome + "_DATA", {dataDoc}}, {nome + "_DATAHORA", {"DATAHORALCTOFIS"}}}};
}

// A detail of a note: its key, a sequence, and what the Parts read of it.
TnTabela Detalhe(const QString& nome, const QString& nota, const QList<TnColuna>& extras) {
    QList<TnColuna> colunas{Empresa(), nColInteger(nota, true), nColInteger("SEQUENCIA", true)};
    colunas += extras;
    return {nome, colunas, {"CODIGOEMPRESA", nota, "SEQUENCIA"}};
}

const bool FDeclaradas = [] {
    nDeclararTabela(Digitada("LCTOFISENT", "CHAVELCTOFISENT", "DATALCTOFIS"));
    nDeclararTabela(Digitada("LCTOFISSAI", "CHAVELCTOFISSAI", "DATALCTOFIS"));
    nDeclararTabela(Digitada("LCTOFISENTRETIDO", "CHAVELCTOFISENTRETIDO", "DATALCTOFIS"));
    nDeclararTabela(Digitada("DUPLICATAENT", "CHAVEDUPLICATAENT", "DATALCTOFIS"));
    nDeclararTabela(Digitada("DUPLICATASAI", "CHAVEDUPLICATASAI", "DATALCTOFIS"));
    nDeclararTabela(Digitada("DUPLICATAENTPGTO", "CHAVEDUPLICATAENTPGTO", "DATAPGTO"));
    nDeclararTabela(Digitada("DUPLICATASAIPGTO", "CHAVEDUPLICATASAIPGTO", "DATAPGTO"));
    // Retained exits and products carry the note's branch and date; the user
    // and the origin are the note's.
    TnTabela retido = Detalhe("LCTOFISSAIRETIDO", "CHAVELCTOFISSAI", {Estab(), nColDate("DATALCTOFIS")});
    retido.Indices = {{"LCTOFISSAIRETIDO_DATA", {"DATALCTOFIS"}}};
    nDeclararTabela(retido);
    for (auto [tabela, nota] : {std::pair{"LCTOFISENTPRODUTO", "CHAVELCTOFISENT"},
                                std::pair{"LCTOFISSAIPRODUTO", "CHAVELCTOFISSAI"}}) {
        TnTabela t = Detalhe(tabela, nota, {Estab(), nColDate("DATALCTOFIS")});
        t.Indices = {{QString(tabela) + "_DATA", {"DATALCTOFIS"}}, {QString(tabela) + "_NOTA", {"CODIGOEMPRESA", nota}}};
        nDeclararTabela(t);
    }
    // A bill's parcels, dated as the bill.
    for (auto [tabela, duplicata] : {std::pair{"DUPLICATAENTPARCELA", "CHAVEDUPLICATAENT"},
                                     std::pair{"DUPLICATASAIPARCELA", "CHAVEDUPLICATASAI"}}) {
        TnTabela t = Detalhe(tabela, duplicata, {nColDate("DATALCTOFIS")});
        t.Indices = {{QString(tabela) + "_DATA", {"CODIGOEMPRESA", "DATALCTOFIS"}}};
        nDeclararTabela(t);
    }
    nDeclararTabela(Detalhe("LCTOFISSAICONFRETE", "CHAVELCTOFISSAI", {}));
    nDeclararTabela(Detalhe("LCTOFISENTCFOP", "CHAVELCTOFISENT", {nColSmallInt("CFOP")}));
    nDeclararTabela(Detalhe("LCTOFISSAICFOP", "CHAVELCTOFISSAI", {nColSmallInt("CFOP")}));
    return true;
}();

}  // namespace
