/*
 * Drives the internal customer windows as a user would, through the menu option, toolbar keys,
 * boxes and grids, and checks the outcome in the windows, the recorded messages and the database.
 * The database is built once and keeps its changes from test to test, so the order of the slots
 * matters: the import test leaves a margin for 2002 that the last test expects to find. Qt Test
 * runs the slots in the order they are declared. The file dialog and the program that opens
 * exported files are replaced, so nothing waits for a person.
 */
#include "base/globales.h"
#include "customers/catalogos.h"
#include "customers/registro.h"
#include "platform/abrir.h"
#include "platform/xlsx.h"
#include "print/report/excel.h"
#include "shell/registro.h"
#include "shell/zconsultas.h"
#include "shell/zconsultas2.h"
#include "shell/zlog.h"
#include "support/messagerecorder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>

using namespace consultatest;
using namespace catalogos;

// Internal customers: the list, the customer's record with its change log, and its product list with
// the margin template.
class tst_frmCat_ClienteInterno : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    // Holds the workbooks the tests write themselves; Qt deletes the folder with the test object.
    QTemporaryDir carpeta;
    // Paths handed to the replaced opener, in order. The export test takes its workbook from here.
    QStringList abiertos;

    // Makes the open dialog return this path at once. The path is captured by value, so it
    // outlives the caller's string, and it stays in force until another is set or cleanup()
    // removes it.
    static void elegirArchivo(const QString& archivo)
    {
        print::report::setOpenDialog([archivo](const QString&) -> std::optional<QString> { return archivo; });
    }
    // Opens the list, looks up customer 00004 by its code instead of by a fixed row, and opens its
    // products with "P". The result is null if the window did not appear, which callers can test.
    QPointer<QWidget> productos(QWidget* menu)
    {
        QPointer<QWidget> con = opcion("VC22", menu);
        grilla(con)->setCurrentCell(int(columna(grilla(con), 0).indexOf(QStringLiteral("00004"))), 0);
        pulsar(con, "P");
        return ventana("frmCat_ClienteInternoDet");
    }
    // Finds a top-level window by its class. The visibility test skips windows that are closed but
    // not yet destroyed; null means none is showing.
    template <typename T>
    static T* visible()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* z = qobject_cast<T*>(w); z && z->isVisible()) return z;
        return nullptr;
    }

private slots:
    // Runs once for the whole class. The two margins inserted here, 12.5 for 1001 and 7.25 for
    // 2001, are the starting point of the product list tests.
    void initTestCase()
    {
        testsupport::freshDatabase();
        customers::Registrar();
        q("INSERT INTO clienteinterno_margenes (idcliente, idpresentacion, margen, idusuariomodifica) VALUES"
          " ('00004', 1001, 12.5, 'admin'), ('00004', 2001, 7.25, 'admin')");
        // An export would otherwise start the desktop's spreadsheet program. The path is noted and
        // true is returned, as if the file had been opened.
        platform::FijarAbridor([this](const QString& a) {
            abiertos << a;
            return true;
        });
    }
    // Messages and opened paths are checked by position and by count, so both lists must start
    // empty in each test.
    void init()
    {
        messages.clear();
        abiertos.clear();
    }
    // Closes what a test left open, even after a failed check, and drops the dialog stub so that
    // the next test cannot pick up an old file.
    void cleanup()
    {
        cerrarTodo();
        print::report::setOpenDialog({});
    }

    // Saves the same customer twice, first untouched and then with a new margin and state, and
    // compares the log after each save.
    void aChangeLogsEachSentenceAndAnUnchangedSaveLogsNothing()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QPointer<QWidget> con = opcion("VC22", &menu);
        QCOMPARE(con->windowTitle(), QStringLiteral("Cliente Interno"));
        QCOMPARE(fila0(con), (QStringList{"00004", "FERRETERIA O'HARA", "A", "10.00"}));
        QVERIFY(!accion(con, "E")->isEnabled());
        foto(con, QStringLiteral("frmCat_ClienteInternoCon"));
        // Counting before and after the untouched save shows that no log row was added, whatever
        // the database already held.
        const QString logs = QStringLiteral("SELECT count(*) FROM clienteinterno_log WHERE idcliente = '00004'");
        const QString antes = q(logs);

        pulsar(con, "M");
        QPointer<QWidget> d = ventana("frmCat_ClienteInternoData");
        QVERIFY(!caja(d, "IdCliente")->isEnabled());
        QCOMPARE(caja(d, "Cliente")->text(), QStringLiteral("FERRETERIA O'HARA"));
        QCOMPARE(caja(d, "Margen")->text(), QStringLiteral("10.00"));
        QVERIFY(d->findChild<QComboBox*>(QStringLiteral("SoloLista"))->currentText().startsWith(QStringLiteral("NO - ")));
        foto(d, QStringLiteral("frmCat_ClienteInternoData"));
        boton(d, "btActualizar");
        // A QPointer turns null when its object is destroyed, so this proves that the save closed
        // the window for good.
        QVERIFY(!d);
        QCOMPARE(q(logs), antes);

        pulsar(con, "M");
        d = ventana("frmCat_ClienteInternoData");
        // The margin is typed with one decimal on purpose: the log must quote it as typed, [12.5],
        // while the list shows it formatted as 12.50.
        caja(d, "Margen")->setText(QStringLiteral("12.5"));
        d->findChild<QCheckBox*>(QStringLiteral("chkEstado"))->setChecked(false);
        boton(d, "btActualizar");
        QVERIFY(!d);
        // The highest idtabla is taken as the latest entry. Both changes must be in that single
        // row, joined by a comma.
        QCOMPARE(q("SELECT log FROM clienteinterno_log WHERE idcliente = '00004' ORDER BY idtabla DESC LIMIT 1"),
                 QStringLiteral("El usuario modifico el margen de [10.00] a [12.5], El usuario modifico el estado de [A] a [I]."));
        QCOMPARE(fila0(con), (QStringList{"00004", "FERRETERIA O'HARA", "I", "12.50"}));

        // The log window lists it under the customer's caption.
        pulsar(con, "L");
        QPointer<zLog> log = visible<zLog>();
        QVERIFY(log);
        QCOMPARE(log->windowTitle(), QStringLiteral("Log de cambios del cliente: 00004 - FERRETERIA O'HARA"));
        log->close();
        // The list is enabled again only once the closing of the log window has been processed.
        procesarCierre();
        QVERIFY(con->isEnabled());
    }

    // Tries to save with no customer chosen, then picks one in the same window and saves again.
    void aNewInternalCustomerIsNotCheckedByTheWindow()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QPointer<QWidget> con = opcion("VC22", &menu);
        pulsar(con, "N");
        QPointer<QWidget> d = ventana("frmCat_ClienteInternoData");
        boton(d, "btActualizar");
        QCOMPARE(messages.lastText(), QStringLiteral("DEBE SELECCIONAR UN CLIENTE"));
        // The refused save must leave the window open, since the rest of the test goes on in it.
        QVERIFY(d);
        // F1 picks the customer.
        tecla(caja(d, "IdCliente"), Qt::Key_F1);
        QPointer<zConsultas> l = visible<zConsultas>();
        QVERIFY(l);
        QTreeWidget* lista = l->findChild<QTreeWidget*>(QStringLiteral("lvData"));
        buscar(l, QStringLiteral("ESTRELLA"));
        lista->setCurrentItem(lista->topLevelItem(0));
        // Return on the selected row takes the customer, and both the code and the name must then
        // be filled in from it.
        tecla(lista, Qt::Key_Return);
        procesarCierre();
        QCOMPARE(caja(d, "IdCliente")->text(), QStringLiteral("00001"));
        QCOMPARE(caja(d, "Cliente")->text(), QStringLiteral("COMERCIAL LA ESTRELLA, S.A."));
        caja(d, "Margen")->setText(QStringLiteral("5"));
        boton(d, "btActualizar");
        QVERIFY(!d);
        // Only the customer and the margin were entered; state A, list option 0 and the user are
        // what the save adds itself. The margin 5 reads back with four decimals.
        QCOMPARE(q("SELECT concat_ws('|', margen, estado, sololista, idusuariocrea) FROM clienteinterno WHERE idcliente = '00001'"),
                 QStringLiteral("5.0000|A|0|admin"));
        QCOMPARE(q("SELECT count(*) FROM clienteinterno_log WHERE idcliente = '00001'"), QStringLiteral("0"));
    }

    // Sends the exported workbook straight back through the import, so the columns written by one
    // must be those read by the other.
    void anExportedTemplateImportedUnchangedRewritesEachMargin()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QPointer<QWidget> det = productos(&menu);
        QVERIFY(det);
        QCOMPARE(det->findChild<QLabel*>(QStringLiteral("IdCliente"))->text(), QStringLiteral("00004"));
        QCOMPARE(columna(grilla(det), 1), (QStringList{"1001", "2001"}));
        QCOMPARE(columna(grilla(det), 6), (QStringList{"12.5000", "7.2500"}));
        foto(det, QStringLiteral("frmCat_ClienteInternoDet"));
        pulsar(det, "Exp");
        QCOMPARE(abiertos.size(), 1);
        const QVector<QStringList> hoja = platform::readXlsx(abiertos.first());
        QCOMPARE(hoja.at(0).first(), QStringLiteral("SKU"));
        QCOMPARE(hoja.at(0).at(5), QStringLiteral("(%) de Margen"));
        // One heading row and one row for each of the two margins. The margin heading sits at
        // index 5 of the sheet, although the grid shows the margin in column 6.
        QCOMPARE(hoja.size(), 3);

        const QString marcas = QStringLiteral("SELECT string_agg(concat_ws(':', idpresentacion, margen), ',' ORDER BY idpresentacion) FROM clienteinterno_margenes WHERE idcliente = '00004'");
        const QString antes = q(marcas);
        // Equal margins would look the same whether they were rewritten or not. Marking both rows
        // with another user makes the rewrite visible: the final query gives "admin" alone only if
        // neither row still says "nadie".
        q("UPDATE clienteinterno_margenes SET idusuariomodifica = 'nadie' WHERE idcliente = '00004'");
        elegirArchivo(abiertos.first());
        pulsar(det, "Imp");
        // The notice about the template is the first box of an import, and its closing carriage
        // return is part of the compared text.
        QCOMPARE(messages.boxes.at(0).text, QStringLiteral("El archivo de Excel debe cumplir con la plantilla descargada.\r"));
        QCOMPARE(messages.lastText(), QStringLiteral("Carga finalizada"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("Info"));
        QCOMPARE(q(marcas), antes);
        QCOMPARE(q("SELECT string_agg(DISTINCT idusuariomodifica, ',') FROM clienteinterno_margenes WHERE idcliente = '00004'"), QStringLiteral("admin"));
    }

    // Covers three imports in a row: one that ends before its first product, one with a bad
    // margin, and one cancelled in the dialog.
    void anImportWhoseFirstSkuIsEmptyWritesNothing()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QPointer<QWidget> det = productos(&menu);
        platform::Xlsx x;
        x.setText(0, 0, QStringLiteral("SKU"));
        // Index 1, the first row after the headings, is left without a SKU. The import takes that
        // as the end of the sheet, so 1002 at index 2 is not reached, and the load still counts as
        // finished.
        x.set(2, 0, 1002);
        x.set(2, 5, 9);
        const QString archivo = carpeta.filePath(QStringLiteral("vacia.xlsx"));
        QVERIFY(x.save(archivo));
        const QString antes = q("SELECT count(*) FROM clienteinterno_log");
        elegirArchivo(archivo);
        pulsar(det, "Imp");
        QCOMPARE(messages.lastText(), QStringLiteral("Carga finalizada"));
        QCOMPARE(q("SELECT count(*) FROM clienteinterno_log"), antes);

        // A bad margin fails its row only; a cancelled dialog stops at once.
        platform::Xlsx y;
        // This row is at index 1 and the message calls it row 2, because it counts as the
        // spreadsheet does, from one.
        y.set(1, 0, 1002);
        y.setText(1, 5, QStringLiteral("doce"));
        y.set(2, 0, 2002);
        y.set(2, 5, 4);
        const QString otro = carpeta.filePath(QStringLiteral("mala.xlsx"));
        QVERIFY(y.save(otro));
        messages.clear();
        elegirArchivo(otro);
        pulsar(det, "Imp");
        // Box 0 is the notice about the template, so the complaint about the margin is box 1.
        QCOMPARE(messages.boxes.at(1).text, QStringLiteral("El margen de la fila 2 no es un valor numerico"));
        QCOMPARE(messages.boxes.at(1).icon, ui::Icon::Critical);
        QCOMPARE(messages.lastText(), QStringLiteral("Carga finalizada"));
        // 2002 was stored although the row before it failed. The absence of 1002 shows that
        // neither the bad row nor the earlier sheet wrote it.
        QCOMPARE(q("SELECT string_agg(idpresentacion::text, ',' ORDER BY idpresentacion) FROM clienteinterno_margenes WHERE idcliente = '00004'"),
                 QStringLiteral("1001,2001,2002"));
        QCOMPARE(grilla(det)->rowCount(), 3);
        messages.clear();
        // An empty optional is how the dialog reports a cancel. Just two boxes are expected, the
        // notice and the cancel text, so no end of load is announced.
        print::report::setOpenDialog([](const QString&) -> std::optional<QString> { return std::nullopt; });
        pulsar(det, "Imp");
        QCOMPARE(messages.boxes.size(), 2);
        QCOMPARE(messages.lastText(), QString::fromUtf8("Se seleccionó Cancelar."));
        QVERIFY(det->isEnabled());
    }

    // Starts from 2002, which the import test stored, and ends with 1001 deleted.
    void linesAreAddedThroughTheLookupAndDeleted()
    {
        HostVentana menu(QStringLiteral("frmMenu"));
        QPointer<QWidget> det = productos(&menu);
        QCOMPARE(columna(grilla(det), 1), (QStringList{"1001", "2001", "2002"}));
        pulsar(det, "N");
        QPointer<zConsultas2> l = visible<zConsultas2>();
        QVERIFY(l);
        QVERIFY(!det->isEnabled());
        buscar(l, QStringLiteral("1002"));
        QTableWidget* g = grilla(l);
        QCOMPARE(g->item(0, 0)->text(), QStringLiteral("1002"));
        // The margin is asked for as soon as the product is taken, so the answer has to be ready
        // before Return is pressed.
        messages.answerInput(QStringLiteral("3.5"));
        g->setCurrentCell(0, 0);
        tecla(g, Qt::Key_Return);
        procesarCierre();
        QVERIFY(!l);
        QVERIFY(det->isEnabled());
        // The added product comes last even though 1002 is lower than 2001, so its margin is read
        // from row 3.
        QCOMPARE(columna(grilla(det), 1), (QStringList{"1001", "2001", "2002", "1002"}));
        QCOMPARE(grilla(det)->item(3, 6)->text(), QStringLiteral("3.5000"));

        grilla(det)->setCurrentCell(0, 1);
        // The answer is set before "E", which asks its question at once. Row 0 is 1001, the line
        // that must be gone afterwards.
        messages.answer(ui::Answer::Yes);
        pulsar(det, "E");
        QCOMPARE(messages.boxes.last().text, QStringLiteral("Desea eliminar el registro seleccionado?"));
        QCOMPARE(messages.boxes.last().title, QStringLiteral("Eliminar?"));
        QCOMPARE(columna(grilla(det), 1), (QStringList{"2001", "2002", "1002"}));
    }

private:
    // Reads the grid's first row as text, one entry for each column, so that a whole customer can
    // be compared at once. The grid must have a row with an item in every cell.
    static QStringList fila0(QWidget* w)
    {
        QStringList c;
        for (int i = 0; i < grilla(w)->columnCount(); ++i) c << grilla(w)->item(0, i)->text();
        return c;
    }
};

// These tests create widgets, so they need the full QApplication that this macro sets up.
QTEST_MAIN(tst_frmCat_ClienteInterno)
#include "tst_frmCat_ClienteInterno.moc"
