/*
 * Checks the reader that reports the kind, fill and formula of each cell, and XlsxPatch, which
 * changes a workbook that somebody else made. The tests start from a workbook built part by part
 * in memory, whose strings, styles and gaps are referred to by index from many expectations, so a
 * change in one part shifts results elsewhere. escribir zips the parts, the code under test works
 * on the file, and the result is read back through the reader or taken apart again with leerPartes
 * for comparison with the original. Each test writes its own copy under its own name.
 */
#include "platform/xlsx.h"
#include "support/decimaltest.h"

#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <map>

using platform::XlsxCell;
using testsupport::dec;

namespace {

using Partes = std::map<QString, QByteArray>;

const char* const kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// A workbook as a spreadsheet program saves it: two sheets ("Precios" then "Totales"), shared strings,
// a custom date format, a bold font, a formula with its calculation chain and the markup-compatibility
// attributes such programs add.
Partes libroDeUsuario()
{
    Partes p;
    // The calculation chain is declared here as well as in the workbook's relationships. When that
    // part is removed, both entries have to go with it.
    p["[Content_Types].xml"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet2.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
        "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
        "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
        "<Override PartName=\"/xl/calcChain.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml\"/>"
        "</Types>";
    p["_rels/.rels"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
        "</Relationships>";
    // The r:id values link each sheet to a relationship below, rId7 to sheet1.xml and rId3 to
    // sheet2.xml. One target there is absolute and the other relative to xl/, so both forms have
    // to be resolved.
    p["xl/workbook.xml"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
        "<sheet name=\"Precios\" sheetId=\"1\" r:id=\"rId7\"/><sheet name=\"Totales\" sheetId=\"2\" r:id=\"rId3\"/></sheets></workbook>";
    // The relationships in another order than the sheets: the workbook's order counts.
    p["xl/_rels/workbook.xml.rels"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet2.xml\"/>"
        "<Relationship Id=\"rId7\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"/xl/worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId4\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
        "<Relationship Id=\"rId5\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
        "<Relationship Id=\"rId6\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain\" Target=\"calcChain.xml\"/>"
        "</Relationships>";
    // Cells point into cellXfs by position: 0 is plain, 1 bold, 2 the custom date format, and 3
    // number format 4 on the yellow fill. The fills count from 0 too, with yellow as number 2, so
    // the first fill added later becomes number 3.
    p["xl/styles.xml"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"[$-409]d/mmm/yy;@\"/></numFmts>"
        "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font><font><b/><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
        "<fills count=\"3\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill>"
        "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FFFFFF00\"/><bgColor indexed=\"64\"/></patternFill></fill></fills>"
        "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
        "<cellXfs count=\"4\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
        "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>"
        "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
        "<xf numFmtId=\"4\" fontId=\"0\" fillId=\"2\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\" applyFill=\"1\"/></cellXfs>"
        "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles></styleSheet>";
    // Cells refer to these by position. Number 2 is split into two runs that must be joined, with
    // a phonetic hint (rPh) that is not part of the text. Number 3 looks like an amount but is
    // stored as text.
    p["xl/sharedStrings.xml"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"4\" uniqueCount=\"4\">"
        "<si><t>SKU</t></si><si><t>Precio</t></si><si><r><t>DETER</t></r><r><rPr><b/></rPr><t>GENTE</t></r><rPh sb=\"0\" eb=\"1\"><t>X</t></rPh></si>"
        "<si><t>15.50</t></si></sst>";
    // The gaps are deliberate: row 3 is missing and row 2 ends at D, so the fill test has places
    // to create. Column D has default style 1, the bold one, which a new cell there has to take
    // over. Row 4 gathers the less common kinds: text in a price column, inline text, a formula, a
    // boolean and an error.
    p["xl/worksheets/sheet1.xml"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
        "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" mc:Ignorable=\"x14ac\" "
        "xmlns:x14ac=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac\">"
        "<dimension ref=\"A1:D4\"/><sheetViews><sheetView workbookViewId=\"0\"/></sheetViews>"
        "<cols><col min=\"4\" max=\"4\" width=\"12\" style=\"1\" customWidth=\"1\"/></cols><sheetData>"
        "<row r=\"1\" spans=\"1:4\" x14ac:dyDescent=\"0.25\"><c r=\"A1\" s=\"1\" t=\"s\"><v>0</v></c><c r=\"B1\" s=\"1\" t=\"s\"><v>1</v></c></row>"
        "<row r=\"2\" spans=\"1:4\" x14ac:dyDescent=\"0.25\"><c r=\"A2\"><v>1001</v></c><c r=\"B2\" s=\"3\"><v>15.5</v></c>"
        "<c r=\"C2\" s=\"2\"><v>45292.5</v></c><c r=\"D2\" t=\"s\"><v>2</v></c></row>"
        "<row r=\"4\"><c r=\"A4\"><v>2001</v></c><c r=\"B4\" t=\"s\"><v>3</v></c><c r=\"C4\" t=\"inlineStr\"><is><t>n/a</t></is></c>"
        "<c r=\"D4\"><f>B2*2</f><v>31</v></c><c r=\"E4\" t=\"b\"><v>1</v></c><c r=\"F4\" t=\"e\"><v>#N/A</v></c></row>"
        "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/></worksheet>";
    // The formula refers to the first sheet, so it also shows whether a change there leaves the
    // other sheet alone.
    p["xl/worksheets/sheet2.xml"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<sheetData><row r=\"1\"><c r=\"A1\"><f>SUM(Precios!B2:B4)</f><v>15.5</v></c></row></sheetData></worksheet>";
    // The chain lists both formulas, D4 of sheet 1 and A1 of sheet 2.
    p["xl/calcChain.xml"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<calcChain xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<c r=\"D4\" i=\"1\"/><c r=\"A1\" i=\"2\"/></calcChain>";
    return p;
}

QString escribir(const QString& path, const Partes& partes)
{
    QuaZip zip(path);
    zip.open(QuaZip::mdCreate);
    // An archive takes one open entry at a time, so each is closed before the next begins. The map
    // hands the parts over in the order of their names.
    for (const auto& [nombre, datos] : partes) {
        QuaZipFile f(&zip);
        f.open(QIODevice::WriteOnly, QuaZipNewInfo(nombre));
        f.write(datos);
        f.close();
    }
    zip.close();
    return path;
}

Partes leerPartes(const QString& path)
{
    Partes p;
    QuaZip zip(path);
    // An archive that cannot be opened gives an empty map.
    if (!zip.open(QuaZip::mdUnzip)) return p;
    for (const QString& n : zip.getFileNameList()) {
        // QuaZipFile reads whichever entry is current, so the selection must come before the open.
        zip.setCurrentFile(n);
        QuaZipFile f(&zip);
        f.open(QIODevice::ReadOnly);
        p[n] = f.readAll();
    }
    return p;
}

// The cell formats of a styles part, each as "numFmtId/fontId/fillId".
QStringList formatos(const QByteArray& estilos)
{
    QStringList out;
    QXmlStreamReader x(estilos);
    // The styles part has xf elements in cellStyleXfs as well. Without this flag they would be
    // counted too, and the positions would no longer match the style numbers that cells use.
    bool enCeldas = false;
    // atEnd also turns true on a parse error, so a damaged part ends the loop and gives the
    // formats found up to there.
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"cellXfs") enCeldas = true;
        if (x.isEndElement() && x.name() == u"cellXfs") enCeldas = false;
        if (enCeldas && x.isStartElement() && x.name() == u"xf") {
            const auto a = x.attributes();
            out << a.value(QStringLiteral("numFmtId")).toString() + u'/' + a.value(QStringLiteral("fontId")).toString() + u'/'
                       + a.value(QStringLiteral("fillId")).toString();
        }
    }
    return out;
}

}  // namespace

// A user's workbook read sheet by sheet with the kind of every cell, and changed in place: fills and
// new values where asked, everything else as it was.
class tst_XlsxLibro : public QObject {
    Q_OBJECT
    QTemporaryDir tmp;

    QString libro(const QString& nombre) { return escribir(tmp.filePath(nombre), libroDeUsuario()); }

private slots:
    void sheetsAreReadInTheWorkbooksOrder()
    {
        const QString path = libro(QStringLiteral("orden.xlsx"));
        QCOMPARE(platform::xlsxSheetNames(path), (QStringList{"Precios", "Totales"}));
        // Sheets are numbered from 0 in the order of the workbook part, so 1 is "Totales" although
        // its relationship comes first.
        const auto totales = platform::readXlsxSheet(path, 1);
        QVERIFY(totales);
        QCOMPARE(totales->name, QStringLiteral("Totales"));
        QCOMPARE(totales->cell(0, 0).formula, QStringLiteral("SUM(Precios!B2:B4)"));
        QString error;
        QVERIFY(!platform::readXlsxSheet(path, 2, &error));
        // The index counts from 0 but the message counts from 1 for the user: index 2 is called
        // "hoja 3".
        QVERIFY2(error.contains(QStringLiteral("no tiene la hoja 3")), qPrintable(error));
        // The old reader reads the first sheet in the same order.
        QCOMPARE(platform::readXlsx(path).value(1).value(0), QStringLiteral("1001"));
    }

    void everyCellSaysItsKind_data()
    {
        // Rows and columns count from 0, so row 1, column 3 is D2. The kind travels as an int, and
        // an empty numero means that number() must give no value.
        QTest::addColumn<int>("fila");
        QTest::addColumn<int>("columna");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("numero");
        using K = XlsxCell::Kind;
        QTest::newRow("shared string") << 0 << 0 << int(K::Text) << "SKU" << "";
        QTest::newRow("rich text without its reading aid") << 1 << 3 << int(K::Text) << "DETERGENTE" << "";
        QTest::newRow("number") << 1 << 0 << int(K::Number) << "1001" << "1001";
        // Style 3 only changes how the amount is shown; the cell gives the stored 15.5.
        QTest::newRow("number in a currency format") << 1 << 1 << int(K::Number) << "15.5" << "15.5";
        // The file stores a bare number. What makes it a date is style 2, whose format code has
        // day, month and year, and number() still gives the serial value.
        QTest::newRow("serial date") << 1 << 2 << int(K::Date) << "45292.5" << "45292.5";
        // The kind stays Text because the cell is a shared string, yet number() can read its
        // digits. The text "n/a" in the next row gives no number.
        QTest::newRow("text where a number belongs") << 3 << 1 << int(K::Text) << "15.50" << "15.50";
        QTest::newRow("inline text") << 3 << 2 << int(K::Text) << "n/a" << "";
        // The text is the result saved with the formula, 15.5 * 2 = 31; the reader does not need
        // to calculate.
        QTest::newRow("formula keeps its value") << 3 << 3 << int(K::Number) << "31" << "31";
        // A boolean is stored as 1 but does not count as a number.
        QTest::newRow("boolean") << 3 << 4 << int(K::Boolean) << "1" << "";
        QTest::newRow("error") << 3 << 5 << int(K::Error) << "#N/A" << "";
        QTest::newRow("a missing row") << 2 << 0 << int(K::Empty) << "" << "";
        // A position outside the stored cells gives an Empty cell, so callers can ask without
        // checking the size of the row first.
        QTest::newRow("beyond the row") << 1 << 40 << int(K::Empty) << "" << "";
    }

    void everyCellSaysItsKind()
    {
        QFETCH(int, fila);
        QFETCH(int, columna);
        QFETCH(int, tipo);
        QFETCH(QString, texto);
        QFETCH(QString, numero);
        const auto hoja = platform::readXlsxSheet(libro(QStringLiteral("tipos.xlsx")));
        QVERIFY(hoja);
        const XlsxCell& c = hoja->cell(fila, columna);
        QCOMPARE(int(c.kind), tipo);
        QCOMPARE(c.text, texto);
        QCOMPARE(c.number().has_value(), !numero.isEmpty());
        // The value is taken out only when one is expected, and the check before has already made
        // sure that it is there. The comparison is between decimals, not binary fractions.
        if (!numero.isEmpty()) QCOMPARE(*c.number(), dec(qPrintable(numero)));
    }

    void datesAndFillsAreRead()
    {
        const auto hoja = platform::readXlsxSheet(libro(QStringLiteral("fechas.xlsx")));
        // Day 45292 is 1 January 2024, and the fraction .5 is half a day, so noon.
        QCOMPARE(hoja->cell(1, 2).date(), QDateTime(QDate(2024, 1, 1), QTime(12, 0)));
        // 1001 would also be a possible day number, but its format is not a date format, so there
        // is no valid date.
        QVERIFY(!hoja->cell(1, 0).date().isValid());
        // The styles store this colour as the RGB value FFFF00, not as a palette number; the
        // reader has to find the number that goes with it. 0 stands for no fill.
        QCOMPARE(hoja->cell(1, 1).fillIndex, 6);  // yellow
        QCOMPARE(hoja->cell(1, 1).fillColor, QColor(255, 255, 0));
        QCOMPARE(hoja->cell(1, 0).fillIndex, 0);
        QVERIFY(hoja->cell(3, 3).hasFormula);
        QCOMPARE(hoja->cell(3, 3).formula, QStringLiteral("B2*2"));
    }

    // Filled cells keep their own format; cells and rows that did not exist are made in their places
    // with their column's format; nothing else of the workbook changes.
    void fillsChangeOnlyTheCellsAsked()
    {
        const QString path = libro(QStringLiteral("relleno.xlsx"));
        // Taken before the patch, because save writes over this same file.
        const Partes antes = leerPartes(path);
        platform::XlsxPatch p;
        QVERIFY2(p.open(path), qPrintable(p.error()));
        QCOMPARE(p.sheetCount(), 2);
        // The arguments are the sheet, the row, the first and last column, and the colour.
        // Positions count from 0, while the colour is a palette number.
        p.fillRange(0, 1, 0, 4, 43);  // row 2, A to E: E2 does not exist
        p.fill(0, 2, 3, 3);           // D3: row 3 does not exist
        p.fill(0, 5, 0, 43);          // A6, after the last row
        QVERIFY2(p.save(), qPrintable(p.error()));

        const auto hoja = platform::readXlsxSheet(path);
        QVERIFY(hoja);
        for (int c = 0; c <= 4; ++c) QCOMPARE(hoja->cell(1, c).fillIndex, 43);
        QCOMPARE(hoja->cell(1, 0).fillColor, QColor(0x99, 0xCC, 0x00));
        QCOMPARE(hoja->cell(2, 3).fillIndex, 3);
        QCOMPARE(hoja->cell(5, 0).fillIndex, 43);
        QCOMPARE(hoja->cell(0, 0).fillIndex, 0);
        // Values, kinds, dates and formulas stay.
        QCOMPARE(hoja->cell(1, 1).text, QStringLiteral("15.5"));
        QCOMPARE(int(hoja->cell(1, 2).kind), int(XlsxCell::Kind::Date));
        QCOMPARE(hoja->cell(1, 3).text, QStringLiteral("DETERGENTE"));
        QCOMPARE(hoja->cell(3, 3).formula, QStringLiteral("B2*2"));
        // The new A6 makes six rows. Row 5 is still not in use but counts as part of the sheet.
        QCOMPARE(hoja->rowCount(), 6);

        const Partes despues = leerPartes(path);
        // No part is added or dropped. The calculation chain stays too, since a fill replaces no
        // formula.
        QCOMPARE(despues.size(), antes.size());
        // The parts that were not asked to change must match byte for byte. The sheet and the
        // styles are the two that a fill has to rewrite, so they are looked at in detail below.
        for (const auto& [nombre, datos] : antes)
            if (nombre != u"xl/worksheets/sheet1.xml" && nombre != u"xl/styles.xml") QVERIFY2(despues.at(nombre) == datos, qPrintable(nombre));
        // The sheet keeps the program's own attributes and prefixes, and the new formats keep font and number format.
        const QByteArray hoja1 = despues.at(QStringLiteral("xl/worksheets/sheet1.xml"));
        QVERIFY(hoja1.contains("mc:Ignorable=\"x14ac\""));
        QVERIFY(hoja1.contains("x14ac:dyDescent=\"0.25\""));
        QVERIFY(hoja1.contains("<pageMargins"));
        const QByteArray estilos = despues.at(QStringLiteral("xl/styles.xml"));
        // The file's colour index is the palette number plus 7: 43 becomes 50 and 3 becomes 10.
        QVERIFY(estilos.contains("<fgColor indexed=\"50\"/>"));   // 43 of the palette
        QVERIFY(estilos.contains("<fgColor indexed=\"10\"/>"));   // 3
        // The four formats as they were, then one per format and colour used: B2 keeps its number
        // format, the new E2 the plain one, and D3 is bold as its column D is.
        const QStringList f = formatos(estilos);
        // Untouched cells still refer to formats 0 to 3 by position, so the old ones must keep
        // their places and new ones go at the end.
        QCOMPARE(f.mid(0, 4), (QStringList{"0/0/0", "0/1/0", "164/0/0", "4/0/2"}));
        // The workbook had fills 0 to 2, so colour 43 becomes fill 3 and colour 3 becomes fill 4.
        // "4/0/3" is therefore B2 with its old number format and font on the new fill, and "0/1/4"
        // is the bold D3.
        QVERIFY(f.contains(QStringLiteral("4/0/3")));
        QVERIFY(f.contains(QStringLiteral("0/0/3")));
        QVERIFY(f.contains(QStringLiteral("0/1/4")));
    }

    void newValuesReplaceFormulasAndTheirChain()
    {
        const QString path = libro(QStringLiteral("valores.xlsx"));
        platform::XlsxPatch p;
        QVERIFY(p.open(path));
        // The three calls cover an existing number, a formula to be replaced by text, and C7,
        // whose row does not exist yet. The amount goes in as an exact decimal.
        p.setValue(0, 1, 1, QVariant::fromValue(dec("17.25")));
        // XML readers may drop leading blanks unless the text is marked to keep them, so the two
        // spaces test that the mark is written.
        p.setValue(0, 3, 3, QStringLiteral("  sin formula"));
        p.setValue(0, 6, 2, 12.5);
        QVERIFY(p.save());
        const auto hoja = platform::readXlsxSheet(path);
        QCOMPARE(hoja->cell(1, 1).text, QStringLiteral("17.25"));
        QCOMPARE(hoja->cell(1, 1).fillIndex, 6);  // its format stays
        QCOMPARE(int(hoja->cell(3, 3).kind), int(XlsxCell::Kind::Text));
        QCOMPARE(hoja->cell(3, 3).text, QStringLiteral("  sin formula"));
        QVERIFY(!hoja->cell(3, 3).hasFormula);
        // 12.5 has an exact binary form, so the double can be compared with the decimal without a
        // tolerance.
        QCOMPARE(*hoja->cell(6, 2).number(), dec("12.5"));
        // The calculation chain named the replaced formula: it goes, with its references.
        const Partes despues = leerPartes(path);
        // A chain that names a cell without a formula would contradict the sheet. Spreadsheet
        // programs build the chain again when it is absent, so removing it loses nothing.
        QVERIFY(!despues.count(QStringLiteral("xl/calcChain.xml")));
        QVERIFY(!despues.at(QStringLiteral("[Content_Types].xml")).contains("calcChain"));
        QVERIFY(!despues.at(QStringLiteral("xl/_rels/workbook.xml.rels")).contains("calcChain"));
        // The chain also listed this formula. Only the list goes; the formula on the other sheet
        // must stay.
        QCOMPARE(platform::readXlsxSheet(path, 1)->cell(0, 0).formula, QStringLiteral("SUM(Precios!B2:B4)"));
    }

    void aWorkbookThatCannotBeWrittenStaysAsItWas()
    {
        const QString path = libro(QStringLiteral("solo.xlsx"));
        platform::XlsxPatch p;
        QVERIFY(p.open(path));
        p.fill(0, 0, 0, 3);
        // The folder does not exist, so the write has to fail, with a message in error().
        QVERIFY(!p.saveAs(tmp.filePath(QStringLiteral("no/existe/libro.xlsx"))));
        QVERIFY(p.error().contains(QStringLiteral("No se pudo escribir")));
        // The fill was asked for but never saved to this file, so the original still reads as
        // unfilled.
        QCOMPARE(platform::readXlsxSheet(path)->cell(0, 0).fillIndex, 0);

        platform::XlsxPatch roto;
        QFile basura(tmp.filePath(QStringLiteral("basura.xlsx")));
        QVERIFY(basura.open(QIODevice::WriteOnly));
        basura.write("no es un libro");
        basura.close();
        QVERIFY(!roto.open(basura.fileName()));
        // After a failed open there is no workbook to write, and save has to answer false instead
        // of writing an empty one.
        QVERIFY(!roto.save());
    }

    // Our own workbooks are read back as written: numbers, exact amounts and texts.
    void writtenWorkbooksReadBack()
    {
        platform::Xlsx x;
        // Digits given as a string stay text, or the leading zeros would be lost.
        x.set(0, 0, QStringLiteral("00123"));
        // The scale is part of what is checked: the trailing zeros must still be in the cell's
        // text, while its kind is Number.
        x.set(0, 1, QVariant::fromValue(dec("13.750000")));
        x.set(0, 2, 7);
        const QString path = tmp.filePath(QStringLiteral("propio.xlsx"));
        QVERIFY(x.save(path));
        const auto hoja = platform::readXlsxSheet(path);
        QCOMPARE(hoja->cell(0, 0).text, QStringLiteral("00123"));
        QCOMPARE(int(hoja->cell(0, 0).kind), int(XlsxCell::Kind::Text));
        QCOMPARE(int(hoja->cell(0, 1).kind), int(XlsxCell::Kind::Number));
        QCOMPARE(hoja->cell(0, 1).text, QStringLiteral("13.750000"));
        QCOMPARE(*hoja->cell(0, 2).number(), dec("7"));
    }
};

QTEST_MAIN(tst_XlsxLibro)
#include "tst_xlsxlibro.moc"
