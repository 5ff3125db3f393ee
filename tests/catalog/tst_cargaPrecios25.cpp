/*
 * Drives the negotiated-price import through its real window: a test writes a workbook, puts its
 * path in abrirDe, and cargar() triggers the window's XLS action, whose file dialog is replaced by
 * a function that returns that path. The outcome is then read from three places: the recorded
 * messages, the same workbook opened again from disk, and the price-list tables. The database is
 * created once, so lines filed by one test are still there for the next, and the tests that expect
 * nothing to be filed compare counts taken before and after.
 */
#include "base/globales.h"
#include "catalog/cargaprecios25.h"
#include "catalog/frmcat_listaspreciocon.h"
#include "catalog/frmcat_listaspreciosesp.h"
#include "catalog/frmcat_listaspreciosesp_logica.h"
#include "catalog/registro.h"
#include "platform/xlsx.h"
#include "print/report/excel.h"
#include "shell/consultahost.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/grilla.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <map>

using namespace consultatest;
using namespace CargaPrecios25;

namespace {

// The template: an instructions sheet first, the agreements on the second.
void plantilla(const QString& path, const QList<QVariantList>& filas)
{
    // The agreements are first saved as a workbook with one sheet. The package is then unpacked,
    // given the instructions sheet by hand and packed again under the same path.
    platform::Xlsx datos;
    const QStringList titulos{"", "CLIENTE", "NOMBRE", "SKU", "ARTICULO", "PRESENTACION", "PESO", "DESDE", "HASTA", "KG MES",
                              "KG TOTAL", "", "PRECIO ANTERIOR", "", "PRECIO AUTORIZADO", "COSTO RECOMPRA", "COMENTARIOS", "", "", "MENSAJE"};
    // The position in the list is the column, so the blank titles must stay. PRECIO AUTORIZADO is
    // index 14, the column O that one of the import's messages names, and MENSAJE is index 19.
    for (int c = 0; c < titulos.size(); ++c) datos.setText(0, c, titulos.at(c));
    // Data row r goes to sheet row r + 1, below the titles. An invalid QVariant writes no cell at
    // all, which is how a test leaves a value out.
    for (int r = 0; r < filas.size(); ++r)
        for (int c = 0; c < filas.at(r).size(); ++c)
            if (filas.at(r).at(c).isValid()) datos.set(r + 1, c, filas.at(r).at(c));
    QVERIFY(datos.save(path, QStringLiteral("Precios")));

    std::map<QString, QByteArray> partes;
    {
        // Lives in its own block so that the archive is closed before the same path is opened for
        // writing further down.
        QuaZip zip(path);
        QVERIFY(zip.open(QuaZip::mdUnzip));
        for (const QString& n : zip.getFileNameList()) {
            // QuaZipFile reads whichever entry is current, so the entry must be selected before
            // the file is opened.
            zip.setCurrentFile(n);
            QuaZipFile f(&zip);
            f.open(QIODevice::ReadOnly);
            partes[n] = f.readAll();
        }
    }
    // The text sits inside the cell as an inline string, so the shared strings of the saved
    // workbook need no change.
    partes["xl/worksheets/sheet9.xml"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>LLENE LA SEGUNDA HOJA</t></is></c></row></sheetData></worksheet>";
    QByteArray& libro = partes["xl/workbook.xml"];
    const int i = libro.indexOf("<sheets>");
    QVERIFY(i >= 0);
    // "<sheets>" is 8 characters long, so this lands right after it and makes the new sheet the
    // first. The agreements move to index 1, where the import has to find them.
    libro.insert(i + 8, "<sheet name=\"Instrucciones\" sheetId=\"9\" r:id=\"rId9\"/>");
    // Ties rId9, used in the sheet entry above, to the new part. The two ids must match or the
    // sheet cannot be found.
    partes["xl/_rels/workbook.xml.rels"].replace(
        "</Relationships>",
        "<Relationship Id=\"rId9\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet9.xml\"/></Relationships>");
    // A package must declare the content type of each part, the added sheet included.
    partes["[Content_Types].xml"].replace(
        "</Types>",
        "<Override PartName=\"/xl/worksheets/sheet9.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/></Types>");
    // mdCreate starts the archive over, so the parts that were not changed have to be written back
    // too.
    QuaZip zip(path);
    QVERIFY(zip.open(QuaZip::mdCreate));
    for (const auto& [n, d] : partes) {
        QuaZipFile f(&zip);
        f.open(QIODevice::WriteOnly, QuaZipNewInfo(n));
        f.write(d);
        f.close();
    }
    // Closing writes the zip's directory; without it the file is not a readable workbook when the
    // import opens it.
    zip.close();
}

// A row: customer, presentation, from, until, kg per month, kg total, previous price, authorized
// price, replacement cost, comments.
QVariantList fila(const QVariant& cliente, const QVariant& sku, const QVariant& desde, const QVariant& hasta, const QVariant& precioAu,
                  const QString& comentarios = QString())
{
    // 17 cells cover indexes 0 to 16, up to the comments. Those not set here stay invalid, so
    // plantilla() leaves them out of the sheet.
    QVariantList f(17);
    f[kColCliente] = cliente;
    f[kColPresentacion] = sku;
    f[kColDesde] = desde;
    f[kColVence] = hasta;
    // The kilograms, the previous price and the cost are the same in every row. The database check
    // later looks for this 100 and 1200.
    f[kColKgMensual] = 100;
    f[kColKgTotal] = 1200;
    f[kColPrecioAn] = 11;
    f[kColPrecioAu] = precioAu;
    f[kColCostoR] = 9;
    if (!comentarios.isEmpty()) f[kColComentarios] = comentarios;
    return f;
}

// Draws the sheet's texts and fill colours into a table and saves it as a picture, only when
// MV_SCREENSHOT_DIR is set. It checks nothing, so a normal run is not affected.
void foto(const platform::XlsxSheet& hoja, const QString& nombre)
{
    const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    QTableWidget t(hoja.rowCount(), 20);
    for (int c = 0; c < 20; ++c) t.setHorizontalHeaderItem(c, new QTableWidgetItem(platform::Xlsx::columnName(c)));
    for (int r = 0; r < hoja.rowCount(); ++r)
        for (int c = 0; c < 20; ++c) {
            const platform::XlsxCell& x = hoja.cell(r, c);
            // Cut to 30 characters so that the 250-character comment does not stretch its column.
            auto* item = new QTableWidgetItem(x.text.left(30));
            if (x.fillColor.isValid()) item->setBackground(x.fillColor);
            t.setItem(r, c, item);
        }
    t.resizeColumnsToContents();
    t.resize(1600, 360);
    t.grab().save(carpeta + u'/' + nombre + QStringLiteral(".png"));
}

}  // namespace

// The negotiated-price import: clean rows filed in the customer's own special list, failed rows
// painted with their reasons, the workbook saved in place with its other sheet untouched.
class tst_cargaPrecios25 : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    QTemporaryDir tmp;
    // The file the replaced dialog "chooses" when the import asks; empty stands for the user
    // cancelling.
    QString abrirDe;

    void cargar()
    {
        auto* w = new frmCat_ListasPreciosCon;
        w->show();
        QAction* xls = w->findChild<QAction*>(QStringLiteral("XLS"));
        QVERIFY(xls->isEnabled());
        xls->trigger();
        // The window has to be usable again after each load, including those that fail or are
        // cancelled, since every test comes through here.
        QVERIFY(w->isEnabled());
        w->close();
        procesarCierre();
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        catalog::Registrar();
        // Reads abrirDe at the moment of the call, so one installation serves all tests and each
        // sets its path just before loading.
        print::report::setOpenDialog([this](const QString&) -> std::optional<QString> {
            if (abrirDe.isEmpty()) return std::nullopt;
            return abrirDe;
        });
        // The filed price is the authorized price times this weight: 12.5 x 1 gives 12.5 and 15 x
        // 0.9 gives 13.5. The expected values in the first test depend on both weights.
        testsupport::sql(QStringLiteral("UPDATE presentaciones SET peso = 1 WHERE idpresentacion = 1001"));
        testsupport::sql(QStringLiteral("UPDATE presentaciones SET peso = 0.9 WHERE idpresentacion = 2001"));
    }
    void init()
    {
        messages.clear();
        testsupport::entrar(QStringLiteral("admin"));
    }
    // Qt Test runs this after a failed test as well, so an open window does not reach the next
    // one.
    void cleanup() { cerrarTodo(); }

    void theTemplateIsLoadedRowByRow()
    {
        const QDate d1(2026, 1, 1), d2(2026, 12, 31);
        // Longer than what is kept: the line in the database is expected to hold 200 of these 250
        // characters.
        const QString largo = QString(250, u'C');
        abrirDe = tmp.filePath(QStringLiteral("plantilla.xlsx"));
        // One case per row: good, no customer, no start date, price zero, customer and price both
        // missing, text as a date, text as a price, good for another customer, no presentation,
        // and a good row after that one. The order matters, because the load stops at the ninth
        // row.
        plantilla(abrirDe, {fila("00004", 1001, d1, d2, 12.5, largo),
                            fila(QVariant(), 2001, d1, d2, 15),
                            fila("00004", 2002, QVariant(), d2, 10),
                            fila("00004", 3001, d1, d2, 0),
                            fila(QVariant(), 3001, d1, d2, 0),
                            fila("00004", 1002, d1, QStringLiteral("PRONTO"), 10),
                            fila("00004", 1002, d1, d2, QStringLiteral("DOCE")),
                            fila("00001", 2001, d1, d2, 15),
                            fila("00004", QVariant(), d1, d2, 10),
                            fila("00004", 1002, d1, d2, 10)});
        // Copied before the load, which writes its results into the same file.
        if (const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR"); !carpeta.isEmpty())
            QFile::copy(abrirDe, carpeta + QStringLiteral("/plantilla_precios_negociados.xlsx"));
        cargar();

        // "Carga finalizada", then the summary of the failed rows.
        QCOMPARE(messages.boxes.size(), 3);
        QCOMPARE(messages.boxes.at(1).text, QStringLiteral("Carga finalizada"));
        QCOMPARE(messages.boxes.at(1).title, QStringLiteral("Info"));
        QCOMPARE(messages.lastText(), QStringLiteral("Se detectaron errores en la carga, revise su plantilla"));

        QString error;
        // Sheet indexes start at 0, so 1 is the second sheet, read back from disk as the import
        // saved it.
        const auto hoja = platform::readXlsxSheet(abrirDe, 1, &error);
        QVERIFY2(hoja, qPrintable(error));
        foto(*hoja, QStringLiteral("plantilla_precios_negociados"));
        // Entry r belongs to sheet row r + 1, and empty text means the row was filed. Reasons are
        // joined one after another, so the fifth row carries two. A price of 0 counts as missing,
        // and the text DOCE earns both the missing-price and the not-a-number reason.
        const QStringList mensajes{QString(),
                                   QStringLiteral("  .NO VIENE CODIGO DE CLIENTE"),
                                   QStringLiteral("  .EL RANGO DE FECHAS ES INCORRECTO"),
                                   QStringLiteral("  .NO VIENE EL PRECIO AUTORIZADO"),
                                   QStringLiteral("  .NO VIENE CODIGO DE CLIENTE  .NO VIENE EL PRECIO AUTORIZADO"),
                                   QStringLiteral("  .EL RANGO DE FECHAS ES INCORRECTO"),
                                   QStringLiteral("  .NO VIENE EL PRECIO AUTORIZADO  .LA COLUMNA O NO CONTIENE UN NUMERO"),
                                   QString()};
        for (int r = 0; r < mensajes.size(); ++r) {
            const int fila = r + 1;
            QCOMPARE(hoja->cell(fila, kColMensaje).text, mensajes.at(r));
            const int color = mensajes.at(r).isEmpty() ? kArchivada : kFallida;
            // Checked at both ends, columns 0 and 18; the message cell itself keeps no fill.
            QCOMPARE(hoja->cell(fila, 0).fillIndex, color);
            QCOMPARE(hoja->cell(fila, 18).fillIndex, color);
            QCOMPARE(hoja->cell(fila, kColMensaje).fillIndex, 0);
        }
        // The load ended at the empty presentation: the row after it is untouched.
        QCOMPARE(hoja->cell(9, 0).fillIndex, 0);
        // This row would be valid by itself, so its missing colour shows that the load stopped at
        // the empty presentation and did not merely skip it.
        QCOMPARE(hoja->cell(10, 0).fillIndex, 0);
        // The import saves the whole workbook, so the instructions must come through with their
        // text and without paint.
        const auto primera = platform::readXlsxSheet(abrirDe, 0, &error);
        QVERIFY(primera);
        QCOMPARE(primera->cell(0, 0).text, QStringLiteral("LLENE LA SEGUNDA HOJA"));
        QCOMPARE(primera->cell(0, 0).fillIndex, 0);

        // Each customer's own list, bound to it alone, holds its pending agreements.
        const QString lista = testsupport::sql(QStringLiteral("SELECT idlistaprecios FROM listas_precios WHERE idcliente_propio = '00004'"));
        // Empty text would mean that no list was made, and the queries below put this id into
        // their SQL.
        QVERIFY(!lista.isEmpty());
        // Any further customer bound to the list would appear after a comma, so "N/00004" means
        // this customer alone.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT concat(todos, '/', string_agg(lc.idcliente, ',')) FROM listas_precios l"
                                                 " JOIN listas_precios_clientes lc USING (idlistaprecios) WHERE l.idlistaprecios = %1 GROUP BY todos")
                                      .arg(lista)),
                 QStringLiteral("N/00004"));
        // 12.5 x weight 1 is filed as the price, beside the authorized price as typed, and the
        // comment is cut from 250 to 200 characters.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT concat(idpresentacion, '/', precio, '/', estado, '/', kgmensual, '/', kgtotal, '/', precioau,"
                                                 " '/', length(comentarios)) FROM listas_precios_det WHERE idlistaprecios = %1")
                                      .arg(lista)),
                 QStringLiteral("1001/12.500000/P/100.0000/1200.0000/12.500000/200"));
        // The other customer's row went to a list of its own, at 15 x 0.9 = 13.5.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT concat(d.idpresentacion, '/', d.precio) FROM listas_precios_det d JOIN listas_precios l"
                                                 " USING (idlistaprecios) WHERE l.idcliente_propio = '00001'")),
                 QStringLiteral("2001/13.500000"));

        // The filed line shows in the special list's lines.
        shell::ArgumentosVentana a;
        a.valores = {{QStringLiteral("IDListaPrecios"), lista}, {QStringLiteral("Descripcion"), QStringLiteral("NEGOCIADOS")},
                     {QStringLiteral("IdMoneda"), QStringLiteral("Q")}};
        QWidget* esp = shell::CrearVentana(QStringLiteral("frmCat_ListasPreciosEsp"), a);
        esp->show();
        auto* g = esp->findChild<ui::Grilla*>(QStringLiteral("vsData"));
        // Row 0 of the grid holds the headings, so the only line is row 1.
        QCOMPARE(g->filasDatos(), 1);
        QCOMPARE(g->texto(1, frmCat_ListasPreciosEspLogica::kColSku), QStringLiteral("1001"));
        QCOMPARE(g->texto(1, 17), QStringLiteral("12.50"));

        // A second load of the same agreement replaces the line; it creates no second list.
        plantilla(abrirDe, {fila("00004", 1001, d1, d2, 13)});
        // The first load ended with the summary of failed rows. With one good row, "Carga
        // finalizada" must now be the last message.
        messages.clear();
        cargar();
        QCOMPARE(messages.lastText(), QStringLiteral("Carga finalizada"));
        // One distinct list and 13 x 1 = 13 as the highest price: the new price arrived and the
        // customer's list was used again.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT concat(count(DISTINCT l.idlistaprecios), '/', max(d.precio)) FROM listas_precios l"
                                                 " JOIN listas_precios_det d USING (idlistaprecios) WHERE l.idcliente_propio = '00004'")),
                 QStringLiteral("1/13.000000"));
    }

    void aWorkbookWithoutItsSecondSheetFilesNothing()
    {
        abrirDe = tmp.filePath(QStringLiteral("una_hoja.xlsx"));
        platform::Xlsx libro;
        libro.setText(0, 0, QStringLiteral("CLIENTE"));
        QVERIFY(libro.save(abrirDe));
        // The first test's lines are still in the table, so the count is compared with this value
        // and not with zero.
        const QString antes = testsupport::sql(QStringLiteral("SELECT count(*) FROM listas_precios_det"));
        cargar();
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        QCOMPARE(messages.boxes.last().icon, ui::Icon::Critical);
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM listas_precios_det")), antes);

        // The extension fits but the content is plain text, so opening it as a workbook has to
        // fail with a message.
        abrirDe = tmp.filePath(QStringLiteral("no_es_libro.xlsx"));
        QFile f(abrirDe);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("esto no es un libro");
        f.close();
        messages.clear();
        cargar();
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        QVERIFY(!messages.lastText().isEmpty());

        // An empty path makes the dialog return no file, which is the cancel case.
        abrirDe.clear();
        messages.clear();
        cargar();
        QCOMPARE(messages.lastText(), QString::fromUtf8("Se seleccionó Cancelar."));
    }

    // Without a presentation in the first data row the load ends at once. That counts as a
    // finished load with nothing to file, not as an error.
    void anEmptyFirstRowFilesNothing()
    {
        abrirDe = tmp.filePath(QStringLiteral("vacia.xlsx"));
        // Customer, dates and price are all good, so the missing presentation is the only thing
        // that can stop this row.
        plantilla(abrirDe, {fila("00004", QVariant(), QDate(2026, 1, 1), QDate(2026, 2, 1), 5)});
        const QString antes = testsupport::sql(QStringLiteral("SELECT count(*) FROM listas_precios_det"));
        cargar();
        QCOMPARE(messages.lastText(), QStringLiteral("Carga finalizada"));
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM listas_precios_det")), antes);
    }
};

// Builds a QApplication, since the tests open real windows. The moc file is included below because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_cargaPrecios25)
#include "tst_cargaPrecios25.moc"
