// Test register in the module's style: a table, its definition, and only the
// rules the definition cannot say.
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nExcecao_U.h"
#include "nRegistroClasse_U.h"

// CODIGOGRUPO is a small integer both here and in TESTEPRODUTO, where the product's field links to
// it.
N_DECLARAR_TABELA(TesteGrupo, {
    "TESTEGRUPO",
    {nColSmallInt("CODIGOGRUPO", true), nColString("DESCRGRUPO", 40, true)},
    {"CODIGOGRUPO"},
})

N_DECLARAR_TABELA(TesteProduto, {
    "TESTEPRODUTO",
    {nColInteger("CODIGOPRODUTO", true), nColString("DESCRPRODUTO", 40, true), nColSmallInt("TIPOPRODUTO", true),
     nColDecimal("VALORPRODUTO", 2), nColSmallInt("CODIGOGRUPO"), nColDate("DATAPRODUTO"), nColString("OBSERVPRODUTO", 20)},
    {"CODIGOPRODUTO"},
})

class TnTesteDMProduto : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOPRODUTO"); }
    // Two selection parameters in one text, split by the semicolon that parameter names may not
    // contain.
    static QString PegarVerificaSelecao() { return QStringLiteral("DataProduto_MAIORIGUAL;DataProduto_MENORIGUAL"); }

    // Holds the rules that need no code: a product code from 1 to 9999 and a value from 0 to 1000.
    // The type defaults to 2, Analítico, for which the value field is enabled.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoProduto",
             .Menus = {{.Caption = "Produtos", .Category = "01 Cadastros\\90 Testes", .Index = 10,
                        .ShortCutStr = "Shift+Ctrl+P", .ImageIndex = 12},
                       {.Caption = "Produtos (atalho)", .Category = "02 Movimentos\\90 Testes", .Index = 20,
                        .Separador = true}}},
            {.CommandText = "select * from TESTEPRODUTO t_t order by t_t.CODIGOPRODUTO",
             .Caption = "Produtos",
             .CadCons = "nTesteDCProduto",
             .Relatorios = {"nVyrRRTesteProduto"}},
            {
                nCampoInteger("CODIGOPRODUTO").Req().Label("Código").Faixa(1, 9999, "Código do produto inválido!").AutoInc(),
                nCampoString("DESCRPRODUTO", 40).Req().Label("Descrição"),
                nCampoSmallInt("TIPOPRODUTO").Req().Label("Tipo").Default("2").Valores({"Sintético=1", "Analítico=2"})
                    .AoMudar(&TnTesteDMProduto::nClientDataSetTIPOPRODUTOChange),
                nCampoBCD("VALORPRODUTO", 2).Label("Valor").Faixa(0, 1000, "Valor inválido!").Display("#,##0.00"),
                nCampoSmallInt("CODIGOGRUPO").Label("Grupo").Link("CODIGOGRUPO", "nTesteDCGrupo", "DESCRGRUPO"),
                nCampoDate("DATAPRODUTO").Dic("DICDATA"),
                nCampoString("OBSERVPRODUTO", 20).Label("Observação"),
            },
        };
    }

    int MudancasTipo = 0;

    // Counts each change, then passes the field on so that the state of VALORPRODUTO can follow
    // the new type.
    void nClientDataSetTIPOPRODUTOChange(TnField& campo) {
        ++MudancasTipo;
        ChecarConfigurarCampo(campo);
    }

protected:
    // A synthetic product has no value.
    void ConfigurarCampo(TnField* campo) override {
        // A null field gets through and sets the state regardless of what changed; a given field
        // matters only when it is the type.
        if (campo && campo->FieldName != "TIPOPRODUTO") return;
        EdEnabledField("VALORPRODUTO", Campo("TIPOPRODUTO").AsInteger() != 1);
    }
    // Disabling the field does not empty it, so the value is cleared here: 50.00 entered under
    // type 2 becomes null once the type is 1. A value already null is left alone.
    void ConfigurarAutoValor() override {
        if (Campo("TIPOPRODUTO").AsInteger() == 1 && !Campo("VALORPRODUTO").IsNull()) Campo("VALORPRODUTO").Clear();
    }
    // The base checks come first. Only the first character is tested, so " Mesa" is refused and
    // "Mesa " passes this rule.
    void ValidarDado() override {
        TnDMClientDataSet::ValidarDado();
        if (Campo("DESCRPRODUTO").AsString().startsWith(' '))
            throw EnField("DESCRPRODUTO", "A descrição não pode começar com espaço.");
    }
};

// nTesteDCProduto refers to this class by name in its CadCons, and this class refers back, so a
// rename has to reach both.
N_REGISTRAR_CLASSE(TnTesteDMProduto)
