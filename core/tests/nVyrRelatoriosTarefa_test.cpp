// The reports of the task registers: each one the registers list is
// registered and fits the data set it walks, and its bands say what an office
// expects of each row. The layout itself is the report engine's.
#include "nRegistroRelatorio_U.h"
#include "nRelatorioContexto_U.h"
#include "nVyrTesteTarefas.h"

namespace {

// The current row of the walked data set, as the engine's context gives it.
class TnContextoLinha : public TnContextoRelatorio {
public:
    TnContextoLinha(const TnRelatorio& r, TnClientDataSet& ds) : FRel(r), FDs(ds) {}
    const TnRelatorio& Relatorio() const override { return FRel; }
    QString Variavel(const QString&) const override { return {}; }
    TnField* Campo(const QString& nome, const QString&) const override { return FDs.FindField(nome); }
    TnDecimal Soma(const QString&, TnEscopoTotal, int) const override { return {}; }
    int Contagem(TnEscopoTotal, int) const override { return 0; }
    QString ValorGrupo(int) const override { return {}; }
    int Pagina() const override { return 1; }
    const TnBandaRelatorio* Banda() const override { return nullptr; }
    int NivelBanda() const override { return -1; }
    QString Caption(const QString&) const override { return {}; }
    void AdicionarMensagem(const QString&) const override {}

private:
    const TnRelatorio& FRel;
    TnClientDataSet& FDs;
};

class RelatoriosTarefa : public TnTesteTarefas {
protected:
    // The texts of the band's visible labels for the current row, after its
    // before-print event; totals as "#".
    static QStringList Textos(const TnBandaRelatorio& banda, const TnContextoRelatorio& c) {
        TnEventoBanda e{c, banda};
        if (banda.AntesImprimir) banda.AntesImprimir(e);
        QStringList r;
        for (const TnRotuloRelatorio& rotulo : banda.Rotulos) {
            if (!rotulo.Visivel) continue;
            QString t;
            if (e.Textos.contains(rotulo.Nome.toLower())) t = e.Textos.value(rotulo.Nome.toLower());
            else if (rotulo.Tipo == ntrTexto) t = rotulo.Texto;
            else if (rotulo.Tipo == ntrCampo) t = c.Texto(rotulo.Texto);
            else if (rotulo.Tipo == ntrExpressao) t = rotulo.Expressao(c);
            else t = "#";
            r << t;
        }
        return r;
    }
    static QString Linha(const TnBandaRelatorio& banda, const TnContextoRelatorio& c) {
        QStringList t = Textos(banda, c);
        t.removeAll(QString());
        return t.join(" | ");
    }
};

TEST_F(RelatoriosTarefa, EveryListedReportFitsItsRegister) {
    int vistos = 0;
    for (const char* classe : {"TnVyrDMTarefa", "TnVyrDMTarefaEstab", "TnVyrDMCfgEstabVyr"}) {
        TnClientDataSet& ds = *Abrir(classe).nClientDataSet;
        for (const QString& nome : nFindClass(classe)->Definicao().DataSet.Relatorios) {
            SCOPED_TRACE(nome.toStdString());
            const TnRelatorioRegistrado* registrado = nFindRelatorio(nome);
            ASSERT_NE(registrado, nullptr);
            const TnRelatorio r = registrado->Criar();
            EXPECT_EQ(r.Nome, nome);
            EXPECT_FALSE(r.Titulo.isEmpty());
            EXPECT_EQ(r.DataSet, ds.objectName());
            for (const QString& campo : r.Ordem.split(';', Qt::SkipEmptyParts)) EXPECT_NE(ds.FindField(campo), nullptr);
            QList<const TnBandaRelatorio*> bandas{&r.CabecalhoPagina, &r.Detalhe, &r.Sumario};
            for (const TnGrupoRelatorio& g : r.Grupos) {
                const bool agrupa = g.Campo.isEmpty() ? bool(g.Expressao) : ds.FindField(g.Campo) != nullptr;
                EXPECT_TRUE(agrupa) << g.Nome.toStdString();
                bandas << &g.Cabecalho << &g.Rodape;
            }
            for (const TnBandaRelatorio* b : bandas)
                for (const TnRotuloRelatorio& rotulo : b->Rotulos)
                    if (rotulo.Tipo == ntrCampo || rotulo.Tipo == ntrSoma) {
                        EXPECT_NE(ds.FindField(rotulo.Texto), nullptr) << rotulo.Texto.toStdString();
                    }
            EXPECT_TRUE(r.Detalhe.Existe());
            ++vistos;
        }
    }
    EXPECT_EQ(vistos, 5);
}

TEST_F(RelatoriosTarefa, PlanPrintsTitlesAboveTheirTasksAndCountsTasks) {
    SemearPlano();
    Executar("update TAREFA set CODIGOUSUARIORESP = 2 where CODIGOTAREFA = 5");
    TnClientDataSet& ds = *Abrir("TnVyrDMTarefa").nClientDataSet;
    const TnRelatorio r = nFindRelatorio("nVyrRRTarefa")->Criar();
    TnContextoLinha c(r, ds);
    ds.SetIndexFieldNames(r.Ordem);
    QStringList linhas;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        linhas << Linha(r.Detalhe, c);
        if (ds.FieldByName("CLASSIFTAREFA").AsString() == "1.02") linhas << Linha(r.Grupos[0].Rodape, c);
    }
    linhas << Linha(r.Sumario, c);
    EXPECT_EQ(linhas, (QStringList{
                          "1 | Obrigações Fiscais",
                          "    1.01 | Apuração do ICMS | Mensal | 10 | Jan, Fev, Mar | Não alterar",
                          "    1.02 | Conferência de Notas | Semanal | 6 | Antecipar",
                          "Tarefas em Obrigações Fiscais: | 2",
                          "2 | Departamento Pessoal",
                          "    2.01 | Folha de Pagamento | Mensal | 5 | Todos | Postergar | 2 - bruno",
                          "    2.02 | Admissões do Ano | Indefinido",
                          "Total do plano: 2 título(s) e 4 tarefa(s)",
                      }));
}

TEST_F(RelatoriosTarefa, TasksPerEstablishmentNameCompanyEstablishmentTaskAndUser) {
    SemearPlano();
    Executar("insert into TAREFAESTAB (CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA, CODIGOUSUARIORESP, PREVISAOHORA) "
             "values (1, 2, 5, 1, 90), (1, 1, 99, null, null)");
    TnClientDataSet& ds = *Abrir("TnVyrDMTarefaEstab").nClientDataSet;
    const struct {
        const char* Relatorio;
        const char* Cabecalho;
        const char* Detalhe;
    } casos[] = {
        {"nVyrRREstabTarefa", "Matriz / Filial: 2 - Filial Centro", "2.01 - Folha de Pagamento | 1 - ana | 01:30"},
        {"nVyrRRTarefaEstab", "Tarefa: 2.01 - Folha de Pagamento",
         "1 - Padaria Modelo | 2 - Filial Centro | 1 - ana | 01:30"},
        {"nVyrRREmpresaTarefaporUsuario", "Responsável: 1 - ana",
         "1 - Padaria Modelo / 2 - Filial Centro | 2.01 - Folha de Pagamento | 01:30"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Relatorio);
        const TnRelatorio r = nFindRelatorio(caso.Relatorio)->Criar();
        TnContextoLinha c(r, ds);
        ASSERT_TRUE(ds.Locate("CODIGOTAREFA", {5}));
        EXPECT_EQ(Linha(r.Grupos.last().Cabecalho, c), caso.Cabecalho);
        EXPECT_EQ(Linha(r.Detalhe, c), caso.Detalhe);
    }
    // A row whose task or user is gone still prints its codes.
    const TnRelatorio r = nFindRelatorio("nVyrRREmpresaTarefaporUsuario")->Criar();
    TnContextoLinha c(r, ds);
    ASSERT_TRUE(ds.Locate("CODIGOTAREFA", {99}));
    EXPECT_EQ(Linha(r.Grupos.last().Cabecalho, c), "Responsável: (sem responsável)");
    EXPECT_EQ(Linha(r.Detalhe, c), "1 - Padaria Modelo / 1 - Matriz | 99");
}

TEST_F(RelatoriosTarefa, ResponsibleUserPerEstablishment) {
    Executar("insert into CFGESTABVYR (CODIGOEMPRESA, CODIGOESTAB, CODIGOUSUARIO) values (1, 1, 2)");
    TnClientDataSet& ds = *Abrir("TnVyrDMCfgEstabVyr").nClientDataSet;
    const TnRelatorio r = nFindRelatorio("nVyrRRUsuarioResponsavel")->Criar();
    TnContextoLinha c(r, ds);
    ds.First();
    EXPECT_EQ(Linha(r.Grupos[0].Cabecalho, c), "Empresa: 1 - Padaria Modelo");
    EXPECT_EQ(Linha(r.Detalhe, c), "1 - Matriz | 2 - bruno");
}

}  // namespace
