// Report "Contratos Sociais x Sócios": each contract's partners with what the
// contract does to them and their share of the quotas.
#include "nRegistroRelatorio_U.h"
#include "nRelatorioContexto_U.h"
#include "nSQLDataSet_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

#include <QDate>

namespace {

// "code - name" of the partner of the row's company.
QString Socio(const TnContextoRelatorio& c) {
    // The partner is searched by company and code together, since the code alone does not tell
    // which company's partner is meant. Both values go through ValorParaSQL to become literals in
    // the condition.
    const QVariant socio = c.Valor(QStringLiteral("CODIGOSOCIO"));
    const QVariant nome = nDMSQLDataSet.PegarValorCampo(
        QStringLiteral("SOCIO"), QStringLiteral("NOMESOCIO"),
        QStringLiteral("CODIGOEMPRESA = ") + ValorParaSQL(c.Valor(QStringLiteral("CODIGOEMPRESA")), ftSmallint) +
            QStringLiteral(" and CODIGOSOCIO = ") + ValorParaSQL(socio, ftSmallint));
    // When no name is found the code prints alone, so the row still shows whom it refers to;
    // otherwise code 3 prints as "3 - " and the name.
    return nome.isNull() ? socio.toString() : socio.toString() + QStringLiteral(" - ") + nome.toString();
}

TnRelatorio Definicao() {
    auto nomes = std::make_shared<TnVyrNomesRelatorio>();
    TnRelatorio r;
    r.Titulo = QStringLiteral("Contratos Sociais x Sócios");
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    // Company and date must come first, as they form the group key; the partner code only orders
    // the rows within a contract.
    r.Ordem = QStringLiteral("CODIGOEMPRESA;DATACONTRATO;CODIGOSOCIO");
    r.CampoEmpresa = QStringLiteral("CODIGOEMPRESA");
    r.TipoFormulario = QStringLiteral("Cadastro");
    r.Atividade = QStringLiteral("Contratos Sociais");
    r.CabecalhoPagina = nVyrCabecalhoColunas({{"Sócio", 4, 80},
                                              {"Operação", 86, 30},
                                              {"% Quotas", 118, 24, true},
                                              {"Quantidade Quotas", 144, 36, true}});
    TnGrupoRelatorio contrato;
    contrato.Nome = QStringLiteral("Contrato");
    // A contract is known here by its company and date, so the key joins both with "|" between
    // them. Two companies with contracts on the same day remain separate groups, each with its own
    // totals.
    contrato.Expressao = [](const TnContextoRelatorio& c) {
        return c.Valor(QStringLiteral("CODIGOEMPRESA")).toString() + QLatin1Char('|') +
               c.Valor(QStringLiteral("DATACONTRATO")).toString();
    };
    contrato.Cabecalho = nBanda(ntbCabecalhoGrupo, 6).Com(
        nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
            // Both places are filled in one pass, so a percent sign in the company name cannot
            // disturb the date.
            return QStringLiteral("Empresa: %1   Contrato: %2")
                .arg(nomes->Empresa(c.Valor(QStringLiteral("CODIGOEMPRESA"))),
                     c.Valor(QStringLiteral("DATACONTRATO")).toDate().toString(QStringLiteral("dd/MM/yyyy")));
        }, 0, 180).Negrito());
    // The sums cover one contract and sit at the positions of their detail columns, 118 and 144.
    // Partners with 60 and 40 percent give 100; the quantity keeps the three decimals used in the
    // rows.
    contrato.Rodape = nBanda(ntbRodapeGrupo, 6)
                          .Com(nRotuloTexto(QStringLiteral("Total do contrato:"), 4, 60))
                          .Com(nRotuloSoma("PERCENTCOTAS", 118, 24))
                          .Com(nRotuloSoma("QUANTCOTAS", 144, 36).Formatar(QStringLiteral("#,##0.000")));
    r.Grupos = {contrato};
    // The partner is worked out by Socio for each row, while the operation is printed as the field
    // holds it.
    r.Detalhe = nBanda(ntbDetalhe, 5)
                    .Com(nRotuloExpressao(Socio, 4, 80))
                    .Com(nRotuloCampo("TIPOOPERSOCIO", 86, 30))
                    .Com(nRotuloCampo("PERCENTCOTAS", 118, 24).Formatar(QStringLiteral("#,##0.00")))
                    .Com(nRotuloCampo("QUANTCOTAS", 144, 36).Formatar(QStringLiteral("#,##0.000")));
    return r;
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRContrSocialSocio, &Definicao)
