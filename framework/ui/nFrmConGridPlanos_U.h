// The plan grid: a consult of a classified plan shown as a tree, titles in
// bold. The form names the classification and type columns (SetCampoClassif,
// SetCampoTipo), usually in its FormCreate.
#pragma once

#include "nFrmConGrid_U.h"

class TnModeloPlano;

class TnFrmConGridPlanos : public TnFrmConGrid {
    Q_OBJECT
public:
    TnFrmConGridPlanos(TnDMDataSet* dm, bool dono, QWidget* parent = nullptr);

    void SetCampoClassif(const QString& campo);
    void SetCampoTipo(const QString& campo);
    TnModeloPlano* Modelo() const { return FModelo; }

protected:
    QAbstractItemView* CriarVista() override;
    int RecNoDe(const QModelIndex& indice) const override;

private:
    void AjustarColunasPlano();

    TnModeloPlano* FModelo = nullptr;
};
