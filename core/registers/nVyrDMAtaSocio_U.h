// Minutes of the partners' meetings (ATASOCIO): per company and month, in the
// order of their sequence; rich text with formula tokens inserted from menus.
#pragma once

#include "nDMDataSet_U.h"

class TnVyrDMAtaSocio : public TnDMClientDataSet {
public:
    using TnDMClientDataSet::TnDMClientDataSet;

    static TnTipoObjeto PegarTipoObjeto() { return ntoCadastro; }
    static QString ChavePrimaria() { return QStringLiteral("CODIGOEMPRESA;DATAATASOCIO;SEQATASOCIO"); }
    static TnDefinicaoForm Definicao();

    void DataModuleCreate() override;
    void DepoisConfigurar(TnFormulario& form) override;

    // Inserts the token of a formula menu caption ("token - description") at
    // the caret of the minute's text.
    void MenuItemClick(const QString& legenda);
    // Moves the current minute one place up or down in its period's order.
    void MoverAcima() { Mover(QStringLiteral("acima")); }
    void MoverAbaixo() { Mover(QStringLiteral("abaixo")); }

    // The formula items of the menus, in order; nullptr a separator.
    QList<TnAction*> ItensFormulas() const;

    void nClientDataSetDATAATASOCIOChange(TnField& campo);

private:
    void Mover(const QString& direcao);

    TnActionList FFormulas;
};
