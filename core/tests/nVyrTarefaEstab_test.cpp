// Tasks per establishment, the responsible user per establishment, the
// suite's stand-in registers and the module's menu entries of these classes.
#include "nMenuAcoes_U.h"
#include "nMensagens_U.h"
#include "nVyrTesteTarefas.h"

namespace {

// Adds two tasks to the seeded plan with period codes 2 and 3, so that the day limits 10 and 15
// can be tried beside the 7 and 31 of the plan's own tasks.
class TarefaEstab : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        SemearPlano();
        Executar("insert into TAREFA (CODIGOTAREFA, TIPOTAREFA, CLASSIFTAREFA, DESCRTAREFA, DESCRTAREFARESUM, "
                 "PERIODOTAREFA, PERIODOTAREFADIA, VCTOSABDOMFER) values "
                 "(7, 2, '2.03', 'Guia do FGTS', 'FGTS', 2, 0, 0), (8, 2, '2.04', 'Vale Transporte', 'VT', 3, 0, 0)");
    }
    TnClientDataSet& Registro(const char* classe = "TnVyrDMTarefaEstab") { return *Abrir(classe).nClientDataSet; }

    // Fills a new row but doesn't save it. The data set is left in insertion, and the caller must
    // save or cancel before starting another row. A day or user not given is set to null.
    static void Nova(TnClientDataSet& ds, int empresa, int estab, int tarefa, const QVariant& dia = {},
                     const QVariant& usuario = {}) {
        ds.Append();
        ds.FieldByName("CODIGOEMPRESA").SetValue(empresa);
        ds.FieldByName("CODIGOESTAB").SetValue(estab);
        ds.FieldByName("CODIGOTAREFA").SetValue(tarefa);
        ds.FieldByName("PERIODOTAREFADIA").SetValue(dia);
        ds.FieldByName("CODIGOUSUARIORESP").SetValue(usuario);
    }
};

TEST_F(TarefaEstab, OnlyAnalyticTasksWithADayWithinTheirPeriod) {
    TnClientDataSet& ds = Registro();
    // Only the field name and the message pattern are fixed here. Each refused case fills in its
    // own limit and the field's label.
    const QString limite = "PERIODOTAREFADIA: " + nMensagem("nVyrSValorPeriodoDiaInvalido");
    // Each limit is tried at its last valid day and one day beyond, such as 7 and 8 for task 3.
    // The valid day goes to branch 1 and the excess to branch 2, so a refusal can't come from a
    // repeated key. Since the day 8 was refused, branch 2 and task 3 are free for the later case
    // without a day. Task 1 is a title and is refused whatever the day.
    const struct {
        int Estab, Tarefa;
        QVariant Dia;
        QString Esperado;
    } casos[] = {
        {1, 1, {}, "CODIGOTAREFA: " + nMensagem("nVyrSTipoNotSintetico")},
        {1, 3, 7, "ok"},   {2, 3, 8, nFormatar(limite, {"7", "Dia Tarefa"})},
        {1, 7, 10, "ok"},  {2, 7, 11, nFormatar(limite, {"10", "Dia Tarefa"})},
        {1, 8, 15, "ok"},  {2, 8, 16, nFormatar(limite, {"15", "Dia Tarefa"})},
        {1, 2, 31, "ok"},  {2, 2, 32, nFormatar(limite, {"31", "Dia Tarefa"})},
        {2, 3, {}, "ok"},  {1, 6, 5, "ok"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("filial %1 tarefa %2").arg(c.Estab).arg(c.Tarefa).toStdString());
        Nova(ds, 1, c.Estab, c.Tarefa, c.Dia);
        EXPECT_EQ(Gravar(ds), c.Esperado);
        // Refused rows stay in insertion and have to be dropped before the next case appends its
        // own.
        if (ds.State() != dsBrowse) ds.Cancel();
    }
    // A task without a period keeps no day of its own.
    EXPECT_TRUE(Valor("TAREFAESTAB", "PERIODOTAREFADIA", "CODIGOESTAB = 1 and CODIGOTAREFA = 6").isNull());
    // A day left empty is stored as null, neither zero nor a day taken from the task.
    EXPECT_TRUE(Valor("TAREFAESTAB", "PERIODOTAREFADIA", "CODIGOESTAB = 2 and CODIGOTAREFA = 3").isNull());
    EXPECT_EQ(Valor("TAREFAESTAB", "PERIODOTAREFADIA", "CODIGOESTAB = 1 and CODIGOTAREFA = 2").toInt(), 31);
    // The same pair twice is the database's to refuse.
    Nova(ds, 1, 1, 3);
    // Refusals by the register start with the field's name. This prefix marks an error that came
    // from the database, whose wording isn't compared.
    EXPECT_EQ(Gravar(ds).left(6), "erro: ");
}

// Each refused case has one code that doesn't exist, and the refusal must name that field. The
// last case is valid throughout and shows that the others fail only for their own code.
TEST_F(TarefaEstab, RowNamesAnExistingCompanyEstablishmentTaskAndUser) {
    TnClientDataSet& ds = Registro();
    const struct {
        int Empresa, Estab, Tarefa;
        QVariant Usuario;
        const char* Campo;
    } casos[] = {
        {2, 1, 2, {}, "CODIGOEMPRESA"}, {1, 3, 2, {}, "CODIGOESTAB"},    {1, 1, 99, {}, "CODIGOTAREFA"},
        {1, 1, 2, 9, "CODIGOUSUARIORESP"}, {1, 2, 2, 2, "ok"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Campo);
        Nova(ds, c.Empresa, c.Estab, c.Tarefa, {}, c.Usuario);
        // Keeps the text before the first colon, which is the field's name in a refusal. A
        // successful save has no colon, so "ok" comes through whole and fits the same comparison.
        EXPECT_EQ(Gravar(ds).section(':', 0, 0), c.Campo);
        if (ds.State() != dsBrowse) ds.Cancel();
    }
}

TEST_F(TarefaEstab, ExpectedTimeTypedAndShownAsHoursAndMinutes) {
    // Opened before the row exists, so that finding the row here at the end proves the query
    // follows the register.
    TnDMDataSet& consulta = Abrir("TnVyrDCTarefaEstab");
    TnClientDataSet& ds = Registro();
    Nova(ds, 1, 1, 2);
    TnField& previsao = ds.FieldByName("PREVISAOHORA");
    // The value is kept in minutes: "1:30" is 60 + 30 = 90 and "12:" is 12 x 60 = 720. A number
    // without a colon is taken as minutes already, so "90" also shows 01:30. Empty text gives null
    // and shows nothing, not 00:00.
    const struct {
        const char* Digitado;
        QVariant Gravado;
        const char* Mostrado;
    } casos[] = {{"1:30", 90, "01:30"}, {"0:05", 5, "00:05"}, {"12:", 720, "12:00"}, {"90", 90, "01:30"},
                 {"", {}, ""}};
    // The texts go one after another into the same unsaved row, so each must fully replace the one
    // before it.
    for (const auto& c : casos) {
        previsao.SetAsString(c.Digitado);
        EXPECT_EQ(previsao.Value(), c.Gravado) << c.Digitado;
        EXPECT_EQ(previsao.DisplayText(), c.Mostrado) << c.Digitado;
    }
    // Minutes past 59 aren't carried into the hours. The text is refused as it is typed, before
    // any save.
    EXPECT_THROW(previsao.SetAsString("1:75"), EnField);
    EXPECT_THROW(previsao.SetAsString("uma hora"), EnField);
    // The cases ended with an empty value, so a good one is typed again for the save.
    previsao.SetAsString("1:30");
    ASSERT_EQ(Gravar(ds), "ok");
    EXPECT_EQ(Valor("TAREFAESTAB", "PREVISAOHORA", "CODIGOTAREFA = 2").toInt(), 90);
    TnClientDataSet& lista = *consulta.nClientDataSet;
    ASSERT_TRUE(lista.Locate("CODIGOEMPRESA;CODIGOESTAB;CODIGOTAREFA", {1, 1, 2}));
    EXPECT_EQ(lista.FieldByName("PREVISAOHORA").DisplayText(), "01:30");
}

TEST_F(TarefaEstab, ResponsibleUserPerEstablishment) {
    TnDMDataSet& consulta = Abrir("TnVyrDCCfgEstabVyr");
    TnClientDataSet& ds = Registro("TnVyrDMCfgEstabVyr");
    ds.Append();
    ds.FieldByName("CODIGOEMPRESA").SetValue(1);
    ds.FieldByName("CODIGOESTAB").SetValue(2);
    // User 9 doesn't exist. The refused row stays in insertion, so correcting the user is enough
    // to save it.
    ds.FieldByName("CODIGOUSUARIO").SetValue(9);
    EXPECT_EQ(Gravar(ds).section(':', 0, 0), "CODIGOUSUARIO");
    ds.FieldByName("CODIGOUSUARIO").SetValue(2);
    ASSERT_EQ(Gravar(ds), "ok");
    EXPECT_EQ(Valor("CFGESTABVYR", "CODIGOUSUARIO", "CODIGOEMPRESA = 1 and CODIGOESTAB = 2").toInt(), 2);
    EXPECT_EQ(consulta.nClientDataSet->RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName("CODIGOUSUARIO").DisplayLabel, "Usuário Responsável");
}

// The module's menu knows these classes by these names and places.
TEST_F(TarefaEstab, MenuEntriesOfTheTaskRegisters) {
    // The second list is built for another module and must hold none of these entries.
    TnActionList acoes, outroModulo;
    nMontarAcoes(acoes, TnPerModulos{npmVyr}, {});
    nMontarAcoes(outroModulo, TnPerModulos{npmFinanceiro}, {});
    const struct {
        const char* Classe;
        const char* Categoria;
        const char* Caption;
        int Indice;
        const char* Atalho;
        int Imagem;
        // In the table below the one entry with a separator is also the one whose category carries
        // a hyphen, in "05 -Tarefas".
        bool Separador, Menu;
        const char* CadCons;
        QStringList Relatorios;
    } casos[] = {
        {"TnVyrDMTarefa", "01 Cadastros\\05 Tarefas", "Tarefas", 10, "Shift+Ctrl+T", 165, false, true, "nVyrDCTarefa",
         {"nVyrRRTarefa"}},
        {"TnVyrDCTarefa", "01 Cadastros\\05 Tarefas\\00 Consultas", "Tarefas", 20, "", -1, false, false,
         "nVyrDMTarefa", {}},
        {"TnVyrDCTarefaRelatorio", "01 Cadastros\\05 Tarefas\\00 Consultas", "Tarefas", 25, "", -1, false, false,
         "nVyrDMTarefa", {}},
        {"TnVyrDMTarefaEstab", "01 Cadastros\\05 -Tarefas", "Tarefas por Filial", 30, "", -1, true, true,
         "nVyrDCTarefaEstab", {"nVyrRREstabTarefa", "nVyrRRTarefaEstab", "nVyrRREmpresaTarefaporUsuario"}},
        {"TnVyrDCTarefaEstab", "01 Cadastros\\05 Tarefas\\00 Consultas", "Tarefas por Filial", 20, "", -1, false,
         false, "nVyrDMTarefaEstab", {}},
        {"TnVyrDMCfgEstabVyr", "10 Configurações", "Usuário Responsável", 2, "", -1, false, true, "nVyrDCCfgEstabVyr",
         {"nVyrRRUsuarioResponsavel"}},
        {"TnVyrDCCfgEstabVyr", "10 Configurações\\00 Consultas", "Usuário Responsável", 20, "", -1, false, false,
         "nVyrDMCfgEstabVyr", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Classe);
        // An action is named after its class with "act" in front, so renaming a class also renames
        // its menu entry.
        const QString nome = QStringLiteral("act") + c.Classe;
        EXPECT_EQ(outroModulo.FindAction(nome), nullptr);
        const TnAction* a = acoes.FindAction(nome);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->Category, QString::fromUtf8(c.Categoria));
        EXPECT_EQ(a->Caption, QString::fromUtf8(c.Caption));
        EXPECT_EQ(a->Index, c.Indice);
        EXPECT_EQ(a->ShortCut, c.Atalho);
        EXPECT_EQ(a->ImageIndex, c.Imagem);
        EXPECT_EQ(a->Separador, c.Separador);
        EXPECT_EQ(a->CriarMenu, c.Menu);
        int doMesmo = 0;
        // FindAction gives back one action at most and would hide a class registered twice, so the
        // matches are counted over the whole list.
        for (int i = 0; i < acoes.Count(); ++i) doMesmo += acoes[i].NomeClasse == c.Classe;
        EXPECT_EQ(doMesmo, 1);
        const TnDefinicaoForm& def = nFindClass(c.Classe)->Definicao();
        // A register names its query here and the query names its register, both without the
        // leading T of the class. TnVyrDMTarefaEstab, for example, points to nVyrDCTarefaEstab.
        EXPECT_EQ(def.DataSet.CadCons, c.CadCons);
        EXPECT_EQ(def.DataSet.Relatorios, c.Relatorios);
    }
}

// ---------------------------------------------------------------- suite stand-ins
TEST_F(TarefaEstab, UsersRegisterKeepsNoPasswords) {
    TnClientDataSet& ds = Registro("TnKyvDMUsuario");
    // The register has no such field at all, so the hash can't reach a form or a query built on
    // it.
    EXPECT_EQ(ds.FindField("SENHAHASH"), nullptr);
    // Written straight to the table, because the register offers no way to do it. Saving another
    // field of the same user must then leave the hash as it was.
    Executar("update USUARIO set SENHAHASH = 'hash-da-ana' where CODIGOUSUARIO = 1");
    ASSERT_TRUE(ds.Locate("CODIGOUSUARIO", {1}));
    ds.Edit();
    ds.FieldByName("NOMEUSUARIOCOMPL").SetValue("Ana Lima");
    ASSERT_EQ(Gravar(ds), "ok");
    EXPECT_EQ(Valor("USUARIO", "SENHAHASH", "CODIGOUSUARIO = 1").toString(), "hash-da-ana");
    ds.Append();
    // Users 1 and 2 exist, so the next code, 3, is proposed.
    EXPECT_EQ(ds.FieldByName("CODIGOUSUARIO").AsInteger(), 3);
    ds.FieldByName("NOMEUSUARIO").SetValue("ANA");
    EXPECT_EQ(Gravar(ds).section(':', 0, 0), "NOMEUSUARIO");   // logins differ in any letter case
    ds.FieldByName("NOMEUSUARIO").SetValue("carla");
    ASSERT_EQ(Gravar(ds), "ok");
    // A user created here has no password hash, yet is stored as active.
    EXPECT_TRUE(Valor("USUARIO", "SENHAHASH", "CODIGOUSUARIO = 3").isNull());
    EXPECT_EQ(Valor("USUARIO", "ATIVO", "CODIGOUSUARIO = 3").toInt(), 1);
}

TEST_F(TarefaEstab, HolidayTableWithItsHolidaysAndTheEstablishmentsThatUseIt) {
    TnDMDataSet& tabelas = Abrir("TnKyvDMTabelaFeriado");
    TnClientDataSet& ds = *tabelas.nClientDataSet;
    ds.Append();
    ds.FieldByName("DESCRTABELAFERIADO").SetValue("Municipal");
    // The table has to be stored before its holidays, which take its code below.
    ASSERT_EQ(Gravar(ds), "ok");
    // The holidays are a data module of their own, found by name once their table is open. The
    // cast below isn't checked at run time, so the name must keep belonging to a TnDMDataSet.
    auto* feriados = FindGlobalDataModule("nKyvDMFeriado");
    ASSERT_NE(feriados, nullptr);
    TnClientDataSet& f = *static_cast<TnDMDataSet*>(feriados)->nClientDataSet;
    EXPECT_EQ(f.RecordCount(), 0);
    f.Append();
    EXPECT_EQ(f.FieldByName("CODIGOTABFERIADO").AsInteger(), 1);   // the table's own
    f.FieldByName("DATAFERIADO").SetAsString("25/01/2025");
    f.FieldByName("DESCRFERIADO").SetValue("Aniversário da cidade");
    ASSERT_EQ(Gravar(f), "ok");
    EXPECT_FALSE(Valor("FERIADO", "DESCRFERIADO", "CODIGOTABFERIADO = 1").isNull());

    TnClientDataSet& estab = Registro("TnKyvDMEstab");
    ASSERT_TRUE(estab.Locate("CODIGOEMPRESA;CODIGOESTAB", {1, 2}));
    estab.Edit();
    // Only holiday table 1 was stored, so 2 is refused. The row stays in edit and is saved once
    // the code is corrected.
    estab.FieldByName("CODIGOTABFERIADO").SetValue(2);
    EXPECT_EQ(Gravar(estab).section(':', 0, 0), "CODIGOTABFERIADO");
    estab.FieldByName("CODIGOTABFERIADO").SetValue(1);
    ASSERT_EQ(Gravar(estab), "ok");
    estab.Append();
    // There is no company 5. The other fields are filled in so that the company is what the
    // refusal names.
    estab.FieldByName("CODIGOEMPRESA").SetValue(5);
    estab.FieldByName("CODIGOESTAB").SetValue(1);
    estab.FieldByName("NOMEESTAB").SetValue("Sem empresa");
    EXPECT_EQ(Gravar(estab).section(':', 0, 0), "CODIGOEMPRESA");
    estab.Cancel();

    TnClientDataSet& empresas = Registro("TnKyvDMEmpresa");
    empresas.Append();
    // The establishment refused above left no company 5 behind: the proposal is still 2, the one
    // after the seeded company.
    EXPECT_EQ(empresas.FieldByName("CODIGOEMPRESA").AsInteger(), 2);
    empresas.FieldByName("NOMEEMPRESA").SetValue("Oficina Central");
    ASSERT_EQ(Gravar(empresas), "ok");
    EXPECT_EQ(Valor("EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = 2").toString(), "Oficina Central");
}

}  // namespace
