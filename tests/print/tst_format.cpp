/*
 * Checks the text that print::format, print::printable and print::text give for numbers, exact
 * decimals, dates and QVariants. The slots ending in _data build tables, and QtTest runs the slot
 * of the same name once per row, so the columns added there must match in name and type what that
 * slot fetches. The slots share no state and can run in any order or alone. Comparisons are on
 * whole strings, so a stray blank, sign or separator fails a row.
 */
#include "print/format.h"

#include <QtTest>

class tst_Format : public QObject {
    Q_OBJECT

private slots:
    void numbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("amount") << 1234.5 << "##,##0.00" << "1,234.50";
        QTest::newRow("zero amount") << 0.0 << "##,##0.00" << "0.00";
        QTest::newRow("millions") << 1234567.891 << "##,##0.00" << "1,234,567.89";
        // The double nearest to 1.005 lies just below it, so rounding its binary value would give
        // 1.00. Expecting 1.01 means that rounding must follow the decimal digits.
        QTest::newRow("half cent rounds up") << 1.005 << "##,##0.00" << "1.01";
        QTest::newRow("half cent of a large amount") << 1234.565 << "##,##0.00" << "1,234.57";
        QTest::newRow("negative amount") << -1234.5 << "##,##0.00" << "-1,234.50";
        // -0.001 rounds to 0.00, and the minus must go with the digits that carried it; "-0.00"
        // would fail.
        QTest::newRow("negative rounding to zero has no sign") << -0.001 << "##,##0.00" << "0.00";
        QTest::newRow("unit price four decimals") << 10.0 << "##,##0.0000" << "10.0000";
        QTest::newRow("four decimals grouped") << 1234.56789 << "#,##0.0000" << "1,234.5679";
        // The percent sign scales as well as prints: 0.125 becomes 12.5, and then the two decimals
        // apply.
        QTest::newRow("percent") << 0.125 << "0.00%" << "12.50%";
        QTest::newRow("whole days") << 30.0 << "###" << "30";
        // A # position prints nothing for a missing digit, so zero under ### is empty text,
        // whereas a 0 position forces a digit. The ".50" row below relies on the same rule before
        // the decimal point.
        QTest::newRow("no days") << 0.0 << "###" << "";
        QTest::newRow("days rounded") << 29.6 << "###" << "30";
        QTest::newRow("quoted prefix") << 1200.5 << "\"Q. \"##,##0.00" << "Q. 1,200.50";
        QTest::newRow("escaped literal") << 5.0 << "\\$0.00" << "$5.00";
        QTest::newRow("plain dollar literal") << 5.0 << "$#,##0.00" << "$5.00";
        QTest::newRow("suffix literal") << 30.0 << "### \"DIAS\"" << "30 DIAS";
        // The section after the semicolon takes the negative values and receives the magnitude: -5
        // prints as (5.00), with no minus besides the parentheses.
        QTest::newRow("negative section") << -5.0 << "0.00;(0.00)" << "(5.00)";
        // A third section takes zero, and here it is a quoted literal with no digit positions at
        // all.
        QTest::newRow("zero section") << 0.0 << "0.00;(0.00);\"-\"" << "-";
        QTest::newRow("optional decimals") << 2.5 << "0.##" << "2.5";
        QTest::newRow("fraction without whole digit") << 0.5 << "#.00" << ".50";
        QTest::newRow("padded whole digits") << 7.0 << "000" << "007";
        QTest::newRow("year has no separator") << 2024.0 << "0" << "2024";
        // The default conversion of this double to text is 1e-06, so a formatter that works from
        // digits has to cope with an exponent.
        QTest::newRow("tiny value") << 0.000001 << "0.00" << "0.00";
    }

    void numbers()
    {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(print::format(value, pattern), expected);
    }

    // The same rules on exact amounts, where a double's fifteen digits would already have rounded.
    void exactAmounts_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("amount") << "1234.5" << "##,##0.00" << "1,234.50";
        QTest::newRow("half cent") << "1.005" << "##,##0.00" << "1.01";
        // Seventeen significant digits end in a half cent. A path through double could lose that
        // last 5 and the rounding up with it.
        QTest::newRow("half cent beyond fifteen digits") << "98765432109876.545" << "##,##0.00" << "98,765,432,109,876.55";
        // A tie moves away from zero: -0.125 gives -0.13, where half-to-even or rounding upwards
        // would give -0.12.
        QTest::newRow("negative half away from zero") << "-0.125" << "0.00" << "-0.13";
        QTest::newRow("negative rounding to zero has no sign") << "-0.001" << "##,##0.00" << "0.00";
        QTest::newRow("percent") << "0.125" << "0.00%" << "12.50%";
        QTest::newRow("negative section") << "-5" << "0.00;(0.00)" << "(5.00)";
        // Three zero decimals are still zero, so the third section is chosen by value and not by
        // how the number is written.
        QTest::newRow("zero section") << "0.000" << "0.00;(0.00);\"-\"" << "-";
        QTest::newRow("quoted prefix") << "1200.5" << "\"Q. \"##,##0.00" << "Q. 1,200.50";
        // A Decimal passed directly keeps its trailing zero under an empty pattern. The same kind
        // of value inside a QVariant loses it, as the "no pattern" row of
        // numericColumnsPrintExactly shows.
        QTest::newRow("no pattern keeps the scale") << "12.50" << "" << "12.50";
    }

    void exactAmounts()
    {
        QFETCH(QString, value);
        QFETCH(QString, pattern);
        // QTEST compares with the named column of the current row, so the expected text needs no
        // QFETCH.
        QTEST(print::format(base::Decimal::leer(value).value(), pattern), "expected");
    }

    void daysOfCreditReadAsTheLayoutsWriteThem()
    {
        QCOMPARE(print::format(30.0, QStringLiteral("###")) + QStringLiteral(" DIAS"), QStringLiteral("30 DIAS"));
    }

    void dates_data()
    {
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        // Day, month, hour, minute and second are all single digits, so a lost leading zero shows.
        const QDateTime morning(QDate(2024, 3, 5), QTime(9, 7, 3));
        const QDateTime afternoon(QDate(2024, 12, 25), QTime(15, 4, 59));
        const QDateTime midnight(QDate(2024, 1, 1), QTime(0, 30, 0));
        QTest::newRow("short date") << morning << "dd-MMM-yyyy" << "05-mar-2024";
        QTest::newRow("numeric date in capitals") << morning << "DD-MM-yyyy" << "05-03-2024";
        // MM means minutes here but the month in the row above. The neighbouring fields decide,
        // not the case: lowercase mm is minutes after h: and the month in dd/mm/yy.
        QTest::newRow("24-hour time") << afternoon << "HH:MM:SS" << "15:04:59";
        // The designator also switches HH to the 12-hour clock, so 15 prints as 03. Month names
        // are Spanish and lowercase.
        QTest::newRow("date and 12-hour time") << afternoon << "dd-MMM-yyyy HH:MM:SS AMPM" << "25-dic-2024 03:04:59 PM";
        QTest::newRow("morning designator") << morning << "dd-MMM-yyyy HH:MM:SS AMPM" << "05-mar-2024 09:07:03 AM";
        QTest::newRow("short hour with minutes") << afternoon << "dd-MMM-yyyy h:mm AM/PM" << "25-dic-2024 3:04 PM";
        QTest::newRow("midnight is twelve") << midnight << "h:mm AM/PM" << "12:30 AM";
        QTest::newRow("day without zero") << morning << "d" << "5";
        QTest::newRow("full month") << morning << "d \"de\" mmmm \"de\" yyyy" << "5 de marzo de 2024";
        QTest::newRow("two-digit year") << morning << "dd/mm/yy" << "05/03/24";
    }

    void dates()
    {
        QFETCH(QDateTime, value);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(print::format(value, pattern), expected);
    }

    void valuesFromResultColumns()
    {
        // Text that reads as a number is formatted as one, a null gives empty text, and text that
        // is no number passes through without an error.
        QCOMPARE(print::format(QVariant(QStringLiteral("1234.5")), QStringLiteral("##,##0.00")), QStringLiteral("1,234.50"));
        QCOMPARE(print::format(QVariant(QDate(2024, 3, 5)), QStringLiteral("DD-MM-yyyy")), QStringLiteral("05-03-2024"));
        QCOMPARE(print::format(QVariant(), QStringLiteral("##,##0.00")), QString());
        QCOMPARE(print::format(QVariant(QStringLiteral("ABC")), QStringLiteral("##,##0.00")), QStringLiteral("ABC"));
    }

    // A numeric column arrives as a base::Decimal: formatted, printed and joined as its double was
    // wherever the double held it, and with every digit where the double had already rounded.
    void numericColumnsPrintExactly_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("formatted");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("joined");
        // True marks rows whose double must give the same three texts; false marks those where
        // only the Decimal is held to the expected digits.
        QTest::addColumn<bool>("asTheDouble");
        QTest::newRow("amount") << "1234.50" << "##,##0.00" << "1,234.50" << " 1234.5 " << "1234.5" << true;
        QTest::newRow("no pattern") << "1234.50" << "" << "1234.5" << " 1234.5 " << "1234.5" << true;
        // The three functions differ on a fraction: format with no pattern gives .5, printable
        // gives .5 between blanks, and text gives 0.5.
        QTest::newRow("fraction") << "0.50" << "" << ".5" << " .5 " << "0.5" << true;
        QTest::newRow("negative section") << "-3.25" << "0.00;(0.00)" << "(3.25)" << "-3.25 " << "-3.25" << true;
        QTest::newRow("whole days") << "30.000" << "###" << "30" << " 30 " << "30" << true;
        QTest::newRow("zero") << "0.00" << "##,##0.00" << "0.00" << " 0 " << "0" << true;
        QTest::newRow("half cent") << "1234.565" << "##,##0.00" << "1,234.57" << " 1234.565 " << "1234.565" << true;
        QTest::newRow("percent") << "0.125" << "0.00%" << "12.50%" << " .125 " << "0.125" << true;
        QTest::newRow("small rate") << "0.0001" << "0.0000" << "0.0001" << " .0001 " << "0.0001" << true;
        QTest::newRow("tiny has no exponent") << "0.00001" << "0.00" << "0.00" << " .00001 " << "0.00001" << false;
        QTest::newRow("large has no exponent") << "1000000000000000" << "" << "1000000000000000" << " 1000000000000000 "
                                               << "1000000000000000" << false;
        QTest::newRow("fifteen digits") << "1234567890123.45" << "#,##0.00" << "1,234,567,890,123.45" << " 1234567890123.45 "
                                        << "1234567890123.45" << true;
        QTest::newRow("sixteen digits") << "12345678901234.56" << "#,##0.00" << "12,345,678,901,234.56" << " 12345678901234.56 "
                                        << "12345678901234.56" << false;
        QTest::newRow("half cent beyond a double") << "98765432109876.545" << "##,##0.00" << "98,765,432,109,876.55"
                                                   << " 98765432109876.545 " << "98765432109876.545" << false;
        // Eighteen whole digits are beyond what a double holds exactly, so every digit must come
        // from the Decimal.
        QTest::newRow("sums of ten thousand rows") << "-123456789012345700.00" << "#,##0.00;(#,##0.00)"
                                                   << "(123,456,789,012,345,700.00)" << "-123456789012345700 "
                                                   << "-123456789012345700" << false;
    }

    void numericColumnsPrintExactly()
    {
        QFETCH(QString, value);
        QFETCH(QString, pattern);
        QFETCH(bool, asTheDouble);
        const base::Decimal d = base::Decimal::leer(value).value();
        const QVariant column = QVariant::fromValue(d);
        QTEST(print::format(column, pattern), "formatted");
        QTEST(print::printable(column), "printed");
        QTEST(print::text(column), "joined");
        // The same digits as a text column, the way a procedure that answers text hands them.
        QTEST(print::format(QVariant(value), pattern), "formatted");
        if (asTheDouble) {
            const QVariant wasDouble(value.toDouble());
            QCOMPARE(print::format(column, pattern), print::format(wasDouble, pattern));
            QCOMPARE(print::printable(column), print::printable(wasDouble));
            QCOMPARE(print::text(column), print::text(wasDouble));
        }
    }

    void unformattedNumbers_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("joined");
        QTest::newRow("day of month") << QVariant(5) << " 5 " << "5";
        QTest::newRow("year") << QVariant(2024) << " 2024 " << "2024";
        // The leading blank of a positive number is the place of the sign: a minus replaces it,
        // while the trailing blank stays.
        QTest::newRow("negative") << QVariant(-3.25) << "-3.25 " << "-3.25";
        QTest::newRow("fraction") << QVariant(0.5) << " .5 " << "0.5";
        QTest::newRow("numeric column") << QVariant(3.0) << " 3 " << "3";
        // The value's own blanks are kept and no others are added, because padding belongs to
        // numbers only.
        QTest::newRow("text stays as it is") << QVariant(QStringLiteral(" A-1 ")) << " A-1 " << " A-1 ";
        QTest::newRow("null") << QVariant() << "" << "";
    }

    void unformattedNumbers()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, printed);
        QFETCH(QString, joined);
        QCOMPARE(print::printable(value), printed);
        QCOMPARE(print::text(value), joined);
    }
};

QTEST_GUILESS_MAIN(tst_Format)
#include "tst_format.moc"
