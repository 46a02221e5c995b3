// The suite's module enumeration and sets of it, passed to GerarPrincAction.
#pragma once

#include <bitset>
#include <initializer_list>

// Ordinals 0 to 191; only the ones the module names get a member.
enum TnPerModulo : int {
    npmCadastro = 0,     // company register
    npmContabil = 1,
    npmFiscal = 2,
    npmFolha = 3,
    npmLalur = 4,
    npmVyr = 5,          // this module
    npmPatrimonio = 6,
    npmFinanceiro = 7,
    npmProtocolo = 13,
    npmUltimo = 191,
};

class TnPerModulos {
public:
    TnPerModulos() = default;
    TnPerModulos(std::initializer_list<int> ordinais) {
        for (int o : ordinais) Incluir(o);
    }
    // Every module: a class offered in any module's menu build.
    static TnPerModulos Todos() {
        TnPerModulos t;
        t.FBits.set();
        return t;
    }
    void Incluir(int ordinal) { FBits.set(static_cast<size_t>(ordinal)); }
    void Excluir(int ordinal) { FBits.reset(static_cast<size_t>(ordinal)); }
    bool Contem(int ordinal) const { return ordinal >= 0 && ordinal <= npmUltimo && FBits.test(static_cast<size_t>(ordinal)); }
    bool Vazio() const { return FBits.none(); }
    TnPerModulos operator*(const TnPerModulos& outro) const {
        TnPerModulos r;
        r.FBits = FBits & outro.FBits;
        return r;
    }
    bool operator==(const TnPerModulos&) const = default;

private:
    std::bitset<npmUltimo + 1> FBits;
};
