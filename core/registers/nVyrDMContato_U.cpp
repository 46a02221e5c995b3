/*
 * Maintains contacts with their phones in a grid below, and keeps the open consult of contacts and
 * phones in step. A change of either address kind goes through one handler to the inherited
 * configuration, which the three Configurar methods answer by enabling, requiring or emptying the
 * address that belongs to it. After saves and deletes the Sincro methods update the consult by
 * contact and not by single row. FFones, the phone grid's module, exists only between the form's
 * configuration and its destruction.
 */
#include "nVyrDMContato_U.h"

#include "nConexao_U.h"
#include "nEsquema_U.h"
#include "nMensagens_U.h"
#include "nRegistroClasse_U.h"
#include "registers/nVyrDCContatoComFone_U.h"

// Only code, name and the two address kinds are required. The kinds default to 0, so a contact
// without such addresses needs nothing filled in, while the codes tying it to a company or person
// may stay null.
N_DECLARAR_TABELA(Contato, {
    "CONTATO",
    {nColInteger("CODIGOCONTATO", true), nColString("NOMECONTATO", 50, true), nColSmallInt("CODIGOEMPRESA"),
     nColSmallInt("CODIGOESTAB"), nColSmallInt("CODIGOSOCIO"), nColInteger("CODIGOCLIENTE"),
     nColInteger("CODIGOPESSOA"), nColString("EMAIL", 1000), nColMemo("OBSERVCONTATO"),
     {"MSGINSTANTANEA", ftSmallint, 0, 0, true, "0"}, nColString("MSGINSTANTANEAEND", 100),
     {"VOZIP", ftSmallint, 0, 0, true, "0"}, nColString("VOZIPEND", 100)},
    {"CODIGOCONTATO"},
    {{"CONTATO_NOME", {"NOMECONTATO"}}, {"CONTATO_EMPRESA", {"CODIGOEMPRESA", "CODIGOESTAB"}}},
})

namespace {

// Each address goes with its kind: "Nenhum" (0) leaves none.
struct TnEndereco {
    // Both members are field names, not values; the kind decides whether the address may exist.
    const char* Tipo;
    const char* Endereco;
};
// The one list that the enabling, requiring and clearing below run through. A new pair needs a row
// here and, on its kind field in Definicao, the same change handler as the others.
const TnEndereco Enderecos[] = {{"MSGINSTANTANEA", "MSGINSTANTANEAEND"}, {"VOZIP", "VOZIPEND"}};

bool TemTipo(const TnDMDataSet& dm, const TnEndereco& e) { return dm.Campo(e.Tipo).AsInteger() != 0; }

// A null field stands for a check of the whole form, so both pairs are affected. A change of VOZIP
// touches the second pair only, and a change of NOMECONTATO neither.
bool Afeta(const TnField* campo, const TnEndereco& e) {
    return !campo || campo->FieldName.compare(QLatin1String(e.Tipo), Qt::CaseInsensitive) == 0;
}

}  // namespace

TnDefinicaoForm TnVyrDMContato::Definicao() {
    using T = TnVyrDMContato;
    // Branch and partner are looked up together with CODIGOEMPRESA, so the company has to be known
    // for their names to be found. CadCons names the consult with phones, whose rows the Sincro
    // methods below treat in their own way.
    return {
        {.Ordem = "CodigoContato",
         .Menus = {{.Caption = "Contatos", .Category = "01 Cadastros\\30 Contatos", .Index = 1,
                    .ShortCutStr = "Shift+Ctrl+O", .ImageIndex = 174}}},
        {.CommandText = "select t_t.CODIGOCONTATO, t_t.NOMECONTATO, t_t.CODIGOEMPRESA, t_t.CODIGOESTAB, "
                        "t_t.CODIGOSOCIO, t_t.CODIGOCLIENTE, t_t.CODIGOPESSOA, t_t.EMAIL, t_t.OBSERVCONTATO, "
                        "t_t.MSGINSTANTANEA, t_t.MSGINSTANTANEAEND, t_t.VOZIP, t_t.VOZIPEND "
                        "from CONTATO t_t order by t_t.CODIGOCONTATO",
         .Caption = "Contatos",
         .CadCons = "nVyrDCContatoComFone",
         .Relatorios = {"nVyrRRContato"}},
        {
            nCampoInteger("CODIGOCONTATO").Req().Dic("CODIGOCONTATO").Faixa(1, 999999, "Código contato inválido!")
                .Max(6).AutoInc(),
            nCampoString("NOMECONTATO", 50).Req().Label("Nome").Hint("Informe o nome do contato"),
            nCampoSmallInt("CODIGOEMPRESA").Dic("CODIGOEMPRESA").Max(4),
            nCampoSmallInt("CODIGOESTAB").Dic("CODIGOESTAB").Max(4)
                .Link("CODIGOEMPRESA;CODIGOESTAB", "nKyvDCEstab", "NOMEESTAB", "TnKyvDMEstab"),
            nCampoSmallInt("CODIGOSOCIO").Dic("CODIGOSOCIO").Max(4)
                .Link("CODIGOEMPRESA;CODIGOSOCIO", "nKyvDCSocio", "NOMESOCIO"),
            nCampoInteger("CODIGOCLIENTE").Dic("CODIGOCLIENTE").Max(9),
            nCampoInteger("CODIGOPESSOA").Dic("CODIGOPESSOA").Max(9),
            nCampoString("EMAIL", 1000).Dic("EMAILCONTATO").Width(100),
            nCampoMemo("OBSERVCONTATO").Label("Observação").Controle(ntcMemo).Hint("Informe as observações"),
            nCampoSmallInt("MSGINSTANTANEA").Req().Default("0").Label("Mensagem Instantânea")
                .Valores({"Nenhum=0", "MSN=1", "Yahoo=2", "ICQ/AIM=3"})
                .Hint("Informe o tipo de mensagem instantânea").AoMudar(&T::nClientDataSetENDERECOChange),
            nCampoString("MSGINSTANTANEAEND", 100).Label("Endereço").Hint("Informe o endereço"),
            nCampoSmallInt("VOZIP").Req().Default("0").Label("Voz Sobre IP").Valores({"Nenhum=0", "Skype=1"})
                .Hint("Informe voz sobre ip").AoMudar(&T::nClientDataSetENDERECOChange),
            nCampoString("VOZIPEND", 100).Label("Endereço").Hint("informe o endereço"),
        },
    };
}

void TnVyrDMContato::DataModuleCreate() {
    TnDMClientDataSet::DataModuleCreate();
    if (nDMConexao && !nDMConexao->PegarTipoCon()) nClientDataSet->BlobsSobDemanda = true;
    MensagemExclusao = nMensagem("nVyrSExclusaoContato");
}

// The phones of the contact, in a grid under it.
void TnVyrDMContato::DepoisConfigurar(TnFormulario& form) {
    // Rows are tied to the contact by CODIGOCONTATO. The pointer is not freed by this class;
    // DoFormDestroy sets it to null, so code using it has to test it first.
    FFones = CriarDetalhe(QStringLiteral("TnVyrDMContatoFone"), QStringLiteral("CODIGOCONTATO"), &form);
}

// Uses the same condition as ConfigurarAutoRequerido, so an address is required exactly when it
// can be typed in; changing only one of them could demand a value in a disabled field.
void TnVyrDMContato::ConfigurarCampo(TnField* campo) {
    for (const TnEndereco& e : Enderecos)
        if (Afeta(campo, e)) EdEnabledField(e.Endereco, TemTipo(*this, e));
}

void TnVyrDMContato::ConfigurarAutoRequerido(TnField* campo) {
    for (const TnEndereco& e : Enderecos)
        if (Afeta(campo, e)) EdRequiredField(e.Endereco, TemTipo(*this, e));
}

void TnVyrDMContato::ConfigurarAutoValor() {
    const TnDataSetState estado = nClientDataSet->State();
    // Clearing writes to the row, which is only allowed while it is being inserted or edited;
    // merely browsing must not change it.
    if (estado != dsInsert && estado != dsEdit) return;
    // Changing VOZIP from 1 to 0 empties VOZIPEND and leaves the other address alone if its kind
    // is not 0. An address already null is not written again.
    for (const TnEndereco& e : Enderecos)
        if (!TemTipo(*this, e) && !Campo(e.Endereco).IsNull()) Campo(e.Endereco).Clear();
}

// Every row of the contact in the consult follows it, phones kept.
void TnVyrDMContato::SincroInserirOuAlterar(const QString& consulta, TnClientDataSet& origem) {
    // A contact with three phones has three rows in this consult, all showing its name, so
    // updating a single row would not do. If the consult is not found, or is of another class, the
    // inherited handling takes over.
    if (auto* c = dynamic_cast<TnVyrDCContatoComFone*>(FindGlobalDataModule(consulta))) c->AtualizarContato(origem);
    else TnDMClientDataSet::SincroInserirOuAlterar(consulta, origem);
}

void TnVyrDMContato::SincroDeletar(const QString& consulta, const QString& campos, const QVariantList& valores) {
    // The key is a single column, so the first value is the contact's code; value(0) gives an
    // invalid variant for an empty list instead of reading past its end.
    if (auto* c = dynamic_cast<TnVyrDCContatoComFone*>(FindGlobalDataModule(consulta))) c->RetirarContato(valores.value(0));
    else TnDMClientDataSet::SincroDeletar(consulta, campos, valores);
}

// A phone row chosen in the consult puts the phone grid on that phone; not
// found, the grid stays where it was.
void TnVyrDMContato::DepoisLocalizar(const QVariantMap& escolhida) {
    // There is no grid before the form is configured or after it is destroyed, and a closed one
    // cannot be searched.
    if (!FFones || !FFones->nClientDataSet->Active()) return;
    const QVariant ddd = escolhida.value(QStringLiteral("DDD"));
    // A null area code means the chosen row carries no phone to look for.
    if (ddd.isNull()) return;
    // The contact's code is not among the searched columns because the grid is already tied to the
    // current contact.
    FFones->nClientDataSet->Locate(QStringLiteral("DDD;FONE;RAMAL"),
                                   {ddd, escolhida.value(QStringLiteral("FONE")), escolhida.value(QStringLiteral("RAMAL"))});
}

N_REGISTRAR_CLASSE(TnVyrDMContato)
