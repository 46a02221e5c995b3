// The generated consult form: a grid over the consult's data set, the orders
// its definition offers, and an incremental search on the order's first
// field. Also the chooser lookups and the register's find open: Enter or a
// double click chooses the row (several in a multiple choice).
#pragma once

#include "nFiltroSQL_U.h"
#include "nFrmVisDataSet_U.h"

#include <QVariantMap>

class QAbstractItemView;
class QComboBox;
class QDialogButtonBox;
class QModelIndex;

class TnFrmConGrid : public TnFrmVisDataSet {
    Q_OBJECT
public:
    TnFrmConGrid(TnDMDataSet* dm, bool dono, QWidget* parent = nullptr);

    // ---- Choosing
    // Opens the consult (component name) as a modal chooser, standing on the
    // row whose values are in atual; answers the chosen rows' values of the
    // fields named (none: every field), one map per row; empty when the user
    // gave up. The filter, when given, narrows the consult's rows.
    static QList<QVariantMap> Escolher(const QString& consulta, const QStringList& campos, bool multi,
                                       QWidget* parent = nullptr, const QVariantMap& atual = {},
                                       const TnCondicaoSQL& filtro = {});
    // The chooser over a consult the caller made and frees; true when a row
    // was chosen, the consult standing on it.
    static bool EscolherEm(TnDMDataSet& consulta, QWidget* parent = nullptr);
    // How the chooser runs: a modal dialog by default. Tests drive the form
    // and answer whether rows were chosen.
    static std::function<bool(TnFrmConGrid&)> FExecutarEscolha;

    void SetEscolha(bool escolhendo, bool multi);
    bool Escolhendo() const { return FEscolhendo; }
    bool Multi() const { return FMulti; }
    // The rows chosen (RecNo, in the view's order): the selected ones, or the current.
    QList<int> LinhasEscolhidas() const;
    QList<QVariantMap> Valores(const QStringList& campos) const;   // none named: every field
    // Ends a choice with the rows chosen (emits Escolhido).
    void Escolher();
    // Runs the chooser in a dialog of its own; true when rows were chosen.
    bool ExecutarModal(QWidget* parent);

    // ---- Order and search
    QComboBox* ComboIndice() const { return FIndice; }
    QLineEdit* Busca() const { return FBusca; }
    QAbstractItemView* Vista() const { return FVista; }
    void SetIndice(int indice);
    QString CampoBusca() const { return FCampoBusca; }
    // Stands on the first row, in the chosen order, whose search field begins
    // with the text (a number: the first one from it on). False when none.
    bool Buscar(const QString& texto);
    // Opens the paired register on the current row.
    void AbrirCadastro();

    void SetarFocoPrimeiro() override;
    QSize sizeHint() const override;

signals:
    void Escolhido();
    void Desistiu();

protected:
    QWidget* MontarCorpo() override;
    void MontarBarra() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // The grid: a table over the data set; the plan grid makes a tree.
    virtual QAbstractItemView* CriarVista();
    virtual int RecNoDe(const QModelIndex& indice) const;
    // An order was chosen in the combo (its fields are the data set's order now).
    virtual void IndiceEscolhido(int indice) { (void)indice; }
    void AjustarColunas();

private:
    struct TnOrdem {
        QString Caption;
        QString Campos;
    };
    void MontarOrdens();

    QList<TnOrdem> FOrdens;
    QComboBox* FIndice = nullptr;
    QLabel* FRotuloBusca = nullptr;
    QLineEdit* FBusca = nullptr;
    QAbstractItemView* FVista = nullptr;
    QDialogButtonBox* FBotoesEscolha = nullptr;
    QString FCampoBusca;
    bool FEscolhendo = false;
    bool FMulti = false;
};
