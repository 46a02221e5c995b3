// Stand-in for the suite's system options screen: the one row of OPCAOSISTEMA
// with the options the module reads (the plans' masks, the idle time, the
// daily target), so that a new database can be set up in the window.
#include "nConexao_U.h"
#include "nDMDataSet_U.h"
#include "nEsquema_U.h"
#include "nExcecao_U.h"
#include "nMascara_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"

// Keeps the system-wide options in one OPCAOSISTEMA row and guards the masks that give the plans'
// codes their shape. Creation comes first and makes sure the row exists, so that the user has
// something to edit. Validation then refuses a second row and hands each mask to ValidarMascara,
// which compares it with the stored value and with the codes already in its plan.
class TnKyvDMOpcaoSistema : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOOPCAO"); }

    // The hidden code defaults to 1, the same value DataModuleCreate inserts, so keep the two in
    // step. Both times are in minutes and stop at 1440, a full day (24 x 60); neither is required,
    // so readers may find them null.
    static TnDefinicaoForm Definicao() {
        return {
            {.Ordem = "CodigoOpcao",
             .Menus = {{.Caption = "Opções do Sistema", .Category = "01 Cadastros\\90 Suíte", .Index = 90,
                        .Separador = true}}},
            {.CommandText = "select t_t.CODIGOOPCAO, t_t.MASCCLASSIFTAREFA, t_t.MASCCLASSIFCUSTOESCRIT, "
                            "t_t.TEMPOOCIOSIDADE, t_t.HORADIARIA from OPCAOSISTEMA t_t order by t_t.CODIGOOPCAO",
             .Caption = "Opções do Sistema"},
            {
                nCampoSmallInt("CODIGOOPCAO").Req().Label("Código").Default("1").Oculto(),
                nCampoString("MASCCLASSIFTAREFA", 30).Label("Máscara das Tarefas")
                    .Hint("Informe a máscara de classificação do plano de tarefas (por exemplo 9.99.999)"),
                nCampoString("MASCCLASSIFCUSTOESCRIT", 30).Label("Máscara dos Custos do Escritório")
                    .Hint("Informe a máscara de classificação do plano de custos do escritório"),
                nCampoInteger("TEMPOOCIOSIDADE").Label("Tempo de Ociosidade (minutos)")
                    .Faixa(1, 1440, "Tempo de ociosidade inválido!")
                    .Hint("Minutos sem uso após os quais o tempo deixa de ser contado (vazio: 10)"),
                nCampoInteger("HORADIARIA").Label("Jornada Diária (minutos)")
                    .Faixa(1, 1440, "Jornada diária inválida!")
                    .Hint("Minutos de trabalho esperados por dia, para quem não tem jornada própria"),
            },
        };
    }

    // With a database: the one row the options live in, made when missing.
    void DataModuleCreate() override {
        TnDMClientDataSet::DataModuleCreate();
        // The null test has to come first. Without a connection the base part of the creation
        // still stands, and just the row check is skipped.
        if (!nDMConexao || !nDMConexao->Conectado()) return;
        // The empty condition makes a row with any code count, so a database whose row is not
        // number 1 gets no second one. The insert gives the key alone and leaves the options to be
        // filled in on the screen.
        if (!nDMSQLDataSet.PegarTemRegistro(QStringLiteral("OPCAOSISTEMA"), QStringLiteral("CODIGOOPCAO"), {}))
            ExecutarSQL(QStringLiteral("insert into OPCAOSISTEMA (CODIGOOPCAO) values (1)"), {}, false);
    }

protected:
    void ValidarDado() override {
        TnDMClientDataSet::ValidarDado();
        // The check applies to inserts; editing the existing row must pass, since that row would
        // otherwise block itself. It asks through the dataset's own connection.
        if (nClientDataSet->State() == dsInsert &&
            nDMSQLDataSet.PegarTemRegistro(QStringLiteral("OPCAOSISTEMA"), QStringLiteral("CODIGOOPCAO"), {},
                                           nClientDataSet->Conexao))
            throw EnErro(QStringLiteral("As opções do sistema ficam num único registro: altere o existente."));
        ValidarMascara("MASCCLASSIFTAREFA", {"TAREFA", "CODIGOTAREFA", "das tarefas", "Alterar Estrutura das Tarefas"});
        ValidarMascara("MASCCLASSIFCUSTOESCRIT",
                       {"CUSTOESCRIT", "CODIGOCUSTOESCRIT", "dos custos", "Alterar Estrutura dos Custos Escritório"});
    }

private:
    // Filled by position in the two calls above, so the order of the members matters: table, key
    // column, the plan's name as it reads inside the error message, and the process the user is
    // sent to.
    struct TnPlano {
        const char* Tabela;
        const char* Chave;
        const char* Nome;
        const char* Processo;   // the restructuring that rewrites its codes
    };

    // A mask must be well formed; once its plan has codes, only the plan's
    // restructuring may change it, as it rewrites them.
    void ValidarMascara(const char* campo, const TnPlano& plano) {
        TnField& f = Campo(QString::fromLatin1(campo));
        const QString mascara = f.AsString().trimmed();
        // An empty mask skips the format test but not the plan test below, so clearing the mask of
        // a plan that has codes is refused too.
        if (!mascara.isEmpty() && !ValidarMascaraPlanoContas(mascara))
            throw EnField(f.FieldName, QStringLiteral("Máscara inválida: use grupos de dígitos separados por ponto, "
                                                      "por exemplo 9.99.999."));
        const QString tabela = QString::fromLatin1(plano.Tabela);
        // Both sides are trimmed, so "9.99" saved as "9.99 " is no change. A plan whose table is
        // not declared has no codes to look up, and the query below must not be run on it.
        if (mascara == f.OldValue().toString().trimmed() || !nTabelaDeclarada(tabela)) return;
        // Going from 9.99 to 9.99.999 passes while the plan's table is empty and fails as soon as
        // it holds one row, whatever that row's code is.
        if (nDMSQLDataSet.PegarTemRegistro(tabela, QString::fromLatin1(plano.Chave), {}, nClientDataSet->Conexao))
            throw EnField(f.FieldName, QStringLiteral("O plano %1 já tem códigos: altere a máscara em \"%2\".")
                                           .arg(QString::fromUtf8(plano.Nome), QString::fromUtf8(plano.Processo)));
    }
};

N_REGISTRAR_CLASSE(TnKyvDMOpcaoSistema)
