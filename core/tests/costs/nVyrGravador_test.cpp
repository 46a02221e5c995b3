// The record writer over the monthly totals: a row per object found by its
// key fields, updated when there and inserted when not, absent values left
// alone; an undeclared column or a key without a value refused.
#include "nDecimal_U.h"
#include "nGravador_U.h"
#include "nVyrTesteTarefas.h"

namespace {

// Rows reach the writer as small objects naming their table, key fields and values; its counts and
// the table read back then show what it did with each. The constructor also accepts an object
// without a company or with another column name, so one type serves both the accepted and the
// refused cases.
class TnTotalTeste : public TnObjetoGravavel {
public:
    TnTotalTeste(int empresa, QDate mes, QVariant custo, const char* coluna = "CUSTOFIXO")
        : FEmpresa(empresa), FMes(mes), FCusto(std::move(custo)), FColuna(coluna) {
        // Both key names appear again in Valores, which carries the values to look the row up by.
        FieldsWhere.AddField(QStringLiteral("CodigoEmpresa"), ftInteger);
        FieldsWhere.AddField(QStringLiteral("DataUso"), ftDate);
    }
    QString Tabela() const override { return QStringLiteral("TOTALCUSTO"); }
    QList<QPair<QString, QVariant>> Valores() const override {
        // Company 0 becomes a null variant: the key field is still listed, but without a value.
        QList<QPair<QString, QVariant>> v{{QStringLiteral("CodigoEmpresa"), FEmpresa ? QVariant(FEmpresa) : QVariant()},
                                          {QStringLiteral("DataUso"), FMes}};
        // An invalid cost drops the column from the list instead of sending a null for it, which
        // is how a value is told to be absent.
        if (FCusto.isValid()) v.append({QString::fromLatin1(FColuna), FCusto});
        return v;
    }

private:
    int FEmpresa;
    QDate FMes;
    QVariant FCusto;
    // Only the pointer is kept, so the text must outlive the object; the string literals used here
    // do.
    const char* FColuna;
};

class Gravador : public TnTesteTarefas {
protected:
    // A null cost reads as an empty text, which keeps it apart from a stored zero, shown as 0,00.
    // The order by company and date makes the list comparable.
    QStringList Linhas() {
        auto r = ExecutarSQL("select CODIGOEMPRESA, DATAUSO, TEMPOUSO, CUSTOFIXO from TOTALCUSTO order by 1, 2");
        QStringList l;
        for (r->First(); !r->Eof(); r->Next())
            l << QStringLiteral("%1 %2 %3 %4")
                     .arg(r->Fields(0).AsString(), r->Fields(1).AsDate().toString(Qt::ISODate), r->Fields(2).AsString(),
                          r->Fields(3).IsNull() ? QString() : r->Fields(3).AsDecimal().Formatar("0.00"));
        return l;
    }
};

}  // namespace

TEST_F(Gravador, UpdatesTheRowOfTheKeyAndInsertsTheOthers) {
    // The 60 in TEMPOUSO is a value no object supplies; finding it again beside the new cost of
    // 12,50 shows that the row was updated in place, not replaced.
    Executar("insert into TOTALCUSTO (CODIGOEMPRESA, DATAUSO, TEMPOUSO, CUSTOFIXO) values (1, '2024-01-01', 60, 5)");
    const TnTotalTeste janeiro(1, QDate(2024, 1, 1), TnDecimal::DeTexto("12,5").ParaVariant());
    const TnTotalTeste fevereiro(1, QDate(2024, 2, 1), TnDecimal(7).ParaVariant());
    const TnTotalTeste ausente(2, QDate(2024, 1, 1), QVariant());
    TGravador g;
    // The result counts the inserted rows, February and company 2, while January is counted by
    // Atualizados.
    EXPECT_EQ(g.GravarLancamento({&janeiro, &fevereiro, &ausente}), 2);
    EXPECT_EQ(g.Atualizados(), 1);
    EXPECT_EQ(Linhas(), QStringList({"1 2024-01-01 60 12,50", "1 2024-02-01  7,00", "2 2024-01-01  "}));
}

TEST_F(Gravador, RefusesAnUndeclaredColumnOrAKeyWithoutValue) {
    const TnTotalTeste coluna(1, QDate(2024, 1, 1), 1, "NAOEXISTE");
    const TnTotalTeste semChave(0, QDate(2024, 1, 1), 1);
    const QList<const TnObjetoGravavel*> objetos{&coluna, &semChave};
    // Each object gets its own writer and call, since in a shared call the first exception would
    // keep the second object from being tried.
    for (const TnObjetoGravavel* o : objetos)
        EXPECT_THROW(TGravador().GravarLancamento({o}), EnErro);
    EXPECT_TRUE(Linhas().isEmpty());
}
