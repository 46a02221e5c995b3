/*
 * Loads a company's invoices and their lines for a date range, then lets the user walk them
 * without going back to the database. Executar turns the parameters into one list of values and
 * passes it to two queries, one filling the invoice rows and the other the items and taxes of all
 * those invoices at once. MostrarDetalhe, called through the grid set up in DepoisConfigurar,
 * narrows the second dataset to the current invoice. The two datasets are tied by office, series
 * and number, so both must keep those three fields.
 */
#include "nVyrDPConsultaGeralFaturamento_U.h"

#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "nVyrConsultaGeral_U.h"

namespace {

// The company's clients are those whose financial person is the company's. The
// range ends before the day after the last: an invoice issued at any time of
// its last day is in it.
const char* const Condicao =
    " inner join PESSOAFINANCEIRO PF on PF.CODIGOPESSOAFIN = NS.CODIGOCLIENTE "
    "where PF.CODIGOEMPRESA = :pCodigoEmpresa "
    "and NS.DATAEMISSAONS >= :pDataInicial and NS.DATAEMISSAONS < "
    ":pDiaSeguinte";

// Has no where clause and ends in a join, because Condicao is appended to it and begins with one
// more join. The alias NS is the one Condicao filters on, here and in the two queries below.
const char* const SqlNotas =
    "select NS.CODIGOESCRIT, NS.CODIGOCLIENTE, C.RAZAOSOCIALCLIENTE, "
    "NS.SERIENS, NS.NUMERONS, NS.DATAEMISSAONS, "
    "NS.VALORLIQUIDO from SERVICONOTA NS inner join CLIENTE C on "
    "C.CODIGOCLIENTE = NS.CODIGOCLIENTE";

// Item rows hold office, series and number, and it takes all three to find their invoice: the same
// number can occur in another series or office. The invoice is joined so that its date and client
// can be filtered.
const char* const SqlItens =
    "select 'SRV' as TIPO, I.CODIGOSERVICOESCRIT, S.DESCRSERVICOESCRIT, "
    "I.OBSSERVNOTAITEM, I.QTDADESERVNOTAITEM, "
    "I.VALORUNITSERVNOTAITEM, I.VALORTOTALSERVNOTAITEM, NS.CODIGOESCRIT, "
    "NS.SERIENS, NS.NUMERONS "
    "from SERVICONOTAITEM I inner join SERVICONOTA NS on NS.CODIGOESCRIT = "
    "I.CODIGOESCRIT and NS.SERIENS = I.SERIENS "
    "and NS.NUMERONS = I.NUMERONS inner join SERVICOESCRIT S on "
    "S.CODIGOSERVICOESCRIT = I.CODIGOSERVICOESCRIT";

// Second half of the detail query, appended after the first Condicao and needing a Condicao of its
// own. Its ten columns must match SqlItens in number, order and type, hence the typed nulls for
// the note, quantity and unit value a tax doesn't have. A union takes its column names from the
// first select, so the tax code arrives as CODIGOSERVICOESCRIT and its amount as
// VALORTOTALSERVNOTAITEM.
const char* const SqlImpostos =
    " union all select 'IMP' as TIPO, T.CODIGOIMPOSTO, IM.DESCRIMPOSTO, "
    "cast(null as varchar(50)), "
    "cast(null as numeric(18, 9)), cast(null as numeric(18, 9)), "
    "T.VALORIMPOSTO, NS.CODIGOESCRIT, NS.SERIENS, "
    "NS.NUMERONS from SERVICONOTAIMPOSTO T inner join SERVICONOTA NS on "
    "NS.CODIGOESCRIT = T.CODIGOESCRIT "
    "and NS.SERIENS = T.SERIENS and NS.NUMERONS = T.NUMERONS inner join "
    "IMPOSTO IM on IM.CODIGOIMPOSTO = "
    "T.CODIGOIMPOSTO and IM.VARIACAOIMPOSTO = T.VARIACAOIMPOSTO";

}   // namespace

TnVyrDPConsultaGeralFaturamento::TnVyrDPConsultaGeralFaturamento(QObject* owner) : TnDMPowerParamTab(owner) {
    ParametrosAcima = true;
    nClientDataSet->setObjectName(QStringLiteral("nClientDataSet"));
    nClientDataSetDet->setObjectName(QStringLiteral("nClientDataSetDet"));
    TnpqPowerParam& p = npqPowerParam;
    p.Caption = QStringLiteral("Faturamento");
    p.Adicionar("pCodigoEmpresa", "Empresa", ntcDefault, ftInteger, true);
    p.Adicionar("pDataInicial", "Data Inicial", ntcActData, ftDate, true).Dicionario = QStringLiteral("DICDATA");
    p.Adicionar("pDataFinal", "Data Final", ntcActData, ftDate, true).Dicionario = QStringLiteral("DICDATA");

    TnClientDataSet& n = *nClientDataSet;
    // The fields have to be declared before CreateDataSet, which builds the dataset from them.
    n.nLogChanges = false;
    nVyrCampoPainel(n, "CODIGOESCRIT", ftInteger, "Escritório", 15);
    nVyrCampoPainel(n, "CODIGOCLIENTE", ftInteger, "Cliente", 10);
    nVyrCampoPainel(n, "RAZAOSOCIALCLIENTE", ftString, "Nome", 70, 100);
    nVyrCampoPainel(n, "NUMERONS", ftInteger, "Nº NF", 10);
    nVyrCampoPainel(n, "SERIENS", ftString, "Série", 10, 4);
    nVyrCampoPainel(n, "DATAEMISSAONS", ftDateTime, "Data Emissão", 18).Alignment = taCenter;
    nVyrCampoPainel(n, "VALORLIQUIDO", ftFMTBcd, "Valor Líquido", 20);
    n.CreateDataSet();

    TnClientDataSet& d = *nClientDataSetDet;
    d.nLogChanges = false;
    nVyrCampoPainel(d, "TIPO", ftString, "Tipo", 10, 20);
    nVyrCampoPainel(d, "CODIGOSERVICOESCRIT", ftInteger, "Serviço");
    nVyrCampoPainel(d, "DESCRSERVICOESCRIT", ftString, "Descrição", 50, 80);
    nVyrCampoPainel(d, "OBSSERVNOTAITEM", ftString, "Observação", 0, 50);
    nVyrCampoPainel(d, "QTDADESERVNOTAITEM", ftFMTBcd, "Quantidade", 20);
    nVyrCampoPainel(d, "VALORUNITSERVNOTAITEM", ftFMTBcd, "Valor Unitário", 20);
    nVyrCampoPainel(d, "VALORTOTALSERVNOTAITEM", ftFMTBcd, "Total", 20);
    // The invoice key is kept in each detail row but hidden: MostrarDetalhe filters on it, and the
    // grid above already shows it. The series has size 4, as in the invoice dataset, so that the
    // two values can match.
    for (auto [nome, tipo] :
         {std::pair{"CODIGOESCRIT", ftInteger}, std::pair{"NUMERONS", ftInteger}, std::pair{"SERIENS", ftString}})
        nVyrCampoPainel(d, nome, tipo, "", 0, tipo == ftString ? 4 : 0).Visible = false;
    d.CreateDataSet();
}

TnPerModulos TnVyrDPConsultaGeralFaturamento::Modulos() { return nVyrModulosConsultaGeral(); }

TnDefinicaoForm TnVyrDPConsultaGeralFaturamento::Definicao() { return nVyrDefinicaoPainel("Faturamento"); }

void TnVyrDPConsultaGeralFaturamento::DepoisConfigurar(TnFormulario& form) {
    TnDMPowerParamTab::DepoisConfigurar(form);
    nVyrGradeComDetalhe(form, CriarTab(QStringLiteral("Faturamento")), *nClientDataSet, *nClientDataSetDet,
                        [this] { MostrarDetalhe(); });
    SetTemAlteracao(false);
}

void TnVyrDPConsultaGeralFaturamento::Executar() {
    TnDMPowerParamTab::Executar();
    // The values stand in the order the parameters appear in Condicao: company, first day, day
    // after the last. A final date of 31 January is sent as 1 February and compared with "less
    // than", so an invoice of 31 January at 18:30 is taken and one of 1 February at 00:00 is not.
    const QVariantList valores{GetAsInteger("pCodigoEmpresa"), GetAsDate("pDataInicial"),
                               GetAsDate("pDataFinal").addDays(1)};
    // Both datasets are refilled in one reload and from the same values, so the details belong to
    // the invoices listed.
    nVyrRecarregar({nClientDataSet, nClientDataSetDet}, [&] {
        CarregarNotas(valores);
        CarregarItens(valores);
    });
    nVyrMensagemTabela(*this, *nClientDataSet);
}

void TnVyrDPConsultaGeralFaturamento::CarregarNotas(const QVariantList& valores) {
    auto notas = ExecutarSQL(QLatin1String(SqlNotas) + QLatin1String(Condicao) +
                                 QStringLiteral(" order by NS.CODIGOESCRIT, NS.SERIENS, NS.DATAEMISSAONS"),
                             valores);
    for (notas->First(); !notas->Eof(); notas->Next()) nVyrAnexarLinha(*nClientDataSet, *notas);
}

// Fetches the details of the whole range in a single query, so changing rows in the grid needs
// only a filter. Ordering by TIPO descending puts "SRV" ahead of "IMP"; a new type would take its
// place by its letters.
void TnVyrDPConsultaGeralFaturamento::CarregarItens(const QVariantList& valores) {
    // Service items before taxes, each group by its code.
    auto itens = ExecutarSQL(QLatin1String(SqlItens) + QLatin1String(Condicao) + QLatin1String(SqlImpostos) +
                                 QLatin1String(Condicao) + QStringLiteral(" order by 1 desc, 2"),
                             valores);
    for (itens->First(); !itens->Eof(); itens->Next()) nVyrAnexarLinha(*nClientDataSetDet, *itens);
}

void TnVyrDPConsultaGeralFaturamento::MostrarDetalhe() {
    const TnClientDataSet& n = *nClientDataSet;
    // Without a current invoice there is no key to filter by. The same goes for a row with a part
    // of its key null, which the test further down leaves out.
    if (n.IsEmpty()) return;
    const TnField& escrit = n.FieldByName("CODIGOESCRIT");
    const TnField& serie = n.FieldByName("SERIENS");
    const TnField& numero = n.FieldByName("NUMERONS");
    if (escrit.IsNull() || serie.IsNull() || numero.IsNull()) return;
    // Invoice 25 of series A in office 1 gives a condition on 1, A and 25, with the series written
    // as a text value and the others as integers. The three values go in through one arg call,
    // which replaces all the markers in one pass, so a series containing a percent sign and a
    // digit isn't taken for a marker.
    nVyrFiltrarDetalhe(*nClientDataSetDet,
                       QStringLiteral("CODIGOESCRIT = %1 AND SERIENS = %2 AND NUMERONS = %3")
                           .arg(ValorParaSQL(escrit.Value(), ftInteger), ValorParaSQL(serie.Value(), ftString),
                                ValorParaSQL(numero.Value(), ftInteger)));
}

N_REGISTRAR_CLASSE(TnVyrDPConsultaGeralFaturamento)
