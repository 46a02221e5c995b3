// Users, their passwords (argon2id hashes) and their rights over the actions.
#pragma once

#include "nAction_U.h"

#include <QString>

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

    // Stores every action under rights control in the catalogue of rights.
    void AtualizarCatalogo(TnDMConexao& conexao, const TnActionList& acoes) const;
    // Disables the actions the logged user holds no right to.
    void AplicarDireitos(TnActionList& acoes) const;

    static QString NomeDireito(const TnAction& a);
};

extern TnDMDireitoUsuario nDMDireitoUsuario;
