// Fixture of the task tests: a fresh database with the task mask, a small
// plan, a company with two establishments and a user; the registers are
// opened by class name as the menu opens them.
#pragma once

#include "nClientDataSet_U.h"
#include "nDMDataSet_U.h"
#include "nDMSelecao_U.h"
#include "nEsquema_U.h"
#include "nExcecao_U.h"
#include "nFormulario_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "nTesteBanco.h"


class TnTesteTarefas : public TnBancoTeste {
protected:
    void SetUp() override {
        TnBancoTeste::SetUp();
        nConverterBanco(*FConexao);
        Executar("insert into OPCAOSISTEMA (CODIGOOPCAO, MASCCLASSIFTAREFA) values (1, '9.99.999')");
        Executar("insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (1, 'Padaria Modelo')");
        Executar("insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) values (1, 1, 'Matriz'), "
                 "(1, 2, 'Filial Centro')");
        Executar("insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO) values (1, 'ana'), (2, 'bruno')");
    }
    void TearDown() override {
        FAbertos.clear();
        nLiberarSelecaoAtiva();
        TnBancoTeste::TearDown();
    }

    // The plan: two titles, each with analytic tasks of several periods.
    void SemearPlano() {
        Executar("insert into TAREFA (CODIGOTAREFA, TIPOTAREFA, CLASSIFTAREFA, DESCRTAREFA, DESCRTAREFARESUM, "
                 "PERIODOTAREFA, PERIODOTAREFAMES, PERIODOTAREFADIA, VCTOSABDOMFER) values "
                 "(1, 1, '1', 'Obrigações Fiscais', 'Fiscais', 0, null, 0, 0), "
                 "(2, 2, '1.01', 'Apuração do ICMS', 'ICMS', 4, '1;2;3', 10, 0), "
                 "(3, 2, '1.02', 'Conferência de Notas', 'Notas', 1, null, 6, 1), "
                 "(4, 1, '2', 'Departamento Pessoal', 'Pessoal', 0, null, 0, 0), "
                 "(5, 2, '2.01', 'Folha de Pagamento', 'Folha', 4, '1;2;3;4;5;6;7;8;9;10;11;12', 5, 2), "
                 "(6, 2, '2.02', 'Admissões do Ano', 'Admissões', 0, null, 0, 0)");
    }

    void Executar(const char* sql) { FConexao->ExecuteDirect(QString::fromUtf8(sql)); }

    // Creates the class by name, opens it and keeps it for the test.
    template <class T = TnDMDataSet>
    T& Abrir(const char* classe) {
        std::unique_ptr<TnDM> dm = CriarDM(classe);
        T* r = dynamic_cast<T*>(dm.get());
        EXPECT_NE(r, nullptr) << classe;
        r->Abrir();
        FAbertos.push_back(std::move(dm));
        return *r;
    }

    // "ok", "FIELD: message" for a refused field, "erro: message" otherwise.
    static QString Gravar(TnClientDataSet& ds) {
        try {
            ds.Post();
        } catch (const EnField& e) {
            return e.Campo() + ": " + e.Mensagem();
        } catch (const EnErro& e) {
            return "erro: " + e.Mensagem();
        }
        return "ok";
    }
    static QString Excluir(TnClientDataSet& ds) {
        try {
            ds.Delete();
        } catch (const EnErro& e) {
            return "erro: " + e.Mensagem();
        }
        return "ok";
    }

    QVariant Valor(const char* tabela, const char* coluna, const QString& condicao) {
        return nDMSQLDataSet.PegarValorCampo(tabela, coluna, condicao);
    }

    TnFormularioHeadless FForm{true};
    std::vector<std::unique_ptr<TnDM>> FAbertos;
};
