/*
 * Runs the invoicing report window and its logic against a fixture database. The logic tests call
 * the plan, subtitle and statement functions directly and compare what the statements return for
 * March 2025. The window tests fill in the controls, press a button, then read the finished
 * report's pages or the workbook that was written. The expected figures come from one small set of
 * invoices, so the same amounts return in different groupings. The database and the temporary
 * folder are shared by the whole run, while session, message list and dialog hooks are put back
 * around each test.
 */
#include "base/globales.h"
#include "db/recordset.h"
#include "layouts/arrep_facturacion.h"
#include "platform/abrir.h"
#include "platform/xlsx.h"
#include "print/report/excel.h"
#include "print/report/output.h"
#include "print/report/pages.h"
#include "reports/frmrep_facturacion.h"
#include "reports/frmrep_facturacion_logica.h"
#include "reports/reportecomun.h"
#include "shell/conexion.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <quazip.h>
#include <quazipfile.h>

using namespace frmRep_FacturacionLogica;
using print::report::Report;

namespace {

// March 2025 of the fixture, every currency, seller and series unless a test says otherwise.
Criterios marzo()
{
    // Sellers and series stay empty here, and the statements treat empty as no restriction:
    // selector E then returns invoices 1, 2, 4, 10 and 11, which belong to two sellers and two
    // series.
    Criterios c;
    c.fechaInicial = QStringLiteral("01-03-2025");
    c.fechaFinal = QStringLiteral("31-03-2025");
    c.textoTipo = QStringLiteral("01 - DETALLADO");
    // The currency does restrict the rows: the dollar invoice 13 stays out until a test changes
    // this text. The blanks matter too, because abrir() looks the text up in the combo box by
    // exact match.
    c.textoMoneda = QStringLiteral("Q     - QUETZALES");
    return c;
}

// Rows of a statement as "col=value" maps, read as the test user.
QVector<QVariantMap> filas(const db::Statement& s)
{
    db::RecordSet rs;
    QVector<QVariantMap> out;
    // A failed query gives the same empty list as a query without rows. Tests that care about the
    // difference also look at the recorded messages.
    if (!Funciones::Consultar(s, rs)) return out;
    for (; !rs.eof(); rs.next()) {
        QVariantMap m;
        for (int i = 0; i < rs.columnCount(); ++i) m.insert(rs.columnName(i), rs.field(i).toVariant());
        out << m;
    }
    return out;
}

QStringList columna(const QVector<QVariantMap>& f, const QString& nombre)
{
    // A column missing from a row gives an empty string rather than an error, so a misspelled name
    // shows up as a list of blanks in the comparison.
    QStringList out;
    for (const auto& m : f) out << m.value(nombre).toString();
    return out;
}

// The texts of a run's pages by control name (page numbers written), page after page.
QList<std::pair<QString, QString>> textos(const Report& r)
{
    // Walks pages, sections and items in their stored order, so the lists compared by the tests
    // also check the sequence of the lines. Page numbers are written here, with i + 1 because the
    // index starts at zero and the printed number at one.
    QList<std::pair<QString, QString>> out;
    const int n = r.pageCount();
    for (int i = 0; i < n; ++i)
        for (const auto& s : r.pages().pages[size_t(i)].sections)
            for (const auto& it : s.items)
                if (it.kind == print::report::Item::Kind::Text) out << std::pair{it.name, print::report::itemText(it, i + 1, n)};
    return out;
}

// One entry for each time the control was printed: a heading repeated for two series gives two
// equal texts. An empty list means the control did not print at all, which is how the tests check
// hidden columns.
QStringList de(const Report& r, const QString& control)
{
    QStringList out;
    for (const auto& [n, t] : textos(r))
        if (n == control) out << t;
    return out;
}

// Reads one part of a workbook as raw XML, for checks on cell formats, which the rows of cell
// texts do not show. An archive or part that cannot be opened gives an empty string, so a later
// contains() check fails instead of passing by accident.
QString xmlDe(const QString& libro, const QString& parte)
{
    QuaZip zip(libro);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(parte)) return {};
    QuaZipFile f(&zip);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// Writes the report as a PDF, plus its first page as a PNG, when MV_SCREENSHOT_DIR is set; without
// the variable it does nothing. The results of the writes are not checked, so a picture that
// cannot be saved does not fail a test.
void guardarVista(const Report& r, const QString& nombre)
{
    const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    print::report::exportPdf(r.pages(), carpeta + u'/' + nombre + QStringLiteral(".pdf"));
    print::report::renderImages(r.pages(), 96).value(0).save(carpeta + u'/' + nombre + QStringLiteral(".png"));
}

}  // namespace

// Qt Test runs the private slots in the order they are declared and pairs each test with the _data
// slot of the same name. For such a pair, init() and cleanup() run around every row, not once
// around the whole table. What a test leaves in the database is not undone, so a test that changes
// rows must put them back itself.
class tst_frmRep_Facturacion : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;
    // One folder for the whole run. discountWorkbookByInvoice expects it to be empty when it
    // starts, so a test that writes here, such as dteWorkbookAndBackupWindow, has to be declared
    // after it.
    QTemporaryDir tmp;

    // Takes the two dates and the currency from the criteria and ignores the rest: type, sellers
    // and series keep the window's own presets unless tipo() or vendedores() changes them. A
    // currency text not in the list makes findText() return -1, which leaves the combo box without
    // a selection. The window has no parent; cleanup() closes it.
    frmRep_Facturacion* abrir(const Criterios& c = marzo())
    {
        auto* w = new frmRep_Facturacion;
        w->findChild<QLineEdit*>(QStringLiteral("fInicial"))->setText(c.fechaInicial);
        w->findChild<QLineEdit*>(QStringLiteral("fFinal"))->setText(c.fechaFinal);
        auto* moneda = w->findChild<QComboBox*>(QStringLiteral("cbMoneda"));
        moneda->setCurrentIndex(moneda->findText(c.textoMoneda));
        w->show();
        return w;
    }
    // Types are numbered from 1 and the combo box from 0, so type 18 is index 17. This relies on
    // the list being in the order of the type numbers.
    static void tipo(QWidget* w, int fila) { w->findChild<QComboBox*>(QStringLiteral("cbTipo"))->setCurrentIndex(fila - 1); }
    static void vendedores(QWidget* w, const QString& ini, const QString& fin)
    {
        for (auto [n, v] : {std::pair{"vInicial", ini}, std::pair{"vFinal", fin}}) {
            auto* c = w->findChild<QLineEdit*>(QLatin1String(n));
            c->setText(v);
            // setText() does not send editingFinished, which a user leaving the field would cause.
            // It is sent by hand so that the window reacts to the new code, for instance by
            // filling in the name that the report later prints as "001 - VENDEDOR UNO".
            emit c->editingFinished();
        }
    }

private slots:
    void initTestCase()
    {
        // Runs once, before the first test. If the fixture cannot be opened, the failed check here
        // makes Qt Test skip the remaining tests.
        testsupport::freshDatabase();
        QFile f(QStringLiteral(MV_FIXTURES_DIR "/reportes/facturacion.sql"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // One statement at a time: the owner's call prepares what it sends.
        for (const QString& sentencia : QString::fromUtf8(f.readAll()).split(QRegularExpression(QStringLiteral(";\\s*\\n"))))
            if (!sentencia.trimmed().isEmpty()) testsupport::sql(sentencia);
    }

    void init()
    {
        // Some tests log in as another user or change the installation and country. These are
        // globals, so they are set again before each test: admin, installation 0, country "gt".
        // The messages are cleared last, so a test starts with an empty list even if logging in
        // recorded something.
        testsupport::entrar(QStringLiteral("admin"));
        Sesion::gIdInstalacion = 0;
        Sesion::gIdAgencia = QStringLiteral("gt");
        mensajes.clear();
    }

    void cleanup()
    {
        // The hooks set by the tests are lambdas that hold references to local variables of the
        // test. They must be dropped before the next test, or a later call would write into
        // variables that no longer exist. cleanup() also runs after a failed test, which is why
        // this is not left to the test bodies.
        print::report::setSaveDialog({});
        platform::FijarAbridor({});
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        // Lets events queued by closing the windows run now, so they do not arrive in the middle
        // of the next test.
        QCoreApplication::processEvents();
    }

    void typeChoosesDesignerAndStatement_data()
    {
        // The rows with installation 23 and country "sv" together fix which one wins. Type 01
        // looks at the installation first and gives the YK design; type 04 looks at the country
        // first and gives the SV design. Type 03 ignores the installation. An empty design name
        // stands for a type that prints nothing.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("instalacion");
        QTest::addColumn<QString>("pais");
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<QString>("selector");
        QTest::newRow("01") << "01" << 0 << "gt" << "arRep_Facturacion" << "E";
        QTest::newRow("01 installation 23 before the country") << "01" << 23 << "sv" << "arRep_FacturacionYK" << "37";
        QTest::newRow("01 El Salvador") << "01" << 0 << "sv" << "arRep_FacturacionSV" << "E";
        QTest::newRow("02") << "02" << 0 << "gt" << "arRep_CostoVenta02" << "F";
        QTest::newRow("03") << "03" << 23 << "gt" << "arRep_Facturacion" << "J";
        QTest::newRow("04 the country before installation 23") << "04" << 23 << "sv" << "arRep_Facturacion4SV" << "N";
        QTest::newRow("04 installation 23") << "04" << 23 << "gt" << "arRep_Facturacion4YK" << "42";
        QTest::newRow("04") << "04" << 0 << "gt" << "arRep_Facturacion4" << "N";
        QTest::newRow("05") << "05" << 0 << "gt" << "arRep_Facturacion" << "Q";
        QTest::newRow("06") << "06" << 0 << "gt" << "arRep_Facturacion" << "T";
        QTest::newRow("07") << "07" << 0 << "gt" << "arRep_Facturacion5" << "A";
        QTest::newRow("08") << "08" << 0 << "gt" << "arRep_Facturacion8" << "12";
        QTest::newRow("09") << "09" << 0 << "gt" << "arRep_Facturacion8" << "15";
        QTest::newRow("10") << "10" << 0 << "gt" << "arRep_Facturacion10" << "01";
        QTest::newRow("13") << "13" << 0 << "gt" << "arRep_FacturacionHN" << "49";
        QTest::newRow("14") << "14" << 0 << "gt" << "arRep_Facturacion4HN" << "50";
        QTest::newRow("15 prints nothing") << "15" << 0 << "gt" << "" << "";
    }
    void typeChoosesDesignerAndStatement()
    {
        QFETCH(QString, tipo);
        QFETCH(int, instalacion);
        QFETCH(QString, pais);
        QFETCH(QString, diseno);
        QFETCH(QString, selector);
        const Plan p = PlanImprimir(tipo, instalacion, pais);
        QCOMPARE(p.diseno, diseno);
        QCOMPARE(p.selector, selector);
        QCOMPARE(p.accion, diseno.isEmpty() ? Accion::Nada : Accion::Diseno);
        // A design name is also looked up in the layouts, so a name that the plan returns but no
        // layout answers to fails here. arRep_CostoVenta02 is let through by name instead of being
        // looked up.
        if (!diseno.isEmpty()) QVERIFY(p.diseno == QLatin1String("arRep_CostoVenta02") || layouts::DisenoFacturacion(p.diseno));
        // Type 10 alone goes without the seller range among the types in the table; type 15 still
        // reports true although it prints nothing.
        QCOMPARE(p.conVendedores, tipo != QLatin1String("10"));
    }

    void statementBindsEveryValue()
    {
        Criterios c = marzo();
        c.textoMoneda = QStringLiteral("USD   - DOLARES");
        c.vInicial = QStringLiteral("001");
        c.vFinal = QStringLiteral("002");
        c.series = QStringLiteral("A,FEL");
        const auto s = Sentencia(QStringLiteral("xopGetFacturas"), QStringLiteral("E"), c);
        // The function name is the procedure and the selector joined by an underscore, in lower
        // case: xopGetFacturas with E becomes xopgetfacturas_e. The parameters are compared as
        // ordered lists, so a change in their order fails as well as a change in a value.
        QCOMPARE(s.functionName(), QStringLiteral("xopgetfacturas_e"));
        QStringList nombres, valores;
        for (const auto& p : s.params()) {
            nombres << p.name;
            valores << p.value.display();
        }
        QCOMPARE(nombres, (QStringList{"FECHA_INICIAL", "FECHA_FINAL", "IDMONEDA", "VINICIAL", "VFINAL", "Series"}));
        // The currency code without the blanks that pad it to five characters.
        QCOMPARE(valores, (QStringList{"'2025-03-01'", "'2025-03-31'", "'USD'", "'001'", "'002'", "'A,FEL'"}));
        // Type 10 sends no seller range.
        const auto diez = Sentencia(QStringLiteral("xopRepFacturas"), QStringLiteral("01"), c, false);
        QVERIFY(!diez.has(QStringLiteral("VINICIAL")) && !diez.has(QStringLiteral("VFINAL")));
    }

    void subtitleOfEachType_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("vFinal");
        QTest::addColumn<QString>("esperado");
        // The seller's name replaces the type text when both ends of the range are the same code:
        // 015 to 015 gives "015 - JUAN PEREZ", 015 to 020 gives the type text. Types 03 and 14
        // keep the type text even for one seller, and type 02 adds the currency after it.
        QTest::newRow("01 one seller") << "01" << "015" << "015 - JUAN PEREZ";
        QTest::newRow("01 a range") << "01" << "020" << "01 - DETALLADO";
        QTest::newRow("10 one seller") << "10" << "015" << "015 - JUAN PEREZ";
        QTest::newRow("03 never the seller") << "03" << "015" << "03 - DETALLADO EXENTOS";
        QTest::newRow("14 never the seller") << "14" << "015" << "14 - HONDURAS - RESUMIDO POR FECHA";
        QTest::newRow("02 with the currency") << "02" << "015" << "02 - RESUMIDO POR VENDEDOR         MONEDA: Q     - QUETZALES";
    }
    void subtitleOfEachType()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, vFinal);
        QFETCH(QString, esperado);
        Criterios c = marzo();
        c.vInicial = QStringLiteral("015");
        c.vFinal = vFinal;
        c.vInicialN = QStringLiteral("JUAN PEREZ");
        // Type "14" reads index 13 of the list. A number outside the list would give an empty
        // text, not an error.
        c.textoTipo = Tipos().value(tipo.toInt() - 1);
        QCOMPARE(Subtitulo(tipo, c), esperado);
    }

    void datesAreChecked_data()
    {
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QString>("final");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        // The last row has two real dates in the wrong order, and the fault is put on the final
        // one: 28-02-2025 lies before 01-03-2025, so the message and the focus go to fFinal.
        QTest::newRow("initial not a date") << "31-02-2025" << "31-03-2025" << "Ingrese una fecha inicial válida!" << "fInicial";
        QTest::newRow("initial blank") << "__-__-____" << "31-03-2025" << "Ingrese una fecha inicial válida!" << "fInicial";
        QTest::newRow("final not a date") << "01-03-2025" << "32-03-2025" << "Ingrese una fecha final válida!" << "fFinal";
        QTest::newRow("final before initial") << "01-03-2025" << "28-02-2025" << "Ingrese una fecha final válida!" << "fFinal";
    }
    void datesAreChecked()
    {
        QFETCH(QString, inicial);
        QFETCH(QString, final);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        Criterios c = marzo();
        c.fechaInicial = inicial;
        c.fechaFinal = final;
        auto* w = abrir(c);
        tipo(w, 1);
        w->activateWindow();
        w->findChild<QPushButton*>(QStringLiteral("cImprimir"))->click();
        QCOMPARE(mensajes.lastText(), mensaje);
        QCOMPARE(mensajes.boxes.size(), 1);
        // One message and no report: the check stops the run before a design is made, and a bad
        // initial date does not go on to complain about the final one.
        QVERIFY(!w->ultimoDiseno());
        // The window keeps what was typed.
        QCOMPARE(w->criterios().fechaFinal, w->findChild<QLineEdit*>(QStringLiteral("fFinal"))->text());
        // The blank date is typed as "__-__-____". Underscores are removed from both sides, so it
        // compares as "--" whether or not the field hands back its placeholder characters.
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("fInicial"))->text().remove(u'_'), QString(inicial).remove(u'_'));
        // Where the platform gives no widget the focus, the expected name is compared with itself
        // and the check passes. The focus is therefore tested only when a widget really has it.
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : foco, foco);
    }

    void windowOpensWithItsPresets()
    {
        // Built directly instead of through abrir(), which would overwrite the dates and the
        // currency that are being checked.
        auto* w = new frmRep_Facturacion;
        w->show();
        const QDate hoy = QDate::currentDate();
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("fInicial"))->text(), QDate(hoy.year(), hoy.month(), 1).toString(QStringLiteral("dd-MM-yyyy")));
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("fFinal"))->text(), hoy.toString(QStringLiteral("dd-MM-yyyy")));
        // The first and last seller codes, named.
        QCOMPARE(w->criterios().vInicial, QStringLiteral("001"));
        QCOMPARE(w->criterios().vFinal, QStringLiteral("900"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("vInicialN"))->text(), QStringLiteral("VENDEDOR UNO"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("vFinalN"))->text(), QStringLiteral("SUPERVISOR GENERAL"));
        auto* tipos = w->findChild<QComboBox*>(QStringLiteral("cbTipo"));
        QCOMPARE(tipos->count(), 18);
        QCOMPARE(tipos->currentText(), QStringLiteral("01 - DETALLADO"));
        QCOMPARE(w->series(), QString());
        // The controls are looked up by object name, as the other tests do. A missing one is named
        // in the failure message.
        for (const char* n : {"cImprimir", "cExcel", "cSalida", "cmdSeries", "cbMoneda", "vsData", "pbExp", "lblExport"})
            QVERIFY2(w->findChild<QWidget*>(QLatin1String(n)), n);
        QCOMPARE(w->findChild<QPushButton*>(QStringLiteral("cmdSeries"))->text(), QStringLiteral("Sleccionar Series"));
        QVERIFY(mensajes.boxes.isEmpty());
        const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        if (!carpeta.isEmpty()) {
            QDir().mkpath(carpeta);
            w->grab().save(carpeta + QStringLiteral("/frmRep_Facturacion.png"));
        }
    }

    // What each statement returns for the fixture's March (valid, cancelled, currencies, sellers).
    void statementsReadTheRange_data()
    {
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("columna");
        QTest::addColumn<QStringList>("esperado");
        // The amounts of these five invoices, 112, 224, 50, 336 and 112, add up to 834, the grand
        // total that several report tests below expect.
        QTest::newRow("E valid in quetzales") << "xopGetFacturas" << "E" << "NUMERO" << QStringList{"1", "2", "4", "10", "11"};
        QTest::newRow("E net") << "xopGetFacturas" << "E" << "VNETA" << QStringList{"112.00", "224.00", "50.00", "336.00", "112.00"};
        QTest::newRow("J exempt") << "xopGetFacturas" << "J" << "NUMERO" << QStringList{"4"};
        QTest::newRow("T cancelled") << "xopGetFacturas" << "T" << "NUMERO" << QStringList{"3", "12"};
        QTest::newRow("37 issued and annulled") << "xopGetFacturas" << "37" << "ESTADO" << QStringList{"I", "I", "A", "I", "I", "I", "A"};
        QTest::newRow("37 credit") << "xopGetFacturas" << "37" << "CREDITO" << QStringList{"0", "224.00", "0", "0", "336.00", "0", "0"};
        // The customer code comes back in the column called FECHA, which lets type 05 print
        // through the design of type 01. Customer 00001 has 224.00, the sum of two invoices of
        // 112.00.
        QTest::newRow("Q per customer") << "xopGetFacturas" << "Q" << "FECHA" << QStringList{"00001", "00002", "00004"};
        QTest::newRow("Q net") << "xopGetFacturas" << "Q" << "VNETA" << QStringList{"224.00", "50.00", "560.00"};
        // Invoices 1 and 2 share a day, so the first line ends at 2 with 112 + 224 = 336.
        // Cancelled invoice 3 is alone on its day and still gets a line, with an amount of 0.
        // Cancelled invoice 12 only extends the range of the last line, which keeps the 112 of
        // invoice 11.
        QTest::newRow("N per day") << "xopGetFacturas" << "N" << "FINAL" << QStringList{"2", "3", "4", "10", "12"};
        QTest::newRow("N net") << "xopGetFacturas" << "N" << "VNETA" << QStringList{"336.00", "0", "50.00", "336.00", "112.00"};
        QTest::newRow("42 cash") << "xopGetFacturas" << "42" << "CONTADO" << QStringList{"112.00", "0", "50.00", "0", "112.00"};
        QTest::newRow("49 exempt part") << "xopGetFacturas" << "49" << "EXENTA" << QStringList{"0.00", "200.00", "50.00", "0.00", "0.00"};
        QTest::newRow("49 taxed part") << "xopGetFacturas" << "49" << "GRAVADA" << QStringList{"100.00", "0.00", "0.00", "300.00", "100.00"};
        QTest::newRow("50 exempt per day") << "xopGetFacturas" << "50" << "EXENTA" << QStringList{"200.00", "0", "50.00", "0.00", "0.00"};
        QTest::newRow("51 exonerated") << "xopGetFacturas" << "51" << "NUMERO" << QStringList{"4"};
        QTest::newRow("12 electronic") << "xopGetFacturas" << "12" << "DESCRIPCION" << QStringList{"CERTIFICADA", "NIT DEL RECEPTOR NO VALIDO", "CERTIFICADA"};
        QTest::newRow("15 cancelled electronic") << "xopGetFacturas" << "15" << "DESCRIPCION" << QStringList{"ANULADA"};
        QTest::newRow("53 DTE detail") << "xopGetFacturas" << "53" << "ESTADO" << QStringList{"VIGENTE", "VIGENTE", "ANULADA"};
        QTest::newRow("A by seller") << "xopRepFacturas" << "A" << "IdCliente" << QStringList{"00001", "00002", "00004"};
        QTest::newRow("A marked owing") << "xopRepFacturas" << "A" << "MARCAR" << QStringList{"0", "0", "1"};
        QTest::newRow("01 cancellations") << "xopRepFacturas" << "01" << "Factura" << QStringList{"A-3", "FEL-12"};
        QTest::newRow("discounts per invoice") << "xopRepDescuentos" << "02" << "TotalDescuento" << QStringList{"8.00", "12.00"};
        QTest::newRow("discounts per line") << "xopRepDescuentos" << "01" << "PrecioLista" << QStringList{"30.00", "29.00"};
        QTest::newRow("F per seller") << "xopGetFacturas" << "F" << "V_NETA" << QStringList{"274.00", "560.00"};
    }
    void statementsReadTheRange()
    {
        QFETCH(QString, procedimiento);
        QFETCH(QString, selector);
        QFETCH(QString, columna);
        QFETCH(QStringList, esperado);
        // Matches the plan of type 10, whose statement is sent without the seller range. Selector
        // A of the same procedure does take it.
        const bool conVendedores = !(procedimiento == QLatin1String("xopRepFacturas") && selector == QLatin1String("01"));
        const auto f = filas(Sentencia(procedimiento, selector, marzo(), conVendedores));
        QVERIFY(mensajes.boxes.isEmpty());
        // The local string named columna hides the helper function, so the call needs the leading
        // colons.
        QStringList leidos = ::columna(f, columna);
        // Amounts compared as numbers ("224" and "224.00" are one amount); codes keep their zeros.
        for (QStringList* l : {&leidos, &esperado})
            for (auto& t : *l) {
                bool ok = false;
                const double d = t.toDouble(&ok);
                // "224" becomes "224.00" and "0" becomes "0.00", while "00001" starts with a zero
                // that is not followed by a point and stays as it is. Both lists go through the
                // same rule, so invoice number "1" turns into "1.00" on both sides and still
                // matches.
                if (ok && !(t.size() > 1 && t.startsWith(u'0') && !t.startsWith(QLatin1String("0.")))) t = QString::number(d, 'f', 2);
            }
        QCOMPARE(leidos, esperado);
    }

    void filtersNarrowTheRange()
    {
        Criterios c = marzo();
        c.textoMoneda = QStringLiteral("USD   - DOLARES");
        QCOMPARE(columna(filas(Sentencia("xopGetFacturas", "E", c)), "NUMERO"), QStringList{"13"});
        c = marzo();
        c.vInicial = c.vFinal = QStringLiteral("002");
        QCOMPARE(columna(filas(Sentencia("xopGetFacturas", "E", c)), "NUMERO"), (QStringList{"2", "10"}));
        // The series list is only ever compared: a quote, a comma or a statement inside it narrows the
        // rows and does nothing else.
        for (const char* lista : {"A", " A ,X'Y", "A,'); DELETE FROM facturas_enc; --", "A,FEL'"}) {
            c = marzo();
            c.series = QLatin1String(lista);
            // Without a series list the result would include 10 and 11 of series FEL. Blanks
            // around A are ignored, but "FEL'" is not the same as FEL, so each of the four lists
            // leaves just the invoices of series A.
            QCOMPARE(columna(filas(Sentencia("xopGetFacturas", "E", c)), "NUMERO"), (QStringList{"1", "2", "4"}));
        }
        QVERIFY(mensajes.boxes.isEmpty());
        // The full count after the four lists shows that none of them removed a row.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT count(*) FROM facturas_enc WHERE fecha < '2026-01-01'")), QStringLiteral("9"));
    }

    void readingNeedsTheReportsRight()
    {
        testsupport::entrar(QStringLiteral("ventas1"));
        // An empty result alone could also mean no invoices, so the message naming the right VR1
        // is checked as well. The next init() logs in as admin again.
        QVERIFY(filas(Sentencia("xopGetFacturas", "E", marzo())).isEmpty());
        QVERIFY(mensajes.lastText().contains(QStringLiteral("VR1")));
    }

    void detailedReportWithOneSeller()
    {
        auto* w = abrir();
        // Seller 001 has invoices 1 and 4 in series A and 11 in series FEL. That gives series
        // totals of 112 + 50 = 162 and 112, and a grand total of 274.
        vendedores(w, QStringLiteral("001"), QStringLiteral("001"));
        w->findChild<QPushButton*>(QStringLiteral("cImprimir"))->click();
        QVERIFY2(mensajes.boxes.isEmpty(), qPrintable(mensajes.lastText()));
        auto r = w->ultimoDiseno();
        QVERIFY(r);
        QCOMPARE(r->name(), QStringLiteral("arRep_Facturacion"));
        QVERIFY(r->preview());
        QCOMPARE(de(*r, "lTipo"), QStringList{"001 - VENDEDOR UNO"});
        QCOMPARE(de(*r, "lReporte"), QStringList{"REPORTE DE FACTURACION"});
        QCOMPARE(de(*r, "lRangos"), QStringList{reports::textoRangos(QDate(2025, 3, 1), QDate(2025, 3, 31))});
        QCOMPARE(de(*r, "tSerie"), (QStringList{"A", "FEL"}));
        QCOMPARE(de(*r, "tNUMERO"), (QStringList{"1", "4", "11"}));
        QCOMPARE(de(*r, "tFECHA").value(0), QStringLiteral("02-mar-2025"));
        // Series totals, then the grand total.
        QCOMPARE(de(*r, "gVNETA"), (QStringList{"162.00", "112.00"}));
        QCOMPARE(de(*r, "sVNETA"), QStringList{"274.00"});
        QCOMPARE(de(*r, "fPagina"), QStringList{"1"});
        guardarVista(*r, QStringLiteral("arRep_Facturacion"));
    }

    void detailedReportFollowsInstallationAndCountry()
    {
        Sesion::gIdInstalacion = 23;
        Sesion::gIdAgencia = QStringLiteral("sv");
        auto* w = abrir();
        w->findChild<QPushButton*>(QStringLiteral("cImprimir"))->click();
        auto yk = w->ultimoDiseno();
        QCOMPARE(yk->name(), QStringLiteral("arRep_FacturacionYK"));
        QCOMPARE(de(*yk, "tESTADO"), (QStringList{"I", "I", "A", "I", "I", "I", "A"}));
        // Cancelled invoices are listed with state A but add nothing to the total: 834.00 is the
        // sum of the five issued ones.
        QCOMPARE(de(*yk, "sTOTAL"), QStringList{"834.00"});
        QCOMPARE(de(*yk, "lTipo"), QStringList{"01 - DETALLADO"});
        guardarVista(*yk, QStringLiteral("arRep_FacturacionYK"));

        // The same window is used again after the globals change. The design must therefore be
        // chosen at each press of the button, not once when the window opens.
        Sesion::gIdInstalacion = 0;
        w->findChild<QPushButton*>(QStringLiteral("cImprimir"))->click();
        auto sv = w->ultimoDiseno();
        QCOMPARE(sv->name(), QStringLiteral("arRep_FacturacionSV"));
        QVERIFY(de(*sv, "lNIT").isEmpty());
        // The heading prints once for each of the two series, hence two equal texts.
        QCOMPARE(de(*sv, "lPERCEPCION"), QStringList({"PERCEP.", "PERCEP."}));
        QVERIFY(sv->tools().contains(QStringLiteral("Excel")));
        guardarVista(*sv, QStringLiteral("arRep_FacturacionSV"));

        // Type 04 asks the country first.
        Sesion::gIdInstalacion = 23;
        tipo(w, 4);
        w->findChild<QPushButton*>(QStringLiteral("cImprimir"))->click();
        QCOMPARE(w->ultimoDiseno()->name(), QStringLiteral("arRep_Facturacion4SV"));
        guardarVista(*w->ultimoDiseno(), QStringLiteral("arRep_Facturacion4SV"));
        Sesion::gIdAgencia = QStringLiteral("gt");
        w->findChild<QPushButton*>(QStringLiteral("cImprimir"))->click();
        QCOMPARE(w->ultimoDiseno()->name(), QStringLiteral("arRep_Facturacion4YK"));
        guardarVista(*w->ultimoDiseno(), QStringLiteral("arRep_Facturacion4YK"));
    }

    void dailySummaryShadesLinesAcrossSeries()
    {
        auto* w = abrir();
        tipo(w, 4);
        w->findChild<QPushButton*>(QStringLiteral("cImprimir"))->click();
        auto r = w->ultimoDiseno();
        QCOMPARE(r->name(), QStringLiteral("arRep_Facturacion4"));
        // The second series starts at the fourth line, invoice 10. That line is grey; if the
        // shading started over with the series, it would be white.
        QStringList fondos;
        for (const auto& s : r->pages().pages.front().sections)
            for (const auto& it : s.items)
                if (it.name == QLatin1String("shBack")) fondos << it.fill.name();
        // White first, then alternating, not reset by the second series.
        QCOMPARE(fondos, (QStringList{"#ffffff", "#e0e0e0", "#ffffff", "#e0e0e0", "#ffffff"}));
        QCOMPARE(de(*r, "tINICIAL"), (QStringList{"1", "3", "4", "10", "11"}));
        QCOMPARE(de(*r, "sVNETA"), QStringList{"834.00"});
        guardarVista(*r, QStringLiteral("arRep_Facturacion4"));
        // Run again: the first line is white again.
        QVERIFY(r->run());
        // The five lines end on white, so shading that carried over from the first run would begin
        // this one in grey.
        QString primero;
        for (const auto& s : r->pages().pages.front().sections)
            for (const auto& it : s.items)
                if (primero.isEmpty() && it.name == QLatin1String("shBack")) primero = it.fill.name();
        QCOMPARE(primero, QStringLiteral("#ffffff"));
    }

    void customerSummaryShowsCodes()
    {
        auto* w = abrir();
        tipo(w, 5);
        w->findChild<QPushButton*>(QStringLiteral("cImprimir"))->click();
        auto r = w->ultimoDiseno();
        QCOMPARE(r->name(), QStringLiteral("arRep_Facturacion"));
        QCOMPARE(de(*r, "lFECHA"), QStringList{"CODIGO"});
        QCOMPARE(de(*r, "tFECHA"), (QStringList{"00001", "00002", "00004"}));
        for (const char* oculto : {"lSerie", "tSerie", "tSerieTotal", "lNUMERO", "tNUMERO", "lPAGO", "tPAGO", "lDIAS", "tDIAS"})
            QVERIFY2(de(*r, QLatin1String(oculto)).isEmpty(), oculto);
        QCOMPARE(de(*r, "lTotalSerie"), QStringList{"TOTAL"});
        guardarVista(*r, QStringLiteral("arRep_Facturacion-05"));

        // The same designer for type 06 comes back as it was.
        tipo(w, 6);
        w->findChild<QPushButton*>(QStringLiteral("cImprimir"))->click();
        // The report is not fetched from the window again. These checks read the object from the
        // type 05 run, so they hold only if the window reuses that object and the headings and
        // columns changed for type 05 are restored.
        QCOMPARE(de(*r, "lFECHA"), (QStringList{"FECHA", "FECHA"}));
        QCOMPARE(de(*r, "tNUMERO"), (QStringList{"3", "12"}));
        QCOMPARE(de(*r, "tFECHA").value(0), QStringLiteral("05-mar-2025"));
    }

    void customersBySellerNumberAndRunOnWithinTheSeller()
    {
        auto* w = abrir();
        tipo(w, 7);
        w->findChild<QPushButton*>(QStringLiteral("cImprimir"))->click();
        auto r = w->ultimoDiseno();
        QCOMPARE(r->name(), QStringLiteral("arRep_Facturacion5"));
        QCOMPARE(de(*r, "tIdVendedor"), (QStringList{"001", "002"}));
        QCOMPARE(de(*r, "Corre"), (QStringList{"1", "2", "1"}));
        QCOMPARE(de(*r, "Valor"), (QStringList{"200.00", "50.00", "500.00"}));
        // The running sum starts again with the second seller.
        QCOMPARE(de(*r, "ACUMULADO"), (QStringList{"200.00", "250.00", "500.00"}));
        // The total includes tax, unlike the Valor lines above it: 200 + 50 + 500 = 750, plus 84
        // of tax, is 834.
        QCOMPARE(de(*r, "sTotal"), QStringList{"834.00"});
        // Only the customer who still owes is shaded.
        int fondos = 0;
        for (const auto& s : r->pages().pages.front().sections)
            for (const auto& it : s.items) fondos += it.name == QLatin1String("Fondo");
        QCOMPARE(fondos, 1);
        guardarVista(*r, QStringLiteral("arRep_Facturacion5"));
    }

    void pageFooterOnEveryPage()
    {
        // Enough rows for several pages: the same fixture read through a layout of the family.
        auto r = std::make_shared<layouts::arRep_Facturacion5>();
        // The rows are made up here and given to the layout directly, without window or database.
        // Rows 0 to 79 belong to seller 001 and 80 to 149 to 002, with a value of 10 each. The
        // running sum is therefore 80 x 10 = 800.00 at index 79 and 10.00 at index 80.
        QVector<QVariantList> f;
        for (int i = 0; i < 150; ++i)
            f << QVariantList{i < 80 ? "001" : "002", i < 80 ? "VENDEDOR UNO" : "VENDEDOR DOS", QString::number(i), "CLIENTE", 10, 1, 11, "0"};
        r->setRows({"IdVendedor", "Vendedor", "IdCliente", "Nombre", "Valor", "Iva", "Total", "MARCAR"}, f);
        QVERIFY(r->run());
        QVERIFY(r->pageCount() >= 3);
        QStringList esperado;
        // fPaginas holds the page count, not the current page, so a run of three pages expects "3"
        // three times.
        for (int i = 1; i <= r->pageCount(); ++i) esperado << QString::number(r->pageCount());
        QCOMPARE(de(*r, "fPaginas"), esperado);
        QCOMPARE(de(*r, "lPagina").size(), r->pageCount());
        // The title block repeats on every page; numbering restarts at the second seller.
        QCOMPARE(de(*r, "lReporte").size(), r->pageCount());
        QCOMPARE(de(*r, "Corre").value(80), QStringLiteral("1"));
        QCOMPARE(de(*r, "ACUMULADO").value(80), QStringLiteral("10.00"));
        QCOMPARE(de(*r, "ACUMULADO").value(79), QStringLiteral("800.00"));
    }

    void electronicChecksAndCancellations()
    {
        auto* w = abrir();
        tipo(w, 8);
        w->findChild<QPushButton*>(QStringLiteral("cImprimir"))->click();
        auto r = w->ultimoDiseno();
        QCOMPARE(r->name(), QStringLiteral("arRep_Facturacion8"));
        QCOMPARE(de(*r, "tDESCRIPCION"), (QStringList{"CERTIFICADA", "NIT DEL RECEPTOR NO VALIDO", "CERTIFICADA"}));
        QStringList fondos;
        for (const auto& s : r->pages().pages.front().sections)
            if (s.name == QLatin1String("Detail")) fondos << s.back.name();
        // The shading here is the background of the Detail section itself and starts with grey,
        // while type 04 uses a separate shape and starts with white.
        QCOMPARE(fondos, (QStringList{"#c0c0c0", "#ffffff", "#c0c0c0"}));
        guardarVista(*r, QStringLiteral("arRep_Facturacion8"));

        tipo(w, 10);
        vendedores(w, QStringLiteral("002"), QStringLiteral("002"));
        w->findChild<QPushButton*>(QStringLiteral("cImprimir"))->click();
        // Type 10 has a different design, so the report has to be fetched again; the old pointer
        // would still show type 08.
        r = w->ultimoDiseno();
        QCOMPARE(r->name(), QStringLiteral("arRep_Facturacion10"));
        QVERIFY(r->page.landscape);
        // The seller range is not sent, but a single seller still titles the report.
        QCOMPARE(de(*r, "lTipo"), QStringList{"002 - VENDEDOR DOS"});
        QCOMPARE(de(*r, "Factura"), (QStringList{"A-3", "FEL-12"}));
        QCOMPARE(de(*r, "lCuenta"), (QStringList{"1", "1"}));
        QCOMPARE(de(*r, "Motivo"), (QStringList{"ERROR EN PRECIO", "CLIENTE DEVOLVIO"}));
        guardarVista(*r, QStringLiteral("arRep_Facturacion10"));
    }

    void hondurasLayouts()
    {
        auto* w = abrir();
        tipo(w, 13);
        w->findChild<QPushButton*>(QStringLiteral("cImprimir"))->click();
        auto r = w->ultimoDiseno();
        QCOMPARE(r->name(), QStringLiteral("arRep_FacturacionHN"));
        // The exempt amounts 200 and 50 make 250, and the taxed ones 100, 300 and 100 make 500.
        // The remaining 84 of the 834 is the tax that type 14 shows below as sISV.
        QCOMPARE(de(*r, "sEXENTA"), QStringList{"250.00"});
        QCOMPARE(de(*r, "sBRUTA"), QStringList{"834.00"});
        QVERIFY(de(*r, "lNIT").isEmpty());
        guardarVista(*r, QStringLiteral("arRep_FacturacionHN"));
        tipo(w, 14);
        w->findChild<QPushButton*>(QStringLiteral("cImprimir"))->click();
        QCOMPARE(w->ultimoDiseno()->name(), QStringLiteral("arRep_Facturacion4HN"));
        QCOMPARE(de(*w->ultimoDiseno(), "sISV"), QStringList{"84.00"});
        guardarVista(*w->ultimoDiseno(), QStringLiteral("arRep_Facturacion4HN"));
    }

    void sellerSummaryNeverShowsCost()
    {
        auto* w = abrir();
        tipo(w, 2);
        w->findChild<QPushButton*>(QStringLiteral("cImprimir"))->click();
        auto r = w->ultimoDiseno();
        QCOMPARE(r->name(), QStringLiteral("arRep_CostoVenta02"));
        QCOMPARE(de(*r, "lReporte"), QStringList{"REPORTE DE FACTURACION"});
        QCOMPARE(de(*r, "lTx"), QStringList{"VENDEDOR"});
        QCOMPARE(de(*r, "lTipo"), QStringList{"02 - RESUMIDO POR VENDEDOR         MONEDA: Q     - QUETZALES"});
        QCOMPARE(de(*r, "fVNeta"), (QStringList{"274.00", "560.00"}));
        // These controls must not print even though the user of this test may see cost, as the
        // statement check below shows. The design leaves them out whatever the rights are.
        for (const char* c : {"lCosto", "lUtilidad", "lMargen", "tCosto", "tUtilidad", "tMargen", "fCosto", "fUtilidad", "fMargen"})
            QVERIFY2(de(*r, QLatin1String(c)).isEmpty(), c);
        guardarVista(*r, QStringLiteral("arRep_CostoVenta02"));

        // The admin holds COS and gets the cost figures in the statement; a user without it does not.
        const auto conCosto = filas(Sentencia("xopGetFacturas", "F", marzo()));
        QVERIFY(!conCosto.value(0).value("COSTO").isNull());
        // No check stands between this DELETE and the INSERT below. A failing check returns from
        // the test at once and would leave admin without COS for the tests that follow. The right
        // is looked up when the statement runs, since no new login is needed for the change to
        // count.
        testsupport::sql(QStringLiteral("DELETE FROM usuarios_permisos WHERE idusuario = 'admin' AND idmenu = 'COS'"));
        const auto sinCosto = filas(Sentencia("xopGetFacturas", "F", marzo()));
        testsupport::sql(QStringLiteral("INSERT INTO usuarios_permisos (idusuario, idmenu) VALUES ('admin', 'COS')"));
        // The rows themselves still arrive without the right; just the cost columns are empty.
        // isNull() is also true for a column that is absent from the row.
        QCOMPARE(sinCosto.size(), 2);
        for (const auto& f : sinCosto)
            for (const char* c : {"COSTO", "UTILIDAD", "MARGEN", "MARGEN_TOTAL"}) QVERIFY2(f.value(QLatin1String(c)).isNull(), c);
    }

    void printDoesNothingForFifteenAndExcelRefusesThree()
    {
        auto* w = abrir();
        tipo(w, 15);
        w->findChild<QPushButton*>(QStringLiteral("cImprimir"))->click();
        QVERIFY(mensajes.boxes.isEmpty());
        QVERIFY(!w->ultimoDiseno());
        for (int t : {3, 4, 5, 7, 8, 9, 10, 17, 18}) {
            // Cleared for each type, because the expected text is always the same and the message
            // of the type before would otherwise satisfy the check.
            mensajes.clear();
            tipo(w, t);
            w->findChild<QPushButton*>(QStringLiteral("cExcel"))->click();
            QCOMPARE(mensajes.lastText(), QStringLiteral("Not Implemented - Funcion no implementada"));
        }
    }

    void gridCopiesLeaveOutTheirColumns()
    {
        auto* w = abrir();
        QString abierto;
        // Stands in for opening the workbook in another program. It keeps the path, which is the
        // way the test learns where the copy was written, and returns true to report success.
        platform::FijarAbridor([&](const QString& p) {
            abierto = p;
            return true;
        });
        // Type 02: the last column left out, column A as text.
        tipo(w, 2);
        w->findChild<QPushButton*>(QStringLiteral("cExcel"))->click();
        auto hoja = platform::readXlsx(abierto);
        QCOMPARE(hoja.value(0).first(), QStringLiteral("IDVENDEDOR"));
        QVERIFY(!hoja.value(0).contains(QStringLiteral("REPORTDATE")));
        // The leading zeros survive because the column is written as text; as a number the code
        // would read back as 1.
        QCOMPARE(hoja.value(1).first(), QStringLiteral("001"));
        QFile::remove(abierto);
        // Type 13: from the second column, sheet column F (the NIT) as text.
        tipo(w, 13);
        w->findChild<QPushButton*>(QStringLiteral("cExcel"))->click();
        hoja = platform::readXlsx(abierto);
        QCOMPARE(hoja.value(0).value(0), QStringLiteral("NUMERO"));
        QCOMPARE(hoja.value(0).value(5), QStringLiteral("NIT"));
        // Number format 49 is the built-in text format of the workbook standard. The check shows
        // that the styles contain it, not which cells use it.
        QVERIFY(xmlDe(abierto, QStringLiteral("xl/styles.xml")).contains(QStringLiteral("numFmtId=\"49\"")));
        QFile::remove(abierto);
        QVERIFY2(mensajes.boxes.isEmpty(), qPrintable(mensajes.lastText()));
    }

    void discountWorkbookByInvoice()
    {
        auto* w = abrir();
        tipo(w, 11);
        // Cancelling the dialog writes nothing and says nothing.
        print::report::setSaveDialog([](const QString&, const QString&) { return std::nullopt; });
        // Type 11 is printed here and exported with cExcel further down. For the discount types
        // both buttons lead to a workbook instead of a preview.
        w->findChild<QPushButton*>(QStringLiteral("cImprimir"))->click();
        QVERIFY(mensajes.boxes.isEmpty());
        QVERIFY(QDir(tmp.path()).isEmpty());

        QString propuesto;
        const QString base = tmp.filePath(QStringLiteral("descuentos"));
        print::report::setSaveDialog([&](const QString& p, const QString&) -> std::optional<QString> {
            propuesto = p;
            // The dialog answers with a name that has no extension, and the file is then found
            // with .xlsx added. In dteWorkbookAndBackupWindow the name already ends in .xlsx and
            // is used unchanged.
            return base;
        });
        w->findChild<QPushButton*>(QStringLiteral("cExcel"))->click();
        QCOMPARE(propuesto, QStringLiteral("Descuentos Resumido por Factura"));
        QCOMPARE(mensajes.lastText(), QStringLiteral("Archivo Generado"));
        const QString libro = base + QStringLiteral(".xlsx");
        const auto hoja = platform::readXlsx(libro);
        QCOMPARE(hoja.value(0), (QStringList{"Serie", "Numero", "Fecha", "Nit", "Cliente", "Tipo", "Total sin Descuento", "Total Descuento",
                                             "Total con Descuento", "Porcentaje", "Vendedor"}));
        // A heading and two invoices, the ones whose discounts are 8.00 and 12.00 in the statement
        // test.
        QCOMPARE(hoja.size(), 3);
        QCOMPARE(hoja[1][5], QStringLiteral("CONTADO"));
        QCOMPARE(hoja[2][5], QStringLiteral("CREDITO"));  // FEL-10 on 30 days
        const QString estilos = xmlDe(libro, QStringLiteral("xl/styles.xml"));
        QVERIFY(estilos.contains(QStringLiteral("[$-409]d/mmm/yy;@")));
        QVERIFY(estilos.contains(QStringLiteral("#,##0.00_);(#,##0.00)")));
        QVERIFY(estilos.contains(QStringLiteral("<b/>")));

        // Type 12: eighteen columns, its own proposed name with the final blank.
        tipo(w, 12);
        w->findChild<QPushButton*>(QStringLiteral("cImprimir"))->click();
        QCOMPARE(propuesto, QStringLiteral("Descuentos Detallado por Articulo "));
        // The dialog still returns the same name, so this workbook replaces the one of type 11.
        // Eighteen columns instead of eleven show that the new file is being read.
        QCOMPARE(platform::readXlsx(libro).value(0).size(), 18);
        QCOMPARE(platform::readXlsx(libro).value(0).value(12), QStringLiteral("Precio Final"));
    }

    void dteWorkbookAndBackupWindow()
    {
        auto* w = abrir();
        tipo(w, 16);
        const QString archivo = tmp.filePath(QStringLiteral("dte.xlsx"));
        print::report::setSaveDialog([&](const QString&, const QString&) -> std::optional<QString> { return archivo; });
        w->findChild<QPushButton*>(QStringLiteral("cImprimir"))->click();
        QCOMPARE(mensajes.lastText(), QStringLiteral("Archivo Generado"));
        const auto hoja = platform::readXlsx(archivo);
        // A heading and the three documents that selector 53 returns. The date column keeps the
        // time of day.
        QCOMPARE(hoja.size(), 4);
        QCOMPARE(hoja[0].value(5), QStringLiteral("FECHA"));
        QCOMPARE(hoja[1].value(5), QStringLiteral("03-mar-2025 09:15:00"));

        // Types 17 and 18 open the backup window with their Tag; this window waits for it.
        tipo(w, 18);
        w->findChild<QPushButton*>(QStringLiteral("cImprimir"))->click();
        QWidget* respaldo = nullptr;
        // The window under test gives no access to the backup window, so it is searched for among
        // the top-level windows by object name. Visibility is required so that a closed or hidden
        // window of that name is not taken for the new one.
        for (QWidget* x : QApplication::topLevelWidgets())
            if (x->objectName() == QLatin1String("frmRep_FacturacionRespaldo") && x->isVisible()) respaldo = x;
        QVERIFY(respaldo);
        QCOMPARE(ui::tag(respaldo), QStringLiteral("D"));
        QVERIFY(!w->isEnabled());
        respaldo->close();
        // Closing the backup window must enable this one again. Events are processed first, so
        // that the check also holds if that happens through a queued event.
        QCoreApplication::processEvents();
        QVERIFY(w->isEnabled());
    }
};

// With the widgets module in use this macro creates a QApplication, which the windows need. The
// .moc file is included below because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_MAIN(tst_frmRep_Facturacion)
#include "tst_frmrep_facturacion.moc"
