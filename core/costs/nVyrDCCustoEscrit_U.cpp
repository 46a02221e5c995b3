// The cost plan as a list, classification and description in one column so
// that it reads as the tree, opened in the plan grid: the cost items' lookup
// and the register's find list.
#include "nDMDataSet_U.h"
#include "nRegistroClasse_U.h"

// The composed description is built in two places, the statement in Definicao and
// SincroCopiarDados; a change to the separators, the marker or the length must be made in both,
// and in the display handler that looks for the marker.
class TnVyrDCCustoEscrit : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoConsulta; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOCUSTOESCRIT"); }

    // The composed column is classification, two blanks, a marker ('.' for type 2, otherwise a
    // blank), two blanks and description. An item 1.02 named Papel becomes "1.02  .  Papel".
    // Sorting by it therefore follows the classification first. With a full classification of 30
    // characters and the five of the separator, 50 of the 85 remain for the description.
    static TnDefinicaoForm Definicao() {
        using T = TnVyrDCCustoEscrit;
        return {
            {.Ordem = "DescrCustoEscrit",
             .OrdemCaption = "Custos Escritório",
             .Atributos = "CODIGOCUSTOESCRIT,TIPOCUSTOESCRIT,CLASSIFCUSTOESCRIT,DESCRCUSTOESCRIT,VALORCUSTO",
             .Menus = {{.Caption = "Custos Escritório",
                        .Category = "01 Cadastros\\25 Custos e Produtividade\\00 Consultas", .Index = 100}}},
            {.CommandText = "select t_t.CODIGOCUSTOESCRIT, t_t.TIPOCUSTOESCRIT, "
                            "substr(t_t.CLASSIFCUSTOESCRIT || '  ' || case t_t.TIPOCUSTOESCRIT when 2 then '.' "
                            "else ' ' end || '  ' || t_t.DESCRCUSTOESCRIT, 1, 85) as DESCRCUSTOESCRIT, "
                            "t_t.VALORCUSTO, t_t.CLASSIFCUSTOESCRIT from CUSTOESCRIT t_t "
                            "order by t_t.CODIGOCUSTOESCRIT",
             .Caption = "Custos Escritório",
             .CadCons = "nVyrDMCustoEscrit",
             .TipoForm = ntfConPersonalizado,
             .Indexs = {{"Classificação / Descrição", "DESCRCUSTOESCRIT"}},
             .nLogChanges = false},
            {
                nCampoSmallInt("CODIGOCUSTOESCRIT").Dic("CODIGOCUSTOESCRIT")
                    .DicFixo({"TipoControle", "LinkLookupDataSetNome"}),
                nCampoSmallInt("TIPOCUSTOESCRIT").Label("S/A").Valores({"S=1", " =2"}),
                nCampoString("DESCRCUSTOESCRIT", 85).Label("Classificação / Descrição")
                    .AoMostrar(&T::nClientDataSetDESCRCUSTOESCRITGetText),
                nCampoBCD("VALORCUSTO", 4).Label("Valor Custo").Display("#0.0000"),
                nCampoString("CLASSIFCUSTOESCRIT", 30).Label("Classificação").Oculto(),
            },
        };
    }

    // The form class is set by name after the base has created the dataset; it goes with the
    // ntfConPersonalizado form type in the definition.
    void DataModuleCreate() override {
        TnDMClientDataSet::DataModuleCreate();
        setProperty("ClasseForm", QStringLiteral("TnVyrFCCustoEscrit"));
    }

    // The dot that marks an item is not shown: titles and items then differ
    // only by the type column.
    void nClientDataSetDESCRCUSTOESCRITGetText(TnField&, QString& texto, bool exibir) {
        // Text asked for other than for display keeps the dot, and so does the stored value that
        // the index sorts by. Titles already have a blank there.
        if (!exibir || Campo("TIPOCUSTOESCRIT").AsInteger() != 2) return;
        const qsizetype ponto = texto.indexOf(QLatin1String("  .  "));
        // Five characters give way to five blanks, so the description keeps its column: "1.02  .
        // Papel" shows as "1.02     Papel".
        if (ponto >= 0) texto.replace(ponto, 5, QString(5, QLatin1Char(' ')));
    }

    // The description composed as the statement composes it.
    void SincroCopiarDados(TnClientDataSet& origem) override {
        // The base copy goes first so that the composed text set below is the last value written
        // to the description.
        TnDMClientDataSet::SincroCopiarDados(origem);
        const bool analitico = origem.FieldByName("TIPOCUSTOESCRIT").AsInteger() == 2;
        // The parts are read from the source, which must hold the bare description. Composing from
        // this list's own column would put the classification in front twice.
        const QString composta = origem.FieldByName("CLASSIFCUSTOESCRIT").AsString() + QStringLiteral("  ") +
                                 (analitico ? QStringLiteral(".") : QStringLiteral(" ")) + QStringLiteral("  ") +
                                 origem.FieldByName("DESCRCUSTOESCRIT").AsString();
        // The same limit as the statement's substr and the field's size.
        Campo("DESCRCUSTOESCRIT").SetValue(composta.left(85));
    }
};

N_REGISTRAR_CLASSE(TnVyrDCCustoEscrit)
