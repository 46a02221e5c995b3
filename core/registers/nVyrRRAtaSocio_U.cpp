// Report "Atas Reuniões dos Sócios": each company's minutes by period, in
// their sequence, the text with its formula tokens replaced by the values
// they name for the company and the period.
#include "nRegistroRelatorio_U.h"
#include "nRelatorioContexto_U.h"
#include "registers/nVyrValorFormulaAta_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

#include <QDate>

namespace {

// Called for each detail row, with an evaluator made for that row's company and date, so tokens in
// one company's minutes cannot take values from another row.
QString Minuta(const TnContextoRelatorio& c) {
    TnVyrValorFormulaAta valores(c.Valor(QStringLiteral("CODIGOEMPRESA")), c.Valor(QStringLiteral("DATAATASOCIO")).toDate());
    return valores.Substituir(c.Valor(QStringLiteral("DETALHEATASOCIO")).toString());
}

TnRelatorio Definicao() {
    // Held by shared pointer because the header lambda copies it and runs after this function has
    // returned.
    auto nomes = std::make_shared<TnVyrNomesRelatorio>();
    TnRelatorio r;
    r.Titulo = QStringLiteral("Atas Reuniões dos Sócios");
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    // Company and date lead the order because the group below breaks on them; otherwise one
    // period's minutes would be split over several groups.
    r.Ordem = QStringLiteral("CODIGOEMPRESA;DATAATASOCIO;SEQATASOCIO");
    r.CampoEmpresa = QStringLiteral("CODIGOEMPRESA");
    r.TipoFormulario = QStringLiteral("Cadastro");
    r.Atividade = QStringLiteral("Atas");
    TnGrupoRelatorio periodo;
    periodo.Nome = QStringLiteral("Periodo");
    // The group key joins both values, with "|" keeping company and date apart, so either one
    // changing starts a new group and, with NovaPagina, a new page.
    periodo.Expressao = [](const TnContextoRelatorio& c) {
        return c.Valor(QStringLiteral("CODIGOEMPRESA")).toString() + QLatin1Char('|') +
               c.Valor(QStringLiteral("DATAATASOCIO")).toString();
    };
    periodo.NovaPagina = true;
    periodo.Cabecalho = nBanda(ntbCabecalhoGrupo, 8).LinhaEmBaixo(0.3).Com(
        nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
            // The two-argument arg fills both places in one pass, so a "%2" inside a company name
            // is not replaced. A date of 2024-03-01 prints as "03/2024".
            return QStringLiteral("Empresa: %1   Período: %2")
                .arg(nomes->Empresa(c.Valor(QStringLiteral("CODIGOEMPRESA"))),
                     c.Valor(QStringLiteral("DATAATASOCIO")).toDate().toString(QStringLiteral("MM/yyyy")));
        }, 0, 180).Negrito());
    r.Grupos = {periodo};
    r.Detalhe = nBanda(ntbDetalhe, 9)
                    .Com(nRotuloCampo("SEQATASOCIO", 0, 10).Direita().Negrito())
                    .Com(nRotuloCampo("DESCRATASOCIO", 14, 160).Negrito())
                    .Rico(Minuta);
    return r;
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRAtaSocio, &Definicao)
