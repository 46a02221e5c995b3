// Users, their passwords (argon2id hashes) and their rights over the actions.
#pragma once

#include "nAction_U.h"

#include <QString>
#include <memory>

class TnClasse;
class TnDM;
class TnDMConexao;

// Right codes: what PegarDireito answers.
constexpr quint16 nDireitoNegado = 2;
constexpr quint16 nDireitoConcedido = 56;   // the character "8"

QString nGerarHashSenha(const QString& senha);
bool nConferirSenha(const QString& senha, const QString& hash);

class TnDMDireitoUsuario {
public:
    // Logs in on the connection; a wrong password and an unknown user get the
    // same answer. Raises EnErro.
    void Login(TnDMConexao& conexao, const QString& usuario, const QString& senha) const;
    bool TemUsuarios(TnDMConexao& conexao) const;
    void CriarUsuario(TnDMConexao& conexao, int codigo, const QString& nome, const QString& senha,
                      bool administrador, const QString& nomeCompleto = {}) const;
    void AlterarSenha(TnDMConexao& conexao, int codigo, const QString& senha) const;

    // The logged user's code for the right (an action's name); an
    // administrator holds every right, others only those granted.
    quint16 PegarDireito(const QString& nomeDireito) const;
    bool TemDireito(const QString& nomeDireito) const { return PegarDireito(nomeDireito) == nDireitoConcedido; }
    void DefinirDireito(TnDMConexao& conexao, int codigoUsuario, const QString& nomeDireito, bool concedido) const;

    // Whether the logged user may open the class, as the menu lets him: one
    // of the actions the class makes for the program's modules is enabled
    // for him (free, or its right held); a class that makes none is free.
    bool PodeAbrirClasse(const TnClasse& classe) const;
    // Raises EnErro naming the user and the screen when he may not.
    void ChecarDireitoClasse(const TnClasse& classe) const;

    // Stores every action under rights control in the catalogue of rights.
    void AtualizarCatalogo(TnDMConexao& conexao, const TnActionList& acoes) const;
    // The catalogue of the actions every registered class makes for the
    // program's modules, refreshed after each conversion.
    void AtualizarCatalogoPrograma(TnDMConexao& conexao) const;
    // Disables the actions the logged user holds no right to.
    void AplicarDireitos(TnActionList& acoes) const;

    static QString NomeDireito(const TnAction& a);
};

extern TnDMDireitoUsuario nDMDireitoUsuario;

// CriarDM for a screen the user opens from another: refused (EnErro) when the
// menu would not let the logged user open it; nullptr when not registered.
std::unique_ptr<TnDM> nCriarDMDoUsuario(const QString& nome, TnAction* action = nullptr, const QString& parametro = {});
