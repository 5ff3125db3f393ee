/*
 * Drives the real windows with key presses and checks what a user would read on them, against a
 * PostgreSQL test database. A typical test opens an order with abrirPedido, gets the search from
 * buscar and the line dialog from elegir, then reads the result back through lineas and totales.
 * The fixture is built once and Qt Test runs the slots in the order they are declared, so rows
 * that one test stores are there for the next ones unless it takes them out. The message recorder
 * and the session globals are reset before each test, and cleanup closes the windows after it.
 */
#include "apoyo.h"
#include "base/globales.h"
#include "orders/frmmov_pedidosartcon2.h"
#include "orders/frmmov_pedidosartdata.h"
#include "orders/frmmov_pedidosartdata_logica.h"
#include "orders/frmmov_pedidosdata.h"
#include "orders/registro.h"
#include "shell/registro.h"
#include "support/messagerecorder.h"
#include "orders/lineas_fixture.h"
#include "support/testdb.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

using namespace pedidostest;
using namespace frmMov_PedidosArtDataLogica;

// The lines tab of the order form, the article search and the line dialog, on the test company as
// ventas1 adds lines to its orders in entry.
class tst_frmMov_PedidosArtCon2 : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    // Finds a child at any depth by object name and type, a line edit unless told otherwise. A
    // missing control ends the whole run through qFatal, so callers use the result without a null
    // check.
    template <typename T = QLineEdit>
    static T* control(QWidget* w, const char* nombre)
    {
        T* c = w->findChild<T*>(QLatin1String(nombre));
        if (!c) qFatal("no control %s", nombre);
        return c;
    }

    // Opens a stored order by its two key values. The window deletes itself when it is closed, so
    // the result is a QPointer, which turns null at that point instead of dangling.
    static QPointer<frmMov_PedidosData> abrirPedido(const QString& serie, int numero)
    {
        shell::ArgumentosVentana a;
        a.valores = {{QStringLiteral("Serie"), serie}, {QStringLiteral("Numero"), numero}};
        auto* w = qobject_cast<frmMov_PedidosData*>(shell::CrearVentana(QStringLiteral("frmMov_PedidosData"), a));
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        // Activation depends on the platform, so the wait is limited to one second and its result
        // is dropped: a window that stays inactive does not fail the test here.
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w, 1000);
        procesar();
        QTest::keyClick(w, Qt::Key_F11);
        procesar();
        return w;
    }

    // Insert on the lines tab: the search it opens.
    static QWidget* buscar(QWidget* pedido, const QString& texto, Qt::Key tecla = Qt::Key_Return)
    {
        QTest::keyClick(pedido, Qt::Key_Insert);
        procesar();
        QWidget* b = ventana(QStringLiteral("frmMov_PedidosArtCon2"));
        // Null means that Insert opened no search.
        if (!b) return nullptr;
        auto* consulta = control(b, "Consulta");
        consulta->setFocus();
        QTest::keyClicks(consulta, texto);
        // The key that ends the text chooses the search: after Return column 6 of the article grid
        // is hidden, after F2 it is shown.
        QTest::keyClick(consulta, tecla);
        procesar();
        return b;
    }

    // Looks the presentation up by the text of column 0, so the caller passes "2001" exactly as
    // the grid shows it. qFatal does not return, so the function needs no value after the loop.
    static int filaDe(QTableWidget* g, const QString& sku)
    {
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->item(r, 0)->text() == sku) return r;
        qFatal("no row %s", qPrintable(sku));
    }

    // The article row of `sku`, then Enter to its stock and Enter on the first stock row.
    static QWidget* elegir(QWidget* busqueda, const QString& sku, bool conStock = true)
    {
        auto* articulos = control<QTableWidget>(busqueda, "vsArticulos");
        articulos->setFocus();
        // Moving the current cell is enough to load the stock of that row: the first test reads
        // vsData after this step with no key pressed. Return then acts on the row chosen here.
        articulos->setCurrentCell(filaDe(articulos, sku), 0);
        procesar();
        QTest::keyClick(articulos, Qt::Key_Return);
        procesar();
        // On a back order the stock grid is hidden and Return on the article goes straight to the
        // dialog, so the second Return is left out.
        if (conStock) {
            QTest::keyClick(control<QTableWidget>(busqueda, "vsData"), Qt::Key_Return);
            procesar();
        }
        // Null when the choice was refused and no dialog came up; the test of presentations
        // without price or cost relies on that.
        return ventana(QStringLiteral("frmMov_PedidosArtData"));
    }

    // One string per line of the order, its cells joined by bars. Column 0 is left out, so the
    // first field is the article, as in "A001|DETERGENTE EN POLVO|...".
    static QStringList lineas(QWidget* pedido)
    {
        auto* lv = control<QTreeWidget>(pedido, "lvData");
        QStringList out;
        for (int i = 0; i < lv->topLevelItemCount(); ++i) {
            QStringList f;
            for (int c = 1; c < lv->columnCount(); ++c) f << lv->topLevelItem(i)->text(c);
            out << f.join(QLatin1Char('|'));
        }
        return out;
    }

    // Line count, subtotal, tax and total in that order, joined by slashes. An empty box still
    // keeps its place: with no subtotal and no tax the text reads "2.00///1,235.01".
    static QString totales(QWidget* pedido)
    {
        return QStringList{control(pedido, "Lineas")->text(), control(pedido, "SubTotal")->text(), control(pedido, "Impuestos")->text(),
                           control(pedido, "Total")->text()}
            .join(QLatin1Char('/'));
    }

private slots:
    // The order matters: the fixture's rows go into the new database, and the registration has to
    // be done before the first test asks for a window by its name.
    void initTestCase()
    {
        testsupport::freshDatabase();
        lineastest::arreglar();
        orders::Registrar();
    }

    // The session values are global to the process, so a test would otherwise start with what the
    // one before left. The messages are cleared after the login, which keeps anything recorded
    // during it out of the test's own checks.
    void init()
    {
        testsupport::entrar(QStringLiteral("ventas1"));
        messages.clear();
        Sesion::gIdInstalacion = 1;
        Sesion::gFMode.clear();
        Sesion::gIva = 12;
    }

    // Qt Test calls this after a failed test too, so windows left open by an early return do not
    // reach the next test, where ventana() could find them by name.
    void cleanup() { cerrarTodo(); }

    // Insert, "ACEITE", a stock row, a candidate, quantity 3: the line is in the list and the totals
    // are the server's.
    void aLineFromTheSearchReachesTheList()
    {
        QPointer<frmMov_PedidosData> w = abrirPedido(QStringLiteral("PA"), 1);
        QCOMPARE(lineas(w), QStringList{"A001|DETERGENTE EN POLVO|BOLSA 1 KG|1.00|15.0000|15.00|L1001-A|BODEGA CENTRAL"});
        // The price includes the 12% tax: 15.00 / 1.12 is 13.39, and the remaining 1.61 is the
        // tax.
        QCOMPARE(totales(w), QStringLiteral("1.00/13.39/1.61/15.00"));
        foto(w, QStringLiteral("pedido_lineas_antes"));

        QWidget* b = buscar(w, QStringLiteral("ACEITE"));
        QVERIFY(b);
        // Each step disables the window it came from: the order while the search is open, and the
        // search while the dialog is open. Both have to be undone at the end.
        QVERIFY(!w->isEnabled());
        auto* articulos = control<QTableWidget>(b, "vsArticulos");
        QCOMPARE(articulos->rowCount(), 5);
        QVERIFY(articulos->isColumnHidden(6));
        articulos->setCurrentCell(filaDe(articulos, QStringLiteral("2001")), 0);
        procesar();
        QCOMPARE(control<QTableWidget>(b, "vsData")->rowCount(), 1);
        QCOMPARE(control<QTableWidget>(b, "vsData")->item(0, 7)->text(), QStringLiteral("200"));
        foto(b, QStringLiteral("pedido_busqueda"));

        QWidget* d = elegir(b, QStringLiteral("2001"));
        QVERIFY(d);
        QVERIFY(!b->isEnabled());
        // Warehouse and batch come from the stock row chosen in the search; a back order, which
        // has no such row, shows an empty warehouse and batch 0.
        QCOMPARE(control<QLabel>(d, "IdBodega")->text(), QStringLiteral("01"));
        QCOMPARE(control<QLabel>(d, "IdLote")->text(), QStringLiteral("4"));
        auto* precios = control<QTreeWidget>(d, "lvPrecios");
        QCOMPARE(precios->topLevelItemCount(), 1);
        QCOMPARE(precios->headerItem()->text(6), QStringLiteral("PRECIO Q"));
        QCOMPARE(precios->topLevelItem(0)->text(6), QStringLiteral("20.0000"));
        QVERIFY(!control(d, "Descuento")->isVisible());  // Parametros MaxD is not "S"
        // Return on a candidate copies its price to the price box and moves the focus to the
        // quantity.
        QTest::keyClick(precios, Qt::Key_Return);
        QCOMPARE(control(d, "Precio")->text(), QStringLiteral("20.0000"));
        auto* cantidad = control(d, "Cantidad");
        QCOMPARE(d->focusWidget(), static_cast<QWidget*>(cantidad));
        QTest::keyClicks(cantidad, QStringLiteral("3"));
        // With the discount box hidden, Return goes from the quantity straight to the price. When
        // MaxD is "S" it stops at the discount first.
        QTest::keyClick(cantidad, Qt::Key_Return);
        QCOMPARE(d->focusWidget(), static_cast<QWidget*>(control(d, "Precio")));
        foto(d, QStringLiteral("pedido_linea"));
        // Return in the price box is what saves the line. A stored line closes both the dialog and
        // the search and gives the order back.
        QTest::keyClick(control(d, "Precio"), Qt::Key_Return);
        procesar();
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        QVERIFY(!ventana(QStringLiteral("frmMov_PedidosArtData")));
        QVERIFY(!ventana(QStringLiteral("frmMov_PedidosArtCon2")));
        QVERIFY(w->isEnabled());
        // value(1) gives an empty text when the line is missing, so the comparison fails with a
        // message instead of reading past the end of the list. The line's total is 3 x 20 = 60.00.
        QCOMPARE(lineas(w).value(1), QStringLiteral("A002|ACEITE VEGETAL|BOTELLA 1 LT|3.00|20.0000|60.00|L2001-A|BODEGA CENTRAL"));
        // 15.00 + 60.00 is 75.00; divided by 1.12 it gives 66.96, and 8.04 is the tax.
        QCOMPARE(totales(w), QStringLiteral("2.00/66.96/8.04/75.00"));
        foto(w, QStringLiteral("pedido_lineas"));

        // Delete: no question; the line goes and the totals follow.
        auto* lv = control<QTreeWidget>(w, "lvData");
        lv->setFocus();
        lv->setCurrentItem(lv->topLevelItem(1));
        QTest::keyClick(lv, Qt::Key_Delete);
        procesar();
        QVERIFY(messages.boxes.isEmpty());
        QCOMPARE(totales(w), QStringLiteral("1.00/13.39/1.61/15.00"));
    }

    // When 'U' gives no totals (RRESULT 0), Total is the sum of the lines' totals and the server's
    // subtotal and tax of the last load do not stay on the form. 'U' is swapped for this test only.
    void withoutServerTotalsTheTotalIsTheLinesSum()
    {
        // The stored totals add up to 1234.56 + 0.45 = 1235.01, a sum that the replaced function
        // below does not return, so the source of the shown total is clear.
        testsupport::sql(QStringLiteral(
            "INSERT INTO pedidos_det (serie, numero, idpresentacion, idarticulo, idlote, idbodega, idtipoprecio, pimpuesto, "
            "                         idlistaprecios, cantidad, precio_sistema, precio_final, moneda_v, moneda_p, total, idusuario) "
            "VALUES ('PB', 1, 2001, 'A002', 4, '01', 'I', 12, 0, 61.728, 20, 20, 'Q', 'Q', 1234.56, 'ventas1'), "
            "       ('PB', 1, 1001, 'A001', 1, '01', 'I', 12, 0, 0.03, 15, 15, 'Q', 'Q', 0.45, 'ventas1')"));
        QPointer<frmMov_PedidosData> w = abrirPedido(QStringLiteral("PB"), 1);
        QCOMPARE(lineas(w).size(), 2);
        const QString conServidor = totales(w);
        // The real function must have filled both boxes first; otherwise finding them empty later
        // would prove nothing.
        QVERIFY2(!control(w, "SubTotal")->text().isEmpty() && !control(w, "Impuestos")->text().isEmpty(), qPrintable(conServidor));

        // The lines go too: they would be reservations of the presentations to the tests after.
        const QString original = testsupport::sql(QStringLiteral("SELECT pg_get_functiondef('xopgetpedidos_u'::regproc)"));
        // QCOMPARE and QVERIFY return from the test when they fail, so the clean-up sits in a
        // destructor, which runs on those paths as well.
        struct Restaurar {
            QString definicion;
            ~Restaurar()
            {
                // pg_get_functiondef returns a complete CREATE OR REPLACE statement, so running
                // the saved text puts the function back as it was.
                testsupport::sql(definicion);
                testsupport::sql(QStringLiteral("DELETE FROM pedidos_det WHERE serie = 'PB' AND numero = 1"));
            }
        } restaurar{original};
        // The 99.99 figures are bait: if the form read them without looking at RRESULT, they would
        // show up in the totals.
        testsupport::sql(QStringLiteral(
            "CREATE OR REPLACE FUNCTION xopgetpedidos_u(p_serie text, p_numero integer) "
            "RETURNS TABLE (\"RRESULT\" integer, \"SUBTOTAL\" numeric, \"TOTAL\" numeric, \"OTROS\" numeric) "
            "LANGUAGE sql AS $$ SELECT 0, 99.99::numeric, 99.99::numeric, 99.99::numeric $$"));
        // The reload is done on the same window, whose boxes still hold the subtotal and tax of
        // the first load.
        w->CargarLineas();
        QVERIFY(messages.boxes.isEmpty());
        QCOMPARE(totales(w), QStringLiteral("2.00///1,235.01"));
        foto(w, QStringLiteral("pedido_sin_totales_servidor"));
    }

    // The dialog's own checks and the database's refusal keep it open with its values.
    void theDialogKeepsItsValuesOnARefusal()
    {
        // The row has to be there before the dialog opens, as it decides whether the discount box
        // is shown.
        testsupport::sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('MaxD', 'S')"));
        QPointer<frmMov_PedidosData> w = abrirPedido(QStringLiteral("PA"), 1);
        QWidget* d = elegir(buscar(w, QStringLiteral("DETERGENTE")), QStringLiteral("1001"));
        QVERIFY(d);
        auto* precios = control<QTreeWidget>(d, "lvPrecios");
        QTest::keyClick(precios, Qt::Key_Return);
        auto* cantidad = control(d, "Cantidad");
        auto* descuento = control(d, "Descuento");
        auto* precio = control(d, "Precio");
        QVERIFY(descuento->isVisible());
        // Saves with Return in the price box and gives the message that followed. The recorder is
        // cleared first, so the text cannot be left over from an earlier attempt.
        auto grabar = [&] {
            messages.clear();
            precio->setFocus();
            QTest::keyClick(precio, Qt::Key_Return);
            procesar();
            return messages.lastText();
        };
        // Nothing has been typed in the quantity yet, so the dialog refuses with its zero-quantity
        // message.
        QCOMPARE(grabar(), kCantidadCero);
        QCOMPARE(messages.lastTitle(), kTituloError);
        cantidad->setFocus();
        cantidad->selectAll();
        QTest::keyClicks(cantidad, QStringLiteral("2"));
        QTest::keyClick(cantidad, Qt::Key_Return);
        QCOMPARE(d->focusWidget(), static_cast<QWidget*>(descuento));
        // The discount is worked out from the price kept in "Tag", not from the text in the box.
        // With 12.3456 there, 10% off is 11.11104, shown as 11.11; from 15.00 it would have been
        // 13.50.
        precio->setProperty("Tag", QStringLiteral("12.3456"));
        QTest::keyClicks(descuento, QStringLiteral("10"));
        QTest::keyClick(descuento, Qt::Key_Return);
        QCOMPARE(precio->text(), QStringLiteral("11.11"));
        QCOMPARE(descuento->text(), QStringLiteral("10.00"));
        precio->setText(QStringLiteral("0.005"));
        QCOMPARE(grabar(), kPrecioMinimo);
        // 11.11 is below what the series' 10% allows on 15.00: the server's refusal, the dialog stays.
        precio->setText(QStringLiteral("11.11"));
        // The discount box still says 10.00, which is within the limit, so the dialog's own checks
        // let the line through. The price is what the database refuses, since 15.00 less 10% is
        // 13.50.
        QCOMPARE(grabar(), QStringLiteral("EL PRECIO 11.11 EXCEDE EL DESCUENTO MAXIMO DE LA SERIE (10.00%), EL PRECIO MINIMO ES 13.50"));
        QVERIFY(ventana(QStringLiteral("frmMov_PedidosArtData")));
        QCOMPARE(cantidad->text(), QStringLiteral("2.00"));
        QCOMPARE(precio->text(), QStringLiteral("11.11"));
        testsupport::sql(QStringLiteral("DELETE FROM parametros WHERE parametro = 'MaxD'"));
    }

    // Two separate stops on the way to the dialog: 2003 has no price to offer and 2005 has no
    // cost. After either one the search must be enabled again, so that another row can be chosen.
    void aPresentationWithoutPriceOrCostGoesNoFurther()
    {
        QPointer<frmMov_PedidosData> w = abrirPedido(QStringLiteral("PA"), 1);
        QWidget* b = buscar(w, QStringLiteral("ACEITE"));
        QVERIFY(!elegir(b, QStringLiteral("2003")));
        procesar();
        QCOMPARE(messages.lastText(), kSinPrecios);
        QVERIFY(b->isEnabled());
        messages.clear();
        QVERIFY(!elegir(b, QStringLiteral("2005")));
        QCOMPARE(messages.lastText(), QStringLiteral("LA PRESENTACION SELECCIONADA CARECE DE COSTO Y NO PUEDE SER OPERADA"));
        QVERIFY(b->isEnabled());
    }

    // A back order: no stock part, the dialog opens without warehouse and batch.
    void aBackOrderLineHasNoBatch()
    {
        QPointer<frmMov_PedidosData> w = abrirPedido(QStringLiteral("BO"), 1);
        QWidget* b = buscar(w, QStringLiteral("ACEITE"));
        QVERIFY(!control<QTableWidget>(b, "vsData")->isVisible());
        QWidget* d = elegir(b, QStringLiteral("2002"), false);
        QVERIFY(d);
        QCOMPARE(control<QLabel>(d, "IdBodega")->text(), QString());
        QCOMPARE(control<QLabel>(d, "IdLote")->text(), QStringLiteral("0"));
        QCOMPARE(control<QLabel>(d, "BODEGA")->text(), QStringLiteral("N/A"));
        QCOMPARE(control<QLabel>(d, "Param1")->text(), QStringLiteral("B"));
    }

    // A search with F2 finds the article and marks its row by colour; F9 on that row then asks for
    // the quantity of a lost sale and stores it.
    void theSearchColoursAndLostSales()
    {
        QPointer<frmMov_PedidosData> w = abrirPedido(QStringLiteral("PA"), 1);
        QWidget* b = buscar(w, QStringLiteral("JABON"), Qt::Key_F2);
        auto* articulos = control<QTableWidget>(b, "vsArticulos");
        QCOMPARE(articulos->rowCount(), 1);
        QVERIFY(!articulos->isColumnHidden(6));
        QCOMPARE(articulos->item(0, 0)->background().color(), QColor(255, 192, 192));
        // The style is compared and not the colour, because a cell without a background returns a
        // default brush, whose colour is black.
        QCOMPARE(articulos->item(0, 7)->background().style(), Qt::NoBrush);
        foto(b, QStringLiteral("pedido_busqueda_descontinuado"));
        articulos->setFocus();
        articulos->setCurrentCell(0, 0);
        // The answer is set before the key is pressed, because the input box opens while F9 is
        // being handled.
        messages.answerInput(QStringLiteral("abc"));
        QTest::keyClick(articulos, Qt::Key_F9);
        QCOMPARE(messages.lastText(), QStringLiteral("Debe ingresar un valor numerico"));
        messages.clear();
        // The check is on the difference, so rows that were already in the table do not matter.
        const QString antes = testsupport::sql(QStringLiteral("SELECT count(*) FROM ventas_perdidas"));
        messages.answerInput(QStringLiteral("2.7"));
        QTest::keyClick(articulos, Qt::Key_F9);
        QCOMPARE(messages.boxes.size(), 1);  // the input box only
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) - %1 FROM ventas_perdidas").arg(antes)), QStringLiteral("1"));
        // The highest id is the row just added. PostgreSQL rounds when it casts to integer, so 2.7
        // would read as 3 here; the 2 shows that the fraction was dropped before the row was
        // stored.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT concat_ws('/', cantidad::integer, idpresentacion, idcliente, serie) "
                                                 "FROM ventas_perdidas ORDER BY idventaperdida DESC LIMIT 1")),
                 QStringLiteral("2/4001/00001/PA"));
    }

    // F10: the orders holding stock of the presentation; closing it gives the search back.
    void theReservationsOfAPresentation()
    {
        QPointer<frmMov_PedidosData> w = abrirPedido(QStringLiteral("PA"), 1);
        QWidget* b = buscar(w, QStringLiteral("DETERGENTE"));
        auto* articulos = control<QTableWidget>(b, "vsArticulos");
        articulos->setFocus();
        articulos->setCurrentCell(filaDe(articulos, QStringLiteral("1001")), 0);
        QTest::keyClick(articulos, Qt::Key_F10);
        procesar();
        QWidget* r = ventana(QStringLiteral("frmCon_Reservas"));
        QVERIFY(r);
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        QVERIFY(!b->isEnabled());
        QCOMPARE(control<QLabel>(r, "Producto")->text(), QStringLiteral("A001 - DETERGENTE EN POLVO BOLSA 1 KG"));
        auto* lv = control<QTreeWidget>(r, "lvData");
        // Built like lineas(), but from column 0, which holds data in this list.
        QStringList filas;
        for (int i = 0; i < lv->topLevelItemCount(); ++i) {
            QStringList f;
            for (int c = 0; c < lv->columnCount(); ++c) f << lv->topLevelItem(i)->text(c);
            filas << f.join(QLatin1Char('|'));
        }
        // The quantities are those of the whole database, so they hold only while earlier tests
        // leave no lines of presentation 1001 behind. The line dialog test adds none, because each
        // of its saves is refused.
        QCOMPARE(filas, (QStringList{"PEDIDO|PA|1|03-dic-2026|ventas1|BODEGA CENTRAL|L1001-A|1.00|BOLSA 1 KG|COMERCIAL LA ESTRELLA, S.A.",
                                     "PEDIDO|PA|4|04-dic-2026|ventas1|BODEGA CENTRAL|L1001-A|2.00|BOLSA 1 KG|COMERCIAL LA ESTRELLA, S.A.",
                                     "PEDIDO|PA|5|05-dic-2026|ventas1|BODEGA CENTRAL|L1001-A|1.00|BOLSA 1 KG|FERRETERIA O'HARA"}));
        foto(r, QStringLiteral("reservas"));
        QTest::keyClick(lv, Qt::Key_Escape);
        procesar();
        QVERIFY(!ventana(QStringLiteral("frmCon_Reservas")));
        QVERIFY(b->isEnabled());
    }

    // The series' limit: Insert on a full order shows the message and opens nothing.
    void aFullOrderTakesNoMoreLines()
    {
        QPointer<frmMov_PedidosData> w = abrirPedido(QStringLiteral("PL"), 1);
        // The order starts one line short of the limit; the insert below adds the thirtieth.
        QCOMPARE(control(w, "Lineas")->text(), QStringLiteral("29.00"));
        testsupport::sql(QStringLiteral("INSERT INTO pedidos_det (serie, numero, idpresentacion, idarticulo, idlote, idbodega, cantidad, "
                                        "precio_final, moneda_v, moneda_p, total, idusuario) "
                                        "VALUES ('PL', 1, 2001, 'A002', 4, '01', 1, 20, 'Q', 'Q', 20, 'ventas1')"));
        // The row went in without passing through the form, which goes on showing 29 lines until
        // it is reloaded.
        w->CargarLineas();
        QTest::keyClick(w, Qt::Key_Insert);
        procesar();
        QCOMPARE(messages.lastText(), kMaximoLineas);
        QVERIFY(!ventana(QStringLiteral("frmMov_PedidosArtCon2")));
    }
};

// The windows need a full application object, which this macro creates. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_frmMov_PedidosArtCon2)
#include "tst_frmMov_PedidosArtCon2.moc"
