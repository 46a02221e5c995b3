/*
 * Checks logins against stored password hashes and decides which actions and screens a user may
 * reach. Login sets the user on the connection it is given, while the right checks read the user
 * from the global nDMConexao, so that one must be logged in before them. An administrator passes
 * without a lookup; for others a right is a row in USUARIODIREITO under the action's name.
 * AplicarDireitos turns the answers into enabled actions, and nCriarDMDoUsuario applies them
 * before it creates a screen.
 */
#include "nDireitoUsuario_U.h"

#include "nClientDataSet_U.h"
#include "nConexao_U.h"
#include "nExcecao_U.h"
#include "nFDQuery_U.h"
#include "nMenuAcoes_U.h"
#include "nMensagens_U.h"
#include "nRegistroClasse_U.h"
#include "nSQLDataSet_U.h"

#include <sodium.h>

TnDMDireitoUsuario nDMDireitoUsuario;

namespace {

void IniciarSodium() {
    // Calling this again is harmless: sodium_init answers 1 when already initialised, so only a
    // negative result is a failure.
    if (sodium_init() < 0) throw EnErro(QStringLiteral("Biblioteca de criptografia indisponível"));
}

TnDMConexao& Conexao() {
    if (!nDMConexao) throw EnErro(QStringLiteral("Não há conexão com o banco de dados"));
    return *nDMConexao;
}

// The actions the class makes for the program's modules, as in the menu.
TnActionList AcoesDaClasse(const TnClasse& classe) {
    TnActionList acoes;
    classe.GerarPrincAction(acoes, {}, nModulosPrograma);
    return acoes;
}

}  // namespace

QString nGerarHashSenha(const QString& senha) {
    IniciarSodium();
    if (senha.isEmpty()) throw EnErro(QStringLiteral("A senha não pode ser vazia."));
    const QByteArray s = senha.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    // The resulting string carries its own random salt and cost limits, so the same password
    // hashes differently each time and nConferirSenha needs nothing but this string. It ends in a
    // zero byte, which fromLatin1 relies on to find its length.
    if (crypto_pwhash_str(hash, s.constData(), static_cast<unsigned long long>(s.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw EnErro(QStringLiteral("Memória insuficiente para gerar o hash da senha"));
    return QString::fromLatin1(hash);
}

bool nConferirSenha(const QString& senha, const QString& hash) {
    IniciarSodium();
    const QByteArray s = senha.toUtf8();
    const QByteArray h = hash.toLatin1();
    // An empty stored hash matches no password.
    return !h.isEmpty() && crypto_pwhash_str_verify(h.constData(), s.constData(), static_cast<unsigned long long>(s.size())) == 0;
}

void TnDMDireitoUsuario::Login(TnDMConexao& conexao, const QString& usuario, const QString& senha) const {
    // The filter on ATIVO makes a deactivated user look like an unknown one.
    auto ds = ExecutarSQL("select CODIGOUSUARIO, NOMEUSUARIO, SENHAHASH, ADMINISTRADOR from USUARIO "
                          "where upper(NOMEUSUARIO) = upper(:NOME) and ATIVO = 1",
                          QVariantList{usuario.trimmed()}, true, false, -1, {}, &conexao);
    // Verify against a dummy hash for an unknown user, so both take as long.
    static const QString hashVazio = nGerarHashSenha(QStringLiteral("-"));
    const bool existe = !ds->IsEmpty();
    // The verification stands before existe on purpose: the other way round, && would skip the
    // slow hash for an unknown user. existe is still needed, because the password "-" matches the
    // dummy hash.
    const bool ok = nConferirSenha(senha, existe ? ds->FieldByName("SENHAHASH").AsString() : hashVazio) && existe;
    if (!ok) throw EnErro(QStringLiteral("Usuário ou senha inválidos."));
    conexao.DefinirUsuario(ds->FieldByName("CODIGOUSUARIO").AsInteger(), ds->FieldByName("NOMEUSUARIO").AsString(),
                           ds->FieldByName("ADMINISTRADOR").AsInteger() != 0);
}

bool TnDMDireitoUsuario::TemUsuarios(TnDMConexao& conexao) const {
    return nDMSQLDataSet.PegarTemRegistro("USUARIO", "CODIGOUSUARIO", {}, &conexao);
}

void TnDMDireitoUsuario::CriarUsuario(TnDMConexao& conexao, int codigo, const QString& nome, const QString& senha,
                                      bool administrador, const QString& nomeCompleto) const {
    if (nome.trimmed().isEmpty()) throw EnErro(QStringLiteral("Informe o nome do usuário."));
    // Logins are found regardless of case, so they must differ regardless of case.
    if (nDMSQLDataSet.PegarTemRegistro("USUARIO", "CODIGOUSUARIO",
                                       "upper(NOMEUSUARIO) = upper(" + ValorParaSQL(nome.trimmed(), ftString) + ")",
                                       &conexao))
        throw EnErro(QStringLiteral("Já existe um usuário com o nome %1.").arg(nome.trimmed()));
    TnFDQuery q(&conexao);
    q.SetSQL("insert into USUARIO (CODIGOUSUARIO, NOMEUSUARIO, NOMEUSUARIOCOMPL, SENHAHASH, ADMINISTRADOR, ATIVO) "
             "values (:C, :N, :NC, :H, :A, 1)");
    // Values go in the order of the placeholders. The name is stored trimmed, as Login trims what
    // it looks up, and an empty full name falls back to it. An empty password raises in
    // nGerarHashSenha before anything is inserted.
    q.SetValores({codigo, nome.trimmed(), nomeCompleto.isEmpty() ? nome.trimmed() : nomeCompleto,
                  nGerarHashSenha(senha), administrador ? 1 : 0});
    q.ExecSQL();
}

void TnDMDireitoUsuario::AlterarSenha(TnDMConexao& conexao, int codigo, const QString& senha) const {
    TnFDQuery q(&conexao);
    q.SetSQL("update USUARIO set SENHAHASH = :H where CODIGOUSUARIO = :C");
    // The hash is made before the statement runs, so an empty password raises and leaves the old
    // one in place.
    q.SetValores({nGerarHashSenha(senha), codigo});
    q.ExecSQL();
}

quint16 TnDMDireitoUsuario::PegarDireito(const QString& nomeDireito) const {
    TnDMConexao& c = Conexao();
    if (c.Administrador()) return nDireitoConcedido;
    const QVariant v = nDMSQLDataSet.PegarValorCampo(
        "USUARIODIREITO", "VALORDIREITO",
        "CODIGOUSUARIO = " + ValorParaSQL(c.CodigoUsuario(), ftInteger) +
            " and upper(NOMEDIREITO) = upper(" + ValorParaSQL(nomeDireito, ftString) + ")");
    // No row means denied. A stored value is passed on as it is, and TemDireito accepts only
    // nDireitoConcedido, so any other code denies as well.
    return v.isNull() ? nDireitoNegado : static_cast<quint16>(v.toInt());
}

void TnDMDireitoUsuario::DefinirDireito(TnDMConexao& conexao, int codigoUsuario, const QString& nomeDireito,
                                        bool concedido) const {
    TnFDQuery del(&conexao);
    del.SetSQL("delete from USUARIODIREITO where CODIGOUSUARIO = :C and upper(NOMEDIREITO) = upper(:N)");
    del.SetValores({codigoUsuario, nomeDireito});
    TnFDQuery ins(&conexao);
    ins.SetSQL("insert into USUARIODIREITO (CODIGOUSUARIO, NOMEDIREITO, VALORDIREITO) values (:C, :N, :V)");
    ins.SetValores({codigoUsuario, nomeDireito, concedido ? nDireitoConcedido : nDireitoNegado});
    // Delete and insert together replace the right whether or not a row existed, and the
    // transaction keeps a failed insert from losing the old one. A denial is stored as a row too,
    // not as an absence.
    conexao.StartTransaction();
    try {
        del.ExecSQL();
        ins.ExecSQL();
        conexao.Commit();
    } catch (...) {
        conexao.RollBack();
        throw;
    }
}

QString TnDMDireitoUsuario::NomeDireito(const TnAction& a) { return a.Name; }

void TnDMDireitoUsuario::AtualizarCatalogo(TnDMConexao& conexao, const TnActionList& acoes) const {
    TnFDQuery del(&conexao);
    del.SetSQL("delete from DIREITO where NOMEDIREITO = :N");
    TnFDQuery ins(&conexao);
    ins.SetSQL("insert into DIREITO (NOMEDIREITO, CATEGORIA, CAPTION) values (:N, :CAT, :CAP)");
    conexao.StartTransaction();
    try {
        // Each action's row is deleted and written anew, so a changed caption or category is
        // picked up and, if a name occurs twice, the last one stays. Rows of actions not in the
        // list are left alone.
        for (int i = 0; i < acoes.Count(); ++i) {
            const TnAction& a = acoes[i];
            if (!a.ControlaDireito) continue;
            del.SetValores({NomeDireito(a)});
            del.ExecSQL();
            ins.SetValores({NomeDireito(a), a.Category, a.Caption});
            ins.ExecSQL();
        }
        conexao.Commit();
    } catch (...) {
        conexao.RollBack();
        throw;
    }
}

void TnDMDireitoUsuario::AtualizarCatalogoPrograma(TnDMConexao& conexao) const {
    TnActionList acoes;
    nMontarAcoes(acoes, nModulosPrograma, {});
    AtualizarCatalogo(conexao, acoes);
}

bool TnDMDireitoUsuario::PodeAbrirClasse(const TnClasse& classe) const {
    if (Conexao().Administrador()) return true;
    const TnActionList acoes = AcoesDaClasse(classe);
    // One permitted action is enough: with two controlled actions and a right to the second only,
    // the class opens.
    if (acoes.Count() == 0) return true;
    for (int i = 0; i < acoes.Count(); ++i)
        if (!acoes[i].ControlaDireito || TemDireito(NomeDireito(acoes[i]))) return true;
    return false;
}

void TnDMDireitoUsuario::ChecarDireitoClasse(const TnClasse& classe) const {
    if (PodeAbrirClasse(classe)) return;
    const TnActionList acoes = AcoesDaClasse(classe);
    // acoes[0] exists here, since a class without actions has already passed the check above. The
    // & that marks a shortcut key is dropped from the message.
    const QString caption = QString(acoes[0].Caption).remove(QLatin1Char('&'));
    throw EnErro(nMensagem("nFwSSemDireito", Conexao().NomeUsuario(), caption.isEmpty() ? classe.Nome() : caption));
}

std::unique_ptr<TnDM> nCriarDMDoUsuario(const QString& nome, TnAction* action, const QString& parametro) {
    const TnClasse* c = nFindClass(nome);
    if (!c) return nullptr;
    // Checked before Criar, so a refused screen is never constructed.
    nDMDireitoUsuario.ChecarDireitoClasse(*c);
    return c->Criar(action, parametro);
}

void TnDMDireitoUsuario::AplicarDireitos(TnActionList& acoes) const {
    // Enabled is overwritten both ways, so a controlled action disabled earlier is enabled again
    // if the right is held. Actions without rights control keep their state.
    for (int i = 0; i < acoes.Count(); ++i)
        if (acoes[i].ControlaDireito) acoes[i].Enabled = TemDireito(NomeDireito(acoes[i]));
}
