// Report "Atividades": the activities and the department of each.
#include "nEsquema_U.h"
#include "nRegistroRelatorio_U.h"
#include "nRelatorioContexto_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

TnRelatorio Definicao() {
    // The callback stays in the returned definition and runs after this function has ended. It
    // captures the shared pointer by copy, which keeps the name lookup alive and lets one instance
    // serve every row.
    auto nomes = std::make_shared<TnVyrNomesRelatorio>();
    // "code - name" where the departments' package is loaded, else the code.
    auto departamento = [nomes](const TnContextoRelatorio& c) {
        const QVariant codigo = c.Valor(QStringLiteral("CODIGODPTOESCRIT"));
        // Tested before the lookup, so that an undeclared table is not queried.
        if (!nTabelaDeclarada(QStringLiteral("DEPARTAMENTOESCRIT"))) return codigo.toString();
        return nomes->Descricao(QStringLiteral("DEPARTAMENTOESCRIT"), QStringLiteral("CODIGODPTOESCRIT"),
                                QStringLiteral("DESCRDPTOESCRIT"), codigo);
    };
    // The department column passes the callback as its last value; the other two print their field
    // directly.
    return nVyrRelatorioLista(QStringLiteral("Atividades"), QStringLiteral("Custos e Produtividade"),
                              QStringLiteral("CODIGOATIVIDADE"),
                              {{"Código", "CODIGOATIVIDADE", 0, 14, true},
                               {"Descrição", "DESCRATIVIDADE", 20, 90},
                               {"Departamento", "CODIGODPTOESCRIT", 114, 70, false, departamento}},
                              QStringLiteral("Atividades:"));
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRAtividade, &Definicao)
