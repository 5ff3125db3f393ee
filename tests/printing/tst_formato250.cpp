// The FEL counter ticket of format 250 on the desk's fixture invoices: TK-50 (change 15.00, a name that
// wraps 30 + 11, an article without brand) and TK-51 (paid less than its total, a branded article).
#include "base/ini.h"
#include "base/letras.h"
#include "base/globales.h"
#include "layouts/qrfel.h"
#include "platform/printercontrol.h"
#include "print/capture.h"
#include "print/devicefont.h"
#include "print/fields.h"
#include "print/format.h"
#include "print/targets.h"
#include "printing/certificacion.h"
#include "printing/formato250.h"
#include "printing/formatosfacturas.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "fixturasimpresion.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

using T = QString;

// Shorthand for running one statement on the test database; a query's result comes back as text.
QString q(const QString& s)
{
    return testsupport::sql(s);
}

// Writes one recorded ticket twice, as a picture and as a PDF, so that it can be looked at. Both
// are replays of the same recording, so nothing is printed again and the assertions don't depend
// on it.
void guardar(const print::Recorder& r, const QString& nombre)
{
    // Without the variable the tests leave no files behind.
    const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
    if (carpeta.isEmpty())
        return;
    QDir().mkpath(carpeta);
    // As long as the roll's lines, not the recorder's page.
    print::ImageSurface imagen(QSizeF(r.pageSize().width(), r.bottom() + 300), 150);
    r.replay(imagen);
    imagen.finish();
    // The picture takes the bare name while the PDF adds its suffix, so the two don't overwrite
    // each other. The PDF also takes its page size from the picture, which keeps both as long as
    // the ticket.
    imagen.save(QDir(carpeta).filePath(nombre));
    // And the PDF the demo would write, to turn into pages with pdftoppm.
    print::PdfSurface pdf(QDir(carpeta).filePath(nombre + QStringLiteral(".pdf")), imagen.pageSize(), nombre);
    r.replay(pdf);
    pdf.finish();
}

}  // namespace

// Tests share one database, one ini file and one message recorder. The data is loaded once in
// initTestCase, while init resets the printer and the messages before each test, so a test that
// changes the database or a global hook has to put it back itself.
class tst_Formato250 : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Collects the message boxes, so a test can count them and read their text.
    testsupport::MessageRecorder mensajes;

    // Reads a heading field of series TK, so the expected lines follow the fixture instead of
    // repeating its text. The argument is pasted into the SQL as a column name.
    QString serie(const QString& columna)
    {
        return q(QStringLiteral("SELECT %1 FROM series_facturas WHERE serie = 'TK'").arg(columna));
    }

private slots:
    void initTestCase()
    {
        // The order matters from here on: an empty database, then the fixtures, then the
        // parameters that adjust them, and the login last.
        testsupport::freshDatabase();
        fixturasimpresion::cargar();
        fixturasimpresion::cargar(QStringLiteral("390_formas.sql"));
        fixturasimpresion::cargar(QStringLiteral("420_caja.sql"));
        // Deleted before the insert, so each of the four has exactly one value whether or not the
        // fixtures bring their own.
        q(QStringLiteral("DELETE FROM parametros WHERE parametro IN ('FelReporte', 'Formato250Certificador', 'Formato250Telefono', "
                         "'Formato250Correo')"));
        q(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES "
                         "('FelReporte', 'https://reportes.certificador.test/documento?uuid='), "
                         "('Formato250Certificador', 'CERTIFICADOR DE PRUEBA, S.A. NIT 1234567-8'), "
                         "('Formato250Telefono', 'PBX: 2200-0000'), ('Formato250Correo', 'servicio@empresa.test')"));
        // The ticket's "Cajero: factura1" line comes from this login.
        testsupport::entrar(QStringLiteral("factura1"));
        // The path has to be set before EscribirIni below, which writes to it.
        Sesion::gRutaIni = dir.filePath(QStringLiteral("Vexa.ini"));
        PrinterControl::FijarFuenteImpresoras([] { return QStringList{QStringLiteral("Laser"), QStringLiteral("Recibos")}; });
        // The blanks around the name are deliberate: the job must still go to "Recibos", so the
        // name has to be trimmed after it is read.
        Funciones::EscribirIni(Sesion::gRutaIni, T("POS"), T("PRNFACTURAS"), T(" Recibos "));
    }

    // The current printer starts as Laser, so a ticket that reaches Recibos must have taken its
    // printer from the ini.
    void init()
    {
        PrinterControl::FijarImpresoraActual(QStringLiteral("Laser"));
        mensajes.clear();
    }

    void theTicketPrintsItsLinesInOrder()
    {
        // Has to exist before the print call, because the job and its recording are read from it.
        print::JobCapture captura;
        QVERIFY2(FormatosFacturas::ImprimirFormato250(T("TK"), 50), qPrintable(mensajes.lastText()));
        QCOMPARE(captura.count(), 1);
        QCOMPARE(captura.jobs().front().request.printer, T("Recibos"));
        QVERIFY(captura.jobs().front().request.roll);
        const print::Recorder& r = captura.last();
        guardar(r, T("formato250"));
        const QString cae = T("B1F2C3D4-0000-4A5B-8C9D-000000000050");
        // Built with print::format, the project's own formatter, so month names and AM/PM are
        // spelled by the same rules as on the ticket.
        const QString certificada =
            print::format(QDateTime(QDate(2026, 12, 10), QTime(11, 15, 30)), T("dd-MMM-yyyy HH:MM:SS AMPM"));
        // The position in this list is the line number used by the font checks further down, so
        // adding or removing a line shifts them all. A final asterisk stands for text that varies.
        // "" and " " are different blank lines. The amounts belong together: 7 x 15.00 = 105.00,
        // and 120.00 - 105.00 = 15.00. The name wraps with its label counted: "Nombre: " is 8
        // characters and "DISTRIBUIDORA DEL SUR " is 22, which makes 30.
        const QStringList esperado{
            serie(T("nombrecomercial")), serie(T("direccion")), T(""), serie(T("razonsocial")), T("NIT: ") + serie(T("nit")), T(""),
            T("Sujeto a pagos trimestrales ISR"), T("Agente de Retenci\u00f3n de IVA"), T(""),
            T("Nit Cliente: C/F"), T("Nombre: DISTRIBUIDORA DEL SUR "), T("CONSOLIDADA"), T("Direccion: CIUDAD"), T("Fecha: *"), T(" "),
            T("Serie: B1F2C3D4"), T("Numero: 50"), T("Fecha: *"), T("Pedido: PA-1"), T("Referencia: TK-50"),
            T(" "), T("---------------"),
            T("CANTIDAD: 7   CODIGO:A001"), T("DETERGENTE EN POLVO"), T("BOLSA 1 KG KG"),
            T("P/U: Q. 15.00  ST/L: Q. 105.00"), T("---------------"),
            T(" "), T("Total : Q.         105.00"), T("Pago  : Q.         120.00"), T("Cambio: Q.          15.00"), T(" "),
            T("CIENTO CINCO CON 00/100"), T(" "), T(" "),
            T("AUTORIZACION: "), cae, T("CERTIFICADOR: CERTIFICADOR DE PRUEBA, S.A. NIT 1234567-8"),
            T("FECHA CERTFICACION: ") + certificada, T(" "), T("Cajero: factura1"), T(" "), T(" "),
            T("REVISE BIEN SU MERCADERIA NO SE ACEPTAN"), T("  CAMBIOS, RECLAMOS NI DEVOLUCIONES"), T(""), T(""),
            T("Califica nuestro servicio"), T("PBX: 2200-0000"), T("servicio@empresa.test")};
        const QList<print::Recorder::Item> lineas = r.texts();
        QStringList impreso;
        for (const auto& i : lineas)
            impreso << i.text;
        // Checked first, because the loop below indexes both lists with the same k.
        QCOMPARE(impreso.size(), esperado.size());
        for (qsizetype k = 0; k < esperado.size(); ++k) {
            // The asterisk is cut off and the rest must be the start of the line. "Fecha: *" has 8
            // characters, so the printed line needs at least 9, that is, two or more after the
            // label.
            if (esperado[k].endsWith(QLatin1Char('*')))
                QVERIFY2(impreso[k].startsWith(esperado[k].chopped(1)) && impreso[k].size() > esperado[k].size(), qPrintable(impreso[k]));
            else
                QCOMPARE(impreso[k], esperado[k]);
        }
        // Bold where the ticket says; the receipt printer's small font from the blank before the rule on.
        const auto negrita = [&](qsizetype k) { return lineas[k].font.bold(); };
        // 6 to 8 are the tax notes with their blank, 28 to 34 run from the total to the blanks
        // after the amount in words, and 43 to 49 are the closing lines.
        for (qsizetype k : {6, 7, 8, 28, 29, 30, 31, 32, 33, 34, 43, 44, 45, 46, 47, 48, 49})
            QVERIFY2(negrita(k), qPrintable(QStringLiteral("line %1 \"%2\" not bold").arg(k).arg(impreso[k])));
        // A sample of the plain lines. Those in neither list, such as the headings 0 to 4, are not
        // checked for weight.
        for (qsizetype k : {5, 9, 19, 20, 27, 35, 36, 41, 42})
            QVERIFY2(!negrita(k), qPrintable(QStringLiteral("line %1 \"%2\" bold").arg(k).arg(impreso[k])));
        // Resolved through print::font, so the comparison holds for whatever family stands for the
        // printer's font on this machine.
        const QString pequena = print::font(T("FontB11[255]"), 10).family();
        QVERIFY(lineas[19].font.family() != pequena);
        for (qsizetype k = 20; k < lineas.size(); ++k)
            QCOMPARE(lineas[k].font.family(), pequena);
        // The invoice's own QR code below the certification.
        const QImage qr = layouts::ImagenQRFel(T("https://reportes.certificador.test/documento?uuid=") + cae);
        int imagenes = 0;
        for (const auto& i : r.items())
            if (i.kind == print::Recorder::Kind::Image) {
                // Counted because the checks inside this loop would also pass with no picture at
                // all.
                ++imagenes;
                QCOMPARE(i.image, qr);
                // The code has to fit between the certification date (38) and the blank after it
                // (39) without touching either.
                QVERIFY(i.box.top() > lineas[38].pos.y());
                QVERIFY(i.box.bottom() <= lineas[39].pos.y());
            }
        QCOMPARE(imagenes, 1);
        QVERIFY(mensajes.boxes.isEmpty());
    }

    void paidLessThanTheTotalGivesNoChange()
    {
        // TK-51 has a line of 105.00 but only 50.00 paid. The plain difference would be negative;
        // the ticket shows 0.00.
        print::JobCapture captura;
        QVERIFY(FormatosFacturas::ImprimirFormato250(T("TK"), 51));
        const QStringList t = captura.last().textLines();
        QVERIFY(t.contains(T("Pago  : Q.          50.00")));
        QVERIFY(t.contains(T("Cambio: Q.           0.00")));
        // A branded article prints its brand on a line of its own.
        const qsizetype k = t.indexOf(T("ACEITE VEGETAL"));
        // indexOf gives -1 for a missing line, which is caught here before the slice is compared.
        QVERIFY(k > 0);
        QCOMPARE(t.mid(k, 5), (QStringList{T("ACEITE VEGETAL"), T("DORADO"), T("BOTELLA 1 LT LT"), T("P/U: Q. 15.00  ST/L: Q. 105.00"),
                                            T("---------------")}));
    }

    // A document without its total prints no ticket: one box says which step failed.
    void aMissingTotalPrintsNothing()
    {
        // Renamed, not dropped: the replacement below reads from it and passes on its columns
        // except the total, and afterwards it takes its name back.
        q(QStringLiteral("ALTER FUNCTION xopgetedocumento_01(text, integer) RENAME TO xopgetedocumento_01_fuera"));
        q(QStringLiteral(
            "CREATE FUNCTION xopgetedocumento_01(p_serie text, p_numero integer) RETURNS TABLE (\"NombreComercial\" text, "
            "\"RazonSocial\" text, \"Direccion\" text, \"Nit\" text, \"IdSerieSat\" text, \"IdSat\" text, \"Cae\" text, "
            "\"FechaCert\" timestamp, \"Cantidad\" numeric, \"IdArticulo\" text, \"Descripcion\" text, \"Precio\" numeric, "
            "\"TLinea\" numeric, \"Cobrado\" numeric, \"tNit\" text, \"tNombre\" text, \"tDireccion\" text, \"SERIE_PED\" text, "
            "\"NUMERO_PED\" integer, \"Referencia\" text, \"Tipo\" text, \"Empaque\" text, \"Medida\" text) LANGUAGE sql AS $$ "
            "SELECT \"NombreComercial\", \"RazonSocial\", \"Direccion\", \"Nit\", \"IdSerieSat\", \"IdSat\", \"Cae\", \"FechaCert\", "
            "\"Cantidad\", \"IdArticulo\", \"Descripcion\", \"Precio\", \"TLinea\", \"Cobrado\", \"tNit\", \"tNombre\", \"tDireccion\", "
            "\"SERIE_PED\", \"NUMERO_PED\", \"Referencia\", \"Tipo\", \"Empaque\", \"Medida\" "
            "FROM xopgetedocumento_01_fuera(p_serie, p_numero) $$"));
        // The replacement is a new function and doesn't inherit the grants of the renamed one.
        q(QStringLiteral("GRANT EXECUTE ON FUNCTION xopgetedocumento_01(text, integer) TO PUBLIC"));
        print::JobCapture captura;
        // Kept in a variable because a failing QVERIFY leaves the test at once, which would skip
        // the two statements that restore the function for the tests that follow.
        const bool impreso = FormatosFacturas::ImprimirFormato250(T("TK"), 50);
        // Dropped first, since the original can't take back a name still in use with the same
        // arguments.
        q(QStringLiteral("DROP FUNCTION xopgetedocumento_01(text, integer)"));
        q(QStringLiteral("ALTER FUNCTION xopgetedocumento_01_fuera(text, integer) RENAME TO xopgetedocumento_01"));
        QVERIFY(!impreso);
        QCOMPARE(captura.count(), 0);
        QCOMPARE(mensajes.boxes.size(), 1);
        QCOMPARE(mensajes.lastTitle(), T("Error"));
        // Only the beginning is compared; the detail after "Total: " is left open.
        QVERIFY2(mensajes.lastText().startsWith(T("No se imprimio el ticket de la factura TK-50. Total: ")), qPrintable(mensajes.lastText()));
    }

    void anInvoiceNotCertifiedPrintsNothing()
    {
        print::JobCapture captura;
        QVERIFY(!FormatosFacturas::ImprimirFormato250(T("F25"), 1));
        QCOMPARE(captura.count(), 0);
        QCOMPARE(mensajes.boxes.size(), 1);
        // The reason may be one part of a longer message, hence contains.
        QVERIFY2(mensajes.lastText().contains(T("Autorizacion: la factura no esta certificada")), qPrintable(mensajes.lastText()));
    }

    // Through the print-after-sale dispatcher: only once certified.
    void theDispatcherPrintsItAfterCertification()
    {
        // Both locals are captured by reference: the count shows that the certifier was asked, and
        // respuesta lets the test change the answer between calls.
        int certificaciones = 0;
        short respuesta = -1;
        Impresion::FijarCertificador(Impresion::Preparacion::Fel, [&](const Impresion::Solicitud& s) {
            ++certificaciones;
            // QCOMPARE returns without a value on failure, which doesn't compile in a lambda that
            // returns a Desenlace, so it gets a void lambda of its own.
            [&] { QCOMPARE(s.tipo + s.serie + QString::number(s.numero), T("FACTK50")); }();
            // Only -1 counts as certified; the 0 set later refuses.
            return Impresion::Desenlace{respuesta == -1, {}};
        });
        print::JobCapture captura;
        FormatosFacturas::ImprimirFactura(T("TK"), 50, {}, {}, {});
        QCOMPARE(captura.count(), 1);
        respuesta = 0;
        FormatosFacturas::ImprimirFactura(T("TK"), 50, {}, {}, {});
        // Still the one job from the first call, while two certifications show that the second
        // call did ask and was refused.
        QCOMPARE(captura.count(), 1);
        QCOMPARE(certificaciones, 2);
        QVERIFY(mensajes.boxes.isEmpty());
        // The hook outlives this test but the locals it captured don't, so it is cleared before
        // returning.
        Impresion::FijarCertificador(Impresion::Preparacion::Fel, {});
    }
};

// Runs initTestCase once and init before each test. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(tst_Formato250)
#include "tst_formato250.moc"
