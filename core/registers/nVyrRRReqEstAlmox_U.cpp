// Report "Requisições Almoxarifado": each requisition with its date, user and
// department.
#include "nRegistroRelatorio_U.h"
#include "nRelatorioContexto_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

#include <QDate>

namespace {

// The whole layout is left to nVyrRelatorioLista; this function supplies the order, the columns
// and the caption of the count.
TnRelatorio Definicao() {
    // Both name columns copy this pointer into their lambdas, so they share one lookup that
    // outlives this call.
    auto nomes = std::make_shared<TnVyrNomesRelatorio>();
    // A column may end with an expression, which gives the text in place of the field's raw value:
    // the date is formatted and the two codes become names. A null DATAREQ gives an invalid date,
    // whose text is empty.
    return nVyrRelatorioLista(
        QStringLiteral("Requisições Almoxarifado"), QStringLiteral("Almoxarifado"), QStringLiteral("NUMEROREQEST"),
        {{"Número", "NUMEROREQEST", 0, 18, true},
         {"Data", "DATAREQ", 22, 22, false,
          [](const TnContextoRelatorio& c) { return c.Valor(QStringLiteral("DATAREQ")).toDate().toString("dd/MM/yyyy"); }},
         {"Usuário", "CODIGOUSUARIO", 48, 60, false,
          [nomes](const TnContextoRelatorio& c) {
              return nomes->Descricao(QStringLiteral("USUARIO"), QStringLiteral("CODIGOUSUARIO"),
                                      QStringLiteral("NOMEUSUARIO"), c.Valor(QStringLiteral("CODIGOUSUARIO")));
          }},
         {"Departamento", "CODIGODPTOESCRIT", 112, 78, false,
          [nomes](const TnContextoRelatorio& c) {
              return nomes->Descricao(QStringLiteral("DEPARTAMENTOESCRIT"), QStringLiteral("CODIGODPTOESCRIT"),
                                      QStringLiteral("DESCRDPTOESCRIT"), c.Valor(QStringLiteral("CODIGODPTOESCRIT")));
          }}},
        QStringLiteral("Requisições:"));
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRReqEstAlmox, &Definicao)
