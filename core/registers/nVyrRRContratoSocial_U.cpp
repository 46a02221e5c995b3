// Report "Contratos Sociais": each company's contracts by date, with their
// type, capital, quotas, purpose and registration.
#include "nRegistroRelatorio_U.h"
#include "nRelatorioContexto_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

TnRelatorio Definicao() {
    // Shared with the lambdas, which run after this function has ended and need the object still
    // alive.
    auto nomes = std::make_shared<TnVyrNomesRelatorio>();
    TnRelatorio r;
    r.Titulo = QStringLiteral("Contratos Sociais");
    r.Pagina.Orientacao = nopPaisagem;
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    // The company leads because the group breaks on it; the date then lists each company's
    // contracts from oldest to newest.
    r.Ordem = QStringLiteral("CODIGOEMPRESA;DATACONTRATO");
    r.CampoEmpresa = QStringLiteral("CODIGOEMPRESA");
    r.TipoFormulario = QStringLiteral("Cadastro");
    r.Atividade = QStringLiteral("Contratos Sociais");
    // Captions and detail fields are tied only by equal positions and widths: "Valor Capital" at
    // 78, 28 must match VALORCAPITAL below. The last column ends at 218 + 58 = 276, so the page is
    // landscape.
    r.CabecalhoPagina = nVyrCabecalhoColunas({{"Data", 4, 20},
                                              {"Tipo", 26, 50},
                                              {"Valor Capital", 78, 28, true},
                                              {"Valor Quota", 108, 24, true},
                                              {"Objetivo Social", 136, 80},
                                              {"Registro", 218, 58}});
    TnGrupoRelatorio empresa;
    // One field is enough to break this group, so it uses Campo where a key of several fields
    // would need an expression.
    empresa.Nome = QStringLiteral("Empresa");
    empresa.Campo = QStringLiteral("CODIGOEMPRESA");
    empresa.Cabecalho = nBanda(ntbCabecalhoGrupo, 6).Com(
        nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
            return QStringLiteral("Empresa: ") + nomes->Empresa(c.Valor(QStringLiteral("CODIGOEMPRESA")));
        }, 0, 150).Negrito());
    r.Grupos = {empresa};
    // The contract type is stored as a code and looked up for its description; both money columns
    // print with two decimals.
    r.Detalhe = nBanda(ntbDetalhe, 5)
                    .Com(nRotuloCampo("DATACONTRATO", 4, 20).Formatar(QStringLiteral("dd/MM/yyyy")))
                    .Com(nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
                             return nomes->Descricao(QStringLiteral("TIPOCONTRSOCIAL"), QStringLiteral("CODIGOTIPOCONTR"),
                                                     QStringLiteral("DESCRTIPOCONTR"),
                                                     c.Valor(QStringLiteral("CODIGOTIPOCONTR")));
                         }, 26, 50))
                    .Com(nRotuloCampo("VALORCAPITAL", 78, 28).Formatar(QStringLiteral("#,##0.00")))
                    .Com(nRotuloCampo("VALORNOMINALCOTAS", 108, 24).Formatar(QStringLiteral("#,##0.00")))
                    .Com(nRotuloCampo("OBJETIVOSOCIAL", 136, 80))
                    .Com(nRotuloExpressao([](const TnContextoRelatorio& c) {
                             // The registration column joins type and number. Without a number the
                             // type stands alone, with no trailing space; with number 123 it is
                             // the type's text, a space and "123".
                             const QString numero = c.Valor(QStringLiteral("NUMEROREGIST")).toString();
                             const QString tipo = c.Texto(QStringLiteral("TIPOREGIST"));
                             return numero.isEmpty() ? tipo : tipo + QStringLiteral(" ") + numero;
                         }, 218, 58));
    // Counts the contracts of all companies in the report, not those of the last group.
    r.Sumario = nBanda(ntbSumario, 8)
                    .LinhaEmCima(0.5)
                    .Com(nRotuloTexto(QStringLiteral("Contratos:"), 4, 30).Negrito())
                    .Com(nRotuloContagem(36, 20).NoRelatorio().Negrito());
    return r;
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRContratoSocial, &Definicao)
