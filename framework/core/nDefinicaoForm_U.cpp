/*
 * Turns declared field definitions into live fields, checks a form definition for mistakes, and
 * keeps the dictionary of shared field settings. CriarCampo copies the declaration into a new
 * field and then lets nAplicarDicionario fill what was left blank, so the declaration has priority
 * over the dictionary. Problemas inspects the declarations themselves, before any field exists,
 * and returns texts instead of raising. The standard entries are inserted while static objects are
 * initialised; modules can add or replace entries through nRegistrarDicionario, which affects
 * fields created afterwards.
 */
#include "nDefinicaoForm_U.h"

#include "nExcecao_U.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>

namespace {

// Built on first use, so static initializers elsewhere can register entries whatever order they
// run in. It is not destroyed at exit, which keeps it usable during teardown.
QMap<QString, TnEntradaDicionario>& Dicionario() {
    static auto* d = new QMap<QString, TnEntradaDicionario>;
    return *d;
}

// The suite's entries the module names; modules may add their own.
const bool DicionarioPadrao = [] {
    // Value lists hold "text=code" pairs, the form Problemas checks for. The entries below are
    // positional: an empty {} holds the place of a setting the entry does not give, and leaving
    // one out would shift the values after it. Names are stored in upper case, which makes lookups
    // case-insensitive.
    const QStringList simNao{QStringLiteral("Sim=1"), QStringLiteral("Não=0")};
    for (const TnEntradaDicionario& e : {
             TnEntradaDicionario{"DICDATA", "Data", "Informe a data", ntcActData},
             TnEntradaDicionario{"DICDATAMESANO", "Mês/Ano", "Informe o mês e o ano", ntcMesAno},
             TnEntradaDicionario{"DICSIMNAO", {}, {}, ntcComboBox, simNao},
             TnEntradaDicionario{"DICARQUIVOABRIR", "Arquivo", "Informe o arquivo", ntcFile},
             TnEntradaDicionario{"SEQSMALLINT", "Seq.", "Sequência", ntcEdit, {}, {}, {}, {}, 4},
             TnEntradaDicionario{"CODIGOEMPRESA", "Empresa", "Informe o código da empresa", ntcLink, {}, "nKyvDCEmpresa",
                                 "NOMEEMPRESA", "TnKyvDMEmpresa", 4},
             TnEntradaDicionario{"CODIGOESTAB", "Matriz / Filial", "Informe o código do estabelecimento", ntcLink, {},
                                 "nKyvDCEstab", "NOMEESTAB", "TnKyvDMEstab", 4},
             TnEntradaDicionario{"CODIGOUSUARIO", "Usuário", "Informe o código do usuário", ntcLink, {}, "nKyvDCUsuario",
                                 "NOMEUSUARIO", "TnKyvDMUsuario", 4},
             TnEntradaDicionario{"ORIGEMDADO", "Origem", "Origem do registro", ntcComboBox,
                                 {"Gerado=1", "Digitado=2", "Importado=3", "Alterado=4"}},
             TnEntradaDicionario{"CODIGOTAREFA", "Tarefa", "Informe o código da tarefa", ntcLink, {}, "nVyrDCTarefa",
                                 "DESCRTAREFA", "TnVyrDMTarefa", 4},
             TnEntradaDicionario{"DICDATAHORA", "Data Hora", "Informe a data e a hora", ntcActDataHora},
             TnEntradaDicionario{"CODIGOSOCIO", "Sócio", "Informe o código do sócio", ntcLink, {}, "nKyvDCSocio",
                                 "NOMESOCIO", {}, 4},
             TnEntradaDicionario{"CODIGOCLIENTE", "Cliente", "Informe o código do cliente", ntcLink, {}, "nKyvDCCliente",
                                 "RAZAOSOCIALCLIENTE", {}, 9},
             TnEntradaDicionario{"CODIGOESCRIT", "Escritório", "Informe o código do escritório", ntcLink, {},
                                 "nKyvDCEscritorio", "NOMEESCRIT", {}, 4},
             TnEntradaDicionario{"CODIGOPESSOA", "Pessoa", "Informe o código da pessoa", ntcLink, {}, "nKyvDCPessoa",
                                 "NOMEPESSOA", {}, 9},
             TnEntradaDicionario{"DDDFONEESTAB", "DDD", "Informe o DDD", ntcEdit, {}, {}, {}, {}, 4},
             TnEntradaDicionario{"NUMEROFONEESTAB", "Fone", "Informe o número do telefone", ntcEdit, {}, {}, {}, {}, 9},
             TnEntradaDicionario{"RAMAL", "Ramal", "Informe o ramal", ntcEdit, {}, {}, {}, {}, 4},
             TnEntradaDicionario{"EMAILCONTATO", "E-mail", "Informe o e-mail do contato", ntcActEmail},
             TnEntradaDicionario{"CODIGOCONTATO", "Contato", "Informe o código do contato", ntcEdit, {}, {}, {}, {}, 6},
             TnEntradaDicionario{"CODIGOPESSOAFIN", "Pessoa", "Informe o código da pessoa", ntcEdit, {}, {}, {}, {},
                                 9},
             TnEntradaDicionario{"CODIGOIMOVEL", "Imóvel", "Informe o código do imóvel", ntcEdit, {}, {}, {}, {}, 9},
             TnEntradaDicionario{"CODIGOFORMACONTATO", "Forma Contato", "Informe a forma de contato", ntcLink, {},
                                 "nVyrDCContatoForma", "DESCRFORMACONTATO", "TnVyrDMContatoForma", 4},
             TnEntradaDicionario{"CODIGOTIPOCONTATO", "Tipo Contato", "Informe o tipo de contato", ntcLink, {},
                                 "nVyrDCContatoTipo", "DESCRTIPOCONTATO", "TnVyrDMContatoTipo", 4},
             TnEntradaDicionario{"PERIODOTAREFADIA", "Dia", "Informe o dia do vencimento da tarefa no período", ntcEdit,
                                 {}, {}, {}, {}, 2},
             TnEntradaDicionario{"CODIGOMODULO", "Módulo", "Informe o módulo", ntcComboBox,
                                 {"Cadastros=1", "Contabilidade=2", "Folha de Pagamento=3", "Inventário=4",
                                  "Escrita Fiscal=5", "Controle Brescial=6", "Controle de Tributos=7", "Financeiro=8",
                                  "Lalur=9", "Honorários=10", "Atendimento=11", "Documentos=12", "Patrimonial=13",
                                  "Protocolo=14"}},
             TnEntradaDicionario{"CODIGOCENTROCUSTO", "Centro de Custo", "Informe o código do centro de custo", ntcEdit},
             TnEntradaDicionario{"CODIGOSERVICOESCRIT", "Serviço Escritório", "Informe o código do serviço do escritório",
                                 ntcLink, {}, "nKyvDCServicoEscrit", "DESCRSERVICOESCRIT", "TnKyvDMServicoEscrit", 4},
             TnEntradaDicionario{"CODIGODPTOESCRIT", "Departamento", "Informe o código do departamento", ntcLink, {},
                                 "nVyrDCDepartamentoEscrit", "DESCRDPTOESCRIT", "TnVyrDMDepartamentoEscrit", 4},
             TnEntradaDicionario{"CODIGOATIVIDADE", "Atividade", "Informe o código da atividade", ntcLink, {},
                                 "nVyrDCAtividade", "DESCRATIVIDADE", "TnVyrDMAtividade", 4},
             TnEntradaDicionario{"CODIGOTIPOFORM", "Tipo Formulário", "Informe o código do tipo de formulário", ntcLink,
                                 {}, "nVyrDCTipoFormulario", "DESCRTIPOFORM", "TnVyrDMTipoFormulario", 4},
             TnEntradaDicionario{"CODIGOCUSTOESCRIT", "Custo Escritório", "Informe o código do custo do escritório",
                                 ntcLink, {}, "nVyrDCCustoEscrit", "DESCRCUSTOESCRIT", "TnVyrDMCustoEscrit", 4},
             TnEntradaDicionario{"CONTACTB", "Conta Contábil", "Informe a conta contábil", ntcEdit, {}, {}, {}, {}, 10},
             TnEntradaDicionario{"CODIGOUNIDMED", "Unidade Medida", "Informe o código da unidade de medida", ntcLink,
                                 {}, "nVyrDCUnidadeMedida", "DESCRUNIDMED", "TnVyrDMUnidadeMedida", 4},
             TnEntradaDicionario{"CODIGOMATLESCRIT", "Material", "Informe o código do material do escritório", ntcLink,
                                 {}, "nVyrDCMatlEscrit", "DESCRMATLESCRIT", "TnVyrDMMatlEscrit", 4},
             TnEntradaDicionario{"CODIGOCFGAPONT", "Configuração", "Informe o código da configuração dos apontamentos",
                                 ntcLink, {}, "nVyrDCCfgApontModulo", "DESCRCFGAPONT", "TnVyrDMCfgApontModulo", 9},
             TnEntradaDicionario{"DICTIPOEVENTOHISTORICO", "Tipo Evento", "Informe o tipo do evento", ntcComboBox},
             TnEntradaDicionario{"DICMOTIVOHISTORICO", "Motivo", "Informe o motivo do evento", ntcComboBox},
             TnEntradaDicionario{"VCTOSABDOMFER", "Vencimento Sáb./Dom./Feriado",
                                 "Informe o que fazer quando o vencimento cair em sábado, domingo ou feriado", ntcComboBox,
                                 {"Não alterar=0", "Antecipar=1", "Postergar=2"}},
         })
        Dicionario().insert(e.Nome.toUpper(), e);
    return true;
}();

// Checks the lookup settings written in the declaration. Those a dictionary entry would add are
// not there yet, because they are filled in when the field is created.
void ValidarCampoLink(const TnDefCampo& c, QStringList& problemas) {
    const TnFieldDefinicao& d = c.Definicao;
    // With neither keys nor a data set, the field declares no lookup and there is nothing to
    // check.
    if (d.LinkKeyFields.isEmpty() && d.LinkLookupDataSetNome.isEmpty()) return;
    if (d.LinkLookupDataSetNome.isEmpty())
        problemas << QStringLiteral("%1: pesquisa sem consulta (LinkLookupDataSetNome)").arg(c.Nome);
    if (d.LinkKeyFields.isEmpty())
        problemas << QStringLiteral("%1: pesquisa sem campos chave (LinkKeyFields)").arg(c.Nome);
    // Key lists are separated by ';' and pair up by position, so two fields in LinkKeyFields need
    // two in LinkLookupKeyFields. An empty LinkLookupKeyFields is accepted, and empty pieces, such
    // as after a trailing ';', are not counted.
    const int nChaves = static_cast<int>(d.LinkKeyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts).size());
    if (!d.LinkLookupKeyFields.isEmpty() && d.LinkLookupKeyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts).size() != nChaves)
        problemas << QStringLiteral("%1: LinkLookupKeyFields não corresponde a LinkKeyFields").arg(c.Nome);
}

}  // namespace

// What Tamanho means depends on the type: a length for text, the number of decimals for ftFMTBcd.
TnDefCampo::TnDefCampo(TnTipoDado tipo, const QString& nome, int tamanho) : Tipo(tipo), Nome(nome), Tamanho(tamanho) {}

// Creates the field class that matches the type, copies the declared settings into it and
// completes them from the dictionary. The caller owns the returned object; dataSet is passed to
// the field's constructor.
std::unique_ptr<TnField> TnDefCampo::CriarCampo(TnClientDataSet* dataSet) const {
    std::unique_ptr<TnField> f;
    switch (Tipo) {
    case ftSmallint: f = std::make_unique<TnSmallIntField>(dataSet, Nome); break;
    case ftInteger: f = std::make_unique<TnIntegerField>(dataSet, Nome); break;
    case ftLargeint: f = std::make_unique<TnLargeIntField>(dataSet, Nome); break;
    case ftString: f = std::make_unique<TnStringField>(dataSet, Nome, Tamanho); break;
    case ftFMTBcd: f = std::make_unique<TnFMTBCDField>(dataSet, Nome, Tamanho); break;
    case ftFloat: f = std::make_unique<TnFloatField>(dataSet, Nome); break;
    case ftDate: f = std::make_unique<TnDateField>(dataSet, Nome); break;
    case ftDateTime: f = std::make_unique<TnDateTimeField>(dataSet, Nome); break;
    case ftMemo: f = std::make_unique<TnMemoField>(dataSet, Nome); break;
    // Types without a class of their own here become a plain TnField that carries the type and
    // size.
    default: f = std::make_unique<TnField>(dataSet, Nome, Tipo, Tamanho); break;
    }
    f->Required = Requerido;
    f->DisplayLabel = Rotulo;
    f->DefaultExpression = Padrao;
    f->MinValue = Minimo;
    f->MaxValue = Maximo;
    f->ConstraintErrorMessage = MensagemFaixa;
    f->Visible = Visivel;
    f->DisplayFormat = Formato;
    f->DisplayWidth = Largura;
    // Without an explicit choice the field keeps the alignment its own constructor gave it.
    if (AlinhamentoDefinido) f->Alignment = Alinhamento;
    f->FieldKind = Tipocampo;
    f->Origin = Origem;
    // Must come before nAplicarDicionario, which reads the entry name from Definicao and writes
    // the missing settings into this copy. The declaration stays unchanged and can create further
    // fields.
    f->Definicao = Definicao;
    nAplicarDicionario(*f);
    return f;
}

TnDefCampo nCampoSmallInt(const QString& nome) { return {ftSmallint, nome}; }
TnDefCampo nCampoInteger(const QString& nome) { return {ftInteger, nome}; }
TnDefCampo nCampoLargeInt(const QString& nome) { return {ftLargeint, nome}; }
TnDefCampo nCampoString(const QString& nome, int tamanho) { return {ftString, nome, tamanho}; }
// The number of decimals travels in Tamanho.
TnDefCampo nCampoBCD(const QString& nome, int decimais) { return {ftFMTBcd, nome, decimais}; }
TnDefCampo nCampoFloat(const QString& nome) { return {ftFloat, nome}; }
TnDefCampo nCampoDate(const QString& nome) { return {ftDate, nome}; }
TnDefCampo nCampoDateTime(const QString& nome) { return {ftDateTime, nome}; }
// Gives the same type as nCampoDateTime, so the resulting fields do not differ.
TnDefCampo nCampoTimeStamp(const QString& nome) { return {ftDateTime, nome}; }
TnDefCampo nCampoMemo(const QString& nome) { return {ftMemo, nome}; }

// Compares names without regard to case and returns the first match, or null. The pointer looks
// into Campos, so it is valid just while that list is unchanged.
const TnDefCampo* TnDefinicaoForm::Campo(const QString& nome) const {
    for (const TnDefCampo& c : Campos)
        if (c.Nome.compare(nome, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

// Collects all the problems it finds instead of stopping at the first, so one run shows the whole
// list; an empty result means that none of these checks failed.
QStringList TnDefinicaoForm::Problemas() const {
    QStringList p;
    QSet<QString> nomes;
    for (const TnDefCampo& c : Campos) {
        if (c.Nome.isEmpty()) p << QStringLiteral("campo sem nome");
        // Upper case makes "Codigo" and "CODIGO" the same name. The test comes before the
        // insertion, otherwise a field would clash with itself.
        if (nomes.contains(c.Nome.toUpper())) p << QStringLiteral("%1: campo repetido").arg(c.Nome);
        nomes.insert(c.Nome.toUpper());
        if (c.Tipo == ftString && c.Tamanho <= 0) p << QStringLiteral("%1: texto sem tamanho").arg(c.Nome);
        // Looks at the entries registered so far, so a module must add its own before its
        // definitions are checked.
        if (!c.Definicao.Dicionario.isEmpty() && !nDicionario(c.Definicao.Dicionario))
            p << QStringLiteral("%1: entrada de dicionário desconhecida %2").arg(c.Nome, c.Definicao.Dicionario);
        for (const QString& nv : c.Definicao.NomesValores)
            if (!nv.contains(QLatin1Char('='))) p << QStringLiteral("%1: valor sem \"=\": %2").arg(c.Nome, nv);
        ValidarCampoLink(c, p);
        // The keys of a lookup are fields of this same form, since their values select the record.
        for (const QString& k : c.Definicao.LinkKeyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!Campo(k)) p << QStringLiteral("%1: campo chave da pesquisa não existe: %2").arg(c.Nome, k);
    }
    for (const TnItemMenu& m : DefAdic.Menus) {
        if (m.Caption.isEmpty()) p << QStringLiteral("item de menu sem título");
        // An action without a menu item may stand outside the tree.
        if (m.Category.isEmpty() && m.CriarMenu) p << QStringLiteral("item de menu \"%1\" sem categoria").arg(m.Caption);
        // In the C++ literals these are two backslashes in a row and a trailing one. Backslashes
        // separate the levels of the category, so either case would leave a level without a name.
        if (m.Category.contains(QLatin1String("\\\\")) || m.Category.endsWith(QLatin1Char('\\')))
            p << QStringLiteral("item de menu \"%1\" com categoria malformada").arg(m.Caption);
    }
    // An index may name several fields, separated by ';', and spaces around them are ignored.
    for (const TnIndexDef& i : DataSet.Indexs)
        for (const QString& c : i.Fields.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!Campo(c.trimmed())) p << QStringLiteral("índice %1: campo não existe: %2").arg(i.Name, c);
    // The order accepts ';' or ',' as separator. A definition that declares no fields is skipped,
    // as there is nothing to compare the names with.
    for (const QString& c : DefAdic.Ordem.split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts))
        if (!Campos.isEmpty() && !Campo(c.trimmed())) p << QStringLiteral("ordem: campo não existe: %1").arg(c);
    return p;
}

// A name already present, in any case, has its entry replaced. Fields created earlier keep the
// settings they copied.
void nRegistrarDicionario(const TnEntradaDicionario& entrada) { Dicionario().insert(entrada.Nome.toUpper(), entrada); }

// Returns null for an unknown name. The entry belongs to the shared map, so the caller must not
// delete it, and a later registration under the same name changes it.
const TnEntradaDicionario* nDicionario(const QString& nome) {
    (void)DicionarioPadrao;
    auto it = Dicionario().constFind(nome.toUpper());
    return it == Dicionario().constEnd() ? nullptr : &*it;
}

// Completes a field from its dictionary entry without overwriting what is already set. A field
// that names no entry, or an unknown one, is left as it is; Problemas is what reports the unknown
// name.
void nAplicarDicionario(TnField& campo) {
    TnFieldDefinicao& d = campo.Definicao;
    if (d.Dicionario.isEmpty()) return;
    const TnEntradaDicionario* e = nDicionario(d.Dicionario);
    if (!e) return;
    // Properties named in DicListaProperty are kept out of the dictionary's reach, so a field can
    // stay blank on purpose.
    auto livre = [&](const char* propriedade) { return !d.DicListaProperty.contains(QLatin1String(propriedade), Qt::CaseInsensitive); };
    if (campo.DisplayLabel.isEmpty() && livre("DisplayLabel")) campo.DisplayLabel = e->Rotulo;
    if (d.Hint.isEmpty() && livre("Hint")) d.Hint = e->Hint;
    // ntcDefault stands for no control chosen, just as 0 does for MaxLength below; a field that
    // really wants one of these must list the property in DicListaProperty.
    if (d.TipoControle == ntcDefault && livre("TipoControle")) d.TipoControle = e->Controle;
    if (d.NomesValores.isEmpty() && livre("NomesValores")) d.NomesValores = e->NomesValores;
    if (d.MaxLength == 0 && livre("MaxLength")) d.MaxLength = e->MaxLength;
    // Data set, result field and registration screen are taken together, and just when the field
    // has no data set of its own. Mixing parts of two lookups would pair a query with a result
    // field it may not have.
    if (d.LinkLookupDataSetNome.isEmpty() && livre("LinkLookupDataSetNome") && !e->LinkLookupDataSetNome.isEmpty()) {
        d.LinkLookupDataSetNome = e->LinkLookupDataSetNome;
        d.LinkLookupResultField = e->LinkLookupResultField;
        d.LinkLookupCadastro = e->LinkLookupCadastro;
        // The field serves as its own key unless the declaration gave others.
        if (d.LinkKeyFields.isEmpty()) d.LinkKeyFields = campo.FieldName;
        // Needed when the field's name differs from the key in the lookup. A field EMPRESAORIGEM
        // using the entry CODIGOEMPRESA gets EMPRESAORIGEM as key and CODIGOEMPRESA as lookup key;
        // with equal names the setting stays blank.
        if (d.LinkLookupKeyFields.isEmpty() && campo.FieldName.compare(e->Nome, Qt::CaseInsensitive) != 0)
            d.LinkLookupKeyFields = e->Nome;
    }
}

// Last resort for a field still without a label. Run before nAplicarDicionario, it would fill the
// label and keep out the one from the dictionary.
void CorrigirDisplayLabel(TnField& campo) {
    // A label made of spaces counts as missing.
    if (!campo.DisplayLabel.trimmed().isEmpty()) return;
    const QString nome = campo.FieldName.toLower();
    // Lower-cases the name and raises its first letter: "CODIGOEMPRESA" becomes "Codigoempresa".
    // An empty name leaves the label empty.
    campo.DisplayLabel = nome.left(1).toUpper() + nome.mid(1);
}
