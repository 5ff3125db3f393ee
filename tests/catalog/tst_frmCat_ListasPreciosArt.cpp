/*
 * Drives the price list window through its own actions and checks grid, messages, database and
 * workbook together. One database is built at the start and shared, so what a test writes stays
 * for the next and the declaration order counts: list 9 is added by one test and cut down by the
 * following one. The file dialogs are replaced by callbacks that answer from two member paths, and
 * message boxes are answered by a recorder that must be given its reply before the action runs.
 * Workbook rows and columns count from 0, grid rows from 1.
 */
#include "base/globales.h"
#include "catalog/frmcat_listaspreciosart.h"
#include "catalog/frmcat_listaspreciosart_logica.h"
#include "catalog/frmcat_listaspreciospre.h"
#include "catalog/registro.h"
#include "platform/xlsx.h"
#include "print/report/excel.h"
#include "shell/consultahost.h"
#include "support/decimaltest.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/grilla.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <map>

using namespace consultatest;
using namespace frmCat_ListasPreciosArtLogica;
using testsupport::dec;

namespace {

// The window must own a grid named vsData, since callers use the result without testing it.
ui::Grilla* grilla(QWidget* w) { return w->findChild<ui::Grilla*>(QStringLiteral("vsData")); }

// Triggering runs the connected slots before returning, so a test can look at messages and rows on
// the next line.
void pulsar(QWidget* w, const char* clave) { w->findChild<QAction*>(QLatin1String(clave))->trigger(); }

// Column 3 holds the presentation's id. Rows count from 1, which leaves 0 free to mean that the id
// is not in the grid.
int filaDe(QWidget* w, const QString& sku)
{
    for (int f = 1; f <= grilla(w)->filasDatos(); ++f)
        if (grilla(w)->texto(f, 3) == sku) return f;
    return 0;
}

// Hidden windows are passed over, so one that was closed but not yet destroyed does not count as
// open.
QWidget* abierta(const QString& nombre)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre && w->isVisible()) return w;
    return nullptr;
}

// A second sheet with a formula over the first, as a user adds to the template he keeps.
void agregarHojaResumen(const QString& path)
{
    // The whole archive is held in memory because it is written again from nothing under the same
    // path.
    std::map<QString, QByteArray> partes;
    {
        // The block ends this reader's life, and with it its hold on the file, before the path is
        // opened for writing.
        QuaZip zip(path);
        // A failed check here leaves only this helper; the calling test is marked as failed but
        // runs on.
        QVERIFY(zip.open(QuaZip::mdUnzip));
        for (const QString& n : zip.getFileNameList()) {
            zip.setCurrentFile(n);
            QuaZipFile f(&zip);
            f.open(QIODevice::ReadOnly);
            partes[n] = f.readAll();
        }
    }
    partes["xl/worksheets/sheet2.xml"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<sheetData><row r=\"1\"><c r=\"A1\"><f>SUM(Hoja1!I2:I8)</f><v>0</v></c></row></sheetData></worksheet>";
    // A sheet needs three entries besides its own part: its name in the workbook, the relationship
    // that rId9 points to, and its content type. Without one of them the new part would not be a
    // proper sheet of the book.
    partes["xl/workbook.xml"].replace("</sheets>", "<sheet name=\"Resumen\" sheetId=\"2\" r:id=\"rId9\"/></sheets>");
    partes["xl/_rels/workbook.xml.rels"].replace(
        "</Relationships>",
        "<Relationship Id=\"rId9\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet2.xml\"/></Relationships>");
    // Part names here start from the archive's root, while the relationship's target above is
    // relative to the xl folder.
    partes["[Content_Types].xml"].replace(
        "</Types>",
        "<Override PartName=\"/xl/worksheets/sheet2.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/></Types>");
    // Create mode empties the existing file, so every part read before has to be written back,
    // changed or not.
    QuaZip zip(path);
    QVERIFY(zip.open(QuaZip::mdCreate));
    for (const auto& [n, datos] : partes) {
        QuaZipFile f(&zip);
        f.open(QIODevice::WriteOnly, QuaZipNewInfo(n));
        f.write(datos);
        // The archive takes one open entry at a time, so each is closed before the next begins.
        f.close();
    }
    // Closing writes the archive's directory, without which the file could not be read again.
    zip.close();
}

// Price and minimum of a general list line in zone 0, joined as "16.250000/13.500000" so that one
// comparison covers both. A line that does not exist gives an empty string.
QString precio(const char* sku)
{
    return testsupport::sql(QStringLiteral("SELECT concat(precio, '/', preciominimo) FROM listas_precios_det WHERE idlistaprecios = 0 AND idzona = 0"
                                           " AND idpresentacion = %1").arg(QLatin1String(sku)));
}

// Does nothing unless the environment names a folder, so ordinary runs leave no pictures behind.
void foto(QWidget* w, const QString& nombre)
{
    const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    w->grab().save(carpeta + u'/' + nombre + QStringLiteral(".png"));
}

}  // namespace

// The articles of a system price list: their colours, the price editor, regeneration, removal, and
// the price template exported and imported back.
class tst_frmCat_ListasPreciosArt : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    // Exported books live here and are deleted with the test object.
    QTemporaryDir tmp;
    // The paths the replaced save and open dialogs answer with; empty means that the user
    // cancelled.
    QString guardarEn, abrirDe;

    // Creates the window by name with its arguments, as the shell does, and shows it. The QPointer
    // turns null if the window is destroyed.
    QPointer<frmCat_ListasPreciosArt> abrir(const QString& lista = QStringLiteral("0"), const QString& descripcion = QStringLiteral("LISTA GENERAL"))
    {
        shell::ArgumentosVentana a;
        a.valores = {{QStringLiteral("IDListaPrecios"), lista}, {QStringLiteral("Descripcion"), descripcion}, {QStringLiteral("IdMoneda"), QStringLiteral("Q")}};
        QPointer<frmCat_ListasPreciosArt> w = qobject_cast<frmCat_ListasPreciosArt*>(shell::CrearVentana(QStringLiteral("frmCat_ListasPreciosArt"), a));
        w->show();
        return w;
    }

    // Exports list 0 as the window shows it and answers the file.
    QString exportar(QWidget* w, const QString& nombre)
    {
        // The general list opens without rows, so an empty search has to fill the grid before
        // there is anything to export.
        buscar(w, QString(), QStringLiteral("cConsulta"));
        guardarEn = tmp.filePath(nombre);
        pulsar(w, "Exp");
        // The dialog's answer has no extension and the book is found with one added: "errores" is
        // read back as "errores.xlsx".
        return guardarEn + QStringLiteral(".xlsx");
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        catalog::Registrar();
        // At 12 percent a cost of 10.50 becomes 11.76 with tax, and 20 percent over that is
        // 14.112, the figures expected further down.
        Sesion::gIva = dec("12");
        Sesion::gIdInstalacion = 1;
        // The callback reads the member when the dialog is asked for, so a test can change the
        // path after this is installed.
        print::report::setSaveDialog([this](const QString&, const QString&) -> std::optional<QString> {
            if (guardarEn.isEmpty()) return std::nullopt;
            return guardarEn;
        });
        print::report::setOpenDialog([this](const QString&) -> std::optional<QString> {
            if (abrirDe.isEmpty()) return std::nullopt;
            return abrirDe;
        });
    }
    // Signing in again before each test undoes the change of user that some of them make.
    void init()
    {
        messages.clear();
        testsupport::entrar(QStringLiteral("admin"));
    }
    // Runs after a failed test too, so no leftover window can be found by name in the next one.
    void cleanup() { cerrarTodo(); }

    // An invalid QColor stands for a price left in the normal colour.
    void pricesAreColouredAgainstCostAndTheMinimumMargin_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QColor>("color");
        QTest::newRow("above both") << "15" << QColor();
        // Both limits are inclusive: exactly 14.112 is already blue, and exactly 11.76 is already
        // red.
        QTest::newRow("at the price of the minimum margin") << "14.112" << QColor(0, 0, 255);
        QTest::newRow("at the cost with tax") << "11.76" << QColor(255, 0, 0);
        // A price of 1 is under both limits and comes out red, so the cost outranks the margin.
        QTest::newRow("under both") << "1" << QColor(255, 0, 0);
        QTest::newRow("no value") << "" << QColor();
    }

    void pricesAreColouredAgainstCostAndTheMinimumMargin()
    {
        QFETCH(QString, valor);
        QFETCH(QColor, color);
        Linea l;
        l.precioMM = dec("14.112");
        l.costoConIva = dec("11.76");
        // An empty text becomes no value at all rather than zero, which would be painted red.
        const auto v = valor.isEmpty() ? std::nullopt : std::optional<base::Decimal>(dec(qPrintable(valor)));
        QCOMPARE(ColorPrecio(v, l), color);
    }

    // The general list is long: it is read when asked, not when the window opens.
    void theGeneralListLoadsOnRequest()
    {
        auto w = abrir();
        QCOMPARE(grilla(w)->filasDatos(), 0);
        // Typed letters turn to capitals.
        auto* cConsulta = w->findChild<QLineEdit*>(QStringLiteral("cConsulta"));
        cConsulta->setFocus();
        QTest::keyClicks(cConsulta, QStringLiteral("detergente"));
        QCOMPARE(cConsulta->text(), QStringLiteral("DETERGENTE"));
        tecla(cConsulta, Qt::Key_Return);
        QCOMPARE(grilla(w)->filasDatos(), 2);
        const int f = filaDe(w, QStringLiteral("1001"));
        QStringList fila;
        for (int c = 1; c <= 13; ++c) fila << grilla(w)->texto(f, c);
        fila[0].clear();  // the line's key is the database's
        // After the supplier come cost, price, minimum, price at the minimum margin and cost with
        // tax, each with four decimals.
        QCOMPARE(fila, (QStringList{"", "0", "1001", "A001", "DETERGENTE EN POLVO", "BOLSA 1 KG", "QUIMICA NACIONAL", "10.5000", "15.0000", "13.5000",
                                    "14.1120", "11.7600", "0"}));
        // The minimum is under the price at family 1's 20 % margin; the price is not.
        QCOMPARE(grilla(w)->colorTexto(f, kColMinimo), QColor(0, 0, 255));
        // 13.50 lies between 11.76 and 14.112 and is blue; 15 is over both and keeps the normal
        // colour.
        QVERIFY(!grilla(w)->colorTexto(f, kColPrecio).isValid());
        buscar(w, QStringLiteral("CLORO"), QStringLiteral("cConsulta"));
        QCOMPARE(grilla(w)->colorTexto(filaDe(w, QStringLiteral("5001")), kColPrecio), QColor(255, 0, 0));
        foto(w, QStringLiteral("frmCat_ListasPreciosArt"));
        QVERIFY(!grilla(w)->columnaOculta(kColCosto));

        // In installation 23 the code column shows the barcode; without the right to costs there is no cost.
        Sesion::gIdInstalacion = 23;
        // User and installation are changed before the second window is created, while the first
        // stays open as it was.
        testsupport::entrar(QStringLiteral("ventas1"));
        auto otra = abrir();
        buscar(otra, QStringLiteral("1001"), QStringLiteral("cConsulta"));
        QCOMPARE(grilla(otra)->texto(1, 4), QStringLiteral("7401234500015"));
        QVERIFY(grilla(otra)->columnaOculta(kColCosto));
        // The cost is missing from the cell as well, so showing the column again would not reveal
        // it.
        QCOMPARE(grilla(otra)->texto(1, kColCosto), QString());
        // The installation is global to the process, and later tests count on the usual one.
        Sesion::gIdInstalacion = 1;
    }

    // The test emits the editor's signal itself, so the row must take its texts from the signal's
    // arguments, price first and minimum second.
    void theEditorWritesItsPricesBackIntoTheRow()
    {
        auto w = abrir();
        buscar(w, QStringLiteral("ACEITE"), QStringLiteral("cConsulta"));
        const int f = filaDe(w, QStringLiteral("2001"));
        grilla(w)->seleccionar(f);
        QTest::keyClick(grilla(w), Qt::Key_Return);
        auto* editor = qobject_cast<frmCat_ListasPreciosPre*>(abierta(QStringLiteral("frmCat_ListasPreciosPre")));
        QVERIFY(editor);
        QVERIFY(!w->isEnabled());
        emit editor->guardado(QStringLiteral("21.0000"), QStringLiteral("19.0000"));
        editor->close();
        // Closing is finished through the event loop; only then is the list window enabled again.
        procesarCierre();
        QVERIFY(w->isEnabled());
        QCOMPARE(grilla(w)->texto(f, kColPrecio), QStringLiteral("21.0000"));
        QCOMPARE(grilla(w)->texto(f, kColMinimo), QStringLiteral("19.0000"));
    }

    void regeneratingTheGeneralListAsksFirst()
    {
        // Taking a line out gives the regeneration something to put back.
        testsupport::sql(QStringLiteral("DELETE FROM listas_precios_det WHERE idlistaprecios = 0 AND idpresentacion = 5001"));
        auto w = abrir();
        // The reply is set before the action because the question is asked and answered inside it.
        messages.answer(ui::Answer::No);
        pulsar(w, "N");
        QCOMPARE(messages.lastTitle(), QStringLiteral("ACTUALIZAR?"));
        QCOMPARE(messages.lastText(), QStringLiteral("SE DETECTO QUE ESTA ES LA LISTA DE PRECIOS GENERAL, DESEA ACTUALIZAR LOS REGISTROS"));
        QCOMPARE(precio("5001"), QString());
        messages.answer(ui::Answer::Yes);
        pulsar(w, "N");
        QCOMPARE(messages.lastText(), QStringLiteral("ACTUALIZACION FINALIZADA EXITOSAMENTE"));
        // The line returns with zeros, not with the price it had before it was deleted.
        QCOMPARE(precio("5001"), QStringLiteral("0.000000/0.000000"));
        QCOMPARE(precio("5002"), QStringLiteral("0.000000/0.000000"));
        // The window opened empty and no search was made, so these rows were loaded by the
        // regeneration itself.
        QVERIFY(grilla(w)->filasDatos() >= 8);
        QCOMPARE(grilla(w)->filaActual(), 1);
        // For the general list the same action must not open the picker that other lists use.
        QVERIFY(!abierta(QStringLiteral("frmCat_ListasPreciosCliNew")));
    }

    // Another system list adds articles through the picker, which binds them and leaves their
    // description in the search box.
    void anotherSystemListAddsArticlesThroughThePicker()
    {
        // The list stays in the database, and the removal test below works on the lines added
        // here.
        testsupport::sql(QStringLiteral("INSERT INTO listas_precios (idlistaprecios, sistema, descripcion, idmoneda) VALUES (9, 1, 'LISTA DE EXPORTACION', 'Q')"));
        auto w = abrir(QStringLiteral("9"), QStringLiteral("LISTA DE EXPORTACION"));
        QCOMPARE(grilla(w)->filasDatos(), 0);
        pulsar(w, "N");
        QWidget* picker = abierta(QStringLiteral("frmCat_ListasPreciosCliNew"));
        QVERIFY(picker);
        QVERIFY(!w->isEnabled());
        buscar(picker, QStringLiteral("ACEITE"), QStringLiteral("cConsulta"));
        auto* lista = picker->findChild<QTreeWidget*>(QStringLiteral("lvData"));
        QCOMPARE(lista->topLevelItemCount(), 1);
        tecla(lista, Qt::Key_Return);
        procesarCierre();
        QVERIFY(w->isEnabled());
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("cConsulta"))->text(), QStringLiteral("ACEITE VEGETAL"));
        // One article was picked but two lines appear, since both of its presentations, 2001 and
        // 2002, are added.
        QCOMPARE(grilla(w)->filasDatos(), 2);
    }

    void removingALineAsksWithItsNames()
    {
        // Unlike the general list, this one is read on opening, so its rows can be looked up
        // without a search.
        auto w = abrir(QStringLiteral("9"), QStringLiteral("LISTA DE EXPORTACION"));
        pulsar(w, "E");
        QVERIFY(messages.boxes.isEmpty());  // no row is current yet
        grilla(w)->seleccionar(filaDe(w, QStringLiteral("2002")));
        messages.answer(ui::Answer::Yes);
        pulsar(w, "E");
        QCOMPARE(messages.lastTitle(), QStringLiteral("ELIMINAR?"));
        QCOMPARE(messages.lastText(), QStringLiteral("DESEA ELIMINAR LA PRESENTACION >>A002 ACEITE VEGETAL GALON 3.785 LT << DE ESTA LISTA DE PRECIOS?"));
        QCOMPARE(grilla(w)->filasDatos(), 1);
        // The surviving id shows that the delete reached the database and took only the chosen
        // line.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT string_agg(idpresentacion::text, ',') FROM listas_precios_det WHERE idlistaprecios = 9")),
                 QStringLiteral("2001"));
    }

    // Export, two prices changed in the file, import with a reason: those two lines change, every
    // row is painted lime and the user's other sheet and its formula stay.
    void theTemplateGoesOutAndComesBack()
    {
        auto w = abrir();
        const QString archivo = exportar(w, QStringLiteral("Lista de Precios"));
        QCOMPARE(messages.lastText(), QStringLiteral("Archivo Generado"));
        // Row 0 is the heading. Column 1 is the list, 2 the presentation, 7 the cost, 8 the price
        // and 9 the minimum.
        const auto hoja = platform::readXlsxSheet(archivo);
        QVERIFY(hoja);
        QCOMPARE(hoja->cell(0, 1).text, QStringLiteral("IdListaPrecios"));
        QCOMPARE(hoja->cell(0, 8).text, QStringLiteral("Precio"));
        // Data begins at row 1, so 0 can mean not found.
        int filas = 0, fila1001 = 0, fila2002 = 0;
        for (int r = 1; r < hoja->rowCount(); ++r) {
            ++filas;
            if (hoja->cell(r, 2).text == u"1001") fila1001 = r;
            if (hoja->cell(r, 2).text == u"2002") fila2002 = r;
        }
        QVERIFY(fila1001 && fila2002);
        QCOMPARE(*hoja->cell(fila1001, 8).number(), dec("15"));
        QCOMPARE(*hoja->cell(fila1001, 7).number(), dec("10.5"));

        platform::XlsxPatch cambio;
        QVERIFY(cambio.open(archivo));
        cambio.setValue(0, fila1001, 8, 16.25);
        cambio.setValue(0, fila2002, 8, QStringLiteral("72.50"));  // typed as text
        cambio.setValue(0, fila2002, 9, 65);
        QVERIFY(cambio.save());
        // Runs after the save because both steps rewrite the same file.
        agregarHojaResumen(archivo);

        // Five letters are refused and the six of AJUSTE pass. No file is set yet, so getting this
        // message and not the cancel one shows that the reason is checked before a file is asked
        // for.
        messages.answerInput(QStringLiteral("CORTO"));
        pulsar(w, "Imp");
        QCOMPARE(messages.lastText(), QStringLiteral("Debe ingresar un motivo de cambio"));
        abrirDe = archivo;
        messages.clear();
        messages.answerInput(QStringLiteral("AJUSTE"));
        pulsar(w, "Imp");
        QCOMPARE(messages.boxes.size(), 3);
        QCOMPARE(messages.boxes[1].text, QStringLiteral("El archivo de Excel debe cumplir con la plantilla descargada.\r"));
        QCOMPARE(messages.lastText(), QStringLiteral("Carga finalizada"));
        QVERIFY(w->isEnabled());

        // Only the price was edited in this row, so its minimum stays at 13.50.
        QCOMPARE(precio("1001"), QStringLiteral("16.250000/13.500000"));
        QCOMPARE(precio("2002"), QStringLiteral("72.500000/65.000000"));
        QCOMPARE(precio("1002"), QStringLiteral("170.000000/155.000000"));
        // The history gains one entry for each row sent, including those whose prices did not
        // change.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM listas_precios_historial WHERE origen = '09' AND notas = 'AJUSTE'")),
                 QString::number(filas));
        // The colours are written into the file, so it has to be read again to see them.
        const auto pintada = platform::readXlsxSheet(archivo);
        for (int r = 1; r <= filas; ++r)
            for (int c = 0; c <= 9; ++c) QVERIFY2(pintada->cell(r, c).fillIndex == kCargada, qPrintable(QStringLiteral("%1,%2").arg(r).arg(c)));
        // The paint stops at the data: the heading and the first column past the minimum keep
        // their fill.
        QCOMPARE(pintada->cell(0, 0).fillIndex, 0);
        QCOMPARE(pintada->cell(1, 10).fillIndex, 0);
        QCOMPARE(platform::xlsxSheetNames(archivo), (QStringList{"Hoja1", "Resumen"}));
        QCOMPARE(platform::readXlsxSheet(archivo, 1)->cell(0, 0).formula, QStringLiteral("SUM(Hoja1!I2:I8)"));
    }

    // A row of another list is not sent and is painted red; a cell that is not a number stops the
    // import after the rows before it.
    void rowsThatCannotLoadArePaintedRed()
    {
        auto w = abrir();
        const QString archivo = exportar(w, QStringLiteral("errores"));
        platform::XlsxPatch cambio;
        QVERIFY(cambio.open(archivo));
        cambio.setValue(0, 1, 1, 1);                                   // row 2: list 1
        cambio.setValue(0, 2, 8, 99);                                  // row 3: a new price
        cambio.setValue(0, 3, 9, 1000);                                // row 4: a minimum over its price
        cambio.setValue(0, 4, 8, QStringLiteral("quince"));            // row 5: not a number
        QVERIFY(cambio.save());
        const auto antes = platform::readXlsxSheet(archivo);
        // Ids are taken by position, so the test does not depend on the order of the export. The
        // names follow the sheet's own numbering: sku6 is index 5, the first row after the bad
        // cell.
        const QString sku2 = antes->cell(1, 2).text, sku3 = antes->cell(2, 2).text, sku6 = antes->cell(5, 2).text;
        const QString precio2 = precio(qPrintable(sku2)), precio6 = precio(qPrintable(sku6));

        abrirDe = archivo;
        messages.clear();
        messages.answerInput(QStringLiteral("SEGUNDO AJUSTE"));
        pulsar(w, "Imp");
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        QCOMPARE(messages.boxes.last().icon, ui::Icon::Critical);
        // Index 4 is row 5 and index 8 is column I, hence I5.
        QCOMPARE(messages.lastText(), QStringLiteral("La celda I5 no contiene un numero: quince"));
        QVERIFY(w->isEnabled());
        const auto pintada = platform::readXlsxSheet(archivo);
        QCOMPARE(pintada->cell(1, 0).fillIndex, kRechazada);
        QCOMPARE(pintada->cell(2, 9).fillIndex, kCargada);
        QCOMPARE(pintada->cell(3, 0).fillIndex, kRechazada);
        // The row that stopped the import is left unpainted, unlike the refused ones before it.
        QCOMPARE(pintada->cell(4, 0).fillIndex, 0);
        QCOMPARE(precio(qPrintable(sku2)), precio2);
        // Rows before the fault stay written; nothing is rolled back when the import stops.
        QVERIFY(precio(qPrintable(sku3)).startsWith(QStringLiteral("99.000000/")));
        QCOMPARE(precio(qPrintable(sku6)), precio6);

        // Without the bad cell the run ends telling of its errors.
        QVERIFY(cambio.open(archivo));
        // The book is opened afresh because the import painted it. Rows 2 and 4 are still wrong,
        // so the run reaches its end but reports errors.
        cambio.setValue(0, 4, 8, 12);
        QVERIFY(cambio.save());
        messages.clear();
        messages.answerInput(QStringLiteral("SEGUNDO AJUSTE"));
        pulsar(w, "Imp");
        QCOMPARE(messages.lastText(), QStringLiteral("Se detectaron errores en la carga, revise su plantilla"));
    }

    void anEmptyTemplateLoadsNothing()
    {
        platform::Xlsx vacia;
        vacia.setText(0, 0, QStringLiteral("IdTabla"));
        // The row has content but no presentation, so nothing is sent, and the ending is the same
        // as for a good load.
        vacia.setText(1, 4, QStringLiteral("sin presentacion"));
        abrirDe = tmp.filePath(QStringLiteral("vacia.xlsx"));
        QVERIFY(vacia.save(abrirDe));
        const QString antes = testsupport::sql(QStringLiteral("SELECT count(*) FROM listas_precios_historial"));
        auto w = abrir();
        messages.answerInput(QStringLiteral("NADA QUE CARGAR"));
        pulsar(w, "Imp");
        QCOMPARE(messages.lastText(), QStringLiteral("Carga finalizada"));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM listas_precios_historial")), antes);

        // A cancelled dialog is an error of its own.
        abrirDe.clear();
        // The reason is asked for before the file, so it needs an answer even when the dialog is
        // cancelled.
        messages.answerInput(QStringLiteral("NADA QUE CARGAR"));
        pulsar(w, "Imp");
        QCOMPARE(messages.lastText(), QString::fromUtf8("Se seleccionó Cancelar."));
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
    }

    void aTemplateWithoutTheRightToCostsCarriesNone()
    {
        testsupport::entrar(QStringLiteral("ventas1"));
        auto w = abrir();
        const QString archivo = exportar(w, QStringLiteral("sin costos"));
        const auto hoja = platform::readXlsxSheet(archivo);
        // At least two data rows are required, or the loop below could pass without checking
        // anything.
        QVERIFY(hoja && hoja->rowCount() > 2);
        // The heading stays although the cells are empty, so the column keeps its place.
        QCOMPARE(hoja->cell(0, 7).text, QStringLiteral("Costo (Sin IVA)"));
        for (int r = 1; r < hoja->rowCount(); ++r) QVERIFY(hoja->cell(r, 7).isEmpty());
        guardarEn.clear();
        pulsar(w, "Exp");
        QCOMPARE(messages.lastText(), QString::fromUtf8("Se seleccionó Cancelar."));
    }
};

// Builds the QApplication that widgets need. The moc include follows because the Q_OBJECT class is
// declared in this source.
QTEST_MAIN(tst_frmCat_ListasPreciosArt)
#include "tst_frmCat_ListasPreciosArt.moc"
