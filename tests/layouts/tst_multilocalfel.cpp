// The FEL exchange invoice on the multi-branch letter layout: its date and clause texts, its header from
// each invoice's own record, its pages, and the stamp of a cancelled invoice.
#include "base/globales.h"
#include "layouts/arnorvestamultilocalfel.h"
#include "print/recorder.h"
#include "print/report/output.h"
#include "printing/fixturafel.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QDir>
#include <QtTest>

using namespace print::report;

namespace {

// Every text a control shows on each page (page numbers resolved), by control name.
QMap<QString, QStringList> textosPorControl(const Report& r)
{
    // Texts are appended in page order, so value(0) is a control's first appearance and, for a
    // control of the detail band, value(59) is the sixtieth line. A control that shows no text has
    // no key, and value() then gives an empty list.
    QMap<QString, QStringList> t;
    const int n = r.pageCount();
    for (int p = 0; p < n; ++p)
        for (const auto& s : r.pages().pages[size_t(p)].sections)
            for (const auto& it : s.items)
                if (it.kind == Item::Kind::Text) t[it.name] << itemText(it, p + 1, n);
    // The loop index starts at 0 while itemText() is given p + 1 and the total, which is how the
    // page fields resolve to 1, 2, 3 of 3.
    return t;
}

// Counts the detail bands laid out on one page, with pagina starting at 0. The report must have
// run already, since its pages are read here.
int lineasEnPagina(const Report& r, int pagina)
{
    int n = 0;
    for (const auto& s : r.pages().pages[size_t(pagina)].sections)
        if (s.kind == SectionKind::Detail) ++n;
    return n;
}

// Fills and runs an invoice that has to exist. qFatal ends the whole test program, so callers use
// the returned report without checking it; a test that expects a failure must call
// LlenarMultiLocalFEL itself.
std::shared_ptr<layouts::arNorvestaMultiLocalFEL> llenar(const QString& serie, int numero, const layouts::OpcionesMultiLocalFEL& o = {})
{
    auto m = layouts::LlenarMultiLocalFEL(serie, numero, o);
    if (!m.reporte) qFatal("the invoice %s-%d was not filled: %s", qPrintable(serie), numero, qPrintable(m.error));
    if (!m.reporte->run()) qFatal("the invoice %s-%d did not run", qPrintable(serie), numero);
    return m.reporte;
}

void guardarImagen(const Report& r, int pagina, const QString& nombre)
{
    // Without this variable no image is written, so ordinary runs leave no files behind.
    const QString dir = qEnvironmentVariable("MV_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    const auto imagenes = renderImages(r.pages(), 110, pagina, pagina + 1);
    if (!imagenes.isEmpty()) imagenes.front().save(QDir(dir).filePath(nombre));
}

}  // namespace

// The tests share one database and one session, both prepared once in initTestCase, and each fills
// its own report. Boxes are not cleared between tests, so the check for no boxes at the end also
// covers what ran before it.
class tst_MultiLocalFEL : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;

private slots:
    void initTestCase()
    {
        // The fresh database comes first because the fixture's invoices are loaded into it.
        testsupport::freshDatabase();
        fixturafel::cargar();
        testsupport::entrar(QStringLiteral("factura1"));
        // These session values reappear in the expected texts: the company's name in RazonSocial,
        // the signature line and the exchange clause, and gTel with gFax joined in Telefonos.
        Sesion::gNomCorp = QStringLiteral("EMPRESA DE PRUEBA, S.A.");
        Sesion::gWeb = QStringLiteral("www.prueba.test");
        Sesion::gTel = QStringLiteral("2222-0000");
        Sesion::gFax = QStringLiteral("2222-0001");
        Sesion::gMailEmpresa = QStringLiteral("facturas@prueba.test");
    }

    // The same date is written two ways: linea has the city and capitalised names, vence is all in
    // capitals without the city. Neither pads the day with a zero, so the fourth is "4".
    void datesAreWrittenInSpanishWords_data()
    {
        QTest::addColumn<QDate>("fecha");
        QTest::addColumn<QString>("linea");
        QTest::addColumn<QString>("vence");
        QTest::newRow("a Monday in March") << QDate(2024, 3, 4) << "Guatemala, Lunes 4 de Marzo del 2024" << "LUNES 4 DE MARZO DEL 2024";
        // Qt numbers the days from Monday as 1 to Sunday as 7, so this row covers the far end of
        // the day names.
        QTest::newRow("a Sunday") << QDate(2024, 3, 3) << "Guatemala, Domingo 3 de Marzo del 2024" << "DOMINGO 3 DE MARZO DEL 2024";
        QTest::newRow("October has no trailing blanks") << QDate(2024, 10, 1) << "Guatemala, Martes 1 de Octubre del 2024"
                                                          << "MARTES 1 DE OCTUBRE DEL 2024";
        // The day is expected as "Sabado", without its accent, and the comparison is exact.
        QTest::newRow("September, the longest name") << QDate(2024, 9, 28) << "Guatemala, Sabado 28 de Septiembre del 2024"
                                                       << "SABADO 28 DE SEPTIEMBRE DEL 2024";
    }

    void datesAreWrittenInSpanishWords()
    {
        QFETCH(QDate, fecha);
        QFETCH(QString, linea);
        QFETCH(QString, vence);
        QCOMPARE(layouts::LineaFechaFEL(fecha), linea);
        QCOMPARE(layouts::TextoVencimientoFEL(fecha), vence);
    }

    void exchangeClauseNamesTheDueDayAndTheCompany()
    {
        // The whole clause is compared, including the missing blank after the comma in
        // "APAREZCA,VALOR"; any change of spacing in the layout's text fails here.
        QCOMPARE(layouts::ClausulaCambiaria(QDate(2024, 3, 4), QStringLiteral("EMPRESA, S.A.")),
                 QStringLiteral("AL DIA LUNES 4 DE MARZO DEL 2024 SE SERVIRA(N) USTED(ES) PAGAR POR ESTA UNICA FACTURA CAMBIARIA GIRADA "
                                "LIBRE DE PROTESTO A LA ORDEN DE EMPRESA, S.A. EL VALOR TOTAL POR EL QUE ESTA EXTENDIDA O POR EL ULTIMO "
                                "SALDO INSOLUTO QUE APAREZCA,VALOR RECIBIDO QUE ACEPTARA(N) USTED(ES) A CUENTA SEGUN NUESTRO AVISO."));
    }

    // F247-1: Monday 4 March 2024, due that day, total 0, certified, issued by the northern branch.
    void headerComesFromTheInvoicesOwnRecord()
    {
        auto r = llenar(QStringLiteral("F247"), 1, {QStringLiteral("RECARGO")});
        const auto t = textosPorControl(*r);
        // Reads a control's text on the first page where it shows. A name that is not there gives
        // an empty string, which fails against the texts expected below.
        const auto uno = [&t](const char* c) { return t.value(QLatin1String(c)).value(0); };
        QCOMPARE(uno("RazonSocial"), QStringLiteral("EMPRESA DE PRUEBA, S.A."));
        QCOMPARE(uno("NombreComercial"), QStringLiteral("PRUEBA NORTE"));
        QCOMPARE(uno("Direccion1"), QStringLiteral("8 AVENIDA 1-10 ZONA 1"));
        QCOMPARE(uno("Direccion2"), QStringLiteral("COBAN, ALTA VERAPAZ"));
        QCOMPARE(uno("tNit"), QStringLiteral("NIT: 1234567-8"));
        // Series and number here are those of the certification: 5A7B9C1D is also the first block
        // of the authorization in Field18. The invoice's own F247-1 is printed apart, in Field24.
        QCOMPARE(uno("txSerie"), QStringLiteral("5A7B9C1D"));
        QCOMPARE(uno("txNumero"), QStringLiteral("2470001"));
        QCOMPARE(uno("lblFecha"), QStringLiteral("Guatemala, Lunes 4 de Marzo del 2024"));
        QVERIFY(uno("lblProtesto").startsWith(QLatin1String("AL DIA LUNES 4 DE MARZO DEL 2024 SE SERVIRA(N)")));
        QCOMPARE(uno("lblTLetras"), QStringLiteral("CERO CON 00/100 QUETZALES"));
        QCOMPARE(uno("lblOInicial"), QStringLiteral("factura1  04-mar-2024 10:15:30 AM"));
        // Both operator lines must show the same user and time for this invoice.
        QCOMPARE(uno("lblOActual"), uno("lblOInicial"));
        QCOMPARE(uno("lblOtros"), QStringLiteral("NIT / NIF"));
        QCOMPARE(uno("txRecargo"), QStringLiteral("RECARGO"));
        QCOMPARE(uno("Label49"), QStringLiteral("CERTIFICADOR DE PRUEBA, S.A. NIT: 12521337"));
        QCOMPARE(uno("Telefonos"), QStringLiteral("TELEFONO: 2222-0000   FAX: 2222-0001"));
        QCOMPARE(uno("lPieFirma"), QStringLiteral("EMPRESA DE PRUEBA, S.A."));
        // The bound columns: customer, authorization, amounts in the currency's sign.
        QCOMPARE(uno("Field2"), QStringLiteral("COMERCIAL LA ESTRELLA, S.A."));
        QCOMPARE(uno("Field18"), QStringLiteral("5A7B9C1D-0247-4E5F-8A9B-0C1D2E3F4A5B"));
        QCOMPARE(uno("Field23"), QStringLiteral("04/03/2024 10:16:05 AM"));
        QCOMPARE(uno("Field24"), QStringLiteral("F247-1"));
        // Unit prices carry four decimals and totals two, even when the amount is zero.
        QCOMPARE(uno("fPrecio"), QStringLiteral("Q 0.0000"));
        QCOMPARE(uno("fTotal"), QStringLiteral("Q 0.00"));
        // No stamp on a valid invoice; the cancelled F249 below is the opposite case.
        QVERIFY(r->watermark.isNull());
    }

    void amountsCarryTheSignAndTheirDecimals()
    {
        auto r = llenar(QStringLiteral("F249"), 1);
        const auto t = textosPorControl(*r);
        QCOMPARE(t.value(QStringLiteral("fPrecio")).value(0), QStringLiteral("Q 12.5000"));
        // The figures fit sixty lines of 1 to 60 units at 12.50: the last line is 60 x 12.50 =
        // 750.00, and 1 + 2 + ... + 60 = 1830 units give 1830 x 12.50 = 22,875.00.
        QCOMPARE(t.value(QStringLiteral("fTlinea")).value(59), QStringLiteral("Q 750.00"));
        QCOMPARE(t.value(QStringLiteral("fTotal")).value(0), QStringLiteral("Q 22,875.00"));
        QCOMPARE(t.value(QStringLiteral("lblTLetras")).value(0), QStringLiteral("VEINTIDOS MIL OCHOCIENTOS SETENTA Y CINCO CON 00/100 QUETZALES"));
    }

    // Sixty lines: 23 fit between the header and the footer (4530 twips), so three pages, each with its count, its
    // header and footer, and, the invoice being cancelled, the stamp under it.
    void longInvoiceRunsOverPagesEachCountedAndStamped()
    {
        auto r = llenar(QStringLiteral("F249"), 1);
        QCOMPARE(r->pageCount(), 3);
        // Two pages of 23 hold 46 lines, so sixty need a third. The sum shows that no line is
        // dropped or printed twice at a page break.
        QCOMPARE(lineasEnPagina(*r, 0) + lineasEnPagina(*r, 1) + lineasEnPagina(*r, 2), 60);
        QCOMPARE(lineasEnPagina(*r, 0), 23);
        const auto t = textosPorControl(*r);
        // Field21 is the page's number and Field22 the count, which is known only once all pages
        // are laid out.
        QCOMPARE(t.value(QStringLiteral("Field21")), (QStringList{"1", "2", "3"}));
        QCOMPARE(t.value(QStringLiteral("Field22")), (QStringList{"3", "3", "3"}));
        QCOMPARE(t.value(QStringLiteral("Label43")).size(), 3);
        QCOMPARE(t.value(QStringLiteral("NombreComercial")), (QStringList{"PRUEBA OCCIDENTE", "PRUEBA OCCIDENTE", "PRUEBA OCCIDENTE"}));
        QCOMPARE(t.value(QStringLiteral("Field2")).size(), 3);
        QCOMPARE(t.value(QStringLiteral("Field12")).value(59), QStringLiteral("ACEITE VEGETAL LINEA 60"));

        QVERIFY(!r->watermark.isNull());
        print::Recorder rec;
        paint(r->pages(), rec);
        QList<int> sellos;
        // The stamp is recognised by its box, 12240 x 15840 twips, which is the full letter page
        // (8.5 x 11 inches at 1440 to the inch); smaller images such as a logo do not match. The
        // recorder numbers pages from 1, unlike lineasEnPagina.
        for (const auto& it : rec.items())
            if (it.kind == print::Recorder::Kind::Image && it.box == QRectF(0, 0, 12240, 15840)) sellos << it.page;
        QCOMPARE(sellos, (QList<int>{1, 2, 3}));
        guardarImagen(*r, 0, QStringLiteral("arNorvestaMultiLocalFEL-1.png"));
        guardarImagen(*r, 2, QStringLiteral("arNorvestaMultiLocalFEL-3.png"));
    }

    // Format 10000 prints before any certification: the authorization prints blank.
    void uncertifiedInvoicePrintsItsAuthorizationBlank()
    {
        auto r = llenar(QStringLiteral("F10K"), 1);
        const auto t = textosPorControl(*r);
        for (const char* c : {"txSerie", "txNumero", "Field18", "Field23"})
            QVERIFY2(t.value(QLatin1String(c)).value(0).isEmpty(), c);
        // The invoice's own number still prints, so the blanks above come from the lack of a
        // certification and not from an unfilled report.
        QCOMPARE(t.value(QStringLiteral("Field24")).value(0), QStringLiteral("F10K-1"));
    }

    void missingInvoiceIsNoLayout()
    {
        // Called directly because llenar() would end the program. The failure comes back as a text
        // in error and no box is raised, which leaves the caller to decide how to show it.
        const auto m = layouts::LlenarMultiLocalFEL(QStringLiteral("F249"), 999, {});
        QVERIFY(!m.reporte);
        QCOMPARE(m.error, QStringLiteral("la factura no existe"));
        QVERIFY(mensajes.boxes.isEmpty());
    }
};

QTEST_MAIN(tst_MultiLocalFEL)
#include "tst_multilocalfel.moc"
