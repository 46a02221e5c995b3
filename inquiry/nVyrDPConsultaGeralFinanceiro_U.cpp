/*
 * Sorts a company's receivable parcels into six groups by days of delay, running one query for the
 * received parcels and one for the open ones. Executar passes each result several times through
 * Grupo, which copies the matching parcels to the detail dataset and adds one summary row with
 * their count and sum. The group number in TIPOINFO ties a summary row to its parcels. Groups
 * overlap on purpose of their filters, so a parcel may be copied more than once and the summary
 * rows can't be added together.
 */
#include "nVyrDPConsultaGeralFinanceiro_U.h"

#include "nDecimal_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "nVyrConsultaGeral_U.h"

namespace {

// Both queries start with these six columns and sort by column position, so a column added here
// shifts the numbers in their order by clauses: the delay is column 8 for received parcels, after
// the receipt date, and column 7 for open ones.
const char* const Parcela =
    "select CR.CODIGOESCRIT, CR.CODIGOCLIENTE, C.RAZAOSOCIALCLIENTE, "
    "CR.NUMERODCTOCR, CR.DATAVCTOCR, CR.VALORCR";
// Kept apart from the columns because each query adds its own between the select list and the from
// clause. A parcel belongs to the company through its client's financial person.
const char* const Origem =
    " from CONTARECEBER CR inner join CLIENTE C on C.CODIGOCLIENTE = "
    "CR.CODIGOCLIENTE inner join PESSOAFINANCEIRO PF "
    "on PF.CODIGOPESSOAFIN = CR.CODIGOCLIENTE";

// A parcel received in several payments counts once, received on its last one.
const char* const SqlRecebidas =
    ", max(RC.DATARCTOCR) as DATARCTOCR, {DAYS(max(RC.DATARCTOCR), "
    "CR.DATAVCTOCR)} as DIASATRASO%1"
    " inner join CONTARECEBIDA RC on RC.CODIGOESCRIT = CR.CODIGOESCRIT and "
    "RC.NUMERODCTOCR = CR.NUMERODCTOCR "
    "where PF.CODIGOEMPRESA = :pCodigoEmpresa group by CR.CODIGOESCRIT, "
    "CR.CODIGOCLIENTE, C.RAZAOSOCIALCLIENTE, "
    "CR.NUMERODCTOCR, CR.DATAVCTOCR, CR.VALORCR order by 8 desc, CR.DATAVCTOCR";

// The left join with the null test keeps the parcels that have no receipt at all; one with any
// payment recorded belongs to the received query instead. The delay runs from the due date to
// today, so a parcel due in three days has -3 and one due today has 0.
const char* const SqlAbertas =
    ", {DAYS({TODAY()}, CR.DATAVCTOCR)} as DIASATRASO%1 left join "
    "CONTARECEBIDA RC on RC.CODIGOESCRIT = "
    "CR.CODIGOESCRIT and RC.NUMERODCTOCR = CR.NUMERODCTOCR where "
    "PF.CODIGOEMPRESA = :pCodigoEmpresa and "
    "RC.NUMERODCTOCR is null order by 7 desc, CR.DATAVCTOCR";

// The marker in the given text is where the from clause goes, after the extra columns and before
// the remaining joins. The arg call applies to that text alone, before it is joined to Parcela.
QString Consulta(const char* colunas) {
    return QLatin1String(Parcela) + QString::fromLatin1(colunas).arg(QLatin1String(Origem));
}

}   // namespace

TnVyrDPConsultaGeralFinanceiro::TnVyrDPConsultaGeralFinanceiro(QObject* owner) : TnDMPowerParamTab(owner) {
    ParametrosAcima = true;
    nClientDataSet->setObjectName(QStringLiteral("nClientDataSet"));
    nClientDataSetDet->setObjectName(QStringLiteral("nClientDataSetDet"));
    npqPowerParam.Caption = QStringLiteral("Financeiro");
    npqPowerParam.Adicionar("pCodigoEmpresa", "Empresa", ntcDefault, ftInteger, true);

    TnClientDataSet& n = *nClientDataSet;
    n.nLogChanges = false;
    // Hidden group number, from 1 to 6, repeated in the detail rows; the title in INFO can't serve
    // as a key, since two of the titles contain computed figures.
    nVyrCampoPainel(n, "TIPOINFO", ftInteger, "").Visible = false;
    nVyrCampoPainel(n, "INFO", ftString, "Informações Financeiras", 50, 100);
    nVyrCampoPainel(n, "QUANTIDADE", ftInteger, "Quantidade", 12);
    nVyrCampoPainel(n, "VALOR", ftFMTBcd, "Valor", 20);
    n.CreateDataSet();

    TnClientDataSet& d = *nClientDataSetDet;
    d.nLogChanges = false;
    nVyrCampoPainel(d, "TIPOINFO", ftInteger, "").Visible = false;
    nVyrCampoPainel(d, "CODIGOESCRIT", ftInteger, "Escritório", 10);
    nVyrCampoPainel(d, "CODIGOCLIENTE", ftInteger, "Cliente", 10);
    nVyrCampoPainel(d, "RAZAOSOCIALCLIENTE", ftString, "Nome", 50, 100);
    nVyrCampoPainel(d, "DOCUMENTO", ftString, "Documento", 15, 15);
    nVyrCampoPainel(d, "VENCIMENTO", ftDate, "Vencimento");
    nVyrCampoPainel(d, "QUITACAO", ftDate, "Quitação");
    nVyrCampoPainel(d, "VALOR", ftFMTBcd, "Valor", 20);
    d.CreateDataSet();
}

TnPerModulos TnVyrDPConsultaGeralFinanceiro::Modulos() { return nVyrModulosConsultaGeral(); }

TnDefinicaoForm TnVyrDPConsultaGeralFinanceiro::Definicao() { return nVyrDefinicaoPainel("Financeiro"); }

void TnVyrDPConsultaGeralFinanceiro::DepoisConfigurar(TnFormulario& form) {
    TnDMPowerParamTab::DepoisConfigurar(form);
    nVyrGradeComDetalhe(form, CriarTab(QStringLiteral("Financeiro")), *nClientDataSet, *nClientDataSetDet,
                        [this] { MostrarDetalhe(); });
    SetTemAlteracao(false);
}

// Works on the TIPOINFO both datasets carry: the summary row numbered 4 goes with the parcels
// Grupo stored under 4.
void TnVyrDPConsultaGeralFinanceiro::MostrarDetalhe() { nVyrDetalheDoTipo(*nClientDataSet, *nClientDataSetDet); }

void TnVyrDPConsultaGeralFinanceiro::Executar() {
    TnDMPowerParamTab::Executar();
    const QVariantList empresa{GetAsInteger("pCodigoEmpresa")};
    // The summary rows appear in the order of these calls. A parcel received 12 days late, if that
    // is the greatest delay, enters groups 1, 2 and 4. An open parcel due today has a delay of 0,
    // so it counts in group 6 but not in group 5.
    nVyrRecarregar({nClientDataSet, nClientDataSetDet}, [&] {
        auto recebidas = ExecutarSQL(Consulta(SqlRecebidas), empresa);
        GrupoMaiorAtraso(*recebidas);
        Grupo(3, QStringLiteral("Parcelas Recebidas em Dia"), *recebidas, [](int dias) { return dias <= 0; });
        Grupo(4, QStringLiteral("Parcelas Recebidas em Atraso"), *recebidas, [](int dias) { return dias > 0; });
        auto abertas = ExecutarSQL(Consulta(SqlAbertas), empresa);
        Grupo(5, QStringLiteral("Parcelas Atualmente em Atraso"), *abertas, [](int dias) { return dias > 0; });
        Grupo(6, QStringLiteral("Total Parcelas em Aberto"), *abertas, [](int) { return true; });
    });
    nVyrMensagemTabela(*this, *nClientDataSet);
}

// Groups 1 and 2: the parcels of the greatest delay, and the late ones with
// their average delay. Nothing late leaves the greatest delay at 0 and group 1
// empty (parcels paid early are on time, not a negative delay).
void TnVyrDPConsultaGeralFinanceiro::GrupoMaiorAtraso(TnClientDataSet& recebidas) {
    recebidas.First();
    // The query sorts by delay in descending order, so the first row holds the greatest one and no
    // search is needed. Changing that order would break this line.
    const int maior = recebidas.IsEmpty() ? 0 : std::max(0, recebidas.FieldByName("DIASATRASO").AsInteger());
    // The test for a maximum above 0 matters when nothing was late: without it, the parcels paid
    // exactly on their due date would match a maximum of 0 and be listed as the most delayed.
    Grupo(1, QStringLiteral("Dias Maior Atraso: %1 dia(s).").arg(maior), recebidas,
          [maior](int dias) { return maior > 0 && dias == maior; });
    qint64 total = 0;
    int atrasadas = 0;
    for (recebidas.First(); !recebidas.Eof(); recebidas.Next()) {
        const int dias = recebidas.FieldByName("DIASATRASO").AsInteger();
        if (dias <= 0) continue;
        total += dias;
        ++atrasadas;
    }
    // Only late parcels enter the average, so early ones don't lower it: delays of 10, 5 and -4
    // days give 15 / 2 = 7.5. With none late, the division by zero is avoided and the average is
    // 0.
    const TnDecimal media = atrasadas == 0 ? TnDecimal(0) : (TnDecimal(total) / TnDecimal(atrasadas)).ComEscala(2);
    Grupo(2, QStringLiteral("Média de Atraso em Dias: %1 dia(s).").arg(media.Formatar(QStringLiteral("0.##"))),
          recebidas, [](int dias) { return dias > 0; });
}

// Starts from the first row each time, so the same result can be passed again for another group;
// it is left at its end afterwards.
void TnVyrDPConsultaGeralFinanceiro::Grupo(int tipo, const QString& info, TnClientDataSet& parcelas,
                                           const TnFiltroParcela& filtro) {
    int quantidade = 0;
    TnDecimal soma(0);
    for (parcelas.First(); !parcelas.Eof(); parcelas.Next()) {
        if (!filtro(parcelas.FieldByName("DIASATRASO").AsInteger())) continue;
        // The open parcels' query has no receipt date column, so the field is looked up in a way
        // that allows for its absence, and the settlement date stays empty.
        const TnField* quitacao = parcelas.FindField("DATARCTOCR");
        // The listed values are those whose names differ between the query and the detail dataset,
        // plus the group number.
        nVyrAnexarLinha(*nClientDataSetDet, parcelas,
                        {{"TIPOINFO", tipo},
                         {"DOCUMENTO", parcelas.FieldByName("NUMERODCTOCR").AsString()},
                         {"VENCIMENTO", parcelas.FieldByName("DATAVCTOCR").Value()},
                         {"QUITACAO", quitacao ? quitacao->Value() : QVariant()},
                         {"VALOR", parcelas.FieldByName("VALORCR").Value()}});
        ++quantidade;
        soma += parcelas.FieldByName("VALORCR").AsDecimal();
    }
    // The summary row is written even when the filter took nothing, with quantity and value 0, so
    // all six groups are listed on each run. The value adds up what the parcels are worth, not the
    // amounts received.
    nClientDataSet->Append();
    nClientDataSet->FieldByName("TIPOINFO").SetValue(tipo);
    nClientDataSet->FieldByName("INFO").SetValue(info);
    nClientDataSet->FieldByName("QUANTIDADE").SetValue(quantidade);
    nClientDataSet->FieldByName("VALOR").SetValue(soma.ParaVariant());
    nClientDataSet->Post();
}

N_REGISTRAR_CLASSE(TnVyrDPConsultaGeralFinanceiro)
