// The date navigator: rows and columns of months, the days it shows, choosing
// a day or a range by mouse and keys, paging the months.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "nNavegadorDatas_U.h"

namespace {

// A shown navigator of two rows by three columns, so six months from March to August 2025. The
// 12th passed as first month is brought back to the 1st, and the widget takes its size hint so
// that all day rectangles have room.
struct Navegador {
    TnNavegadorDatas n;
    Navegador() {
        n.SetLinhas(2);
        n.SetColunas(3);
        n.SetPrimeiroMes(QDate(2025, 3, 12));
        n.SetData(QDate(2025, 3, 12));
        n.resize(n.sizeHint());
        n.show();
    }
    // Centre of a 2025 day in the widget's own coordinates, as the mouse events want it. The day
    // must be in sight, since a day out of sight has an empty rectangle.
    QPoint P(int mes, int dia) const { return n.RetanguloDia(QDate(2025, mes, dia)).center(); }
};

}   // namespace

TEST(NavegadorDatas, RowsAndColumnsOfMonthsTheirDaysAndPaging) {
    Navegador t;
    EXPECT_EQ(t.n.PrimeiroDia(), QDate(2025, 3, 1));
    EXPECT_EQ(t.n.UltimoDia(), QDate(2025, 8, 31));
    TnNavegadorDatas um;
    // The size hint grows with the grid: a default navigator gives the size of one month.
    EXPECT_EQ(t.n.sizeHint(), QSize(um.sizeHint().width() * 3, um.sizeHint().height() * 2));
    for (const QDate dia : {QDate(2025, 3, 1), QDate(2025, 5, 31), QDate(2025, 8, 17)})
        EXPECT_EQ(t.n.DiaEm(t.n.RetanguloDia(dia).center()), dia) << dia.toString().toStdString();
    EXPECT_TRUE(t.n.RetanguloDia(QDate(2025, 9, 1)).isEmpty());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t.n));
    ASSERT_TRUE(t.n.grab().save(QStringLiteral(NVYR_BUILD_DIR "/nvyr-agenda-navegador.png")));

    // Created after the set-up, so it counts the two arrow clicks and nothing before them.
    QSignalSpy meses(&t.n, &TnNavegadorDatas::MesesAlterados);
    QTest::mouseClick(&t.n, Qt::LeftButton, {}, t.n.RetanguloSeta(true).center());
    EXPECT_EQ(t.n.PrimeiroDia(), QDate(2025, 4, 1));
    QTest::mouseClick(&t.n, Qt::LeftButton, {}, t.n.RetanguloSeta(false).center());
    EXPECT_EQ(t.n.PrimeiroDia(), QDate(2025, 3, 1));
    EXPECT_EQ(meses.count(), 2);

    t.n.SetData(QDate(2025, 12, 25));   // out of sight: the fewest months away
    EXPECT_EQ(t.n.UltimoDia(), QDate(2025, 12, 31));
    // December becomes the last of the six months, which puts July first.
    EXPECT_EQ(t.n.PrimeiroDia(), QDate(2025, 7, 1));
}

TEST(NavegadorDatas, ClickShiftClickDragAndKeysChooseDays) {
    Navegador t;
    QSignalSpy selecao(&t.n, &TnNavegadorDatas::SelecaoAlterada);
    const auto escolha = [&] { return qMakePair(t.n.InicioSelecao(), t.n.FimSelecao()); };
    QTest::mouseClick(&t.n, Qt::LeftButton, {}, t.P(3, 10));
    EXPECT_EQ(escolha(), qMakePair(QDate(2025, 3, 10), QDate(2025, 3, 10)));
    QTest::mouseClick(&t.n, Qt::LeftButton, Qt::ShiftModifier, t.P(3, 14));
    EXPECT_EQ(escolha(), qMakePair(QDate(2025, 3, 10), QDate(2025, 3, 14)));
    ASSERT_EQ(selecao.count(), 2);
    // The signal's second argument is the end of the range.
    EXPECT_EQ(selecao[1][1].toDate(), QDate(2025, 3, 14));

    QTest::mousePress(&t.n, Qt::LeftButton, {}, t.P(4, 22));
    // Built by hand so that the move carries the left button as held while no button is its cause,
    // which makes it a drag. Dragging back from the 22nd to the 20th still gives a range in date
    // order.
    QMouseEvent mover(QEvent::MouseMove, t.P(4, 20), t.n.mapToGlobal(t.P(4, 20)), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&t.n, &mover);
    QTest::mouseRelease(&t.n, Qt::LeftButton, {}, t.P(4, 20));
    EXPECT_EQ(escolha(), qMakePair(QDate(2025, 4, 20), QDate(2025, 4, 22)));

    QTest::keyClick(&t.n, Qt::Key_Down);   // a week on from where the choice ends
    EXPECT_EQ(escolha(), qMakePair(QDate(2025, 4, 27), QDate(2025, 4, 27)));
    // Shift keeps the 27th as the fixed end and moves the other one.
    QTest::keyClick(&t.n, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(escolha(), qMakePair(QDate(2025, 4, 27), QDate(2025, 4, 28)));
    // Five months on from 28 April is 28 September, one month past the last shown, so the months
    // move by one.
    for (int i = 0; i < 5; ++i) QTest::keyClick(&t.n, Qt::Key_PageDown);
    EXPECT_EQ(t.n.Data(), QDate(2025, 9, 28));
    EXPECT_EQ(t.n.UltimoDia(), QDate(2025, 9, 30));   // paged to keep it in sight
}
