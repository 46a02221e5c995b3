// A transaction of the framework's connection held for a scope: undone when
// the scope ends without Confirmar, so a failure midway leaves nothing half done.
#pragma once

#include "nConexao_U.h"

class TnTransacao {
public:
    explicit TnTransacao(TnDMConexao& conexao) : FConexao(conexao) { FConexao.StartTransaction(); }
    ~TnTransacao() {
        if (FAberta) FConexao.RollBack();
    }
    TnTransacao(const TnTransacao&) = delete;
    TnTransacao& operator=(const TnTransacao&) = delete;

    void Confirmar() {
        FAberta = false;
        FConexao.Commit();
    }

private:
    TnDMConexao& FConexao;
    bool FAberta = true;
};
