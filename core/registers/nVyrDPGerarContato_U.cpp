/*
 * Creates or updates contacts from four sources: branches, partners, clients, and persons with no
 * client linked to them. Fontes describes each source as data, and Executar queries the enabled
 * ones and passes them to GerarFonte, which writes one contact per row and then its phones. The
 * enabled state of the parameters is shared: npqPowerParamParamChange sets it from the checked
 * sources, and Condicao and Executar read it. Contacts are matched by the source's key, so running
 * again updates them instead of adding duplicates.
 */
#include "nVyrDPGerarContato_U.h"

#include "nClientDataSet_U.h"
#include "nDMDataSet_U.h"
#include "nDataUtil_U.h"
#include "nDireitoUsuario_U.h"
#include "nExcecao_U.h"
#include "nIntervalo_U.h"
#include "nMensagens_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "tasks/nVyrParamTarefa_U.h"

namespace {

// Takes the list of unchecked values, so an empty list means that everything is checked. Splitting
// it compares whole items: with "1;3", "0" counts as checked and "1" does not.
bool Marcado(const QString& desmarcados, const char* valor) {
    return !desmarcados.split(QLatin1Char(';'), Qt::SkipEmptyParts).contains(QLatin1String(valor));
}

// The conditions present, joined with " and " behind the link word.
QString Onde(QStringList condicoes, const char* ligacao) {
    // Blank entries come from parameters that don't filter. Dropping them first avoids a stray
    // "and", and with none left the result is empty, so no link word is left dangling at the end
    // of the query.
    condicoes.removeAll(QString());
    return condicoes.isEmpty() ? QString() : QLatin1String(ligacao) + condicoes.join(QStringLiteral(" and "));
}

}  // namespace

TnVyrDPGerarContato::TnVyrDPGerarContato(QObject* owner) : TnDMPowerParam(owner) {
    TnpqPowerParam& p = npqPowerParam;
    p.Caption = QStringLiteral("Gerar Contatos");
    TnItemPowerParam& tipo = p.Adicionar("pTipoGeracao", "Seleção", ntcCheckListBox, ftString, true);
    // The numbers after the equals signs are the values npqPowerParamParamChange tests, so both
    // places must agree.
    tipo.NomesValores = {"Filial=0", "Sócio=1", "Cliente=2", "Fornecedor/Cliente=3"};
    tipo.Hint = QStringLiteral("Informe o tipo de geração");
    p.Adicionar("pCodigoEmpresa", "Empresa", ntcMultiSelecao, ftSmallint).MultiSelecao = true;
    nVyrParamEstabs(p, "pCodigoEstab1", "Filial", ntcLink);
    TnItemPowerParam& socio = p.Adicionar("pCodigoSocio1", "Sócio", ntcLink, ftSmallint);
    socio.MultiSelecao = true;
    socio.Dicionario = QStringLiteral("CODIGOSOCIO");
    socio.LinkLookupDataSetNome = QStringLiteral("nKyvDCSocio");
    socio.LinkKeyFields = QStringLiteral("CodigoSocio");
    TnItemPowerParam& cliente = p.Adicionar("pCodigoCliente1", "Cliente", ntcMultiSelecao, ftInteger);
    cliente.MultiSelecao = true;
    cliente.LinkKeyFields = QStringLiteral("CodigoCliente");
    p.Adicionar("pCodigoPessoa", "Fornecedor/Cliente", ntcMultiSelecao, ftInteger).MultiSelecao = true;
    // Attached once the parameters exist, because the handler looks up five of them by name.
    p.OnParamChange = [this](TnItemPowerParam& item) { npqPowerParamParamChange(item); };
}

TnDefinicaoForm TnVyrDPGerarContato::Definicao() {
    TnDefinicaoForm d;
    d.DefAdic.Menus = {{.Caption = "Gerar Contatos", .Category = "02 Movimentos\\55 Contatos", .Index = 20,
                        .Separador = true}};
    d.DataSet.Caption = QStringLiteral("Gerar Contatos");
    return d;
}

// Each source's parameters are enabled while the source is checked.
void TnVyrDPGerarContato::npqPowerParamParamChange(TnItemPowerParam& item) {
    if (item.Nome.compare(QLatin1String("pTipoGeracao"), Qt::CaseInsensitive) != 0) return;
    QStringList desmarcados;
    for (const QString& linha : item.NomesValores) {
        // The text after the last equals sign is the value, so "Fornecedor/Cliente=3" gives "3".
        const QString valor = linha.section(QLatin1Char('='), -1);
        if (!item.Valor().split(QLatin1Char(';'), Qt::SkipEmptyParts).contains(valor)) desmarcados << valor;
    }
    const QString fora = desmarcados.join(QLatin1Char(';'));
    // The company narrows both the branch and the partner queries, so it stays enabled while
    // either is checked. With only "Sócio" checked, the unchecked list is "0;2;3" and just the
    // company and the partner remain enabled.
    EdEnabledField("pCodigoEmpresa", Marcado(fora, "0") || Marcado(fora, "1"));
    EdEnabledField("pCodigoEstab1", Marcado(fora, "0"));
    EdEnabledField("pCodigoSocio1", Marcado(fora, "1"));
    EdEnabledField("pCodigoCliente1", Marcado(fora, "2"));
    EdEnabledField("pCodigoPessoa", Marcado(fora, "3"));
}

// The parameter's interval on the column; none while it is blank or disabled.
QString TnVyrDPGerarContato::Condicao(const char* parametro, const char* coluna) const {
    // With one argument EdEnabledField reads the state; with two it sets it. Testing it keeps a
    // value still held by a disabled parameter out of the query.
    if (!EdEnabledField(parametro)) return {};
    return FilterInterval(QString::fromLatin1(coluna), GetValues(parametro).trimmed());
}

// Each source names the parameter that switches it on, its query, and the columns for key, name,
// e-mail and phones. The key columns are used under the same names in the contact register, so
// they must exist there as well as in the query. A client with a company or branch code is left
// out, and so is a person already linked to a client, which keeps the last two sources from
// covering the same person.
QList<TnVyrDPGerarContato::TnFonte> TnVyrDPGerarContato::Fontes() const {
    const QStringList estab{Condicao("pCodigoEmpresa", "S.CODIGOEMPRESA"), Condicao("pCodigoEstab1", "E.CODIGOESTAB")};
    const QStringList socio{Condicao("pCodigoEmpresa", "S.CODIGOEMPRESA"), Condicao("pCodigoSocio1", "S.CODIGOSOCIO")};
    const QStringList cliente{Condicao("pCodigoCliente1", "C.CODIGOCLIENTE")};
    const QStringList pessoa{Condicao("pCodigoPessoa", "P.CODIGOPESSOA")};
    // The first two queries have no condition of their own, so theirs begin with " where "; the
    // last two already have one and continue with " and ".
    return {
        {"pCodigoEstab1",
         "select S.CODIGOEMPRESA, S.NOMEEMPRESA, E.CODIGOESTAB, E.NOMEESTAB, E.DDDFONE, E.NUMEROFONE, E.DDDFAX, "
         "E.NUMEROFAX, E.EMAIL from ESTAB E join EMPRESA S on S.CODIGOEMPRESA = E.CODIGOEMPRESA" +
             Onde(estab, " where ") + " order by E.CODIGOEMPRESA, E.CODIGOESTAB",
         {"CODIGOEMPRESA", "CODIGOESTAB"}, "NOMEESTAB", "EMAIL",
         {{"DDDFONE", "NUMEROFONE", nullptr, nullptr}, {"DDDFAX", "NUMEROFAX", nullptr, "Fax"}}},
        {"pCodigoSocio1",
         "select S.CODIGOEMPRESA, S.CODIGOSOCIO, S.NOMESOCIO, S.DDDFONE, S.NUMEROFONE, S.RAMAL, S.DDDFAX, "
         "S.NUMEROFAX, S.EMAIL from SOCIO S" + Onde(socio, " where ") + " order by S.CODIGOEMPRESA, S.CODIGOSOCIO",
         {"CODIGOEMPRESA", "CODIGOSOCIO"}, "NOMESOCIO", "EMAIL",
         {{"DDDFONE", "NUMEROFONE", "RAMAL", nullptr}, {"DDDFAX", "NUMEROFAX", "RAMAL", "Fax"}}},
        {"pCodigoCliente1",
         "select C.CODIGOCLIENTE, C.RAZAOSOCIALCLIENTE, C.DDDFONECLIENTE, C.NUMEROFONECLIENTE, C.EMAILCLIENTE "
         "from CLIENTE C where C.CODIGOEMPRESA is null and C.CODIGOESTAB is null" + Onde(cliente, " and ") + " order by C.CODIGOCLIENTE",
         {"CODIGOCLIENTE"}, "RAZAOSOCIALCLIENTE", "EMAILCLIENTE",
         {{"DDDFONECLIENTE", "NUMEROFONECLIENTE", nullptr, nullptr}}},
        {"pCodigoPessoa",
         "select P.CODIGOPESSOA, P.NOMEPESSOA, P.DDDFONE, P.NUMEROFONE, P.EMAIL from PESSOA P "
         "left join CLIENTE C on C.CODIGOPESSOA = P.CODIGOPESSOA where C.CODIGOPESSOA is null" +
             Onde(pessoa, " and ") + " order by P.CODIGOPESSOA",
         {"CODIGOPESSOA"}, "NOMEPESSOA", "EMAIL", {{"DDDFONE", "NUMEROFONE", nullptr, nullptr}}},
    };
}

// A register of its own, under the logged user's right to it.
std::unique_ptr<TnDMDataSet> TnVyrDPGerarContato::CriarRegistro(const char* classe, const char* nome) const {
    const TnClasse* c = nFindClass(QString::fromLatin1(classe));
    if (!c) throw EnErro(nMensagem("nFwSClasseDesconhecida", classe));
    // The right is checked before the register is created.
    nDMDireitoUsuario.ChecarDireitoClasse(*c);
    std::unique_ptr<TnDM> dm = c->Criar();
    // Until the cast succeeds, dm owns the object and destroys it if the exception is thrown.
    // After that release() gives it up, and the returned pointer becomes its only owner.
    auto* r = dynamic_cast<TnDMDataSet*>(dm.get());
    if (!r) throw EnErro(nMensagem("nFwSClasseDesconhecida", classe));
    dm.release();
    r->setObjectName(QString::fromLatin1(nome));
    return std::unique_ptr<TnDMDataSet>(r);
}

void TnVyrDPGerarContato::Executar() {
    TnDMPowerParam::Executar();
    const qint64 inicio = TempoInicio();
    Mensagem.Limpar();
    FGerados = FAtualizados = 0;
    FContatos = CriarRegistro("TnVyrDMContato", "nVyrDMContato1");
    FFones = CriarRegistro("TnVyrDMContatoFone", "nVyrDMContatoFone1");
    const QList<TnFonte> fontes = Fontes();
    std::vector<TnLida> lidas;
    int total = 0;
    for (const TnFonte& f : fontes) {
        if (!EdEnabledField(f.Parametro)) continue;
        // Keeps the address of an element of fontes, so that list must stay alive and unchanged
        // until the last source is done. All the queries run before any contact is written,
        // because their row counts make up the progress total.
        lidas.push_back({&f, ExecutarSQL(f.Sql)});
        total += lidas.back().Linhas->RecordCount();
    }
    // Stays null when no source is enabled; GerarFonte accepts a null progress.
    std::unique_ptr<TnProgresso> progresso;
    if (!lidas.empty()) {
        progresso = CriarProgresso();
        progresso->MostrarSimples();
        progresso->ConfigurarProgressoTotal(0, total, QStringLiteral("Gerando Contatos... "));
    }
    FContatos->Abrir();
    FFones->Abrir();
    // This order must match the key GravarFone builds. It is set once, while the contacts' index
    // changes with each source.
    FFones->nClientDataSet->SetIndexFieldNames(QStringLiteral("CODIGOCONTATO;DDD;FONE;RAMAL"));
    try {
        for (const TnLida& lida : lidas) GerarFonte(lida, progresso.get());
    } catch (...) {
        // The registers are members and would outlive a failed run, so they are freed here before
        // the error goes on to the caller.
        FContatos.reset();
        FFones.reset();
        throw;
    }
    FContatos.reset();
    FFones.reset();
    Mensagem.Adicionar(4, QStringLiteral("Foi(ram) gerado(s) %1 contatos(s).").arg(FGerados));
    Mensagem.Adicionar(4, QStringLiteral("Foi(ram) atualizado(s) %1 contato(s).").arg(FAtualizados));
    AvisarConcluido(inicio);
}

// Finds the fields once per source, so the row loop doesn't search by name each time. The pointers
// belong to linhas and show its current row, so they are valid only while it lives. A source
// without an extension column gets a null Ramal.
TnVyrDPGerarContato::TnColunas TnVyrDPGerarContato::Colunas(const TnFonte& fonte, const TnClientDataSet& linhas) {
    TnColunas c{{}, &linhas.FieldByName(fonte.Nome), &linhas.FieldByName(fonte.Email), {}};
    for (const QString& k : fonte.Chave) c.Chave << &linhas.FieldByName(k);
    for (const TnFone& f : fonte.Fones)
        c.Fones.append({&linhas.FieldByName(f.Ddd), &linhas.FieldByName(f.Numero),
                        f.Ramal ? &linhas.FieldByName(f.Ramal) : nullptr, f.Observacao});
    return c;
}

void TnVyrDPGerarContato::GerarFonte(const TnLida& lida, TnProgresso* progresso) {
    const TnFonte& fonte = *lida.Fonte;
    // FindKey in GravarContato searches by the current index, so the index has to be this source's
    // key: CODIGOEMPRESA;CODIGOESTAB for branches, CODIGOCLIENTE for clients.
    FContatos->nClientDataSet->SetIndexFieldNames(fonte.Chave.join(QLatin1Char(';')));
    TnClientDataSet& linhas = *lida.Linhas;
    const TnColunas colunas = Colunas(fonte, linhas);
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        // The contact comes first because its phones are stored under its code.
        const int contato = GravarContato(fonte, colunas);
        for (const TnColunasFone& fone : colunas.Fones) GravarFone(contato, fone);
        if (progresso) progresso->IncProgressoTotal(0);
        nProcessarMensagens();
    }
}

// The contact of the source row, found by its key or new; answers its code.
// Only the e-mail of a found contact changes, and a row without one keeps it.
int TnVyrDPGerarContato::GravarContato(const TnFonte& fonte, const TnColunas& colunas) {
    TnClientDataSet& ds = *FContatos->nClientDataSet;
    QVariantList chave;
    for (const TnField* c : colunas.Chave) chave << QVariant(c->Value().toLongLong());
    const QString email = colunas.Email->AsString().trimmed();
    if (ds.FindKey(chave)) {
        ds.Edit();
        // Counts every contact found, even when its e-mail is blank or the same as before.
        ++FAtualizados;
    } else {
        const qint64 codigo = nDMSQLDataSet.PegarProximoCodigo(QStringLiteral("CONTATO"), QStringLiteral("CODIGOCONTATO"),
                                                               {}, 0, 1);
        ds.Append();
        ds.FieldByName("CODIGOCONTATO").SetValue(codigo);
        TnField& nome = ds.FieldByName("NOMECONTATO");
        // Trimmed first and then cut to the size of the field, so leading spaces don't use up room
        // and a long name doesn't exceed it.
        nome.SetValue(colunas.Nome->AsString().trimmed().left(nome.Size));
        // Storing the source's key is what lets a later run find this contact; without it the next
        // run would add another one.
        for (int i = 0; i < fonte.Chave.size(); ++i) ds.FieldByName(fonte.Chave[i]).SetValue(chave[i]);
        ++FGerados;
    }
    if (!email.isEmpty()) ds.FieldByName("EMAIL").SetValue(email);
    ds.Post();
    // Read from the row because codigo exists only for a new contact.
    return ds.FieldByName("CODIGOCONTATO").AsInteger();
}

// A phone the contact lacks; none without area code or number.
void TnVyrDPGerarContato::GravarFone(int contato, const TnColunasFone& fone) {
    if (fone.Ddd->IsNull() || fone.Numero->IsNull()) return;
    // A missing or null extension counts as 0, both in the search and in the stored row. Contact 7
    // with area code 11 and number 1234 gives the key 7, 11, 1234, 0, which the next run finds
    // again.
    const qint64 ramal = fone.Ramal ? fone.Ramal->Value().toLongLong() : 0;
    TnClientDataSet& ds = *FFones->nClientDataSet;
    const QVariantList chave{contato, fone.Ddd->Value().toLongLong(), fone.Numero->Value().toLongLong(), ramal};
    // The "Fax" note is not part of the key. When a fax has the same number and extension as the
    // phone handled just before it, no second row is added and the first stays without the note.
    if (ds.FindKey(chave)) return;
    ds.Append();
    // Same order as chave and as the index set in Executar; the three must change together.
    static const char* const campos[] = {"CODIGOCONTATO", "DDD", "FONE", "RAMAL"};
    for (int i = 0; i < 4; ++i) ds.FieldByName(campos[i]).SetValue(chave[i]);
    if (fone.Observacao) ds.FieldByName("OBSERVFONECONTATO").SetValue(QString::fromLatin1(fone.Observacao));
    ds.Post();
}

N_REGISTRAR_CLASSE(TnVyrDPGerarContato)
