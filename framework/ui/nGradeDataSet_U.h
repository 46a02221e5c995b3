// The richer data-set grid: a click on a column title orders the rows by it
// (Ctrl+click adds the column to the order), the ordered titles in yellow; a
// row's colour and weight from a hook; a detail panel opened under a row
// (the row grows and the panel sits in it); the first columns frozen while
// the others scroll; several rows selected at once.
#pragma once

#include <QList>
#include <QPointer>
#include <QTableView>
#include <functional>

#include "nOrdemDataSet_U.h"

class TnClientDataSet;
class TnModeloDataSet;

class TnGradeDataSet : public QTableView {
    Q_OBJECT
public:
    explicit TnGradeDataSet(TnClientDataSet* dataSet, QWidget* parent = nullptr);
    ~TnGradeDataSet() override;

    TnModeloDataSet* Modelo() const { return FModelo; }
    TnClientDataSet* DataSet() const;

    // Title clicks order the rows (on by default).
    void SetOrdenarPorTitulo(bool ligado) { FOrdenar = ligado; }
    // What a click on the title of column c does, Ctrl held or not: false
    // when the column cannot order (a calculated one).
    bool OrdenarPorColuna(int coluna, bool acrescentar);
    void SetEstiloLinha(TnEstiloLinhaHook hook);
    void SetSelecaoMultipla(bool ligado);
    // The data set's rows (record numbers) selected, in the grid's order.
    QList<int> LinhasSelecionadas() const;

    // Asks for the height of n rows under the titles (0: the view's own).
    void SetLinhasVisiveis(int n) {
        FLinhasVisiveis = n;
        updateGeometry();
    }
    QSize sizeHint() const override;
    // The columns take their widths, scaled to the grid's width when set.
    void SetCaberColunas(bool ligado) { FCaber = ligado; }
    void AjustarColunas();

    // ---- Frozen columns: the first n stay while the others scroll.
    void SetColunasFixas(int n);
    int ColunasFixas() const { return FFixas; }
    QTableView* VistaFixa() const { return FVistaFixa; }

    // ---- The detail panel under a row. The grid takes the panel; the row
    // headers show "+" (closed) or "-" (open) and a click there, a double
    // click, "+" or "-" opens or closes it. Opening moves the data set to the
    // row first.
    void SetPainelDetalhe(QWidget* painel, int altura = 160);
    QWidget* PainelDetalhe() const { return FDetalhe; }
    void AbrirDetalhe(int linha);
    void FecharDetalhe();
    int LinhaDetalhe() const { return FLinhaDetalhe; }   // -1 when closed
    std::function<void()> AoAbrirDetalhe;
    std::function<void()> AoFecharDetalhe;

signals:
    void SelecaoMudou();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    void TituloClicado(int coluna);
    void PosicionarDetalhe();
    void PosicionarFixa();
    void AtualizarFixa();
    int AlturaLinha() const;

    TnModeloDataSet* FModelo;
    bool FOrdenar = true;
    int FFixas = 0;
    int FLinhasVisiveis = 0;
    bool FCaber = false;
    QTableView* FVistaFixa = nullptr;
    QPointer<QWidget> FDetalhe;
    int FAlturaDetalhe = 160;
    int FLinhaDetalhe = -1;
};
