// Report "Notas Entrada Escritório": each purchase note with its supplier,
// dates and value, and the total of the notes listed.
#include "nRegistroRelatorio_U.h"
#include "nRelatorioContexto_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

// Each note is one detail line with no grouping by supplier, so a supplier with three notes has
// its name printed three times.
TnRelatorio Definicao() {
    // The supplier's lambda copies this pointer, which keeps the lookup alive once the definition
    // has been returned.
    auto nomes = std::make_shared<TnVyrNomesRelatorio>();
    TnRelatorio r;
    r.Titulo = QStringLiteral("Notas Entrada Escritório");
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    // The order goes by the supplier's code while the column prints the name, so the names do not
    // come out alphabetically. Number and series then settle the order within a supplier.
    r.Ordem = QStringLiteral("CODIGOPESSOA;NUMERONE;SERIENE");
    r.TipoFormulario = QStringLiteral("Movimento");
    r.Atividade = QStringLiteral("Almoxarifado");
    r.CabecalhoPagina = nVyrCabecalhoColunas({{"Fornecedor", 0, 74}, {"Número", 76, 18, true}, {"Série", 98, 10},
                                              {"Emissão", 110, 20}, {"Entrada", 132, 20}, {"Valor", 156, 34, true}});
    // Positions follow the page header above, column by column. The dates are formatted by the
    // label itself, so the fields are passed as they are.
    r.Detalhe = nBanda(ntbDetalhe, 5)
                    .Com(nRotuloExpressao(
                        [nomes](const TnContextoRelatorio& c) {
                            return nomes->Descricao(QStringLiteral("PESSOA"), QStringLiteral("CODIGOPESSOA"),
                                                    QStringLiteral("NOMEPESSOA"), c.Valor(QStringLiteral("CODIGOPESSOA")));
                        },
                        0, 74))
                    .Com(nRotuloCampo("NUMERONE", 76, 18).Direita())
                    .Com(nRotuloCampo("SERIENE", 98, 10))
                    .Com(nRotuloCampo("DATAEMISSAONE", 110, 20).Formatar(QStringLiteral("dd/MM/yyyy")))
                    .Com(nRotuloCampo("DATAENTRADANE", 132, 20).Formatar(QStringLiteral("dd/MM/yyyy")))
                    .Com(nRotuloCampo("VALORNE", 156, 34).Formatar(QStringLiteral("#,##0.00")).Direita());
    // Count and sum both carry NoRelatorio and so cover all the notes listed. The sum reuses 156,
    // 34 from the Valor column, which puts the total under its figures.
    r.Sumario = nBanda(ntbSumario, 8)
                    .LinhaEmCima(0.5)
                    .Com(nRotuloTexto(QStringLiteral("Notas:"), 0, 20).Negrito())
                    .Com(nRotuloContagem(22, 20).NoRelatorio().Negrito())
                    .Com(nRotuloTexto(QStringLiteral("Total:"), 132, 20).Negrito())
                    .Com(nRotuloSoma("VALORNE", 156, 34).NoRelatorio().Formatar(QStringLiteral("#,##0.00")).Direita()
                             .Negrito());
    return r;
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRNotaEntrEscrit, &Definicao)
