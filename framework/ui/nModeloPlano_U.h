// A classified plan as a tree: the data set's rows ordered by their
// classification, each under the row whose code is its own code's first
// groups ("1.02" under "1"); title rows (type 1) in bold.
#pragma once

#include "nClientDataSet_U.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QVector>
#include <exception>
#include <functional>

class QTreeView;

class TnModeloPlano : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit TnModeloPlano(TnClientDataSet* dataSet, QObject* parent = nullptr);

    void SetCampoClassif(const QString& campo);
    void SetCampoTipo(const QString& campo);
    const QString& CampoClassif() const { return FCampoClassif; }
    const QString& CampoTipo() const { return FCampoTipo; }

    TnField* Campo(int coluna) const;
    int ColunaDoCampo(const QString& nome) const;
    // The column that shows the tree: the first visible text after the code.
    int ColunaArvore() const;
    int RecNo(const QModelIndex& indice) const;   // 0 for none
    QModelIndex Indice(int recNo, int coluna = 0) const;
    bool Titulo(int recNo) const;
    int Nivel(int recNo) const;   // 1 for a first-level code
    void Reconstruir();
    // Keeps the view's current row and the data set's in step, both ways.
    void Ligar(QTreeView* view);

    std::function<void(const std::exception&)> OnErro;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void LinhaAtualMudou(int recNo);

private:
    struct TnNo {
        int RecNo = 0;
        int Pai = -1;        // node index, -1 at the top
        int Linha = 0;       // position among the parent's children
        int Nivel = 1;
        QVector<int> Filhos;
    };
    const QVector<int>& FilhosDe(int no) const { return no < 0 ? FRaiz : FNos[no].Filhos; }
    void RegistroMudou();

    QPointer<TnClientDataSet> FDataSet;
    QString FCampoClassif, FCampoTipo;
    QList<TnField*> FCampos;
    QVector<TnNo> FNos;
    QVector<int> FRaiz;
    QVector<int> FNoDoRecNo;   // by RecNo; -1 when none
    int FRecNoAnterior = 0;
};
