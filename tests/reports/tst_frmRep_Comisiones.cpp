/*
 * Drives the commission reports through Qt Test against a database seeded once by initTestCase.
 * Some tests run the query builders directly and compare the returned rows as text; the others
 * open the windows, find their widgets by object name and read the grids, message boxes and
 * exported workbooks. Message boxes land in a recorder and files to be opened go to a list, so
 * nothing waits for a user. init signs in and resets both records before a test, and cleanup
 * removes the installed handlers and closes the windows so that the next test starts without
 * leftovers.
 */
#include "base/globales.h"
#include "platform/abrir.h"
#include "platform/xlsx.h"
#include "print/report/excel.h"
#include "reports/frmrep_comisiones.h"
#include "reports/frmrep_comisiones_logica.h"
#include "reports/frmrep_tiendas.h"
#include "shell/conexion.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/cajafecha.h"
#include "ui/grilla.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>
#include <quazip.h>
#include <quazipfile.h>

using namespace frmRep_ComisionesLogica;

namespace {

// Runs a fixture script one statement at a time against the test database. QVERIFY returns from
// this helper alone, so a file that does not open marks the test as failed while the caller goes
// on to its next line.
void cargarFixture(const QString& nombre)
{
    QFile f(QStringLiteral(MV_FIXTURES_DIR "/reportes/") + nombre);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // A statement ends at a semicolon followed by a line break, so a semicolon in the middle of a
    // line stays inside its statement. The blank piece after the last separator is skipped.
    for (const QString& s : QString::fromUtf8(f.readAll()).split(QRegularExpression(QStringLiteral(";\\s*\\n"))))
        if (!s.trimmed().isEmpty()) testsupport::sql(s);
}

// Collects one column from top to bottom, starting at row 1 because row 0 holds the headings. A
// grid with just its headings gives an empty list.
QStringList columna(const ui::Grilla* g, int col)
{
    QStringList out;
    for (int f = 1; f < g->filas(); ++f) out << g->texto(f, col);
    return out;
}

// Reads one part of the workbook's zip as raw XML, for things the cell values do not show, such as
// hidden columns. A missing file or part gives an empty string, which makes the callers' contains
// checks fail.
QString xmlDe(const QString& libro, const QString& parte)
{
    QuaZip zip(libro);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(parte)) return {};
    QuaZipFile f(&zip);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// Finds a window by object name among the visible top-level ones, so a window that was closed but
// still exists does not count as open. The first match ends the search: if it is not a W,
// qobject_cast gives null.
template <typename W>
W* abierta(const QString& nombre)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre && w->isVisible()) return qobject_cast<W*>(w);
    return nullptr;
}

// Saves a picture of the window when MV_SCREENSHOT_DIR is set and otherwise does nothing, so the
// checks do not depend on it.
void guardar(QWidget* w, const QString& nombre)
{
    const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    w->grab().save(carpeta + u'/' + nombre + QStringLiteral(".png"));
}

}  // namespace

class tst_frmRep_Comisiones : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;
    // Holds the workbook that storesWorkbook exports; the folder goes away with the test object.
    QTemporaryDir tmp;
    // Paths the program asked to have opened, in order. init empties the list.
    QStringList abiertos;

    // The window gets no parent, so it is a top-level widget that cleanup finds and closes.
    frmRep_Comisiones* abrir()
    {
        auto* w = new frmRep_Comisiones;
        w->show();
        return w;
    }

    // The filter of the tab in front, with March 2025 typed.
    frmRep_ComisionesFiltro* filtro(frmRep_Comisiones* w, int pestana)
    {
        // The tab has to be in front before Filtrar runs, because the filter takes its title and
        // buttons from it: tab 0 gives the sales filter and tab 1 the collections filter.
        w->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(pestana);
        w->Filtrar();
        auto* f = abierta<frmRep_ComisionesFiltro>(QStringLiteral("frmRep_ComisionesFiltro"));
        // Null means that no visible filter window came up.
        if (!f) return nullptr;
        f->findChild<ui::CajaFecha*>(QStringLiteral("fInicial"))->setFecha(QDate(2025, 3, 1));
        f->findChild<ui::CajaFecha*>(QStringLiteral("fFinal"))->setFecha(QDate(2025, 3, 31));
        return f;
    }

private slots:
    // Runs once, so the tests share this data and a test that changed it would affect the ones
    // after it.
    void initTestCase()
    {
        testsupport::freshDatabase();
        cargarFixture(QStringLiteral("facturacion.sql"));
        cargarFixture(QStringLiteral("comisiones.sql"));
    }

    void init()
    {
        testsupport::entrar(QStringLiteral("admin"));
        mensajes.clear();
        abiertos.clear();
        // Takes the place of the system's file opener: it notes the path and reports success, so
        // an export finishes normally without starting another program.
        platform::FijarAbridor([this](const QString& p) {
            abiertos << p;
            return true;
        });
    }

    // Runs after a failed test too. The save dialog handler may refer to a local variable of the
    // test that installed it, so it must be gone before another test exports. Closing the windows
    // keeps abierta from finding an old one by the same name.
    void cleanup()
    {
        print::report::setSaveDialog({});
        platform::FijarAbridor({});
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QCoreApplication::processEvents();
    }

    // The lists are values: a code with a comma or a quote narrows the list and changes nothing else;
    // an empty list is every code.
    void listsAreComparedAsValues_data()
    {
        QTest::addColumn<QString>("vendedores");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QStringList>("facturas");
        QTest::newRow("every seller and series") << "" << "" << QStringList{"A-1", "A-2", "A-3", "A-4", "FEL-10", "FEL-11", "FEL-12"};
        QTest::newRow("two sellers") << "001,002" << "" << QStringList{"A-1", "A-2", "A-3", "A-4", "FEL-10", "FEL-11", "FEL-12"};
        QTest::newRow("one seller") << "002" << "" << QStringList{"A-2", "FEL-10", "FEL-12"};
        // The comma cuts this into the codes x' OR '1'='1 and 002. No seller has the first one, so
        // the result equals that of 002 alone; if the quote reached the SQL as syntax, other
        // invoices could appear.
        QTest::newRow("a quote and a comma") << "x' OR '1'='1,002" << "" << QStringList{"A-2", "FEL-10", "FEL-12"};
        QTest::newRow("one series") << "" << "FEL" << QStringList{"FEL-10", "FEL-11", "FEL-12"};
        // An unknown code gives no rows, unlike an empty list, which does not filter.
        QTest::newRow("no such seller") << "999" << "" << QStringList{};
    }

    void listsAreComparedAsValues()
    {
        QFETCH(QString, vendedores);
        QFETCH(QString, series);
        QFETCH(QStringList, facturas);
        db::RecordSet rs;
        QVERIFY(Funciones::Consultar(Ventas(QStringLiteral("2025-03-01"), QStringLiteral("2025-03-31"), vendedores, series, QStringLiteral("Q")), rs));
        QStringList vistas;
        // Rows are joined as series and number in the order the query returns them, so the
        // comparison covers the sorting as well as the selection.
        for (; !rs.eof(); rs.next()) vistas << rs.text(QStringLiteral("Serie")) + u'-' + rs.text(QStringLiteral("Numero"));
        QCOMPARE(vistas, facturas);
        QVERIFY(mensajes.boxes.isEmpty());
    }

    // A cancelled invoice is listed with nothing to pay commission on; cash and credit apart.
    void salesSplitCashAndCredit()
    {
        db::RecordSet rs;
        QVERIFY(Funciones::Consultar(Ventas(QStringLiteral("2025-03-01"), QStringLiteral("2025-03-31"), {}, QStringLiteral("A"), QStringLiteral("Q")), rs));
        QStringList filas;
        for (; !rs.eof(); rs.next())
            filas << QStringList{rs.text(QStringLiteral("ccTran")), rs.text(QStringLiteral("Numero")), rs.text(QStringLiteral("Estado")),
                                 rs.text(QStringLiteral("Contado")), rs.text(QStringLiteral("Credito"))}.join(u'|');
        // The fields are transaction code, number, status, cash and credit. Invoice 2 carries
        // 224.00 in the last field and 0 in cash; invoice 3, with status A, has 0 in both.
        QCOMPARE(filas, (QStringList{"FAC|1|V|112.00|0", "FAC|2|V|0|224.00", "FAC|3|A|0|0", "FAC|4|V|50.00|0"}));
    }

    void filterOfEachTab()
    {
        auto* w = abrir();
        auto* f = filtro(w, 1);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Filtrar Cobros"));
        QCOMPARE(f->findChild<QPushButton*>(QStringLiteral("cSeriesFacturas"))->text(), QStringLiteral("Cargos"));
        QVERIFY(f->findChild<QPushButton*>(QStringLiteral("cSeriesRecibos"))->isEnabled());
        // The report window stays usable while its filter is open.
        QVERIFY(w->isEnabled());
        QCOMPARE(f->findChild<QComboBox*>(QStringLiteral("IdMoneda"))->currentText(), QStringLiteral("QUETZALES"));
        // Nothing ticked: every list goes as "".
        const db::Statement s = f->Sentencia();
        QStringList vacias;
        // The list parameters are recognised by the r that starts their names; an empty wire value
        // is what an unticked list sends. Three are expected on the collections tab.
        for (const auto& p : s.params())
            if (p.name.startsWith(QLatin1Char('r')) && p.value.wire().isEmpty()) vacias << p.name;
        QCOMPARE(vacias.size(), 3);
        guardar(f, QStringLiteral("frmRep_ComisionesFiltro"));
        // The filter must be closed before the other tab's is opened, since both have the same
        // object name and abierta returns the first visible one.
        f->close();

        f = filtro(w, 0);
        QCOMPARE(f->windowTitle(), QStringLiteral("Filtrar Ventas"));
        QCOMPARE(f->findChild<QPushButton*>(QStringLiteral("cSeriesFacturas"))->text(), QStringLiteral("Series Facturas"));
        QVERIFY(!f->findChild<QPushButton*>(QStringLiteral("cSeriesRecibos"))->isEnabled());
    }

    // A date box that holds no date stops the filter with its message; the filter stays as it was.
    void filterNeedsRealDates()
    {
        auto* w = abrir();
        auto* f = filtro(w, 0);
        auto* final_ = f->findChild<ui::CajaFecha*>(QStringLiteral("fFinal"));
        // The text looks like a date, but February has no day 31.
        final_->setText(QStringLiteral("31-02-2025"));
        QVERIFY(!f->Aplicar());
        QCOMPARE(mensajes.lastText(), QStringLiteral("Ingrese una fecha valida"));
        QVERIFY(abierta<QWidget>(QStringLiteral("frmRep_ComisionesFiltro")));
        QCOMPARE(final_->text(), QStringLiteral("31-02-2025"));
        // No sales were loaded, so the refused filter did not run its query.
        QCOMPARE(w->ventas()->filasDatos(), 0);
    }

    // Ticking two sellers lists their invoices only; the sale's lines open on a double-click.
    void filteredSalesAndTheirLines()
    {
        auto* w = abrir();
        auto* f = filtro(w, 0);
        // The button's tag carries the chosen codes, so setting it has the effect of ticking
        // seller 002 without opening the list.
        ui::setTag(f->findChild<QPushButton*>(QStringLiteral("cVendedores")), QStringLiteral("002"));
        QVERIFY(f->Aplicar());
        // Lets the filter finish closing before the next check looks for it.
        QCoreApplication::processEvents();
        QVERIFY(!abierta<QWidget>(QStringLiteral("frmRep_ComisionesFiltro")));
        // Columns 2 and 3 read together give A-2, FEL-10 and FEL-12, the same invoices the query
        // test expects for seller 002.
        QCOMPARE(columna(w->ventas(), 2), (QStringList{"A", "FEL", "FEL"}));
        QCOMPARE(columna(w->ventas(), 3), (QStringList{"2", "10", "12"}));
        QCOMPARE(w->ventas()->texto(1, 4), QStringLiteral("02-mar-2025"));
        QCOMPARE(w->ventas()->texto(1, 8), QStringLiteral("224"));
        QVERIFY(w->ventas()->columnaOculta(1));
        guardar(w, QStringLiteral("frmRep_Comisiones"));

        // The row is selected as well as passed in the signal, as a real double-click would do.
        // Row 2 is FEL-10, the invoice the detail window must show.
        w->ventas()->seleccionar(2);
        emit w->ventas()->filaElegida(2);
        auto* d = abierta<frmRep_ComisionesDetFac>(QStringLiteral("frmRep_ComisionesDetFac"));
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Detalle de Facturas"));
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("lFactura"))->text(), QStringLiteral("FEL-10"));
        auto* lineas = d->findChild<ui::Grilla*>(QStringLiteral("vsData"));
        QCOMPARE(columna(lineas, 3), QStringList{"A001"});
        QCOMPARE(lineas->texto(1, 6), QStringLiteral("12"));
        QCOMPARE(lineas->texto(1, 8), QStringLiteral("336"));
        guardar(d, QStringLiteral("frmRep_ComisionesDetFac"));
        QVERIFY(d->Exportar());
        const auto hoja = platform::readXlsx(d->ultimoLibro());
        QCOMPARE(hoja.value(0).value(0), QStringLiteral("Serie"));
        // Sheet indexes start at 0 and run one below the grid's here: the product code in grid
        // column 3 is at index 2 of the sheet's row.
        QCOMPARE(hoja.value(1).value(2), QStringLiteral("A001"));

        // The report's export leaves the hidden transaction code out.
        QVERIFY(w->Exportar());
        const auto libro = platform::readXlsx(w->ultimoLibro());
        QCOMPARE(libro.value(0).value(0), QStringLiteral("Serie"));
        // One heading row and the three invoices of seller 002.
        QCOMPARE(libro.size(), 4);
        // The detail export and the report export each handed one file to the opener.
        QCOMPARE(abiertos.size(), 2);
    }

    // On a grid with only its heading row, Detalle and the double-click do nothing and the export
    // writes the headings.
    void emptyGrids()
    {
        auto* w = abrir();
        w->Detalle();
        w->DetalleFactura();
        QVERIFY(!abierta<QWidget>(QStringLiteral("frmRep_ComisionesCC")));
        QVERIFY(!abierta<QWidget>(QStringLiteral("frmRep_ComisionesDetFac")));
        QVERIFY(w->Exportar());
        QCOMPARE(platform::readXlsx(w->ultimoLibro()).size(), 1);
    }

    // A receipt's document view: its data, the invoice it paid and its two payments; a document that
    // is not there shows the catalog's message titled "ERROR" and leaves the view empty.
    void collectionsAndTheirDocument()
    {
        auto* w = abrir();
        // Loads the collections straight from a query, without the filter window. The December
        // 2026 range leaves receipt 7 as the single row.
        w->getComCobros(Cobros(QStringLiteral("2026-12-01"), QStringLiteral("2026-12-31"), {}, {}, {}, QStringLiteral("Q")));
        QCOMPARE(columna(w->cobros(), 3), QStringList{"7"});
        QCOMPARE(w->cobros()->texto(1, 7), QStringLiteral("FAC"));
        QCOMPARE(w->cobros()->texto(1, 8) + u'-' + w->cobros()->texto(1, 9), QStringLiteral("FEL-1"));
        w->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
        w->cobros()->seleccionar(1);
        // Collections have no lines to open.
        emit w->cobros()->filaElegida(1);
        QVERIFY(!abierta<QWidget>(QStringLiteral("frmRep_ComisionesDetFac")));
        w->Detalle();
        auto* cc = abierta<frmRep_ComisionesCC>(QStringLiteral("frmRep_ComisionesCC"));
        QVERIFY(cc);
        QCOMPARE(cc->findChild<QLabel*>(QStringLiteral("lCliente"))->text(), QStringLiteral("00001 - COMERCIAL LA ESTRELLA, S.A."));
        QCOMPARE(cc->findChild<QLabel*>(QStringLiteral("lValor"))->text(), QStringLiteral("180.00"));
        auto* abonados = cc->findChild<QTreeWidget*>(QStringLiteral("lvAbonados"));
        QCOMPARE(abonados->topLevelItemCount(), 1);
        QCOMPARE(abonados->topLevelItem(0)->text(0), QStringLiteral("FAC-FACTURAS"));
        QCOMPARE(cc->findChild<QTreeWidget*>(QStringLiteral("lvPagos"))->topLevelItemCount(), 2);
        QVERIFY(w->isEnabled());
        guardar(cc, QStringLiteral("frmRep_ComisionesCC"));
        cc->close();

        auto* nada = new frmRep_ComisionesCC(QStringLiteral("RCA"), 999);
        nada->show();
        // The count covers the whole test, so it also shows that the valid receipt above raised no
        // message.
        QCOMPARE(mensajes.boxes.size(), 1);
        QCOMPARE(mensajes.boxes[0].title, QStringLiteral("ERROR"));
        QVERIFY(mensajes.boxes[0].text.contains(QStringLiteral("RCA-999")));
        QCOMPARE(nada->findChild<QLabel*>(QStringLiteral("lValor"))->text(), QString());
    }

    void storesWorkbook()
    {
        // An empty month is sent as 0 in the first parameter.
        QCOMPARE(frmRep_Tiendas::Sentencia({}, QStringLiteral("2025")).params().front().value.wire(), QByteArray("0"));
        auto* w = new frmRep_Tiendas;
        w->show();
        w->findChild<QLineEdit*>(QStringLiteral("Mes"))->setText(QStringLiteral("3"));
        w->findChild<QLineEdit*>(QStringLiteral("Ano"))->setText(QStringLiteral("2025"));
        // The path has no extension; the export adds it, so tiendas becomes tiendas.xlsx.
        const QString archivo = tmp.filePath(QStringLiteral("tiendas"));
        // Accepts just the expected suggested name. Another name gets nullopt, which counts as a
        // cancelled dialog and makes the Excel check fail.
        print::report::setSaveDialog([&](const QString& nombre, const QString&) -> std::optional<QString> {
            return nombre == QLatin1String("Reporte para Comisiones de Tiendas") ? std::optional<QString>(archivo) : std::nullopt;
        });
        QVERIFY(w->Excel());
        QCOMPARE(mensajes.lastText(), QStringLiteral("Reporte generado exitosamente"));
        const QString libro = archivo + QStringLiteral(".xlsx");
        const auto hoja = platform::readXlsx(libro);
        QCOMPARE(hoja.value(0).mid(0, 4), (QStringList{"Mes", "Año", "IdTienda", "Tienda"}));
        QVERIFY(hoja.size() > 1);
        const QString xml = xmlDe(libro, QStringLiteral("xl/worksheets/sheet1.xml"));
        // Column numbers in the sheet's XML start at 1, so these two are Mes and Año: their
        // headings are written, but the columns are hidden.
        QVERIFY(xml.contains(QRegularExpression(QStringLiteral("<col min=\"1\" max=\"1\"[^>]*hidden=\"1\""))));
        QVERIFY(xml.contains(QRegularExpression(QStringLiteral("<col min=\"2\" max=\"2\"[^>]*hidden=\"1\""))));
        auto* grid = w->findChild<QTableWidget*>(QStringLiteral("vsData"));
        QVERIFY(grid->isColumnHidden(1) && grid->isColumnHidden(2) && !grid->isColumnHidden(3));
        QVERIFY(grid->item(0, 13)->text().contains(QLatin1Char('.')));
        guardar(w, QStringLiteral("frmRep_Tiendas"));

        // Cancelling writes nothing and says so.
        QFile::remove(libro);
        print::report::setSaveDialog([](const QString&, const QString&) { return std::nullopt; });
        QVERIFY(!w->Excel());
        QCOMPARE(mensajes.lastText(), QStringLiteral("Se seleccionó Cancelar."));
        // The first workbook was deleted above, so a file found here could have come just from the
        // cancelled export.
        QVERIFY(!QFile::exists(libro));
        // The rows of the first run are gone too: cancelling leaves the grid empty.
        QCOMPARE(grid->rowCount(), 0);
    }
};

// QTEST_MAIN supplies a main with a QApplication, which the widgets need. The moc include below is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_frmRep_Comisiones)
#include "tst_frmRep_Comisiones.moc"
