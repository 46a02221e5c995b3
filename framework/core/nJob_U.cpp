/*
 * Runs the program's command line: the arguments become a TnLinhaComando, which selects init,
 * classes or run, and errors end as a message on standard error and exit code 1. Opening loads the
 * packages, opens and converts the database, and only then publishes the connection as nDMConexao,
 * which the commands and the login use. A run logs in, checks the user's right to the class,
 * creates the process, fills its parameters and executes it with scripted answers in place of
 * dialogs. Results go to standard output; prompts, progress and errors go to standard error.
 * Closing undoes the opening, also after a failure.
 */
#include "nJob_U.h"

#include "nConexao_U.h"
#include "nConfig_U.h"
#include "nDMPowerParam_U.h"
#include "nDMSelecao_U.h"
#include "nDialogo_U.h"
#include "nDireitoUsuario_U.h"
#include "nEsquema_U.h"
#include "nExcecao_U.h"
#include "nLocalidade_U.h"
#include "nPacote_U.h"
#include "nRegistroClasse_U.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <iostream>
#include <termios.h>
#include <unistd.h>

namespace {

// Owns the connection; nDMConexao only points to it, so the two must change together.
std::unique_ptr<TnDMConexao> ConexaoPrograma;

QTextStream& Saida() {
    static QTextStream s(stdout);
    return s;
}

QTextStream& Erro() {
    static QTextStream s(stderr);
    return s;
}

const char* NomeTipo(TnTipoObjeto t) {
    switch (t) {
    case ntoCadastro: return "cadastro";
    case ntoConsulta: return "consulta";
    case ntoProcesso: return "processo";
    case ntoRelatorio: return "relatorio";
    case ntoPlanilha: return "planilha";
    case ntoConsultaPersonalizada: return "consulta personalizada";
    case ntoDesconhecido: break;
    }
    return "outro";
}

QString LerLinhaSemEco() {
    termios antes{};
    // Without a terminal there is no echo to turn off and the line is read as it comes.
    const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &antes) == 0;
    if (terminal) {
        termios sem = antes;
        sem.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // TCSAFLUSH drops what was typed before the prompt, so it cannot become part of the
        // password.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &sem);
    }
    std::string linha;
    std::getline(std::cin, linha);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &antes);
        // The Enter typed was not echoed either; this moves the cursor to the next line.
        std::fputs("\n", stderr);
    }
    return QString::fromStdString(linha);
}

void Imprimir(const TnLinhaMensagem& l) { Saida() << l.Texto << Qt::endl; }
// A tree's line indented by its depth.
void ImprimirNo(const TnNoMensagem& n) { Saida() << QString(n.Nivel() * 2, QLatin1Char(' ')) << n.Texto << Qt::endl; }

// Progress on standard error when it is a terminal.
void MostrarProgresso(TnProgresso& p) {
    // Redirected output gets no progress, which would fill a log with "\r" lines.
    if (!isatty(STDERR_FILENO)) return;
    p.OnMudou = [](const TnProgresso& pr) {
        // With several steps the partial bar is shown once it has a total; until then, and in the
        // other modes, the total bar is.
        const TnBarraProgresso& b = pr.Modo() == TnProgresso::Multiplo && pr.BarraParcial().Total > 0 ? pr.BarraParcial()
                                                                                                       : pr.BarraTotal();
        const QString contagem = nFormatarInteiro(b.Posicao) + QLatin1Char('/') + nFormatarInteiro(b.Total);
        QString texto = pr.Modo() == TnProgresso::Texto ? pr.TextoAtual() : b.Caption + QLatin1Char(' ') + contagem;
        // "\r" rewrites the same line, and the padding to 78 columns wipes a longer text shown
        // before. Run clears the line with the same width.
        Erro() << '\r' << texto.left(78).leftJustified(78) << Qt::flush;
    };
}

int Init(const TnLinhaComando& l) {
    nAbrirBancoDoPrograma(l.Banco, true);
    Saida() << "Banco de dados pronto: " << nDMConexao->Parametros().Descricao() << Qt::endl;
    // With users already there init stops here, so repeating it converts the database but creates
    // no second administrator and asks for no password.
    if (nDMDireitoUsuario.TemUsuarios(*nDMConexao)) return 0;
    const QString nome = l.Usuario.isEmpty() ? QStringLiteral("ADMIN") : l.Usuario;
    const QString senha = nLerSenha(QStringLiteral("Senha do administrador %1: ").arg(nome), true);
    nDMDireitoUsuario.CriarUsuario(*nDMConexao, 1, nome, senha, true, QStringLiteral("Administrador"));
    Saida() << "Administrador " << nome << " criado." << Qt::endl;
    return 0;
}

// Works without database or login: classes register as their packages load. Packages that fail to
// load are listed on standard error and the exit code stays 0.
int Classes(const TnLinhaComando&) {
    nCarregarPacotesDoPrograma();
    for (const TnClasse* c : nClassesRegistradas())
        Saida() << c->Nome() << '\t' << NomeTipo(c->PegarTipoObjeto()) << '\t'
                << (c->Pacote().isEmpty() ? QStringLiteral("-") : c->Pacote()) << Qt::endl;
    for (const QString& e : nPacotes().Erros()) Erro() << e << Qt::endl;
    return 0;
}

void Login(const TnLinhaComando& l) {
    // Tested before the password prompt, so an unprepared database points to init instead of
    // refusing a login.
    if (!nDMDireitoUsuario.TemUsuarios(*nDMConexao))
        throw EnErro(QStringLiteral("Nenhum usuário cadastrado: execute nvyr init."));
    const QString usuario = l.Usuario.isEmpty() ? QStringLiteral("ADMIN") : l.Usuario;
    nDMDireitoUsuario.Login(*nDMConexao, usuario, nLerSenha(QStringLiteral("Senha de %1: ").arg(usuario), false));
}

// The order matters: opening loads the packages that may hold the class, and the login must
// precede the check of the user's right to it. The process lives in this function, so it is gone
// before the caller closes the database.
int Run(const TnLinhaComando& l) {
    nAbrirBancoDoPrograma(l.Banco, false);
    Login(l);
    const TnClasse* classe = nFindClass(l.Classe);
    if (!classe) throw EnErro(QStringLiteral("Classe não registrada: %1").arg(l.Classe));
    nDMDireitoUsuario.ChecarDireitoClasse(*classe);
    std::unique_ptr<TnDM> dm = classe->Criar();
    // The cast only looks at the object; dm still owns it and frees it on each way out.
    auto* processo = qobject_cast<TnDMPowerParam*>(dm.get());
    if (!processo) throw EnErro(QStringLiteral("A classe %1 não é um processo.").arg(classe->Nome()));
    if (processo->SomenteNaJanela())
        throw EnErro(QStringLiteral("O processo \"%1\" (%2) funciona somente na sua janela: abra-o pelo menu do programa.")
                         .arg(processo->npqPowerParam.Caption, classe->Nome()));

    for (const QString& a : l.Atribuicoes) {
        // Only the first "=" splits, so pX=a=b sets pX to "a=b". Analisar lets through only words
        // that have one.
        const qsizetype igual = a.indexOf(QLatin1Char('='));
        const QString nome = a.left(igual);
        if (!processo->npqPowerParam.Find(nome)) throw EnParam(nome, QStringLiteral("Parâmetro desconhecido."));
        processo->SetValues(nome, a.mid(igual + 1));
    }
    TnDialogoRoteiro roteiro(l.Respostas);
    // The dialog service points to a local object, so each way out of the execution below must
    // unset it before roteiro is destroyed.
    nDefinirServicoDialogo(&roteiro);
    FApresentarProgresso = MostrarProgresso;
    // Messages are printed as the process adds them, so those written before a failure are already
    // out.
    processo->Mensagem.OnAdicionar = Imprimir;
    processo->ArvoreMensagem.OnAdicionar = ImprimirNo;
    try {
        processo->ExecutarProtegido();
    } catch (const EnAbort&) {
        // "Não" ends the run silently.
    } catch (...) {
        // The same clean-up as after a normal end, done before the error goes on to
        // nExecutarLinhaComando, which prints it.
        nDefinirServicoDialogo(nullptr);
        FApresentarProgresso = nullptr;
        throw;
    }
    nDefinirServicoDialogo(nullptr);
    FApresentarProgresso = nullptr;
    // Blanks over the last progress line so that what follows starts clean.
    if (isatty(STDERR_FILENO)) Erro() << '\r' << QString(78, QLatin1Char(' ')) << '\r' << Qt::flush;
    for (const QString& aviso : roteiro.Avisos()) Saida() << aviso << Qt::endl;
    // Rows refused along the way: the run did not do all it was asked.
    if (processo->Recusados() == 0) return 0;
    Erro() << QStringLiteral("A execução terminou com %1 registro(s) recusado(s).").arg(processo->Recusados()) << Qt::endl;
    return 1;
}

}  // namespace

// Goes once through the words: options are taken wherever they stand, and the others by position.
// The first is the command; for run, the second is the class and the rest are assignments, which
// need a leading "p" and an "=".
TnLinhaComando TnLinhaComando::Analisar(const QStringList& argumentos) {
    TnLinhaComando l;
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        const QString& a = argumentos[i];
        // Takes both "--user=ANA" and "--user ANA"; the second form advances i, so the loop does
        // not see the value as a word of its own.
        auto valor = [&]() -> QString {
            if (a.contains(QLatin1Char('='))) return a.mid(a.indexOf(QLatin1Char('=')) + 1);
            if (i + 1 >= argumentos.size()) throw EnErro(QStringLiteral("Falta o valor de %1").arg(a));
            return argumentos[++i];
        };
        const QString opcao = a.section(QLatin1Char('='), 0, 0);
        if (opcao == QLatin1String("--database")) l.Banco = valor();
        else if (opcao == QLatin1String("--user")) l.Usuario = valor();
        else if (opcao == QLatin1String("--answer")) l.Respostas << valor();
        else if (a == QLatin1String("--help") || a == QLatin1String("-h")) l.Ajuda = true;
        else if (a.startsWith(QLatin1String("--"))) throw EnErro(QStringLiteral("Opção desconhecida: %1").arg(a));
        else if (l.Comando.isEmpty()) {
            if (a != QLatin1String("init") && a != QLatin1String("run") && a != QLatin1String("classes"))
                throw EnErro(QStringLiteral("Comando desconhecido: %1").arg(a));
            l.Comando = a;
        } else if (l.Comando == QLatin1String("run") && l.Classe.isEmpty()) l.Classe = a;
        else if (l.Comando == QLatin1String("run") && a.contains(QLatin1Char('=')) && a.startsWith(QLatin1Char('p')))
            l.Atribuicoes << a;
        else throw EnErro(QStringLiteral("Argumento inesperado: %1").arg(a));
    }
    // Checked after the loop because options may stand between the words; "run --help" needs no
    // class.
    if (l.Comando == QLatin1String("run") && l.Classe.isEmpty() && !l.Ajuda)
        throw EnErro(QStringLiteral("Informe a classe: nvyr run CLASSE [pNOME=VALOR ...]"));
    return l;
}

QString nLerSenha(const QString& pergunta, bool confirmar) {
    // The variable comes first and is neither asked nor confirmed, which lets a job run without a
    // terminal.
    const QString env = qEnvironmentVariable("NVYR_PASSWORD");
    if (!env.isEmpty()) return env;
    if (!isatty(STDIN_FILENO)) throw EnErro(QStringLiteral("Informe a senha em NVYR_PASSWORD ou num terminal."));
    Erro() << pergunta << Qt::flush;
    const QString senha = LerLinhaSemEco();
    if (senha.isEmpty()) throw EnErro(QStringLiteral("A senha não pode ser vazia."));
    if (confirmar) {
        Erro() << "Repita a senha: " << Qt::flush;
        if (LerLinhaSemEco() != senha) throw EnErro(QStringLiteral("As senhas não conferem."));
    }
    return senha;
}

// The configuration must be ready before packages open; the test keeps a second call from
// initialising it again.
void nCarregarPacotesDoPrograma(const TnPacotes::TnPodeAbrirPacote& pode) {
    if (!nConfig().Inicializado()) nConfig().Inicializar(TnPacotes::PastaDoPrograma());
    TnPacotes& p = nPacotes();
    p.AbrirTodos(TnPacotes::PastaDoPrograma(), pode);
    for (const QString& extra : qEnvironmentVariable("NVYR_PACOTES_EXTRA").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QFileInfo f(extra);
        // A path is split into folder and name without its last suffix: /a/b/x.y.so gives /a/b and
        // x.y.
        p.Abrir(f.absolutePath(), f.completeBaseName(), pode);
    }
}

void nAbrirBancoDoPrograma(const QString& banco, bool criar, const TnPacotes::TnPodeAbrirPacote& pode) {
    const TnParametrosConexao parametros = TnParametrosConexao::DeTexto(banco);
    // SQLite creates a missing file on opening, so a mistyped path would yield an empty database
    // without this test.
    if (!criar && parametros.Tipo == ntbSQLite && !QFileInfo::exists(parametros.Arquivo))
        throw EnErro(QStringLiteral("Banco de dados não encontrado: %1. Execute nvyr init.").arg(parametros.Arquivo));
    // The user's data folder is made; the folder of a path typed must exist.
    if (criar && banco.isEmpty() && parametros.Tipo == ntbSQLite)
        QDir().mkpath(QFileInfo(parametros.Arquivo).absolutePath());
    nCarregarPacotesDoPrograma(pode);
    // Held locally until opening, conversion and catalogue have all succeeded. If one raises, this
    // connection is closed and nDMConexao keeps its previous value.
    auto c = std::make_unique<TnDMConexao>();
    c->Abrir(parametros);
    nConverterBanco(*c);
    nDMDireitoUsuario.AtualizarCatalogoPrograma(*c);
    ConexaoPrograma = std::move(c);
    nDMConexao = ConexaoPrograma.get();
    nSelecaoAtiva();   // the module's period selection lives on the connection
}

// The selection is released while the connection still exists, and nDMConexao is cleared before
// the object dies, so it does not point to a destroyed connection. Also called when no database
// was opened, as after classes.
void nFecharBancoDoPrograma() {
    nLiberarSelecaoAtiva();
    nDMConexao = nullptr;
    ConexaoPrograma.reset();
}

// Help and an empty command return before anything is opened, so they skip the closing. Otherwise
// it is done on success and after an error alike.
int nExecutarLinhaComando(const QStringList& argumentos) {
    nAplicarLocalidade();
    try {
        const TnLinhaComando l = TnLinhaComando::Analisar(argumentos);
        if (l.Ajuda) {
            Saida() << "Uso: nvyr [init [--user NOME] | run CLASSE [pNOME=VALOR ...] [--answer TEXTO ...] | classes]\n"
                       "            [--database ARQUIVO|postgresql://usuario@servidor:porta/banco]"
                    << Qt::endl;
            return 0;
        }
        if (l.Comando.isEmpty()) return -1;
        int r = 0;
        if (l.Comando == QLatin1String("init")) r = Init(l);
        else if (l.Comando == QLatin1String("classes")) r = Classes(l);
        else r = Run(l);
        nFecharBancoDoPrograma();
        return r;
    } catch (const EnParam& e) {
        // The first matching handler wins, so those that name a parameter or field stand before
        // the general ones.
        Erro() << e.Item() << ": " << e.Mensagem() << Qt::endl;
    } catch (const EnField& e) {
        Erro() << e.Campo() << ": " << e.Mensagem() << Qt::endl;
    } catch (const EnErro& e) {
        Erro() << e.Mensagem() << Qt::endl;
    } catch (const std::exception& e) {
        Erro() << e.what() << Qt::endl;
    }
    nFecharBancoDoPrograma();
    return 1;
}
