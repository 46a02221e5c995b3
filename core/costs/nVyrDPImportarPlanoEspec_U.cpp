/*
 * Copies one company's accounts from PLANOESPEC into CUSTOESCRIT, which must hold no rows yet.
 * Executar resolves the parameters, has the groups and their mask checked, loads the accounts into
 * one dataset, works out a code per account and passes both to Gravar. Codigos and Gravar walk
 * that dataset from the start and match codes to accounts by position, so its order must not
 * change between them. Broken rules found before the write leave as exceptions, while an EnErro
 * during the write is undone and told as messages.
 */
#include "nVyrDPImportarPlanoEspec_U.h"

#include "nClientDataSet_U.h"
#include "nConexao_U.h"
#include "nDataUtil_U.h"
#include "nExcecao_U.h"
#include "nFDQuery_U.h"
#include "nMensagens_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "nTransacao_U.h"

#include <QSet>

namespace {

// The cost items' codes the register takes (four digits).
constexpr int MaiorCodigo = 9999;

// Takes off one pair of enclosing quotes: "'3'" gives "3", while text quoted on one side is
// returned as it is. Blanks inside the quotes stay, so "' 3'" gives " 3", which is later refused
// for its length.
QString SemAspas(QString grupo) {
    grupo = grupo.trimmed();
    // A lone quote both starts and ends with a quote; the size test keeps it from being taken for
    // a pair.
    if (grupo.size() >= 2 && grupo.startsWith(QLatin1Char('\'')) && grupo.endsWith(QLatin1Char('\'')))
        grupo = grupo.mid(1, grupo.size() - 2);
    return grupo;
}

}  // namespace

TnVyrDPImportarPlanoEspec::TnVyrDPImportarPlanoEspec(QObject* owner) : TnDMPowerParam(owner) {
    NaoCriarTrans = true;   // the import opens and ends its own
    TnpqPowerParam& p = npqPowerParam;
    p.Caption = QStringLiteral("Importar Plano Específico para Custos");
    p.Adicionar("pCodigoEmpresa", "Empresa", ntcLinkEdit, ftSmallint, true).Dicionario = QStringLiteral("CODIGOEMPRESA");
    // May be left empty, which Grupos reads as a request for the groups 1 to 9.
    TnItemPowerParam& classif = p.Adicionar("pClassifConta", "Classificação", ntcLink, ftString);
    classif.LinkLookupDataSetNome = QStringLiteral("nJupDCPlanoEspec");
    classif.LinkKeyFields = QStringLiteral("ClassifConta");
    classif.Hint = QStringLiteral("Informe a que desejar importar");
}

TnDefinicaoForm TnVyrDPImportarPlanoEspec::Definicao() {
    TnDefinicaoForm d;
    d.DefAdic.Menus = {{.Caption = "Importar Plano Específico para Custos",
                        .Category = "01 Cadastros\\25 Custos e Produtividade", .Index = 30}};
    d.DataSet.Caption = QStringLiteral("Importar Plano Específico para Custos");
    return d;
}

// "3", "'3'" or "3;4"; empty: the groups 1 to 9.
QStringList TnVyrDPImportarPlanoEspec::Grupos() const {
    const QString texto = GetValues("pClassifConta").trimmed();
    QStringList r;
    // Blank pieces are dropped, so "3; ;4" gives 3 and 4. A repeated group does no harm: it adds a
    // second identical condition to the query, which still returns an account once.
    for (const QString& g : texto.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!g.trimmed().isEmpty()) r << SemAspas(g);
    // The default hangs on the text, not on the list: text made up of separators alone gives no
    // groups, and MascaraDosGrupos then refuses the run for want of a mask.
    if (texto.isEmpty())
        for (int g = 1; g <= 9; ++g) r << QString::number(g);
    return r;
}

// Each group a single digit whose top account is a title, all of one mask.
QString TnVyrDPImportarPlanoEspec::MascaraDosGrupos(int empresa, const QStringList& grupos) const {
    QVariantList mascaras;
    QString mascara;
    for (int i = 0; i < grupos.size(); ++i) {
        const QString& g = grupos[i];
        // Longer text such as "31" gets its own message; a single character outside 1 to 9, or an
        // empty group left by "''", falls to the next test.
        if (g.size() > 1) throw EnErro(nMensagem(QStringLiteral("nVyrSApenasClassifInicial")));
        if (g.size() != 1 || g[0] < QLatin1Char('1') || g[0] > QLatin1Char('9'))
            throw EnErro(QStringLiteral("O grupo \"%1\" não é um grupo do plano de contas: informe de 1 a 9.").arg(g));
        const QVariant tipo = ExecutarSQL(QStringLiteral("select TIPOCONTA from PLANOESPEC where CODIGOEMPRESA = "
                                                         ":EMPRESA and CLASSIFCONTA = :GRUPO"),
                                          QVariantList{empresa, g})
                                  ->FieldByName("TIPOCONTA")
                                  .Value();
        // Type 2 is the one refused. A null type converts to 0 and passes.
        if (tipo.toInt() == 2) throw EnErro(nMensagem(QStringLiteral("nVyrSContaCtbAnalitica")));
        // The nine masks are read with the first group and kept for the others. A null result is
        // replaced by nine null entries, so the list is no longer empty and the query is not
        // repeated.
        if (mascaras.isEmpty()) {
            const QVariant v = nDMSQLDataSet.PegarValorCampo(
                QStringLiteral("CFGPLANOESPEC"),
                QStringLiteral("MASCGRUPO1, MASCGRUPO2, MASCGRUPO3, MASCGRUPO4, MASCGRUPO5, MASCGRUPO6, MASCGRUPO7, "
                               "MASCGRUPO8, MASCGRUPO9"),
                QStringLiteral("CODIGOEMPRESA = ") + ValorParaSQL(empresa, ftSmallint));
            mascaras = v.isNull() ? QVariantList(9) : v.toList();
        }
        // Group digits start at 1 and the list at 0: group 3 takes index 2, MASCGRUPO3.
        const QString desteGrupo = mascaras.value(g.toInt() - 1).toString().trimmed();
        // The first group has nothing to be compared with. Each later one is compared with the
        // group before it, which is enough to make them all equal, letter case aside.
        if (i > 0 && desteGrupo.compare(mascara, Qt::CaseInsensitive) != 0)
            throw EnErro(nMensagem(QStringLiteral("nVyrSGruposCtbMascaraDiferente")));
        mascara = desteGrupo;
    }
    // Tested after the loop because groups that all lack a mask agree with each other and pass the
    // comparison. An empty list of groups ends here too, so Contas is not reached without a group.
    if (mascara.isEmpty())
        throw EnErro(QStringLiteral("A máscara do grupo %1 não está configurada no plano de contas da empresa %2.")
                         .arg(grupos.value(0)).arg(empresa));
    return mascara;
}

// The groups' accounts, titles first, each kind by number; the groups bound
// as values.
std::unique_ptr<TnClientDataSet> TnVyrDPImportarPlanoEspec::Contas(int empresa, const QStringList& grupos) const {
    // Needs at least one group, or the condition in brackets would be empty and the SQL invalid;
    // MascaraDosGrupos, run before it, sees to that and to each group being a single digit, free
    // of wildcards.
    QStringList condicoes;
    QVariantMap valores{{QStringLiteral("EMPRESA"), empresa}};
    for (int i = 0; i < grupos.size(); ++i) {
        condicoes << QStringLiteral("(CLASSIFCONTA like :GRUPO%1)").arg(i);
        // Group 3 becomes "3%", which matches the top account "3" itself and the classifications
        // below it.
        valores.insert(QStringLiteral("GRUPO%1").arg(i), grupos[i] + QLatin1Char('%'));
    }
    // The order matters beyond display: it decides which accounts receive the lowest free codes in
    // Codigos.
    return ExecutarSQL(QStringLiteral("select CONTACTB, TIPOCONTA, CLASSIFCONTA, DESCRCONTA, NATURSALDO from PLANOESPEC "
                                      "where CODIGOEMPRESA = :EMPRESA and (%1) order by TIPOCONTA, CONTACTB")
                           .arg(condicoes.join(QStringLiteral(" or "))),
                       valores);
}

// An account numbered below 10000 keeps its number as the item's code; the
// others take the lowest codes no account keeps, so no two accounts share a
// code. A chart that needs a code past the register's four digits is refused.
QList<int> TnVyrDPImportarPlanoEspec::Codigos(TnClientDataSet& contas) {
    // Two passes are needed: the numbers kept by accounts must be known before the first free code
    // is given, or a later account could find its own number taken. With accounts 1, 2, 4, 10500
    // and 20000 in that order, the kept set is 1, 2, 4 and the result is 1, 2, 4, 3, 5.
    QSet<int> proprios;
    for (contas.First(); !contas.Eof(); contas.Next())
        if (const qint64 c = contas.FieldByName("CONTACTB").AsLargeInt(); c > 0 && c < 10000) proprios.insert(int(c));
    QList<int> r;
    // Carried across the rows and only ever raised, so a code once given is not given again.
    int livre = 0;
    for (contas.First(); !contas.Eof(); contas.Next()) {
        const qint64 conta = contas.FieldByName("CONTACTB").AsLargeInt();
        if (conta > 0 && conta < 10000) {
            r << int(conta);
            continue;
        }
        // Steps before testing, so the codes given start at 1 and the search resumes after the
        // last one given.
        do ++livre;
        while (proprios.contains(livre));
        if (livre > MaiorCodigo)
            throw EnErro(QStringLiteral("A conta %1 (%2) não cabe no plano de custos: os códigos de 1 a %3 já estão "
                                        "todos tomados pelas contas importadas.")
                             .arg(conta)
                             .arg(contas.FieldByName("CLASSIFCONTA").AsString())
                             .arg(MaiorCodigo));
        r << livre;
    }
    return r;
}

void TnVyrDPImportarPlanoEspec::Executar() {
    TnDMPowerParam::Executar();
    const qint64 inicio = TempoInicio();
    Mensagem.Limpar();
    FImportados = 0;
    bool numero = false;
    int empresa = GetValues("pCodigoEmpresa").trimmed().toInt(&numero);
    // Text that is no number gives -1 rather than the 0 that toInt leaves behind on failure.
    if (!numero) empresa = -1;
    const QStringList grupos = Grupos();
    // The import inserts without looking for existing codes, so a single row in the plan is enough
    // to stop it.
    if (nDMSQLDataSet.PegarTemRegistro(QStringLiteral("CUSTOESCRIT"), QStringLiteral("CODIGOCUSTOESCRIT"), {}))
        throw EnErro(nMensagem(QStringLiteral("nVyrSCustoEscritComDados")));
    // Must come before Contas, which relies on the groups having been checked here.
    const QString mascara = MascaraDosGrupos(empresa, grupos);
    std::unique_ptr<TnClientDataSet> contas = Contas(empresa, grupos);
    if (contas->IsEmpty()) {
        const QString nome = nDMSQLDataSet
                                 .PegarValorCampo(QStringLiteral("EMPRESA"), QStringLiteral("NOMEEMPRESA"),
                                                  QStringLiteral("CODIGOEMPRESA = ") +
                                                      ValorParaSQL(empresa, ftSmallint))
                                 .toString();
        // The company is shown with at least four digits, 12 as "0012". The run ends here with
        // this message and no completion notice.
        Mensagem.Adicionar(0, QStringLiteral("A empresa '%1 - %2' não possuí plano de contas específico cadastrado")
                                  .arg(empresa, 4, 10, QLatin1Char('0'))
                                  .arg(nome.trimmed()));
        return;
    }
    // Stays outside the try: a chart with too many accounts leaves Executar as an exception,
    // before anything is written.
    const QList<int> codigos = Codigos(*contas);
    try {
        Gravar(*contas, codigos, mascara, empresa);
    } catch (const EnAbort&) {
        // An abort goes on to the caller as it came, without the messages given for an error.
        throw;
    } catch (const EnErro& e) {
        // Nothing of the import stays; the run ends with the reason told.
        FImportados = 0;
        Mensagem.Adicionar(0, QStringLiteral("Ocorreu erro no processamento, processo cancelado!"));
        Mensagem.Adicionar(0, e.Mensagem());
        // FImportados was cleared above because Gravar counts row by row and the rows already
        // counted have been undone.
        ContarRecusado();
        return;
    }
    Mensagem.Adicionar(4, QStringLiteral("Itens de custo importados: %1.").arg(FImportados));
    AvisarConcluido(inicio);
}

void TnVyrDPImportarPlanoEspec::Gravar(TnClientDataSet& contas, const QList<int>& codigos, const QString& mascara,
                                       int empresa) {
    // The statements outlive the transaction: undone first, then freed.
    TnFDQuery opcao, insercao;
    // Has no condition, so the mask goes to whatever rows OPCAOSISTEMA holds. It runs inside the
    // transaction, so a failed insert takes the new mask back too.
    opcao.SetSQL(QStringLiteral("update OPCAOSISTEMA set MASCCLASSIFCUSTOESCRIT = :MASCARA"));
    opcao.ParamByName(QStringLiteral("MASCARA"), mascara);
    insercao.SetSQL(QStringLiteral(
        "insert into CUSTOESCRIT (CODIGOCUSTOESCRIT, TIPOCUSTOESCRIT, CLASSIFCUSTOESCRIT, DESCRCUSTOESCRIT, "
        "CODIGODPTOESCRIT, VALORCUSTO, CODIGOEMPRESA, CONTACTB) values (:CODIGO, :TIPO, :CLASSIF, :DESCR, :DEPTO, "
        ":VALOR, :EMPRESA, :CONTA)"));
    // Prepared once and run again for each account with new values.
    insercao.SetPrepared(true);
    TnTransacao transacao(*nDMConexao);
    opcao.ExecSQL();
    std::unique_ptr<TnProgresso> progresso = CriarProgresso();
    progresso->ConfigurarProgressoTotal(0, contas.RecordCount(), npqPowerParam.Caption);
    int i = 0;
    // The index advances together with the row; that is what ties codigos[i] to its account.
    for (contas.First(); !contas.Eof(); contas.Next(), ++i) {
        // The values follow the order of the insert's parameters. The department goes in as a null
        // that still carries an integer type, and the cost starts at 0.
        insercao.SetValores({codigos[i], contas.FieldByName("TIPOCONTA").Value(),
                             contas.FieldByName("CLASSIFCONTA").Value(), contas.FieldByName("DESCRCONTA").Value(),
                             QVariant(QMetaType(QMetaType::Int)), 0, empresa, contas.FieldByName("CONTACTB").Value()});
        insercao.ExecSQL();
        ++FImportados;
        progresso->IncProgressoTotal();
    }
    // Reached when every account has been inserted; an exception before it leaves the transaction
    // unconfirmed, and nothing is kept.
    transacao.Confirmar();
}

N_REGISTRAR_CLASSE(TnVyrDPImportarPlanoEspec)
