// The cash desk's print of the invoice it has just made: what each format code does, the desk's own
// pre-printed forms with its offsets (series F<format> of the printing fixtures, invoice 1 of three
// lines), the printer record, and the desk's receipt ticket (TK-50 of the desk's fixture).
#include "base/ini.h"
#include "base/globales.h"
#include "invoicing/impresioncaja.h"
#include "platform/equipo.h"
#include "platform/printercontrol.h"
#include "print/capture.h"
#include "print/fields.h"
#include "print/targets.h"
#include "print/units.h"
#include "printing/certificacion.h"
#include "printing/fixturasimpresion.h"
#include "printing/formatosfacturas.h"
#include "printing/impresionfacturas.h"
#include "printing/registro.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QtTest>

namespace {

using T = QString;
using Dec = base::Decimal;

QString q(const QString& s)
{
    return testsupport::sql(s);
}

// The boxes the cashier sees, each noted in the same log as what the dispatch calls.
class Mensajes : public testsupport::MessageRecorder {
public:
    // While this is null the boxes are only recorded; init() points it at the test's log and
    // cleanupTestCase() takes it away.
    QStringList* log = nullptr;
    // The line is logged before the recorder answers, so a box shown ahead of a print also stands
    // ahead of it in the log. The answer returned is still the recorder's own.
    ui::Answer box(const QString& title, const QString& text, ui::Icon icon, ui::Buttons buttons) override
    {
        if (log)
            *log << T("mensaje ") + text;
        return MessageRecorder::box(title, text, icon, buttons);
    }
};

// Writes the page out for a person to look at, and only when MV_SCREENSHOT_DIR is set; otherwise
// it returns at once. No test depends on the files.
void guardar(const print::Recorder& r, const QString& nombre)
{
    const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
    if (carpeta.isEmpty())
        return;
    QDir().mkpath(carpeta);
    // The recorded drawing is replayed on the image here and on the PDF below, so both show the
    // same page. Each surface is finished after its replay, and the image before it is saved.
    print::ImageSurface imagen(r.pageSize(), 100);
    r.replay(imagen);
    imagen.finish();
    imagen.save(QDir(carpeta).filePath(nombre));
    // And the PDF the demo would write, to turn into pages with pdftoppm.
    print::PdfSurface pdf(QDir(carpeta).filePath(nombre + QStringLiteral(".pdf")), imagen.pageSize(), nombre);
    r.replay(pdf);
    pdf.finish();
}

// A printed text with its place, reduced to what two pages must share to count as equal. The
// defaulted comparison lets whole lists be compared with QCOMPARE.
struct Colocado {
    QString texto;
    QPointF pos;
    bool operator==(const Colocado&) const = default;
};

// Keeps the order of printing, so two pages with the same texts drawn in a different order do not
// compare equal.
QList<Colocado> colocados(const print::Recorder& r)
{
    QList<Colocado> c;
    for (const auto& i : r.texts())
        c.push_back({i.text, i.pos});
    return c;
}

}  // namespace

class tst_ImpresionCaja : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    Mensajes mensajes;
    // One list for boxes, certifier and layouts, so a single comparison proves both what was
    // called and in which order.
    QStringList log;

    // Compares in the recorder's units, with less than half a unit allowed on each axis, and
    // reports in centimetres. A failure returns from this helper only, so the calling test goes on
    // to its next check. The description is the last arg(), so a percent mark in it cannot be
    // taken for a placeholder.
    static void cerca(const QPointF& actual, double xCm, double yCm, const QString& que)
    {
        QVERIFY2(std::abs(actual.x() - print::cm(xCm)) < 0.5 && std::abs(actual.y() - print::cm(yCm)) < 0.5,
                 qPrintable(QStringLiteral("%5 at (%1, %2) cm, wanted (%3, %4)")
                                .arg(print::toCm(actual.x())).arg(print::toCm(actual.y())).arg(xCm).arg(yCm).arg(que)));
    }

    // Finds a text or fails the test, listing what was printed instead. QVERIFY2 leaves with a
    // bare return, which a function that returns an Item cannot have, so it sits in a lambda; the
    // caller then gets an empty item and continues.
    static print::Recorder::Item texto(const print::Recorder& r, const QString& t)
    {
        const auto item = r.findText(t);
        if (!item)
            qWarning().noquote() << "printed:" << r.textLines().join(QLatin1Char('|'));
        [&] { QVERIFY2(item, qPrintable(QStringLiteral("\"%1\" not printed").arg(t))); }();
        return item ? *item : print::Recorder::Item{};
    }

    // Uses the same tolerance as cerca(), but answers instead of failing, so a test can also
    // require that a place is left blank.
    static bool algoEn(const print::Recorder& r, double xCm, double yCm)
    {
        for (const auto& i : r.texts())
            if (std::abs(i.pos.x() - print::cm(xCm)) < 0.5 && std::abs(i.pos.y() - print::cm(yCm)) < 0.5)
                return true;
        return false;
    }

    // Writes to the settings file that init() has just chosen, so a setting made in one test
    // function does not reach another.
    void ajuste(const QString& seccion, const QString& clave, const QString& valor)
    {
        Funciones::EscribirIni(Sesion::gRutaIni, seccion, clave, valor);
    }

    // The desk's print with every layout, the certifier and the after-sale print noting in the log what
    // they were called with.
    void grabarServicios(short certificacion = -1)
    {
        using Impresion::Familia;
        using Impresion::Llamada;
        // Only -1 lets the print go ahead. With 0 or 1 the outcome's first value is false, and the
        // dispatch is expected to stop after the "certificar" line.
        Impresion::FijarCertificador(Impresion::Preparacion::Fel, [this, certificacion](const Impresion::Solicitud& s) {
            log << QStringLiteral("certificar %1 %2-%3 %4").arg(s.tipo, s.serie).arg(s.numero).arg(s.forzar);
            return Impresion::Desenlace{certificacion == -1, {}};
        });
        // The three amounts are logged as text, which is how the table tells a call with the
        // desk's amounts (105.00 120.00 15.00) from one with zeros.
        Impresion::RegistrarFormato(Impresion::kPostVenta, [this](const Llamada& l) {
            log << QStringLiteral("postventa %1-%2 %3 %4 %5").arg(l.serie).arg(l.numero).arg(l.valor.texto(), l.cobrado.texto(), l.cambio.texto());
        });
        Impresion::RegistrarFormato({Familia::Caja, 80}, [this](const Llamada& l) { log << QStringLiteral("fiscal %1-%2").arg(l.serie).arg(l.numero); });
        // One function serves three families of layouts. It logs the format and the argument
        // received, so a code sent to the wrong layout or with the wrong argument changes the
        // line.
        const auto imprimir = [this](const Llamada& l) {
            log << QStringLiteral("imprimir %1 %2-%3 %4").arg(l.formato).arg(l.serie).arg(l.numero).arg(l.argumento);
        };
        for (int f : {11, 15, 19, 25, 35, 37, 38}) Impresion::RegistrarFormato({Familia::Caja, f}, imprimir);
        for (int f : {98, 99, 100, 110, 112}) Impresion::RegistrarFormato({Familia::Directa, f}, imprimir);
        for (int f : {113, 114, 115, 125}) Impresion::RegistrarFormato({Familia::Fel, f}, imprimir);
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        fixturasimpresion::cargar();
        fixturasimpresion::cargar(QStringLiteral("390_formas.sql"));
        fixturasimpresion::cargar(QStringLiteral("420_caja.sql"));
        testsupport::entrar(QStringLiteral("factura1"));
        // A fixed list replaces the machine's printers, so the tests give the same result on any
        // computer. "No Instalada", used for format 15, is deliberately not in it.
        PrinterControl::FijarFuenteImpresoras([] { return QStringList{QStringLiteral("Laser"), QStringLiteral("Matricial")}; });
        // A series whose code each dispatch case sets.
        q(QStringLiteral("INSERT INTO series_facturas (serie, descripcion, correlativo, cxc_transaccion, idmoneda, formato, largo, tipo, "
                         "checklist, idusuariocrea) VALUES ('CJ', 'FORMA DE CAJA', 1, 'FAC', 'Q', 1, 11, 'T', 'N', 'admin')"));
    }

    void init()
    {
        // The file is named after the test function, which is the same for all rows of a
        // data-driven test; removing it next gives each row empty settings as well.
        Sesion::gRutaIni = dir.filePath(QStringLiteral("Vexa-%1.ini").arg(QString::fromLatin1(QTest::currentTestFunction())));
        QFile::remove(Sesion::gRutaIni);
        PrinterControl::FijarImpresoraActual(QStringLiteral("Laser"));
        // Custom papers set by an earlier print are dropped, so a paper found later was set by the
        // test itself.
        PrinterControl::OlvidarPapeles();
        // The logging layouts of grabarServicios() stay registered after their test. Registering
        // the real ones again lets the following tests print pages.
        printing::RegistrarDisenos();
        ImpresionCaja::RegistrarDisenos();
        mensajes.clear();
        mensajes.log = &log;
        log.clear();
    }

    void cleanupTestCase()
    {
        // The list is declared after the recorder and is therefore destroyed first, so the pointer
        // is dropped while both still exist.
        mensajes.log = nullptr;
    }

    // Each row gives a format code, the certifier's outcome, the exact log expected and whether
    // the desk must close. In the "imprimir" lines the last number is the layout's argument: 11 is
    // the paper length given to series CJ.
    void eachCodeGoesWhereTheTableSays_data()
    {
        QTest::addColumn<int>("formato");
        QTest::addColumn<short>("certificacion");
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<bool>("cerrar");
        const QString aviso = T("mensaje Se imprimira la factura No. \nCJ-7");
        const QString cert = T("certificar FAC CJ-7 0");
        for (int f : {11, 35, 37, 38, 25})
            QTest::addRow("%d closes the desk", f) << f << short(-1) << QStringList{QStringLiteral("imprimir %1 CJ-7 11").arg(f)} << true;
        for (int f : {15, 19})
            QTest::addRow("%d direct", f) << f << short(-1) << QStringList{QStringLiteral("imprimir %1 CJ-7 11").arg(f)} << false;
        // The notice stands first in the list, so announcing the invoice after printing it would
        // fail.
        for (int f : {98, 99, 100, 110, 112})
            QTest::addRow("%d announced", f) << f << short(-1) << QStringList{aviso, QStringLiteral("imprimir %1 CJ-7 11").arg(f)} << false;
        // Certified formats receive 0 as argument instead of the paper length, and must be
        // certified before they print.
        for (int f : {113, 114, 115, 125})
            QTest::addRow("%d certified", f) << f << short(-1) << QStringList{cert, QStringLiteral("imprimir %1 CJ-7 0").arg(f)} << false;
        // With the certifier's line alone in the log, a layout called after a refusal would show
        // up as an extra entry.
        QTest::newRow("113 refused prints nothing") << 113 << short(0) << QStringList{cert} << false;
        QTest::newRow("125 failed prints nothing") << 125 << short(1) << QStringList{cert} << false;
        QTest::newRow("80 fiscal file") << 80 << short(-1) << QStringList{T("fiscal CJ-7")} << false;
        // These codes reach the after-sale print with all amounts at 0, although the test passes
        // 105.00, 120.00 and 15.00 for every code.
        for (int f : {39, 43, 44, 250, 251, 300, 301, 304, 310, 311})
            QTest::addRow("%d as an original", f) << f << short(-1) << QStringList{T("postventa CJ-7 0 0 0")} << false;
        // The same after-sale print as above, but here the desk's total, payment and change must
        // arrive unchanged.
        for (int f : {1, 32, 40, 6, 247})
            QTest::addRow("%d with the desk's amounts", f) << f << short(-1) << QStringList{T("postventa CJ-7 105.00 120.00 15.00")} << false;
    }

    void eachCodeGoesWhereTheTableSays()
    {
        QFETCH(int, formato);
        QFETCH(short, certificacion);
        QFETCH(QStringList, esperado);
        QFETCH(bool, cerrar);
        // The code is set in the series record because ImprimirFactura() is given no format: it
        // has to take it from there.
        q(QStringLiteral("UPDATE series_facturas SET formato = %1 WHERE serie = 'CJ'").arg(formato));
        grabarServicios(certificacion);
        const auto r = ImpresionCaja::ImprimirFactura(T("CJ"), 7, Dec::leer(T("105.00")).value(), Dec::leer(T("120.00")).value(),
                                                      Dec::leer(T("15.00")).value());
        QCOMPARE(log, esperado);
        QCOMPARE(r.formato, formato);
        QCOMPARE(r.cerrarCaja, cerrar);
        // Printed is expected only when the last entry is a layout's "imprimir". Format 80 ends in
        // "fiscal CJ-7" and format 1 in "postventa", so both must report false although something
        // was called.
        QCOMPARE(r.impresa, esperado.last().startsWith(T("imprimir")));
    }

    void aLayoutThatFailsTellsTheInvoiceWasNotPrinted()
    {
        q(QStringLiteral("UPDATE series_facturas SET formato = 38 WHERE serie = 'CJ'"));
        grabarServicios();
        // Replaces the logging layout that grabarServicios() gave format 38, so it has to come
        // after that call.
        Impresion::RegistrarFormato({Impresion::Familia::Caja, 38}, [](const Impresion::Llamada&) {
            throw ImpresionFacturas::FalloImpresion(T("la impresora no acepto el documento"));
        });
        const auto r = ImpresionCaja::ImprimirFactura(T("CJ"), 7, {}, {}, {});
        QVERIFY(!r.impresa);
        // Closing the desk follows from the format, not from the result: 38 closes it even when
        // the page was not printed.
        QVERIFY(r.cerrarCaja);
        // The exception must not leave ImprimirFactura(); it becomes a single box that carries the
        // layout's own reason.
        QCOMPARE(mensajes.boxes.size(), 1);
        QCOMPARE(mensajes.lastText(), ImpresionFacturas::TextoNoImpresa(T("CJ"), 7, T("la impresora no acepto el documento")));
    }

    void aSeriesWithoutPrintRecordSaysSo()
    {
        // The series does not exist, so there is no format to choose by and the cashier gets the
        // text for a missing one.
        const auto r = ImpresionCaja::ImprimirFactura(T("NOEXISTE"), 1, {}, {}, {});
        QVERIFY(!r.impresa);
        QCOMPARE(mensajes.lastText(), FormatosFacturas::TextoSinFormato(T("NOEXISTE")));
    }

    void theFiscalFileIsNotAvailableYet()
    {
        q(QStringLiteral("UPDATE series_facturas SET formato = 80 WHERE serie = 'CJ'"));
        // Collects the print jobs made while it is in scope, so a count of 0 proves that nothing
        // was sent to a printer.
        print::JobCapture captura;
        ImpresionCaja::ImprimirFactura(T("CJ"), 7, {}, {}, {});
        QCOMPARE(captura.count(), 0);
        QCOMPARE(mensajes.lastText(), T("La impresora fiscal no esta disponible en esta version"));
    }

    // 25: the desk adds its offsets before its placing routine adds them again, but not to the date.
    void format25TakesTheOffsetsTwiceButTheDate()
    {
        ajuste(T("F25"), T("FX"), T("0.5"));
        ajuste(T("F25"), T("FY"), T("0.25"));
        // The blanks around the name are part of the test: the job has to go to "Matricial"
        // without them.
        ajuste(T("F25"), T("PRNFACTURAS"), T(" Matricial  "));
        print::JobCapture captura;
        const auto r = ImpresionCaja::ImprimirFactura(T("F25"), 1, {}, {}, {});
        QVERIFY2(r.impresa, qPrintable(mensajes.lastText()));
        QVERIFY(r.cerrarCaja);
        QCOMPARE(captura.count(), 1);
        QCOMPARE(captura.jobs().front().request.printer, T("Matricial"));
        const print::Recorder& p = captura.last();
        guardar(p, T("caja_formato25"));
        // Offsets of 0.5 and 0.25 taken twice add 1 cm across and 0.5 cm down, which puts the
        // form's own place for the number at 4.5, 1.0. The date takes them once, so its 14.5, 3.25
        // comes from 14.0, 3.0.
        cerca(texto(p, T("F25-1")).pos, 5.5, 1.5, T("number"));
        cerca(texto(p, T("05-03-2024")).pos, 14.5, 3.25, T("date"));
        cerca(texto(p, T("COMERCIAL LA ESTRELLA, S.A.")).pos, 2, 3.5, T("name"));
        // Three lines of two rows each, 0.4 apart, from 5.4.
        const QList<double> filas{5.4, 6.2, 7.0};
        // Counts the products found. A fourth one would get row 0 from value() and fail on its
        // place as well as on the count. The 0.5 added to each row is the vertical offset taken
        // twice.
        int k = 0;
        for (const auto& i : p.texts())
            if (i.text == T("DETERGENTE EN POLVO") || i.text == T("ACEITE VEGETAL"))
                cerca(i.pos, 4, filas.value(k++) + 0.5, i.text);
        QCOMPARE(k, 3);
        // The second line starts at 6.2 and its second row is 0.4 lower, at 6.6 before the offset.
        cerca(texto(p, T("BOTELLA 1 LT")).pos, 4, 6.6 + 0.5, T("second row"));
        // The name as the settings give it, not as the printer list spells it.
        QCOMPARE(q(QStringLiteral("SELECT impresora || '|' || equipo FROM impresoras_equipo WHERE serie = 'F25'")),
                 Funciones::LeerIni(Sesion::gRutaIni, T("F25"), T("PRNFACTURAS"), QString()) + T("|") + Funciones::NombreEquipo());
    }

    void withoutAPrinterSettingFormat25RecordsAnEmptyName()
    {
        // With no printer in the settings the job falls back to the current one. It is changed
        // from the usual "Laser" so that the fallback can be recognised.
        PrinterControl::FijarImpresoraActual(T("Matricial"));
        // Clears the rows of earlier prints, so the one read below was written by this print.
        q(QStringLiteral("DELETE FROM impresoras_equipo"));
        print::JobCapture captura;
        QVERIFY(ImpresionCaja::ImprimirFactura(T("F25"), 1, {}, {}, {}).impresa);
        QCOMPARE(captura.jobs().front().request.printer, T("Matricial"));
        // The brackets make an empty name visible: a row without a name reads "[]", which cannot
        // be confused with an empty result.
        QCOMPARE(q(QStringLiteral("SELECT '[' || impresora || ']' FROM impresoras_equipo WHERE serie = 'F25'")), T("[]"));
    }

    // 98 at the desk: the message first, then the invoicing form's page on the series' paper length.
    void format98AnnouncesThenPrintsTheIssuePage()
    {
        // The offsets apply to both prints below, one positive and one negative, so the pages can
        // only match if the desk's layout moves its texts as the issue's does.
        ajuste(T("F98"), T("FX"), T("0.3"));
        ajuste(T("F98"), T("FY"), T("-0.2"));
        print::JobCapture emision;
        // This print from the invoicing side is the reference; its texts and places are what the
        // desk must reproduce.
        ImpresionFacturas::ImprimirFactura(T("F98"), 1);
        QCOMPARE(emision.count(), 1);
        const QList<Colocado> esperado = colocados(emision.last());
        // The reference print may have set the paper already. Forgetting it here means the paper
        // checked at the end comes from the desk's print.
        PrinterControl::OlvidarPapeles();
        log.clear();
        mensajes.clear();

        print::JobCapture caja;
        mensajes.log = &log;
        // Wraps the real layout to log how many jobs exist when it starts. "hojas antes 0" right
        // after the message shows that the cashier was told before any page went out.
        Impresion::RegistrarFormato({Impresion::Familia::Directa, 98}, [this, &caja](const Impresion::Llamada& l) {
            log << QStringLiteral("hojas antes %1").arg(caja.count());
            ImpresionCaja::ImprimirFormato98(l.serie, l.numero, l.argumento);
            QCOMPARE(l.formato, 98);
        });
        QVERIFY(ImpresionCaja::ImprimirFactura(T("F98"), 1, {}, {}, {}).impresa);
        QCOMPARE(log, (QStringList{T("mensaje Se imprimira la factura No. \nF98-1"), T("hojas antes 0")}));
        QCOMPARE(mensajes.boxes.front().title, T("Facturacion"));
        QCOMPARE(caja.count(), 1);
        guardar(caja.last(), T("caja_formato98"));
        // Texts, places and order must all match the reference page.
        QCOMPARE(colocados(caja.last()), esperado);
        // No printer is set for F98, so the paper is looked up under "Laser", the current printer
        // that init() sets.
        const auto papel = PrinterControl::PapelPersonalizado(T("Laser"));
        QVERIFY(papel);
        QCOMPARE(papel->largoDecimasMm, PrinterControl::LargoEnDecimasMm(11));
    }

    // 38 in lempiras at the desk; 37 the same texts higher on the form.
    void format38MarksLempirasAnd37MovesUp()
    {
        print::JobCapture captura;
        // Both formats print into one capture, so job 0 is format 38 and job 1 is format 37.
        QVERIFY(ImpresionCaja::ImprimirFactura(T("F38"), 1, {}, {}, {}).cerrarCaja);
        QVERIFY(ImpresionCaja::ImprimirFactura(T("F37"), 1, {}, {}, {}).cerrarCaja);
        QCOMPARE(captura.count(), 2);
        const print::Recorder& r38 = *captura.jobs().at(0).recorder;
        const print::Recorder& r37 = *captura.jobs().at(1).recorder;
        guardar(r37, T("caja_formato37"));
        cerca(texto(r38, T("5 de Marzo de 2024")).pos, 14.5, 3.2, T("38 date"));
        // The forms do not differ by one fixed shift: the date is 0.3 higher than on 38, the line
        // amounts 0.2 and the amount in words 0.7, so each place is checked separately.
        cerca(texto(r37, T("5 de Marzo de 2024")).pos, 14.5, 2.9, T("37 date"));
        cerca(texto(r37, T("COMERCIAL LA ESTRELLA, S.A.")).pos, 1, 3.6, T("37 name"));
        cerca(texto(r37, T("PEDIDO: ")).pos, 1, 6.7, T("37 order caption"));
        // The amount is padded on the left: seven blanks and the five characters of 26.79 make a
        // field of twelve after the currency sign.
        cerca(texto(r38, T("L. ") + QString(7, QLatin1Char(' ')) + T("26.79")).pos, 17.7, 8.7, T("38 line amount"));
        cerca(texto(r37, T("L. ") + QString(7, QLatin1Char(' ')) + T("26.79")).pos, 17.7, 8.5, T("37 line amount"));
        // Found by its beginning so that the currency at its end can be checked separately; the
        // whole text is then looked for on 37, which must print the same words.
        const auto palabras = r38.findTextStartingWith(T("DOSCIENTOS SESENTA CON 00/100"));
        QVERIFY(palabras);
        QVERIFY(palabras->text.endsWith(T(" LEMPIRAS")));
        cerca(palabras->pos, 1, 22.7, T("38 words"));
        cerca(texto(r37, palabras->text).pos, 1, 22, T("37 words"));
        // The issue form's telephone, customer code, purchase order and free texts are left out.
        for (const QPointF& p : {QPointF(1.1, 5), QPointF(1.1, 5.5), QPointF(2, 20.8), QPointF(9, 20.8), QPointF(16, 20.8)})
            QVERIFY2(!algoEn(r38, p.x(), p.y()), qPrintable(QStringLiteral("38 prints at (%1, %2)").arg(p.x()).arg(p.y())));
        QVERIFY(!r38.findText(T("CODIGO: 00001")));
        QStringList t38 = r38.textLines(), t37 = r37.textLines();
        // The invoice number is the one text that has to differ, so it is made equal first.
        // Sorting then leaves out the order of printing, and what remains is the wording alone.
        t37.replaceInStrings(T("F37-1"), T("F38-1"));
        t38.sort();
        t37.sort();
        // The line with the printing time is removed because the two prints may fall in different
        // seconds.
        const auto sinHoras = [](QStringList l) {
            l.removeIf([](const QString& s) { return s.startsWith(T("Hora Impreso")); });
            return l;
        };
        QCOMPARE(sinHoras(t37), sinHoras(t38));
    }

    // 11: the number alone higher up, the invoice's own receptor, no phone or delivery block.
    void format11PrintsTheNumberAloneAndTheInvoicesReceptor()
    {
        // Gives the invoice a name that differs from its customer's, so the test can tell which is
        // printed. The customer code 00001 must still appear below it.
        q(QStringLiteral("UPDATE facturas_enc SET tnombre = 'CLIENTE DE MOSTRADOR' WHERE serie = 'F11' AND numero = 1"));
        print::JobCapture captura;
        QVERIFY(ImpresionCaja::ImprimirFactura(T("F11"), 1, {}, {}, {}).cerrarCaja);
        const print::Recorder& r = captura.last();
        // The number has to stand as a text of its own, without the series; the next check
        // excludes the usual "F11-1".
        cerca(texto(r, T("1")).pos, 16, 2.3, T("number"));
        QVERIFY(!r.findText(T("F11-1")));
        cerca(texto(r, T("CLIENTE DE MOSTRADOR")).pos, 0.4, 4.4, T("name"));
        cerca(texto(r, T("CODIGO: 00001")).pos, 0.4, 5.9, T("customer"));
        QVERIFY(!r.findTextStartingWith(T("DIRECCION DE ENTREGA")));
        QVERIFY(!r.findTextStartingWith(T("INSTRUCCIONES")));
    }

    void format15RecordsThePrinterAndLeavesOutDelivery()
    {
        // A printer missing from the list is named on purpose: the job must go to the current one,
        // "Laser", while the record keeps the name from the settings.
        ajuste(T("F15"), T("PRNFACTURAS"), T("No Instalada"));
        print::JobCapture captura;
        QVERIFY(ImpresionCaja::ImprimirFactura(T("F15"), 1, {}, {}, {}).impresa);
        QCOMPARE(captura.jobs().front().request.printer, T("Laser"));
        QCOMPARE(q(QStringLiteral("SELECT impresora FROM impresoras_equipo WHERE serie = 'F15'")), T("No Instalada"));
        const print::Recorder& r = captura.last();
        QVERIFY(r.findText(T("COMERCIAL LA ESTRELLA, S.A.")));
        // Delivery and purchase order are left out (offsets 0: the form's own positions).
        QVERIFY(!algoEn(r, 0.5, 6.5));
        QVERIFY(!algoEn(r, 3, 7.3));
        // Something must still be printed at this place, so the blanks checked above are not
        // merely the result of an empty or shifted page.
        QVERIFY(algoEn(r, 0.5, 7.3));
    }

    void theDesksTicketWrapsAtForty_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QStringList>("lineas");
        // Exactly 40 characters, the longest name that stays on one line.
        const QString cuarenta = T("ABARROTERIA Y MISCELANEA LA BENDICION SA");
        QTest::newRow("40 on one line") << cuarenta << QStringList{cuarenta};
        // One character over the limit and no blank to break at, so the cut falls inside the word:
        // 40 on the first line and 1 on the second.
        const QString sinBlanco = QString(41, QLatin1Char('X'));
        QTest::newRow("41 without a blank cut at 40") << sinBlanco << QStringList{QString(40, QLatin1Char('X')), T("X")};
        // This name has 41 characters and its last blank is the 35th. The line breaks after that
        // blank, which stays at the end of the first line, and the six letters left go to the
        // second.
        QTest::newRow("blank at 30") << T("DISTRIBUIDORA DEL SUR CONSOLIDA SA ABCDEF")
                                     << QStringList{T("DISTRIBUIDORA DEL SUR CONSOLIDA SA "), T("ABCDEF")};
    }

    void theDesksTicketWrapsAtForty()
    {
        QFETCH(QString, nombre);
        QFETCH(QStringList, lineas);
        // The ticket takes its heading from the series record, so the name under test is written
        // there first.
        q(QStringLiteral("UPDATE series_facturas SET nombrecomercial = '%1' WHERE serie = 'TK'").arg(nombre));
        print::JobCapture captura;
        // The payment and change are passed in, 120 and 15, and must reach the ticket's last
        // checks as given.
        QVERIFY(ImpresionCaja::ImprimirTicket(T("TK"), 50, Dec::leer(T("120")).value(), Dec::leer(T("15")).value()));
        const QStringList t = captura.last().textLines();
        QCOMPARE(t.mid(0, lineas.size()), lineas);
        // The address must follow the name directly, which shows that wrapping added no extra or
        // empty line.
        QCOMPARE(t.at(lineas.size()), T("DIRECCION 1"));
        // The desk's own amounts, not the document's payments.
        QVERIFY(t.contains(T("Pago  : Q.") + print::amountField(Dec::leer(T("120")).value(), 15)));
        QVERIFY(t.contains(T("Cambio: Q.") + print::amountField(Dec::leer(T("15")).value(), 15)));
    }

};

QTEST_MAIN(tst_ImpresionCaja)
#include "tst_ImpresionCaja.moc"
