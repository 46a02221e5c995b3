// Office materials (MATLESCRIT): what the office's own warehouse stocks, each
// in one unit; a change of that unit converts the quantities already stored.
#pragma once

#include "nDMDataSet_U.h"

class TnDecimal;

class TnVyrDMMatlEscrit : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOMATLESCRIT"); }
    static TnDefinicaoForm Definicao();

protected:
    void ValidarDado() override;

private:
    TnDMConexao& Conexao() const;
    void MudarUnidade(const QVariant& anterior, const QVariant& nova);
    void Converter(const QString& tabela, const QStringList& chave, const QString& quantidade, const TnDecimal& fator);
    bool EmUso() const;
};
