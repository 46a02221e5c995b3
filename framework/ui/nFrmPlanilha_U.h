// The spreadsheet window over a TnDMPlanilha: a grid showing the values and
// a formula bar editing the current cell's entry.
#pragma once

#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QTableView;
class TnDMPlanilha;
class TnModeloPlanilha;

class TnFrmPlanilha : public QWidget {
    Q_OBJECT
public:
    // The form owns the module.
    explicit TnFrmPlanilha(std::unique_ptr<TnDMPlanilha> dm, QWidget* parent = nullptr);
    ~TnFrmPlanilha() override;

    TnDMPlanilha& DM() const { return *FDM; }
    QTableView* Grade() const { return FGrade; }
    QLineEdit* BarraFormula() const { return FFormula; }

private:
    void CelulaAtual();
    void GravarFormula();

    std::unique_ptr<TnDMPlanilha> FDM;
    TnModeloPlanilha* FModelo;
    QTableView* FGrade;
    QLabel* FNomeCelula;
    QLineEdit* FFormula;
};
