/*
 * Builds a month's fixed costs in CUSTOESCRITFIXO from the accounting entries of a chosen period.
 * Lancamentos reads the entries split into debit and credit sides, and Montar matches each side's
 * account to a cost item and its cost centre to a department. ExcluirMes asks what to do with rows
 * the month already holds; Gravar deletes them if agreed and inserts the new ones in one
 * transaction. Warnings raised by Montar wait in FAvisos until the writing is done.
 */
#include "nVyrDPImportarCustoEscritFixo_U.h"

#include "nClientDataSet_U.h"
#include "nDataUtil_U.h"
#include "nDecimal_U.h"
#include "nDialogo_U.h"
#include "nExcecao_U.h"
#include "nFDQuery_U.h"
#include "nMensagens_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "nTransacao_U.h"
#include "costs/nVyrMesCompetencia_U.h"

namespace {

const QString Competencia = QStringLiteral("pCompet");

// One row per side of an entry without cost-centre lines, one per line of a
// side with them; the debit side first.
const char* const SqlLancamentos =
    "select LC.CODIGOEMPRESA, LC.CHAVELCTOCTB, 0 as LADO, LC.CONTACTBDEB as CONTA, LC.VALORLCTOCTB, "
    "LG.CODIGOCENTROCUSTO, LG.VALORLCTOGER from LCTOCTB LC left join LCTOGER LG on LC.CODIGOEMPRESA = "
    "LG.CODIGOEMPRESA and LC.CHAVELCTOCTB = LG.CHAVELCTOCTB and LC.CONTACTBDEB = LG.CONTACTB "
    "where LC.CONTACTBDEB is not null and LC.DATALCTOCTB between :pDataIni and :pDataFim "
    "union all "
    "select LC.CODIGOEMPRESA, LC.CHAVELCTOCTB, 1 as LADO, LC.CONTACTBCRED as CONTA, LC.VALORLCTOCTB, "
    "LG.CODIGOCENTROCUSTO, LG.VALORLCTOGER from LCTOCTB LC left join LCTOGER LG on LC.CODIGOEMPRESA = "
    "LG.CODIGOEMPRESA and LC.CHAVELCTOCTB = LG.CHAVELCTOCTB and LC.CONTACTBCRED = LG.CONTACTB "
    "where LC.CONTACTBCRED is not null and LC.DATALCTOCTB between :pDataIni and :pDataFim "
    "order by 1, 2, 3, 6";

// The company is part of the key because the same account or cost centre code can stand for
// different things in two companies. FItens and FDepartamentos are both filled and searched
// through it.
QPair<int, qint64> Chave(const QVariant& empresa, const QVariant& codigo) {
    return {empresa.toInt(), codigo.toLongLong()};
}

// The first row of a key is the one found.
template <typename T>
void Guardar(QHash<QPair<int, qint64>, T>& tabela, const QPair<int, qint64>& chave, const T& valor) {
    // The queries in Montar sort by company, then account or cost centre, then code, so the lowest
    // code wins. With items 12 and 30 on the same account, 12 is kept and 30 ignored.
    if (!tabela.contains(chave)) tabela.insert(chave, valor);
}

// Credits enter as negative amounts.
QVariant Valor(const QVariant& valor, bool credito) {
    // The amount is brought to two decimals before the sign is applied, so a debit and a credit of
    // the same value are exact opposites and cancel out in a sum.
    const TnDecimal v = TnDecimal::DeVariant(valor).ComEscala(2);
    return (credito ? -v : v).ParaVariant();
}

}  // namespace

TnVyrDPImportarCustoEscritFixo::TnVyrDPImportarCustoEscritFixo(QObject* owner) : TnDMPowerParam(owner) {
    NaoCriarTrans = true;   // the month is rewritten in a transaction of its own
    TnpqPowerParam& p = npqPowerParam;
    p.Caption = QStringLiteral("Importar Custos Fixos - Contabilidade");
    nVyrParamCompetencia(p, "pCompet", "Competência", "Informe a competência");
    // The period is independent of the competence: these dates select the accounting entries,
    // while the competence says which month receives the costs.
    for (const auto& [nome, caption, hint] :
         {std::tuple{"pDataIni", "Data Inicial", "Informe a data inicial"},
          std::tuple{"pDataFim", "Data Final", "Informe a data final"}}) {
        TnItemPowerParam& data = p.Adicionar(nome, caption, ntcActData, ftDate, true);
        data.Dicionario = QStringLiteral("DICDATA");
        data.Hint = QString::fromUtf8(hint);
    }
}

TnDefinicaoForm TnVyrDPImportarCustoEscritFixo::Definicao() {
    TnDefinicaoForm d;
    d.DefAdic.Menus = {{.Caption = "Importar Custos Fixos - Contabilidade",
                        .Category = "10 Movimentos\\25 Custos e Produtividade", .Index = 4}};
    d.DataSet.Caption = QStringLiteral("Importar Custos Fixos - Contabilidade");
    return d;
}

void TnVyrDPImportarCustoEscritFixo::Executar() {
    TnDMPowerParam::Executar();
    const qint64 inicio = TempoInicio();
    Mensagem.Limpar();
    // These fields outlive a run, so they are emptied first; otherwise a second run would repeat
    // old warnings and stay silent about synthetic accounts already told.
    FAvisos.clear();
    FSinteticos.clear();
    FExcluidos = 0;
    std::unique_ptr<TnClientDataSet> lancamentos = Lancamentos();
    // With no entries in the period the run ends before the user is asked anything and before the
    // month is touched.
    if (lancamentos->IsEmpty()) {
        Mensagem.Adicionar(0, QStringLiteral("Não foram encontrados registros na contabilidade para importação"));
        return;
    }
    const QList<Linha> linhas = Montar(*lancamentos);
    const QDate competencia = nVyrInicioMes(GetAsDate(Competencia));
    // The question is asked only when there are rows to write. A period whose entries match no
    // analytic item therefore cannot empty the month.
    const bool excluir = !linhas.isEmpty() && ExcluirMes(competencia);
    const int gerados = Gravar(competencia, linhas, excluir);

    // The totals are added after Gravar returns, so they describe rows already confirmed.
    if (excluir) Mensagem.Adicionar(1, QStringLiteral("Total registros excluídos: %1").arg(FExcluidos));
    for (const auto& [tipo, texto] : FAvisos) Mensagem.Adicionar(tipo, texto);
    Mensagem.Adicionar(4, QStringLiteral("Custos Fixos gerados: %1").arg(gerados));
    // Testing gerados covers the deletions too, since the month is emptied only when there are
    // rows to insert.
    if (gerados > 0) AtualizarDM(QStringLiteral("TnVyrDMCustoEscritFixo"));
    AvisarConcluido(inicio);
}

std::unique_ptr<TnClientDataSet> TnVyrDPImportarCustoEscritFixo::Lancamentos() const {
    // LADO comes back as 0 for the debit side and 1 for the credit side, so one entry with both
    // accounts filled gives at least two rows. Both dates of the period are included.
    return ExecutarSQL(QString::fromLatin1(SqlLancamentos),
                       QVariantMap{{QStringLiteral("pDataIni"), GetAsDate(QStringLiteral("pDataIni"))},
                                   {QStringLiteral("pDataFim"), GetAsDate(QStringLiteral("pDataFim"))}});
}

// Each side on an account of an analytic item becomes a row; a synthetic
// item takes no fixed cost, its account is told once and its sides refused.
QList<TnVyrDPImportarCustoEscritFixo::Linha> TnVyrDPImportarCustoEscritFixo::Montar(TnClientDataSet& lancamentos) {
    // FItens leads from company and account to the item's code and a flag, true when
    // TIPOCUSTOESCRIT is 1, which marks a synthetic item. FDepartamentos leads from company and
    // cost centre to a department. Both are loaded in full here, so the loop over the entries
    // needs no query per row.
    FItens.clear();
    FDepartamentos.clear();
    auto itens = ExecutarSQL(QStringLiteral("select CODIGOCUSTOESCRIT, TIPOCUSTOESCRIT, CODIGOEMPRESA, CONTACTB from "
                                            "CUSTOESCRIT where CONTACTB is not null order by 3, 4, 1"));
    for (itens->First(); !itens->Eof(); itens->Next())
        Guardar(FItens, Chave(itens->FieldByName("CODIGOEMPRESA").Value(), itens->FieldByName("CONTACTB").Value()),
                std::pair{itens->FieldByName("CODIGOCUSTOESCRIT").AsInteger(),
                          itens->FieldByName("TIPOCUSTOESCRIT").AsInteger() == 1});
    auto deptos = ExecutarSQL(QStringLiteral("select CODIGODPTOESCRIT, CODIGOEMPRESA, CODIGOCENTROCUSTO from "
                                             "DEPARTAMENTOESCRIT where CODIGOCENTROCUSTO is not null order by 2, 3, 1"));
    for (deptos->First(); !deptos->Eof(); deptos->Next())
        Guardar(FDepartamentos,
                Chave(deptos->FieldByName("CODIGOEMPRESA").Value(), deptos->FieldByName("CODIGOCENTROCUSTO").Value()),
                deptos->FieldByName("CODIGODPTOESCRIT").AsInteger());

    QList<Linha> r;
    for (lancamentos.First(); !lancamentos.Eof(); lancamentos.Next()) {
        const QVariant empresa = lancamentos.FieldByName("CODIGOEMPRESA").Value();
        const auto conta = Chave(empresa, lancamentos.FieldByName("CONTA").Value());
        const auto item = FItens.constFind(conta);
        // An account tied to no item is not a fixed cost: the side is passed over with no message
        // and is not counted as refused.
        if (item == FItens.cend()) continue;
        if (item->second) {
            ContarRecusado();
            // The account enters FSinteticos only after this test, so its first side adds the
            // warning and later ones are just counted as refused.
            if (!FSinteticos.contains(conta))
                FAvisos.append({0, QStringLiteral("Empresa - %1 / Conta - %2 / Custo - %3: ")
                                           .arg(conta.first, 4, 10, QLatin1Char('0'))
                                           .arg(conta.second)
                                           .arg(item->first) +
                                       nMensagem(QStringLiteral("nVyrSLctoSintetico"))});
            FSinteticos.insert(conta);
            continue;
        }
        const bool credito = lancamentos.FieldByName("LADO").AsInteger() == 1;
        const QVariant centro = lancamentos.FieldByName("CODIGOCENTROCUSTO").Value();
        // A null centre means the side has no cost-centre line, so it takes the entry's full
        // amount and no department. Otherwise each row takes its own VALORLCTOGER, because
        // VALORLCTOCTB repeats on every line of the side and would be counted once per line. A
        // credit of 100.00 split into 60.00 and 40.00 gives rows of -60.00 and -40.00.
        if (centro.isNull())
            r << Linha{item->first, QVariant(QMetaType(QMetaType::Int)),
                       Valor(lancamentos.FieldByName("VALORLCTOCTB").Value(), credito)};
        else
            r << Linha{item->first, Departamento(conta.first, centro),
                       Valor(lancamentos.FieldByName("VALORLCTOGER").Value(), credito)};
    }
    return r;
}

// A centre without a department doesn't lose its cost: the row is still written, with a null
// department. The warning is added each time such a centre comes up, not once per centre.
QVariant TnVyrDPImportarCustoEscritFixo::Departamento(int empresa, const QVariant& centro) {
    const auto d = FDepartamentos.constFind(Chave(empresa, centro));
    if (d != FDepartamentos.cend()) return *d;
    FAvisos.append({1, QStringLiteral("Empresa - %1 / Centro de Custo - %2 Não possuí relacionamento com departamento")
                           .arg(empresa, 4, 10, QLatin1Char('0'))
                           .arg(centro.toLongLong(), 4, 10, QLatin1Char('0'))});
    // The null keeps the integer type, the same value Montar gives to sides without a cost centre.
    return QVariant(QMetaType(QMetaType::Int));
}

// Returns true only for "Sim". An empty month gives false without a question, and "Não" gives
// false as well, so the new rows join the stored ones. Any other answer aborts the run before
// Gravar has written anything.
bool TnVyrDPImportarCustoEscritFixo::ExcluirMes(const QDate& competencia) const {
    if (!nDMSQLDataSet.PegarTemRegistro(QStringLiteral("CUSTOESCRITFIXO"), QStringLiteral("CODIGOCUSTOESCRIT"),
                                        QStringLiteral("COMPETCUSTO >= ") + ValorParaSQL(competencia, ftDate) +
                                            QStringLiteral(" and COMPETCUSTO < ") +
                                            ValorParaSQL(competencia.addMonths(1), ftDate)))
        return false;
    const int resposta = nMessageDlg(QStringLiteral("Existem dados na competência ") +
                                         competencia.toString(QStringLiteral("MM/yyyy")) +
                                         QStringLiteral(". Deseja excluir os dados?"),
                                     mtConfirmation, {QStringLiteral("Sim"), QStringLiteral("Não"),
                                                      QStringLiteral("Cancelar")});
    if (resposta != 0 && resposta != 1) throw EnAbort();
    return resposta == 0;
}

// A row follows the highest sequence its item holds in the month; failing,
// the month stays as it was.
int TnVyrDPImportarCustoEscritFixo::Gravar(const QDate& competencia, const QList<Linha>& linhas, bool excluir) {
    const QVariantMap mes{{QStringLiteral("pInicio"), competencia},
                          {QStringLiteral("pFim"), competencia.addMonths(1)}};
    TnFDQuery insercao;
    insercao.SetSQL(QStringLiteral("insert into CUSTOESCRITFIXO (COMPETCUSTO, CODIGOCUSTOESCRIT, SEQCUSTO, "
                                   "CODIGODPTOESCRIT, VALORCUSTO) values (:COMPET, :CUSTO, :SEQ, :DEPTO, :VALOR)"));
    insercao.SetPrepared(true);
    TnTransacao transacao(*nDMConexao);
    if (excluir)
        FExcluidos = ExecutarSQLDireto(QStringLiteral("delete from CUSTOESCRITFIXO where COMPETCUSTO >= :pInicio and "
                                                      "COMPETCUSTO < :pFim"),
                                       mes);
    QHash<int, int> sequencias;
    // Read after the delete, so an emptied month yields no rows here and numbering starts afresh.
    // If the stored rows were kept and an item's highest SEQCUSTO is 7, its next row gets 8.
    auto maiores = ExecutarSQL(QStringLiteral("select CODIGOCUSTOESCRIT, max(SEQCUSTO) as SEQ from CUSTOESCRITFIXO "
                                              "where COMPETCUSTO >= :pInicio and COMPETCUSTO < :pFim group by "
                                              "CODIGOCUSTOESCRIT"),
                               mes);
    for (maiores->First(); !maiores->Eof(); maiores->Next())
        sequencias.insert(maiores->FieldByName("CODIGOCUSTOESCRIT").AsInteger(), maiores->FieldByName("SEQ").AsInteger());
    for (const Linha& l : linhas) {
        // For an item absent from the table, operator[] creates the entry as 0 and the increment
        // makes its first sequence 1. Several rows of one item in the same run keep counting from
        // there.
        insercao.SetValores({competencia, l.Custo, ++sequencias[l.Custo], l.Departamento, l.Valor});
        insercao.ExecSQL();
    }
    transacao.Confirmar();
    // The loop skips no row, so the size of the list is the number inserted.
    return int(linhas.size());
}

N_REGISTRAR_CLASSE(TnVyrDPImportarCustoEscritFixo)
