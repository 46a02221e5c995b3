// The spreadsheet window.
#include "nFrmPlanilha_U.h"

#include "nDMPlanilha_U.h"
#include "nFormulaPlanilha_U.h"
#include "nModeloPlanilha_U.h"
#include "nPlanilha_U.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

// Members are initialised in the order the class declares them, so FDM already holds the module
// when FModelo is built from its sheet. Declaring FModelo ahead of FDM would dereference an empty
// pointer.
TnFrmPlanilha::TnFrmPlanilha(std::unique_ptr<TnDMPlanilha> dm, QWidget* parent)
    : QWidget(parent), FDM(std::move(dm)), FModelo(new TnModeloPlanilha(FDM->Planilha(), this)),
      FGrade(new QTableView(this)), FNomeCelula(new QLabel(this)), FFormula(new QLineEdit(this)) {
    setObjectName(QStringLiteral("FrmPlanilha"));
    setWindowTitle(FDM->Def().DataSet.Caption);
    // Room for three letters and seven digits, so the formula bar keeps its place as the current
    // cell changes.
    FNomeCelula->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("XFD1048576")));
    FFormula->setObjectName(QStringLiteral("edtFormula"));
    FGrade->setObjectName(QStringLiteral("grdPlanilha"));
    FGrade->setModel(FModelo);
    FGrade->horizontalHeader()->setDefaultSectionSize(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 12);
    FGrade->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    FGrade->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed);

    auto* barra = new QHBoxLayout;
    barra->addWidget(FNomeCelula);
    barra->addWidget(FFormula, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(barra);
    layout->addWidget(FGrade, 1);

    // The selection model exists only once setModel has run, so this connection has to come after
    // it.
    connect(FGrade->selectionModel(), &QItemSelectionModel::currentChanged, this, &TnFrmPlanilha::CelulaAtual);
    connect(&FDM->Planilha(), &TnPlanilha::Recalculada, this, &TnFrmPlanilha::CelulaAtual);
    connect(FFormula, &QLineEdit::returnPressed, this, &TnFrmPlanilha::GravarFormula);
    // Selected after the connections, so that the change of current cell fills the name and the
    // formula bar for the first cell.
    FGrade->setCurrentIndex(FModelo->index(0, 0));
}

TnFrmPlanilha::~TnFrmPlanilha() = default;

// Also runs after a recalculation, when it replaces whatever the bar holds with the stored entry
// of the current cell.
void TnFrmPlanilha::CelulaAtual() {
    const QModelIndex i = FGrade->currentIndex();
    FNomeCelula->setText(i.isValid() ? nNomeCelula(i.row(), i.column()) : QString());
    FFormula->setText(i.isValid() ? FDM->Planilha().Entrada(i.row(), i.column()) : QString());
}

// Enter stores the text in the current cell and gives the focus back to the grid, so the arrow
// keys move between cells again.
void TnFrmPlanilha::GravarFormula() {
    const QModelIndex i = FGrade->currentIndex();
    if (!i.isValid()) return;
    FDM->Planilha().SetCelula(i.row(), i.column(), FFormula->text());
    FGrade->setFocus();
}
