/*
 * Tests two pickers that read a comma-separated list of codes from a button's Tag, tick those
 * codes and write the new ticks back. zSeleccion leaves its host usable and writes the ticks on
 * any close tested here, while zSeriesFacturas disables its host and writes only when accepted.
 * Both return codes in list order, whatever the order of ticking. The expected rows come from
 * queries on the same database, so they follow its seeded data.
 */
#include "consultahost.h"
#include "shell/zseleccion.h"
#include "shell/zseriesfacturas.h"
#include "base/globales.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QAction>
#include <QTableWidget>
#include <QTreeWidget>

using namespace consultatest;

// The check-lists that hand a selection back in a button's Tag.
class tst_zSeleccion : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    static QTreeWidget* lista(QWidget* w) { return w->findChild<QTreeWidget*>(QStringLiteral("lvData")); }
    // Codes come out in list order, so comparisons with this result also check the order.
    static QStringList marcadas(QWidget* w)
    {
        QStringList m;
        for (int i = 0; i < lista(w)->topLevelItemCount(); ++i)
            if (lista(w)->topLevelItem(i)->checkState(0) == Qt::Checked) m << lista(w)->topLevelItem(i)->text(0);
        return m;
    }
    // Matches the whole code and does nothing if the code is not in the list.
    static void marcar(QWidget* w, const QString& codigo, bool si)
    {
        for (int i = 0; i < lista(w)->topLevelItemCount(); ++i)
            if (lista(w)->topLevelItem(i)->text(0) == codigo)
                lista(w)->topLevelItem(i)->setCheckState(0, si ? Qt::Checked : Qt::Unchecked);
    }

    // The check-list of `tipo` opened by `host`, handing its ticks back in `boton`'s Tag.
    static zSeleccion* abrir(HostVentana& host, int tipo, QPushButton* boton)
    {
        auto p = host.protocolo(tipo);
        p.botonSeleccion = boton;
        return zSeleccion::Mostrar(p);
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        Sesion::gIdUsuario = QStringLiteral("admin");
        // A12 begins with A1, so a Tag of A1,B2 would tick it wrongly if codes were matched as
        // substrings.
        testsupport::sql("INSERT INTO sistema_xop.cxc_transacciones (codigo, descripcion, tipo, tipo2) VALUES "
                         "('A1', 'RECIBO A1', 'R', 'R'), ('B2', 'RECIBO B2', 'R', 'R'), ('A12', 'RECIBO A12', 'R', 'R')");
    }
    void init() { messages.clear(); }
    void cleanup() { cerrarTodo(); }

    void kindsListTheirRows_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("caption");
        // Holds a query, not a list: the test runs it and splits its comma-separated answer into
        // the expected codes.
        QTest::addColumn<QString>("esperado");
        QTest::newRow("1 invoice series") << 1 << "Series Facturas" << "SELECT string_agg(serie, ',' ORDER BY serie) FROM series_facturas";
        QTest::newRow("2 active warehouses") << 2 << "Bodegas"
                                             << "SELECT string_agg(idbodega, ',' ORDER BY idbodega) FROM bodegas WHERE estado = 'A'";
        QTest::newRow("3 sellers") << 3 << "Vendedores" << "SELECT string_agg(idvendedor, ',' ORDER BY idvendedor) FROM vendedores";
        QTest::newRow("4 receipts, no automatic ones, by description") << 4 << "Series de Recibos"
            << "SELECT string_agg(codigo, ',' ORDER BY descripcion) FROM sistema_xop.cxc_transacciones "
               "WHERE tipo2 IN ('R', 'N') AND descripcion NOT LIKE '%AUTOMATICO%'";
        QTest::newRow("5 charges by code") << 5 << "Series de Recibos"
            << "SELECT string_agg(codigo, ',' ORDER BY codigo) FROM sistema_xop.cxc_transacciones WHERE tipo = 'C'";
    }

    void kindsListTheirRows()
    {
        QFETCH(int, tipo);
        QFETCH(QString, esperado);
        const QStringList codigos = testsupport::sql(esperado).split(QLatin1Char(','));
        // Checks the expected list itself: if the query let RAU in, the comparison below could
        // pass with the same mistake on both sides.
        QVERIFY(!codigos.contains(QStringLiteral("RAU")));
        HostVentana host(QStringLiteral("frmRep_ComisionesFiltro"));
        QPointer<zSeleccion> w = abrir(host, tipo, host.boton(QStringLiteral("cVendedores")));
        QTEST(w->windowTitle(), "caption");
        QStringList vistos;
        for (int i = 0; i < lista(w)->topLevelItemCount(); ++i) vistos << lista(w)->topLevelItem(i)->text(0);
        // Compares order as well as content, which matters for type 4, sorted by description and
        // not by code.
        QCOMPARE(vistos, codigos);
        // The filter window stays usable while the list is open.
        QVERIFY(host.isEnabled());
    }

    void tagTicksExactlyItsCodesAndEscWritesTheTicks()
    {
        HostVentana host(QStringLiteral("frmRep_ComisionesFiltro"));
        QPushButton* boton = host.boton(QStringLiteral("cSeriesRecibos"));
        ui::setTag(boton, QStringLiteral("A1,B2"));
        QPointer<zSeleccion> w = abrir(host, 4, boton);
        QCOMPARE(marcadas(w), (QStringList{"A1", "B2"}));
        // Neither this change nor the tick on RCA survives, because the return below reads the Tag
        // again.
        marcar(w, QStringLiteral("A1"), false);
        marcar(w, QStringLiteral("RCA"), true);
        // Coming back to the list resets the ticks to the button's Tag.
        volverA(w);
        QCOMPARE(marcadas(w), (QStringList{"A1", "B2"}));
        marcar(w, QStringLiteral("NCR"), true);
        tecla(lista(w), Qt::Key_Escape);
        procesarCierre();
        QVERIFY(!w);
        // NCR was ticked last but comes first, as the list order decides. RCA is absent because
        // its tick was dropped on the return.
        QCOMPARE(ui::tag(boton), QStringLiteral("NCR,A1,B2"));
    }

    void buttonsTickAllOrNoneAndNoneLeavesAnEmptyTag()
    {
        HostVentana host(QStringLiteral("frmRep_ComisionesFiltro"));
        QPushButton* boton = host.boton(QStringLiteral("cVendedores"));
        ui::setTag(boton, QStringLiteral("001"));
        QPointer<zSeleccion> w = abrir(host, 3, boton);
        w->findChild<QPushButton*>(QStringLiteral("cMarcarTodas"))->click();
        // Seleccion gives the current ticks while the window is open, before anything is written
        // to the Tag.
        QCOMPARE(w->Seleccion(), QStringLiteral("001,002,003,900"));
        w->findChild<QPushButton*>(QStringLiteral("cDesmarcarTodas"))->click();
        // A plain close writes the ticks just as Esc does, so the earlier 001 must be replaced by
        // an empty Tag.
        w->close();
        procesarCierre();
        QCOMPARE(ui::tag(boton), QString());
    }

    void seriesPickerAcceptsOrLeavesTheSelection_data()
    {
        // Holds the names of the actions to trigger, run together: DtOk unticks all and then
        // accepts.
        QTest::addColumn<QString>("accion");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("Aceptar writes the ticks") << "Ok" << "FEL,TK";
        QTest::newRow("Salir leaves the Tag") << "S" << "TK";
        QTest::newRow("Aceptar with nothing ticked") << "DtOk" << "";
        QTest::newRow("all ticked") << "MtOk" << "A,FEL,TK";
    }

    void seriesPickerAcceptsOrLeavesTheSelection()
    {
        QFETCH(QString, accion);
        HostVentana host(QStringLiteral("frmRep_Facturacion"));
        QPushButton* cmdSeries = host.boton(QStringLiteral("cmdSeries"));
        ui::setTag(cmdSeries, QStringLiteral("TK"));
        auto p = host.protocolo(0);
        p.botonSeleccion = cmdSeries;
        QPointer<zSeriesFacturas> w = zSeriesFacturas::Mostrar(p);
        // Unlike zSeleccion, this picker blocks its host until it closes.
        QVERIFY(!host.isEnabled());
        auto* grid = w->findChild<QTableWidget*>(QStringLiteral("vsData"));
        QCOMPARE(grid->rowCount(), 3);
        // Row 2 is TK, ticked from the Tag.
        QCOMPARE(grid->item(2, 0)->checkState(), Qt::Checked);
        // Only the check box may change; the text cells are read-only.
        QVERIFY(!(grid->item(0, 1)->flags() & Qt::ItemIsEditable));
        grid->item(1, 0)->setCheckState(Qt::Checked);   // FEL
        // The fixed order puts Dt and Mt before Ok, so the ticks change before they are written.
        // With S alone, the Tag keeps TK although FEL was ticked.
        for (const QString& clave : {QStringLiteral("Dt"), QStringLiteral("Mt"), QStringLiteral("Ok"), QStringLiteral("S")})
            if (accion.contains(clave)) w->findChild<QAction*>(clave)->trigger();
        procesarCierre();
        QVERIFY(!w);
        QVERIFY(host.isEnabled());
        QTEST(ui::tag(cmdSeries), "resultado");
    }
};

QTEST_MAIN(tst_zSeleccion)
#include "tst_zSeleccion.moc"
