/*
 * Lists the task plan by classification and filters it in memory with a parsed search. Pesquisar
 * and SetFiltrarTudo only store their state and call Refiltrar, which switches the filter; the
 * dataset then asks nClientDataSetFilterRecord about each row.
 */
#include "nVyrDCTarefaRelatorio_U.h"

#include "nRegistroClasse_U.h"

TnDefinicaoForm TnVyrDCTarefaRelatorio::Definicao() {
    return {
        {.Ordem = "ClassifTarefa",
         .Menus = {{.Caption = "Tarefas", .Category = "01 Cadastros\\05 Tarefas\\00 Consultas", .Index = 25}}},
        {.CommandText = "select t_t.CODIGOTAREFA, t_t.TIPOTAREFA, t_t.CLASSIFTAREFA, t_t.DESCRTAREFA, "
                        "t_t.PERIODOTAREFA, t_t.PERIODOTAREFADIA from TAREFA t_t order by t_t.CLASSIFTAREFA",
         .Caption = "Tarefas",
         .CadCons = "nVyrDMTarefa",
         .TipoForm = ntfConGrid,
         .Indexs = {{"Classificação", "CLASSIFTAREFA"}},
         .nLogChanges = false},
        {
            nCampoInteger("CODIGOTAREFA").Dic("CODIGOTAREFA").DicFixo({"TipoControle", "LinkLookupDataSetNome"}),
            nCampoSmallInt("TIPOTAREFA").Label("T/A").Valores({"T=1", " =2"}),
            nCampoString("CLASSIFTAREFA", 30).Label("Classificação"),
            nCampoString("DESCRTAREFA", 70).Label("Descrição"),
            nCampoSmallInt("PERIODOTAREFA").Label("Período").Alinhar(taLeftJustify)
                .Valores({"Indefinido=0", "Semanal=1", "Decendial=2", "Quinzenal=3", "Mensal=4"}),
            nCampoSmallInt("PERIODOTAREFADIA").Dic("PERIODOTAREFADIA"),
        },
    };
}

void TnVyrDCTarefaRelatorio::DataModuleCreate() {
    TnDMClientDataSet::DataModuleCreate();
    setProperty("ClasseForm", QStringLiteral("TnVyrFCTarefaRelatorio"));
}

void TnVyrDCTarefaRelatorio::Pesquisar(const QString& filtro) {
    // The new search is stored only after it was parsed and its names looked up, so an exception
    // in either step leaves the previous search in force.
    TnExpressaoFiltro pesquisa(filtro);
    for (const QString& c : pesquisa.Campos()) Campo(c);   // every name must be a column
    FPesquisa = pesquisa;
    Refiltrar();
}

void TnVyrDCTarefaRelatorio::SetFiltrarTudo(bool ligado) {
    FFiltrarTudo = ligado;
    Refiltrar();
}

void TnVyrDCTarefaRelatorio::Refiltrar() {
    // On a closed dataset nothing happens here; the stored search takes effect when the after-open
    // event calls this again.
    if (nClientDataSet->Active()) nClientDataSet->SetFiltered(!FPesquisa.Vazia());
}

void TnVyrDCTarefaRelatorio::nClientDataSetFilterRecord(TnClientDataSet&, bool& aceito) {
    // Type 1 is a title. It passes before the search is evaluated, even when no task below it
    // matches: a search that finds one task shows that task and all titles.
    if (!FFiltrarTudo && Campo("TIPOTAREFA").AsInteger() == 1) {
        aceito = true;
        return;
    }
    aceito = FPesquisa.Avaliar([this](const QString& nome) { return Campo(nome).Value(); });
}

N_REGISTRAR_CLASSE(TnVyrDCTarefaRelatorio)
