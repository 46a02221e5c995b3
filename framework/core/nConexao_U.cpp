/*
 * Opens one named Qt connection per object and runs statements and transactions on it. Abrir
 * registers the connection under FNome, and the other methods fetch it again by that name through
 * Banco, which raises when it is not registered. FNivelTransacao counts nested StartTransaction
 * calls, so the engine sees only the outermost begin and commit. ExecutarProtegido lets one
 * statement fail without losing that count, and FTransacaoDesfeita carries to Commit the news that
 * the engine dropped the work. Failed queries parked by AdiarDescarte are freed after the undo.
 */
#include "nConexao_U.h"

#include "nExcecao_U.h"
#include "nGerenteTempoBase_U.h"
#include "nMensagens_U.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TnDMConexao* nDMConexao = nullptr;

namespace {
// Qt finds connections by name, so each object takes its own number: nvyr_0, then nvyr_1.
QAtomicInt ContadorConexoes;

QString TextoErro(const QSqlError& e) {
    const QString t = e.driverText().isEmpty() ? e.text() : e.driverText() + QStringLiteral(": ") + e.databaseText();
    return t.trimmed();
}

// An empty file of mode 0600 where none is; raises when the folder is missing.
void PrepararArquivoSQLite(const TnParametrosConexao& p) {
    const QFileInfo arq(p.Arquivo);
    const auto falha = [&p](const QString& motivo) {
        return EnErro(nMensagem("nFwSBancoNaoAbre", p.Descricao(), motivo));
    };
    if (!arq.absoluteDir().exists()) throw falha(nMensagem("nFwSPastaNaoExiste", arq.absolutePath()));
    if (arq.exists()) return;
    const QByteArray nome = QFile::encodeName(arq.absoluteFilePath());
    // O_EXCL creates the file only if none is there, with its mode set from the first moment.
    // EEXIST is accepted because another process may have created the file since the test above.
    const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0 && errno != EEXIST) throw falha(QString::fromLocal8Bit(std::strerror(errno)));
    if (fd >= 0) ::close(fd);
}
}  // namespace

TnParametrosConexao TnParametrosConexao::DeTexto(const QString& texto) {
    TnParametrosConexao p;
    if (!texto.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) &&
        !texto.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive)) {
        p.Tipo = ntbSQLite;
        p.Arquivo = texto.isEmpty() ? ArquivoPadrao() : texto;
        return p;
    }
    const QUrl url(texto, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || url.path().size() < 2)
        throw EnErro(QStringLiteral("Endereço de banco de dados inválido: use postgresql://usuario@servidor:porta/banco"));
    if (!url.password().isEmpty())
        throw EnErro(QStringLiteral("O endereço do banco de dados não pode conter a senha; use NVYR_PG_PASSWORD ou ~/.pgpass"));
    p.Tipo = ntbPostgreSQL;
    p.Host = url.host();
    p.Porta = url.port(5432);
    p.Banco = url.path().mid(1);
    p.Usuario = url.userName();
    p.Esquema = QUrlQuery(url).queryItemValue(QStringLiteral("schema"));
    // A schema is optional, but one that is given must be a plain identifier: "loja_1" passes,
    // "1loja" raises.
    static const QRegularExpression reEsquema(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!p.Esquema.isEmpty() && !reEsquema.match(p.Esquema).hasMatch())
        throw EnErro(QStringLiteral("Nome de esquema inválido: %1").arg(p.Esquema));
    return p;
}

QString TnParametrosConexao::ArquivoPadrao() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/nvyr/nvyr.db");
}

QString TnParametrosConexao::Descricao() const {
    if (Tipo == ntbSQLite) return QStringLiteral("SQLite %1").arg(Arquivo);
    return QStringLiteral("PostgreSQL %1@%2:%3/%4%5")
        .arg(Usuario, Host, QString::number(Porta), Banco,
             Esquema.isEmpty() ? QString() : QStringLiteral(" (esquema %1)").arg(Esquema));
}

// Starts with the SQLite dialect so that Dialeto has an object to return before Abrir chooses the
// real one.
TnDMConexao::TnDMConexao()
    : FNome(QStringLiteral("nvyr_%1").arg(ContadorConexoes.fetchAndAddRelaxed(1))),
      FDialeto(TnDialeto::Criar(ntbSQLite)) {}

TnDMConexao::~TnDMConexao() { Fechar(); }

void TnDMConexao::SetGerenteTempo(std::unique_ptr<TnGerenteTempoBase> gerente) { FGerenteTempo = std::move(gerente); }

// Closes what was open, which rolls back a pending transaction. The parameters and password are
// kept because CriarConexaoPrivada opens its copy with them.
void TnDMConexao::Abrir(const TnParametrosConexao& parametros, const QString& senha) {
    Fechar();
    FParametros = parametros;
    FDialeto = TnDialeto::Criar(parametros.Tipo);
    FSenha = senha.isEmpty() ? qEnvironmentVariable("NVYR_PG_PASSWORD") : senha;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(FDialeto->Driver(), FNome);
        if (parametros.Tipo == ntbSQLite) {
            try {
                PrepararArquivoSQLite(parametros);
            } catch (...) {
                db = QSqlDatabase();
                QSqlDatabase::removeDatabase(FNome);
                throw;
            }
            db.setDatabaseName(parametros.Arquivo);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(parametros.EsperaBloqueio));
        } else {
            db.setHostName(parametros.Host);
            db.setPort(parametros.Porta);
            db.setDatabaseName(parametros.Banco);
            db.setUserName(parametros.Usuario);
            if (!FSenha.isEmpty()) db.setPassword(FSenha);
            db.setConnectOptions(QStringLiteral("connect_timeout=10"));
        }
        if (!db.open()) {
            const QString erro = TextoErro(db.lastError());
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(FNome);
            throw EnErro(QStringLiteral("Não foi possível abrir o banco de dados %1: %2").arg(parametros.Descricao(), erro));
        }
    }
    try {
        for (const QString& c : FDialeto->ComandosAoAbrir(parametros.Esquema)) Exec(c);
    } catch (const EnErro& e) {
        Fechar();
        throw EnErro(QStringLiteral("Não foi possível abrir o banco de dados %1: %2").arg(parametros.Descricao(), e.Mensagem()));
    }
}

// Does nothing when the name is not registered, so it may be called repeatedly. The order matters:
// undo the transaction, free the parked queries, close, and only after the handle leaves its block
// remove the name.
void TnDMConexao::Fechar() {
    if (!QSqlDatabase::contains(FNome)) return;
    {
        // The false asks for the handle without opening the connection as a side effect.
        QSqlDatabase db = QSqlDatabase::database(FNome, false);
        if (FNivelTransacao > 0) db.rollback();
        Descartar();
        db.close();
    }
    QSqlDatabase::removeDatabase(FNome);
    FNivelTransacao = 0;
}

bool TnDMConexao::Conectado() const {
    return QSqlDatabase::contains(FNome) && QSqlDatabase::database(FNome, false).isOpen();
}

QSqlDatabase TnDMConexao::Banco() const {
    if (!QSqlDatabase::contains(FNome)) throw EnErro(QStringLiteral("Não há conexão com o banco de dados"));
    return QSqlDatabase::database(FNome, false);
}

void TnDMConexao::LancarErro(const QString& formato, const QSqlError& erro, const QString& sql) const {
    if (FDialeto->ErroOcupado(erro.nativeErrorCode()))
        throw EnBancoOcupado(nMensagem("nFwSBancoOcupado", TextoErro(erro)), sql);
    throw EnBanco(formato.arg(TextoErro(erro)), sql, erro.nativeErrorCode());
}

void TnDMConexao::Exec(const QString& sql) {
    QSqlQuery q(Banco());
    if (!q.exec(sql)) LancarErro(QStringLiteral("Erro no banco de dados: %1"), q.lastError(), sql);
}

// Only the step from 0 to 1 reaches the engine. After two calls the first Commit just lowers 2 to
// 1 and the second one commits. The arguments are not used. If the engine refuses to begin, the
// count returns to 0 so that InTransaction stays false.
void TnDMConexao::StartTransaction(int, bool, bool) {
    if (FNivelTransacao++ > 0) return;
    QSqlQuery q(Banco());
    if (!q.exec(FDialeto->SQLIniciarTransacao())) {
        FNivelTransacao = 0;
        LancarErro(QStringLiteral("Não foi possível iniciar a transação: %1"), q.lastError(), {});
    }
}

void TnDMConexao::Commit(int) {
    if (FNivelTransacao == 0) throw EnErro(QStringLiteral("Não há transação ativa para confirmar"));
    if (--FNivelTransacao > 0) return;
    QSqlDatabase db = Banco();
    // The engine had already undone the original work, and the transaction open now is the
    // replacement begun by ExecutarProtegido. Committing it would keep only the later half, so it
    // is undone and the caller gets an error.
    if (FTransacaoDesfeita) {
        FTransacaoDesfeita = false;
        db.rollback();
        Descartar();
        throw EnBanco(QStringLiteral("Não foi possível confirmar a transação: o banco de dados a desfez após um erro"),
                      {});
    }
    if (!db.commit()) {
        // Taken before the rollback, which could replace the connection's last error.
        const QSqlError erro = db.lastError();
        db.rollback();
        Descartar();
        LancarErro(QStringLiteral("Não foi possível confirmar a transação: %1"), erro, {});
    }
}

// Drops every nesting level at once: from level 3 the count goes straight to 0, and a Commit still
// to come from an outer level raises.
void TnDMConexao::RollBack(int) {
    if (FNivelTransacao == 0) return;
    FNivelTransacao = 0;
    FTransacaoDesfeita = false;
    Banco().rollback();
    Descartar();
}

void TnDMConexao::AdiarDescarte(QSqlQuery&& consulta) { FDescartes.push_back(std::move(consulta)); }

// Outside a transaction the action simply runs. Inside one, a dialect whose refusals keep the
// transaction needs no savepoint; the others get one around the action. In each case the action's
// exception reaches the caller, and FNivelTransacao does not change here.
void TnDMConexao::ExecutarProtegido(const std::function<void()>& acao) {
    if (!InTransaction()) {
        acao();
        return;
    }
    if (FDialeto->RecusaPreservaTransacao()) {
        try {
            acao();
        } catch (...) {
            Descartar();
            // The engine undid the whole transaction: what follows runs in a
            // new one that the outermost Commit undoes and reports.
            QSqlDatabase db = Banco();
            if (!FDialeto->TransacaoAberta(db)) {
                FTransacaoDesfeita = true;
                QSqlQuery(db).exec(FDialeto->SQLIniciarTransacao());
            }
            throw;
        }
        return;
    }
    // The counter only grows, so a protected action inside another gets its own name, such as
    // nsp_2 within nsp_1.
    const QString sp = QStringLiteral("nsp_%1").arg(++FSavepoints);
    Exec(QStringLiteral("SAVEPOINT ") + sp);
    try {
        acao();
    } catch (...) {
        // Rolling back to a savepoint leaves it defined, hence the release that follows. The
        // parked queries are freed only after both.
        Exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + sp);
        Exec(QStringLiteral("RELEASE SAVEPOINT ") + sp);
        Descartar();
        throw;
    }
    Exec(QStringLiteral("RELEASE SAVEPOINT ") + sp);
}

// Escapes are translated to the dialect first, and an error carries the translated text. Qt
// answers -1 when the number of changed rows cannot be determined.
int TnDMConexao::ExecuteDirect(const QString& sql) {
    QSqlQuery q(Banco());
    const QString texto = FDialeto->TraduzirEscapes(sql);
    if (!q.exec(texto)) LancarErro(QStringLiteral("Erro no banco de dados: %1"), q.lastError(), texto);
    return q.numRowsAffected();
}

void TnDMConexao::DefinirUsuario(int codigo, const QString& nome, bool administrador) {
    FCodigoUsuario = codigo;
    FNomeUsuario = nome;
    FAdministrador = administrador;
}

void TnDMConexao::DefinirSelecao(TnDMSelecao* selecao) { FSelecao = selecao; }

// The new object has its own connection name and transaction count, so its commits and rollbacks
// do not touch this one's. The logged user is copied; the period selection, the time manager and
// the warning setting are not.
std::unique_ptr<TnDMConexao> TnDMConexao::CriarConexaoPrivada() const {
    auto c = std::make_unique<TnDMConexao>();
    c->Abrir(FParametros, FSenha);
    c->DefinirUsuario(FCodigoUsuario, FNomeUsuario, FAdministrador);
    return c;
}
