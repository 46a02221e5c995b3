#include "nVyrDMTarefaMovim_U.h"

#include "nConexao_U.h"
#include "nEsquema_U.h"
#include "nPowerParamObjeto_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "tasks/nVyrValorMovim_U.h"

#include <QDateTime>

N_DECLARAR_TABELA(TarefaMovim, {
    "TAREFAMOVIM",
    {nColSmallInt("CODIGOEMPRESA", true), nColSmallInt("CODIGOESTAB", true), nColInteger("CODIGOTAREFA", true),
     nColDate("DATATAREFA", true), nColString("SITUACTAREFA", 1, true), nColMemo("VALORMOVIM"),
     nColString("OBSERVMOVIM", 50), nColSmallInt("CODIGOUSUARIORESP"), nColDateTime("DATAMOVIM", true),
     nColSmallInt("CODIGOUSUARIO", true), nColSmallInt("ORIGEMDADO", true)},
    {"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOTAREFA", "DATATAREFA"},
    {{"TAREFAMOVIM_TAREFA", {"CODIGOTAREFA"}}, {"TAREFAMOVIM_DATA", {"DATATAREFA"}}},
})

TnDefinicaoForm TnVyrDMTarefaMovim::Definicao() {
    using T = TnVyrDMTarefaMovim;
    return {
        {.Ordem = "CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA, DATATAREFA",
         .VerificaSelecao = "DataTarefa_MAIORIGUAL;DataTarefa_MENORIGUAL",
         .Menus = {{.Caption = "Movimento de Tarefas", .Category = "02 Movimentos\\05 Tarefas", .Index = 10,
                    .ShortCutStr = "Shift+Ctrl+M", .ImageIndex = 169, .Separador = true}}},
        {.CommandText = "select t_t.CODIGOEMPRESA, t_t.CODIGOESTAB, t_t.CODIGOTAREFA, t_t.DATATAREFA, "
                        "t_t.SITUACTAREFA, t_t.VALORMOVIM, t_t.OBSERVMOVIM, t_t.CODIGOUSUARIORESP, t_t.DATAMOVIM, "
                        "t_t.CODIGOUSUARIO, t_t.ORIGEMDADO from TAREFAMOVIM t_t "
                        "order by t_t.CODIGOEMPRESA, t_t.CODIGOESTAB, t_t.CODIGOTAREFA, t_t.DATATAREFA",
         .Caption = "Movimento de Tarefas",
         .CadCons = "nVyrDCTarefaMovim",
         .Relatorios = {"nVyrRRTarefaMovimResumo", "nVyrRRTarefaMovimAnalporTrf", "nVyrRRTarefaMovimAnalporEmp",
                        "nVyrRRTarefaMovimResumoporUsuario", "nVyrRRTarefaMovimAnalporEmpUsuario",
                        "nVyrRRTarefaMovimAnalporTrfUsuario", "nVyrRRDemonstrativoTrfDiversa",
                        "nVyrRRDemonstrativoEmpresaPorTrf"}},
        {
            nCampoSmallInt("CODIGOEMPRESA").Req().Dic("CODIGOEMPRESA"),
            nCampoSmallInt("CODIGOESTAB").Req().Dic("CODIGOESTAB")
                .Link("CODIGOEMPRESA;CODIGOESTAB", "nKyvDCEstab", "NOMEESTAB", "TnKyvDMEstab"),
            nCampoInteger("CODIGOTAREFA").Req().Dic("CODIGOTAREFA").AoMudar(&T::nClientDataSetCODIGOTAREFAChange),
            nCampoDate("DATATAREFA").Req().Label("Data Tarefa").Controle(ntcActData).Hint("Informe a data da tarefa"),
            nCampoString("SITUACTAREFA", 1).Req().Label("Situação").Default("0").Valores({"Não=0", "Sim=1"})
                .Hint("Informe a situação da tarefa quanto sua conclusão"),
            nCampoMemo("VALORMOVIM").Label("Movimento").Controle(ntcPowerParam).Hint("Informe o valor do movimento"),
            nCampoString("OBSERVMOVIM", 50).Label("Observação").Hint("Informe a observação do movimento"),
            nCampoSmallInt("CODIGOUSUARIORESP").Label("Usuário Responsável").Dic("CODIGOUSUARIO"),
            nCampoDateTime("DATAMOVIM").Req().Label("Data Movimento").Oculto().Desabilitado(),
            nCampoSmallInt("CODIGOUSUARIO").Req().Dic("CODIGOUSUARIO").Oculto().Desabilitado(),
            nCampoSmallInt("ORIGEMDADO").Req().Label("Origem Dado")
                .Valores({"Calculado=1", "Digitado=2", "Importado=3"}).Desabilitado().Hint("Origem do dado"),
        },
    };
}

void TnVyrDMTarefaMovim::DataModuleCreate() {
    TnDMClientDataSet::DataModuleCreate();
    if (nDMConexao && !nDMConexao->PegarTipoCon()) nClientDataSet->BlobsSobDemanda = true;
}

int TnVyrDMTarefaMovim::UsuarioLogado() const {
    TnDMConexao* c = nClientDataSet->Conexao ? nClientDataSet->Conexao : nDMConexao;
    return c ? c->CodigoUsuario() : 0;
}

// ---------------------------------------------------------------- extra fields
QString TnVyrDMTarefaMovim::DefinicaoTarefa() const {
    if (!nClientDataSet->Active()) return {};
    const TnField& tarefa = Campo("CODIGOTAREFA");
    if (tarefa.IsNull()) return {};
    return nDMSQLDataSet
        .PegarValorCampo(QStringLiteral("TAREFA"), QStringLiteral("CAMPOTAREFA"),
                         QStringLiteral("CODIGOTAREFA = ") + ValorParaSQL(tarefa.Value(), ftInteger),
                         nClientDataSet->Conexao)
        .toString();
}

std::unique_ptr<TnpqPowerParam> TnVyrDMTarefaMovim::CamposDoMovimento() const {
    std::unique_ptr<TnpqPowerParam> conjunto = CriarObjeto(DefinicaoTarefa());
    nVyrCarregarValorMovim(*conjunto, Campo("VALORMOVIM").AsString());
    return conjunto;
}

void TnVyrDMTarefaMovim::GravarCamposDoMovimento(const TnpqPowerParam& conjunto) {
    if (nClientDataSet->State() == dsBrowse) nClientDataSet->Edit();
    const QString valor = nVyrValorMovim(conjunto);
    Campo("VALORMOVIM").SetValue(valor.isEmpty() ? QVariant() : QVariant(valor));
}

void TnVyrDMTarefaMovim::CarregarCampos() {
    if (!nClientDataSet->Active() || nClientDataSet->IsEmpty()) {
        FCampos.reset();
        return;
    }
    FCampos = CamposDoMovimento();
}

void TnVyrDMTarefaMovim::nClientDataSetCODIGOTAREFAChange(TnField& campo) {
    ChecarConfigurarCampo(campo);
    if (Importando()) return;
    // A new task brings its own fields, with the values its definition holds.
    const QString definicao = DefinicaoTarefa();
    if (!definicao.isEmpty()) FCampos = CriarObjeto(definicao);
    else FCampos.reset();
}

// ---------------------------------------------------------------- form and rules
// The change stamp in the status bar is the window layer's; the control of
// VALORMOVIM reads CamposCarregados.
void TnVyrDMTarefaMovim::DepoisConfigurar(TnFormulario&) { CarregarCampos(); }

void TnVyrDMTarefaMovim::ConfigurarCampo(TnField*) {
    const TnDataSetState estado = nClientDataSet->State();
    if (estado != dsInsert && estado != dsEdit) return;
    TnField& usuario = Campo("CODIGOUSUARIO");
    if (usuario.IsNull() || usuario.AsInteger() != UsuarioLogado()) usuario.SetValue(UsuarioLogado());
    // Editing keeps the responsible user chosen for the movement.
    TnField& responsavel = Campo("CODIGOUSUARIORESP");
    if (estado == dsInsert && responsavel.IsNull()) responsavel.SetValue(UsuarioLogado());
}

bool TnVyrDMTarefaMovim::HouveAlteracoes() const {
    for (int i = 0; i < nClientDataSet->FieldCount(); ++i) {
        const TnField& f = nClientDataSet->Fields(i);
        if (f.Calculado()) continue;
        if (f.IsNull() != f.OldValue().isNull() || (!f.IsNull() && f.Value() != f.OldValue())) return true;
    }
    return false;
}

void TnVyrDMTarefaMovim::ConfigurarAutoValor() {
    const TnDataSetState estado = nClientDataSet->State();
    if (estado == dsInsert || (estado == dsEdit && HouveAlteracoes())) {
        Campo("DATAMOVIM").SetValue(QDateTime::currentDateTime());
        Campo("CODIGOUSUARIO").SetValue(UsuarioLogado());
    }
    if (estado == dsInsert || estado == dsEdit) Campo("ORIGEMDADO").SetValue(Importando() ? 3 : 2);
}

N_REGISTRAR_CLASSE(TnVyrDMTarefaMovim)
