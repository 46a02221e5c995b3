/*
 * Shows the registered data of one company: its settings, branches, partners, contacts and status
 * history. The constructor builds four in-memory tables and the sets of display items, two of them
 * from the column lists below; Executar clears the displays and runs one loader per section. For
 * branches and partners, the loader composes the readable texts into the row, and the table's
 * scroll handler copies the current row into the display items through Exibir. An item is tied to
 * its field by name alone, so the column lists, the composed names and the item names must stay in
 * step. For a partner, the handler also enables or disables the items that depend on the kind of
 * registration.
 */
#include "nVyrDPConsultaGeralEmpresa_U.h"

#include "nDefinicaoForm_U.h"
#include "nGradeProcesso_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "nVyrConsultaGeral_U.h"

namespace {

// The partner is matched on company and code together, the accountant on code alone.
const char* const SqlEmpresa =
    "select C.CONTADORRESPCNPJ, CT.NOMECONT, C.SOCIORESPCNPJ, S.NOMESOCIO, C.TIPOENQUAD from CFGEMPRESAKYV C "
    "left join CONTADOR CT on CT.CODIGOCONT = C.CONTADORRESPCNPJ "
    "left join SOCIO S on S.CODIGOEMPRESA = C.CODIGOEMPRESA and S.CODIGOSOCIO = C.SOCIORESPCNPJ "
    "where C.CODIGOEMPRESA = :pCodigoEmpresa";

// A branch whose address, legal nature or holiday table is not filled in is
// listed all the same.
const char* const SqlEstabs =
    "select E.*, EM.NOMEEMPRESA, EM.NOMEFANTASIA, TL.DESCRTIPOLOGRAD, ES.NOMEESTADO, M.NOMEMUNIC, "
    "N.DESCRNATURJURID, TF.DESCRTABELAFERIADO from ESTAB E "
    "inner join EMPRESA EM on EM.CODIGOEMPRESA = E.CODIGOEMPRESA "
    "left join ESTADO ES on ES.SIGLAESTADO = E.SIGLAESTADO "
    "left join MUNICIPIO M on M.SIGLAESTADO = E.SIGLAESTADO and M.CODIGOMUNIC = E.CODIGOMUNIC "
    "left join NATURJURIDICA N on N.CODIGONATURJURID = E.CODIGONATURJURID "
    "left join TABELAFERIADO TF on TF.CODIGOTABFERIADO = E.CODIGOTABFERIADO "
    "left join TIPOLOGRADOURO TL on TL.CODIGOTIPOLOGRAD = E.CODIGOTIPOLOGRAD "
    "where E.CODIGOEMPRESA = :pCodigoEmpresa order by E.NOMEESTAB";

// States are joined three times and cities twice, for the address, the identity document and the
// birthplace. The extra names NOMEESTADOORG, NOMEESTADONASC and NOMEMUNICNASC keep them apart for
// CarregarSocios. A city is matched on state and code together.
const char* const SqlSocios =
    "select S.*, EM.NOMEEMPRESA, TL.DESCRTIPOLOGRAD, ES.NOMEESTADO, M.NOMEMUNIC, ERG.NOMEESTADO as NOMEESTADOORG, "
    "EN.NOMEESTADO as NOMEESTADONASC, MN.NOMEMUNIC as NOMEMUNICNASC, O.SIGLAORGAOEMISSOR from SOCIO S "
    "inner join EMPRESA EM on EM.CODIGOEMPRESA = S.CODIGOEMPRESA "
    "left join ESTADO ES on ES.SIGLAESTADO = S.SIGLAESTADO "
    "left join ESTADO ERG on ERG.SIGLAESTADO = S.SIGLAESTADORG "
    "left join ESTADO EN on EN.SIGLAESTADO = S.SIGLAESTADONASC "
    "left join MUNICIPIO M on M.SIGLAESTADO = S.SIGLAESTADO and M.CODIGOMUNIC = S.CODIGOMUNIC "
    "left join MUNICIPIO MN on MN.SIGLAESTADO = S.SIGLAESTADONASC and MN.CODIGOMUNIC = S.CODIGOMUNICNASC "
    "left join TIPOLOGRADOURO TL on TL.CODIGOTIPOLOGRAD = S.CODIGOTIPOLOGRAD "
    "left join ORGAOEMISSOR O on O.CODIGOORGAOEMISSOR = S.CODIGOORGAOEMISSORRG "
    "where S.CODIGOEMPRESA = :pCodigoEmpresa order by S.NOMESOCIO";

// One row per contact and phone; a contact without phones gives one row.
const char* const SqlContatos =
    "select C.CODIGOCONTATO, C.NOMECONTATO, C.EMAIL, F.DDD, F.FONE, F.RAMAL, "
    "F.OBSERVFONECONTATO, C.CODIGOESTAB, "
    "C.CODIGOSOCIO from CONTATO C left join CONTATOFONE F on F.CODIGOCONTATO = "
    "C.CODIGOCONTATO "
    "where C.CODIGOEMPRESA = :pCodigoEmpresa order by C.CODIGOCONTATO, F.DDD, "
    "F.FONE, F.RAMAL";

// A history row whose user is gone still shows.
const char* const SqlSituacao =
    "select H.CODIGOEMPRESA, H.CODIGOESTAB, H.DATAEVENTO, H.TIPOEVENTO, H.MOTIVO, H.ANOTACOES, U.NOMEUSUARIO, "
    "H.DATAHORALCTO from HISTORICOEMPRESA H "
    "inner join ESTAB E on E.CODIGOEMPRESA = H.CODIGOEMPRESA and E.CODIGOESTAB = H.CODIGOESTAB "
    "left join USUARIO U on U.CODIGOUSUARIO = H.CODIGOUSUARIO "
    "where H.CODIGOEMPRESA = :pCodigoEmpresa order by H.CODIGOESTAB, H.DATAHORALCTO";

// SetarEnabledCamposPorTipoInscr compares the stored value with "1", so the number given to CPF
// here cannot change by itself.
const char* const TiposInscr = "CPF=1;CNPJ=2;CNO=3";
const char* const TiposRegist = "Junta Comercial=1;Cartório=2;OAB=3";
const char* const NaoSim = "Não=0;Sim=1";
// A contact's further phone, then the contact of the company, of a branch, of a partner.
enum TnTipoContato { tcOutroFone = 0, tcEmpresa = 1, tcFilial = 2, tcSocio = 3 };
// The numbers must match TnTipoContato. The entry for 0 has a blank as its text, so a further
// phone's row shows no kind.
const char* const TiposContato = " =0;Empresa=1;Filial=2;Sócio=3";

// How a column of the branch or partner tables shows: in the grid, in the
// display under it, or only kept for the rules.
enum TnUso { Oculto = 0, Grade = 1, Exibir = 2 };

// Rows of the lists are filled by position, so the order of the members matters. A row with just a
// name and a label is a text shown in the display and not in the grid.
struct TnColunaGeral {
    const char* Nome;
    const char* Label;
    TnTipoDado Tipo = ftString;
    // A set of TnUso bits: Grade | Exibir puts the column in both places, Oculto in neither.
    int Uso = Exibir;
    int Largura = 0;
    // When given, it takes precedence over Controle, since Montar then uses a combo box.
    const char* Valores = nullptr;   // "text=value;..."
    TnTipoControle Controle = ntcDefault;
    // Read for ftFMTBcd columns alone.
    int Decimais = 2;
};

// The order is that of the fields and of the display items. Names such as ENDERECO, MUNICIPIO or
// REGISTRO are texts composed by CarregarEstabs; others, such as CEPENDERESTAB, are columns of the
// query. INSCRFEDERAL is the bare number for the grid, while INSCRICAOFEDERAL adds its kind for
// the display.
const TnColunaGeral ColunasEstab[] = {
    {"CODIGOESTAB", "Filial", ftSmallint, Grade, 6},
    {"NOMEESTAB", "Nome", ftString, Grade, 30},
    {"EMPRESA", "Empresa"},
    {"FILIAL", "Filial"},
    {"DESCRTIPOLOGRAD", "Tipo Logradouro", ftString, Grade | Exibir, 14},
    {"ENDERECO", "Endereço"},
    {"BAIRROENDERESTAB", "Bairro"},
    {"DATAALTERENDER", "Data Alteração Endereço", ftDate},
    {"ESTADO", "Estado"},
    {"MUNICIPIO", "Município"},
    {"CEPENDERESTAB", "CEP"},
    {"TELEFONE", "Telefone", ftString, Grade | Exibir, 16},
    {"FAX", "Fax"},
    {"CXPOSTAL", "Caixa Postal"},
    {"EMAIL", "E-Mail", ftString, Exibir, 0, nullptr, ntcActEmail},
    {"PAGINAINTERNET", "Página Internet", ftString, Exibir, 0, nullptr, ntcActHomePage},
    {"DATAINICIOATIV", "Data Início Ativ.", ftDate, Grade | Exibir, 10},
    {"DATAENCERATIV", "Data Término Ativ.", ftDate, Grade | Exibir, 10},
    {"INSCRICAOFEDERAL", "Inscrição Federal"},
    {"NATUREZAJURIDICA", "Natureza Jurídica"},
    {"ATIVIDADEFEDERAL", "Atividade Federal"},
    {"DATAALTERATIVFED", "Data Alteração Atividade Federal", ftDate},
    {"REGISTRO", "Tipo - Número - Data Registro"},
    {"OBSERVREGIST", "Observação Registro"},
    {"INSCRESTAD", "Inscrição Estadual"},
    {"ATIVIDADEESTADUAL", "Atividade Estadual"},
    {"INSCRMUNIC", "Inscrição Municipal"},
    {"ATIVIDADEMUNICIPAL", "Atividade Municipal"},
    {"TABELAFERIADO", "Tabela Feriado"},
    {"VALORNOMINALCOTAS", "Valor Nominal Cotas", ftFMTBcd},
    {"CAPITALSOCIAL", "Capital Social", ftFMTBcd},
    {"INSCRFEDERAL", "Inscrição Federal", ftString, Grade, 20},
};

// TIPOINSCR is shown nowhere but must stay in the table, as it decides which items are enabled.
// Coded columns carry their value list, so the stored number can be shown as text.
const TnColunaGeral ColunasSocio[] = {
    {"CODIGOSOCIO", "Sócio", ftSmallint, Grade, 6},
    {"NOMESOCIO", "Nome", ftString, Grade, 30},
    {"INSCRFEDERAL", "Inscrição Federal", ftString, Grade, 18},
    {"TIPOINSCR", "Tipo Inscrição", ftSmallint, Oculto, 0, TiposInscr},
    {"EMPRESA", "Empresa"},
    {"SOCIO", "Sócio"},
    {"INSCRICAOFEDERAL", "Inscrição Federal"},
    {"DESCRCARGO", "Descrição Cargo"},
    {"ENDERECO", "Endereço"},
    {"BAIRROENDERSOCIO", "Bairro"},
    {"ESTADO", "Estado"},
    {"MUNICIPIO", "Município"},
    {"CEPENDERSOCIO", "CEP"},
    {"TELEFONE", "Telefone"},
    {"FAX", "Fax"},
    {"EMAIL", "E-Mail", ftString, Exibir, 0, nullptr, ntcActEmail},
    {"RESPLEGAL", "Responsável Legal", ftSmallint, Exibir, 0, NaoSim},
    {"TIPOSOCIO", "Tipo Sócio", ftSmallint, Exibir, 0, "Sócio=1;Administrador=2"},
    {"PERCENTCOTAS", "Percentual Cotas", ftFMTBcd, Grade | Exibir, 10},
    {"QUANTCOTAS", "Quantidade Quotas", ftFMTBcd, Grade | Exibir, 12, nullptr, ntcDefault, 3},
    {"PARTICIPAASSIS", "Participa Assinaturas Relatórios", ftSmallint, Exibir, 0, NaoSim},
    {"DATAINICIOSOCIO", "Data Início Sócio", ftDate, Grade | Exibir, 10},
    {"DATAFIMSOCIO", "Data Término Sócio", ftDate, Grade | Exibir, 10},
    {"NUMEROINSCRINSS", "Número Inscrição INSS"},
    {"PISSOCIO", "Número PIS"},
    {"NUMERORG", "Número RG"},
    {"SIGLAORGAOEMISSOR", "Orgão Emissor RG"},
    {"ESTADORG", "Estado RG"},
    {"TITULOELEITORNUMERO", "Número Título Eleitoral"},
    {"TITULOELEITORZONA", "Zona Título Eleitoral"},
    {"TITULOELEITORSECAO", "Seção Título Eleitoral"},
    {"DECLARAFISICAESCRIT", "Declaração Pessoa Física", ftSmallint, Grade | Exibir, 20, NaoSim},
    {"QUALIFICACAOSOCIO", "Qualificação do Sócio (IRPJ)", ftSmallint, Exibir, 0,
     "Acionista Pessoa Física Domiciliado no Brasil=1;Sócio Pessoa Física Domiciliado no Brasil=2;"
     "Acionista Pessoa Jurídica Domiciliado no Brasil=3;Sócio Pessoa Jurídica Domiciliado no Brasil=4;"
     "Acionista Pessoa Física Residente ou Domiciliado no Exterior=5;"
     "Sócio Pessoa Física Residente ou Domiciliado no Exterior=6;"
     "Acionista Pessoa Jurídica Residente ou Domiciliado no Exterior=7;"
     "Sócio Pessoa Jurídica Residente ou Domiciliado no Exterior=8;Titular=9"},
    {"ESTADONASC", "Estado Nascimento"},
    {"DATANASC", "Data Nascimento", ftDate},
    {"MUNICIPIONASC", "Município Nascimento"},
    {"NACIONALIDADE", "Nacionalidade", ftSmallint, Exibir, 0,
     "Em Branco=0;Brasileiro=10;Naturalizado brasileiro=20;Argentino=21;Boliviano=22;Chileno=23;Paraguaio=24;"
     "Uruguaio=25;Alemão=30;Belga=31;Britânico=32;Canadense=34;Espanhol=35;Norte-americano(EUA)=36;Francês=37;"
     "Suíço=38;Italiano=39;Japonês=41;Chinês=42;Coreano=43;Português=45;Outros latino-americanos=48;"
     "Outros asiáticos=49;Outros=50"},
    {"GRAUINSTR", "Grau Instrução", ftSmallint, Exibir, 0,
     "Em Branco=0;Analfabeto=1;Até 4ª Série do 1º Grau Incompleta=2;4ª Série do 1º Grau Completa=3;"
     "5ª Série a 8ª Série do 1º Grau Incompleta=4;1º Grau Completo=5;2º Grau Incompleto=6;2º Grau Completo=7;"
     "Superior Incompleto=8;Superior Completo=9;Pós-Graduação=10;Mestrado=11;Doutorado=12;Ph. D.=13"},
    {"FORMACAO", "Formação"},
    {"ESTADOCIVIL", "Estado Civil", ftSmallint, Exibir, 0,
     "Em Branco=0;Solteiro=1;Casado=2;Divorciado/Separado Judicialmente=3;Viúvo=4;Concubinado=5;Outros=6"},
    {"REGIMECASAMENTO", "Regime Casamento"},
    {"MAIORMENORIDADE", "Idade", ftSmallint, Exibir, 0, "Em Branco=0;Maior=1;Menor=2"},
    {"NOMEREPRESLEGAL", "Nome do Representante Legal"},
    {"CPFRESPRESLEGAL", "CPF do Representante Legal"},
    {"QUALIFRESPRESLEGAL", "Qualificação do Representante Legal", ftSmallint, Exibir, 0,
     "Nenhuma=0;Procurador=1;Curador=2;Mãe=3;Pai=4;Tutor=5;Outro=6"},
};

// A partner's items for a person only, and those of a minor's representative.
const char* const ItensPessoa[] = {"NUMEROINSCRINSS", "PISSOCIO",       "NUMERORG",           "SIGLAORGAOEMISSOR",
                                   "ESTADORG",        "TITULOELEITORNUMERO", "TITULOELEITORZONA", "TITULOELEITORSECAO",
                                   "DATANASC",        "ESTADONASC",     "MUNICIPIONASC",      "NACIONALIDADE",
                                   "GRAUINSTR",       "FORMACAO",       "ESTADOCIVIL",        "REGIMECASAMENTO",
                                   "MAIORMENORIDADE"};
// Both lists are looked up among the partner's display items, so each name must be a column of
// ColunasSocio that has the Exibir bit.
const char* const ItensRepresentante[] = {"NOMEREPRESLEGAL", "CPFRESPRESLEGAL", "QUALIFRESPRESLEGAL"};

// "Não=0;Sim=1" gives the two entries "Não=0" and "Sim=1"; a null pointer gives an empty list,
// which is how a column without values passes through.
QStringList Lista(const char* valores) {
    return valores ? QString::fromUtf8(valores).split(QLatin1Char(';'), Qt::SkipEmptyParts) : QStringList();
}

// Takes the general table type, so the helpers below serve query results as well as the in-memory
// tables.
QString Texto(const TnClientDataSet& ds, const char* campo) { return ds.FieldByName(campo).AsString(); }

bool Nulo(const TnClientDataSet& ds, const char* campo) { return ds.FieldByName(campo).IsNull(); }

// The value-list text of a stored value, the value itself when not listed.
QString TextoDaLista(const char* valores, const QString& valor) {
    // A temporary definition is enough here: the lookup needs the list and the value, not a real
    // field.
    TnFieldDefinicao d;
    d.NomesValores = Lista(valores);
    return d.TextoDoValor(valor);
}

// "TEXT - DESCR" when the code is given, empty otherwise.
QString ComDescricao(const TnClientDataSet& ds, const char* codigo, const char* descricao) {
    return Nulo(ds, codigo) ? QString() : Texto(ds, codigo) + QStringLiteral(" - ") + Texto(ds, descricao);
}

// The name comes first and the abbreviation second, the reverse of ComDescricao, and the
// abbreviation decides whether anything is shown.
QString Estado(const TnClientDataSet& ds, const char* nome, const char* sigla) {
    return Nulo(ds, sigla) ? QString() : Texto(ds, nome) + QStringLiteral(" - ") + Texto(ds, sigla);
}

// Kind of street, street, number (left out when 0) and complement, a blank between.
QString Endereco(const TnClientDataSet& ds, const char* rua, const char* numero, const char* complemento) {
    // The branch and partner queries both name the kind of street DESCRTIPOLOGRAD, so only the
    // other three columns are passed in.
    QString n = Texto(ds, numero);
    if (n == QLatin1String("0")) n.clear();
    return QStringList{Texto(ds, "DESCRTIPOLOGRAD"), Texto(ds, rua), n, Texto(ds, complemento)}.join(QLatin1Char(' '));
}

// With TIPOINSCR 2 the text starts with "CNPJ - "; a kind outside the list shows its own number
// there.
QString InscricaoFederal(const TnClientDataSet& ds) {
    return TextoDaLista(TiposInscr, Texto(ds, "TIPOINSCR")) + QStringLiteral(" - ") + Texto(ds, "INSCRFEDERAL");
}

// Box, its state and its postal code, " - " between those given.
QString CaixaPostal(const TnClientDataSet& ds) {
    QStringList partes;
    for (const char* c : {"CAIXAPOSTAL", "SIGLAESTADOCXP", "CEPCAIXAPOSTAL"})
        if (!Nulo(ds, c)) partes << Texto(ds, c);
    return partes.join(QStringLiteral(" - "));
}

// Code 2062 reads "206.2 - description".
QString NaturezaJuridica(const TnClientDataSet& ds) {
    if (Nulo(ds, "CODIGONATURJURID")) return {};
    // The code is cut by position, so four digits are expected: the first three give 206 and the
    // fourth gives 2.
    const QString c = Texto(ds, "CODIGONATURJURID");
    return c.left(3) + QLatin1Char('.') + c.mid(3, 1) + QStringLiteral(" - ") + Texto(ds, "DESCRNATURJURID");
}

QString Registro(const TnClientDataSet& ds) {
    // The three parts keep their places whether given or not; an invalid date turns into an empty
    // text and its separator stays.
    return QStringList{TextoDaLista(TiposRegist, Texto(ds, "TIPOREGIST")), Texto(ds, "NUMEROREGIST"),
                       ds.FieldByName("DATAREGIST").AsDate().toString(QStringLiteral("dd/MM/yyyy"))}
        .join(QStringLiteral(" - "));
}

QString Empresa(const TnClientDataSet& ds) {
    return nVyrCodigoNome(ds.FieldByName("CODIGOEMPRESA").Value(), Texto(ds, "NOMEEMPRESA"));
}

// Adds text fields of up to 200 characters and then creates the table, so a field of another type
// has to be added before this is called.
void Campos(TnClientDataSet& ds, const QList<std::tuple<const char*, const char*, int>>& campos) {
    ds.nLogChanges = false;
    for (const auto& [nome, label, largura] : campos) nVyrCampoPainel(ds, nome, ftString, label, largura, 200);
    ds.CreateDataSet();
}

// The table's fields and, for those displayed, an item "t" + name of the
// display with the field's label and value list.
template <size_t N>
void Montar(TnClientDataSet& ds, TnpqPowerParam& exibicao, const TnColunaGeral (&colunas)[N]) {
    ds.nLogChanges = false;
    for (const TnColunaGeral& c : colunas) {
        // Decimal columns are added directly because they need their own number of decimals; other
        // types go through the panel helper, with texts allowed 250 characters.
        TnField& f = c.Tipo == ftFMTBcd ? ds.AdicionarCampo(QString::fromLatin1(c.Nome), ftFMTBcd, 0, c.Decimais)
                                        : nVyrCampoPainel(ds, c.Nome, c.Tipo, c.Label, c.Largura,
                                                          c.Tipo == ftString ? 250 : 0);
        // Label and width are set again for both branches, since the direct call above receives
        // neither.
        f.DisplayLabel = QString::fromUtf8(c.Label);
        f.DisplayWidth = c.Largura;
        // A field outside the grid is made invisible but stays in the table, where Exibir reads it
        // for the display.
        f.Visible = c.Uso & Grade;
        f.Definicao.NomesValores = Lista(c.Valores);
        if (c.Tipo == ftFMTBcd) {
            f.DisplayFormat = c.Decimais == 3 ? QStringLiteral("#,##0.000") : QStringLiteral("#,##0.00");
            f.Alignment = taRightJustify;
        }
        // Grid-only and hidden columns stop here: their field is complete and they get no display
        // item.
        if (!(c.Uso & Exibir)) continue;
        const TnTipoControle controle = c.Valores ? ntcComboBox : c.Controle;
        // Exibir recovers the field's name by dropping the one-letter prefix, so the prefix must
        // remain a single character. The item gets the same value list as the field.
        exibicao.Adicionar(QLatin1Char('t') + f.FieldName, f.DisplayLabel, controle).NomesValores =
            f.Definicao.NomesValores;
    }
    // The table is created once, after the last field has been added.
    ds.CreateDataSet();
}

// Sets the items both on and off, so nothing remains from the partner shown before.
void MarcarTodos(TnpqPowerParam& conjunto, const auto& nomes, bool ligado) {
    for (const char* n : nomes) conjunto.Param(QLatin1Char('T') + QLatin1String(n)).Habilitado = ligado;
}

}   // namespace

TnVyrDPConsultaGeralEmpresa::TnVyrDPConsultaGeralEmpresa(QObject* owner) : TnDMPowerParamTab(owner) {
    ParametrosAcima = true;
    npqPowerParam.Caption = QStringLiteral("Geral");
    npqPowerParam.Adicionar("pCodigoEmpresa", "Empresa", ntcDefault, ftInteger, true);
    npqPowerParamEmpresa.Caption = npqPowerParamEstab.Caption = npqPowerParamSocio.Caption =
        QStringLiteral("Consulta Geral Empresa");
    // These items are named by hand and filled one by one in CarregarEmpresa, unlike the branch
    // and partner sets, which Montar creates from the column lists.
    npqPowerParamEmpresa.Adicionar("pEmpresa", "Empresa");
    npqPowerParamEmpresa.Adicionar("pCodigoContadorResp", "Contador Responsável");
    npqPowerParamEmpresa.Adicionar("pCodigoSocioResp", "Sócio Responsável");
    TnItemPowerParam& enquadramento = npqPowerParamEmpresa.Adicionar(
        "pTipoEnquadramento", QStringLiteral("Tipo Enquadramento na Junta Comercial"), ntcComboBox);
    // The stored number is set as the item's value and the list supplies its text: 2 reads
    // "Empresa de Pequeno Porte".
    enquadramento.NomesValores = Lista("Normal=1;Empresa de Pequeno Porte=2;MicroEmpresa=3");
    enquadramento.Hint = enquadramento.Caption;
    // DepoisConfigurar builds the grid names from these, for example "GradeEstab", so they must be
    // set before the form is configured.
    nClientDataSetEstab->setObjectName(QStringLiteral("Estab"));
    nClientDataSetSocio->setObjectName(QStringLiteral("Socio"));
    nClientDataSetContato->setObjectName(QStringLiteral("Contato"));
    nClientDataSetSituacao->setObjectName(QStringLiteral("Situacao"));
    Montar(*nClientDataSetEstab, npqPowerParamEstab, ColunasEstab);
    Montar(*nClientDataSetSocio, npqPowerParamSocio, ColunasSocio);
    // Added ahead of Campos, which creates the table with the fields it finds; this is the
    // contacts' one numeric column and also their first.
    nVyrCampoPainel(*nClientDataSetContato, "TIPOCONTATO", ftSmallint, "Tipo Contato", 10).Definicao.NomesValores =
        Lista(TiposContato);
    Campos(*nClientDataSetContato, {{"CONTATOCODIGO", "Contato", 8},
                                    {"CONTATONOME", "Nome", 30},
                                    {"CONTATOEMAIL", "E-mail", 30},
                                    {"TELEFONE", "Telefone", 20},
                                    {"OBSERVFONECONTATO", "Observação", 30}});
    TnClientDataSet& s = *nClientDataSetSituacao;
    s.nLogChanges = false;
    // Kept in the row but not shown, as all rows belong to the company chosen.
    nVyrCampoPainel(s, "CODIGOEMPRESA", ftSmallint, "Empresa").Visible = false;
    nVyrCampoPainel(s, "CODIGOESTAB", ftSmallint, "Matriz / Filial", 8);
    nVyrCampoPainel(s, "DATAEVENTO", ftDate, "Data Evento", 10);
    nVyrCampoPainel(s, "TIPOEVENTO", ftSmallint, "Tipo Evento", 16).Definicao.Dicionario =
        QStringLiteral("DICTIPOEVENTOHISTORICO");
    nVyrCampoPainel(s, "MOTIVO", ftSmallint, "Motivo", 16).Definicao.Dicionario = QStringLiteral("DICMOTIVOHISTORICO");
    nVyrCampoPainel(s, "ANOTACOES", ftString, "Anotações", 40, 500);
    nVyrCampoPainel(s, "NOMEUSUARIO", ftString, "Usuário", 12, 30);
    nVyrCampoPainel(s, "DATAHORALCTO", ftDateTime, "Data Hora Lançamento", 17);
    // Runs after the fields have received their dictionary names and before the table is created
    // from them.
    for (int i = 0; i < s.FieldCount(); ++i) nAplicarDicionario(s.Fields(i));
    s.CreateDataSet();
    // The handlers are attached after the tables are created, so building the tables does not run
    // them.
    nClientDataSetEstab->AfterScroll = [this](TnClientDataSet&) { nClientDataSetEstabAfterScroll(); };
    nClientDataSetSocio->AfterScroll = [this](TnClientDataSet&) { nClientDataSetSocioAfterScroll(); };
}

TnPerModulos TnVyrDPConsultaGeralEmpresa::Modulos() { return nVyrModulosConsultaGeral(); }

TnDefinicaoForm TnVyrDPConsultaGeralEmpresa::Definicao() {
    TnDefinicaoForm d = nVyrDefinicaoPainel("Consulta Geral de Empresas");
    d.DataSet.Caption = QStringLiteral("Geral");
    return d;
}

void TnVyrDPConsultaGeralEmpresa::DepoisConfigurar(TnFormulario& form) {
    TnDMPowerParamTab::DepoisConfigurar(form);
    form.ExibirParametros(CriarTab(QStringLiteral("Empresa")), npqPowerParamEmpresa);
    // The contacts and the history come in their own order: their titles
    // show it and do not sort.
    const std::tuple<const char*, TnClientDataSet*, TnpqPowerParam*, const char*> abas[] = {
        {"Matriz/Filiais", nClientDataSetEstab, &npqPowerParamEstab, nullptr},
        {"Sócios", nClientDataSetSocio, &npqPowerParamSocio, nullptr},
        {"Contatos", nClientDataSetContato, nullptr, "CONTATOCODIGO"},
        {"Situação", nClientDataSetSituacao, nullptr, "CODIGOESTAB"},
    };
    // Tables with a display set have it placed under their grid on the same tab; the other two
    // have the tab to themselves.
    for (const auto& [caption, ds, exibicao, ordem] : abas) {
        TnTabPowerParam& aba = CriarTab(QString::fromUtf8(caption));
        TnGradeProcesso g;
        g.Nome = QStringLiteral("Grade") + ds->objectName();
        g.DataSet = ds;
        // Without a display below, the grid may take up the whole tab.
        g.Preencher = exibicao == nullptr;
        // Sorting the contacts would separate a further phone, whose code and name are blank, from
        // the contact it belongs to; the row order carries that meaning.
        g.OrdenarPorTitulo = ordem == nullptr;
        g.TituloOrdem = QString::fromLatin1(ordem);
        g.CaberColunas = ds == nClientDataSetSituacao;
        // The grid is created before the display, which goes on the same tab.
        form.CriarGrade(aba, g);
        if (exibicao) form.ExibirParametros(aba, *exibicao);
    }
}

void TnVyrDPConsultaGeralEmpresa::Executar() {
    TnDMPowerParamTab::Executar();
    const int empresa = GetAsInteger("pCodigoEmpresa");
    // Clearing comes before loading because CarregarEmpresa returns early for a company without
    // settings and would otherwise leave the last company's values in place.
    for (TnpqPowerParam* p : {&npqPowerParamEmpresa, &npqPowerParamEstab, &npqPowerParamSocio}) p->LimparValores();
    CarregarEmpresa(empresa);
    CarregarEstabs(empresa);
    CarregarSocios(empresa);
    CarregarContatos(empresa);
    CarregarSituacao(empresa);
    // There may be no form, in which case the tables and items are filled all the same. The
    // refresh comes after the loaders so that it also covers the company's items, which have no
    // scroll handler.
    if (Form()) Form()->AtualizarExibicoes();
    for (TnClientDataSet* t : {nClientDataSetEstab, nClientDataSetSocio, nClientDataSetContato, nClientDataSetSituacao})
        nVyrMensagemTabela(*this, *t);
}

// A company without settings, or whose accountant or partner is not found,
// shows those items empty.
void TnVyrDPConsultaGeralEmpresa::CarregarEmpresa(int empresa) {
    // The name is read separately from the settings, so it shows even when the company has no row
    // in CFGEMPRESAKYV.
    auto nome = ExecutarSQL(QStringLiteral("select CODIGOEMPRESA, NOMEEMPRESA from EMPRESA where CODIGOEMPRESA = :e"),
                            {empresa});
    npqPowerParamEmpresa.Param("pEmpresa").SetValue(nome->IsEmpty() ? QString() : Empresa(*nome));
    auto cfg = ExecutarSQL(QLatin1String(SqlEmpresa), {empresa});
    // The remaining items stay empty, as Executar left them.
    if (cfg->IsEmpty()) return;
    npqPowerParamEmpresa.Param("pCodigoContadorResp")
        .SetValue(nVyrCodigoNome(cfg->FieldByName("CONTADORRESPCNPJ").Value(), Texto(*cfg, "NOMECONT")));
    npqPowerParamEmpresa.Param("pCodigoSocioResp")
        .SetValue(nVyrCodigoNome(cfg->FieldByName("SOCIORESPCNPJ").Value(), Texto(*cfg, "NOMESOCIO")));
    npqPowerParamEmpresa.Param("pTipoEnquadramento").SetValue(Texto(*cfg, "TIPOENQUAD"));
}

// Refills the branch table, one row per branch in order of name. The composed texts are worked out
// here once per row, so scrolling has only to copy them.
void TnVyrDPConsultaGeralEmpresa::CarregarEstabs(int empresa) {
    TnClientDataSet& ds = *nClientDataSetEstab;
    nVyrRecarregar({&ds}, [&] {
        auto e = ExecutarSQL(QLatin1String(SqlEstabs), {empresa});
        for (e->First(); !e->Eof(); e->Next()) {
            QString filial = nVyrCodigoNome(e->FieldByName("CODIGOESTAB").Value(), Texto(*e, "NOMEESTAB"));
            // The trade name is appended just when given, giving code, name and trade name in one
            // text.
            if (!Nulo(*e, "NOMEFANTASIA")) filial += QStringLiteral(" - ") + Texto(*e, "NOMEFANTASIA");
            // The pairs name the columns that have to be composed; the others, such as
            // BAIRROENDERESTAB, have the same name in the query and in the table.
            nVyrAnexarLinha(
                ds, *e,
                {{"EMPRESA", Empresa(*e)},
                 {"FILIAL", filial},
                 {"ENDERECO", Endereco(*e, "ENDERECOESTAB", "NUMENDERESTAB", "COMPLENDERESTAB")},
                 {"ESTADO", Estado(*e, "NOMEESTADO", "SIGLAESTADO")},
                 {"MUNICIPIO", nVyrCodigoNome(e->FieldByName("CODIGOMUNIC").Value(), Texto(*e, "NOMEMUNIC"))},
                 {"CXPOSTAL", CaixaPostal(*e)},
                 {"TELEFONE", nVyrTextoFone(Texto(*e, "DDDFONE"), Texto(*e, "NUMEROFONE"))},
                 {"FAX", nVyrTextoFone(Texto(*e, "DDDFAX"), Texto(*e, "NUMEROFAX"))},
                 {"INSCRICAOFEDERAL", InscricaoFederal(*e)},
                 {"NATUREZAJURIDICA", NaturezaJuridica(*e)},
                 {"ATIVIDADEFEDERAL", ComDescricao(*e, "CODIGOATIVFEDERAL", "DESCRATIVFEDESTAB")},
                 {"REGISTRO", Registro(*e)},
                 {"ATIVIDADEESTADUAL", ComDescricao(*e, "CODIGOATIVESTAD", "DESCRATIVESTESTAB")},
                 {"ATIVIDADEMUNICIPAL", ComDescricao(*e, "CODIGOATIVMUNIC", "DESCRATIVMUNESTAB")},
                 {"TABELAFERIADO",
                  nVyrCodigoNome(e->FieldByName("CODIGOTABFERIADO").Value(), Texto(*e, "DESCRTABELAFERIADO"))}});
        }
    });
    // Called directly so that the display matches the current row once loading is over, and is
    // blanked when the company has no branch.
    nClientDataSetEstabAfterScroll();
}

// Works as CarregarEstabs does, with the partner's own address columns. The state is composed
// three times, for the address, the identity document and the birthplace.
void TnVyrDPConsultaGeralEmpresa::CarregarSocios(int empresa) {
    TnClientDataSet& ds = *nClientDataSetSocio;
    nVyrRecarregar({&ds}, [&] {
        auto s = ExecutarSQL(QLatin1String(SqlSocios), {empresa});
        for (s->First(); !s->Eof(); s->Next())
            nVyrAnexarLinha(
                ds, *s,
                {{"EMPRESA", Empresa(*s)},
                 {"SOCIO", nVyrCodigoNome(s->FieldByName("CODIGOSOCIO").Value(), Texto(*s, "NOMESOCIO"))},
                 {"INSCRICAOFEDERAL", InscricaoFederal(*s)},
                 {"ENDERECO", Endereco(*s, "ENDERECOSOCIO", "NUMENDERSOCIO", "COMPLENDERSOCIO")},
                 {"ESTADO", Estado(*s, "NOMEESTADO", "SIGLAESTADO")},
                 {"MUNICIPIO", nVyrCodigoNome(s->FieldByName("CODIGOMUNIC").Value(), Texto(*s, "NOMEMUNIC"))},
                 {"TELEFONE", nVyrTextoFone(Texto(*s, "DDDFONE"), Texto(*s, "NUMEROFONE"), Texto(*s, "RAMAL"))},
                 {"FAX", nVyrTextoFone(Texto(*s, "DDDFAX"), Texto(*s, "NUMEROFAX"))},
                 {"ESTADORG", Estado(*s, "NOMEESTADOORG", "SIGLAESTADORG")},
                 {"ESTADONASC", Estado(*s, "NOMEESTADONASC", "SIGLAESTADONASC")},
                 {"MUNICIPIONASC",
                  nVyrCodigoNome(s->FieldByName("CODIGOMUNICNASC").Value(), Texto(*s, "NOMEMUNICNASC"))}});
    });
    // Besides filling the display this settles which items are enabled, also when no partner was
    // found.
    nClientDataSetSocioAfterScroll();
}

// A contact's kind, code, name and e-mail show on its first row only: its
// further phones follow under it. Worked out as the rows are read, each from
// the one before, so nothing of one reading is left for the next.
void TnVyrDPConsultaGeralEmpresa::CarregarContatos(int empresa) {
    TnClientDataSet& ds = *nClientDataSetContato;
    nVyrRecarregar({&ds}, [&] {
        auto c = ExecutarSQL(QLatin1String(SqlContatos), {empresa});
        QString anterior;
        for (c->First(); !c->Eof(); c->Next()) {
            const QString codigo = Texto(*c, "CODIGOCONTATO");
            // Comparing with the previous row is enough because the query orders by contact code,
            // which keeps a contact's phones together. Contact 5 with two phones followed by
            // contact 8 gives the codes 5, blank and 8.
            const bool outroFone = codigo == anterior;
            anterior = codigo;
            // The order of the tests decides: a repeated contact is a further phone whatever else
            // it has, and one with both a partner and a branch counts as the partner's.
            const TnTipoContato tipo = outroFone                   ? tcOutroFone
                                       : !Nulo(*c, "CODIGOSOCIO") ? tcSocio
                                       : !Nulo(*c, "CODIGOESTAB") ? tcFilial
                                                                  : tcEmpresa;
            // The phone is composed on every row, further phones included, while the columns that
            // identify the contact are blanked after its first.
            nVyrAnexarLinha(ds, *c,
                            {{"TIPOCONTATO", int(tipo)},
                             {"CONTATOCODIGO", outroFone ? QString() : codigo},
                             {"CONTATONOME", outroFone ? QString() : Texto(*c, "NOMECONTATO")},
                             {"CONTATOEMAIL", outroFone ? QString() : Texto(*c, "EMAIL")},
                             {"TELEFONE", nVyrTextoFone(Texto(*c, "DDD"), Texto(*c, "FONE"), Texto(*c, "RAMAL"))}});
        }
    });
}

// Nothing is composed here, since the query's columns have the names of the table's fields. The
// event type and reason stay numbers, and their fields carry a dictionary name.
void TnVyrDPConsultaGeralEmpresa::CarregarSituacao(int empresa) {
    TnClientDataSet& ds = *nClientDataSetSituacao;
    nVyrRecarregar({&ds}, [&] {
        auto h = ExecutarSQL(QLatin1String(SqlSituacao), {empresa});
        for (h->First(); !h->Eof(); h->Next()) nVyrAnexarLinha(ds, *h);
    });
}

// Amounts with their thousands separators, every other value as typed.
void TnVyrDPConsultaGeralEmpresa::Exibir(const TnClientDataSet& ds, TnpqPowerParam& conjunto) {
    // The loop runs over the display items, not the fields, so each item must have a field of its
    // name: tENDERECO reads ENDERECO.
    for (int i = 0; i < conjunto.GetCount(); ++i) {
        TnItemPowerParam& item = conjunto.GetParams(i);
        const TnField& f = ds.FieldByName(item.Nome.mid(1));
        // An empty table blanks the items, so a company without branches or partners shows no
        // values from the one before.
        item.SetValue(ds.IsEmpty() ? QString() : f.DataType() == ftFMTBcd ? f.DisplayText() : f.Text());
    }
}

void TnVyrDPConsultaGeralEmpresa::nClientDataSetEstabAfterScroll() {
    Exibir(*nClientDataSetEstab, npqPowerParamEstab);
    if (Form()) Form()->AtualizarExibicoes();
}

void TnVyrDPConsultaGeralEmpresa::nClientDataSetSocioAfterScroll() {
    Exibir(*nClientDataSetSocio, npqPowerParamSocio);
    // Comes after the values are copied and before the refresh, so a single refresh shows both the
    // new values and the new enabled state.
    SetarEnabledCamposPorTipoInscr();
    if (Form()) Form()->AtualizarExibicoes();
}

void TnVyrDPConsultaGeralEmpresa::SetarEnabledCamposPorTipoInscr() {
    const TnClientDataSet& s = *nClientDataSetSocio;
    // "1" is CPF in TiposInscr, a person; with CNPJ, CNO or no partner at all the result is false.
    const bool pessoa = !s.IsEmpty() && Texto(s, "TIPOINSCR") == QLatin1String("1");
    MarcarTodos(npqPowerParamSocio, ItensPessoa, pessoa);
    // "2" is "Menor" in the list of MAIORMENORIDADE. A person of age enables the personal items
    // alone, a minor enables the representative's too, and a partner with a CNPJ enables neither
    // group.
    MarcarTodos(npqPowerParamSocio, ItensRepresentante, pessoa && Texto(s, "MAIORMENORIDADE") == QLatin1String("2"));
}

N_REGISTRAR_CLASSE(TnVyrDPConsultaGeralEmpresa)
