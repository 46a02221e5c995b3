/*
 * Records contacts by person and moment, filters them by date or time, and offers a cost posting
 * after a new one is saved. For the filter, DoMontarFiltro parses the typed text into three fields
 * that nClientDataSetFilterRecord then compares with each row. For the posting, the handler before
 * the post notes whether the row is new and the one after it uses that note, asks
 * EmpresaDaPostagem for a company and passes it with the day to AbrirApontamentoCusto. The posting
 * comes after the save, so giving it up does not undo the contact.
 */
#include "nVyrDMContatoHistorico_U.h"

#include "nConexao_U.h"
#include "nDireitoUsuario_U.h"
#include "nEsquema_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"

// The key allows one row per contact and moment. It begins with the contact, so a search by date
// alone needs the separate index on DATAHORACONTATO.
N_DECLARAR_TABELA(ContatoHistorico, {
    "CONTATOHISTORICO",
    {nColInteger("CODIGOCONTATO", true), nColDateTime("DATAHORACONTATO", true), nColInteger("DURACAOCONTATO"),
     nColSmallInt("CODIGOFORMACONTATO"), nColSmallInt("CODIGOTIPOCONTATO", true), nColSmallInt("CODIGOUSUARIO"),
     nColMemo("DETALHCONTATO")},
    {"CODIGOCONTATO", "DATAHORACONTATO"},
    {{"CONTATOHISTORICO_DATA", {"DATAHORACONTATO"}}},
})

namespace {
// The costs register is created by this name, which spares the unit its header; the name has to
// match the registered class exactly.
const char* const ClasseApontamento = "TnVyrDMCustoEscritApont";
}

// The duration is typed as clock hours but held as whole minutes, so 1:30 is 90 in DURACAOCONTATO.
TnDefinicaoForm TnVyrDMContatoHistorico::Definicao() {
    return {
        {.Ordem = "CodigoContato, DataHoraContato",
         .Menus = {{.Caption = "Históricos Contatos", .Category = "02 Movimentos\\25 Contatos", .Index = 10,
                    .ShortCutStr = "Shift+Ctrl+H", .ImageIndex = 175}}},
        {.CommandText = "select t_t.CODIGOCONTATO, t_t.DATAHORACONTATO, t_t.DURACAOCONTATO, t_t.CODIGOFORMACONTATO, "
                        "t_t.CODIGOTIPOCONTATO, t_t.CODIGOUSUARIO, t_t.DETALHCONTATO from CONTATOHISTORICO t_t "
                        "order by t_t.CODIGOCONTATO, t_t.DATAHORACONTATO",
         .Caption = "Históricos Contatos",
         .CadCons = "nVyrDCContatoHistorico",
         .Relatorios = {"nVyrRRContatoHistorico"}},
        {
            nCampoInteger("CODIGOCONTATO").Req().Dic("CODIGOCONTATO").Max(6)
                .Link("CODIGOCONTATO", "nVyrDCContatoComFone", "NOMECONTATO", "TnVyrDMContato"),
            nCampoDateTime("DATAHORACONTATO").Req().Label("Data Hora").Dic("DICDATAHORA").Controle(ntcActDataHora)
                .Hint("Informa a data e hora do contato"),
            nCampoInteger("DURACAOCONTATO").Label("Previsão Tempo em Horas (de Relógio)").Data(ntdMinutoPara2Horas)
                .Hint("Previsão do tempo que gasto em horas de relógio, ou seja, 1:30 = 90 minutos").Max(9),
            nCampoSmallInt("CODIGOFORMACONTATO").Dic("CODIGOFORMACONTATO").Max(4),
            nCampoSmallInt("CODIGOTIPOCONTATO").Req().Dic("CODIGOTIPOCONTATO").Max(4),
            nCampoSmallInt("CODIGOUSUARIO").Dic("CODIGOUSUARIO").Max(4),
            nCampoMemo("DETALHCONTATO").Req().Label("Detalhe").Controle(ntcDBRichEditJedi)
                .Hint("Informe o detalhe do contato"),
        },
    };
}

void TnVyrDMContatoHistorico::DataModuleCreate() {
    TnDMClientDataSet::DataModuleCreate();
    if (nDMConexao && !nDMConexao->PegarTipoCon()) nClientDataSet->BlobsSobDemanda = true;
}

// ---------------------------------------------------------------- date filter
// Every run of the filter starts without a date; the date field's text is the
// record filter's, compared by day, or to the minute (or second) typed.
bool TnVyrDMContatoHistorico::DoMontarFiltro(const QString& campo, const QString& texto) {
    // Cleared before anything else, so that filtering by another field, or by text that is no
    // date, does not go on using the date of the previous run.
    FDataFiltro = {};
    FFiltroComHora = FFiltroComSegundos = false;
    // Field names are compared without regard to case. For any other field the method stops here,
    // with no date set, and the record filter lets its rows through.
    if (campo.compare(QLatin1String("DATAHORACONTATO"), Qt::CaseInsensitive) != 0) return true;
    // Runs of spaces shrink to one, since the formats below expect a single space between date and
    // time.
    const QString t = texto.simplified();
    const struct {
        const char* Formato;
        bool Hora, Segundos;
    } formatos[] = {{"dd/MM/yyyy HH:mm:ss", true, true}, {"dd/MM/yyyy HH:mm", true, false}, {"dd/MM/yyyy", false, false}};
    // A format has to match the whole text. "05/03/2024 14:30" fails the first for want of seconds
    // and matches the second, giving Hora true and Segundos false; "05/03/2024" reaches the third
    // and sets neither.
    for (const auto& f : formatos) {
        const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(f.Formato));
        if (!d.isValid()) continue;
        FDataFiltro = d;
        FFiltroComHora = f.Hora;
        FFiltroComSegundos = f.Segundos;
        break;
    }
    // False also when no format matched: the date then stays invalid, and the record filter
    // refuses no row.
    return false;
}

void TnVyrDMContatoHistorico::nClientDataSetFilterRecord(TnClientDataSet& ds, bool& aceito) {
    // Can only narrow the result: a row refused earlier stays refused, and without a valid date
    // the decision is left as it came.
    if (!aceito || !FDataFiltro.isValid()) return;
    const QDateTime quando = ds.FieldByName("DATAHORACONTATO").AsDateTime();
    if (!FFiltroComHora) {
        aceito = quando.date() == FDataFiltro.date();
        return;
    }
    const QTime h = quando.time();
    // The stored time is cut to the precision typed, because the comparison below is exact. With a
    // filter of 14:30, a contact at 14:30:45 becomes 14:30:00 and is accepted; with 14:30:00 typed
    // it stays 14:30:45 and is refused. Milliseconds are dropped in both cases.
    const QTime hora = FFiltroComSegundos ? QTime(h.hour(), h.minute(), h.second()) : QTime(h.hour(), h.minute());
    aceito = QDateTime(quando.date(), hora) == FDataFiltro;
}

// ---------------------------------------------------------------- cost posting
// The company of a new contact of a chargeable type; null otherwise. Read at
// each post, so that a type or contact changed elsewhere counts at once.
QVariant TnVyrDMContatoHistorico::EmpresaDaPostagem() const {
    TnDMConexao* conexao = nClientDataSet->Conexao;
    const QVariant tipo = Campo("CODIGOTIPOCONTATO").Value();
    const QVariant gerar = nDMSQLDataSet.PegarValorCampo(
        QStringLiteral("CONTATOTIPO"), QStringLiteral("GERARAPONTCUSTO"),
        QStringLiteral("CODIGOTIPOCONTATO = ") + ValorParaSQL(tipo, ftSmallint), conexao);
    // Only "1", spaces aside, asks for a posting; a null or any other value ends here, before the
    // second query.
    if (gerar.isNull() || gerar.toString().trimmed() != QLatin1String("1")) return {};
    // The company comes from the contact's own record, so a contact tied to no company gives null
    // and opens no posting.
    return nDMSQLDataSet.PegarValorCampo(
        QStringLiteral("CONTATO"), QStringLiteral("CODIGOEMPRESA"),
        QStringLiteral("CODIGOCONTATO = ") + ValorParaSQL(Campo("CODIGOCONTATO").Value(), ftInteger), conexao);
}

// The history row is stored by now, whatever becomes of the posting.
void TnVyrDMContatoHistorico::nClientDataSetAfterPost(TnClientDataSet&) {
    // After the post the state no longer tells an insert from an edit, hence the flag set before
    // it. Imported rows open no window; the flag they leave set is overwritten at the next post.
    if (!FInserindo || Importando()) return;
    // Lowered before the modal window opens, so the same insert cannot ask for a second posting.
    FInserindo = false;
    const QVariant empresa = EmpresaDaPostagem();
    // Only the day is passed on; the time of the contact plays no part in the posting.
    if (!empresa.isNull()) AbrirApontamentoCusto(Campo("DATAHORACONTATO").AsDateTime().date(), empresa);
}

// Without the costs register or without windows there is nothing to open.
void TnVyrDMContatoHistorico::AbrirApontamentoCusto(const QDate& dia, const QVariant& empresa) {
    if (!FMostrarCadastroModal) return;
    // This pointer owns the register for the length of the call and frees it on every way out, so
    // the modal call has to be over with it before it returns.
    std::unique_ptr<TnDM> dm =
        nCriarDMDoUsuario(QString::fromLatin1(ClasseApontamento), nullptr, QStringLiteral("_CadastroAux"));
    auto* apontamento = dynamic_cast<TnDMDataSet*>(dm.get());
    if (!apontamento) return;
    // The function passed in prepares the register: it opens the dataset if needed, as Append
    // requires, and fills day and company. The new row is left unposted, for the user to complete
    // or drop. Day and company are captured by value.
    FMostrarCadastroModal(*apontamento, [apontamento, dia, empresa] {
        TnClientDataSet& ds = *apontamento->nClientDataSet;
        if (!ds.Active()) apontamento->Abrir();
        ds.Append();
        ds.FieldByName("DATACUSTO").SetValue(dia);
        ds.FieldByName("CODIGOEMPRESA").SetValue(empresa.toInt());
    });
}

N_REGISTRAR_CLASSE(TnVyrDMContatoHistorico)
