// The agenda search's result: the found appointments in a read-only grid
// over the scheduler, the selected one's message below; a double click (or
// Ctrl+Enter) goes to the appointment in the scheduler and closes the result.
#pragma once

#include <QWidget>

class QPlainTextEdit;
class TnClientDataSet;
class TnGradeDataSet;
class TnVisaoAgenda;

class TnVyrFraConGrid : public QWidget {
    Q_OBJECT
public:
    // The result's table and the scheduler it goes to stay the caller's.
    TnVyrFraConGrid(TnClientDataSet* dataSet, TnVisaoAgenda* visao, QWidget* parent = nullptr);

    TnGradeDataSet* nDBGrid() const { return FGrade; }
    QPlainTextEdit* nDBMemo() const { return FMemo; }

    // The titles in order to the shown columns ("SeqTarefa" and "MensagemTarefa" stay hidden).
    void SetarTitulos(const QStringList& titulos);
    // Goes to the current row's appointment (selected alone, its day shown), then closes.
    void nDBGridDblClick();
    // Filter, order and rows dropped, the grid hidden: the scheduler shows again.
    void Fechar();
    // Sorts by the column's field; with Ctrl, after the order already given.
    void nDBGridTitleClick(int coluna, bool ctrl);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void MostrarMensagem();

    TnClientDataSet* FDataSet;
    TnVisaoAgenda* FVisao;
    TnGradeDataSet* FGrade;
    QPlainTextEdit* FMemo;
};
