/*
 * Fills CONTROLEMODULO for a month with the entry counts that a separate calculation process
 * produces. Executar runs that process through Calcular, has ChecarDepartamentos verify its
 * modules, and asks before replacing an existing month. Dobrar then folds the result rows into one
 * count per company and module, using ModuloDaSubdivisao, and Gravar writes them in a transaction.
 * The calculation and the department check come before any write, so a failure in either leaves
 * the table untouched.
 */
#include "nVyrDPGerarApontamentosModulos_U.h"

#include "nClientDataSet_U.h"
#include "nConexao_U.h"
#include "nDataUtil_U.h"
#include "nDialogo_U.h"
#include "nExcecao_U.h"
#include "nFDQuery_U.h"
#include "nMensagens_U.h"
#include "nNomeModulo_U.h"
#include "nProgresso_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "nTransacao_U.h"
#include "costs/nVyrMesCompetencia_U.h"

#include <QSet>

namespace {

// The calculation is created by this registered name, and this code handles it only as a
// TnDMPowerParam, through its parameters and its child data set.
const char* const Calculo = "TnVyrDPCalculoApontamentoModulo";

}  // namespace

TnVyrDPGerarApontamentosModulos::TnVyrDPGerarApontamentosModulos(QObject* owner) : TnDMPowerParam(owner) {
    TnpqPowerParam& p = npqPowerParam;
    p.Caption = QStringLiteral("Gerar Apontamentos Módulos");
    nVyrParamCompetencia(p, "pCompet", "Competência", "Informe a competência");
    TnItemPowerParam& cfg = p.Adicionar("pCodigoCfgApont", "Configuração", ntcLink, ftInteger, true);
    cfg.Dicionario = QStringLiteral("CODIGOCFGAPONT");
    cfg.LinkLookupDataSetNome = QStringLiteral("nVyrDCCfgApontModulo");
    cfg.LinkLookupResultField = QStringLiteral("DESCRCFGAPONT");
    cfg.LinkKeyFields = QStringLiteral("CODIGOCFGAPONT");
    cfg.Hint = QStringLiteral("Informe a configuração dos apontamentos");
}

TnDefinicaoForm TnVyrDPGerarApontamentosModulos::Definicao() {
    TnDefinicaoForm d;
    d.DefAdic.Menus = {{.Caption = "Gerar Apontamentos Módulos", .Category = "02 Movimentos\\25 Custos e Produtividade",
                        .Index = 25, .ShortCutStr = "Ctrl+Shift+G", .ImageIndex = 180}};
    d.DataSet.Caption = QStringLiteral("Gerar Apontamentos Módulos");
    return d;
}

// Maps a subdivision number to its module by inclusive bands: 25 lies in 20 to 39 and gives 7. The
// bands cover 1 to 139 without gaps; anything outside, such as 140, gives 0, which Dobrar takes as
// "no module".
int TnVyrDPGerarApontamentosModulos::ModuloDaSubdivisao(int subdivisao) {
    static const struct {
        int Primeira, Ultima, Modulo;
    } faixas[] = {{1, 19, 2}, {20, 39, 7}, {40, 59, 5}, {60, 79, 3}, {80, 99, 4}, {100, 119, 13}, {120, 139, 14}};
    for (const auto& f : faixas)
        if (subdivisao >= f.Primeira && subdivisao <= f.Ultima) return f.Modulo;
    return 0;
}

// The month is replaced in one transaction, after the question: a failure
// leaves it as it was.
void TnVyrDPGerarApontamentosModulos::Executar() {
    TnDMPowerParam::Executar();
    const qint64 inicio = TempoInicio();
    Mensagem.Limpar();
    const QDate competencia = nVyrInicioMes(GetAsDate("pCompet"));
    // This pointer must live until Dobrar has read the rows, because the result data set is a
    // child object of the calculation. A null return means the error is already in the message
    // list, so the run just ends.
    std::unique_ptr<TnDMPowerParam> calculo = Calcular(competencia);
    if (!calculo) return;
    ChecarDepartamentos(calculo->GetAsString("rModulos"));
    auto* resultado = calculo->findChild<TnClientDataSet*>(QStringLiteral("nClientDataSet"));
    if (!resultado) throw EnErro(QStringLiteral("O cálculo dos apontamentos não devolveu o seu resultado."));

    const bool existe = ExecutarSQL(QStringLiteral("select QTDADEDIGIT from CONTROLEMODULO where COMPETCONTROLE >= "
                                                   ":pInicio and COMPETCONTROLE < :pFim"),
                                    QVariantList{competencia, competencia.addMonths(1)})
                            ->RecordCount() > 0;
    int gerados = 0;
    // An empty month is filled without a question. If the user declines, nothing is written and
    // the run still finishes, reporting 0 entries.
    if (!existe || nMessageDlg(nMensagem("nVyrSApontCompetExiste"), mtConfirmation,
                               {QStringLiteral("Sim"), QStringLiteral("Não")}) == 0) {
        // An empty result must not replace existing rows: going on would delete the month and
        // insert nothing.
        if (existe && resultado->IsEmpty()) {
            Mensagem.Adicionar(4, nMensagem("nVyrSCompetSemDados"));
            throw EnAbort();
        }
        gerados = Gravar(competencia, Dobrar(*resultado), existe);
    }
    AtualizarDM(QStringLiteral("TnVyrDMControleModulo"));
    Mensagem.Adicionar(4, QStringLiteral("%1 Apontamentos gerados").arg(gerados));
    AvisarConcluido(inicio);
}

// The calculation run over the whole month; null, with its message in the
// list, when it fails. Without the inquiry package there is nothing to count
// with, which is no success.
std::unique_ptr<TnDMPowerParam> TnVyrDPGerarApontamentosModulos::Calcular(const QDate& competencia) {
    std::unique_ptr<TnDMPowerParam> calculo = nCriarProcessoInterno(QString::fromLatin1(Calculo));
    if (!calculo) throw EnErro(QStringLiteral("O cálculo dos apontamentos dos módulos (%1) não está disponível.")
                                   .arg(QString::fromLatin1(Calculo)));
    std::unique_ptr<TnProgresso> progresso = CriarProgresso();
    progresso->MostrarTexto(nullptr, QStringLiteral("Calculando total de lançamentos..."));
    // For a month starting on 1 February 2024 the period ends on 29 February: one month forward,
    // then one day back.
    calculo->Param("pDataIni").SetAsDate(competencia);
    // The month's last day, counted whole.
    calculo->Param("pDataFim").SetAsDate(competencia.addMonths(1).addDays(-1));
    calculo->Param("pQuebra").SetAsInteger(1);
    calculo->Param("pCodigoCfgApont").SetAsInteger(GetAsInteger("pCodigoCfgApont"));
    calculo->Param("pDetalharEstab").SetAsInteger(0);
    // EnAbort passes through untouched and so ends the whole run, while EnErro becomes a message
    // and a null return.
    try {
        calculo->Executar();
    } catch (const EnAbort&) {
        throw;
    } catch (const EnErro& e) {
        Mensagem.Adicionar(0, e.Mensagem());
        return nullptr;
    }
    return calculo;
}

// Every module the configuration counts must be served by a department,
// or its entries would charge nobody's costs.
void TnVyrDPGerarApontamentosModulos::ChecarDepartamentos(const QString& modulos) {
    std::unique_ptr<TnClientDataSet> deptos =
        ExecutarSQL(QStringLiteral("select CODIGOMODULO, CODIGODPTOESCRIT from DEPARTAMENTOESCRIT order by 1"));
    QSet<int> servidos;
    for (deptos->First(); !deptos->Eof(); deptos->Next()) servidos.insert(deptos->FieldByName("CODIGOMODULO").AsInteger());
    bool falta = false;
    // The list is separated by semicolons and empty parts are skipped. The loop goes through all
    // modules before the exception below, so the user sees every missing department at once. The
    // name lookup takes the module number less one: module 7 asks for 6.
    for (const QString& m : modulos.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (servidos.contains(m.toInt())) continue;
        Mensagem.Adicionar(0, QStringLiteral("Módulo ") + nNomePerModulo(m.toInt() - 1) +
                                  QStringLiteral(" não possuí relacionamento com departamento"));
        falta = true;
    }
    if (falta) throw EnErro(nMensagem("nVyrSInfoCadastroModuloDepart"));
}

// Users and subdivisions of one company and module add up into one row.
TnVyrDPGerarApontamentosModulos::TnApontamentos TnVyrDPGerarApontamentosModulos::Dobrar(TnClientDataSet& r) {
    // The fields are looked up once and read again on each row as the cursor moves. Despite its
    // name, CodigoModulo holds a subdivision number here, which still has to be mapped to a
    // module.
    const TnField& empresa = r.FieldByName(QStringLiteral("CodigoEmpresa"));
    const TnField& subdivisao = r.FieldByName(QStringLiteral("CodigoModulo"));
    const TnField& digit = r.FieldByName(QStringLiteral("QtdadeDigit"));
    const TnField& import = r.FieldByName(QStringLiteral("QtdadeImport"));
    const TnField& autom = r.FieldByName(QStringLiteral("QtdadeAutom"));
    TnApontamentos a;
    for (r.First(); !r.Eof(); r.Next()) {
        const int modulo = ModuloDaSubdivisao(subdivisao.AsInteger());
        // A row outside the bands is reported and left out of the totals; the other rows are still
        // saved.
        if (modulo == 0) {
            Mensagem.Adicionar(0, QStringLiteral("Subdivisão %1 não pertence a nenhum módulo").arg(subdivisao.AsInteger()));
            continue;
        }
        // The first row of a company and module creates the entry and later ones add to it.
        // Subdivisions 1 and 5 of company 10 both map to module 2, so typed counts of 3 and 4 end
        // as 7 under {10, 2}.
        TnContagem& c = a[{empresa.AsInteger(), modulo}];
        c.Digitados += digit.AsInteger();
        c.Importados += import.AsInteger();
        c.Automaticos += autom.AsInteger();
    }
    return a;
}

int TnVyrDPGerarApontamentosModulos::Gravar(const QDate& competencia, const TnApontamentos& apontamentos,
                                            bool substituir) {
    std::unique_ptr<TnProgresso> progresso = CriarProgresso();
    progresso->MostrarSimples();
    progresso->ConfigurarProgressoTotal(0, static_cast<int>(apontamentos.size()), QStringLiteral("Inserindo apontamentos..."));
    TnTransacao transacao(*nDMConexao);
    // The delete covers the whole month, with no module condition, and shares the transaction with
    // the inserts. The caller asks for it only when it found rows in the month.
    if (substituir) {
        TnFDQuery excluir;
        excluir.SetSQL(QStringLiteral("delete from CONTROLEMODULO where COMPETCONTROLE >= :pInicio and "
                                      "COMPETCONTROLE < :pFim"));
        excluir.SetValores({competencia, competencia.addMonths(1)});
        excluir.ExecSQL();
    }
    TnFDQuery inserir;
    inserir.SetSQL(QStringLiteral("insert into CONTROLEMODULO (COMPETCONTROLE, CODIGOEMPRESA, CODIGOMODULO, QTDADEDIGIT, "
                                  "QTDADEIMPORT, QTDADEAUTOM) values (:pCompetControle, :pCodigoEmpresa, "
                                  ":pCodigoModulo, :pQtdadeDigit, :pQtdadeImport, :pQtdadeAutom)"));
    // Prepared once, since the same statement runs for each company and module with new values.
    inserir.SetPrepared(true);
    int gerados = 0;
    for (const auto& [chave, c] : apontamentos) {
        // Values are bound by position and must follow the placeholders: month, company, module,
        // then typed, imported and automatic counts.
        inserir.SetValores({competencia, chave.first, chave.second, c.Digitados, c.Importados, c.Automaticos});
        inserir.ExecSQL();
        gerados += inserir.RowsAffected();
        progresso->IncProgressoTotal();
    }
    // Confirmed only after the last insert, so the count returned is of rows already committed.
    transacao.Confirmar();
    return gerados;
}

N_REGISTRAR_CLASSE(TnVyrDPGerarApontamentosModulos)
