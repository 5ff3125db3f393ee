/*
 * Checks that column widths saved under a list's name come back in another view, and what a list
 * with nothing saved gets. initTestCase points the program at an ini file in a temporary directory
 * and sets the user id, which forms the section name together with the list's name. Stored widths
 * are in 1/1440 inch, so the expected figures follow the screen's DPI.
 */
#include "base/ini.h"
#include "base/globales.h"
#include "ui/anchos.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

class tst_Anchos : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // The text under Qt::UserRole, not the visible heading, is the key a width is looked up by
    // below.
    static void tag(QStandardItemModel& m, int c, const QString& t) { m.setHeaderData(c, Qt::Horizontal, t, Qt::UserRole); }

private slots:
    void initTestCase()
    {
        Sesion::gRutaGrids = dir.filePath(QStringLiteral("Grids.Ini"));
        Sesion::gIdUsuario = QStringLiteral("ventas1");
    }

    void widthsRoundTripPerUserAndList()
    {
        QStandardItemModel model(0, 3);
        tag(model, 0, QStringLiteral("ID"));
        tag(model, 1, QStringLiteral("NOMBRE"));
        tag(model, 2, QStringLiteral("SALDO"));
        QTreeView list;
        list.setModel(&model);
        list.setColumnWidth(0, 50);
        list.setColumnWidth(1, 192);
        list.setColumnWidth(2, 96);
        Funciones::GuardarAnchos(&list, QStringLiteral("Clientes"));
        const int dpi = list.logicalDpiX();
        // At 96 DPI, 192 pixels are two inches and are stored as 2880.
        QCOMPARE(Funciones::LeerIni(Sesion::gRutaGrids, QStringLiteral("ventas1-Clientes"), QStringLiteral("NOMBRE"), QString()).toInt(),
                 qRound(192 * 1440.0 / dpi));
        // The first column was set to 50 pixels, yet 0 is expected both in the file and in the
        // restored list.
        QCOMPARE(Funciones::LeerIni(Sesion::gRutaGrids, QStringLiteral("ventas1-Clientes"), QStringLiteral("ID"), QString()), QStringLiteral("0"));

        QTreeView other;
        other.setModel(&model);
        Funciones::RestaurarAnchos(&other, QStringLiteral("Clientes"));
        QCOMPARE(other.columnWidth(0), 0);
        QCOMPARE(other.columnWidth(1), 192);
        QCOMPARE(other.columnWidth(2), 96);
    }

    void anUnsavedListGetsOneInchColumns()
    {
        QStandardItemModel model(0, 2);
        QTreeView list;
        list.setModel(&model);
        // A stretched last section would take the remaining width and hide the one inch expected
        // of column 1.
        list.header()->setStretchLastSection(false);
        Funciones::RestaurarAnchos(&list, QStringLiteral("NuncaGuardada"));
        QCOMPARE(list.columnWidth(0), 0);
        QCOMPARE(list.columnWidth(1), list.logicalDpiX());
    }
};

QTEST_MAIN(tst_Anchos)
#include "tst_anchos.moc"
