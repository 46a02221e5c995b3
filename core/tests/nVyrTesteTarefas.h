// Fixture of the task tests: a fresh database with the task mask, a small
// plan, a company with two establishments and a user; the registers are
// opened by class name as the menu opens them.
#pragma once

#include "nClientDataSet_U.h"
#include "nDMDataSet_U.h"
#include "nDMPowerParam_U.h"
#include "nDMSelecao_U.h"
#include "nEsquema_U.h"
#include "nExcecao_U.h"
#include "nFormulario_U.h"
#include "nMenuAcoes_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"
#include "nTesteBanco.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>


class TnTesteTarefas : public TnBancoTeste {
protected:
    // The rows' display texts of the fields named, "|" between them.
    static QStringList Linhas(TnClientDataSet& ds, const QStringList& campos) {
        QStringList r;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            QStringList l;
            for (const QString& c : campos) l << ds.FieldByName(c).DisplayText();
            r << l.join('|');
        }
        return r;
    }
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

    // A trigger that refuses the table's new rows meeting the condition
    // (written on "new."), with the message, on either engine.
    void RecusarInsercao(const char* tabela, const char* condicao, const char* mensagem) {
        const QString t = QString::fromLatin1(tabela), c = QString::fromUtf8(condicao), m = QString::fromUtf8(mensagem);
        if (EhPostgreSQL()) {
            FConexao->ExecuteDirect(QStringLiteral("create function recusar_%1() returns trigger as $$ begin "
                                                   "if %2 then raise exception '%3'; end if; return new; end $$ "
                                                   "language plpgsql").arg(t, c, m));
            FConexao->ExecuteDirect(QStringLiteral("create trigger recusar before insert on %1 for each row "
                                                   "execute function recusar_%1()").arg(t));
        } else {
            FConexao->ExecuteDirect(QStringLiteral("create trigger recusar_%1 before insert on %1 when %2 "
                                                   "begin select raise(abort, '%3'); end").arg(t, c, m));
        }
    }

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

    // Creates the process by name and keeps it for the test.
    template <class T>
    T& Processo(const char* classe) {
        FProcesso = CriarDM(classe);
        auto* p = dynamic_cast<T*>(FProcesso.get());
        EXPECT_NE(p, nullptr) << classe;
        return *p;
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

    // "name|category|index|1 with a menu entry" of the actions the module set's
    // menu gets whose name holds the text, sorted.
    static QStringList AcoesDoMenu(int modulo, const QString& trecho) {
        TnActionList acoes;
        nMontarAcoes(acoes, TnPerModulos{modulo}, {});
        QStringList r;
        for (int i = 0; i < acoes.Count(); ++i)
            if (acoes[i].Name.contains(trecho))
                r << QStringLiteral("%1|%2|%3|%4").arg(acoes[i].Name, acoes[i].Category).arg(acoes[i].Index)
                         .arg(acoes[i].CriarMenu ? 1 : 0);
        r.sort();
        return r;
    }

    QVariant Valor(const char* tabela, const char* coluna, const QString& condicao) {
        return nDMSQLDataSet.PegarValorCampo(tabela, coluna, condicao);
    }

    // A movement of company 1 written straight into the table; what a test
    // leaves out takes the value below.
    struct TnMovimentoTeste {
        int Estab = 1, Tarefa = 2;
        const char* Data = "2025-01-10";
        const char* Situacao = "0";
        int Origem = 1, Usuario = 1;
        QVariant Valor = {}, Responsavel = {}, Observacao = {};
        QDateTime Alterado = QDateTime(QDate(2024, 12, 1), QTime(8, 0));
    };
    void InserirMovimento(const TnMovimentoTeste& m) {
        ExecutarSQL("insert into TAREFAMOVIM (CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA, DATATAREFA, SITUACTAREFA, "
                    "VALORMOVIM, OBSERVMOVIM, DATAMOVIM, CODIGOUSUARIO, ORIGEMDADO, CODIGOUSUARIORESP) "
                    "values (1, :e, :t, :d, :s, :v, :o, :m, :u, :g, :r)",
                    {m.Estab, m.Tarefa, QDate::fromString(m.Data, Qt::ISODate), m.Situacao, m.Valor, m.Observacao,
                     m.Alterado, m.Usuario, m.Origem, m.Responsavel},
                    false);
    }

    // "estab/task/yyyy-mm-dd" of every movement, in key order.
    QStringList Movimentos() {
        QStringList r;
        auto ds = ExecutarSQL("select CODIGOESTAB, CODIGOTAREFA, DATATAREFA from TAREFAMOVIM "
                              "order by CODIGOESTAB, CODIGOTAREFA, DATATAREFA");
        for (ds->First(); !ds->Eof(); ds->Next())
            r << QStringLiteral("%1/%2/%3").arg(ds->FieldByName("CODIGOESTAB").AsInteger())
                     .arg(ds->FieldByName("CODIGOTAREFA").AsInteger())
                     .arg(ds->FieldByName("DATATAREFA").AsDate().toString(Qt::ISODate));
        return r;
    }

    // "kind text" of each line of the process's message list; the elapsed
    // time of the closing line cut off.
    static QStringList LinhasMensagem(const TnDMPowerParam& p) {
        QStringList r;
        for (const TnLinhaMensagem& l : p.Mensagem.Linhas())
            r << QString::number(l.Tipo) + " " + (l.Tipo == 1 ? l.Texto.section(": ", 0, 0) : l.Texto);
        return r;
    }

    // The program run as a job on the test database, logged in by default as
    // the administrator "gerente" (password "segredo-1") the test created.
    struct TnSaida {
        int Codigo = -1;
        QStringList Linhas;   // standard output
        QString Erro;
    };
    TnSaida RodarNvyr(const QStringList& argumentos, const QString& usuario = QStringLiteral("gerente"),
                      const QString& senha = QStringLiteral("segredo-1")) {
        const QString programa = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
        QProcess nvyr;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("NVYR_PASSWORD", senha);
        nvyr.setProcessEnvironment(env);
        nvyr.start(QFileInfo(programa).dir().filePath("nvyr"),
                   QStringList{"--database", EnderecoBanco(), "--user", usuario, "run"} + argumentos);
        nvyr.closeWriteChannel();
        TnSaida s;
        if (!nvyr.waitForFinished(60000)) return s;
        s.Codigo = nvyr.exitCode();
        s.Linhas = QString::fromUtf8(nvyr.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        s.Erro = QString::fromUtf8(nvyr.readAllStandardError());
        return s;
    }

    TnFormularioHeadless FForm{true};
    std::vector<std::unique_ptr<TnDM>> FAbertos;
    std::unique_ptr<TnDM> FProcesso;
};
