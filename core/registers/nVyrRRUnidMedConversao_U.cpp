// Report "Unidade Medida Conversão": each conversion with its two units and factor.
#include "nRegistroRelatorio_U.h"
#include "nRelatorioContexto_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

// Both unit columns look in the same table by the same key and differ only in which field of the
// row supplies the code, given by campo. The lambda keeps the bare pointer, so campo must outlive
// the definition; the callers pass string literals, which do.
TnRotuloRelatorio Unidade(const TnVyrNomes& nomes, const char* campo, double esquerda) {
    return nRotuloExpressao(
        [nomes, campo](const TnContextoRelatorio& c) {
            return nomes->Descricao(QStringLiteral("UNIDADEMEDIDA"), QStringLiteral("CODIGOUNIDMED"),
                                    QStringLiteral("DESCRUNIDMED"), c.Valor(QString::fromLatin1(campo)));
        },
        esquerda, 70);
}

TnRelatorio Definicao() {
    auto nomes = std::make_shared<TnVyrNomesRelatorio>();
    TnRelatorio r;
    r.Titulo = QStringLiteral("Unidade Medida Conversão");
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    // Ordering by origin and then destination keeps the conversions of one origin unit together.
    r.Ordem = QStringLiteral("CODIGOUNIDMEDORIG;CODIGOUNIDMEDDEST");
    r.TipoFormulario = QStringLiteral("Cadastro");
    r.Atividade = QStringLiteral("Almoxarifado");
    r.CabecalhoPagina = nVyrCabecalhoColunas(
        {{"Unidade Origem", 0, 70}, {"Unidade Destino", 74, 70}, {"Valor Conversão", 148, 40, true}});
    // The factor shows nine decimals so that small ones remain readable: 0.001 prints its digits
    // as 0.001000000.
    r.Detalhe = nBanda(ntbDetalhe, 5)
                    .Com(Unidade(nomes, "CODIGOUNIDMEDORIG", 0))
                    .Com(Unidade(nomes, "CODIGOUNIDMEDDEST", 74))
                    .Com(nRotuloCampo("VALORCONVERSAO", 148, 40).Formatar(QStringLiteral("#0.000000000")).Direita());
    return r;
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRUnidMedConversao, &Definicao)
