// The task plan as a list, classification and description in one column so
// that it reads as the tree: the tasks' lookup and the register's find list.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

class TnVyrDCTarefa : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOTAREFA"); }

    static TnDefinicaoForm Definicao() {
        using T = TnVyrDCTarefa;
        return {
            {.Ordem = "DescrTarefa",
             .OrdemCaption = "Classificação / Descrição",
             .Menus = {{.Caption = "Tarefas", .Category = "01 Cadastros\\05 Tarefas\\00 Consultas", .Index = 20}}},
            {.CommandText = "select t_t.CODIGOTAREFA, t_t.TIPOTAREFA, t_t.PERIODOTAREFA, t_t.CLASSIFTAREFA, "
                            "t_t.CLASSIFTAREFA || '  ' || case when t_t.TIPOTAREFA = 2 then '.' else ' ' end || '  ' || "
                            "t_t.DESCRTAREFA as DESCRTAREFA "
                            "from TAREFA t_t order by t_t.CODIGOTAREFA",
             .Caption = "Tarefas",
             .CadCons = "nVyrDMTarefa",
             .TipoForm = ntfConGrid,
             .Indexs = {{"Classificação / Descrição", "DESCRTAREFA"}},
             .nLogChanges = false},
            {
                nCampoInteger("CODIGOTAREFA").Dic("CODIGOTAREFA").DicFixo({"TipoControle", "LinkLookupDataSetNome"}),
                nCampoSmallInt("TIPOTAREFA").Label("S/A").Valores({"S=1", " =2"}),
                nCampoSmallInt("PERIODOTAREFA").Label("Período").Alinhar(taLeftJustify)
                    .Valores({"Indefinido=0", "Semanal=1", "Decendial=2", "Quinzenal=3", "Mensal=4"}),
                nCampoString("CLASSIFTAREFA", 30).Label("Classificação").Oculto(),
                nCampoString("DESCRTAREFA", 105).Label("Classificação / Descrição")
                    .AoMostrar(&T::nClientDataSetDESCRTAREFAGetText),
            },
        };
    }

    void DataModuleCreate() override {
        TnDMClientDataSet::DataModuleCreate();
        setProperty("ClasseForm", QStringLiteral("TnVyrFCTarefa"));
    }

    // The dot that marks a task in the statement is not shown: titles and
    // tasks then differ only by the type column.
    void nClientDataSetDESCRTAREFAGetText(TnField&, QString& texto, bool exibir) {
        if (!exibir || Campo("TIPOTAREFA").AsInteger() != 2) return;
        const qsizetype ponto = texto.indexOf(QLatin1String("  .  "));
        if (ponto >= 0) texto.replace(ponto, 5, QString(5, QLatin1Char(' ')));
    }

    // The description composed as the statement composes it.
    void SincroCopiarDados(TnClientDataSet& origem) override {
        TnDMClientDataSet::SincroCopiarDados(origem);
        const bool analitica = origem.FieldByName("TIPOTAREFA").AsInteger() == 2;
        Campo("DESCRTAREFA").SetValue(origem.FieldByName("CLASSIFTAREFA").AsString() + QStringLiteral("  ") +
                                      (analitica ? QStringLiteral(".") : QStringLiteral(" ")) + QStringLiteral("  ") +
                                      origem.FieldByName("DESCRTAREFA").AsString());
    }
};

N_REGISTRAR_CLASSE(TnVyrDCTarefa)
