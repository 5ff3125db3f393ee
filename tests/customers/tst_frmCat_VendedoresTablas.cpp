/*
 * Opens the goal-table window on a fresh database holding three known bands, then checks the text
 * of its grid and that Escape destroys it. The bands are inserted once for the class and neither
 * test changes them, so the tests do not depend on each other's order.
 */
#include "customers/frmcat_vendedorestablas.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/grilla.h"

#include <QDir>
#include <QtTest>

// The goal tables' window: every band in table and band order, numbers as "##,##0.00", Esc closes it.
class tst_frmCat_VendedoresTablas : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        // Inserted out of order, so the window's order shows.
        testsupport::sql(QStringLiteral(
            "INSERT INTO ventascomisionestablas (tabla, metadesde, metahasta, margen, margenmayor, margenmenorigual) VALUES "
            "('GENERAL', 100, 1234.5, 15, 2, 1), ('ESPECIAL', 0, 999, 5, 0.5, 0.25), ('GENERAL', 0, 99.9999, 10, 1, 0.5)"));
    }

    void listsEveryBandInOrder()
    {
        frmCat_VendedoresTablas w;
        w.show();
        auto* g = w.findChild<ui::Grilla*>(QStringLiteral("vsData"));
        QVERIFY(g);
        QStringList titulos, filas;
        // Row 0 holds the headings and column 0 is left out, so both loops start at 1.
        for (int c = 1; c < g->columnas(); ++c) titulos << g->texto(0, c);
        QCOMPARE(titulos, QStringList({"Tabla", "% Desde", "%Hasta", "Margen", "Mayor que Margen", "Menor o Igual que Margen"}));
        for (int f = 1; f < g->filas(); ++f) {
            QStringList celdas;
            for (int c = 1; c < g->columnas(); ++c) celdas << g->texto(f, c);
            filas << celdas.join(u'|');
        }
        // The expected text also fixes the rounding and the separators: 99.9999 comes out as
        // 100.00 and 1234.5 as 1,234.50.
        QCOMPARE(filas, QStringList({"ESPECIAL|0.00|999.00|5.00|0.50|0.25", "GENERAL|0.00|100.00|10.00|1.00|0.50",
                                     "GENERAL|100.00|1,234.50|15.00|2.00|1.00"}));
        QVERIFY(messages.boxes.isEmpty());
        const QString dir = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        if (!dir.isEmpty()) w.grab().save(QDir(dir).filePath(QStringLiteral("frmCat_VendedoresTablas.png")));
    }

    void escapeInTheGridCloses()
    {
        // Allocated with new because the window must delete itself on closing; a local object
        // would then be destroyed twice.
        auto* w = new frmCat_VendedoresTablas;
        QPointer<QWidget> guard(w);
        w->show();
        QTest::keyClick(w->findChild<ui::Grilla*>(QStringLiteral("vsData")), Qt::Key_Escape);
        // Polls with the event loop running, since the deletion may come after the key event has
        // returned.
        QTRY_VERIFY(guard.isNull());
    }
};

QTEST_MAIN(tst_frmCat_VendedoresTablas)
#include "tst_frmCat_VendedoresTablas.moc"
