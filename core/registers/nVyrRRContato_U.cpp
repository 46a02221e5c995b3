// Report "Contatos": each contact with its company, e-mail and phones.
#include "nClientDataSet_U.h"
#include "nRegistroRelatorio_U.h"
#include "nRelatorioContexto_U.h"
#include "nSQLDataSet_U.h"
#include "tasks/nVyrRelatorioTarefas_U.h"

namespace {

// "(11) 5555-0101 r. 12; ..." of the contact, read as its row prints.
QString Fones(const QVariant& contato) {
    // A contact without a code gets an empty text and no query.
    if (contato.isNull()) return {};
    // One query runs for each printed contact, so a long report costs as many queries as it has
    // rows. The sort gives the phones a stable order.
    auto ds = ExecutarSQL(QStringLiteral("select DDD, FONE, RAMAL from CONTATOFONE where CODIGOCONTATO = :pContato "
                                         "order by DDD, FONE, RAMAL"),
                          QVariantList{contato});
    QStringList r;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        QString f = QStringLiteral("(%1) %2").arg(ds->FieldByName("DDD").AsString(), ds->FieldByName("FONE").AsString());
        // Extension 0 stands for none and is left out: 5555-0101 with 12 and 5555-0102 with 0,
        // both in area 11, give "(11) 5555-0101 r. 12; (11) 5555-0102".
        if (ds->FieldByName("RAMAL").AsInteger() != 0) f += QStringLiteral(" r. ") + ds->FieldByName("RAMAL").AsString();
        r << f;
    }
    // Joining puts the separator only between phones; a contact with none gives an empty text.
    return r.join(QStringLiteral("; "));
}

TnRelatorio Definicao() {
    auto nomes = std::make_shared<TnVyrNomesRelatorio>();
    TnRelatorio r;
    r.Titulo = QStringLiteral("Contatos");
    r.Pagina.Orientacao = nopPaisagem;
    r.DataSet = QString::fromLatin1(nVyrDataSetRelatorio);
    r.Ordem = QStringLiteral("NOMECONTATO");
    r.TipoFormulario = QStringLiteral("Cadastro");
    r.Atividade = QStringLiteral("Contatos");
    // The same positions and widths are used in the detail band and must be changed together. The
    // phones end at 214 + 63 = 277, hence the landscape page.
    r.CabecalhoPagina = nVyrCabecalhoColunas(
        {{"Código", 0, 14, true}, {"Nome", 18, 70}, {"Empresa", 90, 60}, {"E-mail", 152, 60}, {"Telefones", 214, 63}});
    // Code, name and e-mail come straight from the row; the company name and the phones are looked
    // up while the row prints.
    r.Detalhe = nBanda(ntbDetalhe, 5)
                    .Com(nRotuloCampo("CODIGOCONTATO", 0, 14).Direita())
                    .Com(nRotuloCampo("NOMECONTATO", 18, 70))
                    .Com(nRotuloExpressao([nomes](const TnContextoRelatorio& c) {
                             return nomes->Empresa(c.Valor(QStringLiteral("CODIGOEMPRESA")));
                         }, 90, 60))
                    .Com(nRotuloCampo("EMAIL", 152, 60))
                    .Com(nRotuloExpressao([](const TnContextoRelatorio& c) {
                             return Fones(c.Valor(QStringLiteral("CODIGOCONTATO")));
                         }, 214, 63));
    // There are no groups here, and the count covers the whole report.
    r.Sumario = nBanda(ntbSumario, 8)
                    .LinhaEmCima(0.5)
                    .Com(nRotuloTexto(QStringLiteral("Contatos:"), 18, 40).Negrito())
                    .Com(nRotuloContagem(60, 20).NoRelatorio().Negrito());
    return r;
}

}  // namespace

N_REGISTRAR_RELATORIO(nVyrRRContato, &Definicao)
