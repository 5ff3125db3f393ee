/*
 * Drives ui::Grilla through its public calls and reads the results back by row and column. A new
 * grid gets its headings first and its data rows after, and the tests rely on that order. They
 * cover the counting of rows, the split between a cell's value and its shown text, colours, the
 * Enter and Escape signals, and the copy into a platform::Xlsx sheet.
 */
#include "platform/xlsx.h"
#include "support/decimaltest.h"
#include "ui/grilla.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

// The grid of the price and article windows, counted as the system counts it: row 0 the headings,
// column 0 the fixed one.
class tst_Grilla : public QObject {
    Q_OBJECT

private slots:
    void rowsAndColumnsCountFromTheFixedOnes()
    {
        ui::Grilla g;
        g.setEncabezados({QStringLiteral("Codigo"), QStringLiteral("Precio")});
        // Headings alone already make one row, and two headings make three columns because the
        // fixed column 0 is counted. The current row is then 0, the heading row.
        QCOMPARE(g.filas(), 1);
        QCOMPARE(g.columnas(), 3);
        QCOMPARE(g.filaActual(), 0);
        // The number returned is the row to use in later calls: 1 for the first data row, as 0 is
        // taken by the headings.
        QCOMPARE(g.agregarFila({QStringLiteral("A001"), QStringLiteral("15.00")}), 1);
        QCOMPARE(g.agregarFila({QStringLiteral("A002")}), 2);
        QCOMPARE(g.texto(0, 2), QStringLiteral("Precio"));
        QCOMPARE(g.texto(1, 1), QStringLiteral("A001"));
        // Three different gaps read as an empty text: a cell the short row A002 did not fill, the
        // fixed column, and row 3, which does not exist.
        QCOMPARE(g.texto(2, 2), QString());
        QCOMPARE(g.texto(1, 0), QString());
        QCOMPARE(g.texto(3, 1), QString());
        // A cell keeps its value apart from its text, so the decimal 20.5 can be shown with four
        // places and still compare as 20.5.
        g.setValor(2, 2, QVariant::fromValue(testsupport::dec("20.5")), QStringLiteral("20.5000"));
        QCOMPARE(g.texto(2, 2), QStringLiteral("20.5000"));
        QCOMPARE(g.valor(2, 2).value<base::Decimal>(), testsupport::dec("20.5"));
        QCOMPARE(g.valor(1, 1).toString(), QStringLiteral("A001"));
        g.seleccionar(2, 1);
        QCOMPARE(g.filaActual(), 2);
        // Emptying removes the data rows and the current row, while the headings stay.
        g.vaciar();
        QCOMPARE(g.filas(), 1);
        QVERIFY(!g.hayFilaActual());
        QCOMPARE(g.texto(0, 1), QStringLiteral("Codigo"));
    }

    void rowsAndCellsKeepTheirColours()
    {
        ui::Grilla g;
        g.setEncabezados({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        g.agregarFila({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        // The last argument is the column where the colour starts: with 2, column 1 is left
        // without one.
        g.setColorFila(1, QColor(0, 128, 0), 2);
        QVERIFY(!g.colorTexto(1, 1).isValid());
        QCOMPARE(g.colorTexto(1, 2), QColor(0, 128, 0));
        g.setColorTexto(1, 3, QColor(255, 0, 0));
        QCOMPARE(g.colorTexto(1, 3), QColor(255, 0, 0));
        // An invalid QColor takes the colour of a cell away.
        g.setColorTexto(1, 3, QColor());
        QVERIFY(!g.colorTexto(1, 3).isValid());
    }

    void enterAndEscapeOnlyActOnDataRows()
    {
        ui::Grilla g;
        g.setEncabezados({QStringLiteral("A")});
        QSignalSpy elegida(&g, &ui::Grilla::filaElegida), escape(&g, &ui::Grilla::escape);
        // With no data rows Enter must stay silent, because row 0 is not something to choose.
        QTest::keyClick(&g, Qt::Key_Return);
        QCOMPARE(elegida.size(), 0);
        g.agregarFila({QStringLiteral("x")});
        g.agregarFila({QStringLiteral("y")});
        g.seleccionar(2);
        QTest::keyClick(&g, Qt::Key_Return);
        QCOMPARE(elegida.size(), 1);
        QCOMPARE(elegida[0][0].toInt(), 2);
        QTest::keyClick(&g, Qt::Key_Escape);
        QCOMPARE(escape.size(), 1);
    }

    // A sheet from "A1" without the fixed column, unless asked; values as kept, hidden columns too.
    void theGridBecomesASheet()
    {
        ui::Grilla g;
        g.setEncabezados({QStringLiteral("SKU"), QStringLiteral("Precio")});
        g.setColumnaOculta(1, true);
        const int f = g.agregarFila();
        g.setValor(f, 1, qint64(1001), QStringLiteral("1001"));
        g.setValor(f, 2, QVariant::fromValue(testsupport::dec("15.5")), QStringLiteral("15.5000"));
        platform::Xlsx sin, con;
        // Grid column 1 lands in sheet column 0 without the fixed column and in sheet column 1
        // with it; rows keep their number. That is why the same 15.5 is read at (1, 1) and at (1,
        // 2).
        g.aLibro(sin);
        g.aLibro(con, true);
        QCOMPARE(sin.value(0, 0).toString(), QStringLiteral("SKU"));
        QCOMPARE(sin.value(1, 0).toLongLong(), 1001);
        QCOMPARE(sin.value(1, 1).value<base::Decimal>(), testsupport::dec("15.5"));
        QCOMPARE(con.value(0, 1).toString(), QStringLiteral("SKU"));
        QCOMPARE(con.value(1, 2).value<base::Decimal>(), testsupport::dec("15.5"));
        QCOMPARE(con.columnCount(), 3);
    }
};

QTEST_MAIN(tst_Grilla)
#include "tst_grilla.moc"
