/*
 * Keeps the user appointment table and the rules for who may list, book, change, conclude and
 * delete an entry. Two session variables choose whose rows are listed, and the statement is
 * narrowed to a period before it is opened. A post runs through validation, the overlap question,
 * the row's own write and then the copies or group update, sharing the destination lists and a
 * changed flag that the last step clears. Concluding, moving and recolouring events end in that
 * same post, except for stored occurrences outside the listed period, which are updated by key.
 */
#include "nVyrDMAgendaUsuario_U.h"

#include "nConexao_U.h"
#include "nConfig_U.h"
#include "nDBXDataModel_U.h"
#include "nDialogo_U.h"
#include "nDireitoUsuario_U.h"
#include "nEsquema_U.h"
#include "nExcecao_U.h"
#include "nIntervalo_U.h"
#include "nMensagens_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "nVyrSFuncoesAgenda_U.h"

#include <QRegularExpression>

// The key pairs the origin user with the number, yet SEQAGENDAPAI refers to a series by number
// alone, so numbers have to be unique across users. ReservarNumero checks them that way.
N_DECLARAR_TABELA(AgendaUsuario, {
    "AGENDAUSUARIO",
    {nColSmallInt("CODIGOUSUARIOORIG", true), nColInteger("SEQAGENDA", true), nColSmallInt("CODIGOUSUARIODEST"),
     nColInteger("SEQAGENDAPAI"), nColSmallInt("TIPOTAREFA"), nColDateTime("DATAHORAINICIO"),
     nColDateTime("DATAHORAFIM"), nColSmallInt("OPCAOTAREFA"), nColString("TITULOTAREFA", 100),
     nColInteger("INDICERECORRENCIATAREFA", true), nColString("INFORECORRENCIATAREFA", 60), nColInteger("IDRECURSO"),
     nColString("LOCALIZACAOTAREFA", 100), nColString("MENSAGEMTAREFA", 2000), nColInteger("RELEMBRAR"),
     nColSmallInt("ESTADOTAREFA"), nColInteger("LABELCOR"), nColString("CONCLUIDA", 1), nColInteger("CODIGOCONTATO"),
     nColString("MULTIPLA", 15), nColSmallInt("TIPOGRUPOPESSOA"), nColInteger("CODIGOPESSOAFIN"),
     nColInteger("CODIGOESCRIT"), nColInteger("CODIGOIMOVEL")},
    {"CODIGOUSUARIOORIG", "SEQAGENDA"},
    {{"AGENDAUSUARIO_DEST", {"CODIGOUSUARIODEST", "DATAHORAINICIO"}},
     {"AGENDAUSUARIO_MULTIPLA", {"MULTIPLA"}},
     {"AGENDAUSUARIO_PAI", {"SEQAGENDAPAI"}}},
})

namespace {

// Session variables are text. The first two are read each time the parameters are worked out. The
// third is a one-time list of extra users that ValidarDado empties as soon as it has read it.
const QString VarListar = QStringLiteral("gListarCompromisso");
const QString VarUsuarioDest = QStringLiteral("gCodigoUsuarioDest");
const QString VarInclusao = QStringLiteral("gInclusionCodigoUsuarioDest");

// Columns a change of one row of a booking carries to the others, in order.
const QStringList ColunasDoGrupo = {"TIPOTAREFA",   "DATAHORAINICIO", "DATAHORAFIM",       "OPCAOTAREFA",
                                    "TITULOTAREFA", "IDRECURSO",      "LOCALIZACAOTAREFA", "MENSAGEMTAREFA",
                                    "RELEMBRAR",    "ESTADOTAREFA",   "LABELCOR",          "CONCLUIDA",
                                    "CODIGOCONTATO", "TIPOGRUPOPESSOA", "CODIGOPESSOAFIN", "CODIGOESCRIT",
                                    "CODIGOIMOVEL"};

// Read in the other editions: the person and the property of the appointment.
const QString ColunasEdicao = QStringLiteral("TIPOGRUPOPESSOA,CODIGOPESSOAFIN,CODIGOESCRIT,CODIGOIMOVEL");

// These fields exist only in editions other than nProdutoPadrao. Their names have to match
// ColunasEdicao, because the fields are added to the dataset and the columns to its statement in
// separate steps.
QList<TnDefCampo> CamposEdicao() {
    return {
        nCampoSmallInt("TIPOGRUPOPESSOA").Label("Tipo Pessoa").Valores(GetNomesValoresTipoPessoa()).Max(9)
            .Digitos(0).DicFixo({}),
        nCampoInteger("CODIGOPESSOAFIN").Dic("CODIGOPESSOAFIN").Max(9).Digitos(0).DicFixo({}),
        nCampoInteger("CODIGOESCRIT").Max(9).Digitos(0).Oculto(),
        nCampoInteger("CODIGOIMOVEL").Dic("CODIGOIMOVEL").Max(9).Digitos(0).DicFixo({}),
    };
}

// The rows of the group that play the same part as the row saved: the
// series or single appointments, or the same stored occurrence of each series.
QString CondicaoPapel(const TnField& pai) {
    // The series branch has no parameter, while the other branch needs pIndice. Callers bind
    // pIndice only when the parent is not null, so the bound values match the text built here.
    return pai.IsNull() ? QStringLiteral("SEQAGENDAPAI is null")
                        : QStringLiteral("SEQAGENDAPAI is not null and INDICERECORRENCIATAREFA = :pIndice");
}

}  // namespace

// The statement is edited as text later on: CODIGOCONTATO is replaced by name, and the period
// condition goes in right before ORDER BY. The outer parentheses around the two user conditions
// matter, because the appended "and" has to restrict both sides of the "or".
TnDefinicaoForm TnVyrDMAgendaUsuario::Definicao() {
    const TnPerModulos modulos{npmVyr, 50, 51, 52, 53};
    return {
        {.Ordem = "CodigoUsuarioOrig, SeqAgenda",
         .Pacote = "Planner",
         .Menus = {{.Caption = "Agenda Compromissos", .Category = "02 Movimentos", .Index = 50,
                    .ShortCutStr = "Shift+Ctrl+A", .ImageIndex = 173, .Separador = true, .Modulos = modulos},
                   {.Caption = "Agenda Compromissos", .Category = "03 Movimentos", .Index = 50,
                    .ShortCutStr = "Shift+Ctrl+A", .ImageIndex = 173, .Separador = true, .Modulos = {54}}}},
        {.CommandText =
             "select CODIGOUSUARIOORIG, SEQAGENDA, CODIGOUSUARIODEST, SEQAGENDAPAI, TIPOTAREFA, DATAHORAINICIO, "
             "DATAHORAFIM, OPCAOTAREFA, TITULOTAREFA, INDICERECORRENCIATAREFA, INFORECORRENCIATAREFA, IDRECURSO, "
             "LOCALIZACAOTAREFA, MENSAGEMTAREFA, RELEMBRAR, ESTADOTAREFA, LABELCOR, CONCLUIDA, CODIGOCONTATO, "
             "MULTIPLA from AGENDAUSUARIO  where ((CODIGOUSUARIODEST = :Origem1) or (CODIGOUSUARIOORIG = :Origem2 "
             "and CODIGOUSUARIODEST = :Destino)) ORDER BY 1,2",
         .Caption = "Agenda Compromissos"},
        {
            nCampoSmallInt("CODIGOUSUARIOORIG").Req().Dic("CODIGOUSUARIO").Max(4).Oculto(),
            nCampoInteger("SEQAGENDA").Req().Label("Sequencia Agenda").Max(9).Oculto(),
            nCampoSmallInt("CODIGOUSUARIODEST").Label("Usuário &Destino: ").Dic("CODIGOUSUARIO").Max(4),
            nCampoInteger("SEQAGENDAPAI").Label("Sequencia Agenda Pai").Max(9).Oculto(),
            nCampoSmallInt("TIPOTAREFA").Label("Tipo").Max(4).Oculto(),
            nCampoDateTime("DATAHORAINICIO").Label("Data Início:").Controle(ntcActDataHora),
            nCampoDateTime("DATAHORAFIM").Label("Data Final:").Controle(ntcActDataHora),
            nCampoSmallInt("OPCAOTAREFA").Label("Opcao").Max(4).Oculto(),
            nCampoString("TITULOTAREFA", 100).Label("Título"),
            nCampoInteger("INDICERECORRENCIATAREFA").Req().Label("Indice Recorrencia Tarefa").Max(9).Oculto(),
            nCampoString("INFORECORRENCIATAREFA", 60).Label("Info Recorrencia Tarefa").Oculto(),
            nCampoInteger("IDRECURSO").Label("ID Recurso").Max(9).Oculto(),
            nCampoString("LOCALIZACAOTAREFA", 100).Label("Localizacao Tarefa").Oculto(),
            nCampoString("MENSAGEMTAREFA", 2000).Label("Mensagem").Oculto(),
            nCampoInteger("RELEMBRAR").Hint("Relembrar").Max(9).Oculto(),
            nCampoSmallInt("ESTADOTAREFA").Label("Estado Tarefa").Max(4).Oculto(),
            nCampoInteger("LABELCOR").Label("Label Cor").Max(9).Oculto(),
            nCampoString("CONCLUIDA", 1).Label("Concluída").Oculto(),
            nCampoInteger("CODIGOCONTATO").Label("Con&tato: ").Dic("CODIGOCONTATO").Max(6)
                .Link("CODIGOCONTATO", "nVyrDCContatoComFone", "NOMECONTATO", "TnVyrDMContato"),
            nCampoString("MULTIPLA", 15).Oculto(),
        },
    };
}

// The hook holds a lambda that captures this, so it must not outlive the instance. A second
// instance replaces the hook of the first.
TnVyrDMAgendaUsuario::TnVyrDMAgendaUsuario(QObject* owner) : TnDMClientDataSet(owner) {
    FOnPodeAvisarAgenda = [this] { return PodeAvisarAgenda(); };
}

// Whichever instance set the hook, destroying one clears it.
TnVyrDMAgendaUsuario::~TnVyrDMAgendaUsuario() { FOnPodeAvisarAgenda = nullptr; }

// The contact field has to be removed before the edition columns are prepared, because
// PrepararCamposSql looks at whether that field still exists to decide what the statement reads.
void TnVyrDMAgendaUsuario::DataModuleCreate() {
    TnDMClientDataSet::DataModuleCreate();
    setProperty("ClasseForm", QStringLiteral("TnVyrFMAgendaUsuario"));
    FProduto = PegarProduto();
    if (FProduto == nProdutoImobiliario) nClientDataSet->RemoverCampo(QStringLiteral("CODIGOCONTATO"));
    CriarFieldsHalvernImobiliario();
    nClientDataSet->PodeAlterarChave = false;
    // Runs when a row is written. Copies come first: an ungrouped row edited with new destinations
    // gets its copies and has no older group to update. Otherwise only an edit spreads to the
    // group, and a plain insert does nothing more.
    nClientDataSet->AoGravarLinha = [this](TnClientDataSet&, bool) {
        if (!FUsuariosCopia.isEmpty()) GravarCopias();
        else if (FStateDataSet == dsEdit) PropagarAoGrupo();
    };
}

// ---------------------------------------------------------------- edition columns
void TnVyrDMAgendaUsuario::CriarFieldsHalvernImobiliario() {
    // The standard edition keeps its statement and fields as defined. In the others the statement
    // is changed first, then each missing field is added, so a field that is already there is not
    // doubled.
    if (FProduto == nProdutoPadrao) return;
    PrepararCamposSql();
    for (const TnDefCampo& c : CamposEdicao())
        if (!nClientDataSet->FindField(c.Nome)) nClientDataSet->AdicionarCampo(c.CriarCampo(nClientDataSet));
}

// In the statement every opening and refresh starts from, the edition columns
// take the contact's place; an edition that keeps the contact field reads it
// too, so a save never blanks it.
void TnVyrDMAgendaUsuario::PrepararCamposSql() {
    static const QRegularExpression contato(QStringLiteral("\\bCODIGOCONTATO\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    // A reference, so the dataset's own command text changes. With the contact kept, the list
    // becomes "CONCLUIDA, CODIGOCONTATO,TIPOGRUPOPESSOA,...,CODIGOIMOVEL, MULTIPLA". In that case
    // a second call would match the name again and add the columns twice, so this belongs to
    // creation only.
    QString& sql = nClientDataSet->CommandText;
    const bool manter = nClientDataSet->FindField(QStringLiteral("CODIGOCONTATO")) != nullptr;
    sql.replace(contato, manter ? QStringLiteral("CODIGOCONTATO,") + ColunasEdicao : ColunasEdicao);
}

// Five digits of origin and ten of number fill the 15 characters of MULTIPLA exactly: origin 7 and
// number 123 give "000070000000123". The fixed widths keep two different pairs from giving the
// same code.
QString TnVyrDMAgendaUsuario::CodigoGrupo(int origem, qint64 seq) {
    return QStringLiteral("%1%2").arg(origem, 5, 10, QLatin1Char('0')).arg(seq, 10, 10, QLatin1Char('0'));
}

QString TnVyrDMAgendaUsuario::IntervaloUsuarios(const QString& lista) {
    // Turns the typed range form into the one handed to FilterInterval: " 3..7 " becomes "3-7".
    return lista.trimmed().replace(QLatin1String(".."), QLatin1String("-"));
}

int TnVyrDMAgendaUsuario::UsuarioLogado() const { return Conexao().CodigoUsuario(); }

// A connection set on the dataset wins over the global one. Transactions have to be opened on the
// same connection that the row, its copies and its group are written through.
TnDMConexao& TnVyrDMAgendaUsuario::Conexao() const {
    return nClientDataSet->Conexao ? *nClientDataSet->Conexao : *nDMConexao;
}

// ---------------------------------------------------------------- whose appointments
void TnVyrDMAgendaUsuario::PrepararSQL(QString& sql) {
    // Worked out again at each preparation, so a change of the session variables takes effect at
    // the next opening. It has to come before the import branch, which removes the parameters set
    // here.
    CfgParamSQL();
    if (Importando()) {
        static const QRegularExpression origem1(QStringLiteral(":Origem1\\b"), QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression origem2(QStringLiteral(":Origem2\\b"), QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression destino(QStringLiteral(":Destino\\b"), QRegularExpression::CaseInsensitiveOption);
        // Each parameter becomes the column it is compared with, so the condition reads
        // CODIGOUSUARIODEST = CODIGOUSUARIODEST and holds for each row with a destination. An
        // import thus sees the appointments of all users and not just the listed one.
        sql.replace(origem1, QStringLiteral("CODIGOUSUARIODEST"))
            .replace(origem2, QStringLiteral("CODIGOUSUARIOORIG"))
            .replace(destino, QStringLiteral("CODIGOUSUARIODEST"));
        // The statement no longer names these three, so their values must not be passed along
        // either.
        for (const char* p : {"Origem1", "Origem2", "Destino"}) FParametros.remove(QString::fromLatin1(p));
    }
    // Without a selection the statement keeps just its user conditions, and the period parameters
    // are not needed.
    if (!Conexao().Selecao()) return;
    static const QRegularExpression ordem(QStringLiteral("ORDER BY"), QRegularExpression::CaseInsensitiveOption);
    const qsizetype onde = sql.indexOf(ordem);
    if (onde < 0) return;
    // A row is listed when it starts in the period, ends in it or spans it, both limits included.
    // For March, an entry from 25 February to 3 March comes in by its end, and one from February
    // to April by the third test. Series come in whatever their dates, since their occurrences may
    // fall in the period long after the first one.
    sql.insert(onde, QStringLiteral(
                         "and (((DATAHORAINICIO between :PERIODOVYRINICIAL and :PERIODOVYRFINAL) or (DATAHORAFIM "
                         "between :PERIODOVYRINICIAL and :PERIODOVYRFINAL) or (DATAHORAINICIO < :PERIODOVYRINICIAL "
                         "and DATAHORAFIM > :PERIODOVYRFINAL)) or (INFORECORRENCIATAREFA is not null)) "));
    // Day zero of the Delphi date type, used until DefinirPeriodo supplies real dates. The period
    // is then a single instant in 1899, so present-day single appointments stay out and series are
    // still read.
    const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    if (!FParametros.contains(QStringLiteral("PeriodoVyrInicial")))
        FParametros.insert({{QStringLiteral("PeriodoVyrInicial"), zero}, {QStringLiteral("PeriodoVyrFinal"), zero}});
}

void TnVyrDMAgendaUsuario::DoMontarFiltro(QString& sql, QVariantMap& parametros) {
    // The base class fills its parameters first. The ones kept here are merged afterwards and win
    // where a name occurs in both.
    TnDMClientDataSet::DoMontarFiltro(sql, parametros);
    parametros.insert(FParametros);
}

void TnVyrDMAgendaUsuario::DefinirPeriodo(const QDate& primeiro, const QDate& depoisDoUltimo) {
    // Both limits are midnights, and the second is the day after the last one shown: for March
    // 2026 they are 1 March 00:00 and 1 April 00:00. This way the whole of 31 March is covered.
    FParametros.insert(QStringLiteral("PeriodoVyrInicial"), QDateTime(primeiro, QTime(0, 0)));
    FParametros.insert(QStringLiteral("PeriodoVyrFinal"), QDateTime(depoisDoUltimo, QTime(0, 0)));
    // The limits are stored before the refresh, because PrepararSQL puts the zero date in when it
    // finds none.
    AtualizarDados();
}

void TnVyrDMAgendaUsuario::AtualizarParametro() {
    // Only the stored parameters change. The rows stay as they are until the next opening or
    // refresh.
    CfgParamSQL();
}

void TnVyrDMAgendaUsuario::CfgParamSQL() {
    // Takes three cases, here for logged user 5. With listing set to "1" and user "8", Origem1 is
    // 8 and all of 8's appointments are read. With user "8" alone, Origem2 is 5 and Destino 8, so
    // only what 5 booked for 8 is read. With an empty text or "5", Origem1 stays 5. The value -1
    // switches off the side of the condition that is not used.
    const int logado = UsuarioLogado();
    bool numero = false;
    const QString texto = nDMDBXDataModel().ExternalVar(VarUsuarioDest).trimmed();
    const int escolhido = texto.toInt(&numero);
    // A text that is not a number counts as user 0. It does not fall back to the logged user's own
    // appointments.
    const int u = numero ? escolhido : 0;
    int origem1 = logado, origem2 = -1, destino = -1;
    if (nDMDBXDataModel().ExternalVar(VarListar).trimmed() == QLatin1String("1")) origem1 = u;
    else if (!texto.isEmpty() && u != logado) origem1 = -1, origem2 = logado, destino = u;
    FParametros.insert({{QStringLiteral("Origem1"), origem1}, {QStringLiteral("Origem2"), origem2},
                        {QStringLiteral("Destino"), destino}});
}

// ---------------------------------------------------------------- a new appointment
void TnVyrDMAgendaUsuario::nClientDataSetAfterInsert(TnClientDataSet&) {
    // The number taken here is provisional, since someone else may save it while the form is open.
    // ReservarNumero looks again at the post.
    Campo("CODIGOUSUARIOORIG").SetValue(UsuarioLogado());
    Campo("SEQAGENDA").SetValue(
        nDMSQLDataSet.PegarProximoCodigo(QStringLiteral("AgendaUsuario"), QStringLiteral("SeqAgenda"), {}, 0, 1,
                                         nClientDataSet->Conexao));
    // Left empty on purpose: an appointment saved without a destination is given its origin in
    // ValidarDado.
    Campo("CODIGOUSUARIODEST").Clear();
    Campo("TIPOTAREFA").SetValue(nteSimples);
    // Occurrence indexes count from 0, so -1 marks a row that is not an occurrence of a series.
    Campo("INDICERECORRENCIATAREFA").SetValue(-1);
    Campo("LABELCOR").SetValue(nCorLabelPadrao);
    Campo("CONCLUIDA").SetValue(QStringLiteral("0"));
}

// ---------------------------------------------------------------- before a post
void TnVyrDMAgendaUsuario::ValidarDado() {
    // Prepares what nClientDataSetBeforePost relies on: the raw list of extra destinations and the
    // users who will get a copy. The destination is filled in before the rights are checked,
    // because that check compares it with the logged user.
    const bool inserindo = nClientDataSet->State() == dsInsert;
    // Taken at once: a refused post leaves no list behind for the next one.
    FDestinosExtra = nDMDBXDataModel().ExternalVar(VarInclusao).trimmed();
    // Emptied right after reading, before anything below can throw, so the list serves one post
    // only.
    nDMDBXDataModel().SetExternalVar(VarInclusao, {});
    FUsuariosCopia.clear();
    // Set again at the post, so a new row carries the logged user as origin even if the field was
    // changed in the meantime.
    if (inserindo) Campo("CODIGOUSUARIOORIG").SetValue(UsuarioLogado());
    TnField& destino = Campo("CODIGOUSUARIODEST");
    if (destino.IsNull()) destino.SetValue(Campo("CODIGOUSUARIOORIG").Value());
    TnField& regra = Campo("INFORECORRENCIATAREFA");
    // A rule is checked and then stored in its normal form. A failure is raised again as a field
    // error, so it points to the field that caused it.
    if (!regra.AsString().trimmed().isEmpty()) {
        try {
            TnRecorrencia::Validar(regra.AsString());
        } catch (const EnErro& e) {
            throw EnField(regra.FieldName, e.Mensagem());
        }
        regra.SetValue(TnRecorrencia::Normalizar(regra.AsString()));
    } else if (!regra.IsNull()) {
        // Blank text becomes null. The listing and the overlap check recognise a series by "is not
        // null", so a rule made of spaces would make a single appointment count as one.
        regra.Clear();
    }
    ChecarDireitos(inserindo);
    TnDMClientDataSet::ValidarDado();
    // Copies are made for a new row or for one that had no group before this edit. A row already
    // in a group gets none, even when a list was given, though the list still requires the agenda
    // right.
    const bool copia = inserindo || Campo("MULTIPLA").OldValue().toString().trimmed().isEmpty();
    if (copia && !FDestinosExtra.isEmpty()) FUsuariosCopia = UsuariosExistentes(FDestinosExtra);
}

// A change is the origin's or the destination's; booking for someone else
// takes the agenda right. Codes are compared as numbers.
void TnVyrDMAgendaUsuario::ChecarDireitos(bool inserindo) const {
    const int logado = UsuarioLogado();
    // The old values decide, so nobody gains access to another user's appointment by entering
    // himself as destination in the same edit.
    if (!inserindo) {
        const TnField& origem = Campo("CODIGOUSUARIOORIG");
        const TnField& destino = Campo("CODIGOUSUARIODEST");
        if (origem.OldValue().toInt() != logado && destino.OldValue().toInt() != logado)
            throw EnErro(nMensagem(QStringLiteral("nVyrSAgendaAlterarOutroUsuario")));
    }
    const TnField& destino = Campo("CODIGOUSUARIODEST");
    // An edit needs the agenda right only when the destination changes. User 5 may correct the
    // title of an appointment he booked for 8 without it, but needs it to move that appointment to
    // 9.
    const bool outro = destino.AsInteger() != logado &&
                       (inserindo || destino.AsInteger() != destino.OldValue().toInt());
    if ((outro || !FDestinosExtra.isEmpty()) && !nDMDireitoUsuario.TemDireito(actDireitoAgendaCompromisso()))
        throw EnField(destino.FieldName, nMensagem(QStringLiteral("nVyrSAgendaSemDireito")));
}

// The users of the list that exist, in code order; a list that does not parse is refused.
QList<int> TnVyrDMAgendaUsuario::UsuariosExistentes(const QString& lista) const {
    // The list is turned into an SQL condition, so the database picks out the users that exist and
    // codes without a user drop out silently.
    QString condicao;
    try {
        condicao = FilterInterval(QStringLiteral("CODIGOUSUARIO"), IntervaloUsuarios(lista), ntiNumerico);
    } catch (const EnErro& e) {
        throw EnField(QStringLiteral("CODIGOUSUARIODEST"),
                      nMensagem(QStringLiteral("nVyrSAgendaUsuariosInvalidos"), e.Mensagem()));
    }
    QList<int> r;
    // Without a condition the statement below would end in a bare "where", so an empty result is
    // returned first.
    if (condicao.isEmpty()) return r;
    auto ds = ExecutarSQL(QStringLiteral("select CODIGOUSUARIO from USUARIO  where ") + condicao +
                              QStringLiteral(" order by CODIGOUSUARIO"),
                          QVariantList(), true, false, -1, {}, nClientDataSet->Conexao);
    // The main row already serves its own destination. With the list "3..5" and destination 4,
    // copies go to 3 and 5 only.
    const int proprio = Campo("CODIGOUSUARIODEST").AsInteger();
    for (ds->First(); !ds->Eof(); ds->Next())
        if (const int u = ds->Fields(0).AsInteger(); u != proprio) r << u;
    return r;
}

void TnVyrDMAgendaUsuario::nClientDataSetBeforePost(TnClientDataSet& ds) {
    // Kept because the write callback runs later and has to know whether the post began as an
    // insert or an edit.
    FStateDataSet = ds.State();
    FGrupoMudou = false;
    const bool concluida = Campo("CONCLUIDA").AsString().trimmed() == QLatin1String("1");
    const QDateTime inicio = Campo("DATAHORAINICIO").AsDateTime(), fim = Campo("DATAHORAFIM").AsDateTime();
    // Concluded appointments and imported rows raise no overlap question. The questions come
    // before a transaction is opened here, so that transaction does not wait on the user's answer.
    if (!concluida && !Importando()) {
        // The number on an insert is not final yet, so 0 is passed and no stored row is taken for
        // this one. An edit passes its own number, so that it does not conflict with itself.
        const qint64 proprio = FStateDataSet == dsInsert ? 0 : Campo("SEQAGENDA").OldValue().toLongLong();
        const int indice = Campo("INDICERECORRENCIATAREFA").AsInteger();
        if (!VerificaEventos(Campo("CODIGOUSUARIODEST").AsInteger(), inicio, fim, proprio,
                             Campo("SEQAGENDAPAI").Value().toLongLong(), indice))
            throw EnAbort();
        // A declined overlap drops that copy only.
        FUsuariosCopia.removeIf([&](int u) { return !VerificaEventos(u, inicio, fim); });
    }
    // The number, the group code and the copies are written in one transaction.
    if (!Conexao().InTransaction()) Conexao().StartTransaction();
    // Has to come before the group code below, which contains the number and would otherwise carry
    // one that is then replaced.
    if (FStateDataSet == dsInsert) ReservarNumero();
    // A code already present is kept. It is set before the row is written, so GravarCopias finds
    // it among the field values and each copy gets the same one.
    TnField& multipla = Campo("MULTIPLA");
    if (!FDestinosExtra.isEmpty() && multipla.AsString().trimmed().isEmpty())
        multipla.SetValue(CodigoGrupo(Campo("CODIGOUSUARIOORIG").AsInteger(), Campo("SEQAGENDA").AsLargeInt()));
}

// A number taken since the row was begun gives way to the next free one.
void TnVyrDMAgendaUsuario::ReservarNumero() {
    TnField& seq = Campo("SEQAGENDA");
    // The test ignores the origin user, since parents are referenced by number alone. If 120 was
    // handed out when the row was begun and another user has saved 120 since, this row moves on to
    // the next free number.
    if (!nDMSQLDataSet.PegarTemRegistro(QStringLiteral("AGENDAUSUARIO"), QStringLiteral("SEQAGENDA"),
                                        QStringLiteral("SEQAGENDA = ") + ValorParaSQL(seq.Value(), ftInteger),
                                        nClientDataSet->Conexao))
        return;
    seq.SetValue(nDMSQLDataSet.PegarProximoCodigo(QStringLiteral("AGENDAUSUARIO"), QStringLiteral("SEQAGENDA"), {},
                                                  0, 1, nClientDataSet->Conexao));
}

// ---------------------------------------------------------------- copies and the group
void TnVyrDMAgendaUsuario::GravarCopias() {
    // One insert statement is built from the fields of the row just posted and run once per user,
    // with only destination and number replaced. Origin and group code are therefore shared. The
    // statements go straight to the database, so the copies do not pass through the post events
    // again.
    QStringList colunas, marcas;
    QVariantMap valores;
    for (int i = 0; i < nClientDataSet->FieldCount(); ++i) {
        const TnField& f = nClientDataSet->Fields(i);
        // Calculated fields have no column in the table and would make the insert fail.
        if (f.Calculado()) continue;
        colunas << f.FieldName;
        marcas << QLatin1Char(':') + f.FieldName;
        valores.insert(f.FieldName, f.Value());
    }
    const QString sql = QStringLiteral("insert into AGENDAUSUARIO (%1) values (%2)")
                            .arg(colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
    for (int usuario : FUsuariosCopia) {
        valores.insert(QStringLiteral("CODIGOUSUARIODEST"), usuario);
        // Asked for inside the loop, after the previous copy has been inserted, so each copy gets
        // a number of its own.
        valores.insert(QStringLiteral("SEQAGENDA"),
                       nDMSQLDataSet.PegarProximoCodigo(QStringLiteral("AGENDAUSUARIO"), QStringLiteral("SEQAGENDA"),
                                                        {}, 0, 1, nClientDataSet->Conexao));
        ExecutarSQLDireto(sql, valores, nClientDataSet->Conexao);
    }
    FGrupoMudou = true;
}

// The origin's change reaches the rows of his booking that play the same part;
// a destination user's change stays in his own row.
void TnVyrDMAgendaUsuario::PropagarAoGrupo() {
    const QString grupo = Campo("MULTIPLA").AsString().trimmed();
    // Single bookings and changes by a destination user end here, with only the posted row
    // written.
    if (grupo.isEmpty() || Campo("CODIGOUSUARIOORIG").AsInteger() != UsuarioLogado()) return;
    QStringList sets;
    QVariantMap valores;
    for (const QString& c : ColunasDoGrupo) {
        const TnField* f = nClientDataSet->FindField(c);
        // The fields differ by edition. A column without a field is left out of the update, so its
        // stored value in the other rows is kept and not blanked.
        if (!f) continue;
        sets << QStringLiteral("%1 = :%1").arg(c);
        valores.insert(c, f->Value());
    }
    const TnField& pai = Campo("SEQAGENDAPAI");
    valores.insert(QStringLiteral("pMultipla"), grupo);
    valores.insert(QStringLiteral("pOrigem"), Campo("CODIGOUSUARIOORIG").Value());
    valores.insert(QStringLiteral("pSeq"), Campo("SEQAGENDA").Value());
    if (!pai.IsNull()) valores.insert(QStringLiteral("pIndice"), Campo("INDICERECORRENCIATAREFA").Value());
    // The posted row is excluded because the post writes it itself. The flag is raised only if at
    // least one other row was changed, which spares a refresh when there is nothing new to show.
    FGrupoMudou = ExecutarSQLDireto(QStringLiteral("update AGENDAUSUARIO set %1 where MULTIPLA = :pMultipla and %2 "
                                                   "and not (CODIGOUSUARIOORIG = :pOrigem and SEQAGENDA = :pSeq)")
                                        .arg(sets.join(QStringLiteral(", ")), CondicaoPapel(pai)),
                                    valores, nClientDataSet->Conexao) > 0;
}

void TnVyrDMAgendaUsuario::nClientDataSetAfterPost(TnClientDataSet&) {
    FUsuariosCopia.clear();
    FDestinosExtra.clear();
    if (!FGrupoMudou) return;
    // Lowered before the refresh, so the same change does not cause a second one.
    FGrupoMudou = false;
    AtualizarDados();   // the copies and the group's rows as stored
}

// ---------------------------------------------------------------- deleting
void TnVyrDMAgendaUsuario::nClientDataSetBeforeDelete(TnClientDataSet&) {
    const int logado = UsuarioLogado();
    // Either side may delete: the user who booked the appointment or the one it is booked for.
    // This is tested before the transaction is opened.
    if (Campo("CODIGOUSUARIOORIG").AsInteger() != logado && Campo("CODIGOUSUARIODEST").AsInteger() != logado)
        throw EnErro(nMensagem(QStringLiteral("nVyrSAgendaExcluirOutroUsuario")));
    if (!Conexao().InTransaction()) Conexao().StartTransaction();   // ends with the row's own delete
    // Runs before the row's own delete, while its fields can still be read to find the related
    // rows.
    ExcluirDoGrupo();
}

// The origin's delete takes the rows of his booking that play the same part;
// a series takes its stored occurrences with it.
void TnVyrDMAgendaUsuario::ExcluirDoGrupo() {
    const TnField& pai = Campo("SEQAGENDAPAI");
    const QString grupo = Campo("MULTIPLA").AsString().trimmed();
    QVariantMap valores{{QStringLiteral("pOrigem"), Campo("CODIGOUSUARIOORIG").Value()},
                        {QStringLiteral("pSeq"), Campo("SEQAGENDA").Value()}};
    TnDMConexao* conexao = nClientDataSet->Conexao;
    // A row without a parent may be a series, so the occurrences stored under its number go first,
    // whoever of the two users deletes it. For a single appointment this matches nothing.
    if (pai.IsNull())
        ExecutarSQLDireto(QStringLiteral("delete from AGENDAUSUARIO where SEQAGENDAPAI = :pSeq"),
                          {{QStringLiteral("pSeq"), Campo("SEQAGENDA").Value()}}, conexao);
    // A destination user's delete stops here: his own row and its occurrences go, and the other
    // users' rows stay.
    if (grupo.isEmpty() || Campo("CODIGOUSUARIOORIG").AsInteger() != UsuarioLogado()) return;
    valores.insert(QStringLiteral("pMultipla"), grupo);
    if (!pai.IsNull()) valores.insert(QStringLiteral("pIndice"), Campo("INDICERECORRENCIATAREFA").Value());
    const QString outros = QStringLiteral("MULTIPLA = :pMultipla and %1 and not (CODIGOUSUARIOORIG = :pOrigem and "
                                          "SEQAGENDA = :pSeq)")
                               .arg(CondicaoPapel(pai));
    // The occurrences of the other series have to go before the series themselves, because the
    // inner select finds them through the rows that the last statement removes.
    if (pai.IsNull())
        ExecutarSQLDireto(QStringLiteral("delete from AGENDAUSUARIO where SEQAGENDAPAI in (select SEQAGENDA from "
                                         "AGENDAUSUARIO where %1)")
                              .arg(outros),
                          valores, conexao);
    ExecutarSQLDireto(QStringLiteral("delete from AGENDAUSUARIO where ") + outros, valores, conexao);
}

// ---------------------------------------------------------------- overlap check
bool TnVyrDMAgendaUsuario::VerificaEventos(int destino, const QDateTime& inicio, const QDateTime& fim, qint64 seq,
                                           qint64 pai, int indice) {
    // Without a start there is no interval to compare, so the appointment passes without a
    // question.
    if (!inicio.isValid()) return true;
    // A missing end, or one not later than the start, makes the appointment a single instant.
    const QDateTime ate = fim.isValid() && fim > inicio ? fim : inicio;
    // For single rows the limits are strict: a new entry from 10:00 to 11:00 does not meet one
    // from 11:00 to 12:00. Series and stored occurrences are read whatever their dates, since the
    // dates of a series follow from its rule and not from its row alone.
    auto ds = ExecutarSQL(
        QStringLiteral("select SEQAGENDA, SEQAGENDAPAI, TIPOTAREFA, DATAHORAINICIO, DATAHORAFIM, "
                       "INDICERECORRENCIATAREFA, INFORECORRENCIATAREFA, CONCLUIDA from AGENDAUSUARIO "
                       "where CODIGOUSUARIODEST = :pDestino and ((DATAHORAINICIO < :pFim and DATAHORAFIM > :pInicio) "
                       "or INFORECORRENCIATAREFA is not null or SEQAGENDAPAI is not null)"),
        QVariantMap{{QStringLiteral("pDestino"), destino}, {QStringLiteral("pInicio"), inicio},
                    {QStringLiteral("pFim"), ate}});
    TnModeloAgenda modelo;
    nCarregarModeloAgenda(modelo, *ds);
    int conflitos = 0;
    for (const TnEventoAgenda& e : modelo.EventosVisiveis(inicio, ate)) {
        // Leaves out the appointment itself and, for a series, its own occurrences. A seq of 0
        // means a new row, for which nothing is left out this way.
        const bool proprio = seq != 0 && (e.Id == seq || e.IdPai == seq);
        // When occurrence 3 of series 40 is stored as a record, the computed occurrence 3 still
        // stands at that time. Matching parent and index keeps it from being reported as a
        // conflict with its own replacement.
        const bool mesmaOcorrencia = pai != 0 && e.IdPai == pai && e.IndiceRecorrencia == indice;
        const bool concluida = e.Campo(QStringLiteral("CONCLUIDA")).toString().trimmed() == QLatin1String("1");
        if (!proprio && !mesmaOcorrencia && !concluida) ++conflitos;
    }
    if (conflitos == 0) return true;
    // The full name is shown, or the short one when the full one is blank. If no user is found the
    // name stays empty.
    const QVariant nomes = nDMSQLDataSet.PegarValorCampo(
        QStringLiteral("USUARIO"), QStringLiteral("NOMEUSUARIOCOMPL, NOMEUSUARIO"),
        QStringLiteral("CODIGOUSUARIO = ") + ValorParaSQL(destino, ftSmallint));
    const QVariantList par = nomes.toList();
    const QString nome = par.isEmpty() ? QString()
                                       : (par[0].toString().trimmed().isEmpty() ? par[1] : par[0]).toString().trimmed();
    // The result is the position of the button, so only OK, the first one, accepts the overlap.
    return nMessageDlg(nMensagem(QStringLiteral("nVyrSAgendaConflito"), nome), mtConfirmation,
                       {QStringLiteral("OK"), QStringLiteral("Cancelar")}, 0, 1) == 0;
}

// ---------------------------------------------------------------- the warning
bool TnVyrDMAgendaUsuario::PodeAvisarAgenda(const QDateTime& agora) const {
    // Reads the logged user's agenda afresh from the database, so the answer does not depend on
    // the period or user listed at the moment.
    auto ds = ExecutarSQL(SelectAgendaUsuario(), QVariantList{UsuarioLogado()}, true, false, -1, {},
                          nClientDataSet->Conexao);
    TnModeloAgenda modelo;
    nCarregarModeloAgenda(modelo, *ds);
    return nHaCompromissoAvisar(modelo, agora);
}

// ---------------------------------------------------------------- concluding and reopening
TnModeloAgenda TnVyrDMAgendaUsuario::Modelo() const {
    TnModeloAgenda modelo;
    if (!nClientDataSet->Active()) return modelo;
    // Loading the model moves through the listed rows, so the current position is saved and
    // restored while it is still valid.
    const TnClientDataSet::TBookmark marca = nClientDataSet->GetBookmark();
    nCarregarModeloAgenda(modelo, *nClientDataSet);
    if (nClientDataSet->BookmarkValid(marca)) nClientDataSet->GotoBookmark(marca);
    return modelo;
}

void TnVyrDMAgendaUsuario::ConcluirOuReiniciar(const TnEventoAgenda& evento, int valor) {
    if (!evento.Recorrente()) return ConcluirEvento(evento, valor);
    const QString pergunta = nMensagem(valor ? QStringLiteral("nVyrSAgendaRecorrenteConcluir")
                                             : QStringLiteral("nVyrSAgendaRecorrenteReiniciar"));
    // The cases follow the order of the captions, so reordering the buttons means reordering the
    // cases. Any other answer, such as the default -1, writes nothing.
    switch (nMessageDlg(pergunta, mtConfirmation,
                        {QStringLiteral("Série"), QStringLiteral("Série até essa Ocorrência"),
                         QStringLiteral("Ocorrência")},
                        0, -1)) {
    case 0: return ConcluirSerie(evento, valor);
    case 1: return ConcluirSerieAteAtual(evento, valor);
    case 2: return ConcluirEvento(evento, valor);
    default: return;
    }
}

// A record of its own is rewritten; a computed occurrence becomes a stored one;
// a series record alone (not an occurrence) is rewritten as itself.
void TnVyrDMAgendaUsuario::ConcluirEvento(const TnEventoAgenda& evento, int valor) {
    // A computed occurrence has no row to update, so it is stored as a new one. Other events have
    // a key and are rewritten.
    if (evento.Tipo == nteOcorrencia) return GravarOcorrencia(evento, valor);
    GravarConclusao(evento.Campo(QStringLiteral("CODIGOUSUARIOORIG")).toLongLong(), evento.Id, valor);
}

const TnEventoAgenda& TnVyrDMAgendaUsuario::SerieDe(const TnModeloAgenda& modelo, const TnEventoAgenda& evento) const {
    // The reference returned points into the model passed in, which has to outlive it. Both
    // callers take a copy.
    const TnEventoAgenda* serie = evento.EhSerie() ? modelo.Evento(evento.Id) : modelo.Serie(evento);
    if (!serie) throw EnErro(QStringLiteral("A série do compromisso %1 não está na agenda.").arg(evento.Id));
    return *serie;
}

void TnVyrDMAgendaUsuario::ConcluirSerie(const TnEventoAgenda& evento, int valor) {
    // The model and the copy of the series are taken before the first write, because each post can
    // refresh the listed rows.
    const TnModeloAgenda modelo = Modelo();
    const TnEventoAgenda serie = SerieDe(modelo, evento);
    // Read from the table and not from the listing, because stored occurrences carry no rule and
    // are listed only when they fall in the period. The series goes along with each call, so those
    // outside it can be written by key.
    auto gravadas = ExecutarSQL(QStringLiteral("select CODIGOUSUARIOORIG, SEQAGENDA from AGENDAUSUARIO "
                                               "where SEQAGENDAPAI = :pSerie and TIPOTAREFA <> 2 order by SEQAGENDA"),
                                QVariantMap{{QStringLiteral("pSerie"), serie.Id}}, nClientDataSet->Conexao);
    for (gravadas->First(); !gravadas->Eof(); gravadas->Next())
        GravarConclusao(gravadas->Fields(0).AsLargeInt(), gravadas->Fields(1).AsLargeInt(), valor, &serie);
    // The series comes last and is passed without a parent, so it has to be among the listed rows.
    GravarConclusao(serie.Campo(QStringLiteral("CODIGOUSUARIOORIG")).toLongLong(), serie.Id, valor);
}

// Occurrences 0 to the selected one: stored records rewritten, computed ones
// stored; the series record and later occurrences stay as they were.
void TnVyrDMAgendaUsuario::ConcluirSerieAteAtual(const TnEventoAgenda& evento, int valor) {
    const TnModeloAgenda modelo = Modelo();
    const TnEventoAgenda serie = SerieDe(modelo, evento);
    QHash<int, QPair<qint64, qint64>> gravadas;   // index -> key
    auto ds = ExecutarSQL(QStringLiteral("select INDICERECORRENCIATAREFA, CODIGOUSUARIOORIG, SEQAGENDA from "
                                         "AGENDAUSUARIO where SEQAGENDAPAI = :pSerie and TIPOTAREFA <> 2"),
                          QVariantMap{{QStringLiteral("pSerie"), serie.Id}}, nClientDataSet->Conexao);
    for (ds->First(); !ds->Eof(); ds->Next())
        gravadas.insert(ds->Fields(0).AsInteger(), {ds->Fields(1).AsLargeInt(), ds->Fields(2).AsLargeInt()});
    // With index 3 selected and only occurrence 1 stored, 1 is rewritten and 0, 2 and 3 are added
    // as records. An index for which the model gives no occurrence is skipped.
    for (int i = 0; i <= evento.IndiceRecorrencia; ++i) {
        if (gravadas.contains(i)) {
            GravarConclusao(gravadas[i].first, gravadas[i].second, valor, &serie);
        } else if (const std::optional<TnEventoAgenda> o = modelo.Ocorrencia(serie, i)) {
            GravarOcorrencia(*o, valor);
        }
    }
}

// The row in edit is filled and posted; a refusal cancels it.
void TnVyrDMAgendaUsuario::Postar(const std::function<void()>& preencher) {
    // Filling is inside the try as well, so a missing field or a declined overlap leaves no
    // half-edited row behind. The state is tested first because the failure may come after the row
    // has left edit mode, and the error still reaches the caller.
    try {
        preencher();
        nClientDataSet->Post();
    } catch (...) {
        if (nClientDataSet->State() != dsBrowse) nClientDataSet->Cancel();
        throw;
    }
}

void TnVyrDMAgendaUsuario::PostarConclusao(int valor, const std::function<void()>& preencher) {
    Postar([&] {
        // Filling comes first, because an occurrence brings the colour and state of its series,
        // which would overwrite the new ones. A value of 1 also makes the post skip the overlap
        // question, while reopening goes through it.
        if (preencher) preencher();
        Campo("LABELCOR").SetValue(getColor(valor));
        Campo("CONCLUIDA").SetValue(valor ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

void TnVyrDMAgendaUsuario::MoverEvento(const TnEventoAgenda& evento, const QDateTime& inicio, const QDateTime& fim) {
    // Goes through the normal post, so moving an event is subject to the same rights and overlap
    // question as an edit in the form.
    Reescrever(evento, [&] {
        Campo("DATAHORAINICIO").SetValue(inicio);
        Campo("DATAHORAFIM").SetValue(fim);
    });
}

void TnVyrDMAgendaUsuario::SetarCorLabel(const TnEventoAgenda& evento, qint64 cor) {
    Reescrever(evento, [&] { Campo("LABELCOR").SetValue(cor); });
}

void TnVyrDMAgendaUsuario::Reescrever(const TnEventoAgenda& evento, const std::function<void()>& preencher) {
    if (evento.Tipo == nteOcorrencia) {
        nClientDataSet->Append();
        // The occurrence is filled in first and the caller's change applied after it, so a new
        // date or colour replaces the computed one.
        return Postar([&] {
            PreencherOcorrencia(evento);
            preencher();
        });
    }
    // Only rows in the current listing can be edited. The key is tested before Edit, which would
    // otherwise act on whatever row happens to be current.
    if (!nClientDataSet->Locate(QStringLiteral("CODIGOUSUARIOORIG;SEQAGENDA"),
                                {evento.Campo(QStringLiteral("CODIGOUSUARIOORIG")), evento.Id}))
        throw EnErro(QStringLiteral("O compromisso %1 não está na agenda listada.").arg(evento.Id));
    nClientDataSet->Edit();
    Postar(preencher);
}

// The record through the register's post, so its rights, checks and group
// reach every write.
void TnVyrDMAgendaUsuario::GravarConclusao(qint64 origem, qint64 seq, int valor, const TnEventoAgenda* serie) {
    // A listed row takes the normal post, with an empty function since no other field changes.
    if (nClientDataSet->Locate(QStringLiteral("CODIGOUSUARIOORIG;SEQAGENDA"), {origem, seq})) {
        nClientDataSet->Edit();
        return PostarConclusao(valor, {});
    }
    if (!serie) throw EnErro(QStringLiteral("O compromisso %1 não está na agenda listada.").arg(seq));
    // A stored occurrence outside the listed period: by key, when its series is the user's.
    const int logado = UsuarioLogado();
    // The update below does not pass through ValidarDado, so its test is repeated here on the
    // series: the user has to be its origin or its destination.
    if (serie->Campo(QStringLiteral("CODIGOUSUARIOORIG")).toInt() != logado &&
        serie->Campo(QStringLiteral("CODIGOUSUARIODEST")).toInt() != logado)
        throw EnErro(nMensagem(QStringLiteral("nVyrSAgendaAlterarOutroUsuario")));
    // Writes two columns of this one row. The other rows of a group are not touched on this path.
    ExecutarSQLDireto(QStringLiteral("update AGENDAUSUARIO set LABELCOR = :pCor, CONCLUIDA = :pValor "
                                     "where CODIGOUSUARIOORIG = :pOrigem and SEQAGENDA = :pSeq"),
                      {{QStringLiteral("pCor"), getColor(valor)},
                       {QStringLiteral("pValor"), valor ? QStringLiteral("1") : QStringLiteral("0")},
                       {QStringLiteral("pOrigem"), origem},
                       {QStringLiteral("pSeq"), seq}},
                      nClientDataSet->Conexao);
}

// A computed occurrence stored as a record of its own (type 4) with the value.
void TnVyrDMAgendaUsuario::GravarOcorrencia(const TnEventoAgenda& ocorrencia, int valor) {
    // Append gives the row its origin and number, which is why PreencherOcorrencia leaves those
    // two alone.
    nClientDataSet->Append();
    PostarConclusao(valor, [&] { PreencherOcorrencia(ocorrencia); });
}

void TnVyrDMAgendaUsuario::PreencherOcorrencia(const TnEventoAgenda& ocorrencia) {
    // Starts from the values the event carries and skips names without a field in this edition.
    // Origin and number are left out: copying the number would point the new row at the key of an
    // existing one.
    for (auto it = ocorrencia.Campos.cbegin(); it != ocorrencia.Campos.cend(); ++it)
        if (it.key() != QLatin1String("CODIGOUSUARIOORIG") && it.key() != QLatin1String("SEQAGENDA"))
            if (TnField* f = nClientDataSet->FindField(it.key())) f->SetValue(it.value());
    // These values come after the loop, since they replace what was just copied with the
    // occurrence's own title, dates and type.
    Campo("TITULOTAREFA").SetValue(ocorrencia.Titulo);
    Campo("DATAHORAINICIO").SetValue(ocorrencia.Inicio);
    Campo("DATAHORAFIM").SetValue(ocorrencia.Fim);
    Campo("OPCAOTAREFA").SetValue(ocorrencia.DiaInteiro ? nOpcaoDiaInteiro : 0);
    Campo("TIPOTAREFA").SetValue(nteOcorrenciaGravada);
    // Parent and index together identify the occurrence. The overlap check, the group condition
    // and the conclusion of a series all find the stored record by them.
    Campo("SEQAGENDAPAI").SetValue(ocorrencia.IdPai);
    Campo("INDICERECORRENCIATAREFA").SetValue(ocorrencia.IndiceRecorrencia);
    // A stored occurrence must not keep the rule, or it would be read as a series of its own and
    // be listed in each period.
    Campo("INFORECORRENCIATAREFA").Clear();
}

N_REGISTRAR_CLASSE(TnVyrDMAgendaUsuario)
