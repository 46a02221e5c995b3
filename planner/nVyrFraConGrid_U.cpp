/*
 * Lays a grid and a message box over the scheduler to show a table that the caller fills and owns.
 * The current row drives the message, and going to an appointment reads that row before closing
 * empties the table. Closing hides the widget without deleting it, so the caller can refill the
 * table and show it again. The area's resizes arrive through the event filter, which whoever
 * creates the widget has to install on its parent.
 */
#include "nVyrFraConGrid_U.h"

#include "nClientDataSet_U.h"
#include "nGradeDataSet_U.h"
#include "nModeloDataSet_U.h"
#include "nVisaoAgenda_U.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QVBoxLayout>

TnVyrFraConGrid::TnVyrFraConGrid(TnClientDataSet* dataSet, TnVisaoAgenda* visao, QWidget* parent)
    : QWidget(parent), FDataSet(dataSet), FVisao(visao) {
    setObjectName(QStringLiteral("nVyrFraConGrid"));
    setAutoFillBackground(true);   // it covers the scheduler
    auto* divisor = new QSplitter(Qt::Vertical, this);
    divisor->setHandleWidth(3);
    FGrade = new TnGradeDataSet(dataSet, divisor);
    FGrade->setObjectName(QStringLiteral("nDBGrid"));
    FGrade->SetOrdenarPorTitulo(false);   // the title click below keeps this screen's rule
    FMemo = new QPlainTextEdit(divisor);
    FMemo->setObjectName(QStringLiteral("nDBMemo"));
    FMemo->setReadOnly(true);
    FMemo->setFixedHeight(114);
    divisor->setCollapsible(0, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(divisor);
    FGrade->installEventFilter(this);
    connect(FGrade, &QAbstractItemView::doubleClicked, this, [this] { nDBGridDblClick(); });
    connect(FGrade->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        nDBGridTitleClick(coluna, QApplication::keyboardModifiers() & Qt::ControlModifier);
    });
    // The memo is not bound to the field, so it is refilled by hand on a row change and on a model
    // reset.
    connect(FGrade->Modelo(), &TnModeloDataSet::LinhaAtualMudou, this, &TnVyrFraConGrid::MostrarMensagem);
    connect(FGrade->Modelo(), &QAbstractItemModel::modelReset, this, &TnVyrFraConGrid::MostrarMensagem);
}

void TnVyrFraConGrid::SetarTitulos(const QStringList& titulos) {
    int i = 0;
    // The title index moves on for visible fields alone. With two hidden fields after the third
    // column, the fourth title still lands on the next visible field.
    for (int c = 0; c < FDataSet->FieldCount() && i < titulos.size(); ++c) {
        TnField& f = FDataSet->Fields(c);
        if (f.FieldName == QLatin1String("SeqTarefa") || f.FieldName == QLatin1String("MensagemTarefa")) continue;
        if (f.Visible) f.DisplayLabel = titulos[i++];
    }
    FGrade->Modelo()->AtualizarColunas();
    FGrade->resizeColumnsToContents();
}

void TnVyrFraConGrid::MostrarMensagem() {
    const bool linha = FDataSet->Active() && !FDataSet->IsEmpty();
    FMemo->setPlainText(linha ? FDataSet->FieldByName(QStringLiteral("MensagemTarefa")).AsString() : QString());
}

void TnVyrFraConGrid::nDBGridDblClick() {
    if (FDataSet->Active() && !FDataSet->IsEmpty() && FVisao) {
        // The id and both times are copied out first, because Fechar empties the table they come
        // from.
        const qint64 seq = FDataSet->FieldByName(QStringLiteral("SeqTarefa")).AsString().toLongLong();
        const QDateTime inicio = FDataSet->FieldByName(QStringLiteral("DataHoraInicio")).AsDateTime();
        const QDateTime fim = FDataSet->FieldByName(QStringLiteral("DataHoraFim")).AsDateTime();
        // The view moves when the start day is not among its days, and this comes before the
        // selection so that the appointment is on show by then.
        if (!FVisao->Dias().contains(inicio.date())) FVisao->SetData(inicio.date());
        FVisao->SelecionarEvento(seq, inicio, fim);
    }
    Fechar();
}

void TnVyrFraConGrid::Fechar() {
    // The callback goes first, so the steps after it cannot call back into the search bar.
    FDataSet->OnFilterRecord = {};
    FDataSet->SetFilter(QString());
    FDataSet->SetFiltered(false);
    FDataSet->SetIndexFieldNames(QString());
    FDataSet->EmptyDataSet();
    hide();
}

// Always ascending; the ordered titles turn yellow (the grid's model marks them).
void TnVyrFraConGrid::nDBGridTitleClick(int coluna, bool ctrl) {
    const TnField* f = FGrade->Modelo()->Campo(coluna);
    if (!f) return;
    const QString ordem = FDataSet->IndexFieldNames().trimmed();
    // Ctrl on DataHoraInicio after TITULOTAREFA gives "TITULOTAREFA;DataHoraInicio". With no order
    // yet, Ctrl acts as a plain click, which avoids a leading semicolon.
    FDataSet->SetIndexFieldNames(ctrl && !ordem.isEmpty() ? ordem + QLatin1Char(';') + f->FieldName : f->FieldName);
    FGrade->Modelo()->headerDataChanged(Qt::Horizontal, 0, FGrade->Modelo()->columnCount() - 1);
}

// It covers its area whatever the area's size. Esc drops the result; Enter and Shift+Enter walk the rows; Ctrl+Enter goes to the appointment.
bool TnVyrFraConGrid::eventFilter(QObject* o, QEvent* e) {
    if (o == parentWidget() && e->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    if (o != FGrade || e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
    const auto* tecla = static_cast<QKeyEvent*>(e);
    if (tecla->key() == Qt::Key_Escape) {
        // Unlike Fechar, this leaves the filter and the order set, so the next search keeps the
        // order.
        FDataSet->EmptyDataSet();
        hide();
        return true;
    }
    if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter) return false;
    // Ctrl is tested before Shift, so Ctrl+Shift+Enter goes to the appointment too.
    if (tecla->modifiers() & Qt::ControlModifier) nDBGridDblClick();
    else if (tecla->modifiers() & Qt::ShiftModifier) FDataSet->Prior();
    else FDataSet->Next();
    return true;
}
