// Fixture of the module entry generation tests: two companies, a counting
// configuration of accounting and fiscal entries, a department for each of
// the two modules, and May 2024's entries in the sibling modules' tables.
#pragma once

#include "nDialogo_U.h"
#include "nDireitoUsuario_U.h"
#include "nMensagens_U.h"
#include "nVyrTesteControleModulo.h"
#include "nVyrTesteTarefas.h"
#include "costs/nVyrDPGerarApontamentosModulos_U.h"

// Prepares a May 2024 whose counts are known beforehand and hands back a process ready to count
// it. SetUp lays the registers only, so a test adds the entries with SemearMaio or Nota, calls
// Gerar, runs the returned process itself and compares Linhas with Maio. The scripted answers live
// in FRoteiro while the dialog service holds a bare pointer to them, which ties the two lifetimes
// together. PrintTo lets a failed comparison show a QString as quoted text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class GerarApontamentosModulos : public TnTesteTarefas {
protected:
    void SetUp() override {
        TnTesteTarefas::SetUp();
        Executar("insert into EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) values (2, 'Loja Boa Vista')");
        Executar("insert into ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) values (2, 1, 'Matriz')");
        Executar("insert into CFGAPONTMODULO (CODIGOCFGAPONT, DESCRCFGAPONT, MODULOSUBDIVISAO, CONTARPARTDOBRADA, "
                 "CONTARLCTOGER, CONSOLIDCONTACAIXA, DETALHARESTAB) values (1, 'Fiscal e contábil', '1;40', '0', '0', "
                 "'0', '0')");
        // Module 2 gets department 1 and module 5 department 2, so a department code taken for a
        // module code would show in the results.
        Departamento(1, 2);
        Departamento(2, 5);
    }
    // May 2024: company 1 has fiscal notes typed by two users and one
    // imported, and an accounting entry; company 2 a generated fiscal note.
    void SemearMaio() {
        // Origins 2, 3 and 1 stand for typed, imported and generated. Notes 1 and 2 have different
        // users yet add up to one typed count of 2, and note 3 sits on the month's last day.
        Nota(1, 1, 1, 2, "2024-05-02");
        Nota(2, 1, 2, 2, "2024-05-20");
        Nota(3, 1, 2, 3, "2024-05-31");
        Nota(4, 2, 1, 1, "2024-05-10");
        Nota(5, 1, 1, 2, "2024-06-01");   // next month
        ExecutarSQL("insert into LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, DATAHORALCTOCTB, "
                    "CONTACTBDEB, CONTACTBCRED, ORIGEMDADO, CODIGOUSUARIO) values (1, 1, 1, :d, :h, 10, 20, 2, 1)",
                    {QDate(2024, 5, 15), QDateTime(QDate(2024, 5, 15), QTime(9, 0))}, false);
    }
    void TearDown() override {
        // The service must let go of FRoteiro before the fixture's members are destroyed, or it
        // would keep a dangling pointer.
        nDefinirServicoDialogo(nullptr);
        TnTesteTarefas::TearDown();
    }
    void Departamento(int codigo, int modulo) {
        ExecutarSQL("insert into DEPARTAMENTOESCRIT (CODIGODPTOESCRIT, DESCRDPTOESCRIT, PERCENTUALRATEIO, CODIGOMODULO) "
                    "values (:c, :d, 0, :m)",
                    {codigo, QStringLiteral("Depto %1").arg(codigo), modulo}, false);
    }
    void Nota(int chave, int empresa, int usuario, int origem, const char* dia) {
        const QDate d = QDate::fromString(dia, Qt::ISODate);
        ExecutarSQL("insert into LCTOFISENT (CODIGOEMPRESA, CHAVELCTOFISENT, CODIGOESTAB, CODIGOUSUARIO, ORIGEMDADO, "
                    "DATALCTOFIS, DATAHORALCTOFIS) values (:e, :c, 1, :u, :o, :d, :h)",
                    {empresa, chave, usuario, origem, d, QDateTime(d, QTime(10, 0))}, false);
    }
    void Contagem(const char* compet, int empresa, int modulo, int digit) {
        ExecutarSQL("insert into CONTROLEMODULO (COMPETCONTROLE, CODIGOEMPRESA, CODIGOMODULO, QTDADEDIGIT, "
                    "QTDADEIMPORT, QTDADEAUTOM) values (:c, :e, :m, :d, 0, 0)",
                    {QDate::fromString(compet, Qt::ISODate), empresa, modulo, digit}, false);
    }
    TnVyrDPGerarApontamentosModulos& Gerar(const QStringList& respostas = {}, const char* cfg = "1") {
        // Replacing FRoteiro frees the previous script, so the new one is registered at once,
        // before anything can ask a question.
        FRoteiro = std::make_unique<TnDialogoRoteiro>(respostas);
        nDefinirServicoDialogo(FRoteiro.get());
        auto& p = Processo<TnVyrDPGerarApontamentosModulos>("TnVyrDPGerarApontamentosModulos");
        p.SetValues("pCompet", "01/05/2024");
        p.SetValues("pCodigoCfgApont", cfg);
        return p;
    }
    static QStringList Linhas() { return nLinhasControleModulo(); }

    std::unique_ptr<TnDialogoRoteiro> FRoteiro;
};

// Each row reads month, company/module, then typed/imported/generated. Notes 1 to 3 give "1/5
// 2/1/0"; counting the 1 June note as well would make it 3/1/0.
inline const QStringList Maio{"2024-05-01 1/2 1/0/0", "2024-05-01 1/5 2/1/0", "2024-05-01 2/5 0/0/1"};

