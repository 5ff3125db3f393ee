/*
 * Tests the price and stock query at two levels. The functions of its logic namespace are called
 * directly for totals, column texts, key parsing and the search statement. The window itself is
 * driven with keys and row selections, and its grids are read back. Selecting an article row fills
 * the stock grid, the price grid and the transit label together, so most window tests search first
 * and then move to a row. The globals Sesion::gFMode and Sesion::gIdInstalacion change what is
 * shown; init resets both, and a test that needs another value sets it before opening the window.
 */
#include "base/globales.h"
#include "catalog/frmcon_artinfo.h"
#include "catalog/frmcon_articulospreciosexistencias.h"
#include "catalog/frmcon_articulospreciosexistencias_logica.h"
#include "catalog/registro.h"
#include "shell/consultahost.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/grilla.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace consultatest;
using namespace frmCon_ArticulosPreciosExistenciasLogica;

namespace {

// Ends the run if no child has this type and name, so callers can chain on the result.
template <typename T>
T* de(QWidget* w, const char* nombre)
{
    auto* c = w->findChild<T*>(QLatin1String(nombre));
    if (!c) qFatal("no control %s", nombre);
    return c;
}

ui::Grilla* grilla(QWidget* w, const char* nombre) { return de<ui::Grilla>(w, nombre); }

// Entry i is column i + 1, because column 0 is left out; mid(8) of the result therefore starts at
// column 9.
QStringList fila(ui::Grilla* g, int f)
{
    QStringList l;
    for (int c = 1; c < g->columnas(); ++c) l << g->texto(f, c);
    return l;
}

// Finds the row by the text in column 1. Data rows start at 1, which leaves 0 free to mean not
// found.
int filaDe(ui::Grilla* g, const QString& sku)
{
    for (int f = 1; f <= g->filasDatos(); ++f)
        if (g->texto(f, 1) == sku) return f;
    return 0;
}

// Returns null when no visible top-level window has this object name, so it also serves to prove
// that nothing opened.
QWidget* abierta(const QString& nombre)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre && w->isVisible()) return w;
    return nullptr;
}

// Builds a stock row for the logic tests with no database. Both quantities must be readable
// decimals, because the result of leer is dereferenced unchecked. The fields not set here keep
// their defaults.
FilaExistencia lote(const char* bodega, const char* idLote, const char* reservado, const char* disponible)
{
    FilaExistencia f;
    f.idBodega = QLatin1String(bodega);
    f.bodega = QStringLiteral("BODEGA ") + QLatin1String(bodega);
    f.idLote = QLatin1String(idLote);
    f.reservado = *base::Decimal::leer(QString::fromLatin1(reservado));
    f.disponible = *base::Decimal::leer(QString::fromLatin1(disponible));
    return f;
}

}  // namespace

// The price and stock query: its searches, the prices, stock with totals and transit of the row it
// stands on, the windows its keys open and its help panel.
class tst_frmCon_ArticulosPreciosExistencias : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    frmCon_ArticulosPreciosExistencias* abrir()
    {
        auto* w = new frmCon_ArticulosPreciosExistencias;
        w->show();
        return w;
    }
    // Looks the control up as a plain QWidget, so the same helper sends keys to the search box and
    // to the grids.
    static void teclear(QWidget* w, const char* control, Qt::Key tecla)
    {
        QTest::keyClick(de<QWidget>(w, control), tecla);
    }
    // The key chooses the kind of search: Return by default, F2 or F5 where a test asks for it.
    static void buscar(QWidget* w, const QString& texto, Qt::Key tecla = Qt::Key_Return)
    {
        de<QLineEdit>(w, "Consulta")->setText(texto);
        teclear(w, "Consulta", tecla);
    }
    static void pararseEn(QWidget* w, const QString& sku)
    {
        auto* g = grilla(w, "vsArticulos");
        const int f = filaDe(g, sku);
        // A missing row records the failure and returns from this helper only; the calling test
        // carries on from its next statement.
        QVERIFY2(f > 0, qPrintable(sku));
        g->seleccionar(f, 1);
    }
    // Does nothing unless MV_SCREENSHOT_DIR is set, so normal runs write no files.
    static void captura(QWidget* w, const QString& nombre)
    {
        const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        if (carpeta.isEmpty()) return;
        // Runs the event loop briefly so that pending layout and paint events are handled before
        // the picture is taken.
        QTest::qWait(20);
        w->grab().save(carpeta + QLatin1Char('/') + nombre + QStringLiteral(".png"));
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        catalog::Registrar();
        // The region line of 1001 with a note.
        testsupport::sql(QStringLiteral("UPDATE listas_precios_det SET comentarios = 'PRECIO OCCIDENTE' "
                                        "WHERE idlistaprecios = 0 AND idpresentacion = 1001 AND idzona = 2"));
    }
    // Runs before each test and each data row, so a mode or installation set by one does not leak
    // into the next.
    void init()
    {
        messages.clear();
        Sesion::gFMode.clear();
        Sesion::gIdInstalacion = 0;
    }
    void cleanup()
    {
        cerrarTodo();
        procesarCierre();
    }

    void totalesPorBodegaYGeneral()
    {
        // The first warehouse has two lots: 90 + 50.25 gives a subtotal of 140.25. The second has
        // one lot of 20 and still gets its own subtotal. The grand total is 140.25 + 20 = 160.25,
        // taken from the lots and not from the subtotals as well.
        const auto filas = ConTotales({lote("01", "1", "10", "90"), lote("01", "2", "0", "50.25"), lote("02", "1", "0", "20")});
        QStringList tipos, reservado, disponible;
        for (const auto& f : filas) {
            tipos << (f.tipo == FilaExistencia::Tipo::Lote ? "L" : f.tipo == FilaExistencia::Tipo::Subtotal ? "S" : "T");
            reservado << Cantidad(f.reservado);
            disponible << Cantidad(f.disponible);
        }
        QCOMPARE(tipos, (QStringList{"L", "L", "S", "L", "S", "T"}));
        QCOMPARE(disponible, (QStringList{"90", "50.25", "140.25", "20", "20", "160.25"}));
        // The reserved subtotal is 10 + 0. It is compared through Cantidad, so the test does not
        // depend on how that formats a number.
        QCOMPARE(reservado.at(2), Cantidad(*base::Decimal::leer(QStringLiteral("10"))));
        // With no lots there is no total row either, so an article without stock leaves the grid
        // empty.
        QVERIFY(ConTotales({}).empty());
    }

    // Textos gives one text per column, counted from 0. Entries 8 to 10 are filled only when the
    // flag is true; otherwise they are present but blank, so the column count stays the same. A
    // date that is not set reads "N/A".
    void columnasAduanaSoloEnModoF()
    {
        FilaExistencia f = lote("01", "6", "0", "10");
        f.dua = QStringLiteral("DUA-1");
        f.produccion = QDate(2026, 2, 1);
        const QStringList normal = Textos(f, false);
        QCOMPARE(normal.mid(8), (QStringList{QString(), QString(), QString()}));
        QCOMPARE(normal.at(5), QStringLiteral("N/A"));
        const QStringList aduana = Textos(f, true);
        QCOMPARE(aduana.at(8), QStringLiteral("DUA-1"));
        // The production date appears twice in this mode: entry 9 repeats the text of entry 4.
        QCOMPARE(aduana.at(9), normal.at(4));
        QCOMPARE(aduana.at(10), QStringLiteral("N/A"));
    }

    // Qt Test runs this slot first and then claveDePresentacion once per row. Commas are dropped
    // before parsing, so "1,234,567" gives 1234567, and an empty text gives 0 and not an error.
    void claveDePresentacion_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<qint64>("id");
        QTest::newRow("simple") << "1001" << qint64(1001);
        QTest::newRow("con comas") << "1,234,567" << qint64(1234567);
        QTest::newRow("vacia") << "" << qint64(0);
    }
    void claveDePresentacion()
    {
        QFETCH(QString, texto);
        QFETCH(qint64, id);
        QCOMPARE(IdPresentacion(texto), id);
    }

    void busquedaVaciaListaTodoYEnviaPorcentajes()
    {
        const db::Statement s = Buscar(Busqueda::Enter, QString());
        QCOMPARE(s.params().size(), size_t(1));
        // The search text is wrapped in "%" on both sides, so an empty text becomes "%%", a
        // pattern that matches everything.
        QCOMPARE(QString::fromUtf8(s.params().at(0).value.wire()), QStringLiteral("%%"));
        auto* w = abrir();
        buscar(w, QString());
        auto* g = grilla(w, "vsArticulos");
        // The count comes from the database, so adding presentations to the seed data does not
        // break the test.
        QCOMPARE(g->filasDatos(),
                 testsupport::sql(QStringLiteral("SELECT count(*) FROM presentaciones WHERE estado = 'A'")).toInt());
        QVERIFY(g->columnaOculta(7));
        QVERIFY(messages.boxes.isEmpty());
    }

    // Each row pairs a search key with the rows it must find and with whether column 7 is hidden.
    // Only the F2 row expects the column to be visible. The texts are in lower case although the
    // descriptions are in capitals, so case must not matter.
    void columnaProveedorYSelectores_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("oculta");
        QTest::addColumn<QStringList>("skus");
        QTest::newRow("Enter por descripcion") << int(Qt::Key_Return) << "detergente" << true << QStringList{"1001", "1002"};
        QTest::newRow("F2 por descripcion del proveedor") << int(Qt::Key_F2) << "soya" << false << QStringList{"2001", "2002"};
        // 4001 has a stock row of zero.
        QTest::newRow("F5 solo con existencia") << int(Qt::Key_F5) << "jabon" << false << QStringList{};
    }
    void columnaProveedorYSelectores()
    {
        QFETCH(int, tecla);
        QFETCH(QString, texto);
        QFETCH(bool, oculta);
        QFETCH(QStringList, skus);
        auto* w = abrir();
        buscar(w, texto, Qt::Key(tecla));
        auto* g = grilla(w, "vsArticulos");
        QStringList encontrados;
        for (int f = 1; f <= g->filasDatos(); ++f) encontrados << g->texto(f, 1);
        QCOMPARE(encontrados, skus);
        QCOMPARE(g->columnaOculta(7), oculta);
    }

    void descontinuadoEnRojoClaro()
    {
        auto* w = abrir();
        // Searches twice, so that the colours are checked on a grid that has been refilled and not
        // only on its first load.
        buscar(w, QStringLiteral("jabon"));
        buscar(w, QString());
        auto* g = grilla(w, "vsArticulos");
        const int f = filaDe(g, QStringLiteral("4001"));
        const int otra = filaDe(g, QStringLiteral("1001"));
        // item() counts rows and columns from 0 while texto() and filaDe count from 1, hence f -
        // 1. The first and seventh cells are both checked, because the colour must cover the row
        // and not a single cell.
        QCOMPARE(g->item(f - 1, 0)->background().color(), QColor(255, 192, 192));
        QCOMPARE(g->item(f - 1, 6)->background().color(), QColor(255, 192, 192));
        // An ordinary row must have no brush at all, which shows that no colour is left over from
        // the earlier search.
        QCOMPARE(g->item(otra - 1, 0)->background().style(), Qt::NoBrush);
    }

    void dosLotesDeUnaBodegaConSubtotalYTotal()
    {
        auto* w = abrir();
        buscar(w, QStringLiteral("detergente"));
        pararseEn(w, QStringLiteral("1001"));
        auto* d = grilla(w, "vsData");
        QStringList bodegas, lotes, disponibles, reservados;
        for (int f = 1; f <= d->filasDatos(); ++f) {
            bodegas << d->texto(f, 2);
            lotes << d->texto(f, 3);
            reservados << d->texto(f, 7);
            disponibles << d->texto(f, 8);
        }
        // Rows 1 and 2 are the lots of the first warehouse and row 3 their subtotal, 90 + 50 =
        // 140. Row 4 is the only lot of the second and row 5 its subtotal of 20. Row 6 is the
        // grand total, 160. Total rows have no lot number.
        QCOMPARE(bodegas, (QStringList{"BODEGA CENTRAL", "BODEGA CENTRAL", "Total BODEGA CENTRAL", "BODEGA OCCIDENTE",
                                       "Total BODEGA OCCIDENTE", "Total General"}));
        QCOMPARE(lotes, (QStringList{"1", "2", "", "1", "", ""}));
        QCOMPARE(disponibles, (QStringList{"90", "50", "140", "20", "20", "160"}));
        // Equal because the second lot of this warehouse adds nothing reserved to the subtotal.
        QCOMPARE(reservados.at(2), reservados.at(0));
        // Zero-based again: item(2, 0) is the subtotal in row 3, and item(5, 7) is the available
        // quantity in row 6.
        QCOMPARE(d->item(2, 0)->background().color(), QColor(255, 255, 192));
        QCOMPARE(d->item(5, 7)->background().color(), QColor(192, 255, 192));
        QCOMPARE(d->texto(1, 5), QStringLiteral("10-ene-2026"));
        // Columns 9 and 10 stay blank because init cleared Sesion::gFMode;
        // otraFilaReleeSinFechasYSinTransito covers the other mode.
        QCOMPARE(d->texto(1, 9), QString());
        QCOMPARE(d->texto(1, 10), QString());
        QCOMPARE(de<QLabel>(w, "lTransito")->text(), QStringLiteral("65.00"));

        // Prices: each region its own line or the line of every region.
        auto* p = grilla(w, "vsPrecios");
        QVERIFY(p->filasDatos() >= 2);
        // The region may be on any row, so the loop checks it where it is found. The flag makes
        // the test fail if it never appears, since the comparisons inside would then not run.
        bool occidente = false;
        for (int f = 1; f <= p->filasDatos(); ++f)
            if (p->texto(f, 1) == QLatin1String("OCCIDENTE")) {
                occidente = true;
                QCOMPARE(p->texto(f, 3), QStringLiteral("15.5"));
                QCOMPARE(p->texto(f, 2), QStringLiteral("2"));
                QCOMPARE(p->texto(f, 4), QStringLiteral("PRECIO OCCIDENTE"));
            }
        QVERIFY(occidente);
        captura(w, QStringLiteral("frmCon_ArticulosPreciosExistencias"));
    }

    void otraFilaReleeSinFechasYSinTransito()
    {
        // Set before the window is created, so the mode is in force whenever the window reads it.
        Sesion::gFMode = QStringLiteral("F");
        auto* w = abrir();
        buscar(w, QString());
        // 1001 has lots, dates and transit. Moving on to 3001 must replace all of it: the stock
        // grid shows the new lot and the transit label drops to "0.00".
        pararseEn(w, QStringLiteral("1001"));
        pararseEn(w, QStringLiteral("3001"));
        auto* d = grilla(w, "vsData");
        QCOMPARE(fila(d, 1).mid(8), (QStringList{"DUA-2026-0001", "01-feb-2026", "N/A"}));
        QCOMPARE(d->texto(1, 6), QStringLiteral("N/A"));
        QCOMPARE(de<QLabel>(w, "lTransito")->text(), QStringLiteral("0.00"));
    }

    void dobleClicEnTotalNoAbreNada()
    {
        auto* w = abrir();
        buscar(w, QStringLiteral("detergente"));
        pararseEn(w, QStringLiteral("1001"));
        // Rows 3 and 6 are a subtotal and the grand total, as in
        // dosLotesDeUnaBodegaConSubtotalYTotal. They have no lot, so the call must open nothing.
        // Row 1 is a real lot, and its number becomes the tag.
        w->VerDocumentosLote(3);
        w->VerDocumentosLote(6);
        QVERIFY(!abierta(QStringLiteral("frmCat_LotesDocumentos")));
        QVERIFY(w->isEnabled());
        w->VerDocumentosLote(1);
        QWidget* doc = abierta(QStringLiteral("frmCat_LotesDocumentos"));
        QVERIFY(doc);
        QCOMPARE(ui::tag(doc), QStringLiteral("1"));
        QVERIFY(!w->isEnabled());
        doc->close();
        procesarCierre();
        QVERIFY(w->isEnabled());
    }

    void teclasSinPresentacionNoHacenNada()
    {
        auto* w = abrir();
        buscar(w, QStringLiteral("no existe tal cosa"));
        QCOMPARE(grilla(w, "vsArticulos")->filasDatos(), 0);
        // The search found nothing, so there is no current presentation. Each key and call must
        // leave the query enabled and no other window visible.
        for (Qt::Key k : {Qt::Key_F10, Qt::Key_F8, Qt::Key_F3}) teclear(w, "vsArticulos", k);
        w->VerTransito();
        w->VerDocumentosArticulo();
        QVERIFY(w->isEnabled());
        int visibles = 0;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && t != w) ++visibles;
        QCOMPARE(visibles, 0);
    }

    // Walks through the child windows one at a time from the same row. Each is closed and
    // processed before the next step, because the query stays disabled while some of them are
    // open.
    void teclasAbrenSusVentanas()
    {
        auto* w = abrir();
        buscar(w, QStringLiteral("detergente"));
        teclear(w, "Consulta", Qt::Key_Down);
        QCOMPARE(grilla(w, "vsArticulos")->filaActual(), 1);
        // Read from the grid, so the tag check follows whichever presentation comes first in the
        // results.
        const QString sku = grilla(w, "vsArticulos")->texto(1, 1);

        teclear(w, "vsArticulos", Qt::Key_F10);
        QWidget* reservas = abierta(QStringLiteral("frmCon_Reservas"));
        QVERIFY(reservas);
        QCOMPARE(ui::tag(reservas), sku);
        QVERIFY(!w->isEnabled());
        reservas->close();
        procesarCierre();
        QVERIFY(w->isEnabled());

        teclear(w, "vsArticulos", Qt::Key_F3);
        QVERIFY(abierta(QStringLiteral("frmCat_ArticulosFotos")));
        // The photo window does not disable the query, unlike the reservations window before it.
        QVERIFY(w->isEnabled());
        abierta(QStringLiteral("frmCat_ArticulosFotos"))->close();
        procesarCierre();

        w->VerTransito();
        QWidget* transito = abierta(QStringLiteral("frmCon_ArtTransito"));
        QVERIFY(transito);
        QVERIFY(transito->windowTitle().startsWith(QStringLiteral("Transitos de: DETERGENTE EN POLVO ")));
        transito->close();
        procesarCierre();

        w->VerDocumentosArticulo();
        QWidget* doc = abierta(QStringLiteral("frmCat_LotesDocumentos"));
        QVERIFY(doc);
        QCOMPARE(doc->windowTitle(), QStringLiteral("Documentos del Articulo: A001 - DETERGENTE EN POLVO"));
        // Documents of an article use the article code as the tag, while reservations use the
        // presentation.
        QCOMPARE(ui::tag(doc), QStringLiteral("A001"));
        doc->close();
        procesarCierre();

        teclear(w, "vsArticulos", Qt::Key_Escape);
        // Escape in the grid goes back to the search box and does not close the window. Qt reports
        // no focus widget when no window is active, as can happen without a desktop, so that case
        // is accepted too.
        QVERIFY(de<QLineEdit>(w, "Consulta")->hasFocus() || QApplication::focusWidget() == nullptr);
    }

    void panelDeAyudaSegunInstalacion_data()
    {
        QTest::addColumn<int>("instalacion");
        QTest::addColumn<bool>("conF5");
        QTest::newRow("35") << 35 << true;
        QTest::newRow("otra") << 1 << false;
    }
    void panelDeAyudaSegunInstalacion()
    {
        QFETCH(int, instalacion);
        QFETCH(bool, conF5);
        // Must come before the help is shown, since the installation decides which lines the panel
        // has.
        Sesion::gIdInstalacion = instalacion;
        auto* w = abrir();
        w->MostrarAyuda();
        QVERIFY(w->ayuda() && w->ayuda()->isVisible());
        bool f5 = false;
        // The flag stays true once a label begins with "[F5]", wherever that label is in the
        // panel.
        for (QLabel* l : w->ayuda()->findChildren<QLabel*>()) f5 = f5 || l->text().startsWith(QStringLiteral("[F5]"));
        QCOMPARE(f5, conF5);
        // Counts every label as well: installation 35 has the seven common ones plus the F5 line,
        // which makes 8.
        QCOMPARE(w->ayuda()->findChildren<QLabel*>().size(), conF5 ? 8 : 7);
        if (conF5) {
            buscar(w, QStringLiteral("detergente"));
            w->ayuda()->raise();
            captura(w->ayuda(), QStringLiteral("frmCon_ArtInfo"));
        }
        // Hiding keeps the panel object alive, so ayuda() can still be used in the next check.
        w->OcultarAyuda();
        QVERIFY(!w->ayuda()->isVisible());
    }

    void escCierra()
    {
        auto* w = abrir();
        QPointer<QWidget> p = w;
        teclear(w, "Consulta", Qt::Key_Escape);
        procesarCierre();
        // Accepts a window that is either destroyed or only hidden. The null test comes first, so
        // a destroyed window is not dereferenced.
        QVERIFY(!p || !p->isVisible());
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include below it is
// required because the test class is declared in a source file.
QTEST_MAIN(tst_frmCon_ArticulosPreciosExistencias)
#include "tst_frmCon_ArticulosPreciosExistencias.moc"
