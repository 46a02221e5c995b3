// The grid's view of a data set: its visible fields as columns, its visible
// rows as rows, the current row as the view's current index. Rows are handed
// to the view in chunks as it scrolls, so a data set of any size shows at once.
#pragma once

#include "nClientDataSet_U.h"
#include "nOrdemDataSet_U.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QVariantMap>
#include <exception>
#include <functional>

class QAbstractItemView;
class QFontMetrics;
class QTableView;

class TnModeloDataSet : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TnModeloDataSet(TnClientDataSet* dataSet, QObject* parent = nullptr);

    TnClientDataSet* DataSet() const { return FDataSet; }
    TnField* Campo(int coluna) const;
    int ColunaDoCampo(const QString& nome) const;   // -1 when not shown
    // The row the data set stands on (the row being inserted, while it is), or -1.
    int Linha() const;
    // Moves the data set to the row (0-based); handing the view rows up to it.
    void IrPara(int linha);
    // The visible fields again (a field shown or hidden).
    void AtualizarColunas();
    // Width of the column for its field: DisplayWidth characters, or the value's size.
    int LarguraColuna(int coluna, const QFontMetrics& fm) const;
    // Every column of the grid at the width the user left it (Larguras), else LarguraColuna.
    // With caber > 0 the widths are scaled to fill that many pixels.
    void AjustarColunas(QTableView& grade, int caber = 0);
    // Widths the user gave the columns, by field name; a reset of the grid keeps them.
    const QVariantMap& Larguras() const { return FLarguras; }
    void SetLarguras(const QVariantMap& larguras) { FLarguras = larguras; }
    static int LarguraCampo(const TnField& campo, const QFontMetrics& fm);
    static int Alinhamento(const TnField& campo);   // Qt::Alignment of its cells
    // Keeps the view's current row and the data set's in step, both ways.
    void Ligar(QAbstractItemView* view);

    // Titles of the fields the rows are ordered by show in yellow.
    bool MarcarOrdenados = false;
    // A field whose title shows as ordered whatever the data set's order.
    QString CampoOrdemFixa;
    // A row's colour, font colour and weight, asked for each row shown.
    TnEstiloLinhaHook EstiloLinha;
    // The row headers' texts; empty: the row's number.
    std::function<QString(int linha)> TextoLinha;

    // Told when moving the data set from the view fails (a pending row refused).
    std::function<void(const std::exception&)> OnErro;

    // A cell's text as the grid shows it: the field's display text of that row.
    static QString TextoCelula(TnClientDataSet& dataSet, int recNo, TnField& campo);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    static constexpr int Bloco = 500;   // rows handed to the view at a time

signals:
    void LinhaAtualMudou(int linha);

private:
    bool Inserindo() const;
    void LerCampos();
    QVariant EstiloCelula(int recNo, int role) const;
    bool Ordenado(const TnField& f) const;
    int Linhas() const;   // rows of the data set, the inserted one included
    void Reiniciar();
    void RegistroMudou();
    void EstadoMudou();
    void Buscar(int ate);

    QPointer<TnClientDataSet> FDataSet;
    QList<TnField*> FCampos;
    int FBuscadas = 0;
    bool FComInsercao = false;
    int FLinhaAnterior = -1;
    QVariantMap FLarguras;
    bool FAjustando = false;
};
