/*
 * Checks the plain workbook writer and reader in both directions. The first tests build a workbook
 * with Xlsx, save it, and read it back with readXlsx as rows of strings, or open the zip and look
 * for formats in its XML. The later ones write a zip with a single sheet by hand, to reach sheets
 * that the writer does not produce: missing references, positions outside the limits, broken XML
 * and parts that grow when unpacked. The reader reports failure through an empty result and a
 * message, so the tests check both.
 */
#include "platform/xlsx.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

namespace {

// A workbook holding only the given sheet, as a hand-made or hostile file would.
QString libro(const QString& path, const QByteArray& sheetData)
{
    // The zip holds the sheet and nothing else: no workbook part, relationships or content types.
    // The reader has to find the sheet by its usual path.
    QuaZip zip(path);
    zip.open(QuaZip::mdCreate);
    QuaZipFile f(&zip);
    f.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("xl/worksheets/sheet1.xml")));
    f.write("<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>");
    f.write(sheetData);
    f.write("</sheetData></worksheet>");
    // The entry must be closed before the archive, since closing the archive writes the directory
    // that lists its entries.
    f.close();
    zip.close();
    return path;
}

QString unir(const QVector<QStringList>& rows)
{
    // Commas part cells and bars part rows, so an empty row shows as nothing between two bars:
    // "1|2|||5|6" is six rows, of which the third and fourth are empty.
    QStringList out;
    for (const QStringList& r : rows) out << r.join(QLatin1Char(','));
    return out.join(QLatin1Char('|'));
}

QByteArray part(const QString& path, const QString& name)
{
    QuaZip zip(path);
    // A QuaZipFile tied to an archive opens the archive's current entry, so the name has to be
    // selected first. Failures give an empty array, which makes the callers' contains checks fail.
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
        // Columns count from 0 and the letters have no zero digit. There are 26 single names (0 to
        // 25) and 26 * 26 = 676 double ones, so ZZ is 26 + 676 - 1 = 701 and AAA follows at 702.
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
        // The control character \x01 is not allowed in XML 1.0 and has to be dropped on saving, or
        // the sheet could not be parsed. The markup characters are escaped, and the spaces at both
        // ends must survive.
        x.set(1, 4, QStringLiteral("  O'Brien & <Hijos>\x01 "));
        x.set(1, 5, 1234.56);
        x.set(3, 5, -0.5);  // a gap row stays empty
        x.bold(0, 0, 5);
        x.columnFormat(2, 2, QStringLiteral("[$-409]d/mmm/yy;@"));
        x.columnFormat(5, 5, QStringLiteral("#,##0.00_);(#,##0.00)"));
        x.autoFit(0, 5);
        const QString path = tmp.filePath(QStringLiteral("libro.xlsx"));
        QVERIFY2(x.save(path), qPrintable(x.error()));
        // The .part name beside the target must be gone after a successful save.
        QVERIFY(!QFile::exists(path + QStringLiteral(".part")));

        QString error;
        const auto rows = platform::readXlsx(path, &error);
        // Rows 0, 1 and 3 were set. The reader puts in the gap, so the list index is still the row
        // number and the size is 4.
        QVERIFY2(rows.size() == 4, qPrintable(error));
        QCOMPARE(rows[0], titles);
        QCOMPARE(rows[1][0], QStringLiteral("A"));
        QCOMPARE(rows[1][1], QStringLiteral("1024"));
        // 1 January 2024 is day 45292, and 4 March comes 63 days later (31 + 29 + 3), which gives
        // 45355. This reader returns the stored number, not a formatted date.
        QCOMPARE(rows[1][2], QStringLiteral("45355"));  // 4 March 2024 as a day number
        QCOMPARE(rows[1][3], QStringLiteral("00123-4"));
        QCOMPARE(rows[1][4], QStringLiteral("  O'Brien & <Hijos> "));
        QCOMPARE(rows[1][5], QStringLiteral("1234.56"));
        QVERIFY(rows[2].isEmpty());
        // value gives an empty string past the end, so a row that came back too short fails the
        // comparison instead of stopping the program.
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
        // The format is set after the number, so the writer cannot settle the cell's type at the
        // moment set is called.
        x.columnFormat(0, 0, QStringLiteral("@"));
        const QString path = tmp.filePath(QStringLiteral("texto.xlsx"));
        QVERIFY(x.save(path));
        const QByteArray sheet = part(path, QStringLiteral("xl/worksheets/sheet1.xml"));
        QVERIFY(sheet.contains("t=\"inlineStr\""));
        // The value comes back as "7" either way; the inlineStr check above is what proves that it
        // was stored as text.
        QCOMPARE(platform::readXlsx(path).value(0).value(0), QStringLiteral("7"));
    }

    void failureLeavesNothingBehind()
    {
        platform::Xlsx x;
        x.set(0, 0, QStringLiteral("x"));
        const QString path = tmp.filePath(QStringLiteral("no/existe/libro.xlsx"));
        QVERIFY(!x.save(path));
        // The message names the target, so the user can see which file could not be written.
        QVERIFY(x.error().contains(path));
        QVERIFY(!QFile::exists(path));
        QString error;
        QVERIFY(platform::readXlsx(path, &error).isEmpty());
        QVERIFY(!error.isEmpty());
    }

    // Cells and rows a program wrote without their references, and sheets that lie about their size:
    // the first are read by position, the others refused with a message and no crash.
    void handMadeAndHostileSheets_data()
    {
        QTest::addColumn<QByteArray>("hoja");
        QTest::addColumn<QString>("filas");
        QTest::addColumn<QString>("error");
        // The first two cells take columns A and B, E1 jumps to the fifth, and the cell after it
        // continues at F. That gives "a,2,,,5,6", with C and D filled in as empty.
        QTest::newRow("cells without a reference")
            << QByteArray("<row r=\"1\"><c t=\"inlineStr\"><is><t>a</t></is></c><c><v>2</v></c><c r=\"E1\"><v>5</v></c><c><v>6</v></c></row>")
            << "a,2,,,5,6" << "";
        // Rows follow the same rule: an unnumbered row comes after the previous one, so the rows
        // land on 1, 2, 5 and 6.
        QTest::newRow("rows without a number")
            << QByteArray("<row><c r=\"A1\"><v>1</v></c></row><row><c><v>2</v></c></row><row r=\"5\"><c><v>5</v></c></row><row><c><v>6</v></c></row>")
            << "1|2|||5|6" << "";
        QTest::newRow("cells before any row") << QByteArray("<c><v>1</v></c>") << "1" << "";
        // XFD is 24 * 676 + 6 * 26 + 4 = 16384, the last column a sheet may have. The expected
        // text is left blank because the test checks the sizes of this row on its own.
        QTest::newRow("the last row and column") << QByteArray("<row r=\"1048576\"><c r=\"XFD1048576\"><v>1</v></c></row>")
                                                 << "" << "";
        QTest::newRow("huge row") << QByteArray("<row r=\"200000000\"><c r=\"A200000000\"><v>1</v></c></row>") << ""
                                  << "tiene filas despues de la ultima (1,048,576)";
        // The second row has no number, so it would become 1,048,577. The limit has to hold for
        // counted positions as well as for written ones.
        QTest::newRow("a row past the last, unnumbered")
            << QByteArray("<row r=\"1048576\"><c r=\"A1\"><v>1</v></c></row><row><c><v>2</v></c></row>") << ""
            << "tiene filas despues de la ultima (1,048,576)";
        QTest::newRow("huge column") << QByteArray("<row r=\"1\"><c r=\"AAAAAAA1\"><v>1</v></c></row>") << ""
                                     << "esta despues de la ultima columna (XFD)";
        // Seven letters A still fit a 32-bit number, but this run of Z does not. Without a stop
        // during the count, the column could wrap round to a small, valid one.
        QTest::newRow("overflowing column") << QByteArray("<row r=\"1\"><c r=\"ZZZZZZZZZZZZZZ1\"><v>1</v></c></row>") << ""
                                            << "esta despues de la ultima columna (XFD)";
        QTest::newRow("one column past the last") << QByteArray("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>") << ""
                                                  << "esta despues de la ultima columna (XFD)";
        // XFD1 is allowed, and the cell after it would be column 16,385. It has no reference to
        // quote, so its message speaks of cells in general.
        QTest::newRow("unnumbered cell past the last column")
            << QByteArray("<row r=\"1\"><c r=\"XFD1\"><v>1</v></c><c><v>2</v></c></row>") << ""
            << "tiene celdas despues de la ultima columna (XFD)";
        QTest::newRow("small letters") << QByteArray("<row r=\"1\"><c r=\"a1\"><v>1</v></c></row>") << ""
                                       << "la referencia de celda \"a1\" no es valida";
        // The two bytes are the UTF-8 form of a letter outside A to Z. The literal is split
        // because the digit 1 would otherwise be read as part of the hex escape.
        QTest::newRow("letters beyond Z") << QByteArray("<row r=\"1\"><c r=\"\xC3\x91" "1\"><v>1</v></c></row>") << ""
                                          << "no es valida";
        QTest::newRow("no row digits") << QByteArray("<row r=\"1\"><c r=\"B\"><v>1</v></c></row>") << "" << "no es valida";
        QTest::newRow("row that is no number") << QByteArray("<row r=\"-3\"><c><v>1</v></c></row>") << ""
                                               << "el numero de fila \"-3\" no es valido";
        // The cell is never closed, so the XML parser stops at the row's end tag.
        QTest::newRow("damaged sheet") << QByteArray("<row r=\"1\"><c><v>1</v></row>") << "" << "su hoja esta danada";
    }

    void handMadeAndHostileSheets()
    {
        QFETCH(QByteArray, hoja);
        QFETCH(QString, filas);
        QFETCH(QString, error);
        const QString path = libro(tmp.filePath(QStringLiteral("hostil.xlsx")), hoja);
        QString dicho;
        const auto rows = platform::readXlsx(path, &dicho);
        if (error.isEmpty()) {
            QVERIFY2(dicho.isEmpty(), qPrintable(dicho));
            // Joining this sheet would give a string of more than a million bars, so its size and
            // its last cell are compared instead.
            if (QTest::currentDataTag() == QLatin1String("the last row and column")) {
                QCOMPARE(rows.size(), 1048576);
                QCOMPARE(rows.last().size(), 16384);
                QCOMPARE(rows.last().last(), QStringLiteral("1"));
            } else {
                QCOMPARE(unir(rows), filas);
            }
        } else {
            QVERIFY(rows.isEmpty());
            QVERIFY2(dicho.contains(error), qPrintable(dicho));
            QVERIFY(dicho.contains(path));
        }
    }

    // A part that inflates far beyond its packed size, and a small sheet whose cells would fill the
    // memory: both stop at the cap.
    void inflatingPastTheCapIsRefused_data()
    {
        QTest::addColumn<QByteArray>("hoja");
        QTest::addColumn<QString>("error");
        // Four MB of blanks against a cap of 1 MB. A run of one repeated byte packs down to a few
        // KB.
        QTest::newRow("zip bomb") << QByteArray(4 * 1024 * 1024, ' ') << "pasa de 1 MB al descomprimirse";
        QByteArray lejanas;
        // Each row is about 27 bytes of XML, so the part stays under 100 KB. Filled up to column
        // XFD, though, 3,000 rows would make 3,000 * 16,384 = 49,152,000 cells, so counting the
        // part's bytes is not enough.
        for (int i = 1; i <= 3000; ++i) lejanas += "<row><c r=\"XFD" + QByteArray::number(i) + "\"/></row>";
        QTest::newRow("cells far to the right") << lejanas << "su hoja pasa de 1 MB";
    }

    void inflatingPastTheCapIsRefused()
    {
        QFETCH(QByteArray, hoja);
        QFETCH(QString, error);
        const QString path = libro(tmp.filePath(QStringLiteral("bomba.xlsx")), hoja);
        // Proves that the packed file is small, so a check of the file size alone could not cause
        // the refusal.
        QVERIFY(QFileInfo(path).size() < 64 * 1024);
        platform::setXlsxPartLimit(1024 * 1024);
        QString dicho;
        const auto rows = platform::readXlsx(path, &dicho);
        // The limit is shared by later reads. It is raised again before the checks, because a
        // failing check returns at once and would leave 1 MB for the tests that follow.
        platform::setXlsxPartLimit(200 * 1024 * 1024);
        QVERIFY(rows.isEmpty());
        QVERIFY2(dicho.contains(error), qPrintable(dicho));
    }

    void savingOverAnOldFileReplacesIt()
    {
        const QString path = tmp.filePath(QStringLiteral("viejo.xlsx"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The old content is not a zip, so it cannot be updated in place; the save has to replace
        // the whole file.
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
