/*
 * Maintains the dated movements of tasks and ties each row to the extra fields its task defines.
 * The definition comes from CAMPOTAREFA in TAREFA, is built into a parameter set, and the set's
 * values travel to and from VALORMOVIM as text. FCampos holds the set for the current row, so it
 * is reloaded when the row changes or an edit is cancelled, and replaced when the task code
 * changes. The form's control reads that set and hands edits back through GravarCamposDoMovimento.
 * User, time and origin of the data are filled in by the module, not typed.
 */
#include "nVyrDMTarefaMovim_U.h"

#include "nConexao_U.h"
#include "nEsquema_U.h"
#include "nExcecao_U.h"
#include "nNomeDataCadastro_U.h"
#include "nPowerParamObjeto_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "tasks/nVyrValorMovim_U.h"

#include <QDateTime>

// The date is part of the key, so one task can occur many times for an establishment, but once per
// date.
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
    // The selection names in VerificaSelecao repeat those of PegarVerificaSelecao in the header;
    // change both together. DATAMOVIM and CODIGOUSUARIO are required yet hidden and disabled,
    // because ConfigurarAutoValor supplies them.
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
    // Concerns VALORMOVIM, the one memo of this table. The connection pointer is tested first
    // because the module may be created without one.
    if (nDMConexao && !nDMConexao->PegarTipoCon()) nClientDataSet->BlobsSobDemanda = true;
}

int TnVyrDMTarefaMovim::UsuarioLogado() const {
    // The data set's own connection takes precedence over the global one; with neither, the user
    // code is 0.
    TnDMConexao* c = nClientDataSet->Conexao ? nClientDataSet->Conexao : nDMConexao;
    return c ? c->CodigoUsuario() : 0;
}

// ---------------------------------------------------------------- extra fields
QString TnVyrDMTarefaMovim::DefinicaoTarefa() const {
    // A closed data set, a row without a task and a task without a definition give the same empty
    // string, so callers have a single case to test.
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
    // The definition has to come first: it creates the items that the stored values are then
    // loaded into. The caller owns the result, which is separate from FCampos.
    std::unique_ptr<TnpqPowerParam> conjunto = CriarObjeto(DefinicaoTarefa());
    nVyrCarregarValorMovim(*conjunto, Campo("VALORMOVIM").AsString());
    return conjunto;
}

void TnVyrDMTarefaMovim::GravarCamposDoMovimento(const TnpqPowerParam& conjunto) {
    // The set shown keeps the values stored, whoever edited them.
    if (FCampos.get() != &conjunto) {
        // The caller keeps ownership of its set, so a copy is stored. It is filled before it
        // replaces FCampos, which leaves the old set in place if Assign throws. When the caller
        // passes FCampos itself, this step is skipped.
        auto copia = std::make_unique<TnpqPowerParam>();
        copia->Assign(conjunto);
        FCampos = std::move(copia);
    }
    // A row already in insert or edit stays in that state; one being browsed must enter edit
    // before its field can be written.
    if (nClientDataSet->State() == dsBrowse) nClientDataSet->Edit();
    const QString valor = nVyrValorMovim(conjunto);
    // Empty text is stored as null, so a movement without values has one form in the table.
    Campo("VALORMOVIM").SetValue(valor.isEmpty() ? QVariant() : QVariant(valor));
}

// Rebuilds FCampos from the stored row. After a cancel this also drops values that were edited in
// the set but not saved.
void TnVyrDMTarefaMovim::CarregarCampos() {
    if (!nClientDataSet->Active() || nClientDataSet->IsEmpty()) {
        FCampos.reset();
        return;
    }
    // The error is swallowed so that moving to a row with a bad definition does not interrupt
    // browsing.
    try {
        FCampos = CamposDoMovimento();
    } catch (const EnErro&) {
        FCampos.reset();   // an unreadable definition shows no fields
    }
}

void TnVyrDMTarefaMovim::nClientDataSetCODIGOTAREFAChange(TnField& campo) {
    ChecarConfigurarCampo(campo);
    // During an import VALORMOVIM is left as it is, and the set is not rebuilt for the new code.
    if (Importando()) return;
    // A new task brings its own fields, with the values its definition holds;
    // the row stores them, so that it never keeps another task's values.
    const QString definicao = DefinicaoTarefa();
    if (!definicao.isEmpty()) FCampos = CriarObjeto(definicao);
    else FCampos.reset();
    // Without a set the text is empty, so changing from a task with extra fields to one without
    // them sets VALORMOVIM to null.
    const QString valor = FCampos ? nVyrValorMovim(*FCampos) : QString();
    TnField& movimento = Campo("VALORMOVIM");
    // The comparison avoids a write, and with it a change to the row, when the text would be the
    // same.
    if (movimento.AsString() != valor) movimento.SetValue(valor.isEmpty() ? QVariant() : QVariant(valor));
}

// ---------------------------------------------------------------- form and rules
void TnVyrDMTarefaMovim::DepoisConfigurar(TnFormulario& form) {
    // The set is loaded before the control is bound to it. The control receives a function rather
    // than a pointer because FCampos is replaced as rows and tasks change, and a kept pointer
    // would outlive its set.
    CarregarCampos();
    form.EditarValoresConjunto(
        QStringLiteral("VALORMOVIM"), [this] { return CamposCarregados(); },
        [this](const TnpqPowerParam& conjunto) { GravarCamposDoMovimento(conjunto); });
    // The panel is added before MostrarAlteracao, which writes to it.
    form.AdicionarPainelStatus(300);
    MostrarAlteracao();
}

// Who changed the row last and when, in the form's second status panel.
void TnVyrDMTarefaMovim::MostrarAlteracao() {
    if (!Form() || Importando() || !FExibirNomeDataCadastro) return;
    // An empty data set still has a row to show while the first one is being inserted; only empty
    // and browsing together count as no row. In that case null values are passed on.
    const bool linha = nClientDataSet->Active() && !(nClientDataSet->IsEmpty() && nClientDataSet->State() == dsBrowse);
    FormatarNomeDataCadastro(linha ? Campo("CODIGOUSUARIO").Value() : QVariant(),
                             linha ? Campo("DATAMOVIM").Value() : QVariant(), *Form(), nClientDataSet->Conexao);
}

void TnVyrDMTarefaMovim::ConfigurarCampo(TnField* campo) {
    // A null field means the whole row is being configured rather than one changed field, so the
    // status panel is refreshed just then.
    if (!campo) MostrarAlteracao();
    const TnDataSetState estado = nClientDataSet->State();
    // The lines below write to fields, which must not happen while the row is merely browsed.
    if (estado != dsInsert && estado != dsEdit) return;
    TnField& usuario = Campo("CODIGOUSUARIO");
    // Written only when it differs, so that a row already carrying the current user is not altered
    // again.
    if (usuario.IsNull() || usuario.AsInteger() != UsuarioLogado()) usuario.SetValue(UsuarioLogado());
    // Editing keeps the responsible user chosen for the movement.
    TnField& responsavel = Campo("CODIGOUSUARIORESP");
    // The logged-in user is a starting value for new rows; a responsible user already chosen is
    // kept.
    if (estado == dsInsert && responsavel.IsNull()) responsavel.SetValue(UsuarioLogado());
}

void TnVyrDMTarefaMovim::ConfigurarAutoValor() {
    const TnDataSetState estado = nClientDataSet->State();
    // An edit that changed nothing keeps the earlier user and time, so the status panel still
    // names whoever really changed the row.
    if (estado == dsInsert || (estado == dsEdit && HouveAlteracoes())) {
        Campo("DATAMOVIM").SetValue(QDateTime::currentDateTime());
        Campo("CODIGOUSUARIO").SetValue(UsuarioLogado());
    }
    // 3 is imported and 2 is typed, as in the field's value list. A row stored as calculated (1)
    // therefore becomes typed once it is edited here.
    if (estado == dsInsert || estado == dsEdit) Campo("ORIGEMDADO").SetValue(Importando() ? 3 : 2);
}

N_REGISTRAR_CLASSE(TnVyrDMTarefaMovim)
