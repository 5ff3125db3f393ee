#include "platform/xlsx.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <quazip.h>
#include <quazipfile.h>

namespace {

QByteArray part(const QString& path, const QString& name)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(name)) return {};
    QuaZipFile f(&zip);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

}  // namespace

class tst_Xlsx : public QObject {
    Q_OBJECT

    QTemporaryDir tmp;

private slots:
    void columnNames_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << 0 << "A";
        QTest::newRow("last single") << 25 << "Z";
        QTest::newRow("first double") << 26 << "AA";
        QTest::newRow("R") << 17 << "R";
        QTest::newRow("AZ") << 51 << "AZ";
        QTest::newRow("BA") << 52 << "BA";
        QTest::newRow("last double") << 701 << "ZZ";
        QTest::newRow("first triple") << 702 << "AAA";
    }

    void columnNames()
    {
        QFETCH(int, column);
        QFETCH(QString, name);
        QCOMPARE(platform::Xlsx::columnName(column), name);
    }

    void writesWhatItReadsBack()
    {
        platform::Xlsx x;
        const QStringList titles{"Serie", "Numero", "Fecha", "Nit", "Cliente", "Total"};
        for (int c = 0; c < titles.size(); ++c) x.setText(0, c, titles[c]);
        x.set(1, 0, QStringLiteral("A"));
        x.set(1, 1, 1024);
        x.set(1, 2, QDate(2024, 3, 4));
        x.set(1, 3, QStringLiteral("00123-4"));  // a code keeps its leading zeros
        x.set(1, 4, QStringLiteral("  O'Brien & <Hijos>\x01 "));
        x.set(1, 5, 1234.56);
        x.set(3, 5, -0.5);  // a gap row stays empty
        x.bold(0, 0, 5);
        x.columnFormat(2, 2, QStringLiteral("[$-409]d/mmm/yy;@"));
        x.columnFormat(5, 5, QStringLiteral("#,##0.00_);(#,##0.00)"));
        x.autoFit(0, 5);
        const QString path = tmp.filePath(QStringLiteral("libro.xlsx"));
        QVERIFY2(x.save(path), qPrintable(x.error()));
        QVERIFY(!QFile::exists(path + QStringLiteral(".part")));

        QString error;
        const auto rows = platform::readXlsx(path, &error);
        QVERIFY2(rows.size() == 4, qPrintable(error));
        QCOMPARE(rows[0], titles);
        QCOMPARE(rows[1][0], QStringLiteral("A"));
        QCOMPARE(rows[1][1], QStringLiteral("1024"));
        QCOMPARE(rows[1][2], QStringLiteral("45355"));  // 4 March 2024 as a day number
        QCOMPARE(rows[1][3], QStringLiteral("00123-4"));
        QCOMPARE(rows[1][4], QStringLiteral("  O'Brien & <Hijos> "));
        QCOMPARE(rows[1][5], QStringLiteral("1234.56"));
        QVERIFY(rows[2].isEmpty());
        QCOMPARE(rows[3].value(5), QStringLiteral("-0.5"));

        // The formats reach the file: bold titles, the date and amount formats, fitted widths.
        const QByteArray styles = part(path, QStringLiteral("xl/styles.xml"));
        QVERIFY(styles.contains("formatCode=\"[$-409]d/mmm/yy;@\""));
        QVERIFY(styles.contains("formatCode=\"#,##0.00_);(#,##0.00)\""));
        QVERIFY(styles.contains("<b/>"));
        const QByteArray sheet = part(path, QStringLiteral("xl/worksheets/sheet1.xml"));
        QVERIFY(sheet.contains("<cols>"));
        QVERIFY(sheet.contains("customWidth=\"1\""));
    }

    void textFormatKeepsNumbersAsText()
    {
        platform::Xlsx x;
        x.set(0, 0, 7);
        x.columnFormat(0, 0, QStringLiteral("@"));
        const QString path = tmp.filePath(QStringLiteral("texto.xlsx"));
        QVERIFY(x.save(path));
        const QByteArray sheet = part(path, QStringLiteral("xl/worksheets/sheet1.xml"));
        QVERIFY(sheet.contains("t=\"inlineStr\""));
        QCOMPARE(platform::readXlsx(path).value(0).value(0), QStringLiteral("7"));
    }

    void failureLeavesNothingBehind()
    {
        platform::Xlsx x;
        x.set(0, 0, QStringLiteral("x"));
        const QString path = tmp.filePath(QStringLiteral("no/existe/libro.xlsx"));
        QVERIFY(!x.save(path));
        QVERIFY(x.error().contains(path));
        QVERIFY(!QFile::exists(path));
        QString error;
        QVERIFY(platform::readXlsx(path, &error).isEmpty());
        QVERIFY(!error.isEmpty());
    }

    void savingOverAnOldFileReplacesIt()
    {
        const QString path = tmp.filePath(QStringLiteral("viejo.xlsx"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a workbook");
        f.close();
        platform::Xlsx x;
        x.set(0, 0, QStringLiteral("nuevo"));
        QVERIFY(x.save(path));
        QCOMPARE(platform::readXlsx(path).value(0).value(0), QStringLiteral("nuevo"));
    }
};

QTEST_MAIN(tst_Xlsx)
#include "tst_xlsx.moc"
