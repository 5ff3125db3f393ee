/*
 * Follows an article from the search box to a stored sale line, using the windows a seller would
 * use. The counter opens the search, the search opens the line entry, and each disables the window
 * it came from until it closes. Because of that, tests must close the windows in reverse order or
 * the one behind stays unusable. The helpers buscar and elegir walk the first two steps, and the
 * result is read from the counter's list and from pedidos_det.
 */
#include "apoyo_pos.h"
#include "pos/frmmov_posretailartdata_logica.h"
#include "pos/registro.h"
#include "pos_fixture.h"
#include "support/messagerecorder.h"
#include "ui/grilla.h"

using namespace postest;
using namespace frmMov_POSRetailArtDataLogica;

// The counter's article search and line entry, opened with F2 from the counter on this workstation:
// the criterion as typed, stock by batch, the side windows, the candidate prices and the minimum, and
// the line the database stores in the counter's sale.
class tst_frmMov_POSRetailArtCon : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    QPointer<frmMov_POSRetail> m;

    // Opens the search from the counter, types the criterion and presses the given key. It returns
    // null if the search did not open. It serves for the first search of a test only: the counter
    // is disabled from then on, so a later criterion is written straight into the open window.
    QWidget* buscar(const QString& texto, Qt::Key tecla = Qt::Key_Return)
    {
        QTest::keyClick(control(m, "Barra"), Qt::Key_F2);
        procesar();
        QWidget* b = ventana(QStringLiteral("frmMov_POSRetailArtCon"));
        if (!b) return nullptr;
        auto* consulta = control(b, "Consulta");
        consulta->setFocus();
        QTest::keyClicks(consulta, texto);
        QTest::keyClick(consulta, tecla);
        procesar();
        return b;
    }

    // Reads one column from top to bottom. Data rows of the grid run from 1 to filasDatos(), so an
    // empty grid gives an empty list.
    static QStringList columna(ui::Grilla* g, int col)
    {
        QStringList out;
        for (int f = 1; f <= g->filasDatos(); ++f) out << g->texto(f, col);
        return out;
    }

    // The article row of `sku`, Enter to its stock, Enter on the first batch: the line entry.
    static QWidget* elegir(QWidget* b, const QString& sku)
    {
        auto* articulos = control<ui::Grilla>(b, "vsArticulos");
        articulos->setFocus();
        // indexOf counts from 0 and the grid's data rows from 1, hence the added one. A sku that
        // is not listed gives -1 + 1 = 0, which is no data row.
        articulos->seleccionar(int(columna(articulos, 1).indexOf(sku)) + 1);
        // The stock of the selected article is loaded while events run, so the second Enter would
        // otherwise meet a grid without batches.
        procesar();
        QTest::keyClick(articulos, Qt::Key_Return);
        QTest::keyClick(control<ui::Grilla>(b, "vsData"), Qt::Key_Return);
        procesar();
        // The result is null when the line entry did not stay open, which is how the case without
        // prices is recognised.
        return ventana(QStringLiteral("frmMov_POSRetailArtData"));
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        postest::arreglar();
        enlazarEquipo();
        pos::Registrar();
    }

    void init()
    {
        testsupport::entrar(QStringLiteral("ventas1"));
        // One row of theLineEntryStoresTheLine inserts this parameter. If it stayed, the minimum
        // price would no longer be enforced in the tests that follow.
        testsupport::sql(QStringLiteral("DELETE FROM parametros WHERE parametro = 'DescuentoPOS'"));
        messages.clear();
        m = abrirMostrador();
    }

    void cleanup() { cerrarTodo(); }

    void theSearchListsArticlesAndTheirStock()
    {
        QWidget* b = buscar(QStringLiteral("detergente"));
        QVERIFY(b);
        QVERIFY(!m->isEnabled());
        auto* articulos = control<ui::Grilla>(b, "vsArticulos");
        QCOMPARE(columna(articulos, 1), QStringList({"1001", "1002"}));
        QCOMPARE(columna(articulos, 9), QStringList({"15", "170"}));
        QVERIFY(articulos->columnaOculta(5) && articulos->columnaOculta(7));
        articulos->seleccionar(1);
        procesar();
        auto* stock = control<ui::Grilla>(b, "vsData");
        QCOMPARE(columna(stock, 4), QStringList({"L1001-A", "L1001-B"}));
        QCOMPARE(columna(stock, 6), QStringList({"10-ene-2028", "01-jun-2028"}));
        QCOMPARE(columna(stock, 8), QStringList({"90", "50"}));
        // The label adds up the batches of the selected article: 90 + 50 = 140.00.
        QCOMPARE(control<QLabel>(b, "lDisponible")->text(), QStringLiteral("140.00"));
        foto(b, QStringLiteral("mostrador_busqueda"));

        // A batch without dates shows N/A; F5 lists only what has stock.
        testsupport::sql(QStringLiteral("UPDATE existencias SET existencia = 3 WHERE idpresentacion = 4001"));
        control(b, "Consulta")->setText(QStringLiteral("JABON"));
        QTest::keyClick(control(b, "Consulta"), Qt::Key_Return);
        articulos->seleccionar(1);
        procesar();
        QCOMPARE(columna(stock, 5), QStringList{"N/A"});
        // The same criterion is used again with the stock at zero, so the article can only
        // disappear because F5 leaves out what has none.
        testsupport::sql(QStringLiteral("UPDATE existencias SET existencia = 0 WHERE idpresentacion = 4001"));
        QTest::keyClick(control(b, "Consulta"), Qt::Key_F5);
        procesar();
        QCOMPARE(articulos->filasDatos(), 0);
    }

    void theCriterionIsTakenAsTyped_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("filas");
        // The quote must reach the search as plain text: no message and no rows, where a quote
        // pasted into the statement would end its string early.
        QTest::newRow("a quote") << "O'HARA" << 0;
        // The percent sign is passed on to the search, which returns nine rows for it.
        QTest::newRow("a percent sign") << "A00%" << 9;
        QTest::newRow("a description") << "PILA" << 1;
    }

    void theCriterionIsTakenAsTyped()
    {
        QFETCH(QString, texto);
        QFETCH(int, filas);
        QWidget* b = buscar(texto);
        QVERIFY(messages.boxes.isEmpty());
        QCOMPARE(control<ui::Grilla>(b, "vsArticulos")->filasDatos(), filas);
    }

    void anEmptyCriterionOrGridDoesNothing()
    {
        QWidget* b = buscar(QString());
        QCOMPARE(messages.lastText(), kSinCriterio);
        auto* articulos = control<ui::Grilla>(b, "vsArticulos");
        // The windows are counted before the keys are sent. Without a current article none of them
        // may open a window, so the count must not change.
        const int ventanas = int(QApplication::topLevelWidgets().size());
        for (Qt::Key k : {Qt::Key_F3, Qt::Key_F8, Qt::Key_F9, Qt::Key_F10, Qt::Key_F11}) QTest::keyClick(articulos, k);
        // Return on an empty stock grid has no batch to pass on, so the line entry must not open
        // either.
        QTest::keyClick(control<ui::Grilla>(b, "vsData"), Qt::Key_Return);
        procesar();
        QCOMPARE(int(QApplication::topLevelWidgets().size()), ventanas);
        QVERIFY(b->isEnabled());
        QTest::keyClick(control(b, "Consulta"), Qt::Key_Escape);
        procesar();
        QVERIFY(!ventana(QStringLiteral("frmMov_POSRetailArtCon")));
        // Closing the search with Escape must give the counter back, or the seller could not go on
        // with the sale.
        QVERIFY(m->isEnabled());
    }

    // The side windows the later parts of the counter bring open through the registry.
    void theSideWindowsOpenForTheCurrentArticle()
    {
        QWidget* b = buscar(QStringLiteral("PILA"));
        auto* articulos = control<ui::Grilla>(b, "vsArticulos");
        articulos->setFocus();
        articulos->seleccionar(1);
        QTest::keyClick(articulos, Qt::Key_F10);
        procesar();
        QWidget* reservas = ventana(QStringLiteral("frmMov_PosRetailReservas"));
        QVERIFY(reservas);
        QCOMPARE(reservas->windowTitle(), QStringLiteral("A006 - PILA ALCALINA AA BLISTER 2 UNIDADES"));
        // The reservations window blocks the search until it is closed, unlike the photos window
        // below, which leaves it usable.
        QVERIFY(!b->isEnabled());
        reservas->close();
        procesar();
        QVERIFY(b->isEnabled());
        QTest::keyClick(articulos, Qt::Key_F3);
        procesar();
        QWidget* fotos = ventana(QStringLiteral("frmCat_ArticulosFotos"));
        QVERIFY(fotos);
        QVERIFY(b->isEnabled());
        fotos->close();
        QTest::keyClick(articulos, Qt::Key_F8);
        procesar();
        QVERIFY(ventana(QStringLiteral("zUsosArticulos")));
    }

    // The line entry: the candidates, a whole quantity, the price not below the minimum, and the
    // line stored in the counter's sale; the search stays for the next article.
    void theLineEntryStoresTheLine_data()
    {
        // An empty value means that the parameter is not inserted at all. An empty message means
        // that the line must be stored.
        QTest::addColumn<QString>("descuento");
        QTest::addColumn<QString>("precio");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("a cent under the minimum") << "" << "9.99" << "NO SE PUEDE VENDER ABAJO DEL MINIMO ESTABLECIDO";
        // The minimum itself is accepted; only a price below 10.00 is refused.
        QTest::newRow("the minimum") << "" << "10.00" << "";
        QTest::newRow("under it with counter discounts") << "S" << "9.99" << "";
    }

    void theLineEntryStoresTheLine()
    {
        QFETCH(QString, descuento);
        QFETCH(QString, precio);
        QFETCH(QString, mensaje);
        if (!descuento.isEmpty())
            testsupport::sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('DescuentoPOS', '%1')").arg(descuento));
        QWidget* b = buscar(QStringLiteral("PILA"));
        QWidget* d = elegir(b, QStringLiteral("6001"));
        QVERIFY(d);
        QVERIFY(!b->isEnabled());
        QCOMPARE(control<QLabel>(d, "Lote")->text(), QStringLiteral("L6001-A"));
        QCOMPARE(ui::tag(control<QLabel>(d, "BODEGA")), QStringLiteral("01"));
        auto* precios = control<QAbstractItemView>(d, "lvPrecios");
        const QAbstractItemModel* p = precios->model();
        QCOMPARE(p->rowCount(), 1);
        // Column 6 is the price offered and column 7 the minimum, the 10.00 that the data rows are
        // built around.
        QCOMPARE(p->index(0, 6).data().toString() + QLatin1Char('/') + p->index(0, 7).data().toString(), QStringLiteral("12.00/10.00"));

        precios->setFocus();
        // Return on a candidate takes the seller on to the quantity.
        QTest::keyClick(precios, Qt::Key_Return);
        auto* cantidad = control(d, "Cantidad");
        QVERIFY(cantidad->hasFocus());
        // The minus sign and the letter are dropped as they are typed, so "-3a" leaves 3. Return
        // then shows it with two decimals.
        QTest::keyClicks(cantidad, QStringLiteral("-3a"));
        QCOMPARE(cantidad->text(), QStringLiteral("3"));
        QTest::keyClick(cantidad, Qt::Key_Return);
        QCOMPARE(cantidad->text(), QStringLiteral("3.00"));
        auto* caja = control(d, "Precio");
        QCOMPARE(caja->text(), QStringLiteral("12.00"));
        caja->clear();
        // Typing 9.99.5 leaves 9.995: the second point is dropped but the digit after it is kept.
        QTest::keyClicks(caja, precio + QStringLiteral(".5"));
        QCOMPARE(caja->text(), precio + QStringLiteral("5"));  // a second point is not taken
        // The exact price is put back, since the box now holds a third decimal that would spoil
        // the comparison with the minimum.
        caja->setText(precio);
        foto(d, QStringLiteral("mostrador_linea"));
        QTest::keyClick(caja, Qt::Key_Return);
        procesar();
        if (!mensaje.isEmpty()) {
            QCOMPARE(messages.lastText(), mensaje);
            QCOMPARE(messages.lastTitle(), QStringLiteral("ERROR"));
            // After a refusal the entry stays open for another price, and nothing has been added
            // to the sale.
            QVERIFY(ventana(QStringLiteral("frmMov_POSRetailArtData")));
            QCOMPARE(lineas(m), QStringList());
            return;
        }
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        QVERIFY(!ventana(QStringLiteral("frmMov_POSRetailArtData")));
        QVERIFY(b->isEnabled());
        // The focus returns to the criterion, so the seller can type the next article without
        // touching the mouse.
        QVERIFY(control(b, "Consulta")->hasFocus());
        QTest::keyClick(control(b, "Consulta"), Qt::Key_Escape);
        procesar();
        QVERIFY(m->isEnabled());
        // 3 units at 10.00 give 30.00, and at 9.99 they give 29.97.
        QCOMPARE(lineas(m), QStringList{QStringLiteral("A006|3.00|%1|%2").arg(precio, precio == QLatin1String("10.00") ? "30.00" : "29.97")});
        // The line keeps the price list of the chosen candidate, number 0, even though the price
        // was typed by hand.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT idlistaprecios FROM pedidos_det WHERE serie = 'POS' AND numero = %1").arg(m->numero())),
                 QStringLiteral("0"));
    }

    void aQuantityOfZeroOrNoPriceIsRefused()
    {
        QWidget* b = buscar(QStringLiteral("PILA"));
        QWidget* d = elegir(b, QStringLiteral("6001"));
        auto* caja = control(d, "Precio");
        // No quantity has been entered, so Return on the price is refused for the quantity and the
        // focus goes there.
        caja->setFocus();
        QTest::keyClick(caja, Qt::Key_Return);
        QCOMPARE(messages.lastText(), kCantidadCero);
        QVERIFY(control(d, "Cantidad")->hasFocus());
        QCOMPARE(lineas(m), QStringList());

        // No candidate at all: the message, and back to the search.
        testsupport::sql(QStringLiteral("INSERT INTO lotes (idlote, idpresentacion, numero_lote) VALUES (90, 5002, 'L5002-Z') ON CONFLICT DO NOTHING"));
        // Presentation 5002 needs a batch with stock, or there would be no row to press Enter on.
        // A row that already exists is left as it is.
        testsupport::sql(QStringLiteral("INSERT INTO existencias VALUES ('01', 5002, 90, 5, 0) ON CONFLICT DO NOTHING"));
        // The first line entry is closed before searching again, because the search stays disabled
        // while it is open.
        d->close();
        procesar();
        control(b, "Consulta")->setText(QStringLiteral("CLORO"));
        QTest::keyClick(control(b, "Consulta"), Qt::Key_Return);
        // The batch can be chosen but has no price to offer, so the entry does not stay open and
        // the search must be usable again.
        QVERIFY(!elegir(b, QStringLiteral("5002")));
        QCOMPARE(messages.lastText(), kSinPrecios);
        QVERIFY(b->isEnabled());
    }
};

// Key presses and focus need real windows, so this main creates a full application object.
QTEST_MAIN(tst_frmMov_POSRetailArtCon)
#include "tst_frmMov_POSRetailArtCon.moc"
