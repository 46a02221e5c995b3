/*
 * Lists task movements, of one task or of one branch, as a check list and writes the ticks the
 * user changed back to TAREFAMOVIM. The hidden parameter pOperacao decides what a run does: Montar
 * fills FEntradas from the database, any other value writes it. FEntradas is the state the steps
 * share: pTarefa displays it, and a click there comes back through the parameter handler. Changing
 * a filter empties the list, so it has to be built before there is anything to write.
 */
#include "nVyrDPBaixarTarefas_U.h"

#include "nClientDataSet_U.h"
#include "nConexao_U.h"
#include "nDataUtil_U.h"
#include "nDialogo_U.h"
#include "nFDQuery_U.h"
#include "nPowerParamObjeto_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "tasks/nVyrValorMovim_U.h"

#include <QDateTime>


namespace {

// GravarLista supplies the values by position, so its list must keep the order of these
// placeholders. The last condition asks for the status the list was built with: a movement whose
// status has changed since then matches no row and is left alone.
const char* const SqlGravar =
    "update TAREFAMOVIM set SITUACTAREFA = :pSituacao, DATAMOVIM = :pAgora, CODIGOUSUARIO = :pUsuario, "
    "ORIGEMDADO = 2, VALORMOVIM = :pValor where DATATAREFA = :pDataTarefa and CODIGOEMPRESA = :pEmpresa "
    "and CODIGOESTAB = :pEstab and CODIGOTAREFA = :pTarefa and SITUACTAREFA = :pSituacaoAntes";

// Pads to four digits for the display: 7 becomes 0007, while 12345 is shown whole.
QString Codigo4(const TnField& f) { return QStringLiteral("%1").arg(f.AsInteger(), 4, 10, QLatin1Char('0')); }

QString Texto(const TnField& f) { return f.AsString().trimmed(); }

bool Mesmo(const TnItemPowerParam& item, const char* nome) {
    return item.Nome.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0;
}

}  // namespace

TnVyrDPBaixarTarefas::TnVyrDPBaixarTarefas(QObject* owner) : TnDMPowerParam(owner) {
    NaoCriarTrans = true;   // the write opens and ends its own
    SetMsgTreeExibir(true);
    TnpqPowerParam& p = npqPowerParam;
    p.Caption = QStringLiteral("Baixar Múltiplas Tarefas");
    TnItemPowerParam& listar = p.Adicionar("pListar", "Baixar por", ntcComboBox, ftSmallint, true);
    listar.NomesValores = {"Tarefa=0", "Empresa/Filial=1"};
    listar.SetValorPadrao("0");
    p.Adicionar("pCodigoTarefa", "Tarefa", ntcEdit, ftInteger);
    p.Adicionar("pCodigoEmpresa", "Empresa", ntcEdit, ftSmallint);
    p.Adicionar("pCodigoEstab", "Filial", ntcEdit, ftSmallint);
    p.Adicionar("pData", "Data Inicial", ntcActData, ftDate, true).Dicionario = QStringLiteral("DICDATA");
    p.Adicionar("pDataFim", "Data Final", ntcActData, ftDate, true).Dicionario = QStringLiteral("DICDATA");
    p.Adicionar("pCodigoUsuario", "Usuário Responsável", ntcEdit, ftSmallint);
    TnItemPowerParam& aberta = p.Adicionar("pAberta", "Listar somente as abertas?", ntcComboBox, ftSmallint);
    aberta.Dicionario = QStringLiteral("DICSIMNAO");
    aberta.NomesValores = {"Sim=1", "Não=0"};
    aberta.Hint = QStringLiteral("Informe se deseja listar somentas as tarefas abertas");
    aberta.SetValorPadrao("1");
    p.Adicionar("pOrdem", "Ordenação", ntcComboBox, ftSmallint);
    p.Adicionar("pTarefa", QString(), ntcCheckListBox, ftString);
    // Not for the user: it carries the operation from Montar and Salvar to Executar. Gravar is the
    // resting value.
    TnItemPowerParam& operacao = p.Adicionar("pOperacao", QString(), ntcEdit, ftString);
    operacao.Visivel = false;
    operacao.TipoParam = npqptSistema;
    operacao.SetValue(QStringLiteral("Gravar"));
    // Has to follow the parameters above, since it looks up the task, company, branch and order
    // fields by name.
    ConfigurarModo();
    CriarMenuLista();
    // Attached last, so that the values set during construction do not reach the handler.
    p.OnParamChange = [this](TnItemPowerParam& item) { npqPowerParamParamChange(item); };
}

void TnVyrDPBaixarTarefas::CriarMenuLista() {
    auto item = [this](const char* caption, std::function<void()> passo) {
        TnAction& a = FMenuLista.Adicionar();
        a.Caption = QString::fromUtf8(caption);
        a.Name = TnFormulario::NomeAcaoBotao(a.Caption);
        a.CriarMenu = false;
        a.ControlaDireito = false;
        // The step is captured by copy: the parameter passo is gone when the action is run later.
        a.OnExecute = [passo](TnAction&) { passo(); };
    };
    // DepoisConfigurar picks these four by position, so a new or moved entry must be matched
    // there.
    item("Marcar Todos", [this] { MarcarTodos(); });
    item("Desmarcar Todos", [this] { DesmarcarTodos(); });
    item("Executar", [this] { Montar(); });
    item("Salvar Alterações", [this] { Salvar(); });
}

void TnVyrDPBaixarTarefas::DepoisConfigurar(TnFormulario& form) {
    TnDMPowerParam::DepoisConfigurar(form);
    SetValues("pOperacao", QStringLiteral("Gravar"));
    if (form.EhVisual()) {
        // Despite the variable's name this button, with F5 and F9, builds the list again; writing
        // is on F4 below.
        TnAction& salvar = form.CriarToolButton(QStringLiteral("Salvar"), QStringLiteral("Atualizar Dados"), 11,
                                                [this](TnAction&) { Montar(); }, QStringLiteral("F5"));
        salvar.SecondaryShortCuts = {QStringLiteral("F9")};
    }
    form.PreencherArea(QStringLiteral("pTarefa"));
    form.DefinirMenuPopup(QStringLiteral("pTarefa"), {&FMenuLista[0], &FMenuLista[1], nullptr, &FMenuLista[2], &FMenuLista[3]});
    // The form's own execute action becomes the write action. It goes through Salvar, not straight
    // to a run, so that the list is rebuilt afterwards. The pointer is kept for Alterado, which
    // copes with there being none.
    if (TnAction* a = form.Acoes().FindAction(QStringLiteral("actExecutar"))) {
        a->Caption = QStringLiteral("Gravar");
        a->Hint = QStringLiteral("Gravar");
        a->ImageIndex = 8;
        a->ShortCut = QStringLiteral("F4");
        a->OnExecute = [this](TnAction&) { Salvar(); };
        FAcaoGravar = a;
    }
    // The flag keeps its value; the call only brings the action just found into line with it.
    Alterado(TemAlteracao());
    form.AoSairComTecla(QStringLiteral("pOrdem"), [this] { Montar(); });
    AjustarOrdem();
}

// Mode 1's order reads "Descrição": a wider box than mode 0's.
void TnVyrDPBaixarTarefas::AjustarOrdem() {
    // Without a form there is no box to size, and the process can still run.
    if (Form()) Form()->DefinirLargura(QStringLiteral("pOrdem"), ModoTarefa() ? 58 : 73);
}

// The execute action follows: enabled while there are ticks not written.
void TnVyrDPBaixarTarefas::Alterado(bool ligado) {
    SetTemAlteracao(ligado);
    if (FAcaoGravar) FAcaoGravar->Enabled = ligado;
}

// The check list pTarefa shows the entries: "display=value" lines, the
// ticked values as its value.
void TnVyrDPBaixarTarefas::MostrarLista() {
    QStringList linhas;
    for (const TnEntradaBaixa& e : FEntradas) linhas << e.Exibicao + QLatin1Char('=') + e.Valor;
    Param("pTarefa").NomesValores = linhas;
    MostrarMarcas();
}

void TnVyrDPBaixarTarefas::MostrarMarcas() {
    QStringList marcadas;
    for (const TnEntradaBaixa& e : FEntradas)
        if (e.Marcada) marcadas << e.Valor;
    // Setting the value here must not pass for a click: the handler would otherwise flag unwritten
    // changes as soon as a list is shown.
    FMostrando = true;
    Param("pTarefa").SetValue(marcadas.join(QLatin1Char(';')));
    FMostrando = false;
}

// A click in the list: the entries take the ticks of pTarefa's value.
void TnVyrDPBaixarTarefas::LerMarcas() {
    // Entries are matched by their whole value, so the order of the ticks does not matter. No tick
    // at all gives an empty list, which unticks every entry. MarcadaAntes is left alone, as it is
    // what the write compares with.
    const QStringList marcadas = GetValues("pTarefa").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (TnEntradaBaixa& e : FEntradas) e.Marcada = marcadas.contains(e.Valor);
}

TnDefinicaoForm TnVyrDPBaixarTarefas::Definicao() {
    TnDefinicaoForm d;
    d.DefAdic.Menus = {{.Caption = "Baixar Múltiplas Tarefas", .Category = "02 Movimentos\\05 Tarefas", .Index = 12,
                        .ShortCutStr = "Shift+Ctrl+F2", .ImageIndex = 166}};
    d.DataSet.Caption = QStringLiteral("Baixar Múltiplas Tarefas");
    return d;
}

bool TnVyrDPBaixarTarefas::ModoTarefa() const { return GetAsInteger("pListar") == 0; }

// Mode 0 lists one task's movements, mode 1 one branch's.
void TnVyrDPBaixarTarefas::ConfigurarModo() {
    // Anything but 1 counts as task mode. The task field and the company and branch pair are
    // opened and required in turn, so the fields of the other mode cannot hold up a run.
    const bool tarefa = GetValues("pListar").trimmed() != QLatin1String("1");
    for (const char* nome : {"pCodigoEmpresa", "pCodigoEstab"}) {
        EdEnabledField(nome, !tarefa);
        EdRequiredField(nome, !tarefa);
    }
    EdEnabledField("pCodigoTarefa", tarefa);
    EdRequiredField("pCodigoTarefa", tarefa);
    TnItemPowerParam& ordem = Param("pOrdem");
    // Only the captions depend on the mode. The values stay 1 to 3, so an order already chosen
    // survives the switch.
    ordem.NomesValores = {QStringLiteral("Código=1"), tarefa ? QStringLiteral("Nome=2") : QStringLiteral("Descrição=2"),
                          QStringLiteral("Data=3")};
    if (ordem.Vazio()) ordem.SetValue(QStringLiteral("1"));
}

void TnVyrDPBaixarTarefas::Limpar() {
    // Both go together: the extra definitions are keyed by the values of the entries.
    FEntradas.clear();
    FCamposExtras.clear();
    MostrarLista();
}

void TnVyrDPBaixarTarefas::npqPowerParamParamChange(TnItemPowerParam& item) {
    if (Mesmo(item, "pTarefa")) {
        // The value was set by MostrarMarcas, and the entries hold these ticks already.
        if (FMostrando) return;
        LerMarcas();
        Alterado(true);
        return;
    }
    // No return here: pListar is also among the names below, so the list is emptied after the mode
    // is set. pOrdem is not, so a new order leaves list and ticks alone until the next build.
    if (Mesmo(item, "pListar")) {
        ConfigurarModo();
        AjustarOrdem();
    }
    // The list no longer answers the parameters: it must be built again.
    for (const char* nome : {"pCodigoTarefa", "pData", "pDataFim", "pCodigoEmpresa", "pCodigoEstab", "pListar",
                             "pAberta", "pCodigoUsuario"})
        if (Mesmo(item, nome)) {
            // Ticks not yet written go with the list, hence the flag is lowered too.
            Limpar();
            Alterado(false);
            return;
        }
}

// ---------------------------------------------------------------- entry points
void TnVyrDPBaixarTarefas::Montar() {
    // Montar is set for this one run and taken back on both ways out; otherwise a later plain run
    // would build the list instead of writing it.
    SetValues("pOperacao", QStringLiteral("Montar"));
    try {
        ExecutarProtegido();
    } catch (...) {
        SetValues("pOperacao", QStringLiteral("Gravar"));
        throw;
    }
    SetValues("pOperacao", QStringLiteral("Gravar"));
}

// The list must be built again after a write. Each entry still carries the old status: one written
// from 0 to 1 would be looked for with 0 the next time and match no row. If the first run throws,
// the rebuild is skipped and the ticks remain.
void TnVyrDPBaixarTarefas::Salvar() {
    SetValues("pOperacao", QStringLiteral("Gravar"));
    ExecutarProtegido();
    SetValues("pOperacao", QStringLiteral("Montar"));
    ExecutarProtegido();
}

bool TnVyrDPBaixarTarefas::PodeFechar() {
    if (!TemAlteracao()) return true;
    const QString titulo = Form() ? Form()->Caption() : npqPowerParam.Caption;
    const int r = nMessageDlg(QStringLiteral("Atualizações não foram gravadas. Deseja Gravar?"), mtConfirmation,
                              {QStringLiteral("Sim"), QStringLiteral("Não"), QStringLiteral("Cancelar")}, 2, 2, titulo);
    // 2 is Cancelar and keeps the form open; 0 writes first; Não closes and drops the changes. An
    // exception from the write also keeps this from answering true.
    if (r == 2) return false;
    if (r == 0) {
        SetValues("pOperacao", QStringLiteral("Gravar"));
        ExecutarProtegido();
    }
    return true;
}

// The index must lie within FEntradas. MostrarMarcas silences the handler, so the change has to be
// flagged here explicitly.
void TnVyrDPBaixarTarefas::Marcar(int indice, bool marcada) {
    FEntradas[indice].Marcada = marcada;
    MostrarMarcas();
    Alterado(true);
}

// Raises the flag even if every entry was ticked before; GravarLista then finds no difference and
// writes none of them.
void TnVyrDPBaixarTarefas::MarcarTodos() {
    for (TnEntradaBaixa& e : FEntradas) e.Marcada = true;
    MostrarMarcas();
    Alterado(true);
}

void TnVyrDPBaixarTarefas::DesmarcarTodos() {
    for (TnEntradaBaixa& e : FEntradas) e.Marcada = false;
    MostrarMarcas();
    Alterado(true);
}

// ---------------------------------------------------------------- run
void TnVyrDPBaixarTarefas::Executar() {
    TnDMPowerParam::Executar();
    if (GetValues("pOperacao") == QLatin1String("Montar")) MontarLista();
    else GravarLista();
}

// The aliases must fit the select of the same mode: E and S are joined only in task mode. An empty
// or non-numeric order converts to 0 and falls through to the order by date.
QString TnVyrDPBaixarTarefas::Ordem() const {
    const int ordem = GetValues("pOrdem").trimmed().toInt();
    if (ModoTarefa()) {
        if (ordem == 1) return QStringLiteral("T.CODIGOEMPRESA, T.CODIGOESTAB, T.DATATAREFA");
        if (ordem == 2) return QStringLiteral("E.NOMEEMPRESA, S.NOMEESTAB, T.DATATAREFA");
        return QStringLiteral("T.DATATAREFA, T.CODIGOEMPRESA, T.CODIGOESTAB");
    }
    if (ordem == 1) return QStringLiteral("T.CODIGOTAREFA, T.DATATAREFA");
    if (ordem == 2) return QStringLiteral("TA.DESCRTAREFA, T.DATATAREFA");
    return QStringLiteral("T.DATATAREFA, T.CODIGOTAREFA");
}

// No user given lists the movements nobody answers for, not everybody's.
QString TnVyrDPBaixarTarefas::CondicaoUsuario(QVariantList& valores) const {
    if (GetValues("pCodigoUsuario").trimmed().isEmpty()) return QStringLiteral(" and T.CODIGOUSUARIORESP is null");
    valores << GetAsInteger("pCodigoUsuario");
    return QStringLiteral(" and T.CODIGOUSUARIORESP = :pUsuario");
}

void TnVyrDPBaixarTarefas::MontarLista() {
    const bool modoTarefa = ModoTarefa();
    QVariantList valores;
    QString sql;
    if (modoTarefa) {
        sql = QStringLiteral("select T.CODIGOEMPRESA, E.NOMEEMPRESA, T.CODIGOESTAB, S.NOMEESTAB, T.SITUACTAREFA, "
                             "T.DATATAREFA, TA.CAMPOTAREFA from TAREFAMOVIM T "
                             "join EMPRESA E on E.CODIGOEMPRESA = T.CODIGOEMPRESA "
                             "join ESTAB S on S.CODIGOEMPRESA = T.CODIGOEMPRESA and S.CODIGOESTAB = T.CODIGOESTAB "
                             "join TAREFA TA on TA.CODIGOTAREFA = T.CODIGOTAREFA where T.CODIGOTAREFA = :pTarefa");
        // Values are appended in step with the text, here and below, because they are bound by
        // position.
        valores << GetAsInteger("pCodigoTarefa");
    } else {
        sql = QStringLiteral("select T.CODIGOEMPRESA, T.CODIGOESTAB, T.CODIGOTAREFA, TA.DESCRTAREFA, T.SITUACTAREFA, "
                             "T.DATATAREFA, TA.CAMPOTAREFA from TAREFAMOVIM T "
                             "join TAREFA TA on TA.CODIGOTAREFA = T.CODIGOTAREFA "
                             "where T.CODIGOEMPRESA = :pEmpresa and T.CODIGOESTAB = :pEstab");
        valores << GetAsInteger("pCodigoEmpresa") << GetAsInteger("pCodigoEstab");
    }
    // Both end dates are included.
    sql += QStringLiteral(" and T.DATATAREFA between :pInicio and :pFim");
    valores << GetAsDate("pData") << GetAsDate("pDataFim");
    // Adds its own value when a user is given, so the call must stay after the dates.
    sql += CondicaoUsuario(valores);
    if (GetValues("pAberta").trimmed() == QLatin1String("1")) sql += QStringLiteral(" and T.SITUACTAREFA = '0'");
    sql += QStringLiteral(" order by ") + Ordem();

    FEntradas.clear();
    FCamposExtras.clear();
    std::unique_ptr<TnClientDataSet> ds = ExecutarSQL(sql, valores);
    for (ds->First(); !ds->Eof(); ds->Next()) {
        const TnField& situacao = ds->FieldByName("SITUACTAREFA");
        const QString data = DataParaChaveBR(ds->FieldByName("DATATAREFA").AsDate());
        TnEntradaBaixa e;
        if (modoTarefa) {
            // This value is the entry's key and all the write knows of the row. Company 1, branch
            // 2 and status 0 give 1|2|0| and the date; in branch mode the task comes first and
            // there are three parts. GravarLista splits by position, so both layouts must change
            // together with it. A semicolon may not occur, as it separates the ticks.
            e.Valor = QStringList{Texto(ds->FieldByName("CODIGOEMPRESA")), Texto(ds->FieldByName("CODIGOESTAB")),
                                  Texto(situacao), data}.join(QLatin1Char('|'));
            e.Exibicao = QStringList{data, Codigo4(ds->FieldByName("CODIGOEMPRESA")),
                                     Texto(ds->FieldByName("NOMEEMPRESA")) + QStringLiteral("  ") +
                                         Codigo4(ds->FieldByName("CODIGOESTAB")),
                                     Texto(ds->FieldByName("NOMEESTAB"))}.join(QStringLiteral(" - "));
        } else {
            e.Valor = QStringList{Texto(ds->FieldByName("CODIGOTAREFA")), Texto(situacao), data}.join(QLatin1Char('|'));
            e.Exibicao = QStringList{data, Codigo4(ds->FieldByName("CODIGOTAREFA")),
                                     Texto(ds->FieldByName("DESCRTAREFA"))}.join(QStringLiteral(" - "));
        }
        // Status 1 starts ticked. The second copy stays as read, and the difference between the
        // two is what gets written.
        e.Marcada = e.MarcadaAntes = Texto(situacao) == QLatin1String("1");
        const QString campos = ds->FieldByName("CAMPOTAREFA").AsString();
        // Only tasks with a definition get an entry here; its presence is what makes GravarLista
        // open the dialog.
        if (!campos.trimmed().isEmpty()) FCamposExtras.insert(e.Valor, campos);
        FEntradas.append(e);
    }
    DestruirSQL(ds);
    MostrarLista();
    if (modoTarefa) Alterado(false);
}

bool TnVyrDPBaixarTarefas::ChamaDialogoParamentros(const QString& definicao, QString& valor) {
    std::unique_ptr<TnpqPowerParam> conjunto = CriarObjeto(definicao);
    // With no editor assigned the answer is the same as for a cancelled dialog, and the movement
    // is skipped. valor is filled only on success.
    if (!FEditarParametros || !FEditarParametros(*conjunto, QStringLiteral("Movimento"))) return false;
    valor = nVyrValorMovimDigitado(*conjunto);
    return true;
}

// Only the ticks the user changed are written: a movement left as it was
// keeps its values and origin, and one whose dialog was cancelled stays open.
void TnVyrDPBaixarTarefas::GravarLista() {
    TnDMConexao& conexao = *nDMConexao;
    // One transaction covers all the ticks: a failure at the fifth undoes the four before it.
    conexao.StartTransaction(1, true, false);
    FGravados = 0;
    try {
        TnFDQuery q;
        q.SetSQL(QString::fromLatin1(SqlGravar));
        q.SetPrepared(true);
        const bool modoTarefa = ModoTarefa();
        for (const TnEntradaBaixa& e : FEntradas) {
            if (e.Marcada == e.MarcadaAntes) continue;
            const QStringList partes = e.Valor.split(QLatin1Char('|'));
            const QVariant empresa = modoTarefa ? partes.value(0).toInt() : GetAsInteger("pCodigoEmpresa");
            const QVariant estab = modoTarefa ? partes.value(1).toInt() : GetAsInteger("pCodigoEstab");
            const QVariant tarefa = modoTarefa ? GetAsInteger("pCodigoTarefa") : partes.value(0).toInt();
            // In task mode 1|2|0| and the date give company 1, branch 2 and status 0 from part 2,
            // with the task taken from its parameter. In branch mode 15|0| and the date give task
            // 15 and status 0 from part 1.
            const QString situacaoAntes = partes.value(modoTarefa ? 2 : 1);
            const QDate data = ChaveParaData(partes.value(modoTarefa ? 3 : 2));
            QString valor;
            // Asked only when ticking; an untick never opens the dialog. The lookup comes before
            // the call, so tasks without extra fields go straight to the update.
            if (e.Marcada && FCamposExtras.contains(e.Valor) && !ChamaDialogoParamentros(FCamposExtras.value(e.Valor), valor))
                continue;
            q.SetValores({e.Marcada ? QStringLiteral("1") : QStringLiteral("0"), QDateTime::currentDateTime(),
                          conexao.CodigoUsuario(), valor.isNull() ? QStringLiteral("") : valor, data, empresa, estab,
                          tarefa, situacaoAntes});
            q.ExecSQL();
            // Unticked movements are written too but stay out of the total, so a run that only
            // unticks shows no message.
            if (e.Marcada) ++FGravados;
        }
        if (FGravados > 0) MsgTree(5, QStringLiteral("Total de tarefas baixadas %1").arg(FGravados));
        conexao.Commit(1);
    } catch (...) {
        conexao.RollBack(1);
        throw;
    }
    // Reached only after the commit. On a failure the exception has already left, with the ticks
    // kept and the changed flag still up, so the user can try again.
    AtualizarDM(QStringLiteral("TnVyrDMTarefaMovim"));
    AtualizarDM(QStringLiteral("TnVyrDCTarefaMovim"));
    Alterado(false);
}

N_REGISTRAR_CLASSE(TnVyrDPBaixarTarefas)
