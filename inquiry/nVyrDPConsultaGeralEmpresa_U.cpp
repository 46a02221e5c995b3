#include "nVyrDPConsultaGeralEmpresa_U.h"

#include "nGradeProcesso_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "nVyrConsultaGeral_U.h"

namespace {

const char* const SqlEstabs =
    "select E.CODIGOEMPRESA, EM.NOMEEMPRESA, E.CODIGOESTAB, E.NOMEESTAB, "
    "EM.NOMEFANTASIA, E.TIPOINSCR, E.INSCRFEDERAL, "
    "E.DDDFONE, E.NUMEROFONE, E.DDDFAX, E.NUMEROFAX, E.EMAIL from ESTAB E "
    "inner join EMPRESA EM on EM.CODIGOEMPRESA = "
    "E.CODIGOEMPRESA where E.CODIGOEMPRESA = :pCodigoEmpresa order by "
    "E.NOMEESTAB";

const char* const SqlSocios =
    "select S.CODIGOEMPRESA, EM.NOMEEMPRESA, S.CODIGOSOCIO, S.NOMESOCIO, "
    "S.DDDFONE, S.NUMEROFONE, S.RAMAL, S.DDDFAX, "
    "S.NUMEROFAX, S.EMAIL from SOCIO S inner join EMPRESA EM on "
    "EM.CODIGOEMPRESA = S.CODIGOEMPRESA "
    "where S.CODIGOEMPRESA = :pCodigoEmpresa order by S.NOMESOCIO";

// One row per contact and phone; a contact without phones gives one row.
const char* const SqlContatos =
    "select C.CODIGOCONTATO, C.NOMECONTATO, C.EMAIL, F.DDD, F.FONE, F.RAMAL, "
    "F.OBSERVFONECONTATO, C.CODIGOESTAB, "
    "C.CODIGOSOCIO from CONTATO C left join CONTATOFONE F on F.CODIGOCONTATO = "
    "C.CODIGOCONTATO "
    "where C.CODIGOEMPRESA = :pCodigoEmpresa order by C.CODIGOCONTATO, F.DDD, "
    "F.FONE, F.RAMAL";

QString Texto(const TnClientDataSet& ds, const char* campo) { return ds.FieldByName(campo).AsString(); }

void Campos(TnClientDataSet& ds, const QList<std::tuple<const char*, const char*, int>>& campos) {
    ds.nLogChanges = false;
    for (const auto& [nome, label, largura] : campos) nVyrCampoPainel(ds, nome, ftString, label, largura, 200);
    ds.CreateDataSet();
}

}   // namespace

TnVyrDPConsultaGeralEmpresa::TnVyrDPConsultaGeralEmpresa(QObject* owner) : TnDMPowerParamTab(owner) {
    ParametrosAcima = true;
    npqPowerParam.Caption = QStringLiteral("Geral");
    npqPowerParam.Adicionar("pCodigoEmpresa", "Empresa", ntcDefault, ftInteger, true);
    npqPowerParamEmpresa.Caption = npqPowerParamEstab.Caption = npqPowerParamSocio.Caption =
        QStringLiteral("Consulta Geral Empresa");
    npqPowerParamEmpresa.Adicionar("pEmpresa", "Empresa");
    nClientDataSetEstab->setObjectName(QStringLiteral("Estab"));
    nClientDataSetSocio->setObjectName(QStringLiteral("Socio"));
    nClientDataSetContato->setObjectName(QStringLiteral("Contato"));
    Campos(*nClientDataSetEstab, {{"CODIGOESTAB", "Filial", 6},
                                  {"FILIAL", "Nome", 40},
                                  {"TELEFONE", "Telefone", 16},
                                  {"FAX", "Fax", 16},
                                  {"INSCRICAOFEDERAL", "Inscrição Federal", 22},
                                  {"EMAIL", "E-Mail", 30}});
    Campos(*nClientDataSetSocio, {{"CODIGOSOCIO", "Sócio", 6},
                                  {"SOCIO", "Nome", 40},
                                  {"TELEFONE", "Telefone", 20},
                                  {"FAX", "Fax", 16},
                                  {"EMAIL", "E-Mail", 30}});
    Campos(*nClientDataSetContato, {{"TIPOCONTATO", "Tipo Contato", 10},
                                    {"CONTATOCODIGO", "Contato", 8},
                                    {"CONTATONOME", "Nome", 30},
                                    {"CONTATOEMAIL", "E-mail", 30},
                                    {"TELEFONE", "Telefone", 20},
                                    {"OBSERVFONECONTATO", "Observação", 30}});
    for (TnpqPowerParam* p : {&npqPowerParamEstab, &npqPowerParamSocio}) {
        const TnClientDataSet& ds = p == &npqPowerParamEstab ? *nClientDataSetEstab : *nClientDataSetSocio;
        for (int i = 0; i < ds.FieldCount(); ++i)
            p->Adicionar(QLatin1Char('t') + ds.Fields(i).FieldName, ds.Fields(i).Label());
    }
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
    const std::tuple<const char*, TnClientDataSet*, TnpqPowerParam*> abas[] = {
        {"Matriz/Filiais", nClientDataSetEstab, &npqPowerParamEstab},
        {"Sócios", nClientDataSetSocio, &npqPowerParamSocio},
        {"Contatos", nClientDataSetContato, nullptr},
    };
    for (const auto& [caption, ds, exibicao] : abas) {
        TnTabPowerParam& aba = CriarTab(QString::fromUtf8(caption));
        TnGradeProcesso g;
        g.Nome = QStringLiteral("Grade") + ds->objectName();
        g.DataSet = ds;
        g.Preencher = exibicao == nullptr;
        form.CriarGrade(aba, g);
        if (exibicao) form.ExibirParametros(aba, *exibicao);
    }
}

void TnVyrDPConsultaGeralEmpresa::Executar() {
    TnDMPowerParamTab::Executar();
    const int empresa = GetAsInteger("pCodigoEmpresa");
    auto nome = ExecutarSQL(QStringLiteral("select CODIGOEMPRESA, NOMEEMPRESA from "
                                           "EMPRESA where CODIGOEMPRESA = :e"),
                            {empresa});
    npqPowerParamEmpresa.Param("pEmpresa")
        .SetValue(nome->IsEmpty() ? QString() : nVyrCodigoNome(empresa, Texto(*nome, "NOMEEMPRESA")));
    CarregarEstabs(empresa);
    CarregarSocios(empresa);
    CarregarContatos(empresa);
    if (Form()) Form()->AtualizarExibicoes();
    nVyrMensagemTabela(*this, *nClientDataSetEstab);
    nVyrMensagemTabela(*this, *nClientDataSetSocio);
    nVyrMensagemTabela(*this, *nClientDataSetContato);
}

void TnVyrDPConsultaGeralEmpresa::CarregarEstabs(int empresa) {
    TnClientDataSet& ds = *nClientDataSetEstab;
    nVyrRecarregar({&ds}, [&] {
        auto e = ExecutarSQL(QLatin1String(SqlEstabs), {empresa});
        for (e->First(); !e->Eof(); e->Next()) {
            QString filial = nVyrCodigoNome(e->FieldByName("CODIGOESTAB").Value(), Texto(*e, "NOMEESTAB"));
            if (!e->FieldByName("NOMEFANTASIA").IsNull()) filial += QStringLiteral(" - ") + Texto(*e, "NOMEFANTASIA");
            nVyrAnexarLinha(
                ds, *e,
                {{"FILIAL", filial},
                 {"TELEFONE", nVyrTextoFone(Texto(*e, "DDDFONE"), Texto(*e, "NUMEROFONE"))},
                 {"FAX", nVyrTextoFone(Texto(*e, "DDDFAX"), Texto(*e, "NUMEROFAX"))},
                 {"INSCRICAOFEDERAL", Texto(*e, "TIPOINSCR") + QStringLiteral(" - ") + Texto(*e, "INSCRFEDERAL")}});
        }
    });
    nClientDataSetEstabAfterScroll();
}

void TnVyrDPConsultaGeralEmpresa::CarregarSocios(int empresa) {
    TnClientDataSet& ds = *nClientDataSetSocio;
    nVyrRecarregar({&ds}, [&] {
        auto s = ExecutarSQL(QLatin1String(SqlSocios), {empresa});
        for (s->First(); !s->Eof(); s->Next())
            nVyrAnexarLinha(
                ds, *s,
                {{"SOCIO", nVyrCodigoNome(s->FieldByName("CODIGOSOCIO").Value(), Texto(*s, "NOMESOCIO"))},
                 {"TELEFONE", nVyrTextoFone(Texto(*s, "DDDFONE"), Texto(*s, "NUMEROFONE"), Texto(*s, "RAMAL"))},
                 {"FAX", nVyrTextoFone(Texto(*s, "DDDFAX"), Texto(*s, "NUMEROFAX"))}});
    });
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
            const bool outroFone = codigo == anterior;
            anterior = codigo;
            QString tipo;
            if (!outroFone) {
                tipo = !c->FieldByName("CODIGOSOCIO").IsNull()   ? QStringLiteral("Sócio")
                       : !c->FieldByName("CODIGOESTAB").IsNull() ? QStringLiteral("Filial")
                                                                 : QStringLiteral("Empresa");
            }
            nVyrAnexarLinha(ds, *c,
                            {{"TIPOCONTATO", tipo},
                             {"CONTATOCODIGO", outroFone ? QString() : codigo},
                             {"CONTATONOME", outroFone ? QString() : Texto(*c, "NOMECONTATO")},
                             {"CONTATOEMAIL", outroFone ? QString() : Texto(*c, "EMAIL")},
                             {"TELEFONE", nVyrTextoFone(Texto(*c, "DDD"), Texto(*c, "FONE"), Texto(*c, "RAMAL"))}});
        }
    });
}

void TnVyrDPConsultaGeralEmpresa::Exibir(const TnClientDataSet& ds, TnpqPowerParam& conjunto) {
    for (int i = 0; i < ds.FieldCount(); ++i)
        conjunto.Param(QLatin1Char('t') + ds.Fields(i).FieldName)
            .SetValue(ds.IsEmpty() ? QString() : ds.Fields(i).AsString());
}

void TnVyrDPConsultaGeralEmpresa::nClientDataSetEstabAfterScroll() {
    Exibir(*nClientDataSetEstab, npqPowerParamEstab);
    if (Form()) Form()->AtualizarExibicoes();
}

void TnVyrDPConsultaGeralEmpresa::nClientDataSetSocioAfterScroll() {
    Exibir(*nClientDataSetSocio, npqPowerParamSocio);
    if (Form()) Form()->AtualizarExibicoes();
}

N_REGISTRAR_CLASSE(TnVyrDPConsultaGeralEmpresa)
