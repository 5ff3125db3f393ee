/*
 * Opens the series list, reaches the editor and the other windows through the list's actions,
 * fills the controls as a user would and compares what was stored with what was entered. The tests
 * share one database, so a series saved by one of them keeps its transaction and its order series
 * in the tests that follow. Parameters switch the windows into special modes and are removed after
 * each test. The last test adds a second database session on its own thread, to make a loaded
 * correlative go stale while the editor is open.
 */
#include "base/globales.h"
#include "catalog/frmcat_seriesfacturas.h"
#include "catalog/frmcat_seriesfacturasdata.h"
#include "catalog/registro.h"
#include "db/connection.h"
#include "shell/conexion.h"
#include "shell/consultahost.h"
#include "shell/frmpermisoscon.h"
#include "shell/registro.h"
#include "shell/zconsultas2.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/cajacuenta.h"
#include "ui/cajafecha.h"
#include "ui/combos.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <atomic>
#include <thread>

using namespace consultatest;

// The invoice-series list and its editor, driven by their controls against the test company.
class tst_frmCat_SeriesFacturas : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    // Finds a visible top-level window by object name. Closed windows can stay in Qt's list until
    // they are destroyed, so the name alone is not enough; null serves as proof that nothing
    // opened.
    static QWidget* abierta(const QString& nombre)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == nombre && w->isVisible()) return w;
        return nullptr;
    }
    // Looks up a control by type and object name at any depth, so fields inside tabs are found
    // from the window itself. A missing one aborts the run, which spares callers a null check.
    template <typename T>
    static T* de(QWidget* w, const char* nombre)
    {
        auto* c = w->findChild<T*>(QLatin1String(nombre));
        if (!c) qFatal("no control %s", nombre);
        return c;
    }
    static QComboBox* combo(QWidget* w, const char* nombre) { return de<QComboBox>(w, nombre); }
    static QLineEdit* caja(QWidget* w, const char* nombre) { return de<QLineEdit>(w, nombre); }
    // A pick by the user: the row holding the code, and the reaction a click gives.
    static bool elegir(QComboBox* c, const QString& codigo)
    {
        for (int i = 0; i < c->count(); ++i)
            if (Funciones::CodigoCombo(c, i) == codigo) {
                // setCurrentIndex() does not emit activated(), which Qt keeps for picks by the
                // user. Without the emit below, lists that depend on this one would not be
                // refilled.
                c->setCurrentIndex(i);
                emit c->activated(i);
                return true;
            }
        // No row holds the code: the combo keeps its earlier choice and no signal is sent.
        return false;
    }
    // Codes in the order of the rows. A blank first row counts too and appears as "" in the
    // expected lists.
    static QStringList codigos(QComboBox* c)
    {
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l << Funciones::CodigoCombo(c, i);
        return l;
    }
    // Column 0 of the grid holds the series code, so this is the list as the current filter leaves
    // it.
    static QStringList series(QWidget* lista)
    {
        auto* g = de<QTableWidget>(lista, "vsData");
        QStringList s;
        for (int r = 0; r < g->rowCount(); ++r) s << g->item(r, 0)->text();
        return s;
    }
    static QString sql(const QString& s) { return testsupport::sql(s); }

    // Turns null by itself when the window is destroyed, so lista() opens a new list in a later
    // test instead of using a dead pointer.
    QPointer<frmCat_SeriesFacturas> lista_;

    // Opens the list on first use and gives back the same window as long as it exists. Tests can
    // therefore call it repeatedly without losing the current row or the filter.
    frmCat_SeriesFacturas* lista()
    {
        if (!lista_) {
            lista_ = new frmCat_SeriesFacturas;
            lista_->show();
        }
        return lista_;
    }
    // Makes the row of the series current, which the list's actions work on. If no row matches,
    // the current row does not change.
    void elegirFila(const QString& serie)
    {
        auto* g = de<QTableWidget>(lista(), "vsData");
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->item(r, 0)->text() == serie) g->setCurrentCell(r, 0);
    }
    // Without a series the editor opens for a new one (action "N"); with one, its row is selected
    // first and action "M" loads it. The result is null if no editor appeared.
    QWidget* editor(const QString& serie = QString())
    {
        if (!serie.isEmpty()) elegirFila(serie);
        lista()->Accion(serie.isEmpty() ? QStringLiteral("N") : QStringLiteral("M"));
        QWidget* d = abierta(QStringLiteral("frmCat_SeriesFacturasData"));
        // Gives the event loop a turn before the test touches the fields.
        if (d) QTest::qWait(1);
        return d;
    }
    // A new series with order, every field the checks ask for filled.
    static void llenar(QWidget* d, const QString& serie, const QString& descripcion, const QString& pedido)
    {
        // Typed key by key, because the box reacts to typing: "fel2" has to end up as "FEL2".
        QTest::keyClicks(caja(d, "Serie"), serie);
        caja(d, "Descripcion")->setText(descripcion);
        caja(d, "Correlativo")->setText(QStringLiteral("1"));
        // Kind and currency come first because later lists depend on them: the currency decides
        // which transactions are offered, and the kind decides which order series are.
        elegir(combo(d, "Tipo"), QStringLiteral("T"));
        elegir(combo(d, "IdMoneda"), QStringLiteral("Q"));
        // The first transaction still free: each test's series takes one.
        elegir(combo(d, "CXC_Transaccion"), codigos(combo(d, "CXC_Transaccion")).value(0));
        elegir(combo(d, "SeriePedido"), pedido);
        elegir(combo(d, "Formato"), QStringLiteral("247"));
        caja(d, "Largo")->setText(QStringLiteral("11"));
        elegir(combo(d, "TipoR"), QStringLiteral("SVTA"));
        elegir(combo(d, "Anula"), QStringLiteral("A"));
        elegir(combo(d, "Checklist"), QStringLiteral("S"));
        elegir(combo(d, "IdAgencia"), QStringLiteral("1"));
        // These fields need some text, whatever it is: "DATO Nit" passes the check on the tax
        // number, and an empty box does not.
        for (const char* n : {"RazonSocial", "NombreComercial", "Direccion", "Municipio", "Departamento", "Nit"})
            caja(d, n)->setText(QStringLiteral("DATO ") + QLatin1String(n));
    }
    static void grabar(QWidget* d) { de<QPushButton>(d, "cGrabar")->click(); }
    // Counts the boxes that asked Yes or No; each comparison adds 0 or 1. Plain notices and
    // refusals are left out, so a test can tell the warning apart from other messages.
    static int preguntas(const testsupport::MessageRecorder& m)
    {
        int n = 0;
        for (const auto& b : m.boxes) n += b.buttons == ui::Buttons::YesNo;
        return n;
    }
    // Does nothing unless the environment names a folder. A failed QVERIFY marks the test as
    // failed but returns from this helper alone, so the calling test goes on.
    static void foto(QWidget* w, const QString& nombre)
    {
        const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        if (carpeta.isEmpty()) return;
        // Lay out what is still pending, as a shown window would be.
        QCoreApplication::processEvents();
        QVERIFY(w->grab().save(carpeta + QLatin1Char('/') + nombre + QStringLiteral(".png")));
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        // Eight digits in groups of 1, 2, 2 and 3. It is set before the windows open, since the
        // account boxes show and store accounts in this format.
        Sesion::gContaFormatoCuentas = QStringLiteral("#-##-##-###");
        shell::Registrar();
        catalog::Registrar();
        // Adds FQ1 to FQ8 in currency Q. A transaction held by one series is not offered to
        // another, so the tests that save series need a stock of free ones.
        testsupport::sql("INSERT INTO sistema_xop.cxc_transacciones (codigo, descripcion, tipo2, moneda)"
                         " SELECT 'FQ' || i, 'FACTURAS LIBRES ' || i, 'F', 'Q' FROM generate_series(1, 8) i");
    }
    void init()
    {
        testsupport::entrar(QStringLiteral("admin"));
        messages.clear();
    }
    // Runs after a failed test as well. Either parameter, if left in place, would change how the
    // windows behave in the tests that follow.
    void cleanup()
    {
        cerrarTodo();
        procesarCierre();
        testsupport::sql("DELETE FROM parametros WHERE parametro IN ('SFUnica', 'AutoimpresorHN')");
    }

    void theListFiltersAndItsButtonsNeedARow()
    {
        const QStringList todas = series(lista());
        for (const char* s : {"A", "FEL", "TK"}) QVERIFY2(todas.contains(QLatin1String(s)), s);
        QVERIFY(!de<QAction>(lista(), "E")->isEnabled());
        // Both words come from FEL's description, FACTURA ELECTRONICA CARTA, and are typed in
        // lower case; the search ignores case and must leave that one series.
        caja(lista(), "Consulta")->setText(QStringLiteral("electronica carta"));
        QTest::keyClick(caja(lista(), "Consulta"), Qt::Key_Return);
        QCOMPARE(series(lista()), (QStringList{"FEL"}));
        caja(lista(), "Consulta")->clear();
        lista()->GetSeriesFac();
        foto(lista(), QStringLiteral("frmCat_SeriesFacturas"));

        // Turns on the mode that action "R" needs, so that the lack of a current row is what keeps
        // it from opening a window below.
        testsupport::sql("INSERT INTO parametros VALUES ('AutoimpresorHN', 'S')");
        caja(lista(), "Consulta")->setText(QStringLiteral("NADA"));
        lista()->GetSeriesFac();
        QCOMPARE(series(lista()), QStringList());
        for (const char* clave : {"M", "Us", "R"}) lista()->Accion(QLatin1String(clave));
        // After the three actions the list must be the one window still visible.
        for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY2(!w->isVisible() || w == lista(), qPrintable(w->objectName()));
        caja(lista(), "Consulta")->clear();
        lista()->GetSeriesFac();
    }

    void usersAndResolutionsOpenForTheCurrentSeries()
    {
        elegirFila(QStringLiteral("FEL"));
        lista()->Accion(QStringLiteral("Us"));
        auto* permisos = qobject_cast<frmPermisosCon*>(abierta(QStringLiteral("frmPermisosCon")));
        QVERIFY(permisos);
        QCOMPARE(permisos->windowTitle(), QStringLiteral("Usuarios con acceso a esta serie"));
        QCOMPARE(de<QLabel>(permisos, "lId")->text(), QStringLiteral("FEL"));
        QCOMPARE(de<QLabel>(permisos, "lDesc")->text(), QStringLiteral("FACTURA ELECTRONICA CARTA"));
        // The list is disabled while the window it opened is on screen and comes back once its
        // closing has been processed.
        QVERIFY(!lista()->isEnabled());
        permisos->close();
        procesarCierre();
        QVERIFY(lista()->isEnabled());

        // Resolutions only in Honduras self-printer mode.
        lista()->Accion(QStringLiteral("R"));
        QVERIFY(!abierta(QStringLiteral("frmCat_SeriesFacturasResolucionesCon")));
        // The list is already open when the parameter is added, and the next "R" obeys it: the
        // mode is not fixed at the moment the list opens.
        testsupport::sql("INSERT INTO parametros VALUES ('AutoimpresorHN', 'S')");
        lista()->Accion(QStringLiteral("R"));
        QWidget* r = abierta(QStringLiteral("frmCat_SeriesFacturasResolucionesCon"));
        QVERIFY(r);
        QCOMPARE(r->windowTitle(), QStringLiteral("Resolcuiones Serie: FEL"));
        QCOMPARE(de<QLabel>(r, "Tipo")->text(), QStringLiteral("F"));
    }

    void aNewSeriesIsAtOnceWhatInvoicingReads()
    {
        QWidget* d = editor();
        QCOMPARE(de<QTabWidget>(d, "Tabs")->currentIndex(), 0);
        // A new series starts as not electronic.
        QCOMPARE(Funciones::CodigoCombo(combo(d, "Face")), QStringLiteral("N"));
        // The transactions of the currency that no other series holds.
        llenar(d, QStringLiteral("fel2"), QStringLiteral("FEL 2"), QStringLiteral("PB"));
        QCOMPARE(caja(d, "Serie")->text(), QStringLiteral("FEL2"));
        const QStringList libres = codigos(combo(d, "CXC_Transaccion"));
        QVERIFY(libres.contains(QStringLiteral("FAC2")));
        QVERIFY(!libres.contains(QStringLiteral("FAC")));    // held by FEL, TK and A
        QVERIFY(!libres.contains(QStringLiteral("FUSD")));   // of another currency
        QCOMPARE(codigos(combo(d, "SeriePedido")), (QStringList{"", "BO", "PA", "PB", "PE"}));
        auto* caja1 = de<ui::CajaCuenta>(d, "IdCuentaCaja");
        // The cursor goes to the start of the box so that the digits fill the format from its
        // first place. "10101001" becomes 1-01-01-001, the value read back after the save.
        caja1->setFocus();
        caja1->home(false);
        QTest::keyClicks(caja1, "1010100" "1");
        // The lists form a chain: the branch fills the cost centres, and the sections stay empty
        // until a centre is picked. Setting them in another order would find no rows.
        elegir(combo(d, "IdSucursal"), QStringLiteral("01"));
        QCOMPARE(codigos(combo(d, "IdCentroCosto")), QStringList{"100"});
        QCOMPARE(codigos(combo(d, "IdSeccion")), QStringList());
        elegir(combo(d, "IdCentroCosto"), QStringLiteral("100"));
        elegir(combo(d, "IdSeccion"), QStringLiteral("1"));
        de<QCheckBox>(d, "chkExportaciones")->setChecked(true);
        // The final date is left blank on purpose; it must be stored as null, as the check further
        // down confirms.
        de<ui::CajaFecha>(d, "hnFechaInicial")->setFecha(QDate(2026, 12, 1));
        grabar(d);
        // PB feeds A already: the question, answered Yes, and nothing else.
        QCOMPARE(messages.boxes.size(), 1);
        // One box in total and one question: together they show that no other notice appeared.
        QCOMPARE(preguntas(messages), 1);
        QVERIFY(messages.lastText().contains(QStringLiteral("A (FACTURA PREIMPRESA OCCIDENTE)")));
        procesarCierre();
        QVERIFY(!abierta(QStringLiteral("frmCat_SeriesFacturasData")));
        // The list already shows the new series without the test reloading it.
        QVERIFY(series(lista()).contains(QStringLiteral("FEL2")));

        db::RecordSet rs;
        // Read back through the stored procedure instead of the table, so the names and formats
        // checked are those its callers receive.
        QVERIFY(Funciones::Consultar(db::Statement::opcion(QStringLiteral("xopGetSeriesFacturas"), QStringLiteral("07"))
                                         .text(QStringLiteral("Serie"), QStringLiteral("FEL2")), rs));
        QCOMPARE(rs.text(QStringLiteral("FORMATO")), QStringLiteral("247"));
        QCOMPARE(rs.field(QStringLiteral("LARGO")).toDecimal(), base::Decimal(11));
        QCOMPARE(rs.text(QStringLiteral("CHECKLIST")), QStringLiteral("S"));
        QCOMPARE(rs.text(QStringLiteral("IdCuentaCaja")), QStringLiteral("1-01-01-001"));
        QCOMPARE(rs.text(QStringLiteral("IdSeccion")), QStringLiteral("1"));
        QCOMPARE(rs.text(QStringLiteral("Exportacion")), QStringLiteral("S"));
        QCOMPARE(rs.field(QStringLiteral("hnFechaInicial")).toDate(), QDate(2026, 12, 1));
        QVERIFY(rs.field(QStringLiteral("hnFechaFinal")).isNull());
        QCOMPARE(rs.text(QStringLiteral("IdUsuarioCrea")), QStringLiteral("admin"));
    }

    void aRecordReadBackFillsEveryTab()
    {
        // Gives FEL a known value in fields spread over the tabs, among them leading zeros (0614,
        // 01001) that would be lost if a code were handled as a number. The initial date is left
        // null to cover a blank date.
        testsupport::sql("UPDATE series_facturas SET idcuentaiva = '2-10-01-005', idsucursal = '01', idcentrocosto = '100', idseccion = '1',"
                         " hnfechafinal = '2027-06-30', fesvtipoestablecimiento = '02', fesvtipodte = '01', fesvzip = '0614',"
                         " sapcc2 = 'CC-2', codigopostal = '01001' WHERE serie = 'FEL'");
        QWidget* d = editor(QStringLiteral("FEL"));
        // The code identifies the series, so it cannot be edited once the series exists.
        QVERIFY(caja(d, "Serie")->isReadOnly());
        QCOMPARE(caja(d, "Correlativo")->text(), QStringLiteral("2"));
        // FEL has invoices: its kind, transaction, electronic flag and currency stay.
        for (const char* n : {"Tipo", "CXC_Transaccion", "Face", "IdMoneda"}) QVERIFY2(!combo(d, n)->isEnabled(), n);
        QVERIFY(caja(d, "Descripcion")->isEnabled());
        QCOMPARE(combo(d, "CXC_Transaccion")->currentText(), QStringLiteral("FAC - FACTURAS"));
        QCOMPARE(combo(d, "SeriePedido")->currentText(), QStringLiteral("PA - PEDIDOS AGENCIA CENTRAL"));
        QCOMPARE(combo(d, "Formato")->currentText(), QStringLiteral("FEL CARTA"));
        QCOMPARE(de<ui::CajaCuenta>(d, "IdCuentaIva")->displayText(), QStringLiteral("2-10-01-005"));
        QCOMPARE(combo(d, "IdCentroCosto")->currentText(), QStringLiteral("VENTAS"));
        QCOMPARE(combo(d, "IdSeccion")->currentText(), QStringLiteral("MAYOREO"));
        // A null date shows the empty mask, while the stored 2027-06-30 appears as day, month,
        // year.
        QCOMPARE(de<ui::CajaFecha>(d, "hnFechaInicial")->displayText(), QStringLiteral("__-__-____"));
        QCOMPARE(de<ui::CajaFecha>(d, "hnFechaFinal")->displayText(), QStringLiteral("30-06-2027"));
        QCOMPARE(combo(d, "FESVTipoEstablecimiento")->currentText(), QStringLiteral("CASA MATRIZ"));
        QCOMPARE(combo(d, "FESVTipoDTE")->currentText(), QStringLiteral("FACTURA"));
        QVERIFY(de<QLabel>(d, "lGenerado")->text().startsWith(QStringLiteral("admin")));

        auto* tabs = de<QTabWidget>(d, "Tabs");
        // Goes through every tab before the save, so a field that changed merely because its tab
        // was shown would turn up in the comparison at the end.
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QTest::qWait(5);
            foto(d, QStringLiteral("frmCat_SeriesFacturasData_%1").arg(i + 1));
        }
        // Nothing changed, nothing moved: a save sends the loaded record back as it was (PA feeds FEL alone).
        grabar(d);
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        procesarCierre();
        // concat_ws() skips nulls, so a column that the save emptied would shorten this text and
        // fail the comparison.
        QCOMPARE(sql("SELECT concat_ws('|', correlativo, idcuentaiva, idseccion, hnfechafinal, fesvzip, sapcc2, codigopostal, cxc_transaccion)"
                     " FROM series_facturas WHERE serie = 'FEL'"),
                 QStringLiteral("2|2-10-01-005|1|2027-06-30|0614|CC-2|01001|FAC"));
    }

    void theChecksStopWithTheFocusOnTheField()
    {
        QWidget* d = editor();
        llenar(d, QStringLiteral("X1"), QStringLiteral("CUATR"), QStringLiteral("PB"));
        // Four characters, one short of what passes: the same box with five is accepted further
        // down.
        caja(d, "Descripcion")->setText(QStringLiteral("ABCD"));
        // Leaves another tab in front, so the failed check has to bring back the first one before
        // it can put the focus on the description.
        de<QTabWidget>(d, "Tabs")->setCurrentIndex(4);
        grabar(d);
        QCOMPARE(messages.lastText(), QStringLiteral("La Descripcion debe tener mas de 5 caracteres"));
        QCOMPARE(de<QTabWidget>(d, "Tabs")->currentIndex(), 0);
        QCOMPARE(d->focusWidget(), caja(d, "Descripcion"));
        caja(d, "Descripcion")->setText(QStringLiteral("ABCDE"));
        caja(d, "Largo")->setText(QStringLiteral("0"));
        grabar(d);
        QCOMPARE(messages.lastText(), QStringLiteral("Debe ingresar el largo de la hoja, la hoja carta es de 8.5"));
        caja(d, "Largo")->setText(QStringLiteral("8.5"));
        caja(d, "Nit")->clear();
        grabar(d);
        QCOMPARE(messages.lastText(), QStringLiteral("Debe ingresar un nit válido"));
        // The tab is checked by its caption, so the test does not depend on its position.
        QCOMPARE(de<QTabWidget>(d, "Tabs")->tabText(de<QTabWidget>(d, "Tabs")->currentIndex()), QStringLiteral("Impresion"));
        QCOMPARE(d->focusWidget(), caja(d, "Nit"));
        caja(d, "Nit")->setText(QStringLiteral("1234567-8"));
        // A date that is not one never leaves the window.
        auto* fecha = de<ui::CajaFecha>(d, "hnFechaFinal");
        // Has the form of a date but is not in the calendar, so the editor must stop the save
        // itself.
        fecha->setText(QStringLiteral("31-02-2026"));
        grabar(d);
        QCOMPARE(messages.lastText(), QStringLiteral("Ingrese una fecha valida"));
        QCOMPARE(d->focusWidget(), fecha);
        // None of the refused saves may have reached the table.
        QCOMPARE(sql("SELECT count(*) FROM series_facturas WHERE serie = 'X1'"), QStringLiteral("0"));
        fecha->limpiar();
        grabar(d);
        procesarCierre();
        // The length comes back with two decimals, 8.5 as 8.50, and "true" tells that the cleared
        // date was stored as null.
        QCOMPARE(sql("SELECT descripcion || '|' || largo || '|' || (hnfechafinal IS NULL) FROM series_facturas WHERE serie = 'X1'"),
                 QStringLiteral("ABCDE|8.50|true"));
    }

    // Starts as an ordinary series with a transaction and the checklist on, then switches to kind
    // M. The switch must undo both choices, or values that no longer apply would be saved.
    void aCounterSeriesTakesCounterOrdersAndNoTransaction()
    {
        QWidget* d = editor();
        elegir(combo(d, "IdMoneda"), QStringLiteral("Q"));
        elegir(combo(d, "Tipo"), QStringLiteral("T"));
        elegir(combo(d, "CXC_Transaccion"), QStringLiteral("FQ8"));
        elegir(combo(d, "Checklist"), QStringLiteral("S"));
        elegir(combo(d, "Tipo"), QStringLiteral("M"));
        // The switch forces the checklist to N and locks it; going back to kind T unlocks it
        // again.
        QCOMPARE(Funciones::CodigoCombo(combo(d, "Checklist")), QStringLiteral("N"));
        QVERIFY(!combo(d, "Checklist")->isEnabled());
        QCOMPARE(codigos(combo(d, "SeriePedido")), (QStringList{"", "POS"}));
        QCOMPARE(combo(d, "CXC_Transaccion")->currentIndex(), -1);
        QVERIFY(!combo(d, "CXC_Transaccion")->isEnabled());
        // Changing the currency empties the choice too.
        elegir(combo(d, "Tipo"), QStringLiteral("T"));
        QVERIFY(combo(d, "Checklist")->isEnabled());
        QVERIFY(combo(d, "CXC_Transaccion")->isEnabled());
        elegir(combo(d, "CXC_Transaccion"), QStringLiteral("FQ8"));
        elegir(combo(d, "IdMoneda"), QStringLiteral("USD"));
        QCOMPARE(combo(d, "CXC_Transaccion")->currentIndex(), -1);
        // The list now holds the dollar transaction alone, so the one chosen for Q could not
        // remain.
        QCOMPARE(codigos(combo(d, "CXC_Transaccion")), QStringList{"FUSD"});

        elegir(combo(d, "Tipo"), QStringLiteral("M"));
        // Changes the currency while the kind is M. The refill this causes must not enable the
        // transaction again.
        elegir(combo(d, "IdMoneda"), QStringLiteral("Q"));
        QVERIFY(!combo(d, "CXC_Transaccion")->isEnabled());
        QTest::keyClicks(caja(d, "Serie"), QStringLiteral("TK2"));
        caja(d, "Descripcion")->setText(QStringLiteral("TICKET DOS"));
        caja(d, "Correlativo")->setText(QStringLiteral("1"));
        elegir(combo(d, "SeriePedido"), QStringLiteral("POS"));
        elegir(combo(d, "Formato"), QStringLiteral("250"));
        caja(d, "Largo")->setText(QStringLiteral("5.5"));
        elegir(combo(d, "TipoR"), QStringLiteral("SVTA"));
        elegir(combo(d, "Anula"), QStringLiteral("D"));
        elegir(combo(d, "IdAgencia"), QStringLiteral("1"));
        for (const char* n : {"RazonSocial", "NombreComercial", "Direccion", "Municipio", "Departamento", "Nit"})
            caja(d, n)->setText(QStringLiteral("X"));
        grabar(d);
        // POS feeds TK already, but a counter series is never asked about it.
        QCOMPARE(preguntas(messages), 0);
        procesarCierre();
        // coalesce() makes the missing transaction visible as "-"; concat_ws() would otherwise
        // leave the null out and the text would have three parts.
        QCOMPARE(sql("SELECT concat_ws('|', tipo, checklist, coalesce(cxc_transaccion, '-'), serie_pedido) FROM series_facturas WHERE serie = 'TK2'"),
                 QStringLiteral("M|N|-|POS"));
    }

    // Each save's own answer decides it: No saves nothing, every time.
    void theOrderSeriesWarningDecidesEverySave()
    {
        QWidget* d = editor();
        llenar(d, QStringLiteral("FEL3"), QStringLiteral("FACTURA TRES"), QStringLiteral("PA"));
        // The answer is given before the click, because the question comes up inside the save
        // itself.
        messages.answer(ui::Answer::No);
        grabar(d);
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Desea continuar?"));
        QVERIFY(messages.lastText().contains(QStringLiteral("FEL (FACTURA ELECTRONICA CARTA)")));
        QCOMPARE(sql("SELECT count(*) FROM series_facturas WHERE serie = 'FEL3'"), QStringLiteral("0"));

        // Yes, but the server refuses: another workstation made the series meanwhile.
        testsupport::sql("INSERT INTO series_facturas (serie, descripcion, idmoneda, formato, largo, tipo) VALUES ('FEL3', 'OTRA ESTACION', 'Q', 6, 11, 'T')");
        // With Yes the save goes on to the server, whose refusal is then the last message. The
        // editor has to stay open so that the user can try again.
        messages.answer(ui::Answer::Yes);
        grabar(d);
        QCOMPARE(messages.lastText(), QStringLiteral("LA SERIE FEL3 YA EXISTE"));
        testsupport::sql("DELETE FROM series_facturas WHERE serie = 'FEL3'");
        QVERIFY(d->isVisible());

        // The earlier Yes must not be remembered: the question comes up again, and this No has to
        // stop the save.
        messages.answer(ui::Answer::No);
        grabar(d);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Desea continuar?"));
        QCOMPARE(sql("SELECT count(*) FROM series_facturas WHERE serie = 'FEL3'"), QStringLiteral("0"));
        QVERIFY(d->isVisible());

        messages.answer(ui::Answer::Yes);
        grabar(d);
        procesarCierre();
        // Four saves, four questions: No, Yes with a refusal by the server, No and Yes. The
        // refusal itself is a notice and is not counted.
        QCOMPARE(preguntas(messages), 4);
        QCOMPARE(sql("SELECT descripcion || '|' || serie_pedido FROM series_facturas WHERE serie = 'FEL3'"), QStringLiteral("FACTURA TRES|PA"));
    }

    void singleSeriesModeSavesUnicaWithoutAsking()
    {
        // Set before the editor opens, because the two lists must already be locked and hold their
        // fixed codes when it appears.
        testsupport::sql("INSERT INTO parametros VALUES ('SFUnica', 'S')");
        QWidget* d = editor();
        QVERIFY(!combo(d, "CXC_Transaccion")->isEnabled());
        QVERIFY(!combo(d, "SeriePedido")->isEnabled());
        QCOMPARE(Funciones::CodigoCombo(combo(d, "CXC_Transaccion")), QStringLiteral("UNICA"));
        QCOMPARE(Funciones::CodigoCombo(combo(d, "SeriePedido")), QStringLiteral("UNICO"));
        // The combo carries the code UNICO but shows no text, so the code and the visible text are
        // checked separately.
        QCOMPARE(combo(d, "SeriePedido")->currentText(), QString());
        QTest::keyClicks(caja(d, "Serie"), QStringLiteral("U1"));
        caja(d, "Descripcion")->setText(QStringLiteral("FACTURA UNICA"));
        caja(d, "Correlativo")->setText(QStringLiteral("1"));
        elegir(combo(d, "Tipo"), QStringLiteral("T"));
        elegir(combo(d, "IdMoneda"), QStringLiteral("Q"));
        // Picks that refill the lists elsewhere leave these alone.
        QCOMPARE(Funciones::CodigoCombo(combo(d, "CXC_Transaccion")), QStringLiteral("UNICA"));
        elegir(combo(d, "Formato"), QStringLiteral("6"));
        caja(d, "Largo")->setText(QStringLiteral("11"));
        elegir(combo(d, "TipoR"), QStringLiteral("SVTA"));
        elegir(combo(d, "Anula"), QStringLiteral("D"));
        elegir(combo(d, "Checklist"), QStringLiteral("N"));
        elegir(combo(d, "IdAgencia"), QStringLiteral("2"));
        for (const char* n : {"RazonSocial", "NombreComercial", "Direccion", "Municipio", "Departamento", "Nit"})
            caja(d, n)->setText(QStringLiteral("X"));
        grabar(d);
        procesarCierre();
        // The order-series question does not apply here, since the order series is fixed by the
        // mode and was not picked.
        QCOMPARE(preguntas(messages), 0);
        QCOMPARE(sql("SELECT cxc_transaccion || '/' || serie_pedido FROM series_facturas WHERE serie = 'U1'"), QStringLiteral("UNICA/UNICO"));
    }

    void theDepartmentLookupAnswersIntoItsBox()
    {
        // Two places, so that the search has something to leave out.
        testsupport::sql("INSERT INTO fesv_municipios (codigopostal, departamento, municipio) VALUES"
                         " ('0614', 'SAN SALVADOR', 'SAN SALVADOR'), ('1201', 'SAN MIGUEL', 'SAN MIGUEL')");
        QWidget* d = editor();
        auto* zip = caja(d, "FESVZip");
        de<QTabWidget>(d, "Tabs")->setCurrentIndex(3);
        zip->setFocus();
        // F1 in the postal code box opens the look-up, which disables the editor until a row has
        // been chosen.
        QTest::keyClick(zip, Qt::Key_F1);
        QWidget* z = abierta(QStringLiteral("zConsultas2"));
        QVERIFY(qobject_cast<zConsultas2*>(z));
        QVERIFY(!d->isEnabled());
        buscar(z, QStringLiteral("san miguel"));
        auto* g = de<QTableWidget>(z, "vsData");
        QCOMPARE(g->rowCount(), 1);
        // A double click on the row chooses it and closes the look-up; the postal code of San
        // Miguel, 1201, must arrive in the box that asked for it.
        emit g->cellDoubleClicked(0, 0);
        procesarCierre();
        QVERIFY(d->isEnabled());
        QCOMPARE(zip->text(), QStringLiteral("1201"));
    }

    // Session B takes numbers of FEL while A saves a correlative loaded before them: A is refused and
    // B's numbers stay consecutive; loaded again, A moves the series forward.
    void aStaleCorrelativeNeverRewindsTheSeries()
    {
        QWidget* d = editor(QStringLiteral("FEL"));
        // The correlative is the next number to be given, not the last one used: the first invoice
        // below receives exactly this value.
        const qint64 cargado = caja(d, "Correlativo")->text().toLongLong();
        // Tells the main thread that B holds its first number, so that A's save starts after the
        // series has moved. It is atomic because two threads use it.
        std::atomic<bool> tomado{false};
        std::vector<qint64> numeros;
        QString error;
        // A thread of its own is needed because A's save blocks the main thread while it waits. B
        // opens its own connection so that its transaction is separate from A's.
        std::thread b([&] {
            try {
                db::Connection c;
                c.open(testsupport::dueno());
                const auto tomar = db::Statement::sql(QStringLiteral(
                    "INSERT INTO facturas_enc (serie, numero, idcliente, tnombre, tnit, idmoneda, idtipopago, idusuario)"
                    " VALUES ('FEL', tomar_numero_factura('FEL'), '00002', 'CONSUMIDOR FINAL', 'C/F', 'Q', 1, 'factura1') RETURNING numero"));
                // The explicit transaction keeps the lock on the series from the first number
                // until COMMIT. Without it the lock would be released at once and A would have
                // nothing to wait for.
                c.execute(db::Statement::sql(QStringLiteral("BEGIN")));
                numeros.push_back(c.execute(tomar).field(QStringLiteral("numero")).toInt());
                tomado = true;
                // A's save waits for this lock.
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                c.execute(db::Statement::sql(QStringLiteral("COMMIT")));
                // Outside a transaction block, so each insert commits by itself. These numbers are
                // taken while A's save is released and refused.
                for (int i = 0; i < 20; ++i) numeros.push_back(c.execute(tomar).field(QStringLiteral("numero")).toInt());
                c.close();
            } catch (const std::exception& e) {
                // An exception that left the thread function would end the whole program, so the
                // text is kept and checked after the join.
                error = QString::fromUtf8(e.what());
            }
            db::closeIdleSessions();
        });
        while (!tomado && error.isEmpty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Far beyond B's 21 numbers, so accepting the stale value would leave a visible gap in B's
        // sequence.
        caja(d, "Correlativo")->setText(QString::number(cargado + 100));
        // PA also feeds FEL3, saved by an earlier test, so the order-series question can come up
        // here; Yes lets the save reach the server.
        messages.answer(ui::Answer::Yes);
        grabar(d);
        // The numbers are read after the join, when B can no longer add to them.
        b.join();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(messages.lastText(), QStringLiteral("EL CORRELATIVO DE LA SERIE CAMBIO MIENTRAS SE EDITABA, VUELVA A CARGARLA"));
        QVERIFY(d->isVisible());
        QCOMPARE(int(numeros.size()), 21);
        // With 2 loaded, B must hold 2 to 22 with no gap or repeat: the first number from the open
        // transaction and the 20 that followed.
        for (int i = 0; i < int(numeros.size()); ++i) QCOMPARE(numeros[size_t(i)], cargado + i);
        d->close();
        procesarCierre();

        QWidget* otra = editor(QStringLiteral("FEL"));
        // A new load shows the number after B's last one, 23 in that example, and from there the
        // same change to 102 is accepted.
        QCOMPARE(caja(otra, "Correlativo")->text().toLongLong(), cargado + 21);
        caja(otra, "Correlativo")->setText(QString::number(cargado + 100));
        grabar(otra);
        procesarCierre();
        QVERIFY(!abierta(QStringLiteral("frmCat_SeriesFacturasData")));
        // The next number taken is the very value that was saved, which confirms that the series
        // moved forward.
        QCOMPARE(sql("SELECT tomar_numero_factura('FEL')").toLongLong(), cargado + 100);
    }
};

// Supplies main() with a QApplication, needed since the tests open real windows; the include after
// it brings in the moc code for the class declared above.
QTEST_MAIN(tst_frmCat_SeriesFacturas)
#include "tst_frmCat_SeriesFacturas.moc"
