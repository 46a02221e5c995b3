// The grid model of a sheet: values shown, entries edited, columns A, B, ...
#pragma once

#include <QAbstractTableModel>

class TnPlanilha;

class TnModeloPlanilha : public QAbstractTableModel {
    Q_OBJECT
public:
    // At least this many rows and columns; the grid grows with the sheet.
    static constexpr int LinhasMinimas = 100;
    static constexpr int ColunasMinimas = 26;

    explicit TnModeloPlanilha(TnPlanilha& planilha, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void Recalculada();

    TnPlanilha& FPlanilha;
    int FLinhas = LinhasMinimas;
    int FColunas = ColunasMinimas;
};
