#include "db/statement.h"
#include "layouts/comun.h"
#include "platform/xlsx.h"
#include "print/recorder.h"
#include "print/report/builders.h"
#include "print/report/excel.h"
#include "print/report/output.h"
#include "support/decimaltest.h"
#include "support/testdb.h"

#include <QTemporaryDir>
#include <QtTest>
#include <poppler-qt6.h>

using namespace print::report;
using testsupport::dec;

namespace {

constexpr int kFilas = 10000;
constexpr int kPorGrupo = 1000;

// Ten thousand rows of a numeric column from the server, in ten groups of a thousand: the first row,
// the even rows and the other odd rows carry the three amounts given.
db::Statement filas(const QString& primera, const QString& pares, const QString& impares)
{
    return db::Statement::sql(QStringLiteral(
                                  "SELECT i AS \"NUMERO\", (i - 1) / %1 AS \"GRUPO\", "
                                  "CASE WHEN i = 1 THEN $1::numeric WHEN i % 2 = 0 THEN $2::numeric ELSE $3::numeric END AS \"VALOR\" "
                                  "FROM generate_series(1, %2) i ORDER BY i")
                                  .arg(kPorGrupo)
                                  .arg(kFilas))
        .bind(db::Value::decimal(dec(qPrintable(primera))))
        .bind(db::Value::decimal(dec(qPrintable(pares))))
        .bind(db::Value::decimal(dec(qPrintable(impares))));
}

// A band report as the layouts declare one: the rows with their running sum, a subtotal per group and
// the grand total, each in its own sheet column when exported.
std::shared_ptr<Report> reporte(const db::Statement& s)
{
    const QString f = QStringLiteral("#,##0.00");
    auto r = std::make_shared<Report>(QStringLiteral("arSumasExactas"));
    r->setSource(layouts::Fuente(s));
    r->addGroup(QStringLiteral("ghGrupo"), QStringLiteral("gfGrupo"), QStringLiteral("GRUPO"));
    Section& d = r->detail();
    d.height = 220;
    d.add(field("fNumero", {0, 0, 800, 220}, "NUMERO"));
    d.add(field("fValor", {900, 0, 2300, 220}, "VALOR", f).right());
    d.add(summary("sCorrido", {3300, 0, 2900, 220}, Summary::RunningSum, "VALOR", f).overReport().right());
    Section& gf = r->groupFooter(0);
    gf.height = 220;
    gf.add(label("lSubtotal", {0, 0, 800, 220}, "SUBTOTAL"));
    gf.add(sum("sGrupo", {6400, 0, 2900, 220}, "VALOR", f).right());
    Section& rf = r->reportFooter();
    rf.height = 220;
    rf.add(label("lTotal", {0, 0, 800, 220}, "TOTAL"));
    rf.add(sum("sTotal", {6400, 0, 2900, 220}, "VALOR", f).overReport().right());
    return r;
}

// Every text a control printed, in order.
QStringList impresos(const Report& r, const QString& control)
{
    QStringList out;
    for (const auto& p : r.pages().pages)
        for (const auto& s : p.sections)
            for (const auto& it : s.items)
                if (it.name == control) out << it.text;
    return out;
}

}  // namespace

class tst_SumasExactas : public QObject {
    Q_OBJECT

    QTemporaryDir tmp;

private slots:
    void initTestCase() { testsupport::freshDatabase(); }

    // Amounts beyond the fifteen digits a double holds, summed over ten thousand rows: every row, running
    // sum, subtotal and total is printed and exported to the cent.
    void sumsArePrintedAndExportedToTheCent_data()
    {
        QTest::addColumn<QString>("primera");
        QTest::addColumn<QString>("pares");
        QTest::addColumn<QString>("impares");
        QTest::addColumn<QString>("primerGrupo");
        QTest::addColumn<QString>("otroGrupo");
        QTest::addColumn<QString>("total");
        QTest::newRow("a large amount, then cents") << "12345678901234.56" << "0.01" << "0.01" << "12,345,678,901,244.55"
                                                    << "10.00" << "12,345,678,901,334.55";
        QTest::newRow("the large amount and a cent in every row") << "12345678901234.57" << "12345678901234.57" << "12345678901234.57"
                                                                  << "12,345,678,901,234,570.00" << "12,345,678,901,234,570.00"
                                                                  << "123,456,789,012,345,700.00";
        QTest::newRow("large amounts that leave a cent a pair") << "12345678901234.56" << "-12345678901234.55" << "12345678901234.56"
                                                                << "5.00" << "5.00" << "50.00";
    }

    void sumsArePrintedAndExportedToTheCent()
    {
        QFETCH(QString, primera);
        QFETCH(QString, pares);
        QFETCH(QString, impares);
        QFETCH(QString, primerGrupo);
        QFETCH(QString, otroGrupo);
        QFETCH(QString, total);
        auto r = reporte(filas(primera, pares, impares));
        QVERIFY2(r->run(), qPrintable(r->error()));

        // The rows and their running sum, as written on the page.
        const QStringList valores = impresos(*r, QStringLiteral("fValor"));
        const QStringList corrido = impresos(*r, QStringLiteral("sCorrido"));
        QCOMPARE(valores.size(), kFilas);
        base::Decimal suma;
        for (int i = 1; i <= kFilas; ++i) {
            const base::Decimal v = dec(qPrintable(i == 1 ? primera : (i % 2 == 0 ? pares : impares)));
            suma += v;
            QCOMPARE(valores[i - 1], v.conMiles(2));
            QCOMPARE(corrido[i - 1], suma.conMiles(2));
        }
        QCOMPARE(corrido.last(), total);
        QStringList subtotales{primerGrupo};
        for (int g = 1; g < kFilas / kPorGrupo; ++g) subtotales << otroGrupo;
        QCOMPARE(impresos(*r, QStringLiteral("sGrupo")), subtotales);
        QCOMPARE(impresos(*r, QStringLiteral("sTotal")), QStringList{total});
        // And drawn so, on the screen and in a PDF file of the last page, which holds the last group's
        // subtotal and the total (every page is drawn the same way; one keeps the file small).
        print::Recorder hoja;
        paint(r->pages(), hoja);
        QVERIFY(hoja.findText(total));
        Pages cierre = r->pages();
        cierre.pages.erase(cierre.pages.begin(), cierre.pages.end() - 1);
        const QString pdf = tmp.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
        QVERIFY(exportPdf(cierre, pdf));
        const std::unique_ptr<Poppler::Document> documento = Poppler::Document::load(pdf);
        QVERIFY(documento && documento->numPages() == 1);
        const QString ultima = documento->page(0)->text(QRectF());
        for (const QString& t : {QStringLiteral("SUBTOTAL"), otroGrupo, QStringLiteral("TOTAL"), total})
            QVERIFY2(ultima.contains(t), qPrintable(t + QStringLiteral(" not in: ") + ultima.right(400)));

        // The workbook holds the numbers themselves, every digit of them.
        const QString libro = tmp.filePath(QStringLiteral("%1.xlsx").arg(QTest::currentDataTag()));
        QString error;
        QVERIFY2(exportXlsx(r->pages(), libro, &error), qPrintable(error));
        const auto sheet = platform::readXlsxSheet(libro, 0, &error);
        QVERIFY2(sheet, qPrintable(error));
        auto cifra = [](const QString& conMiles) { return dec(qPrintable(QString(conMiles).remove(u','))); };
        QStringList exportados;
        base::Decimal primeraFila, ultimoCorrido, totalExportado;
        for (int f = 0; f < sheet->rowCount(); ++f) {
            const platform::XlsxCell& a = sheet->cell(f, 0);
            if (a.text == u"1") {
                primeraFila = *sheet->cell(f, 1).number();
                QCOMPARE(sheet->cell(f, 1).kind, platform::XlsxCell::Kind::Number);
            }
            if (a.text == QString::number(kFilas)) ultimoCorrido = *sheet->cell(f, 2).number();
            if (a.text == u"SUBTOTAL") exportados << sheet->cell(f, 3).number()->conMiles(2);
            if (a.text == u"TOTAL") {
                QCOMPARE(sheet->cell(f, 3).kind, platform::XlsxCell::Kind::Number);
                totalExportado = *sheet->cell(f, 3).number();
            }
        }
        QCOMPARE(primeraFila, dec(qPrintable(primera)));
        QCOMPARE(ultimoCorrido, cifra(total));
        QCOMPARE(exportados, subtotales);
        QCOMPARE(totalExportado, cifra(total));
    }
};

QTEST_MAIN(tst_SumasExactas)
#include "tst_sumasexactas.moc"
