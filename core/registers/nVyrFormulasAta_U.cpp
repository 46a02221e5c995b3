/*
 * Builds, once, the list of formula tokens offered for the minutes, and finds a company datum's
 * description by its number. Company data come first, numbered by their place in GruposEmpresa,
 * then the accounting tokens and the remaining ones. That order is shared state between the
 * builder and nVyrDescricaoDadoEmpresa, which indexes the finished list directly.
 */
#include "nVyrFormulasAta_U.h"

#include <QStringList>

namespace {

struct TnGrupoEmpresa {
    const char* Nome;
    QStringList Itens;
};

// The order of groups and items is part of the token format: inserting, removing or moving an item
// renumbers those after it, so a jupEMP number already stored in a text would name another datum.
// New items keep the old numbers only at the very end.
const QList<TnGrupoEmpresa>& GruposEmpresa() {
    static const QList<TnGrupoEmpresa> g{
        {"Razão Social",
         {"Código Empresa", "Código Estabelecimento", "Nome Empresa", "Nome Estabelecimento", "Nome Fantasia"}},
        {"Endereço",
         {"Logradouro Endereço", "Endereço", "Número Endereço", "Complemento Endereço", "Bairro",
          "Data Alteração Endereço", "Estado", "Nome Estado", "Código Município", "Nome do Município ", "Cep",
          "DDD Telefone", "Telefone", "DDD Fax", "Fax", "Caixa Postal", "Estado Caixa Postal", "Cep Caixa Postal",
          "E-mail", "Página Internet"}},
        {"Inscrições e Atividades",
         {"CNPJ/CPF/CNO", "Inscrição Federal", "Inscrição Estadual", "Inscrição Municipal", "Tipo Registro",
          "Número Registro", "Data Registro", "Observação Registro", "Código Atividade Federal", "Atividade Federal",
          "Código Natureza Jurídica", "Natureza Jurídica", "Código Atividade Estadual", "Atividade Estadual",
          "Data Inicio Atividades", "Código Atividade Municipal", "Atividade Municipal"}},
        {"Contabilidade", {"Exercício Social Inicial", "Exercício Social Final"}},
        {"Contador Fiscal",
         {"Código Contador", "Nome Contador", "CNPJ/CPF", "Inscrição Federal", "CRC", "Título Profissional"}},
        {"Contador Responsável Federal",
         {"Código Contador", "Nome Contador", "CNPJ/CPF", "Inscrição Federal", "CRC", "Título Profissional",
          "Código Sócio"}},
        {"Sócio Responsável Federal", {"Nome Sócio", "CNPJ/CPF", "Inscrição Federal", "Cargo"}},
        {"Enquadramento", {"Enquadramento Junta Comercial"}},
        {"Sócios", {"Capital Social", "Valor Nominal das Cotas"}},
    };
    return g;
}

QList<TnVyrFormulaAta> Montar() {
    QList<TnVyrFormulaAta> r;
    int n = 0;
    // The counter runs on across groups: "Razão Social" takes 1 to 5, so "Logradouro Endereço"
    // becomes "@var(jupEMP;6)". Descriptions may repeat, as "Nome Contador" does at 46 and 52; the
    // number tells them apart.
    for (const TnGrupoEmpresa& g : GruposEmpresa())
        for (const QString& d : g.Itens)
            r.append({QStringLiteral("Empresa\\") + QString::fromUtf8(g.Nome), QStringLiteral("@var(jupEMP;%1)").arg(++n), d});
    const QString contabeis = QStringLiteral("Contábeis"), outras = QStringLiteral("Outras");
    r.append({contabeis, "@var(jupSan;nConta;nMesRef;nFilial)", "Valor Saldo Anterior"});
    r.append({contabeis, "@var(jupDeb;nConta;nMesRef;nFilial)", "Valor Débito"});
    r.append({contabeis, "@var(jupCre;nConta;nMesRef;nFilial)", "Valor Crédito"});
    r.append({contabeis, "@var(jupMov;nConta;nMesRef;nFilial)", "Valor Movimentação"});
    r.append({contabeis, "@var(jupSat;nConta;nMesRef;nFilial)", "Valor Saldo Atual"});
    // Empty token and description: a separator within the same submenu.
    r.append({contabeis, {}, {}});
    r.append({contabeis, "@var(jupClas;nConta)", "Classificação"});
    r.append({contabeis, "@var(jupTipo;nConta)", "Tipo Conta"});
    r.append({contabeis, "@var(jupDesc;nConta)", "Descrição"});
    r.append({contabeis, "@var(jupDta;nMesRef)", "Data entre Data Inicial e Data Final"});
    r.append({outras, "@var(jupSocios)", "Sócios e Informações da Participação"});
    r.append({outras, "@var(jupReplicacao;nClassif;nTipoValor;nMesRef;nFilial)", "Replicar Contas Contábeis"});
    r.append({outras, {}, {}});
    r.append({outras, "@var(kyvVDataExtenso;nDataRef)", "Escrever Data por Extenso"});
    r.append({outras, "@var(kyvVFormatZero;nValor;nCasas)", "Formatar Valor com Zeros a Esquerda"});
    return r;
}

}  // namespace

const QList<TnVyrFormulaAta>& nVyrFormulasAta() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const QList<TnVyrFormulaAta> f = Montar();
    return f;
}

QString nVyrDescricaoDadoEmpresa(int n) {
    const QList<TnVyrFormulaAta>& f = nVyrFormulasAta();
    // 64 is the number of items in GruposEmpresa and must change with it. Number 64 reads f[63],
    // "Valor Nominal das Cotas"; 65 would reach "Valor Saldo Anterior", which is no company datum.
    // Numbers outside the range give an empty string.
    return n >= 1 && n <= 64 ? f[n - 1].Descricao : QString();
}
