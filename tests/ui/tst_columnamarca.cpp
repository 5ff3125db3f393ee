/*
 * Drives a tick column on a QTableWidget from code, keyboard and mouse, and counts the cambiada
 * signals, which carry the row and its new state. Ticks set from code are expected to stay silent,
 * while input by the user reports its changes. The tests start from the same three-row grid, in
 * which llenar ticks row 1, and the expected signals follow from that state.
 */
#include "ui/columnamarca.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

// The tick-box column: the only cell that changes, each change reported once and at once.
class tst_ColumnaMarca : public QObject {
    Q_OBJECT

    static void llenar(QTableWidget& grid, ui::ColumnaMarca& marca)
    {
        // The table gets its size first, because items can be placed only in cells that exist. The
        // marker is already attached to column 0 by then, so it has to cope with a table that was
        // still empty.
        grid.setColumnCount(3);
        grid.setRowCount(3);
        for (int r = 0; r < 3; ++r) {
            marca.poner(r, r == 1);
            grid.setItem(r, 1, new QTableWidgetItem(QStringLiteral("0%1").arg(r + 1)));
            grid.setItem(r, 2, new QTableWidgetItem(QStringLiteral("BODEGA %1").arg(r + 1)));
        }
    }

private slots:
    void fillingAndPuttingBackReportNothing()
    {
        QTableWidget grid;
        ui::ColumnaMarca marca(&grid, 0);
        // The spy is in place before the grid is filled, so a signal sent while filling would be
        // counted too.
        QSignalSpy spy(&marca, &ui::ColumnaMarca::cambiada);
        llenar(grid, marca);
        QVERIFY(marca.marcada(1));
        QVERIFY(!marca.marcada(0));
        // Row 1 was ticked, so this is a real change and must still go unreported.
        marca.poner(1, false);
        QCOMPARE(spy.count(), 0);
        // Changing the text of a tick cell is not a tick.
        grid.item(0, 0)->setText(QStringLiteral("x"));
        // A new text raises the table's itemChanged just as a new check state does, so the two
        // have to be told apart.
        QCOMPARE(spy.count(), 0);
    }

    void spaceAndClickToggleTheTickAndReportEachChange()
    {
        QTableWidget grid;
        ui::ColumnaMarca marca(&grid, 0);
        llenar(grid, marca);
        grid.show();
        // The cell rectangles and the input events below need a window that is really on show.
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QSignalSpy spy(&marca, &ui::ColumnaMarca::cambiada);

        grid.setCurrentCell(0, 0);
        QTest::keyClick(grid.viewport(), Qt::Key_Space);
        QCOMPARE(spy.count(), 1);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(spy.at(0), (QList<QVariant>{0, true}));
        QTest::keyClick(grid.viewport(), Qt::Key_Space);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1), (QList<QVariant>{0, false}));

        // A click on the box of another row.
        const QRect celda = grid.visualItemRect(grid.item(1, 0));
        QStyleOptionViewItem opcion;
        // The style decides where the tick box lies within the cell, so it is asked with the
        // cell's rectangle and the check indicator switched on. The click then lands on the box
        // itself and not merely in the cell.
        opcion.initFrom(grid.viewport());
        opcion.rect = celda;
        opcion.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect caja = grid.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opcion, &grid);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, caja.center());
        QCOMPARE(spy.count(), 3);
        // llenar left row 1 ticked, so its first click reports false.
        QCOMPARE(spy.at(2), (QList<QVariant>{1, false}));
        QVERIFY(!marca.marcada(1));
    }

    void noOtherCellOpensAnEditor()
    {
        QTableWidget grid;
        ui::ColumnaMarca marca(&grid, 0);
        llenar(grid, marca);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QSignalSpy spy(&marca, &ui::ColumnaMarca::cambiada);
        grid.setCurrentCell(2, 2);
        // Double click, typing and F2 are the usual ways to open a table's editor, which would
        // appear as a QLineEdit below the grid.
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(2, 2)).center());
        QTest::keyClicks(grid.viewport(), "abc");
        QTest::keyClick(grid.viewport(), Qt::Key_F2);
        QCOMPARE(grid.findChildren<QLineEdit*>().size(), 0);
        QCOMPARE(grid.item(2, 2)->text(), QStringLiteral("BODEGA 3"));
        // The current cell is in column 2, so Space must not change the tick of that row.
        QTest::keyClick(grid.viewport(), Qt::Key_Space);
        QCOMPARE(spy.count(), 0);
    }
};

QTEST_MAIN(tst_ColumnaMarca)
#include "tst_columnamarca.moc"
