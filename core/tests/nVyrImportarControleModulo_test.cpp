// The module entry import file: fixed-width lines, sorted by competence,
// module and company; every line it cannot take listed with its number and
// the rest written; a competence and module already stored replaced only
// when the user agrees.
#include "nDialogo_U.h"
#include "nDireitoUsuario_U.h"
#include "nVyrTesteControleModulo.h"
#include "nVyrTesteTarefas.h"
#include "costs/nVyrDPImportarControleModulo_U.h"

#include <QFile>
#include <QTemporaryDir>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// A line of the file: the competence, company, module and the two counts,
// right-aligned in their widths; `importados` null leaves the 31-character form.
QString Linha(const char* data, int empresa, int modulo, int digitados, std::optional<int> importados = {}) {
    QString l = QStringLiteral("X") + QString::fromLatin1(data) + QStringLiteral("%1").arg(empresa, 5) +
                QStringLiteral("%1").arg(modulo, 5) + QStringLiteral("%1").arg(digitados, 10);
    if (importados) l += QStringLiteral("%1").arg(*importados, 10);
    return l;
}

class ImportarControleModulo : public TnTesteTarefas {
protected:
    void TearDown() override {
        nDefinirServicoDialogo(nullptr);
        TnTesteTarefas::TearDown();
    }
    // The file written in Windows-1252 with Windows line breaks.
    QString Arquivo(const QStringList& linhas) {
        const QString caminho = FPasta.filePath("apontamentos.txt");
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const QString& l : linhas) f.write(l.toLatin1() + "\r\n");
        return caminho;
    }
    TnVyrDPImportarControleModulo& Importar(const QStringList& linhas, const QStringList& respostas = {}) {
        FRoteiro = std::make_unique<TnDialogoRoteiro>(respostas);
        nDefinirServicoDialogo(FRoteiro.get());
        auto& p = Processo<TnVyrDPImportarControleModulo>("TnVyrDPImportarControleModulo");
        p.SetValues("pArquivo", Arquivo(linhas));
        p.Executar();
        return p;
    }
    static QStringList Linhas() { return nLinhasControleModulo("COMPETCONTROLE, CODIGOMODULO, CODIGOEMPRESA"); }
    QTemporaryDir FPasta;
    std::unique_ptr<TnDialogoRoteiro> FRoteiro;
};

}  // namespace

TEST_F(ImportarControleModulo, MenuEntryAndFileParameter) {
    EXPECT_EQ(AcoesDoMenu(5, "ImportarControleModulo"),
              QStringList({"actTnVyrDPImportarControleModulo|02 Movimentos\\25 Custos e Produtividade|35|1"}));
    auto& p = Processo<TnVyrDPImportarControleModulo>("TnVyrDPImportarControleModulo");
    EXPECT_EQ(p.npqPowerParam.Caption, "Importar Apontamentos Módulos");
    EXPECT_EQ(p.Param("pArquivo").CtrlType, ntcFile);
}

// Lines in company order come out numbered in the sorted order (module
// before company); the empty line sorts first.
TEST_F(ImportarControleModulo, GoodLinesAreWrittenAndEachRefusedLineIsNamed) {
    auto& p = Importar({
        Linha("01/05/2024", 1, 7, 3, 4),
        Linha("01/05/2024", 1, 5, 12),                   // 31 characters: no imported count
        Linha("01/05/2024", 2, 5, 8).left(30),           // short
        "",
        Linha("01/05/2024", 2, 193, 1, 1),               // unknown module
        Linha("01/05/2024", 3, 192, 1, 1),               // the last module there is
        Linha("31/02/2024", 4, 5, 1, 1),                 // no such date
        Linha("01/05/2024", 2, 7, 6) + QString(10, ' '), // blank imported count
        Linha("01/05/2024", 5, 5, 2).replace(30, 1, "x"),
    });
    EXPECT_EQ(Linhas(), QStringList({"2024-05-01 1/5 12/0/0", "2024-05-01 1/7 3/4/0", "2024-05-01 2/7 6/0/0",
                                     "2024-05-01 3/192 1/1/0"}));
    // Sorted: the empty line; 01/05 module 5 of companies 1, 2 and 5; module 7
    // of 1 and 2; modules 192 and 193; then 31/02.
    EXPECT_EQ(p.Mensagem.Linhas()[0].Texto, "Problema na linha 1, registro não está compatível com o leiaute");
    QStringList problemas;
    for (const TnLinhaMensagem& l : p.Mensagem.Linhas())
        if (l.Tipo == 0) problemas << l.Texto;
    EXPECT_EQ(problemas, QStringList({"Problema na linha 1, registro não está compatível com o leiaute",
                                      "Problema na linha 3, registro não está compatível com o leiaute",
                                      "Quantidade Digitação inválido \"         x\" - Linha 4 do arquivo de importação",
                                      "  193 - Código do Módulo inexistente - Linha 8 do arquivo de importação",
                                      "Data inválida \"31/02/2024\" - Linha 9 do arquivo de importação"}))
        << problemas.join('\n').toStdString();
    EXPECT_EQ(p.Importados(), 4);
    EXPECT_EQ(p.Recusados(), 5);
    EXPECT_TRUE(FRoteiro->Perguntas().isEmpty());
}

// One question per competence and module already stored: "Sim" replaces
// every company's row of it, "Não" keeps them and takes none of the group's
// lines; the next group is asked about on its own.
TEST_F(ImportarControleModulo, AStoredCompetenceAndModuleIsReplacedOnlyWhenTheUserAgrees) {
    const QStringList arquivo{Linha("01/05/2024", 1, 5, 10, 1), Linha("01/05/2024", 2, 5, 20, 2),
                              Linha("01/05/2024", 3, 5, 30, 3), Linha("01/05/2024", 1, 2, 40, 4)};
    struct TnCaso {
        QStringList Respostas;
        QStringList Ficam;
    } casos[] = {
        {{"Sim", "Sim"},
         {"2024-05-01 1/2 40/4/0", "2024-05-01 1/5 10/1/0", "2024-05-01 2/5 20/2/0", "2024-05-01 3/5 30/3/0"}},
        {{"Sim", "Não"}, {"2024-05-01 1/2 40/4/0", "2024-05-01 9/5 5/0/7"}},
    };
    for (const TnCaso& c : casos) {
        SCOPED_TRACE(c.Respostas.join(',').toStdString());
        Executar("delete from CONTROLEMODULO");
        Executar("insert into CONTROLEMODULO (COMPETCONTROLE, CODIGOEMPRESA, CODIGOMODULO, QTDADEDIGIT, QTDADEIMPORT, "
                 "QTDADEAUTOM) values ('2024-05-01', 9, 5, 5, 0, 7), ('2024-05-01', 8, 2, 1, 0, 0)");
        auto& p = Importar(arquivo, c.Respostas);
        EXPECT_EQ(FRoteiro->Perguntas(),
                  QStringList({"Excluir Registros existentes na competência 01/05/2024 do módulo     2 - Contabilidade?",
                               "Excluir Registros existentes na competência 01/05/2024 do módulo     5 - Escrita Fiscal?"}));
        EXPECT_EQ(Linhas(), c.Ficam);
        EXPECT_EQ(p.Recusados(), 0);
    }
}

TEST_F(ImportarControleModulo, TheSameFileTwiceAsksOnceAGroupTheSecondTime) {
    const QStringList arquivo{Linha("01/05/2024", 1, 5, 10, 1), Linha("01/05/2024", 2, 5, 20, 2),
                              Linha("01/06/2024", 1, 5, 30, 3)};
    Importar(arquivo);
    EXPECT_TRUE(FRoteiro->Perguntas().isEmpty());
    const QStringList primeira = Linhas();
    EXPECT_EQ(primeira.size(), 3);
    Importar(arquivo, {"Sim", "Sim"});
    EXPECT_EQ(FRoteiro->Perguntas().size(), 2);
    EXPECT_EQ(Linhas(), primeira);
}

// A line the database refuses is reported with its own number, and the
// others are written.
TEST_F(ImportarControleModulo, ALineTheDatabaseRefusesIsNamedAndTheOthersKept) {
    RecusarInsercao("CONTROLEMODULO", "new.CODIGOEMPRESA = 2", "empresa bloqueada");
    auto& p = Importar({Linha("01/05/2024", 1, 5, 10, 1), Linha("01/05/2024", 2, 5, 20, 2),
                        Linha("01/05/2024", 3, 5, 30, 3), Linha("01/05/2024", 3, 5, 31, 3)});
    EXPECT_EQ(Linhas(), QStringList({"2024-05-01 1/5 10/1/0", "2024-05-01 3/5 30/3/0"}));
    QStringList problemas;
    for (const TnLinhaMensagem& l : p.Mensagem.Linhas())
        if (l.Tipo == 0) problemas << l.Texto;
    ASSERT_EQ(problemas.size(), 2) << problemas.join('\n').toStdString();
    EXPECT_TRUE(problemas[0].contains("empresa bloqueada")) << problemas[0].toStdString();
    EXPECT_TRUE(problemas[0].endsWith(" - Linha  2 do arquivo de importação")) << problemas[0].toStdString();
    EXPECT_EQ(problemas[1], "Registro já existente - Linha  4 do arquivo de importação");
    EXPECT_EQ(p.Importados(), 2);
}

TEST_F(ImportarControleModulo, RunsFromTheCommandLineWithTheFileGiven) {
    nDMDireitoUsuario.CriarUsuario(*FConexao, 9, "gerente", "segredo-1", true, "Administrador");
    const QString arquivo = Arquivo({Linha("01/05/2024", 1, 5, 10, 1), Linha("01/05/2024", 2, 5, 20)});
    const TnSaida s = RodarNvyr({"TnVyrDPImportarControleModulo", "pArquivo=" + arquivo});
    EXPECT_EQ(s.Codigo, 0) << s.Erro.toStdString();
    EXPECT_TRUE(s.Linhas.contains("2 apontamento(s) importado(s).")) << s.Linhas.join('\n').toStdString();
    EXPECT_EQ(Linhas().size(), 2);
    const TnSaida falta = RodarNvyr({"TnVyrDPImportarControleModulo", "pArquivo=" + FPasta.filePath("falta.txt")});
    EXPECT_EQ(falta.Codigo, 1);
    EXPECT_TRUE(falta.Erro.contains("falta.txt")) << falta.Erro.toStdString();
}
