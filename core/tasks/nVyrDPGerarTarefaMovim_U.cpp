/*
 * Works out the dates on which tasks fall due in each chosen establishment and writes one
 * TAREFAMOVIM row per establishment, task and date. Executar reads the parameters into members,
 * clears the caches and opens a transaction, then hands the establishments one by one to
 * GerarEstab. That method collects the dates of all tasks first, loads the movements already
 * stored, and only then lets Gravar choose between leaving a row, replacing it and inserting it.
 * Holiday tables and rebuilt field values are cached for the whole run, the stored movements for
 * one establishment only. Escrito counts the rows written and commits in batches, so a transaction
 * stays open between batches until Executar makes the last commit.
 */
#include "nVyrDPGerarTarefaMovim_U.h"

#include "nClientDataSet_U.h"
#include "nConexao_U.h"
#include "nDataUtil_U.h"
#include "nExcecao_U.h"
#include "nIntervalo_U.h"
#include "nMensagens_U.h"
#include "nPowerParamObjeto_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "tasks/nVyrRegraDataTarefa_U.h"
#include "tasks/nVyrValorMovim_U.h"
#include "tasks/nVyrParamTarefa_U.h"

namespace {

// Values are bound by position: the order of these eleven parameters is the order of the list
// built in Gravar, and Substituir rearranges that same list for the update below. A column added
// here has to be added in all three places.
const char* const SqlInsert =
    "insert into TAREFAMOVIM (CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA, DATATAREFA, OBSERVMOVIM, DATAMOVIM, "
    "CODIGOUSUARIO, ORIGEMDADO, VALORMOVIM, SITUACTAREFA, CODIGOUSUARIORESP) values (:pCodEmpresa, :pCodEstab, "
    ":pCodTarefa, :pDataCompetencia, :pObservacao, :pDataCadastro, :pUserAtivo, :pTipoCadastro, :pMovimento, "
    ":pSituacTarefa, :pCodigoUsuarioResp)";

// A generated or imported movement is replaced in place, in one statement, so
// that it is never missing; a typed one is never touched.
const char* const SqlSubstituir =
    "update TAREFAMOVIM set OBSERVMOVIM = :pObservacao, DATAMOVIM = :pDataCadastro, CODIGOUSUARIO = :pUserAtivo, "
    "ORIGEMDADO = :pTipoCadastro, VALORMOVIM = :pMovimento, SITUACTAREFA = :pSituacTarefa, "
    "CODIGOUSUARIORESP = :pCodigoUsuarioResp where CODIGOEMPRESA = :pCodEmpresa and CODIGOESTAB = :pCodEstab "
    "and CODIGOTAREFA = :pCodTarefa and DATATAREFA = :pDataCompetencia and ORIGEMDADO <> 2";

// The four-column key as literal text, for the single read Gravar makes after a refused insert.
// Each value is formatted for its own column type.
QString Chave(const QVariant& empresa, const QVariant& estab, const QVariant& tarefa, const QDate& data) {
    return QStringLiteral("CODIGOEMPRESA = %1 and CODIGOESTAB = %2 and CODIGOTAREFA = %3 and DATATAREFA = %4")
        .arg(ValorParaSQL(empresa, ftSmallint), ValorParaSQL(estab, ftSmallint), ValorParaSQL(tarefa, ftInteger),
             ValorParaSQL(data, ftDate));
}

// Compares whole elements, not substrings: "1" is found in "0;1" but not in "10;2".
bool Contem(const QString& lista, const char* valor) {
    return lista.split(QLatin1Char(';'), Qt::SkipEmptyParts).contains(QLatin1String(valor));
}

}  // namespace

TnVyrDPGerarTarefaMovim::TnVyrDPGerarTarefaMovim(QObject* owner) : TnDMPowerParam(owner) {
    TnpqPowerParam& p = npqPowerParam;
    p.Caption = QStringLiteral("Gerar Movimento de Tarefas");
    TnItemPowerParam& periodo = p.Adicionar("pPeriodo", "Período", ntcCheckListBox, ftString, true);
    // The number after "=" is what the parameter delivers. It is compared with TA.PERIODOTAREFA in
    // CondicaoTarefas, and DatasDaTarefa relies on 0 being Indefinido.
    periodo.NomesValores = {"Indefinido=0", "Semanal=1", "Decendial=2", "Quinzenal=3", "Mensal=4"};
    periodo.Hint = QStringLiteral("Informe o período da tarefa");
    nVyrParamData(p, "pDataInicial", "Data Inicial", "Informe a data inicial");
    nVyrParamData(p, "pDataFinal", "Data Final", "Informe a data final");
    nVyrParamData(p, "pDataIndefinido", "Data Tarefas Indefinidas", "Informe a data para as tarefas indefinidas");
    p.Adicionar("pCodigoEmpresa", "Empresa", ntcMultiSelecao, ftSmallint).MultiSelecao = true;
    nVyrParamEstabs(p, "pCodigoEstab1", "Matriz / Filial", ntcLink);
    p.Adicionar("pCodigoTarefa", "Tarefa", ntcMultiSelecao, ftInteger).MultiSelecao = true;
    nVyrParamClassifTarefa(p);
    // The handler captures this, so it may only be called while the object lives.
    p.OnParamChange = [this](TnItemPowerParam& item) { npqPowerParamParamChange(item); };
}

TnDefinicaoForm TnVyrDPGerarTarefaMovim::Definicao() {
    TnDefinicaoForm d;
    d.DefAdic.Menus = {{.Caption = "Gerar Movimento de Tarefas", .Category = "02 Movimentos\\05 Tarefas", .Index = 11,
                        .ShortCutStr = "Shift+Ctrl+F5", .ImageIndex = 167, .Separador = true}};
    d.DataSet.Caption = QStringLiteral("Gerar Movimento de Tarefas");
    return d;
}

// The dates the ticked periods need: the range for any period but
// Indefinido, the single date for Indefinido.
void TnVyrDPGerarTarefaMovim::npqPowerParamParamChange(TnItemPowerParam& item) {
    if (item.Nome.compare(QLatin1String("pPeriodo"), Qt::CaseInsensitive) != 0) return;
    QStringList desmarcados;
    // Collects the values that are not ticked; the tests below therefore read as "not among the
    // unticked". With "0;4" ticked, fora becomes "1;2;3", so indefinido is true through 0 and
    // faixa is true through 4.
    for (const QString& linha : item.NomesValores) {
        const QString valor = linha.section(QLatin1Char('='), 1);
        if (!Contem(item.Valor(), valor.toLatin1().constData())) desmarcados << valor;
    }
    const QString fora = desmarcados.join(QLatin1Char(';'));
    const bool indefinido = !Contem(fora, "0");
    const bool faixa = !Contem(fora, "1") || !Contem(fora, "2") || !Contem(fora, "3") || !Contem(fora, "4");
    // Enabled and required change together, so a date that does not apply is never demanded.
    // Executar reads the enabled state back to decide which dates to use, which makes it more than
    // a matter of display.
    EdEnabledField("pDataIndefinido", indefinido);
    EdRequiredField("pDataIndefinido", indefinido);
    for (const char* nome : {"pDataInicial", "pDataFinal"}) {
        EdEnabledField(nome, faixa);
        EdRequiredField(nome, faixa);
    }
}

// The statements are members and are prepared only once, so further runs on the same object reuse
// them.
void TnVyrDPGerarTarefaMovim::Preparar() {
    if (!FInsert.GetPrepared()) {
        FInsert.SetSQL(QString::fromLatin1(SqlInsert));
        FInsert.SetPrepared(true);
    }
    if (!FUpdate.GetPrepared()) {
        FUpdate.SetSQL(QString::fromLatin1(SqlSubstituir));
        FUpdate.SetPrepared(true);
    }
}

// The company filter takes the " where " when there is one and the establishment filter follows
// with " and "; without a company, the establishment filter takes the " where " itself.
QString TnVyrDPGerarTarefaMovim::CondicaoEstab() const {
    const QString empresa = FilterInterval("E.CODIGOEMPRESA", GetValues("pCodigoEmpresa").trimmed());
    const QString estab = FilterInterval("E.CODIGOESTAB", GetValues("pCodigoEstab1").trimmed());
    if (!empresa.isEmpty()) return QStringLiteral(" where ") + empresa + TemDados(QStringLiteral(" and "), estab, {});
    return TemDados(QStringLiteral(" where "), estab, {});
}

// This text is added after the complete where clause in GerarEstab, so each filter has to bring
// its own leading " and ". The prefixes T and TA must stay the aliases that query gives to
// TAREFAESTAB and TAREFA.
QString TnVyrDPGerarTarefaMovim::CondicaoTarefas() const {
    return FilterInterval("TA.PERIODOTAREFA", GetValues("pPeriodo").trimmed(), ntiNumerico, true) +
           FilterInterval("T.CODIGOTAREFA", GetValues("pCodigoTarefa").trimmed(), ntiNumerico, true) +
           FilterInterval("TA.CLASSIFTAREFA", GetValues("pClassifTarefa").trimmed(), ntiTexto, true);
}

void TnVyrDPGerarTarefaMovim::Executar() {
    TnDMPowerParam::Executar();
    const qint64 inicio = TempoInicio();
    // With both range fields disabled only undefined tasks can be generated. The range dates then
    // stay null, and DatasDaTarefa drops every task of another period before they are used.
    FSomenteIndefinido = !EdEnabledField("pDataInicial") && !EdEnabledField("pDataFinal");
    FInicio = FSomenteIndefinido ? QDate() : GetAsDate("pDataInicial");
    FFim = FSomenteIndefinido ? QDate() : GetAsDate("pDataFinal");
    // Equal dates pass, giving a range of one day. The check comes before any statement is
    // prepared or transaction opened.
    if (!FSomenteIndefinido && FInicio > FFim) throw EnParam(QStringLiteral("pDataInicial"), nMensagem("nJupSValidarData"));
    FIndefinido = EdEnabledField("pDataIndefinido") ? GetAsDate("pDataIndefinido") : QDate();
    const QString condicao = CondicaoEstab();
    // The task filter is the same for all establishments, so it is built once here and kept for
    // GerarEstab.
    FCondicaoTarefas = CondicaoTarefas();
    Preparar();

    Mensagem.Limpar();
    FGerados = FAtualizados = 0;
    // Both caches are emptied so that a second run on the same object sees holidays and task
    // definitions changed in the meantime.
    FFeriados.clear();
    FValoresMovim.clear();
    // Turned into its bound form once: the conversion reads the time zone.
    FHoje = nDMConexao->Dialeto().ValorParaBind(QDateTime(QDate::currentDate(), QTime(0, 0)));
    std::unique_ptr<TnClientDataSet> estabs = ExecutarSQL(
        QStringLiteral("select E.CODIGOEMPRESA, E.CODIGOESTAB, E.CODIGOTABFERIADO from ESTAB E") + condicao +
        QStringLiteral(" order by E.CODIGOEMPRESA, E.CODIGOESTAB"));
    std::unique_ptr<TnProgresso> progresso = CriarProgresso();
    progresso->MostrarMultiplo();
    progresso->ConfigurarProgressoTotal(0, estabs->RecordCount(), QStringLiteral("Gerando Movimento de Tarefas... "));
    TnDMConexao& conexao = *nDMConexao;
    conexao.StartTransaction();
    // Starts at zero together with the transaction; a count left by an earlier run would make the
    // first batch commit too early.
    FNoLote = 0;
    try {
        for (estabs->First(); !estabs->Eof(); estabs->Next()) {
            GerarEstab(*estabs, *progresso);
            progresso->IncProgressoTotal();
            nProcessarMensagens();
        }
        // Writes the last batch, which is usually not full and so was not committed by Escrito.
        conexao.Commit();
    } catch (...) {
        // What was written before the failure stays; the failure is the
        // one raised, not a refused commit.
        try {
            conexao.Commit();
        } catch (...) {
        }
        throw;
    }
    Mensagem.Adicionar(4, QStringLiteral("Foi(ram) gerado(s) %1 movimento(s).").arg(FGerados));
    Mensagem.Adicionar(4, QStringLiteral("Foi(ram) atualizado(s) %1 movimento(s).").arg(FAtualizados));
    if (Recusados() > 0) Mensagem.Adicionar(0, QStringLiteral("Foi(ram) recusado(s) %1 movimento(s).").arg(Recusados()));
    AvisarConcluido(inicio);
}

// Returns a reference either to the static empty set or into FFeriados. A later insert into the
// hash may move its sets, so the reference must not be kept across a call for another table;
// GerarEstab asks once per establishment.
const QSet<QDate>& TnVyrDPGerarTarefaMovim::Feriados(const QVariant& tabela) {
    static const QSet<QDate> nenhum;
    // An establishment without a holiday table has no holidays.
    if (tabela.isNull() || tabela.toString().trimmed().isEmpty()) return nenhum;
    const int codigo = tabela.toInt();
    auto it = FFeriados.find(codigo);
    if (it != FFeriados.end()) return *it;
    QSet<QDate> datas;
    std::unique_ptr<TnClientDataSet> ds =
        ExecutarSQL(QStringLiteral("select DATAFERIADO from FERIADO where CODIGOTABFERIADO = :pTabela"), {codigo});
    for (ds->First(); !ds->Eof(); ds->Next()) datas.insert(ds->FieldByName("DATAFERIADO").AsDate());
    // A table without rows is stored as an empty set too, so it is not queried again for the next
    // establishment.
    return *FFeriados.insert(codigo, datas);
}

// The extra fields' values of a definition, rebuilt once per run.
const QString& TnVyrDPGerarTarefaMovim::ValorMovim(const QString& definicao) {
    // Tasks with the same definition text share one result, and CriarObjeto runs only for a text
    // not seen in this run. An empty definition yields a null string, which Gravar binds as an
    // empty one.
    auto it = FValoresMovim.constFind(definicao);
    if (it != FValoresMovim.constEnd()) return *it;
    const QString valor = definicao.isEmpty() ? QString() : nVyrValorMovim(*CriarObjeto(definicao));
    return *FValoresMovim.insert(definicao, valor);
}

// The dates of every task are worked out first, so that the establishment's
// existing movements are read in one statement.
void TnVyrDPGerarTarefaMovim::GerarEstab(const TnClientDataSet& estab, TnProgresso& progresso) {
    const QVariant empresa = estab.FieldByName("CODIGOEMPRESA").Value();
    const QVariant codigo = estab.FieldByName("CODIGOESTAB").Value();
    const QSet<QDate>& feriados = Feriados(estab.FieldByName("CODIGOTABFERIADO").Value());
    // T holds the assignment to the establishment and TA the task itself. Both have a
    // PERIODOTAREFADIA, hence the alias DIAESTAB for the establishment's own.
    std::unique_ptr<TnClientDataSet> tarefas = ExecutarSQL(
        QStringLiteral("select T.CODIGOTAREFA, T.PERIODOTAREFADIA as DIAESTAB, T.CODIGOUSUARIORESP, TA.PERIODOTAREFA, "
                       "TA.PERIODOTAREFAMES, TA.PERIODOTAREFADIA, TA.VCTOSABDOMFER, TA.CAMPOTAREFA "
                       "from TAREFAESTAB T join TAREFA TA on TA.CODIGOTAREFA = T.CODIGOTAREFA "
                       "where T.CODIGOEMPRESA = :pCodigoEmpresa and T.CODIGOESTAB = :pCodigoEstab") +
        FCondicaoTarefas + QStringLiteral(" order by T.CODIGOTAREFA"),
        QVariantList{empresa, codigo});
    progresso.ConfigurarProgressoParcial(0, tarefas->RecordCount());
    // Sized in advance and filled by index, so RecordCount must equal the number of rows the loop
    // visits. A task without dates keeps its place with an empty Datas.
    QList<TnTarefaGerada> geradas(tarefas->RecordCount());
    qsizetype i = 0;
    for (tarefas->First(); !tarefas->Eof(); tarefas->Next()) DatasDaTarefa(*tarefas, feriados, geradas[i++]);
    // Has to run after all dates are known, because they set the range it reads, and before the
    // first Gravar, which looks up its result.
    CarregarExistentes(empresa, codigo, geradas);
    for (TnTarefaGerada& g : geradas) {
        // DatasDaTarefa may have returned before filling Movimento, so a task without dates is
        // skipped whole; only its progress step is counted.
        if (!g.Datas.isEmpty()) {
            g.Movimento.Empresa = empresa;
            g.Movimento.Estab = codigo;
            g.Movimento.Valor = ValorMovim(g.Definicao);
            for (const QDate& data : std::as_const(g.Datas)) {
                g.Movimento.Data = data;
                Gravar(g.Movimento);
            }
        }
        progresso.IncProgressoParcial();
    }
}

void TnVyrDPGerarTarefaMovim::DatasDaTarefa(const TnClientDataSet& t, const QSet<QDate>& feriados,
                                            TnTarefaGerada& gerada) {
    TnRegraTarefa regra;
    regra.Periodo = t.FieldByName("PERIODOTAREFA").AsInteger();
    const TnField& diaEstab = t.FieldByName("DIAESTAB");
    // The establishment's day wins whenever it is not null, even when it is 0. With 5 there and 10
    // on the task the rule uses 5; with null there it uses 10.
    regra.Dia = diaEstab.IsNull() ? t.FieldByName("PERIODOTAREFADIA").AsInteger() : diaEstab.AsInteger();
    regra.Meses = t.FieldByName("PERIODOTAREFAMES").AsString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    regra.Deslocamento = t.FieldByName("VCTOSABDOMFER").AsInteger();
    // Leaves gerada untouched, its Datas empty, since there is no range from which to work out a
    // periodic task.
    if (FSomenteIndefinido && regra.Periodo != 0) return;

    gerada.Movimento.Tarefa = t.FieldByName("CODIGOTAREFA").Value();
    gerada.Movimento.Responsavel = t.FieldByName("CODIGOUSUARIORESP").Value();
    gerada.Definicao = t.FieldByName("CAMPOTAREFA").AsString();
    const auto ehFeriado = [&feriados](const QDate& d) { return feriados.contains(d); };
    gerada.Datas = nVyrDatasDaTarefa(regra, FInicio, FFim, FIndefinido, ehFeriado);
}

namespace {
// Task in the upper 32 bits, Julian day in the lower, so two pairs do not collide for ordinary
// dates. Task 7 on 2024-01-01, day 2460311, gives 30064771072 + 2460311 = 30067231383. Company and
// branch are not part of the key.
qint64 ChaveMovimento(int tarefa, const QDate& data) { return (static_cast<qint64>(tarefa) << 32) ^ data.toJulianDay(); }

// A date column read back, the ISO text the engine keeps tried first: the
// general reading tries every date-time format (and the time zone) before it.
QDate DataDoCampo(const TnField& campo) {
    const QVariant v = campo.Value();
    if (v.metaType().id() == QMetaType::QString) {
        // The first ten characters drop a time part: "2024-03-05T00:00:00" is read as 2024-03-05.
        // Text in another form gives an invalid date and falls through to AsDate.
        const QDate d = QDate::fromString(v.toString().left(10), Qt::ISODate);
        if (d.isValid()) return d;
    }
    return campo.AsDate();
}
}  // namespace

// The origins of the movements already there between the first and the last
// date to write: a typed one is left alone without a refused insert, a
// generated or imported one is replaced at once.
void TnVyrDPGerarTarefaMovim::CarregarExistentes(const QVariant& empresa, const QVariant& estab,
                                                 const QList<TnTarefaGerada>& tarefas) {
    // Cleared before the early return below as well: the key holds no establishment, so entries of
    // the previous one would be taken for this one's.
    FExistentes.clear();
    QDate primeira, ultima;
    for (const TnTarefaGerada& g : tarefas)
        for (const QDate& d : g.Datas) {
            // The dates of all tasks are compared, since one task's dates say nothing about
            // another's. The range may also bring in rows that are not to be written; they are
            // simply never looked up.
            if (!primeira.isValid() || d < primeira) primeira = d;
            if (!ultima.isValid() || d > ultima) ultima = d;
        }
    if (!primeira.isValid()) return;
    std::unique_ptr<TnClientDataSet> ds = ExecutarSQL(
        QStringLiteral("select CODIGOTAREFA, DATATAREFA, ORIGEMDADO from TAREFAMOVIM where CODIGOEMPRESA = :pEmpresa "
                       "and CODIGOESTAB = :pEstab and DATATAREFA between :pPrimeira and :pUltima"),
        QVariantList{empresa, estab, primeira, ultima});
    const TnField& tarefa = ds->FieldByName("CODIGOTAREFA");
    const TnField& data = ds->FieldByName("DATATAREFA");
    const TnField& origem = ds->FieldByName("ORIGEMDADO");
    FExistentes.reserve(ds->RecordCount());
    for (ds->First(); !ds->Eof(); ds->Next())
        FExistentes.insert(ChaveMovimento(tarefa.AsInteger(), DataDoCampo(data)), origem.AsInteger());
}

void TnVyrDPGerarTarefaMovim::Gravar(const TnMovimento& m) {
    const qint64 chave = ChaveMovimento(m.Tarefa.toInt(), m.Data);
    const auto existente = FExistentes.constFind(chave);
    // Zero stands for "no row read" and leads straight to the insert.
    const int origem = existente == FExistentes.constEnd() ? 0 : *existente;
    if (origem == 2) return;
    // The order is that of SqlInsert: key in positions 0 to 3, data in 4 to 10. Origin 1 marks the
    // row as generated, which the cleaning of movements relies on. A null responsible user stays
    // null instead of becoming 0.
    const QVariantList valores{m.Empresa, m.Estab, m.Tarefa, m.Data, QStringLiteral(""), FHoje,
                               nDMConexao->CodigoUsuario(), 1, m.Valor.isNull() ? QStringLiteral("") : m.Valor,
                               QStringLiteral("0"), m.Responsavel.isNull() ? QVariant() : QVariant(m.Responsavel.toInt())};
    // A row read at the start of the establishment but gone since is inserted.
    if (origem != 0 && Substituir(valores)) return;
    QString erro;
    if (Inserir(valores, erro)) {
        // Remembered as generated, so the same task and date coming up again in this establishment
        // is replaced instead of inserted.
        FExistentes.insert(chave, 1);
        return;
    }
    // The insert was refused, so the row may have appeared after CarregarExistentes ran. Its
    // origin is read from the database, and the row is replaced below unless it is a typed one.
    const QVariant lida = nDMSQLDataSet.PegarValorCampo(QStringLiteral("TAREFAMOVIM"), QStringLiteral("ORIGEMDADO"),
                                                        Chave(m.Empresa, m.Estab, m.Tarefa, m.Data));
    if (lida.isNull()) {
        // Refused for another reason than an existing row: told, not lost in silence.
        ContarRecusado();
        Mensagem.Adicionar(0, QStringLiteral("Movimento não gravado (empresa %1, filial %2, tarefa %3, data %4): %5")
                                  .arg(m.Empresa.toString(), m.Estab.toString(), m.Tarefa.toString(),
                                       DataParaChaveBR(m.Data), erro));
        return;
    }
    FExistentes.insert(chave, lida.toInt());
    if (lida.toInt() != 2) Substituir(valores);
}

// False with the database's message when refused. Counted from the rows the
// statement wrote: a trigger may drop the row without refusing it.
bool TnVyrDPGerarTarefaMovim::Inserir(const QVariantList& valores, QString& erro) {
    FInsert.SetValores(valores);
    try {
        nDMConexao->ExecutarProtegido([this] { FInsert.ExecSQL(); });
    } catch (const EnBanco& e) {
        // Only database errors become a refusal that Gravar can examine; any other exception goes
        // up to Executar and ends the run.
        erro = e.Mensagem();
        return false;
    }
    // A dropped row is neither counted nor reported, but still returns true so that Gravar does
    // not treat it as refused.
    if (FInsert.RowsAffected() == 0) return true;
    ++FGerados;
    Escrito();
    return true;
}

// A generated or imported movement replaced in place; false when no row
// was there to replace.
bool TnVyrDPGerarTarefaMovim::Substituir(const QVariantList& v) {
    // The update names the data columns first and the key last, so positions 4 to 10 go ahead of 0
    // to 3. An error here is not caught, unlike in Inserir, and ends the run.
    FUpdate.SetValores(QVariantList{v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[0], v[1], v[2], v[3]});
    nDMConexao->ExecutarProtegido([this] { FUpdate.ExecSQL(); });
    // A row that has become a typed one also gives zero, through the ORIGEMDADO condition of the
    // statement.
    if (FUpdate.RowsAffected() == 0) return false;
    ++FAtualizados;
    Escrito();
    return true;
}

// Commits the batch once it is full.
void TnVyrDPGerarTarefaMovim::Escrito() {
    // Inserts and replacements count alike. With 20000 per batch, 50000 writes are committed after
    // 20000 and 40000, and Executar commits the remaining 10000. A new transaction is opened at
    // once because the next write and that final commit expect one.
    if (++FNoLote < MovimentosPorLote) return;
    FNoLote = 0;
    nDMConexao->Commit();
    nDMConexao->StartTransaction();
}

N_REGISTRAR_CLASSE(TnVyrDPGerarTarefaMovim)
