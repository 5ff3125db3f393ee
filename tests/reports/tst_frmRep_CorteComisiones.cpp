/*
 * Fills in the commission cut window as a user would, clicks its print button and checks three
 * results: the message boxes, the number of rows in comisiones_cortes and the report left in
 * preview. The database is seeded once and a cut uses up a seller's pending invoices, so the order
 * of the tests matters: those that expect no cuts come first, then seller 015 is cut under the
 * classic scheme and 016 under the 2024 one. The reports are shared instances, which cleanup
 * closes along with removing the settings that choose the scheme or lock the currency.
 */
#include "base/globales.h"
#include "print/report/output.h"
#include "reports/arrep_comisiones2024.h"
#include "reports/arrep_cortecomisiones.h"
#include "reports/frmrep_cortecomisiones.h"
#include "shell/consultahost.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QtTest>

using namespace print::report;

namespace {

// Loads the script of sellers and invoices one statement at a time. Comment lines are removed
// before splitting, because a semicolon at the end of a comment would otherwise cut the text
// there.
void cargarFixture()
{
    QFile f(QStringLiteral(MV_FIXTURES_DIR "/comisiones/corte.sql"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QString texto = QString::fromUtf8(f.readAll());
    // Matches lines whose first characters after blanks are two hyphens. A comment that follows
    // SQL on the same line stays in the statement.
    texto.remove(QRegularExpression(QStringLiteral("(^|\\n)\\s*--[^\\n]*")));
    // A semicolon counts as a separator at a line's end or at the end of the text, so the last
    // statement needs no line break after it.
    for (const QString& s : texto.split(QRegularExpression(QStringLiteral(";\\s*(\\n|$)"))))
        if (!s.trimmed().isEmpty()) testsupport::sql(s);
}

// Turns each printed occurrence of a section, across the pages, into one string of its texts
// joined by bars. Empty items are left out, so a blank field does not show as two bars in a row
// but moves the later texts one place forward.
QStringList filas(const Report& r, const QString& seccion)
{
    QStringList out;
    for (const auto& p : r.pages().pages)
        for (const auto& s : p.sections) {
            if (s.name != seccion) continue;
            QStringList celdas;
            for (const auto& it : s.items)
                if (!it.text.isEmpty()) celdas << it.text;
            out << celdas.join(u'|');
        }
    return out;
}

// With MV_SCREENSHOT_DIR set, writes the report as a PDF and the first rendered image as a PNG;
// without it nothing is written.
void guardar(const Report& r, const QString& nombre)
{
    const QString dir = qEnvironmentVariable("MV_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    exportPdf(r.pages(), QDir(dir).filePath(nombre + QStringLiteral(".pdf")));
    const auto imagenes = renderImages(r.pages(), 110, 0, 1);
    if (!imagenes.isEmpty()) imagenes.front().save(QDir(dir).filePath(nombre + QStringLiteral(".png")));
}

// Looks for a visible top-level window by name and gives null when there is none.
QWidget* abierta(const QString& nombre)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre && w->isVisible()) return w;
    return nullptr;
}

// Number of cuts stored so far. Comparing it before and after an action shows whether that action
// made a cut.
int cortes()
{
    return testsupport::sql(QStringLiteral("SELECT count(*) FROM comisiones_cortes")).toInt();
}

}  // namespace

// The cut window: it checks the date, asks before cutting, cuts once and previews the cut under the
// scheme the settings name; a second cut of the same seller and date finds nothing pending.
class tst_frmRep_CorteComisiones : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    // setText does not emit editingFinished, so the signal is sent by hand. The window looks up
    // the seller's name on it, as it does when a user leaves the box.
    static void llenar(QWidget& w, const QString& fecha, const QString& vendedor)
    {
        w.findChild<QLineEdit*>(QStringLiteral("Fecha"))->setText(fecha);
        auto* codigo = w.findChild<QLineEdit*>(QStringLiteral("IdVendedor"));
        codigo->setText(vendedor);
        emit codigo->editingFinished();
    }
    static void imprimir(QWidget& w) { w.findChild<QPushButton*>(QStringLiteral("cImprimir"))->click(); }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        cargarFixture();
        // Starts with the currency list unlocked, whatever the database came with;
        // sapLocksTheCurrencyList adds the row itself.
        testsupport::sql(QStringLiteral("DELETE FROM parametros WHERE parametro = 'SAP'"));
        Sesion::gNomCorp = QStringLiteral("DISTRIBUIDORA DE PRUEBA, S.A.");
    }

    void init() { messages.clear(); }
    // Closes both reports so that a later check for no preview is not met by an old one, and
    // deletes the settings even when a test stopped halfway.
    void cleanup()
    {
        Instance<arRep_CorteComisiones>()->close();
        Instance<arRep_Comisiones2024>()->close();
        testsupport::sql(QStringLiteral("DELETE FROM parametros WHERE parametro IN ('Comisiones2024', 'SAP')"));
    }

    void opensWithTodayAndTheFirstCurrency()
    {
        frmRep_CorteComisiones w;
        QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("Fecha"))->text(), QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
        auto* moneda = w.findChild<QComboBox*>(QStringLiteral("cbMoneda"));
        // The currency code is padded to five characters, so Q is followed by four blanks.
        QVERIFY(moneda->currentText().startsWith(QStringLiteral("Q    ")));
        QVERIFY(moneda->isEnabled());
    }

    void sapLocksTheCurrencyList()
    {
        // The row has to exist before the window is made: the list is already locked right after
        // construction.
        testsupport::sql(QStringLiteral("INSERT INTO parametros VALUES ('SAP', 'S')"));
        frmRep_CorteComisiones w;
        auto* moneda = w.findChild<QComboBox*>(QStringLiteral("cbMoneda"));
        QVERIFY(!moneda->isEnabled());
        QCOMPARE(moneda->currentIndex(), 0);
    }

    // A double-click on the seller opens the sellers' picker; the chosen seller comes back with its name.
    void sellerComesFromThePicker()
    {
        frmRep_CorteComisiones w;
        w.show();
        auto* codigo = w.findChild<QLineEdit*>(QStringLiteral("IdVendedor"));
        QTest::mouseDClick(codigo, Qt::LeftButton);
        QWidget* picker = abierta(QStringLiteral("frmCat_ListasPreciosCliNew"));
        QVERIFY(picker);
        // The cut window is disabled while the picker is open and enabled again once it has
        // closed.
        QVERIFY(!w.isEnabled());
        // The search leaves one row, so Return on the list picks seller 016 without selecting a
        // row first.
        consultatest::buscar(picker, QStringLiteral("DIECISEIS"), QStringLiteral("cConsulta"));
        auto* lista = picker->findChild<QTreeWidget*>(QStringLiteral("lvData"));
        QCOMPARE(lista->topLevelItemCount(), 1);
        consultatest::tecla(lista, Qt::Key_Return);
        // The picker's closing has to be processed before the cut window is enabled again and
        // shows the choice.
        consultatest::procesarCierre();
        QVERIFY(w.isEnabled());
        QCOMPARE(codigo->text(), QStringLiteral("016"));
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Nombre"))->text(), QStringLiteral("VENDEDOR DIECISEIS"));
        // A code that names no seller empties both.
        codigo->setText(QStringLiteral("777"));
        emit codigo->editingFinished();
        QCOMPARE(codigo->text(), QString());
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Nombre"))->text(), QString());
    }

    // An invalid date never reaches the confirmation.
    void invalidDateIsRefusedBeforeAsking_data()
    {
        QTest::addColumn<QString>("fecha");
        // Underscores are the places the user has not filled in.
        QTest::newRow("blank") << "__-__-____";
        QTest::newRow("no such day") << "31-02-2024";
        QTest::newRow("half typed") << "15-03-20__";
    }
    void invalidDateIsRefusedBeforeAsking()
    {
        QFETCH(QString, fecha);
        frmRep_CorteComisiones w;
        w.show();
        llenar(w, fecha, QStringLiteral("015"));
        imprimir(w);
        // One box is the date message alone; reaching the confirmation would have added a second.
        QCOMPARE(int(messages.boxes.size()), 1);
        QCOMPARE(messages.lastText(), QString::fromUtf8("Ingrese una fecha válida"));
        QCOMPARE(cortes(), 0);
    }

    void cancelOnTheConfirmationMakesNoCut()
    {
        frmRep_CorteComisiones w;
        llenar(w, QStringLiteral("15-03-2024"), QStringLiteral("015"));
        // The answer is set before the click, because the confirmation appears and is answered
        // while the click is still being handled.
        messages.answer(ui::Answer::Cancel);
        imprimir(w);
        QCOMPARE(int(messages.boxes.size()), 1);
        const auto& caja = messages.boxes.first();
        QCOMPARE(caja.title, QStringLiteral("EFECTUAR CORTE DE VENTAS?"));
        QCOMPARE(caja.icon, ui::Icon::Question);
        QCOMPARE(caja.buttons, ui::Buttons::OkCancel);
        const QStringList lineas = caja.text.split(u'\n');
        // Splitting on line breaks gives indexes 0 to 6; 1 and 6 are the blank lines, and 5 is the
        // warning that the invoices will not come out in another cut.
        QCOMPARE(lineas.size(), 7);
        QVERIFY(lineas[1].isEmpty() && lineas[6].isEmpty());
        QCOMPARE(lineas[5].trimmed(), QStringLiteral("Y NO SALDRAN EN NINGUN OTRO CORTE !!NUNCA MAS!!"));
        QCOMPARE(cortes(), 0);
        QVERIFY(!Instance<arRep_CorteComisiones>()->preview());
    }

    // Seller 015 on 15-Mar-2024: A-5101 and 5102 at 2.5 %, then nothing left for a second cut.
    void classicCutPreviewsOnceAndFindsNothingTheSecondTime()
    {
        frmRep_CorteComisiones w;
        w.show();
        llenar(w, QStringLiteral("15-03-2024"), QStringLiteral("015"));
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Nombre"))->text(), QStringLiteral("VENDEDOR QUINCE"));
        imprimir(w);
        // The single box is the confirmation: a successful cut goes on to the preview without a
        // further message.
        QCOMPARE(int(messages.boxes.size()), 1);
        QCOMPARE(cortes(), 1);
        auto r = Instance<arRep_CorteComisiones>();
        QVERIFY(r->preview());
        QCOMPARE(r->control(QStringLiteral("lFechaCorte")).caption, QStringLiteral("FECHA CORTE: 15-Mar-2024"));
        QCOMPARE(r->control(QStringLiteral("lVendedor")).caption, QStringLiteral("VENDEDOR: 015 - VENDEDOR QUINCE"));
        // The amounts follow from each other: 112.00 less 0.00 and 12.00 leaves 100.00, and 2.50 %
        // of that is 2.50; 234.00 less 10.00 and 24.00 leaves 200.00, which gives 5.00.
        QCOMPARE(filas(*r, QStringLiteral("Detail")),
                 QStringList({"5101|10-feb-2024|COMERCIAL LA ESTRELLA, S.A.|112.00|0.00|12.00|100.00|2.50|2.50",
                              "5102|01-mar-2024|COMERCIAL LA ESTRELLA, S.A.|234.00|10.00|24.00|200.00|2.50|5.00"}));
        // Sums of the two lines above: 112.00 + 234.00 = 346.00, 100.00 + 200.00 = 300.00 and 2.50
        // + 5.00 = 7.50. With one series and one currency, the currency footer repeats them.
        QCOMPARE(filas(*r, QStringLiteral("gfSerie")), QStringList({"TOTAL SERIE:|A|346.00|10.00|36.00|300.00|7.50"}));
        QCOMPARE(filas(*r, QStringLiteral("gfMoneda")), QStringList({"TOTAL:|Q|346.00|10.00|36.00|300.00|7.50"}));
        // The first row white, the second grey.
        const auto& paginas = r->pages().pages;
        QList<QColor> fondos;
        for (const auto& s : paginas.front().sections)
            if (s.name == u"Detail") fondos << s.back;
        QCOMPARE(fondos, QList<QColor>({QColor(Qt::white), QColor(224, 224, 224)}));
        // Refreshing the preview reads the cut again; it cuts nothing more.
        QVERIFY(r->run());
        QCOMPARE(filas(*r, QStringLiteral("Detail")).size(), 2);
        QCOMPARE(cortes(), 1);
        guardar(*r, QStringLiteral("arRep_CorteComisiones"));
        const QString dir = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        if (!dir.isEmpty()) w.grab().save(QDir(dir).filePath(QStringLiteral("frmRep_CorteComisiones.png")));
        // The report is closed so that the later check for no preview speaks of the second attempt
        // and not of this one.
        r->close();

        messages.clear();
        imprimir(w);
        QCOMPARE(messages.lastText(), QStringLiteral("NO HAY FACTURAS PENDIENTES DE PAGO"));
        QCOMPARE(messages.lastTitle(), QStringLiteral("CORTE COMISIONES"));
        QCOMPARE(cortes(), 1);
        QVERIFY(!Instance<arRep_CorteComisiones>()->preview());
        // The window keeps its values for another cut.
        QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("IdVendedor"))->text(), QStringLiteral("015"));
    }

    // Under the 2024 scheme the cut is made by the window's one call; previewing and refreshing read it.
    void cut2024IsMadeOnceWhateverThePreviewDoes()
    {
        testsupport::sql(QStringLiteral("INSERT INTO parametros VALUES ('Comisiones2024', 'S')"));
        // Earlier tests may have left cuts in the table, so this test checks the increase rather
        // than a fixed count.
        const int antes = cortes();
        frmRep_CorteComisiones w;
        llenar(w, QStringLiteral("15-03-2024"), QStringLiteral("016"));
        imprimir(w);
        QCOMPARE(int(messages.boxes.size()), 1);
        auto r = Instance<arRep_Comisiones2024>();
        QVERIFY(r->preview());
        // 1.00 % of 500.00 is 5.00, and as this is the one line, the report footer shows the same
        // amounts.
        QCOMPARE(filas(*r, QStringLiteral("Detail")),
                 QStringList({"FACTURA|A|5108|02-mar-2024|CONSUMIDOR FINAL|500.00|1.00%|5.00"}));
        QCOMPARE(filas(*r, QStringLiteral("ReportFooter")), QStringList({"TOTAL:|500.00|5.00"}));
        const QStringList cabecera = filas(*r, QStringLiteral("ReportHeader"));
        // The expected text pairs labels with values as they follow each other in the header; on
        // failure the whole header is printed.
        QVERIFY2(cabecera.join(u'|').contains(QStringLiteral("VENDEDOR:|016 - VENDEDOR DIECISEIS|MONEDA:|Q")), qPrintable(cabecera.join(u'|')));
        // Two refreshes after the preview: if run made the cut itself, the count below would rise
        // by more than one.
        QVERIFY(r->run());
        QVERIFY(r->run());
        QCOMPARE(cortes(), antes + 1);
        // The newest cut records the scheme it was made under.
        QCOMPARE(testsupport::sql(QStringLiteral("SELECT esquema FROM comisiones_cortes ORDER BY idcorte DESC LIMIT 1")), QStringLiteral("2024"));
        guardar(*r, QStringLiteral("arRep_Comisiones2024"));
        r->close();

        messages.clear();
        imprimir(w);
        QCOMPARE(messages.lastText(), QStringLiteral("NO HAY FACTURAS PENDIENTES DE PAGO"));
        QCOMPARE(cortes(), antes + 1);
    }
};

QTEST_MAIN(tst_frmRep_CorteComisiones)
#include "tst_frmRep_CorteComisiones.moc"
