// Report "Impressões Relatórios": pages and copies printed per day, company,
// user, report and form type.
#include "nRegistroRelatorio_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

// The unnamed namespace gives this function internal linkage, so other report files can have their
// own Definicao without a clash at link time.
TnRelatorio Definicao() {
    // The semicolon list names the first five columns in the order they stand on the page. The
    // activity is printed but is not part of that list, so rows that differ only by it have no set
    // order among themselves.
    return nVyrRelatorioLista(QStringLiteral("Impressões Relatórios"), QStringLiteral("Custos e Produtividade"),
                              QStringLiteral("DATAIMPRESSAO;CODIGOEMPRESA;CODIGOUSUARIO;NOMERELAT;CODIGOTIPOFORM"),
                              {{"Data", "DATAIMPRESSAO", 0, 20},
                               {"Empresa", "CODIGOEMPRESA", 22, 14, true},
                               {"Usuário", "CODIGOUSUARIO", 38, 14, true},
                               {"Relatório", "NOMERELAT", 54, 44},
                               {"Tipo", "CODIGOTIPOFORM", 100, 10, true},
                               {"Atividade", "CODIGOATIVIDADE", 112, 16, true},
                               {"Páginas", "QTDEPAGINA", 130, 18, true},
                               {"Impressões", "NUMEROVEZIMPRESSO", 150, 22, true}},
                              QStringLiteral("Registros:"));
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRImpressaoRelat, &Definicao)
