/*
 * Fills the pick list from an invoice, lays it out with run(), and compares the resulting pages,
 * the printed job and the preview with the test data. The layout is one shared instance that is
 * refilled for each invoice, so a report must be read before the next fill replaces its content.
 * Pages exist only after run(). Closing the instance after each test keeps one test's invoice and
 * preview out of the next.
 */
#include "base/globales.h"
#include "layouts/armov_picklist.h"
#include "print/job.h"
#include "print/recorder.h"
#include "print/report/output.h"
#include "support/testdb.h"

#include <QDir>
#include <QtTest>

using namespace print::report;

namespace {

// The texts of a laid-out run, page by page, in drawing order.
QList<print::Recorder::Item> textos(const Report& r)
{
    // Painting on a recorder gives the texts as drawn, with their positions, which the footer
    // check needs; the helpers below read the laid-out items by name instead.
    print::Recorder rec;
    paint(r.pages(), rec);
    return rec.texts();
}

// Turns each detail band into one string with its cells joined by "|", so a whole list compares at
// once. An empty cell stays visible as two bars: "UNIDAD||3.00" is a line without a lot.
QStringList filasDetalle(const Report& r)
{
    QStringList out;
    for (const auto& p : r.pages().pages)
        for (const auto& s : p.sections) {
            if (s.name != QStringLiteral("Detail")) continue;
            QStringList celdas;
            for (const auto& it : s.items) celdas << it.text;
            out << celdas.join(u'|');
        }
    return out;
}

// Gives the first item with that name. The marker for a missing control differs from an empty
// text, so a row that expects "" still requires the control to be on the page.
QString textoDe(const Report& r, const QString& control)
{
    for (const auto& p : r.pages().pages)
        for (const auto& s : p.sections)
            for (const auto& it : s.items)
                if (it.name == control) return it.text;
    return QStringLiteral("<ninguno>");
}

}  // namespace

class tst_PickList : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        Sesion::gNomCorp = QStringLiteral("DISTRIBUIDORA DE PRUEBA, S.A.");
        Sesion::gIdUsuario = QStringLiteral("factura1");
        // Order PA-3 is the one behind invoice FEL-1, so this text is what the first data row
        // expects in its notes. It has to follow freshDatabase().
        testsupport::sql(QStringLiteral("UPDATE pedidos_enc SET instrucciones = 'LLAMAR ANTES DE ENTREGAR' WHERE serie = 'PA' AND numero = 3"));
    }

    // Qt Test runs this after each test function and data row, also after a failed check. The job
    // factory set in the printing test captures that test's local variables by reference, so it
    // must be removed before anything else prints.
    void cleanup()
    {
        print::setJobFactory({});
        Instance<layouts::arMov_PickList>()->close();
    }

    // FEL-1 came from order PA-3 (delivered home, with instructions); T1-7 from a counter order with no
    // delivery address and lines without a lot; a number that does not exist prints an empty list.
    void listsTheInvoiceLinesWithTheirOrdersDelivery_data()
    {
        QTest::addColumn<QString>("serie");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QStringList>("lineas");
        QTest::addColumn<QString>("entrega");
        QTest::addColumn<QString>("notas");
        QTest::addColumn<QString>("despacho");
        QTest::addColumn<QString>("bultos");
        // The package total adds the quantities of the lines: 8.00 + 3.00 = 11.00.
        QTest::newRow("invoice of a delivered order")
            << "FEL" << 1
            << QStringList{"A001|DETERGENTE EN POLVO|BOLSA 1 KG|L1001-A|8.00|BODEGA CENTRAL",
                           "A002|ACEITE VEGETAL|BOTELLA 1 LT|L2001-A|3.00|BODEGA CENTRAL"}
            << "5 AVENIDA 10-20 ZONA 1" << "LLAMAR ANTES DE ENTREGAR" << "ENTREGA A DOMICILIO" << "11.00";
        // P001 is expected before A001, so the lines are not sorted by code. The empty lot leaves
        // its cell blank, and 3.00 + 1.00 gives 4.00.
        QTest::newRow("counter invoice: the invoice's address, no lots")
            << "T1" << 7
            << QStringList{"P001|ESCOBA PLASTICA|UNIDAD||3.00|BODEGA CENTRAL", "A001|DETERGENTE EN POLVO|BOLSA 1 KG||1.00|BODEGA CENTRAL"}
            << "5 AVENIDA 10-20 ZONA 1, GUATEMALA" << "" << "MOSTRADOR" << "4.00";
        // An unknown number is not an error: run() still succeeds, the text fields stay empty and
        // the sum prints as 0.00.
        QTest::newRow("no such invoice") << "FEL" << 999 << QStringList{} << "" << "" << "" << "0.00";
    }

    void listsTheInvoiceLinesWithTheirOrdersDelivery()
    {
        QFETCH(QString, serie);
        QFETCH(int, numero);
        QFETCH(QStringList, lineas);
        QFETCH(QString, entrega);
        QFETCH(QString, notas);
        QFETCH(QString, despacho);
        QFETCH(QString, bultos);
        auto r = layouts::LlenarPickList(serie, numero);
        // Must come before the comparisons, which read the pages it lays out.
        QVERIFY2(r->run(), qPrintable(r->error()));
        QCOMPARE(filasDetalle(*r), lineas);
        QCOMPARE(textoDe(*r, QStringLiteral("fENTREGA")), entrega);
        QCOMPARE(textoDe(*r, QStringLiteral("fINSTRUCCIONES")), notas);
        QCOMPARE(textoDe(*r, QStringLiteral("fDespacho")), despacho);
        QCOMPARE(textoDe(*r, QStringLiteral("sCantidad")), bultos);
        // The headings print even without lines.
        QStringList vistos;
        // Collected from what is drawn, so a heading that is in the layout but hidden would be
        // reported as missing.
        for (const auto& t : textos(*r)) vistos << t.text;
        for (const char* t : {"CHECK LIST", "CLIENTE:", "DIRECCION:", "VENDEDOR:", "NOTAS:", "CODIGO", "ARTICULO", "PRESENTACION", "LOTE",
                              "CANTIDAD", "BODEGA", "TOTAL BULTOS", "NOTAS IMPORTANTES:", "NOMBRE DE QUIEN RECIBE:",
                              "FIRMA DE QUIEN RECIBE Y SELLO DE LA EMPRESA", "NOMBRE Y FIRMA DE QUIEN ENTREGA:"})
            QVERIFY2(vistos.contains(QString::fromLatin1(t)), t);
    }

    void headerNamesTheDocumentCustomerAndSeller()
    {
        auto r = layouts::LlenarPickList(QStringLiteral("FEL"), 1);
        QVERIFY(r->run());
        QCOMPARE(r->pageCount(), 1);
        QCOMPARE(textoDe(*r, QStringLiteral("fSerie")), QStringLiteral("FEL"));
        QCOMPARE(textoDe(*r, QStringLiteral("fNumero")), QStringLiteral("1"));
        // The month is abbreviated in Spanish, "dic" for December.
        QCOMPARE(textoDe(*r, QStringLiteral("fFecha")), QStringLiteral("01-dic-2026"));
        QCOMPARE(textoDe(*r, QStringLiteral("fCLIENTE")), QStringLiteral("00001 - COMERCIAL LA ESTRELLA, S.A."));
        QCOMPARE(textoDe(*r, QStringLiteral("fVENDEDOR")), QStringLiteral("VENDEDOR UNO"));
        // The company, its logo and the login come from the session; the footer counts its pages.
        QCOMPARE(textoDe(*r, QStringLiteral("NomCorp")), Sesion::gNomCorp);
        QCOMPARE(textoDe(*r, QStringLiteral("lUsuario")), QStringLiteral("factura1"));
        QVERIFY(!r->control(QStringLiteral("LogCorp")).picture.isNull());
        QStringList pie;
        for (const auto& t : textos(*r))
            if (t.pos.y() > r->page.size().height() - r->page.bottom - r->pageFooter().height) pie << t.text;
        // Takes four texts from the label onwards, relying on the drawing order of label, page,
        // label, count.
        QCOMPARE(pie.mid(pie.indexOf(QStringLiteral("PAGINA:")), 4), (QStringList{"PAGINA:", "1", "DE:", "1"}));
        QVERIFY(!pie.contains(QStringLiteral("0")));  // Exported stays hidden
    }

    // The invoicing window prints it straight away: no dialog, on the current printer, all on the page.
    void printsWithoutADialogInsideThePage()
    {
        // Shared because the print job owns and destroys its surface, while the checks below read
        // the recorder after the job has ended.
        auto rec = std::make_shared<print::Recorder>();
        int trabajos = 0;
        // Takes the place of the real printer job and counts how often one is requested; the
        // request's own settings are not looked at.
        print::setJobFactory([&](const print::JobRequest&) {
            ++trabajos;
            // A thin surface that passes its calls to the shared recorder, so the job can own this
            // object while the test keeps the recording. A drawing method added to the interface
            // must be passed on here too, or the recorder will not see it.
            class Fwd : public print::Surface {
            public:
                explicit Fwd(std::shared_ptr<print::Recorder> t) : t_(std::move(t)) {}
                QSizeF pageSize() const override { return t_->pageSize(); }
                void setPageSize(const QSizeF& s, bool l) override { t_->setPageSize(s, l); }
                void newPage() override { t_->newPage(); }
                int pageNumber() const override { return t_->pageNumber(); }
                void drawText(const QPointF& p, const QString& t, const QFont& f, const QColor& c) override { t_->drawText(p, t, f, c); }
                void drawTextBox(const QRectF& b, const QString& t, const QFont& f, int fl, const QColor& c) override
                {
                    t_->drawTextBox(b, t, f, fl, c);
                }
                void drawLine(const QPointF& a, const QPointF& b, double w, const QColor& c) override { t_->drawLine(a, b, w, c); }
                void drawRect(const QRectF& b, const QColor& o, const QColor& f, double w, double r) override { t_->drawRect(b, o, f, w, r); }
                void drawImage(const QRectF& b, const QImage& i) override { t_->drawImage(b, i); }
                QSizeF textSize(const QString& t, const QFont& f) const override { return t_->textSize(t, f); }
                bool finish() override { return t_->finish(); }

            private:
                std::shared_ptr<print::Recorder> t_;
            };
            return std::unique_ptr<print::Surface>(new Fwd(rec));
        });
        QVERIFY(layouts::ImprimirPickListDirecto(QStringLiteral("FEL"), 1));
        QCOMPARE(trabajos, 1);
        // finished() shows that the job was carried through to its end and not just started.
        QVERIFY(rec->finished());
        QVERIFY(rec->findText(QStringLiteral("CHECK LIST")));
        QVERIFY(rec->findText(QStringLiteral("L2001-A")));
        // The page is 15840 x 12240 twips. Less a bottom margin of 720, nothing may end below
        // 15120, and less a right margin of 360, nothing may pass 11880; the extra 1 allows for
        // rounding.
        QVERIFY(rec->bottom() <= 15840 - 720 + 1);
        for (const auto& it : rec->items()) QVERIFY2(it.box.right() <= 12240 - 360 + 1, qPrintable(it.text));
    }

    // Filling it again reuses the one instance (and its open preview) until it is closed.
    void previewIsTheLayoutsOneInstance()
    {
        auto* vista = layouts::VerPickList(QStringLiteral("FEL"), 1);
        QVERIFY(vista);
        QVERIFY(vista->isVisible());
        // The same view pointer must come back for another invoice, and fSerie then reads T1,
        // which shows that the open preview was refilled and not duplicated.
        QCOMPARE(layouts::VerPickList(QStringLiteral("T1"), 7), vista);
        QCOMPARE(textoDe(*Instance<layouts::arMov_PickList>(), QStringLiteral("fSerie")), QStringLiteral("T1"));
        // Falls back to a folder in the build tree when the variable is not set, so the sample PDF
        // and image are written on ordinary runs too.
        const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR", QStringLiteral(MV_BINARY_DIR "/muestras"));
        QDir().mkpath(carpeta);
        // The instance still holds T1-7 at this point, so it is filled with FEL-1 and run again
        // before exporting.
        auto r = layouts::LlenarPickList(QStringLiteral("FEL"), 1);
        QVERIFY(r->run());
        QVERIFY(exportPdf(r->pages(), carpeta + QStringLiteral("/picklist.pdf")));
        renderImages(r->pages(), 100).value(0).save(carpeta + QStringLiteral("/picklist-1.png"));
    }
};

// The preview is a window, so this program needs a full GUI application.
QTEST_MAIN(tst_PickList)
#include "tst_picklist.moc"
