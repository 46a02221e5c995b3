// Usage time as users keep it: the origin of typed and edited rows, other
// users' rows only with the right (denied until granted), the import mode,
// the consult's zero codes, and the hours check against the daily target.
#include "nDireitoUsuario_U.h"
#include "nDMPowerParamGrid_U.h"
#include "nVyrTesteTarefas.h"

#include <numeric>

namespace {

// Tests run as user 1, ana. Rows are planted by SQL or typed through the register, and Linhas()
// then reads the table itself, so a refused change that still got through would show. Origins met
// here are 1 recorded, 2 typed, 3 imported and 4 altered.
class TempoUso : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        FConexao->DefinirUsuario(1, "ana", false);
    }
    // Goes past the register, which would set the origin itself and check the rights; this way a
    // row can have any origin and user.
    void Inserir(const char* dia, int usuario, int empresa, int atividade, int origem, int segundos) {
        ExecutarSQL("insert into TEMPOUSO (DATAUSO, CODIGOUSUARIO, CODIGOEMPRESA, CODIGOATIVIDADE, ORIGEMDADO, "
                    "TEMPOUSO) values (:d, :u, :e, :a, :o, :s)",
                    {QDate::fromString(dia, Qt::ISODate), usuario, empresa, atividade, origem, segundos}, false);
    }
    // Types a complete row with fixed day, company and activity. It returns "ok" or the refusal,
    // and cancels a refused row so that the dataset is ready for the next step. After an "ok" the
    // cursor is on the new row.
    static QString Digitar(TnClientDataSet& ds, int usuario, int segundos) {
        ds.Append();
        EXPECT_EQ(ds.FieldByName("CODIGOUSUARIO").AsInteger(), 1);   // starts with the logged user
        ds.FieldByName("DATAUSO").SetValue(QDate(2026, 3, 2));
        ds.FieldByName("CODIGOUSUARIO").SetValue(usuario);
        ds.FieldByName("CODIGOEMPRESA").SetValue(1);
        ds.FieldByName("CODIGOATIVIDADE").SetValue(3);
        ds.FieldByName("TEMPOUSO").SetValue(segundos);
        const QString r = Gravar(ds);
        if (ds.State() != dsBrowse) ds.Cancel();
        return r;
    }
    // Edits whichever row is current, so callers locate the row first or rely on the previous step
    // having left the cursor on it.
    static QString Editar(TnClientDataSet& ds, int segundos) {
        ds.Edit();
        ds.FieldByName("TEMPOUSO").SetValue(segundos);
        const QString r = Gravar(ds);
        if (ds.State() != dsBrowse) ds.Cancel();
        return r;
    }
    // "user|origin|seconds" of the rows, in key order.
    QStringList Linhas() {
        QStringList r;
        auto ds = ExecutarSQL("select CODIGOUSUARIO, ORIGEMDADO, TEMPOUSO from TEMPOUSO order by DATAUSO, "
                              "CODIGOUSUARIO, ORIGEMDADO");
        for (ds->First(); !ds->Eof(); ds->Next())
            r << QStringLiteral("%1|%2|%3").arg(ds->Fields(0).AsString(), ds->Fields(1).AsString(),
                                                ds->Fields(2).AsString());
        return r;
    }
    static const inline QString Recusa = QStringLiteral(
        "CODIGOUSUARIO: Você não tem permissão para alterar o tempo de uso de outro usuário.");
};

}  // namespace

TEST_F(TempoUso, TypedRowsStayTypedAndEditedRecordedRowsBecomeAltered) {
    Inserir("2026-03-01", 1, 1, 3, 1, 60);   // recorded
    Inserir("2026-03-01", 1, 1, 3, 3, 70);   // imported
    TnClientDataSet& ds = *Abrir("TnVyrDMTempoUso").nClientDataSet;
    EXPECT_EQ(Digitar(ds, 1, 3600), "ok");
    // Works on the row just typed: origin 2 survives the edit, while the recorded row further down
    // goes from 1 to 4.
    EXPECT_EQ(Editar(ds, 3700), "ok");
    ASSERT_TRUE(ds.Locate("DATAUSO;ORIGEMDADO", {QDate(2026, 3, 1), 1}));
    EXPECT_EQ(Editar(ds, 90), "ok");
    EXPECT_EQ(Linhas(), QStringList({"1|3|70", "1|4|90", "1|2|3700"}));
    // Another altered row of the same key is refused by the table.
    ASSERT_TRUE(ds.Locate("DATAUSO;ORIGEMDADO", {QDate(2026, 3, 1), 3}));
    // Editing the imported row would turn its origin into 4 as well, and the same day, user,
    // company and activity already have a row of origin 4.
    EXPECT_TRUE(Editar(ds, 80).startsWith("erro: "));
    // The user's own key columns stay as stored.
    ds.Edit();
    // The day belongs to the key and is fixed once the row is stored, even for the user's own
    // rows.
    ds.FieldByName("DATAUSO").SetValue(QDate(2026, 3, 9));
    EXPECT_EQ(Gravar(ds), "DATAUSO: O campo \"Data\" não pode ser alterado.");
    ds.Cancel();
    EXPECT_EQ(Linhas(), QStringList({"1|3|70", "1|4|90", "1|2|3700"}));
}

TEST_F(TempoUso, AnotherUsersRowsNeedTheRightWhichIsDeniedUntilGranted) {
    Inserir("2026-03-01", 2, 1, 3, 1, 60);
    TnDMDataSet& dm = Abrir("TnVyrDMTempoUso");
    TnClientDataSet& ds = *dm.nClientDataSet;
    // Adding, editing and deleting are tried in turn, as each needs the right. User 1 has no entry
    // for it yet, and no entry counts as denied.
    EXPECT_EQ(Digitar(ds, 2, 100), Recusa);
    ASSERT_TRUE(ds.Locate("CODIGOUSUARIO", {2}));
    EXPECT_EQ(Editar(ds, 100), Recusa);
    EXPECT_TRUE(Excluir(ds).contains("outro usuário"));
    EXPECT_EQ(Digitar(ds, 1, 100), "ok");   // one's own rows need none
    // The refused attempts left no trace: the planted row still has its origin 1 and its 60
    // seconds.
    EXPECT_EQ(Linhas(), QStringList({"2|1|60", "1|2|100"}));

    // Granted a deny: still refused; then granted.
    nDMDireitoUsuario.DefinirDireito(*FConexao, 1, "AlterarTempoUsoOutroUsuario", false);
    // The cursor was left on the user's own typed row, so the other user's row has to be found
    // again.
    ASSERT_TRUE(ds.Locate("CODIGOUSUARIO", {2}));
    EXPECT_EQ(Editar(ds, 100), Recusa);
    // The register stays open while the right changes, and the next edit already obeys the new
    // value.
    nDMDireitoUsuario.DefinirDireito(*FConexao, 1, "AlterarTempoUsoOutroUsuario", true);
    EXPECT_EQ(Editar(ds, 120), "ok");
    EXPECT_EQ(Excluir(ds), "ok");
    EXPECT_EQ(Linhas(), QStringList({"1|2|100"}));
}

TEST_F(TempoUso, TheImportModeSkipsTheRightsCheck) {
    TnDMDataSet& dm = Abrir("TnVyrDMTempoUso");
    // Lifts the rights check and nothing more here: the stored row still gets origin 2, as a typed
    // one does.
    dm.SetImportando(true);
    EXPECT_EQ(Digitar(*dm.nClientDataSet, 2, 100), "ok");
    EXPECT_EQ(Linhas(), QStringList({"2|2|100"}));
}

// A recorded row of a screen without a company is corrected like any
// other; a company that does not exist is still refused.
TEST_F(TempoUso, ZeroCompanyIsNoneAndAnUnknownOneIsRefused) {
    Inserir("2026-03-01", 1, 0, 3, 1, 60);
    TnClientDataSet& ds = *Abrir("TnVyrDMTempoUso").nClientDataSet;
    // Editing runs the company check as well, and code 0 has to pass it as no company.
    EXPECT_EQ(Editar(ds, 90), "ok");
    EXPECT_EQ(Linhas(), QStringList({"1|4|90"}));
    ds.Append();
    ds.FieldByName("DATAUSO").SetValue(QDate(2026, 3, 2));
    // The user is not set, as a new row already holds the logged one; the unknown company is what
    // gets refused.
    ds.FieldByName("CODIGOEMPRESA").SetValue(99);
    ds.FieldByName("CODIGOATIVIDADE").SetValue(3);
    ds.FieldByName("TEMPOUSO").SetValue(60);
    EXPECT_EQ(Gravar(ds), "CODIGOEMPRESA: Empresa não encontrado: 99");
    ds.Cancel();
}

TEST_F(TempoUso, TheConsultTakesZeroCodes) {
    Inserir("2026-03-01", 1, 0, 0, 1, 60);
    TnClientDataSet& ds = *Abrir("TnVyrDCTempoUso").nClientDataSet;
    ASSERT_EQ(ds.RecordCount(), 1);
    // The planted row has company 0 and activity 0, so the lowest value accepted by the code
    // fields must be 0.
    for (const char* campo : {"CODIGOEMPRESA", "CODIGOUSUARIO", "CODIGOATIVIDADE"})
        EXPECT_EQ(ds.FieldByName(campo).MinValue.toInt(), 0) << campo;
}

namespace {

// Runs the hours check and reads its two results: the grid, returned by Rodar(), and the summary
// lines, returned by Resumo(). The latter reads the process left in FProcesso, so it must come
// after a run.
class TotalHoras : public TempoUso {
protected:
    // Rows of the grid: "kind|day|company|activity|time|origin".
    QStringList Rodar(const QString& usuario, const char* grupo = "1") {
        // Parameters are given as text, with dates as day, month, year. Group "1" subtotals by
        // company and "2" by activity. In the rows returned, kind 1 is a single entry, 2 the
        // subtotal of a group and 3 the total of a day.
        auto& p = Processo<TnDMPowerParamGrid>("TnVyrDPVerificarTotalHoras");
        p.SetValues("pDataInicial", "01/03/2026");
        p.SetValues("pDataFim", "31/03/2026");
        p.SetValues("pCodigoUsuario", usuario);
        p.SetValues("pGrupo", grupo);
        p.ExecutarProtegido();
        QStringList r;
        TnClientDataSet& ds = *p.nClientDataSet;
        for (ds.First(); !ds.Eof(); ds.Next())
            r << QStringList{ds.FieldByName("Grupo").AsString(), ds.FieldByName("DATAUSO").AsDate().toString("dd"),
                             ds.FieldByName("CODIGOEMPRESA").AsString(), ds.FieldByName("CODIGOATIVIDADE").AsString(),
                             ds.FieldByName("TEMPOUSO").AsString(), ds.FieldByName("ORIGEMDADO").AsString()}
                     .join('|');
        return r;
    }
    QStringList Resumo() { return dynamic_cast<TnDMPowerParam&>(*FProcesso).Mensagem.Textos(); }
};

}  // namespace

TEST_F(TotalHoras, DaysWithUsageCountAgainstTheDailyTarget) {
    // The target is kept in minutes, so 480 is eight hours, while usage is kept in seconds.
    Executar("update USUARIO set HORADIARIA = 480 where CODIGOUSUARIO = 1");
    Inserir("2026-03-02", 1, 1, 3, 1, 3 * 3600);
    Inserir("2026-03-02", 1, 1, 3, 2, 1800);
    Inserir("2026-03-02", 1, 2, 4, 1, 3600);
    Inserir("2026-03-03", 1, 1, 3, 1, 8 * 3600);
    Inserir("2026-03-05", 1, 2, 3, 1, 4 * 3600);
    Inserir("2026-03-05", 2, 2, 3, 1, 9999);   // another user's
    // On day 02, company 1 has 3:00 plus 0:30 and company 2 has 1:00, which gives subtotals of
    // 3:30 and 1:00 and a day total of 4:30. Day 04 has no usage and no row, and user 2's entry is
    // left out.
    EXPECT_EQ(Rodar("1"), QStringList({"1|02|1|3|00003:00:00|1", "1|02|1|3|00000:30:00|2", "2|02|1||00003:30:00|",
                                       "1|02|2|4|00001:00:00|1", "2|02|2||00001:00:00|", "3|02|||00004:30:00|",
                                       "1|03|1|3|00008:00:00|1", "2|03|1||00008:00:00|", "3|03|||00008:00:00|",
                                       "1|05|2|3|00004:00:00|1", "2|05|2||00004:00:00|", "3|05|||00004:00:00|"}));
    // Three days of 480 minutes less 16h30 worked.
    EXPECT_EQ(Resumo(), QStringList({"Total Segundos Trabalhados: 59400", "Total Horas Trabalhadas: 00016:30:00",
                                     "Meta Diária: 00008:00:00", "Saldo de Horas Trabalhadas: 00007:30:00"}));

    // Grouped by activity; the office's target when the user has none.
    Executar("update USUARIO set HORADIARIA = null");
    // 300 minutes are five hours: three days ask for 15:00, and 16:30 worked gives a balance of
    // -1:30.
    Executar("update OPCAOSISTEMA set HORADIARIA = 300");
    EXPECT_EQ(Rodar("1", "2").mid(0, 5), QStringList({"1|02|1|3|00003:00:00|1", "1|02|1|3|00000:30:00|2",
                                                      "2|02||3|00003:30:00|", "1|02|2|4|00001:00:00|1",
                                                      "2|02||4|00001:00:00|"}));
    // The first two lines are skipped, as the hours worked are the same as before.
    EXPECT_EQ(Resumo().mid(2), QStringList({"Meta Diária: 00005:00:00", "Saldo de Horas Trabalhadas: -00001:30:00"}));
}

TEST_F(TotalHoras, AUserWithoutRowsOrTargetShowsZeros) {
    Inserir("2026-03-02", 1, 1, 3, 1, 3600);
    // One entry gives three rows: itself, its group's subtotal and the day's total.
    EXPECT_EQ(Rodar("1").size(), 3);
    // Without a target the balance stays at zero; the hour worked does not count as overtime.
    EXPECT_EQ(Resumo().mid(2), QStringList({"Meta Diária: 00000:00:00", "Saldo de Horas Trabalhadas: 00000:00:00"}));
    EXPECT_TRUE(Rodar("2").isEmpty());
    EXPECT_EQ(Resumo(), QStringList({"Total Segundos Trabalhados: 0", "Total Horas Trabalhadas: 00000:00:00",
                                     "Meta Diária: 00000:00:00", "Saldo de Horas Trabalhadas: 00000:00:00"}));
}


// The balance's colour: red while it stays under one day's target (overtime
// among it), blue past it, the window's own without a target.
TEST_F(TotalHoras, TheBalanceIsRedUnderOneDaysTargetAndBluePastIt) {
    struct Caso {
        const char* Meta;
        QList<int> HorasPorDia;
        const char* Saldo;
        const char* Cor;
    };
    // With eight hours a day, nine worked give -1:00 and seven give 1:00, both below one target
    // and so red. Three days of one hour leave 24 less 3, or 21:00, which is past it and blue.
    // Without a target there is no colour.
    const QList<Caso> casos = {
        {"480", {9}, "-00001:00:00", "red"},
        {"480", {7}, "00001:00:00", "red"},
        {"480", {1, 1, 1}, "00021:00:00", "blue"},
        {"null", {1}, "00000:00:00", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Saldo);
        // The cases reuse the same days, so the previous one's rows have to go first.
        Executar("delete from TEMPOUSO");
        // The target is pasted into the statement as text, which lets "null" clear the column.
        Executar(QStringLiteral("update USUARIO set HORADIARIA = %1 where CODIGOUSUARIO = 1").arg(c.Meta).toUtf8().constData());
        // Days are numbered from the 2nd and padded to two digits: index 0 becomes 2026-03-02.
        for (int d = 0; d < c.HorasPorDia.size(); ++d)
            Inserir(QStringLiteral("2026-03-%1").arg(d + 2, 2, 10, QChar('0')).toLatin1().constData(), 1, 1, 3, 1,
                    c.HorasPorDia[d] * 3600);
        Rodar("1");
        const auto& p = dynamic_cast<TnDMPowerParamGrid&>(*FProcesso);
        ASSERT_EQ(p.Resumo.size(), 4);
        const TnValorResumo* saldo = p.ValorResumo("Saldo de Horas Trabalhadas");
        ASSERT_NE(saldo, nullptr);
        EXPECT_EQ(saldo->Texto, c.Saldo);
        EXPECT_EQ(saldo->CorFonte, c.Cor);
        // The first summary item is the total in plain seconds: three days of one hour give 10800.
        EXPECT_EQ(p.Resumo[0].Texto, QString::number(std::accumulate(c.HorasPorDia.begin(), c.HorasPorDia.end(), 0) * 3600));
    }
}
