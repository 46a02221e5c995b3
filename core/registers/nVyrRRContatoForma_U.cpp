// Report "Formas Contatos": the forms of contact.
#include "nRegistroRelatorio_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

// The shared list layout takes the sort field and, for each column, caption, field, position and
// width; the code's last value, true, aligns it right. The final text labels the total.
TnRelatorio Definicao() {
    return nVyrRelatorioLista(QStringLiteral("Formas Contatos"), QStringLiteral("Contatos"),
                              QStringLiteral("CODIGOFORMACONTATO"),
                              {{"Código", "CODIGOFORMACONTATO", 0, 14, true}, {"Descrição", "DESCRFORMACONTATO", 20, 100}},
                              QStringLiteral("Formas:"));
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRContatoForma, &Definicao)
