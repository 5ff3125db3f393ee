/*
 * Checks the window that prints the discounts of a commission cut. initTestCase seeds the database
 * and makes two cuts, one for a seller with discounts and one for a seller without, and keeps
 * their numbers for the tests. The tests type a number, click print and look at the message boxes
 * or at the shared report's preview, which cleanup closes after each of them.
 */
#include "base/globales.h"
#include "print/report/output.h"
#include "reports/arrep_descuentoscomisiones.h"
#include "reports/comisiones.h"
#include "reports/frmrep_descuentoscomisiones.h"
#include "shell/conexion.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

using namespace print::report;

namespace {

// Gives one string per printed occurrence of the section, its non-empty texts joined by bars in
// item order, so a whole row can be compared at once.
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

// Writes a PDF and a PNG of the first rendered image, but just when MV_SCREENSHOT_DIR names a
// folder.
void guardar(const Report& r, const QString& nombre)
{
    const QString dir = qEnvironmentVariable("MV_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    exportPdf(r.pages(), QDir(dir).filePath(nombre + QStringLiteral(".pdf")));
    const auto imagenes = renderImages(r.pages(), 110, 0, 1);
    if (!imagenes.isEmpty()) imagenes.front().save(QDir(dir).filePath(nombre + QStringLiteral(".png")));
}

}  // namespace

// The discounts window: it refuses a number that reads as zero, tells when a cut has no discounts,
// and otherwise previews the discounted lines of the cut by currency and series.
class tst_frmRep_DescuentosComisiones : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    // Numbers of the two cuts, set once by initTestCase; 0 means that no cut was made.
    int conDescuentos = 0, sinDescuentos = 0;

    // Makes a cut for the seller as of 15 March 2024 and returns its number. A failed query or an
    // empty result gives 0, which initTestCase rejects. The currency code is passed with its
    // padding, Q and four blanks.
    int cortar(const QString& vendedor)
    {
        db::RecordSet rs;
        if (!Funciones::Consultar(reports::comisiones::efectuarCorte(QStringLiteral("2024-03-15"), vendedor, Sesion::gIdUsuario,
                                                                     QStringLiteral("Q    ")),
                                  rs) || rs.eof())
            return 0;
        return rs.field(QStringLiteral("CORTE")).toInt();
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        QFile f(QStringLiteral(MV_FIXTURES_DIR "/comisiones/corte.sql"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QString texto = QString::fromUtf8(f.readAll());
        // Removes whole-line comments before the split, so a semicolon ending one of them does not
        // break a statement.
        texto.remove(QRegularExpression(QStringLiteral("(^|\\n)\\s*--[^\\n]*")));
        for (const QString& s : texto.split(QRegularExpression(QStringLiteral(";\\s*(\\n|$)"))))
            if (!s.trimmed().isEmpty()) testsupport::sql(s);
        Sesion::gNomCorp = QStringLiteral("DISTRIBUIDORA DE PRUEBA, S.A.");
        // Both cuts are made here and not in the tests, since the tests just read them and can
        // then run in whatever order.
        conDescuentos = cortar(QStringLiteral("015"));
        sinDescuentos = cortar(QStringLiteral("016"));
        QVERIFY(conDescuentos > 0 && sinDescuentos > 0);
    }

    void init() { messages.clear(); }
    void cleanup() { Instance<arRep_DescuentosComisiones>()->close(); }

    void refusesNumbersThatReadAsZero_data()
    {
        QTest::addColumn<QString>("texto");
        // An empty box is treated like a zero and gets the same message.
        QTest::newRow("empty") << "";
        QTest::newRow("zero") << "0";
        QTest::newRow("zeros") << "000000";
    }
    void refusesNumbersThatReadAsZero()
    {
        QFETCH(QString, texto);
        frmRep_DescuentosComisiones w;
        w.findChild<QLineEdit*>(QStringLiteral("Corte"))->setText(texto);
        w.findChild<QPushButton*>(QStringLiteral("cImprimir"))->click();
        QCOMPARE(int(messages.boxes.size()), 1);
        QCOMPARE(messages.lastText(), QStringLiteral("EL NUMERO DE CORTE DEBE SER MAYOR QUE CERO"));
        QCOMPARE(messages.boxes.last().title, QStringLiteral("ERROR"));
        QVERIFY(!Instance<arRep_DescuentosComisiones>()->preview());
    }

    // The letter is refused and does not use up a place: from 12a34567 the box keeps 1 to 6, and
    // the 7 is dropped because six digits are already in.
    void boxTakesSixDigitsAtMost()
    {
        frmRep_DescuentosComisiones w;
        auto* caja = w.findChild<QLineEdit*>(QStringLiteral("Corte"));
        QTest::keyClicks(caja, QStringLiteral("12a34567"));
        QCOMPARE(caja->text(), QStringLiteral("123456"));
    }

    // The cut exists but has no discounted lines, so the message differs from the one for a zero
    // number.
    void cutWithoutDiscountsSaysSo()
    {
        frmRep_DescuentosComisiones w;
        w.findChild<QLineEdit*>(QStringLiteral("Corte"))->setText(QString::number(sinDescuentos));
        w.findChild<QPushButton*>(QStringLiteral("cImprimir"))->click();
        QCOMPARE(messages.lastText(), QStringLiteral("NO HAY DESCUENTOS PARA ESTE CORTE"));
        QCOMPARE(messages.boxes.last().title, QStringLiteral("CORTE COMISIONES"));
    }

    // The discounted line of A-5102 under Q and series A, with the series' and currency's sums.
    void previewsTheDiscountedLines()
    {
        frmRep_DescuentosComisiones w;
        w.findChild<QLineEdit*>(QStringLiteral("Corte"))->setText(QString::number(conDescuentos));
        w.findChild<QPushButton*>(QStringLiteral("cImprimir"))->click();
        // No box appears when there is something to print: the window goes straight to the
        // preview.
        QCOMPARE(int(messages.boxes.size()), 0);
        auto r = Instance<arRep_DescuentosComisiones>();
        QVERIFY(r->preview());
        QVERIFY(r->page.landscape);
        // 4.00 at 23.50 makes 94.00, and taking off 10.00 and 9.00 leaves 75.00. The cut's other
        // invoice, 5101, has no discount and is not listed.
        QCOMPARE(filas(*r, QStringLiteral("Detail")),
                 QStringList({QStringLiteral("5102|01-mar-2024|A002 ACEITE VEGETAL|4.00|23.50|21.00|94.00|10.00|9.00|75.00|0.25")}));
        // With a single line in the series and the currency, both footers repeat its amounts.
        QCOMPARE(filas(*r, QStringLiteral("gfSerie")), QStringList({QStringLiteral("TOTAL SERIE:|A|94.00|10.00|9.00|75.00|0.25")}));
        QCOMPARE(filas(*r, QStringLiteral("gfMoneda")), QStringList({QStringLiteral("TOTAL:|Q|94.00|10.00|9.00|75.00|0.25")}));
        guardar(*r, QStringLiteral("arRep_DescuentosComisiones"));
        const QString dir = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        if (!dir.isEmpty()) w.grab().save(QDir(dir).filePath(QStringLiteral("frmRep_DescuentosComisiones.png")));
    }
};

QTEST_MAIN(tst_frmRep_DescuentosComisiones)
#include "tst_frmRep_DescuentosComisiones.moc"
