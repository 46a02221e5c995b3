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

const char* const SqlGravar =
    "update TAREFAMOVIM set SITUACTAREFA = :pSituacao, DATAMOVIM = :pAgora, CODIGOUSUARIO = :pUsuario, "
    "ORIGEMDADO = 2, VALORMOVIM = :pValor where DATATAREFA = :pDataTarefa and CODIGOEMPRESA = :pEmpresa "
    "and CODIGOESTAB = :pEstab and CODIGOTAREFA = :pTarefa and SITUACTAREFA = :pSituacaoAntes";

QString Codigo4(const TnField& f) { return QStringLiteral("%1").arg(f.AsInteger(), 4, 10, QLatin1Char('0')); }

QString Texto(const TnField& f) { return f.AsString().trimmed(); }

bool Mesmo(const TnItemPowerParam& item, const char* nome) {
    return item.Nome.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0;
}

}  // namespace

TnVyrDPBaixarTarefas::TnVyrDPBaixarTarefas(QObject* owner) : TnDMPowerParam(owner) {
    NaoCriarTrans = true;   // the write opens and ends its own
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
    TnItemPowerParam& operacao = p.Adicionar("pOperacao", QString(), ntcEdit, ftString);
    operacao.Visivel = false;
    operacao.TipoParam = npqptSistema;
    operacao.SetValue(QStringLiteral("Gravar"));
    ConfigurarModo();
    p.OnParamChange = [this](TnItemPowerParam& item) { npqPowerParamParamChange(item); };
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
    const bool tarefa = GetValues("pListar").trimmed() != QLatin1String("1");
    for (const char* nome : {"pCodigoEmpresa", "pCodigoEstab"}) {
        EdEnabledField(nome, !tarefa);
        EdRequiredField(nome, !tarefa);
    }
    EdEnabledField("pCodigoTarefa", tarefa);
    EdRequiredField("pCodigoTarefa", tarefa);
    TnItemPowerParam& ordem = Param("pOrdem");
    ordem.NomesValores = {QStringLiteral("Código=1"), tarefa ? QStringLiteral("Nome=2") : QStringLiteral("Descrição=2"),
                          QStringLiteral("Data=3")};
    if (ordem.Vazio()) ordem.SetValue(QStringLiteral("1"));
}

void TnVyrDPBaixarTarefas::Limpar() {
    FEntradas.clear();
    FCamposExtras.clear();
}

void TnVyrDPBaixarTarefas::npqPowerParamParamChange(TnItemPowerParam& item) {
    if (Mesmo(item, "pListar")) ConfigurarModo();
    // The list no longer answers the parameters: it must be built again.
    for (const char* nome : {"pCodigoTarefa", "pData", "pDataFim", "pCodigoEmpresa", "pCodigoEstab", "pListar",
                             "pAberta", "pCodigoUsuario"})
        if (Mesmo(item, nome)) {
            Limpar();
            SetTemAlteracao(false);
            return;
        }
}

// ---------------------------------------------------------------- entry points
void TnVyrDPBaixarTarefas::Montar() {
    SetValues("pOperacao", QStringLiteral("Montar"));
    try {
        ExecutarProtegido();
    } catch (...) {
        SetValues("pOperacao", QStringLiteral("Gravar"));
        throw;
    }
    SetValues("pOperacao", QStringLiteral("Gravar"));
}

void TnVyrDPBaixarTarefas::Salvar() {
    SetValues("pOperacao", QStringLiteral("Gravar"));
    ExecutarProtegido();
    SetValues("pOperacao", QStringLiteral("Montar"));
    ExecutarProtegido();
}

bool TnVyrDPBaixarTarefas::PodeFechar() {
    if (!TemAlteracao()) return true;
    const int r = nMessageDlg(QStringLiteral("Atualizações não foram gravadas. Deseja Gravar?"), mtConfirmation,
                              {QStringLiteral("Sim"), QStringLiteral("Não"), QStringLiteral("Cancelar")}, 2, 2);
    if (r == 2) return false;
    if (r == 0) {
        SetValues("pOperacao", QStringLiteral("Gravar"));
        ExecutarProtegido();
    }
    return true;
}

void TnVyrDPBaixarTarefas::Marcar(int indice, bool marcada) {
    FEntradas[indice].Marcada = marcada;
    SetTemAlteracao(true);
}

void TnVyrDPBaixarTarefas::MarcarTodos() {
    for (TnEntradaBaixa& e : FEntradas) e.Marcada = true;
    SetTemAlteracao(true);
}

void TnVyrDPBaixarTarefas::DesmarcarTodos() {
    for (TnEntradaBaixa& e : FEntradas) e.Marcada = false;
    SetTemAlteracao(true);
}

// ---------------------------------------------------------------- run
void TnVyrDPBaixarTarefas::Executar() {
    TnDMPowerParam::Executar();
    if (GetValues("pOperacao") == QLatin1String("Montar")) MontarLista();
    else GravarLista();
}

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
        valores << GetAsInteger("pCodigoTarefa");
    } else {
        sql = QStringLiteral("select T.CODIGOEMPRESA, T.CODIGOESTAB, T.CODIGOTAREFA, TA.DESCRTAREFA, T.SITUACTAREFA, "
                             "T.DATATAREFA, TA.CAMPOTAREFA from TAREFAMOVIM T "
                             "join TAREFA TA on TA.CODIGOTAREFA = T.CODIGOTAREFA "
                             "where T.CODIGOEMPRESA = :pEmpresa and T.CODIGOESTAB = :pEstab");
        valores << GetAsInteger("pCodigoEmpresa") << GetAsInteger("pCodigoEstab");
    }
    sql += QStringLiteral(" and T.DATATAREFA between :pInicio and :pFim");
    valores << GetAsDate("pData") << GetAsDate("pDataFim");
    sql += CondicaoUsuario(valores);
    if (GetValues("pAberta").trimmed() == QLatin1String("1")) sql += QStringLiteral(" and T.SITUACTAREFA = '0'");
    sql += QStringLiteral(" order by ") + Ordem();

    Limpar();
    std::unique_ptr<TnClientDataSet> ds = ExecutarSQL(sql, valores);
    for (ds->First(); !ds->Eof(); ds->Next()) {
        const TnField& situacao = ds->FieldByName("SITUACTAREFA");
        const QString data = DataParaChaveBR(ds->FieldByName("DATATAREFA").AsDate());
        TnEntradaBaixa e;
        if (modoTarefa) {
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
        e.Marcada = e.MarcadaAntes = Texto(situacao) == QLatin1String("1");
        const QString campos = ds->FieldByName("CAMPOTAREFA").AsString();
        if (!campos.trimmed().isEmpty()) FCamposExtras.insert(e.Valor, campos);
        FEntradas.append(e);
    }
    DestruirSQL(ds);
    if (modoTarefa) SetTemAlteracao(false);
}

bool TnVyrDPBaixarTarefas::ChamaDialogoParamentros(const QString& definicao, QString& valor) {
    std::unique_ptr<TnpqPowerParam> conjunto = CriarObjeto(definicao);
    if (!FEditarParametros || !FEditarParametros(*conjunto, QStringLiteral("Movimento"))) return false;
    valor = nVyrValorMovimDigitado(*conjunto);
    return true;
}

// Only the ticks the user changed are written: a movement left as it was
// keeps its values and origin, and one whose dialog was cancelled stays open.
void TnVyrDPBaixarTarefas::GravarLista() {
    TnDMConexao& conexao = *nDMConexao;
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
            const QString situacaoAntes = partes.value(modoTarefa ? 2 : 1);
            const QDate data = ChaveParaData(partes.value(modoTarefa ? 3 : 2));
            QString valor;
            if (e.Marcada && FCamposExtras.contains(e.Valor) && !ChamaDialogoParamentros(FCamposExtras.value(e.Valor), valor))
                continue;
            q.SetValores({e.Marcada ? QStringLiteral("1") : QStringLiteral("0"), QDateTime::currentDateTime(),
                          conexao.CodigoUsuario(), valor.isNull() ? QStringLiteral("") : valor, data, empresa, estab,
                          tarefa, situacaoAntes});
            q.ExecSQL();
            if (e.Marcada) ++FGravados;
        }
        if (FGravados > 0) Mensagem.Adicionar(5, QStringLiteral("Total de tarefas baixadas %1").arg(FGravados));
        conexao.Commit(1);
    } catch (...) {
        conexao.RollBack(1);
        throw;
    }
    AtualizarDM(QStringLiteral("TnVyrDMTarefaMovim"));
    AtualizarDM(QStringLiteral("TnVyrDCTarefaMovim"));
    SetTemAlteracao(false);
}

N_REGISTRAR_CLASSE(TnVyrDPBaixarTarefas)
