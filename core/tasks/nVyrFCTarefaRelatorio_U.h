// The task plan in classification order, searched as a filter: one search
// control per field of the chosen order; titles stay listed above what is found.
#pragma once

#include "nFrmConGrid_U.h"

#include <QList>

class QHBoxLayout;
class TnEditor;
class TnVyrDCTarefaRelatorio;

class TnVyrFCTarefaRelatorio : public TnFrmConGrid {
    Q_OBJECT
public:
    using TnFrmConGrid::TnFrmConGrid;

    // The search controls of the chosen order, in its fields' order.
    QList<TnEditor*> CamposBusca() const { return FCampos; }
    // The filter the search controls make ("CLASSIFTAREFA like '1.01%'").
    QString FiltroBusca() const;

protected:
    QWidget* MontarCorpo() override;
    void FormCreate() override;
    void IndiceEscolhido(int indice) override;

private:
    TnVyrDCTarefaRelatorio* Consulta() const;
    void CriarCampos();
    void FindOnChange();

    QWidget* FPainelBusca = nullptr;
    QHBoxLayout* FLayoutBusca = nullptr;
    QList<TnEditor*> FCampos;
};
