// The task processes run as jobs: `nvyr run CLASS pNAME=VALUE --answer ...`
// prints the message list and exits 0, or prints the refusal and exits 1.
#include "nDireitoUsuario_U.h"
#include "nMensagens_U.h"
#include "nVyrTesteTarefas.h"

#include <optional>

namespace {

class ProcessosTarefaLinhaComando : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        SemearPlano();
        nDMDireitoUsuario.CriarUsuario(*FConexao, 9, "gerente", "segredo-1", true, "Administrador");
        Executar("insert into TAREFAESTAB (CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA) values (1, 1, 2), (1, 1, 3)");
        Executar("insert into TAREFAMOVIM (CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA, DATATAREFA, SITUACTAREFA, "
                 "DATAMOVIM, CODIGOUSUARIO, ORIGEMDADO) values (1, 1, 2, '2025-01-10', '0', '2025-01-01', 1, 1), "
                 "(1, 1, 3, '2025-01-17', '1', '2025-01-01', 1, 2)");
    }
    static int Contar(const char* sql) { return ExecutarSQL(sql)->FieldByName("N").AsInteger(); }
};

}  // namespace

// In order, on one database: each step sees what the ones before wrote.
TEST_F(ProcessosTarefaLinhaComando, EachProcessRunsAsAJob) {
    const struct {
        QStringList Argumentos;
        int Codigo;
        QString Esperado;   // first line of the output, or a part of the refusal
        QString Ultima = {};
    } casos[] = {
        // A responsible user that is not registered is refused before anything is written.
        {{"TnVyrDPTransportarTarefaEstab", "pSelecaoUsuario=2", "pCodigoUsuario=7", "pCodigoEmpresaOrigem=1",
          "pCodigoEstabOrigem=1", "pCodigoEmpresaDestino=1", "pCodigoEstabDestino=1-2"},
         1, "pCodigoUsuario: Usuário 7 não cadastrado."},
        {{"TnVyrDPAtualizarTarefaEstab", "pCodigoEmpresa=1", "pCodigoEstab1=1-2", "pUsuarioPadrao=0", "pCodigoUsuario=7"},
         1, "pCodigoUsuario: Usuário 7 não cadastrado."},
        {{"TnVyrDPTransportarTarefaEstab", "pSelecaoUsuario=0", "pCodigoEmpresaOrigem=1", "pCodigoEstabOrigem=1",
          "pCodigoEmpresaDestino=1", "pCodigoEstabDestino=1-2"},
         0, "Foi(ram) atualizado(s) 2 relacionamento(s)."},
        {{"TnVyrDPAtualizarTarefaEstab", "pCodigoEmpresa=1", "pCodigoEstab1=1-2"},
         0, "Foi(ram) gerado(s) 4 relacionamento(s)."},
        {{"TnVyrDPAtualizarUsuarioResp", "pCodigoUsuarioDestino=2", "--answer", "Sim"}, 0, "Registros Atualizados: 8"},
        {{"TnVyrDPAtualizarUsuarioResp", "pCodigoUsuarioOrigem=7", "--answer", "Sim"}, 1, "Usuário 7 não cadastrado."},
        {{"TnVyrDPLimparTarefaMovim", "pDataInicial=31/01/2025", "pDataFinal=01/01/2025", "--answer", "Sim"},
         1, nMensagem("nJupSValidarData")},
        // Without --answer the question is refused and says how to answer it.
        {{"TnVyrDPLimparTarefaMovim", "pDataInicial=01/01/2025", "pDataFinal=31/01/2025", "pTipoLimpeza=2"},
         1, "Responda com --answer \"Sim\" ou --answer \"Não\"."},
        {{"TnVyrDPBaixarTarefas", "pCodigoTarefa=2", "pData=01/01/2025", "pDataFim=31/01/2025"},
         1, "O processo \"Baixar Múltiplas Tarefas\" (TnVyrDPBaixarTarefas) funciona somente na sua janela"},
        {{"TnVyrDPLimparTarefaMovim", "pDataInicial=01/01/2025", "pDataFinal=31/01/2025", "pTipoLimpeza=2", "--answer",
          "Sim"},
         0, "1 Movimento(s) excluído(s) do período 01/01/2025 - 31/01/2025."},
        {{"TnVyrDPAlterarClassifTarefa", "pNewMasc=99.999.9", "--answer", "Sim"}, 0, "Tarefas alteradas: 6.", "Operação concluída!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Argumentos.join(' ').toStdString());
        const TnSaida s = RodarNvyr(c.Argumentos);
        ASSERT_EQ(s.Codigo, c.Codigo) << s.Erro.toStdString() << s.Linhas.join('\n').toStdString();
        if (c.Codigo == 0) {
            ASSERT_FALSE(s.Linhas.isEmpty());
            EXPECT_EQ(s.Linhas[0], c.Esperado);
            if (!c.Ultima.isEmpty()) {
                EXPECT_EQ(s.Linhas.last(), c.Ultima);
            }
        } else {
            EXPECT_TRUE(s.Erro.contains(c.Esperado)) << s.Erro.toStdString();
        }
    }
    EXPECT_EQ(Contar("select count(*) as N from TAREFAESTAB where CODIGOUSUARIORESP = 2"), 8);
    EXPECT_EQ(Contar("select count(*) as N from TAREFAMOVIM where ORIGEMDADO = 2"), 1);   // the typed one stays
    EXPECT_EQ(Contar("select count(*) as N from TAREFAMOVIM"), 1);
    EXPECT_EQ(Valor("OPCAOSISTEMA", "MASCCLASSIFTAREFA", {}).toString(), "99.999.9");
    EXPECT_EQ(Valor("TAREFA", "CLASSIFTAREFA", "CODIGOTAREFA = 2").toString(), "01.001");
}

// A user the menu would stop is stopped headless too, before anything is
// written: without the right, with it denied, then granted.
TEST_F(ProcessosTarefaLinhaComando, RunChecksTheUsersRightAsTheMenuDoes) {
    nDMDireitoUsuario.CriarUsuario(*FConexao, 8, "carla", "segredo-2", false);
    const QStringList limpar{"TnVyrDPLimparTarefaMovim", "pDataInicial=01/01/2025", "pDataFinal=31/01/2025",
                             "pTipoLimpeza=1", "--answer", "Sim"};
    const QString recusa = QStringLiteral("O usuário carla não tem permissão para \"Limpar Movimento de Tarefas\".");
    const struct {
        const char* Passo;
        std::optional<bool> Direito;   // none: no row for the user
        int Codigo, Restantes;
    } passos[] = {
        {"sem direito", std::nullopt, 1, 2},
        {"direito negado", false, 1, 2},
        {"direito concedido", true, 0, 0},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.Passo);
        if (p.Direito) nDMDireitoUsuario.DefinirDireito(*FConexao, 8, "actTnVyrDPLimparTarefaMovim", *p.Direito);
        const TnSaida s = RodarNvyr(limpar, "carla", "segredo-2");
        EXPECT_EQ(s.Codigo, p.Codigo) << s.Erro.toStdString();
        if (p.Codigo != 0) {
            EXPECT_EQ(s.Erro.trimmed(), recusa);
        }
        EXPECT_EQ(Contar("select count(*) as N from TAREFAMOVIM"), p.Restantes);
    }
    // The run filled the catalogue the administrator grants from.
    EXPECT_TRUE(nDMSQLDataSet.PegarTemRegistro("DIREITO", "NOMEDIREITO", "NOMEDIREITO = 'actTnVyrDPLimparTarefaMovim'"));
}
