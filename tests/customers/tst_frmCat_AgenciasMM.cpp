/*
 * Drives the windows for an agency's minimums and maximums as a user would, against a real test
 * database. Windows are found by object name, buttons are clicked, and the outcome is read from
 * the grid, the recorded messages, the workbooks and SQL. Two outside steps are replaced: opening
 * a finished workbook only records its path, and the file dialog answers with a prepared file. The
 * database is filled once and shared by all tests, which run in the order they are declared, so
 * rows written by one are still there for the next.
 */
#include "base/globales.h"
#include "customers/registro.h"
#include "platform/abrir.h"
#include "platform/xlsx.h"
#include "print/report/excel.h"
#include "shell/consultahost.h"
#include "shell/registro.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>

using namespace consultatest;

// Minimums and maximums of an agency: single edits through the picker or the grid, the suggestion
// workbook, and a workbook loaded back.
class tst_frmCat_AgenciasMM : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    // Workbooks written by the tests go here and vanish with the test object.
    QTemporaryDir carpeta;
    // Paths the program asked to open, in order; filled by the opener set in initTestCase and
    // emptied before each test.
    QStringList abiertos;
    // Id of the agency inserted in initTestCase, kept as text because it is pasted into SQL and
    // passed as a window argument.
    QString agencia;

    static QWidget* ventana(const char* nombre)
    {
        // Hidden windows are passed over, so one that is closed but not yet destroyed is not
        // mistaken for an open one. The result is null when none matches, which callers check with
        // QVERIFY.
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == QLatin1String(nombre) && t->isVisible()) return t;
        return nullptr;
    }
    static QTableWidget* grilla(QWidget* w, const char* nombre = "vsData") { return w->findChild<QTableWidget*>(QLatin1String(nombre)); }
    static QStringList fila(QWidget* w, int r)
    {
        QStringList c;
        // Hidden columns are included, so index 0 is the presentation's id. Each cell must hold an
        // item, since its text is read without a check.
        for (int i = 0; i < grilla(w)->columnCount(); ++i) c << grilla(w)->item(r, i)->text();
        return c;
    }
    static QLineEdit* caja(QWidget* w, const char* nombre) { return w->findChild<QLineEdit*>(QLatin1String(nombre)); }
    static void pulsar(QWidget* w, const char* nombre)
    {
        w->findChild<QPushButton*>(QLatin1String(nombre))->click();
        // Tests look at their QPointers right after a click, so a window closed by it has to be
        // gone before this returns.
        procesarCierre();
    }
    static QString q(const QString& s) { return testsupport::sql(s); }
    static void foto(QWidget* w, const QString& nombre)
    {
        // Pictures are taken only when the variable names a folder; in a normal run this does
        // nothing.
        if (!qEnvironmentVariableIsSet("MV_SCREENSHOT_DIR")) return;
        w->grab().save(qEnvironmentVariable("MV_SCREENSHOT_DIR") + QLatin1Char('/') + nombre + QStringLiteral(".png"));
    }
    QPointer<QWidget> abrirMM(QWidget* menu, const QString& id)
    {
        // Opens the window directly for the given agency, without going through the catalog. The
        // QPointer returned turns null once the window is destroyed.
        QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_AgenciasMM"), shell::ArgumentosVentana{menu, false, id});
        ui::abrirHija(menu, w, false);
        return w;
    }
    static void fechas(QWidget* mm, const QString& inicial, const QString& final_)
    {
        caja(mm, "FechaInicial")->setText(inicial);
        caja(mm, "FechaFinal")->setText(final_);
    }
    // A workbook with heading row and the given rows of columns A to H.
    QString libro(const QList<QVariantList>& filas)
    {
        platform::Xlsx x;
        const QStringList titulos{"IdPresentacion", "Codigo", "Articulo", "Presentacion", "Proveedor", "Promedio", "Minimo", "Maximo"};
        for (int c = 0; c < titulos.size(); ++c) x.setText(0, c, titulos[c]);
        // Data starts one row down because row 0 holds the headings. Numbers stay numbers, as each
        // QVariant is passed on unchanged.
        for (int r = 0; r < filas.size(); ++r)
            for (int c = 0; c < filas[r].size(); ++c) x.set(r + 1, c, filas[r][c]);
        // The name comes from two counts: with nothing opened yet and three rows it is
        // carga3.xlsx. Calls with equal sums share a name.
        const QString archivo = carpeta.filePath(QStringLiteral("carga%1.xlsx").arg(abiertos.size() + filas.size()));
        // QVERIFY cannot be used in a function that returns a value, so a failed save aborts the
        // run instead.
        if (!x.save(archivo)) qFatal("%s", qPrintable(x.error()));
        return archivo;
    }
    static void elegirArchivo(const QString& archivo)
    {
        // The path is captured by copy because the dialog function outlives this call. A filter
        // other than the expected one is answered like a cancelled dialog, so a changed filter
        // makes the load tests fail.
        print::report::setOpenDialog([archivo](const QString& filtro) -> std::optional<QString> {
            if (filtro != QLatin1String("Excel Workbook (*.xlsx)")) return std::nullopt;
            return archivo;
        });
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        customers::Registrar();
        // Stands in for the desktop's program: the path is noted and success reported, so no
        // spreadsheet is launched.
        platform::FijarAbridor([this](const QString& a) {
            abiertos << a;
            return true;
        });
        // An agency of its own with one warehouse and 24 units of 1001 and 6 of 1002 sold in 2025.
        agencia = q("INSERT INTO ventasagencias (nombre, inicial, idregion, idencargado) VALUES ('AGENCIA PRUEBA MM', 'PMM', 1, 2) "
                    "RETURNING idagencia");
        // The sales lines below name warehouse MM, and through it they belong to this agency.
        q(QStringLiteral("INSERT INTO bodegas (idbodega, nombre, idagencia) VALUES ('MM', 'BODEGA MM', %1)").arg(agencia));
        // Two invoices fall in 2025 and one on 5 January 2026, outside the year that the
        // suggestion test asks for.
        q("INSERT INTO facturas_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idvendedor, idmoneda, idtipopago, dias,"
          " pimpuesto, subtotal, iva, total, saldo, idusuario) VALUES"
          " ('A', 9001, '2025-02-10 10:00', '00001', 'X', 'C/F', 'X', '001', 'Q', 1, 0, 12, 1, 0, 1, 0, 'admin'),"
          " ('A', 9002, '2025-11-30 10:00', '00001', 'X', 'C/F', 'X', '001', 'Q', 1, 0, 12, 1, 0, 1, 0, 'admin'),"
          " ('A', 9003, '2026-01-05 10:00', '00001', 'X', 'C/F', 'X', '001', 'Q', 1, 0, 12, 1, 0, 1, 0, 'admin')");
        // For 1001 the 2025 sales are 20 + 4 = 24. The 100 units of invoice 9003 are there to
        // spoil the average visibly if the date range were not kept.
        q("INSERT INTO facturas_det (serie, numero, linea, idpresentacion, idarticulo, descripcion, presentacion, idbodega,"
          " cantidad, precio, subtotal, iva, total) VALUES"
          " ('A', 9001, 1, 1001, 'A001', 'X', 'X', 'MM', 20, 1, 1, 0, 1),"
          " ('A', 9002, 1, 1001, 'A001', 'X', 'X', 'MM', 4, 1, 1, 0, 1),"
          " ('A', 9002, 2, 1002, 'A001', 'X', 'X', 'MM', 6, 1, 1, 0, 1),"
          " ('A', 9003, 1, 1001, 'A001', 'X', 'X', 'MM', 100, 1, 1, 0, 1)");
    }
    void init()
    {
        // Only the recordings are reset between tests; the database is not.
        messages.clear();
        abiertos.clear();
    }
    void cleanup()
    {
        // Runs after a failed test too, so no window or prepared dialog leaks into the next one.
        cerrarTodo();
        print::report::setOpenDialog({});
    }

    void theCatalogOpensTheAgencysValuesAndTheGridOpensItsForm()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QWidget* cat = shell::CrearVentana(*shell::ElegirVentana(QStringLiteral("VC16")), shell::ArgumentosVentana{&menu});
        ui::abrirHija(&menu, cat, false);
        // The toolbar action works on the current row, so one has to be chosen first.
        grilla(cat)->setCurrentCell(0, 1);
        cat->findChild<QToolBar*>()->findChild<QAction*>(QStringLiteral("Q"))->trigger();
        QPointer<QWidget> mm = ventana("frmCat_AgenciasMM");
        QVERIFY(mm);
        QCOMPARE(mm->windowTitle(), QStringLiteral("Maximos y Minimos =>AGENCIA CENTRAL"));
        QVERIFY(grilla(mm)->isColumnHidden(0));
        // Column 4 is compared with itself, so any supplier passes; the other eight values are
        // fixed.
        QCOMPARE(fila(mm, 0), (QStringList{"2001", "A002", "ACEITE VEGETAL", "BOTELLA 1 LT", fila(mm, 0).at(4), "2.00", "10.00", "admin",
                                           "02-nov-2026 03:30:00 PM"}));
        QCOMPARE(mm->findChild<QComboBox*>(QStringLiteral("cbP"))->currentText(), QStringLiteral("S - Semanal"));
        QVERIFY(!mm->findChild<QLabel*>(QStringLiteral("Asterisco"))->isVisible());
        foto(mm, QStringLiteral("frmCat_AgenciasMM"));

        // The signal is emitted directly, which spares the test from working out mouse positions
        // in the grid.
        emit grilla(mm)->cellDoubleClicked(0, 1);
        QPointer<QWidget> d = ventana("frmCat_AgenciasMMData");
        QVERIFY(d);
        // The parent stays disabled while the form is open, and is enabled again once it closes.
        QVERIFY(!mm->isEnabled());
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("Articulo"))->text(), QStringLiteral("ACEITE VEGETAL"));
        QCOMPARE(caja(d, "Maximo")->text(), QStringLiteral("10.00"));
        QCOMPARE(caja(d, "Minimo")->text(), QStringLiteral("2.00"));
        foto(d, QStringLiteral("frmCat_AgenciasMMData"));
        // A maximum of 1 lies below the minimum of 2.00, so the save is refused and the form stays
        // open with its text.
        caja(d, "Maximo")->setText(QStringLiteral("1"));
        pulsar(d, "btActualizar");
        QCOMPARE(messages.lastText(), QStringLiteral("El maximo debe ser mayor al minimo"));
        QVERIFY(d);
        // Equal is accepted.
        caja(d, "Maximo")->setText(QStringLiteral("1,200"));
        // Both boxes hold the same number in different spellings: the thousands comma is read, and
        // 1,200 equals 1200.00.
        caja(d, "Minimo")->setText(QStringLiteral("1200.00"));
        pulsar(d, "btActualizar");
        QVERIFY(!d);
        QVERIFY(mm->isEnabled());
        // The grid shows the new maximum without being reopened, with a thousands comma that the
        // database value below does not have.
        QCOMPARE(grilla(mm)->item(0, 6)->text(), QStringLiteral("1,200.00"));
        QCOMPARE(q("SELECT concat_ws('|', minimo, maximo) FROM ventasagencias_maxmin WHERE idagencia = 1 AND idpresentacion = 2001"),
                 QStringLiteral("1200.00|1200.00"));
    }

    void thePickerFindsAPresentationAndHandsItToTheForm()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QPointer<QWidget> mm = abrirMM(&menu, agencia);
        // The previous test wrote to agency 1 only, so this agency still has no limits.
        QCOMPARE(grilla(mm)->rowCount(), 0);
        pulsar(mm, "cmdInsertar");
        QPointer<QWidget> p = ventana("frmCat_AgenciasMMAdd");
        QVERIFY(p);
        QCOMPARE(caja(p, "Consulta")->maxLength(), 100);
        QLineEdit* c = buscar(p, QStringLiteral("detergente"));
        QTableWidget* g = grilla(p, "vsArticulos");
        QVERIFY(g->rowCount() > 0);
        QVERIFY(g->isColumnHidden(0));
        QCOMPARE(g->horizontalHeaderItem(4)->text(), QStringLiteral("Marca"));
        foto(p, QStringLiteral("frmCat_AgenciasMMAdd"));
        // The arrow key moves from the search box into the results, so the Return below goes to
        // the grid.
        tecla(c, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), g);
        // Read before Return is pressed, because the picker and its grid are destroyed by the
        // choice.
        const QString presentacion = g->item(0, 0)->text();
        tecla(g, Qt::Key_Return);
        procesarCierre();
        QVERIFY(!p);
        QPointer<QWidget> d = ventana("frmCat_AgenciasMMData");
        QVERIFY(d);
        // The main window waits for the form, not for the picker.
        QVERIFY(!mm->isEnabled());
        // The chosen presentation's id travels in the form's tag.
        QCOMPARE(ui::tag(d), presentacion);
        // A presentation without limits starts with an empty box, not with zero.
        QCOMPARE(caja(d, "Maximo")->text(), QString());
        caja(d, "Minimo")->setText(QStringLiteral("3"));
        caja(d, "Maximo")->setText(QStringLiteral("8.5"));
        pulsar(d, "btActualizar");
        QVERIFY(!d);
        QVERIFY(mm->isEnabled());
        QCOMPARE(grilla(mm)->rowCount(), 1);
        QCOMPARE(grilla(mm)->item(0, 0)->text(), presentacion);
        QCOMPARE(grilla(mm)->item(0, 6)->text(), QStringLiteral("8.50"));
    }

    void aSuggestionAveragesAtMostTwelvePeriods()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QPointer<QWidget> mm = abrirMM(&menu, agencia);
        // Both dates are still empty; the first one is reported.
        pulsar(mm, "cmdGenerar");
        QCOMPARE(messages.lastText(), QStringLiteral("Error en Fecha Inicial"));
        // 31 February has the right shape but is no real date, so it is refused like a missing
        // one.
        fechas(mm, QStringLiteral("01/01/2025"), QStringLiteral("31/02/2025"));
        pulsar(mm, "cmdGenerar");
        QCOMPARE(messages.lastText(), QStringLiteral("Error en Fecha Final"));
        fechas(mm, QStringLiteral("01/01/2025"), QStringLiteral("31/12/2024"));
        pulsar(mm, "cmdGenerar");
        QCOMPARE(messages.lastText(), QStringLiteral("La fecha final debe ser mayor a la inicial"));

        // Thirteen months are refused, twelve accepted.
        mm->findChild<QComboBox*>(QStringLiteral("cbP"))->setCurrentIndex(1);
        // From 1 January 2025 to 1 January 2026 touches thirteen calendar months; the single day
        // in the last one counts as a full period.
        fechas(mm, QStringLiteral("01/01/2025"), QStringLiteral("01/01/2026"));
        pulsar(mm, "cmdGenerar");
        // The count is shown even when it is then refused, so the user can see by how much to
        // shorten the range.
        QCOMPARE(mm->findChild<QLabel*>(QStringLiteral("Periodos"))->text(), QStringLiteral("13"));
        QCOMPARE(messages.lastText(), QStringLiteral("El maximo de peridos posibles de calcular es de 12, cambie su rango de fechas"));
        QVERIFY(abiertos.isEmpty());
        messages.clear();
        fechas(mm, QStringLiteral("01/01/2025"), QStringLiteral("31/12/2025"));
        // A percentage added to the average to get the maximum: 2.00 plus 50% is 3.00.
        caja(mm, "PMaximo")->setText(QStringLiteral("50"));
        pulsar(mm, "cmdGenerar");
        QCOMPARE(mm->findChild<QLabel*>(QStringLiteral("Periodos"))->text(), QStringLiteral("12"));
        QVERIFY(messages.boxes.isEmpty());
        QCOMPARE(abiertos.size(), 1);
        const QVector<QStringList> hoja = platform::readXlsx(abiertos.first());
        QCOMPARE(hoja.at(0), (QStringList{"IdPresentacion", "Codigo", "Articulo", "Presentacion", "Proveedor", "Promedio", "Minimo", "Maximo"}));
        // One heading row plus one row for each presentation sold.
        QCOMPARE(hoja.size(), 3);
        QCOMPARE(hoja.at(1).at(0), QStringLiteral("1001"));
        // Average, minimum and maximum: 24 units over 12 months give 2.00, the minimum equals the
        // average, and the maximum is 3.00.
        QCOMPARE(hoja.at(1).mid(5), (QStringList{"2.00", "2.00", "3.00"}));
        QCOMPARE(hoja.at(2).at(0), QStringLiteral("1002"));
        // 6 units over 12 months give 0.50, and half as much again is 0.75.
        QCOMPARE(hoja.at(2).mid(5), (QStringList{"0.50", "0.50", "0.75"}));

        // Weekly: a single day is one week.
        mm->findChild<QComboBox*>(QStringLiteral("cbP"))->setCurrentIndex(0);
        fechas(mm, QStringLiteral("10/02/2025"), QStringLiteral("10/02/2025"));
        pulsar(mm, "cmdGenerar");
        QCOMPARE(mm->findChild<QLabel*>(QStringLiteral("Periodos"))->text(), QStringLiteral("1"));
        // The 20 units sold that day over one week give 20.00. The 50 typed earlier still applies,
        // hence 30.00.
        QCOMPARE(platform::readXlsx(abiertos.last()).at(1).mid(5), (QStringList{"20.00", "20.00", "30.00"}));
    }

    void aLoadWritesOnlyTheRowsThatKeepTheRules()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QPointer<QWidget> mm = abrirMM(&menu, agencia);
        // Removes what earlier tests left for this agency, so the counts below come from this load
        // alone.
        q(QStringLiteral("DELETE FROM ventasagencias_maxmin WHERE idagencia = %1").arg(agencia));
        // One row keeps the rules with 5 and 5. The second has a minimum above its maximum and the
        // third a minimum of zero, so both are skipped without ending the load.
        elegirArchivo(libro({{1001, "A001", "", "", "", 0, 5, 5}, {1002, "", "", "", "", 0, 6, 5}, {2001, "", "", "", "", 0, 0, 3}}));
        pulsar(mm, "cmdCargar");
        // The first box is the six-line notice about the workbook's layout, shown before anything
        // is read.
        QCOMPARE(messages.boxes.at(0).text.split(QLatin1Char('\r')).size(), 6);
        QCOMPARE(messages.boxes.at(0).title, QStringLiteral("Info"));
        QCOMPARE(messages.lastText(), QStringLiteral("Carga finalizada"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("Info"));
        QVERIFY(mm->isEnabled());
        QCOMPARE(q(QStringLiteral("SELECT string_agg(concat_ws(':', idpresentacion, minimo, maximo, idusuario), ',') FROM ventasagencias_maxmin"
                                  " WHERE idagencia = %1").arg(agencia)),
                 QStringLiteral("1001:5.00:5.00:admin"));
        QCOMPARE(grilla(mm)->rowCount(), 1);

        // What "Descargar" writes is not the load's layout: loaded back, every row is skipped.
        q(QStringLiteral("INSERT INTO ventasagencias_maxmin (idagencia, idpresentacion, minimo, maximo) VALUES (%1, 1002, 1, 9)").arg(agencia));
        // The row was inserted behind the window's back, so its grid must be refilled before the
        // download. The method is called by name, so a rename would not be caught by the compiler.
        QMetaObject::invokeMethod(mm, "GetMM");
        mm->findChild<QPushButton*>(QStringLiteral("cmdDescargar"))->click();
        QCOMPARE(abiertos.size(), 1);
        const QVector<QStringList> descarga = platform::readXlsx(abiertos.first());
        // There is no average column here, so columns G and H hold maximum and user. Read back by
        // the load, 1001 has a minimum of 5.00 and the maximum "admin", which counts as 0.
        QCOMPARE(descarga.at(0), (QStringList{"IdPresentacion", "Codigo", "Articulo", "Presentacion", "Proveedor", "Minimo", "Maximo", "Usuario", "Fecha"}));
        QCOMPARE(descarga.size(), 3);
        // The date is part of the snapshot, so a row whose date changed would show even if its
        // limits stayed the same.
        const QString antes = q(QStringLiteral("SELECT string_agg(concat_ws(':', idpresentacion, minimo, maximo, fecha), ',' ORDER BY 1)"
                                               " FROM ventasagencias_maxmin WHERE idagencia = %1").arg(agencia));
        // Without this the "Carga finalizada" checked below could be the one from the first load.
        messages.clear();
        elegirArchivo(abiertos.first());
        pulsar(mm, "cmdCargar");
        QCOMPARE(messages.lastText(), QStringLiteral("Carga finalizada"));
        QCOMPARE(q(QStringLiteral("SELECT string_agg(concat_ws(':', idpresentacion, minimo, maximo, fecha), ',' ORDER BY 1)"
                                  " FROM ventasagencias_maxmin WHERE idagencia = %1").arg(agencia)),
                 antes);
    }

    void aCancelledOrUnreadableFileEndsTheLoadWithItsReason()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QPointer<QWidget> mm = abrirMM(&menu, agencia);
        // An empty answer is what a cancelled dialog gives.
        print::report::setOpenDialog([](const QString&) -> std::optional<QString> { return std::nullopt; });
        pulsar(mm, "cmdCargar");
        QCOMPARE(messages.lastText(), QString::fromUtf8("Se seleccionó Cancelar."));
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        QCOMPARE(messages.boxes.last().icon, ui::Icon::Critical);
        const QString basura = carpeta.filePath(QStringLiteral("basura.xlsx"));
        QFile f(basura);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("no es un libro");
        // Closing flushes the bytes to disk before the program reads the file.
        f.close();
        elegirArchivo(basura);
        messages.clear();
        pulsar(mm, "cmdCargar");
        // The notice and then the error; no box announces a finished load.
        QCOMPARE(messages.boxes.size(), 2);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        // The window must be usable again after a failed load as well.
        QVERIFY(mm->isEnabled());
    }
};

// Creates a full QApplication, which the widgets in these tests need.
QTEST_MAIN(tst_frmCat_AgenciasMM)
#include "tst_frmCat_AgenciasMM.moc"
