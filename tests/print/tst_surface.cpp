/*
 * Checks the printing layer by drawing known texts and shapes on its surfaces and comparing the
 * result with figures worked out by hand or with what a plain QPainter draws. Positions go in as
 * twips, 1440 to the inch, and come back as recorded items, image pixels or PDF contents,
 * depending on the surface. The output is read after finish(), and a document dropped without it
 * must leave nothing behind. Two tests turn PDFs into pictures with pdftoppm and are skipped where
 * it is not installed; the test of figures reads glyph positions straight from the PDF streams
 * through glyphsOf().
 */
#include "base/texto.h"
#include "print/codes.h"
#include "print/devicefont.h"
#include "print/recorder.h"
#include "print/roll.h"
#include "print/targets.h"
#include "print/ticket.h"
#include "print/units.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test runs the private slots as tests and feeds a test from the slot of the same name ending
// in _data. Helpers belong under plain private, as glyphsOf() does, or they would be run as tests
// too. There are no data members, so a test can be run alone.
class tst_Surface : public QObject {
    Q_OBJECT

private slots:
    void unitsConvertOnce()
    {
        // A centimetre is rounded to 567 twips (1440 / 2.54 is 566.93) and millimetres follow it:
        // 80 x 56.7 = 4536. Inches stay exact, so 2.54 cm comes to 1440.18 twips, not 1440;
        // expected values must be built with the same unit as the drawing.
        QCOMPARE(print::cm(1), 567.0);
        QCOMPARE(print::inches(1), 1440.0);
        QCOMPARE(print::mm(80), 4536.0);
        // Pitch turns characters per inch into twips per character: 1440 / 6 = 240.
        QCOMPARE(print::pitch(6), 240.0);
        // 72 mm is 4082.4 twips; shared among 48 columns that leaves 85.05 for a character, which
        // is 1.5 mm.
        QCOMPARE(print::charWidth(print::mm(72), 48), print::mm(1.5));
    }

    void recorderKeepsPositionFontAndPage()
    {
        // Three kinds of item on two pages, so that order, page and the fields of each kind can be
        // told apart afterwards.
        print::Recorder r;
        const QFont number = print::font(QStringLiteral("Draft 6cpi"), 10);
        r.drawText(print::cmPoint(16, 2.3), QStringLiteral("A-1234"), number);
        r.newPage();
        r.drawLine(QPointF(0, 0), QPointF(1440, 0), 20);
        r.drawRect(QRectF(10, 20, 30, 40), Qt::black, Qt::gray, 15, 5);
        QVERIFY(r.finish());

        const auto it = r.findText(QStringLiteral("A-1234"));
        // The result is tested before it is dereferenced: a text that was not recorded gives no
        // item.
        QVERIFY(it);
        QCOMPARE(it->pos, print::cmPoint(16, 2.3));
        QCOMPARE(it->font, number);
        // Pages count from 1, and an item carries the page that was current when it was drawn: the
        // text came before newPage(), the line after it.
        QCOMPARE(it->page, 1);
        QCOMPARE(r.items().at(1).kind, print::Recorder::Kind::Line);
        QCOMPARE(r.items().at(1).page, 2);
        QCOMPARE(r.items().at(2).radius, 5.0);
        QCOMPARE(r.pageCount(), 2);
    }

    void replayDrawsTheSameItemsMoved()
    {
        print::Recorder a;
        a.drawText(QPointF(100, 200), QStringLiteral("uno"), print::font(QStringLiteral("FontA11")));
        a.newPage();
        a.drawRect(QRectF(0, 0, 10, 10), Qt::black);
        print::Recorder b;
        // Replaying repeats the page breaks as well as the items, and the offset moves positions
        // without touching sizes: (100, 200) becomes (105, 207), while the 10 x 10 box keeps its
        // size and starts at (5, 7).
        a.replay(b, QPointF(5, 7));
        QCOMPARE(b.pageCount(), 2);
        QCOMPARE(b.items().at(0).pos, QPointF(105, 207));
        QCOMPARE(b.items().at(1).box, QRectF(5, 7, 10, 10));
        QCOMPARE(b.items().at(1).page, 2);
    }

    void printerFontsKeepTheirCharactersPerInch_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("pitchTwips");
        // The expected pitch is 1440 divided by the characters per inch in the face's name: 1440 /
        // 6 = 240 and 1440 / 20 = 72.
        QTest::newRow("Draft 6cpi, 0.423 cm") << "Draft 6cpi" << 10.0 << 240.0;
        QTest::newRow("Draft 20cpi, 0.127 cm") << "Draft 20cpi" << 10.0 << 72.0;
        // A printer font's pitch belongs to the face, not to the point size: asking for 12 points
        // must still give 72 twips per character.
        QTest::newRow("Draft 20cpi at another size") << "Draft 20cpi" << 12.0 << 72.0;
        QTest::newRow("Sans Serif 6cpi") << "Sans Serif 6cpi" << 10.0 << 240.0;
        QTest::newRow("Sans Serif 20cpi") << "Sans Serif 20cpi" << 10.0 << 72.0;
        // Roll faces are defined by how many characters fill the 72 mm printable width: 4082.4 /
        // 48 = 85.05 twips here, 170.1 for the double width face with 24, and about 63.8 with 64.
        QTest::newRow("FontA11, 48 per roll") << "FontA11" << 10.0 << print::mm(72) / 48;
        QTest::newRow("FontA21, double width") << "FontA21" << 10.0 << print::mm(72) / 24;
        QTest::newRow("FontB11[255], 64 per roll") << "FontB11[255]" << 10.0 << print::mm(72) / 64;
    }

    void printerFontsKeepTheirCharactersPerInch()
    {
        QFETCH(QString, name);
        QFETCH(double, size);
        QFETCH(double, pitchTwips);
        QVERIFY(print::deviceFont(name));
        const QFont f = print::font(name, size);
        // Averaging over 20 characters spreads the rounding of a single advance. The limit of 0.5
        // % allows 1.2 twips at 240 per character, or 0.36 at 72, so a full line of columns cannot
        // drift by much.
        const double advance = print::measure(QStringLiteral("0123456789ABCDEFGHIJ"), f).width / 20;
        QVERIFY2(std::abs(advance - pitchTwips) / pitchTwips < 0.005,
                 qPrintable(QStringLiteral("%1: %2 twips per character, wanted %3").arg(name).arg(advance).arg(pitchTwips)));
        // The stand-in is an installed fixed-pitch face, not whatever the system falls back to.
        const QFont resolved = print::resolveFont(f);
        QVERIFY(QFontInfo(resolved).fixedPitch());
        // The pointer from deviceFont() was checked at the start of the test, so it can be
        // dereferenced here. Comparing families catches a silent replacement that happens to be
        // fixed-pitch as well.
        QCOMPARE(QFontInfo(resolved).family(), print::deviceFont(name)->family);
    }

    void aPaddedAmountColumnEndsAtOnePlace()
    {
        const QFont condensed = print::font(QStringLiteral("Draft 20cpi"), 10);
        const double x = print::cm(17.9);
        QList<double> ends;
        // The amounts are 4 to 10 characters long. Without padding their ends would lie up to 6
        // characters, or 432 twips, apart at 20 cpi; padded, the fields must be equally wide. This
        // also needs measure() to count the padding as part of the width.
        for (const char* amount : {"1,200.50", "0.00", "123,456.78", "9.99"}) {
            const QString field = QStringLiteral("Q. ") + Funciones::Rellenar(QString::fromLatin1(amount), 12, QStringLiteral("I"));
            ends << x + print::measure(field, condensed).width;
        }
        for (double e : ends)
            QVERIFY2(std::abs(e - ends.first()) < 1.0, "every row's last digit falls at the same place");
    }

    void officeFacesMapToInstalledFaces()
    {
        QCOMPARE(print::resolveFont(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(print::resolveFont(QFont(QStringLiteral("Courier New"))).family(), QStringLiteral("Liberation Mono"));
        // A face that is already installed under its own name passes through unchanged.
        QCOMPARE(print::resolveFont(QFont(QStringLiteral("DejaVu Serif"))).family(), QStringLiteral("DejaVu Serif"));
        // Office faces are not printer fonts: deviceFont() has no entry for them, and their
        // replacement is left to resolveFont().
        QVERIFY(!print::deviceFont(QStringLiteral("Arial")));
    }

    void imageTargetPutsTheTextsTopLeftCornerAtItsPosition()
    {
        const double dpi = 144;
        // 3 x 2 inches at 144 dpi make 432 x 288 pixels, so one inch is 144 pixels. The text's
        // corner falls on pixel (144, 72) and the box starts at (288, 144).
        print::ImageSurface s(print::inchSize(3, 2), dpi);
        const QFont f = print::font(QStringLiteral("Liberation Sans"), 36);
        s.drawText(QPointF(print::inches(1), print::inches(0.5)), QStringLiteral("H"), f);
        s.drawRect(QRectF(print::inches(2), print::inches(1), print::inches(0.5), print::inches(0.5)), Qt::transparent, Qt::black, 0);
        QVERIFY(s.finish());
        QCOMPARE(s.pages().size(), 1);
        const QImage img = s.pages().first();
        QCOMPARE(img.size(), QSize(432, 288));

        // The filled box covers exactly its square.
        QCOMPARE(qGray(img.pixel(int(2.25 * dpi), int(1.25 * dpi))), 0);
        // Pixel 280 lies just left of the box, whose edge is at 288. It must still be paper, which
        // shows that the box neither spreads nor starts early.
        QVERIFY(qGray(img.pixel(int(1.95 * dpi), int(1.25 * dpi))) > 200);

        // Ink of the "H" starts at the position and below it, never above or to the left.
        QRect ink;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < int(1.9 * dpi); ++x)
                if (qGray(img.pixel(x, y)) < 128)
                    ink |= QRect(x, y, 1, 1);
        QVERIFY(!ink.isEmpty());
        // The ink may start a few pixels inside the position, because a glyph has a side bearing
        // and the top of a capital lies below the top of its line. At 36 points, 72 pixels here,
        // 10 and 20 pixels leave room for that.
        QVERIFY(ink.left() >= int(1.0 * dpi) && ink.left() < int(1.0 * dpi) + 10);
        QVERIFY(ink.top() >= int(0.5 * dpi) && ink.top() < int(0.5 * dpi) + 20);
    }

    void pdfTargetWritesItsPages()
    {
        QTemporaryDir dir;
        // With MV_PRINT_SAMPLES set, the file goes to that directory and stays there to be looked
        // at; otherwise it disappears with the temporary directory.
        const QString path = QDir(qEnvironmentVariable("MV_PRINT_SAMPLES", dir.path())).filePath(QStringLiteral("superficie.pdf"));
        {
            print::PdfSurface pdf(path, print::inchSize(8, 5.5), QStringLiteral("Prueba"));
            pdf.drawText(print::cmPoint(1, 1), QStringLiteral("uno"), print::font(QStringLiteral("Draft 20cpi")));
            pdf.newPage();
            pdf.drawText(print::cmPoint(1, 1), QStringLiteral("dos"), print::font(QStringLiteral("Draft 20cpi")));
            QVERIFY(print::drawQr(pdf, QRectF(print::cmPoint(1, 2), print::cmSize(3, 3)), QStringLiteral("https://report.example/verify?cae=A1B2")));
            QVERIFY(print::drawCode39(pdf, QRectF(print::cmPoint(5, 2), print::cmSize(8, 1.5)), QStringLiteral("A-1234")));
            pdf.drawRect(QRectF(print::cmPoint(5, 4), print::cmSize(8, 2)), Qt::black, Qt::transparent, 20, 100);
            pdf.drawTextBox(QRectF(print::cmPoint(5, 4), print::cmSize(8, 2)), QStringLiteral("centrado en su caja"), QFont(QStringLiteral("Arial"), 12),
                            Qt::AlignCenter);
            QVERIFY(pdf.finish());
            QCOMPARE(pdf.pageNumber(), 2);
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray data = f.readAll();
        QVERIFY(data.startsWith("%PDF"));
        // Page objects are counted with the character that follows the name, so that the page
        // tree's "/Type /Pages" is not counted as a third page.
        QCOMPARE(data.count("/Type /Page\n") + data.count("/Type /Page "), 2);
        // 8 x 5.5 inches is 576 x 396 points.
        QVERIFY(data.contains("/MediaBox [0 0 576.000000 396.000000]"));
    }

    // Text boxes are laid out once and drawn again from the kept layout: the picture must be the one
    // QPainter draws for the same box, the first time and when the layout is reused.
    void aTextBoxDrawsAsThePainterDrawsIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<QString>("face");
        // A one-line box, 3000 x 300 twips, with room to spare around 10 point text (200 twips),
        // so a wrong alignment moves the ink visibly.
        const QRectF line(300, 200, 3000, 300);
        QTest::newRow("left, centred down") << "Cliente 123" << int(Qt::AlignLeft | Qt::AlignVCenter) << line << "DejaVu Sans";
        // The spaces at the end take part in right alignment in a way that is easy to get wrong
        // when text is laid out by hand, so the painter's answer is the reference.
        QTest::newRow("right, trailing spaces") << "1,234.50  " << int(Qt::AlignRight | Qt::AlignVCenter) << line << "DejaVu Sans";
        QTest::newRow("centred, bottom") << "TOTAL" << int(Qt::AlignHCenter | Qt::AlignBottom) << line << "Arial";
        QTest::newRow("too long: clipped") << "UNA DESCRIPCION MUCHO MAS LARGA QUE SU CAJA" << int(Qt::AlignLeft | Qt::AlignTop)
                                           << QRectF(300, 200, 1200, 300) << "DejaVu Sans";
        QTest::newRow("wrapped in three lines") << "una descripcion larga que no cabe en una sola linea de la caja"
                                                << int(Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap) << QRectF(300, 200, 2200, 1200)
                                                << "Times New Roman";
        // Both "\n" and "\r" break a line and the tab moves within one; a layout has to treat
        // these characters as the painter does, not as glyphs.
        QTest::newRow("line breaks and a tab") << "uno\ndos\r\ttres" << int(Qt::AlignLeft | Qt::AlignVCenter)
                                               << QRectF(300, 200, 3000, 1000) << "DejaVu Sans";
        QTest::newRow("printer font") << "  1,234.50" << int(Qt::AlignLeft | Qt::AlignVCenter) << line << "Draft 12cpi";
        QTest::newRow("justified: the painter's own") << "uno dos tres cuatro cinco seis siete ocho"
                                                      << int(Qt::AlignJustify | Qt::TextWordWrap) << QRectF(300, 200, 2000, 1000)
                                                      << "DejaVu Sans";
    }

    void aTextBoxDrawsAsThePainterDrawsIt()
    {
        QFETCH(QString, text);
        QFETCH(int, flags);
        QFETCH(QRectF, box);
        QFETCH(QString, face);
        const QSizeF page(4000, 2000);
        const double dpi = 300;
        const QFont font = print::font(face, 10);

        // The same box is drawn on two pages of one surface: the first drawing lays the text out,
        // the second can take the kept layout. Both pages must match the one reference picture.
        print::ImageSurface surface(page, dpi);
        surface.drawTextBox(box, text, font, flags);
        surface.newPage();
        surface.drawTextBox(box, text, font, flags);
        QVERIFY(surface.finish());
        QCOMPARE(surface.pages().size(), 2);

        // QImage equality also compares size and format, so the reference takes its size from the
        // surface's page and has the same format. The resolution is copied because the painter
        // turns point sizes into pixels with it; a different one would give letters of another
        // size.
        QImage expected(surface.pages().at(0).size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        expected.setDotsPerMeterX(surface.pages().at(0).dotsPerMeterX());
        expected.setDotsPerMeterY(surface.pages().at(0).dotsPerMeterY());
        {
            QPainter p(&expected);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.setFont(print::resolveFont(font));
            p.setPen(Qt::black);
            // Twips become pixels by resolution over 1440: at 300 dpi the factor is 0.2083, so a
            // box starting at 300 twips starts at pixel 62.5. The fraction is kept in the QRectF,
            // since rounding it could shift the text from where the surface draws it.
            const double scale = expected.logicalDpiX() / print::kTwipsPerInch;
            p.drawText(QRectF(box.topLeft() * scale, box.size() * scale), flags, text);
        }
        QVERIFY(expected != QImage(expected.size(), expected.format()));
        QCOMPARE(surface.pages().at(0), expected);
        QCOMPARE(surface.pages().at(1), expected);
    }

    // A PDF gets the texts that follow each other in one colour and face as one run of glyphs. The page
    // must look as if the painter had drawn each box on its own, in order: a shape drawn over a text
    // still covers it, colours and faces change where they changed, clipped and wrapped boxes stay so.
    void pdfTextRunsLookAsBoxesDrawnOneByOne()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("pdftoppm is not installed");
        // Steps are painted in list order, and the order matters: a white shape hides what came
        // before it and nothing that comes later.
        struct Step {
            QRectF box;
            QString text;  // empty: a white shape over the box
            int flags = Qt::AlignLeft | Qt::AlignVCenter;
            QColor color = Qt::black;
            QFont font = print::font(QStringLiteral("DejaVu Sans"), 10);
        };
        QFont bold = print::font(QStringLiteral("DejaVu Sans"), 10, true);
        QFont underlined = print::font(QStringLiteral("Arial"), 10);
        underlined.setUnderline(true);
        // Covers the top 450 twips of the wrapped text's box, which runs from 600 down to 2000.
        // The first lines must vanish under it while the rest stays; if texts were held back and
        // written after the shape, they would show through.
        const QRectF covered(300, 600, 2200, 450);
        const QList<Step> steps{
            {QRectF(300, 200, 3000, 300), QStringLiteral("Cliente 123")},
            {QRectF(300, 200, 3000, 300), QStringLiteral("1,234.50"), Qt::AlignRight | Qt::AlignVCenter},
            {QRectF(300, 600, 2200, 1400), QStringLiteral("una descripcion larga que no cabe en una sola linea de la caja"),
             Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap},
            {covered, QString()},
            {QRectF(3600, 200, 2000, 300), QStringLiteral("ROJO"), Qt::AlignLeft | Qt::AlignVCenter, Qt::red},
            {QRectF(3600, 600, 2000, 300), QStringLiteral("negro")},
            {QRectF(3600, 1000, 2000, 300), QStringLiteral("negrita"), Qt::AlignHCenter | Qt::AlignVCenter, Qt::black, bold},
            {QRectF(3600, 1400, 700, 300), QStringLiteral("recortado por su caja")},
            {QRectF(3600, 1800, 2000, 300), QStringLiteral("subrayado"), Qt::AlignLeft, Qt::black, underlined},
            {QRectF(300, 2200, 3000, 600), QStringLiteral("dos\nlineas"), Qt::AlignRight | Qt::AlignBottom},
        };
        const QSizeF page(6000, 3000);
        QTemporaryDir dir;
        const QString surfacePdf = dir.filePath(QStringLiteral("surface.pdf"));
        const QString painterPdf = dir.filePath(QStringLiteral("painter.pdf"));
        {
            print::PdfSurface pdf(surfacePdf, page);
            for (const Step& s : steps) {
                if (s.text.isEmpty())
                    pdf.drawRect(s.box, Qt::transparent, Qt::white, 0);
                else
                    pdf.drawTextBox(s.box, s.text, s.font, s.flags, s.color);
            }
            QVERIFY(pdf.finish());
        }
        {
            QPdfWriter writer(painterPdf);
            // At 1440 dpi one unit of the writer is one twip, so both files take the same box
            // coordinates without scaling. The page layout has no margins, which puts the origin
            // on the paper's corner.
            writer.setResolution(int(print::kTwipsPerInch));
            writer.setPageLayout(QPageLayout(QPageSize(page / print::kTwipsPerMm, QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF()));
            QPainter p(&writer);
            p.setRenderHint(QPainter::Antialiasing);
            for (const Step& s : steps) {
                if (s.text.isEmpty()) {
                    p.fillRect(s.box, Qt::white);
                    continue;
                }
                p.setFont(QFont(print::resolveFont(s.font), &writer));
                p.setPen(s.color);
                p.drawText(s.box, s.flags, s.text);
            }
        }
        auto render = [&](const QString& pdf) {
            // Dropping ".pdf" gives the base name; with -singlefile pdftoppm adds just ".png" to
            // it and no page number. Both pictures are brought to one format so that their pixels
            // can be compared directly.
            const QString base = pdf.chopped(4);
            QProcess::execute(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, base});
            return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
        };
        const QImage drawn = render(surfacePdf);
        const QImage expected = render(painterPdf);
        // A failed run leaves no picture and load gives a null image. This catches it for the
        // surface's file, and the size comparison catches it for the painter's.
        QVERIFY(!drawn.isNull());
        QCOMPARE(drawn.size(), expected.size());
        // Glyphs land where the painter put them; the rasteriser may shade an edge pixel differently.
        int different = 0, red = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb a = drawn.pixel(x, y), b = expected.pixel(x, y);
                // The three channel differences are added, so the sum can reach 765. A slightly
                // different edge shade stays under 96, while black where white is expected gives
                // the full 765. A moved word would produce far more than the 20 pixels allowed
                // below.
                if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 96)
                    ++different;
                if (qRed(a) > 200 && qGreen(a) < 80 && qBlue(a) < 80)
                    ++red;
            }
        QVERIFY2(different < 20, qPrintable(QString::number(different)));
        // Comparing with the painter would pass if both files had lost the colour; counting
        // clearly red pixels shows that the red text kept it.
        QVERIFY(red > 50);
        const double px = 150 / print::kTwipsPerInch;
        // The covered box in pixels at 150 dpi, where 1440 twips are 150 pixels. It is drawn in by
        // one pixel on each side because an edge that falls inside a pixel is blended with what
        // lies beneath. Within that border the pixels must be pure white.
        const QRect white = QRectF(covered.topLeft() * px, covered.size() * px).toRect().adjusted(1, 1, -1, -1);
        for (int y = white.top(); y <= white.bottom(); ++y)
            for (int x = white.left(); x <= white.right(); ++x)
                QVERIFY2(drawn.pixel(x, y) == qRgb(255, 255, 255), qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
    }

    // Amounts, numbers and dates are placed from their glyphs' advances without the shaper, in fonts where
    // that gives the shaper's answer. Every glyph must land where the painter puts it, to a fraction of a
    // twip (a kerning pair is a whole twip or more), in each face; texts that would wrap or be clipped, or
    // that hold other characters, take the long way and land there too.
    void figuresLandWhereThePainterPutsThem_data()
    {
        QTest::addColumn<QString>("face");
        // The face doubles as the row's name, so a failure says at once which font it came from.
        for (const char* face : {"DejaVu Sans", "Arial", "Times New Roman", "FreeMono", "Draft 12cpi", "DejaVu Serif"})
            QTest::newRow(face) << QString::fromLatin1(face);
    }

    void figuresLandWhereThePainterPutsThem()
    {
        QFETCH(QString, face);
        struct Step {
            QRectF box;
            QString text;
            int flags = Qt::AlignLeft | Qt::AlignVCenter;
        };
        // The list mixes alignments, clipping, wrapping, unclipped text and letters, so that texts
        // made of figures and texts that need the general layout meet in one document. A position
        // lost when going from one to the other would show in the glyphs that follow.
        const QList<Step> steps{
            {QRectF(300, 200, 1500, 300), QStringLiteral("TOTAL:")},
            {QRectF(1800, 200, 1500, 300), QStringLiteral("1,234,567.50"), Qt::AlignRight | Qt::AlignVCenter},
            {QRectF(300, 600, 1500, 300), QStringLiteral("17-12-2026")},
            {QRectF(1800, 600, 1500, 300), QStringLiteral("(45.00)"), Qt::AlignHCenter | Qt::AlignBottom},
            {QRectF(300, 1000, 1500, 300), QStringLiteral("12:30 100% 3/4")},
            {QRectF(1800, 1000, 1500, 300), QStringLiteral("-0.01+7"), Qt::AlignRight | Qt::AlignTop},
            {QRectF(300, 1400, 500, 300), QStringLiteral("98765432109876543210")},  // clipped by its box
            {QRectF(1800, 1400, 500, 900), QStringLiteral("1234567890/1234567890"), Qt::AlignLeft | Qt::TextWordWrap},
            {QRectF(300, 1800, 1200, 300), QStringLiteral("11111.11"), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip},
            {QRectF(300, 2200, 3000, 300), QStringLiteral("1,234.50"), Qt::AlignRight | Qt::AlignVCenter},  // again: kept
            {QRectF(300, 2600, 3000, 300), QStringLiteral("No. 1,234.50"), Qt::AlignRight | Qt::AlignVCenter},
        };
        const QSizeF page(4000, 3000);
        const QFont font = print::font(face, 10);
        QTemporaryDir dir;
        const QString surfacePdf = dir.filePath(QStringLiteral("surface.pdf"));
        const QString painterPdf = dir.filePath(QStringLiteral("painter.pdf"));
        {
            print::PdfSurface pdf(surfacePdf, page);
            // The second round repeats the boxes on a new page, where layouts kept from the first
            // can be used again. The painter's loop below has the same page breaks, because glyphs
            // are compared page by page.
            for (int i = 0; i < 2; ++i) {
                for (const Step& s : steps)
                    pdf.drawTextBox(s.box, s.text, font, s.flags);
                pdf.newPage();
            }
            QVERIFY(pdf.finish());
        }
        {
            QPdfWriter writer(painterPdf);
            writer.setResolution(int(print::kTwipsPerInch));
            writer.setPageLayout(QPageLayout(QPageSize(page / print::kTwipsPerMm, QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF()));
            QPainter p(&writer);
            p.setRenderHint(QPainter::Antialiasing);
            p.setFont(QFont(print::resolveFont(font), &writer));
            for (int i = 0; i < 2; ++i) {
                for (const Step& s : steps)
                    p.drawText(s.box, s.flags, s.text);
                writer.newPage();
            }
        }
        const QList<Glyph> drawn = glyphsOf(surfacePdf);
        const QList<Glyph> expected = glyphsOf(painterPdf);
        // Guards against two lists that are equal because hardly anything was read: if glyphsOf()
        // found nothing, the comparison below would pass. The texts hold 125 characters, 250 over
        // both rounds, so 200 leaves room for spaces or clipped characters that are not written.
        QVERIFY(expected.size() > 200);
        QCOMPARE(drawn.size(), expected.size());
        // Both lists are sorted by position, so the glyphs pair up by index even where the two
        // files write their texts in a different order.
        for (qsizetype i = 0; i < drawn.size(); ++i) {
            const Glyph& a = drawn[i];
            const Glyph& b = expected[i];
            QVERIFY2(a.page == b.page && a.glyph == b.glyph && std::abs(a.x - b.x) < 0.05 && std::abs(a.y - b.y) < 0.05,
                     qPrintable(QStringLiteral("glyph %1: %2 at %3,%4 on page %5, the painter's %6 at %7,%8 on page %9")
                                    .arg(i).arg(a.glyph).arg(a.x).arg(a.y).arg(a.page).arg(b.glyph).arg(b.x).arg(b.y).arg(b.page)));
        }
    }

    // A printer with unprintable margins (a PDF printer stands in for it): a form measured from the
    // printable area starts at the margin, a report measured from the paper at the paper's edge.
    void printerOriginIsThePrintableAreaOrThePaper_data()
    {
        QTest::addColumn<bool>("paper");
        QTest::newRow("forms and tickets: printable area") << false;
        QTest::newRow("reports: paper") << true;
    }

    void printerOriginIsThePrintableAreaOrThePaper()
    {
        QFETCH(bool, paper);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("pdftoppm is not installed");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("margenes.pdf"));
        // The surface takes ownership of the printer, so file name, page size and margins have to
        // be set before the move. Page size comes first because margins are checked against the
        // page; a refused margin fails the test here.
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        printer->setPageSize(QPageSize(QPageSize::Letter));
        QVERIFY(printer->setPageMargins(QMarginsF(20, 15, 10, 10), QPageLayout::Millimeter));

        print::PrinterSurface surface(std::move(printer));
        if (paper)
            surface.setOrigin(print::Surface::Origin::Paper);
        // Letter is 215.9 x 279.4 mm.
        const QSizeF letter(print::mm(215.9), print::mm(279.4));
        // The margins are left 20, top 15, right 10 and bottom 10 mm, so the printable area is 30
        // mm narrower and 25 mm shorter than the paper: 185.9 x 254.4 mm.
        const QSizeF expectedPage = paper ? letter : QSizeF(letter.width() - print::mm(30), letter.height() - print::mm(25));
        // 20 twips, one point, absorb rounding: 215.9 mm at 56.7 twips is 12241.5, while 8.5
        // inches are 12240, and a printer counts in whole device dots.
        QVERIFY(std::abs(surface.pageSize().width() - expectedPage.width()) < 20);
        QVERIFY(std::abs(surface.pageSize().height() - expectedPage.height()) < 20);
        surface.drawRect(QRectF(0, 0, print::cm(2), print::cm(1)), Qt::black, Qt::black);
        QVERIFY(surface.finish());

        // At 72 dpi one pixel is one point: 20 mm = 56.7, 15 mm = 42.5.
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                                        QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("p"))});
        const QImage page(dir.filePath(QStringLiteral("p.png")));
        QVERIFY(!page.isNull());
        QRect ink;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 128)
                    ink |= QRect(x, y, 1, 1);
        // The same rectangle at (0, 0) lands on the margin's corner or on the paper's corner,
        // depending on the origin chosen.
        const QPoint corner = paper ? QPoint(0, 0) : QPoint(57, 43);
        QVERIFY2((ink.topLeft() - corner).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("ink starts at %1,%2").arg(ink.left()).arg(ink.top())));
        // 2 cm are 56.7 points, so about 57 pixels. On a blank page ink stays a null rectangle
        // whose corner is (0, 0), which the paper case would accept; its width of 0 fails here.
        QVERIFY(std::abs(ink.width() - 57) <= 2);
    }

    void aPrinterThatCannotPrintFailsWithoutHarm()
    {
        // Drawing calls return nothing to check, so a caller can draw a whole document without
        // testing the printer first; the failure is reported by finish().
        print::PrinterSurface p(QStringLiteral("Impresora que no existe"));
        p.drawText(print::cmPoint(1, 1), QStringLiteral("nada"), print::font(QStringLiteral("Draft 20cpi")));
        p.newPage();
        QVERIFY(!p.finish());
    }

    void anUnfinishedDocumentIsDropped()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a-medias.pdf"));
        {
            print::PdfSurface pdf(path, print::inchSize(8, 5.5));
            pdf.drawText(print::cmPoint(1, 1), QStringLiteral("a medias"), print::font(QStringLiteral("Draft 20cpi")));
        }
        // Destroying the surface without finish() must remove its file, or a half-written document
        // could be mistaken for a complete one.
        QVERIFY(!QFileInfo::exists(path));

        auto image = std::make_unique<print::ImageSurface>(print::inchSize(3, 1), 72);
        // The image is about to be moved into the roll, and the roll into the ticket, so a plain
        // pointer is kept to look at its pages. It is valid while the ticket lives, which is why
        // the check stands inside the scope.
        print::ImageSurface* target = image.get();
        {
            print::Ticket t(std::make_unique<print::RollSurface>(std::move(image), print::mm(80), print::mm(4)));
            t.print(QStringLiteral("sin terminar"));
            QVERIFY(target->pages().isEmpty());  // nothing reaches the roll's target before the end
        }
    }

    void rollPageIsAsLongAsItsLines()
    {
        // The height of one inch is just a starting value: the roll sets the page's length once
        // the content is known. The 60 lines need over 12 inches, so a height left at one inch
        // would fail.
        auto image = std::make_unique<print::ImageSurface>(QSizeF(print::mm(80), print::inches(1)), 100);
        print::ImageSurface* target = image.get();
        print::RollSurface roll(std::move(image), print::mm(80), print::mm(4));
        // The paper is 80 mm wide with 4 mm of margin on each side, which leaves 72 mm to draw on.
        QCOMPARE(roll.pageSize().width(), print::mm(72));
        const QFont f = print::font(QStringLiteral("FontA11"));
        for (int i = 0; i < 60; ++i)
            roll.drawText(QPointF(0, i * 300.0), QStringLiteral("LINEA %1").arg(i), f);
        QVERIFY(roll.finish());
        // The last line starts at 59 x 300 = 17700 twips; its own height and the 4 mm margins
        // above and below complete the length. Leaving out the text's height would cut the last
        // line.
        const double expected = 59 * 300.0 + roll.textSize(QStringLiteral("X"), f).height() + 2 * print::mm(4);
        QCOMPARE(target->pages().size(), 1);
        QVERIFY(std::abs(target->pages().first().height() - expected * 100 / 1440) <= 1);
        // The target receives the full paper width, not the printable one: 4536 twips at 100 dpi
        // are 315 pixels.
        QCOMPARE(target->pages().first().width(), int(std::lround(print::mm(80) * 100 / 1440)));
    }

    void qrCodeIsDrawnAsOnePicture()
    {
        print::Recorder r;
        const QString url = QStringLiteral("https://report.example/verify?cae=A1B2C3D4-0001-4E5F-8A9B-0C1D2E3F4A5B");
        QVERIFY(print::drawQr(r, QRectF(100, 100, 1440, 2000), url));
        QCOMPARE(r.items().size(), 1);
        QCOMPARE(r.items().first().kind, print::Recorder::Kind::Image);
        // A QR code must stay square, so in a box of 1440 x 2000 it takes the shorter side and
        // sits at the top left corner.
        QCOMPARE(r.items().first().box, QRectF(100, 100, 1440, 1440));
        const QImage img = print::qrImage(url);
        // QR versions grow by 4 modules from 21 (21, 25, 29 and so on), so a width that fits this
        // series means one pixel per module. The dark pixel at the corner also shows that the
        // picture carries no blank border.
        QVERIFY(img.width() >= 21 && (img.width() - 21) % 4 == 0);  // a real QR version's size
        QCOMPARE(qGray(img.pixel(0, 0)), 0);                        // finder pattern corner
    }

    void qrBitmapFilesBelongToThisProcess()
    {
        const QString a = print::qrBitmapFile(QStringLiteral("uno"));
        // A name with path steps must not choose the directory: the file still has to land beside
        // the first one, below the temporary directory.
        const QString b = print::qrBitmapFile(QStringLiteral("dos"), QStringLiteral("..\\..\\dos.bmp"));
        QVERIFY(QFileInfo::exists(a));
        QVERIFY(QFileInfo::exists(b));
        QCOMPARE(QFileInfo(a).dir(), QFileInfo(b).dir());
        QVERIFY(QFileInfo(a).absolutePath().startsWith(QDir::tempPath()));
        QVERIFY(!QImage(a).isNull());
        QCOMPARE(QImage(a).width() % 3, 0);
    }

    void code39IsDrawnAsBarsAcrossItsBox()
    {
        print::Recorder r;
        const QRectF box(1000, 500, 4000, 600);
        QVERIFY(print::drawCode39(r, box, QStringLiteral("*A-1234*")));
        QVERIFY(r.items().size() > 10);
        // The start values lie outside the box on the opposite sides, so the first bar replaces
        // both and the loop ends with the outermost edges.
        double left = 1e9, right = 0;
        for (const auto& it : r.items()) {
            QCOMPARE(it.kind, print::Recorder::Kind::Rect);
            QCOMPARE(it.box.top(), box.top());
            QCOMPARE(it.box.height(), box.height());
            left = std::min(left, it.box.left());
            right = std::max(right, it.box.right());
        }
        // The first and last bars must touch the box's sides: the narrow and wide elements are
        // scaled so that the code fills the given width exactly.
        QVERIFY(std::abs(left - box.left()) < 1);
        QVERIFY(std::abs(right - box.right()) < 1);

        // Asterisks are Code 39's start and stop marks. Text given with or without them must
        // produce the same number of bars, so the marks are added when absent and not doubled when
        // present.
        print::Recorder same;
        QVERIFY(print::drawCode39(same, box, QStringLiteral("A-1234")));
        QCOMPARE(same.items().size(), r.items().size());

        // Characters outside Code 39's set make the call return false before anything is drawn, so
        // a rejected code leaves no partial bars on the page.
        print::Recorder bad;
        QVERIFY(!print::drawCode39(bad, box, QStringLiteral("Ñ#")));
        QVERIFY(bad.items().isEmpty());
    }

private:
    // One glyph as the PDF places it: the number of the page with text it is on, the glyph's code
    // in hexadecimal as written in the file, and its position. The code is an index into the font,
    // not a character.
    struct Glyph {
        int page;
        QString glyph;
        double x;
        double y;
        // Ordering by page, then y, then x gives reading order; the glyph itself comes last to
        // settle two glyphs at one position.
        bool operator<(const Glyph& o) const { return std::tie(page, y, x, glyph) < std::tie(o.page, o.y, o.x, o.glyph); }
    };

    // Every glyph Qt's PDF writer drew, page by page, where its text operators put it ("x y Td <gid> Tj"
    // steps from each text object's start), in reading order.
    static QList<Glyph> glyphsOf(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray pdf = file.readAll();
        QList<Glyph> glyphs;
        int page = 0;
        static const QRegularExpression op(QStringLiteral("^(-?[0-9.]+) (-?[0-9.]+) Td <([0-9A-F]+)> Tj$"));
        // The loop step searches again from at, which the body has to move past the stream's end
        // in each case before it continues; otherwise the same stream would be found again.
        for (qsizetype at = pdf.indexOf("stream\n"); at >= 0; at = pdf.indexOf("stream\n", at)) {
            // Seven characters for "stream\n". Further down, 9 more skip "endstream"; without that
            // jump the search would find the "stream\n" inside "endstream\n" and take what follows
            // for a stream.
            at += 7;
            const qsizetype end = pdf.indexOf("endstream", at);
            if (end < 0)
                break;
            // The stream's dictionary stands just before it, so its last bytes tell whether the
            // data is deflated. Streams without that filter are passed over.
            if (!pdf.mid(std::max<qsizetype>(0, at - 100), 100).contains("/FlateDecode")) {
                at = end + 9;
                continue;
            }
            QByteArray packed = pdf.mid(at, end - at);
            // qUncompress wants the size first; a generous one will do.
            packed.prepend(QByteArray::fromHex("00400000"));
            const QByteArray content = qUncompress(packed);
            at = end + 9;
            // Fonts and pictures are compressed streams as well, but just those with a text object
            // count as pages. The page number is therefore a count of pages with text, and a blank
            // page is left out of it.
            if (!content.contains("BT\n"))
                continue;
            ++page;
            double x = 0, y = 0;
            for (const QByteArray& line : content.split('\n')) {
                if (line == "BT") {
                    // BT starts a new text object at the origin, so steps from the previous one
                    // must not carry over.
                    x = y = 0;
                    continue;
                }
                const QRegularExpressionMatch m = op.match(QString::fromLatin1(line));
                if (!m.hasMatch())
                    continue;
                // Td moves relative to the previous position, so the steps are added up: "100 200
                // Td" followed by "12 0 Td" puts the second glyph at (112, 200).
                x += m.captured(1).toDouble();
                y += m.captured(2).toDouble();
                glyphs.append({page, m.captured(3), x, y});
            }
        }
        std::sort(glyphs.begin(), glyphs.end());
        return glyphs;
    }
};

// QTEST_MAIN creates the application object that fonts and painters need before the tests run. As
// the class is declared in a .cpp file, its moc output has to be included after it for the
// Q_OBJECT parts to link.
QTEST_MAIN(tst_Surface)
#include "tst_surface.moc"
