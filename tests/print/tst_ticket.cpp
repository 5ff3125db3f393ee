/*
 * Tests receipt printing at two levels. The free functions wrapLines and centerText are compared
 * with tables of input and expected text, while whole tickets are built line by line and read back
 * as recorded items with text, position and font. For the second kind, roll() hands the surface to
 * the ticket and keeps a raw pointer to it, and finish() is called before the recorded lines are
 * read. The last test instead opens a ticket by name and catches its job in a JobCapture.
 */
#include "print/capture.h"
#include "print/devicefont.h"
#include "print/fields.h"
#include "print/roll.h"
#include "print/ticket.h"
#include "print/units.h"

#include <QtTest>

class tst_Ticket : public QObject {
    Q_OBJECT

    static std::unique_ptr<print::Ticket> roll(print::RollSurface*& r)
    {
        // 80 mm of paper with 4 mm off each side leaves the 72 mm of line width that the centring
        // and capture tests expect.
        auto s = std::make_unique<print::RollSurface>(nullptr, print::mm(80), print::mm(4));
        // Taken before the move, which leaves s empty. The ticket owns the surface from then on,
        // so r must not be used after the ticket is gone.
        r = s.get();
        return std::make_unique<print::Ticket>(std::move(s));
    }

private slots:
    void wrapping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("lines");
        const QString forty = QString(40, QLatin1Char('N'));
        // 29 + 1 + 11 = 41 characters, one more than the width of 40, so a cut is forced.
        QString fortyOne = QString(29, QLatin1Char('A')) + QLatin1Char(' ') + QString(11, QLatin1Char('B'));
        QTest::newRow("exactly the width") << forty << 40 << QStringList{forty};
        // The cut falls after the blank, which stays at the end of its line: 30 + 11 characters,
        // with nothing lost.
        QTest::newRow("blank at 30 of 41") << fortyOne << 40
                                           << QStringList{QString(29, QLatin1Char('A')) + QLatin1Char(' '), QString(11, QLatin1Char('B'))};
        QTest::newRow("no blank to cut at") << QString(45, QLatin1Char('X')) << 40
                                            << QStringList{QString(40, QLatin1Char('X')), QString(5, QLatin1Char('X'))};
        // "UNO DOS " fills the 8 exactly. Of "TRES CUATRO" the first 8 would end inside CUATRO, so
        // the cut goes back to the blank after TRES.
        QTest::newRow("several cuts") << "UNO DOS TRES CUATRO" << 8 << QStringList{"UNO DOS ", "TRES ", "CUATRO"};
        // Empty text gives one empty line, not an empty list.
        QTest::newRow("empty") << "" << 40 << QStringList{""};
    }

    void wrapping()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QStringList, lines);
        QCOMPARE(print::wrapLines(text, width), lines);
    }

    void centringByCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        // (48 - 7) / 2 = 20 whole blanks on the left; nothing is added on the right.
        QTest::newRow("FACTURA in 48") << "FACTURA" << 48 << QString(20, QLatin1Char(' ')) + "FACTURA";
        QTest::newRow("odd remainder rounds down") << "AB" << 5 << " AB";
        QTest::newRow("as wide as the width") << QString(48, QLatin1Char('x')) << 48 << QString(48, QLatin1Char('x'));
        // Text wider than the line comes back uncut and without padding.
        QTest::newRow("wider than the width") << QString(60, QLatin1Char('y')) << 48 << QString(60, QLatin1Char('y'));
    }

    void centringByCharacters()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, expected);
        QCOMPARE(print::centerText(text, width), expected);
    }

    void linesFlowDownInTheirFontAndWeight()
    {
        print::RollSurface* r = nullptr;
        auto t = roll(r);
        t->setFont(QStringLiteral("FontB11[255]"));
        t->print(QStringLiteral("uno"));
        t->blank();
        t->print(QString());
        t->setBold(true);
        t->print(QStringLiteral("Total : Q.") + print::amountField(*base::Decimal::leer(QStringLiteral("1200.5"))));
        t->setFont(QStringLiteral("FontA21"));
        t->print(QStringLiteral("ORIGINAL - CLIENTE"));
        QVERIFY(t->finish());

        const auto items = r->texts();
        QCOMPARE(items.size(), 5);
        // The first three lines are all in this font and in normal weight, so items 0 to 3 start
        // at 0, 1, 2 and 3 steps.
        const double step = print::measure(QStringLiteral("X"), print::font(QStringLiteral("FontB11[255]"))).height;
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(items.at(i).pos.x(), 0.0);
            QCOMPARE(items.at(i).pos.y(), i * step);  // blank and empty lines take a line each
        }
        QCOMPARE(items.at(3).text, QStringLiteral("Total : Q.       1,200.50"));
        QVERIFY(!items.at(0).font.bold());
        QVERIFY(items.at(3).font.bold());
        QCOMPARE(items.at(4).font.family(), QStringLiteral("FontA21"));
        QVERIFY(items.at(4).font.bold());  // weight stays until switched
    }

    void centredLineStandsInTheMiddleOfTheRoll()
    {
        print::RollSurface* r = nullptr;
        auto t = roll(r);
        t->setFont(QStringLiteral("FontA11"));
        t->centered(QStringLiteral("FACTURA"));
        t->print(QStringLiteral("izquierda"));
        QVERIFY(t->finish());
        const auto line = r->texts().at(0);
        const double width = print::mm(72);
        // Compares the middle of the printed box with the middle of the line, leaving less than
        // one unit for rounding.
        QVERIFY(std::abs(line.pos.x() + line.box.width() / 2 - width / 2) < 1);
        // Seven of 48 characters: 20.5 characters in.
        QVERIFY(std::abs(line.pos.x() - 20.5 * width / 48) < 2);
        QCOMPARE(r->texts().at(1).pos.x(), 0.0);  // the position goes back to the margin
    }

    void wrappedAndCentredWrapped()
    {
        print::RollSurface* r = nullptr;
        auto t = roll(r);
        t->wrapped(QStringLiteral("DISTRIBUIDORA DE PRODUCTOS DE LIMPIEZA DEL CENTRO"), 40);
        t->centeredWrapped(QStringLiteral("DISTRIBUIDORA DE PRODUCTOS DE LIMPIEZA DEL CENTRO"), 40);
        QVERIFY(t->finish());
        QCOMPARE(r->textLines(), (QStringList{"DISTRIBUIDORA DE PRODUCTOS DE LIMPIEZA ", "DEL CENTRO", "DISTRIBUIDORA DE PRODUCTOS DE LIMPIEZA ",
                                              "DEL CENTRO"}));
        // The short second line, "DEL CENTRO", needs more room on its left than the 39 characters
        // above it, so each line is centred on its own.
        QVERIFY(r->texts().at(3).pos.x() > r->texts().at(2).pos.x());
    }

    void aFailedStepIsToldAndTheTicketGoesOn()
    {
        print::RollSurface* r = nullptr;
        auto t = roll(r);
        QStringList told;
        // With a handler set, step() catches the exception and passes on its text; without one, as
        // at the end of this test, the exception reaches the caller.
        t->setErrorHandler([&](const QString& e) { told << e; });
        t->step([&] { t->print(QStringLiteral("antes")); });
        t->step([&] { throw std::runtime_error("columna Cae no existe"); });
        t->step([&] { t->print(QStringLiteral("despues")); });
        QVERIFY(t->finish());
        QCOMPARE(told, QStringList{QStringLiteral("columna Cae no existe")});
        QCOMPARE(r->textLines(), (QStringList{"antes", "despues"}));

        auto unguarded = roll(r);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, unguarded->step([] { throw std::runtime_error("x"); }));
    }

    void aTicketGoesToTheCurrentPrinterOnARoll()
    {
        // Has to exist before the ticket is opened, so that the job lands in the capture and not
        // on a printer.
        print::JobCapture capture;
        auto t = print::Ticket::open(QStringLiteral("Factura T1-7"));
        QVERIFY(t);
        for (int i = 0; i < 100; ++i)
            t->print(QStringLiteral("LINEA %1").arg(i));
        QVERIFY(t->finish());
        QCOMPARE(capture.count(), 1);
        QVERIFY(capture.jobs().front().request.roll);
        QCOMPARE(capture.last().textLines().size(), 100);
        // A roll has no page breaks: a hundred lines lengthen the one page.
        QCOMPARE(capture.last().pageCount(), 1);
        QCOMPARE(capture.last().pageSize().width(), print::mm(72));
    }
};

QTEST_MAIN(tst_Ticket)
#include "tst_ticket.moc"
