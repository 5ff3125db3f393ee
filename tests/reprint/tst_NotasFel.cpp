// The FEL credit and debit note prints of the four certifier profiles: what each copy shows, the QR
// code of the note's own authorization, the line subreports, the cancelled stamp, and what a print
// that cannot be made tells.
#include "base/ini.h"
#include "base/globales.h"
#include "layouts/qrfel.h"
#include "platform/printercontrol.h"
#include "print/capture.h"
#include "print/recorder.h"
#include "print/report/output.h"
#include "print/report/pages.h"
#include "reprint/arncnd.h"
#include "reprint/notasfel.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using print::report::Instance;
using print::report::Report;

namespace {

// Stored as FelReporte by the set-up. The QR code of a note is expected to hold this address
// followed by the note's authorization, so both sides of the comparison start from the same text.
const QString kDireccion = QStringLiteral("https://reportes.certificador.test/ingfacereport/ingfacereport_documento?uuid=");

// Runs one statement and returns its result as text, such as the id given by RETURNING.
QString q(const QString& s)
{
    return testsupport::sql(s);
}

// A certified note on FEL-1 of customer 00001, with its lines (values), issued by factura1; its id.
int notaCertificada(const QString& tipo, const QStringList& valores, const QString& cae, const QString& total = QString())
{
    // Lives across calls, so the first note is number 101 and no two notes of the run share a
    // number.
    static int numero = 100;
    ++numero;
    // This is a piece of SQL, not a figure: {1000.00, 234.50} becomes a subquery that yields
    // 1234.50. With no values the array is empty and coalesce turns the missing sum into 0, so a
    // note without lines needs its total passed in.
    const QString suma = total.isEmpty() ? QStringLiteral("(SELECT coalesce(sum(v::numeric), 0) FROM unnest('{%1}'::text[]) v)")
                                               .arg(valores.join(QLatin1Char(',')))
                                         : total;
    const int id = q(QStringLiteral("INSERT INTO ventasnotacredito (tipo, cxc_transaccion, serie, numero, serie_f, numero_f, idcliente, "
                                    "idmoneda, fecha, fechaemision, total, estado, idusuario, tipodte) VALUES ('%1', '%2', 'NC', %3, 'FEL', 1, "
                                    "'00001', 'Q', '2026-12-08 09:30', '2026-12-08 09:30', %4, 'E', 'factura1', 'NCRE') RETURNING idncr")
                       .arg(tipo, tipo == QLatin1String("D") ? QStringLiteral("NDB") : QStringLiteral("NCR"))
                       .arg(numero)
                       .arg(suma))
                     .toInt();
    // The quantity equals the line number, so the second line has quantity 2; the unit price
    // checked further down depends on that.
    for (int i = 0; i < valores.size(); ++i)
        q(QStringLiteral("INSERT INTO ventasnotacreditodet1 (idncr, cantidad, descripcion, valor) VALUES (%1, %2, 'LINEA %3 DE LA NOTA', %4)")
              .arg(id)
              .arg(i + 1)
              .arg(i + 1)
              .arg(valores[i]));
    // The note's id is appended to idsat, which makes that value differ from note to note. The
    // time 15:31:05 is the one printed as 03:31:05 PM.
    q(QStringLiteral("UPDATE ventasnotacredito SET estadofel = 1, cae = '%1', idseriesat = 'ABCD1234', idsat = '98765%2', "
                     "fechacertificacion = '2026-12-08 15:31:05' WHERE idncr = %3")
          .arg(cae)
          .arg(id)
          .arg(id));
    return id;
}

QStringList textos(const print::Recorder& r)
{
    // Keeps one entry for each text drawn, repeats included, since the tests count how often a
    // text appears over both copies.
    QStringList t;
    for (const auto& it : r.texts()) t << it.text;
    return t;
}

// The pictures drawn in the QR boxes (720 twips wide), in drawing order.
QList<QImage> codigosQR(const print::Recorder& r)
{
    QList<QImage> qr;
    // The box width tells the codes from other pictures, such as a logo of another size. Rounding
    // is needed because the width is a floating-point value. A design with a different QR box
    // would yield an empty list here.
    for (const auto& it : r.items())
        if (it.kind == print::Recorder::Kind::Image && qRound(it.box.width()) == 720) qr << it.image;
    return qr;
}

void guardarParaVer(const Report& r, const QString& nombre)
{
    // Unlike a file written on request, the samples are saved on each run: without the environment
    // variable they go to the muestras folder of the build directory.
    const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR", QStringLiteral(MV_BINARY_DIR "/muestras"));
    QDir().mkpath(carpeta);
    print::report::exportPdf(r.pages(), carpeta + QLatin1Char('/') + nombre + QStringLiteral(".pdf"));
    // Only the first page becomes a picture. If there were no page, value(0) would give a null
    // image rather than fail.
    print::report::renderImages(r.pages(), 110).value(0).save(carpeta + QLatin1Char('/') + nombre + QStringLiteral("-1.png"));
}

using Impresion = bool (*)(int);

}  // namespace

class tst_NotasFel : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        // corpNIT is the number expected on each copy after NIT:, and FelReporte is the address
        // from which the QR code is built.
        q(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('FelReporte', '%1'), ('corpNIT', '1234567-8')").arg(kDireccion));
        q(QStringLiteral("UPDATE series_facturas SET razonsocial = 'DISTRIBUIDORA DE PRUEBA, S.A.', nombrecomercial = 'PRUEBA', "
                         "direccion = '6 AVENIDA 1-23 ZONA 9, GUATEMALA' WHERE serie = 'FEL'"));
        testsupport::entrar(QStringLiteral("factura1"));
        Sesion::gRutaIni = dir.filePath(QStringLiteral("Vexa.ini"));
        // Names the printer for invoices in the ini file. The same name must be in the printer
        // list supplied below, which replaces the machine's own, so no real printer is needed.
        Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("FEL"), QStringLiteral("PRNFACTURAS"), QStringLiteral("LASER-FACTURAS"));
        PrinterControl::FijarFuenteImpresoras([] { return QStringList{QStringLiteral("Oficina"), QStringLiteral("LASER-FACTURAS")}; });
    }

    void init()
    {
        messages.clear();
        // Puts the current printer back to Oficina before each test, so a job sent to
        // LASER-FACTURAS shows that the printer came from the ini file and not from the current
        // one.
        PrinterControl::FijarImpresoraActual(QStringLiteral("Oficina"));
    }

    void singleValueFormsShowTheNoteOnBothCopies_data()
    {
        QTest::addColumn<void*>("imprimir");
        QTest::addColumn<QString>("diseno");
        // The function pointers travel as void* because a test column needs a type known to Qt's
        // meta-type system. They are cast back to Impresion, whose signature must match the
        // functions listed, before the call.
        QTest::newRow("JW01") << reinterpret_cast<void*>(&reprint::NotasCredito::FelNCNDJW) << "arNCNDJW";
        QTest::newRow("OSKL") << reinterpret_cast<void*>(&reprint::NotasCredito::FelNCNDOstrel) << "arNCNDOstrel";
    }

    void singleValueFormsShowTheNoteOnBothCopies()
    {
        QFETCH(void*, imprimir);
        QFETCH(QString, diseno);
        const QString cae = QStringLiteral("C0FFEE00-1111-4222-8333-444455556666");
        // The two lines add up to 1234.50, the amount expected below in figures and in words.
        const int id = notaCertificada(QStringLiteral("C"), {QStringLiteral("1000.00"), QStringLiteral("234.50")}, cae);
        // The capture must exist before the print starts, because it takes the jobs that would
        // otherwise go to a printer.
        print::JobCapture capture;
        QVERIFY(reinterpret_cast<Impresion>(imprimir)(id));
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        QCOMPARE(capture.count(), 1);
        // Printed at once on the invoice printer of the invoice's series.
        QCOMPARE(capture.jobs().front().request.printer, QStringLiteral("LASER-FACTURAS"));
        const print::Recorder& rec = capture.last();
        QCOMPARE(rec.pageCount(), 1);
        const QStringList t = textos(rec);
        // Each copy shows the total twice, hence four; the texts that appear once on each copy are
        // counted as two.
        QCOMPARE(t.count(QStringLiteral("Q. 1,234.50")), 4);
        QCOMPARE(t.count(QString::fromUtf8("NOTA DE CREDITO ELECTRÓNICA")), 2);
        QCOMPARE(t.count(QStringLiteral("DATOS DE NOTA DE CREDITO")), 2);
        QCOMPARE(t.count(QStringLiteral("NIT: 1234567-8")), 2);
        QCOMPARE(t.count(QStringLiteral("UN MIL DOSCIENTOS TREINTA Y CUATRO CON 50/100")), 2);
        // This form has no separate line rows: the descriptions are joined with a slash into a
        // single text on each copy.
        QCOMPARE(t.count(QStringLiteral("LINEA 1 DE LA NOTA / LINEA 2 DE LA NOTA")), 2);
        QCOMPARE(t.count(cae), 2);
        QCOMPARE(t.count(QStringLiteral("ORIGINAL - CLIENTE")), 1);
        QCOMPARE(t.count(QStringLiteral("COPIA - ARCHIVO")), 1);
        QCOMPARE(t.count(QStringLiteral("08-dic-2026 03:31:05 PM")), 2);

        // The shared instance of the design still holds the values of the print just made, so the
        // controls can be read after the job is done. Both branches are cast to the common base to
        // give the conditional one type.
        auto r = diseno == QLatin1String("arNCNDJW") ? std::static_pointer_cast<Report>(Instance<reprint::arNCNDJW>())
                                                     : std::static_pointer_cast<Report>(Instance<reprint::arNCNDOstrel>());
        // The second copy repeats the controls under the same names with a 2 added, such as
        // tNombre and tNombre2. A control filled on one copy only would show up here.
        for (const char* c : {"tNombre", "tNit", "Serie", "Numero", "Referencia", "fSerie", "fNumero", "fFecha", "fCae", "IdCliente", "tHechoPor"})
            QCOMPARE(r->control(QLatin1String(c) + QLatin1Char('2')).caption, r->control(QLatin1String(c)).caption);
        QCOMPARE(r->control(QStringLiteral("tNombre")).caption, QStringLiteral("COMERCIAL LA ESTRELLA, S.A."));
        QCOMPARE(r->control(QStringLiteral("Serie")).caption, QStringLiteral("ABCD1234"));
        QCOMPARE(r->control(QStringLiteral("Referencia")).caption, q(QStringLiteral("SELECT 'NCR-' || numero FROM ventasnotacredito WHERE idncr = %1").arg(id)));
        // This authorization is not the one given to the note above: fCae must not be filled with
        // the note's own value.
        QCOMPARE(r->control(QStringLiteral("fCae")).caption, QStringLiteral("A1B2C3D4-0001-4E5F-8A9B-0C1D2E3F4A5B"));
        QCOMPARE(r->control(QStringLiteral("fFecha")).caption, QStringLiteral("01-dic-2026"));
        QCOMPARE(r->control(QStringLiteral("NumeroF")).caption, QString::number(id));

        // Both copies carry the code of the certifier's report of this note.
        const QList<QImage> qr = codigosQR(rec);
        // One code for each copy. The expected picture is checked for null first, because two null
        // images would compare as equal and hide a missing code.
        QCOMPARE(qr.size(), 2);
        const QImage esperado = layouts::ImagenQRFel(kDireccion + cae);
        QVERIFY(!esperado.isNull());
        QCOMPARE(qr[0], esperado);
        QCOMPARE(qr[1], esperado);
        guardarParaVer(*r, QStringLiteral("nota_") + diseno);
    }

    void linesFormsPrintTheLinesOnBothHalves_data()
    {
        QTest::addColumn<void*>("imprimir");
        QTest::addColumn<QString>("diseno");
        QTest::newRow("YK01") << reinterpret_cast<void*>(&reprint::NotasCredito::FelNCNDYK) << "arNCNDSandrel";
        QTest::newRow("GZ01") << reinterpret_cast<void*>(&reprint::NotasCredito::FelNCNDGZ) << "arNCNDKOLT";
        // The re-invoicing functions print through the same two designs as the note form, so all
        // four rows share one set of expectations.
        QTest::newRow("YK01 re-invoicing") << reinterpret_cast<void*>(&reprint::Refacturaciones::FelNCNDYK) << "arNCNDSandrel";
        QTest::newRow("GZ01 re-invoicing") << reinterpret_cast<void*>(&reprint::Refacturaciones::FelNCNDGZ) << "arNCNDKOLT";
    }

    void linesFormsPrintTheLinesOnBothHalves()
    {
        QFETCH(void*, imprimir);
        QFETCH(QString, diseno);
        // The tag's length, padded to four digits, ends the authorization: YK01 gives 0004, and
        // YK01 re-invoicing gives 0017. Tags of equal length share a value, which does no harm
        // here because each row looks only at its own job.
        const QString cae = QStringLiteral("D1D2D3D4-0002-4000-8000-00000000%1").arg(QString::fromLatin1(QTest::currentDataTag()).size(), 4, 10, QLatin1Char('0'));
        // A debit note this time, which is what the NOTA DE DEBITO check below relies on.
        const int id = notaCertificada(QStringLiteral("D"), {QStringLiteral("1000.00"), QStringLiteral("234.50")}, cae);
        print::JobCapture capture;
        QVERIFY(reinterpret_cast<Impresion>(imprimir)(id));
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(messages.lastText()));
        const QStringList t = textos(capture.last());
        // Each half has its own subreport on '04' of this note.
        QCOMPARE(t.count(QStringLiteral("LINEA 1 DE LA NOTA")), 2);
        QCOMPARE(t.count(QStringLiteral("LINEA 2 DE LA NOTA")), 2);
        QCOMPARE(t.count(QStringLiteral("1,000.00")), 2);
        QCOMPARE(t.count(QStringLiteral("117.2500")), 2);   // 234.50 over a quantity of 2
        // The reference to the invoice appears twice on each half.
        QCOMPARE(t.count(QStringLiteral("FEL-1")), 4);
        // The amount alone, without the currency sign.
        QCOMPARE(t.count(QStringLiteral("1,234.50")), 2);
        QCOMPARE(t.count(QStringLiteral("TOTAL Q.")), 2);
        QCOMPARE(t.count(QStringLiteral("NOTA DE DEBITO")), 2);
        QCOMPARE(t.count(QStringLiteral("UN MIL DOSCIENTOS TREINTA Y CUATRO CON 50/100")), 2);
        // Index 1 is the code of the second half. If it were missing, value(1) would give a null
        // image, and the comparison would fail instead of reading past the end.
        QCOMPARE(codigosQR(capture.last()).value(1), layouts::ImagenQRFel(kDireccion + cae));
        if (diseno == QLatin1String("arNCNDKOLT")) {
            auto r = Instance<reprint::arNCNDKOLT>();
            // The control ending in 2 belongs to the second half, so this confirms that the total
            // reaches both halves and not just the first.
            QCOMPARE(r->control(QStringLiteral("lTotal2")).caption, QStringLiteral("1,234.50"));
            QCOMPARE(r->control(QStringLiteral("Label52")).caption, QStringLiteral("08-dic-2026 03:31:05 PM"));
            guardarParaVer(*r, QStringLiteral("nota_arNCNDKOLT"));
        } else {
            guardarParaVer(*Instance<reprint::arNCNDSandrel>(), QStringLiteral("nota_arNCNDSandrel"));
        }
    }

    // A note without lines still prints both halves with their header, total and code.
    void aNoteWithoutLinesPrintsItsHeader()
    {
        // The total is passed in because there are no lines to add up. Finding 50.00 on both
        // halves shows that the printed total comes from the note and not from its lines.
        const int id = notaCertificada(QStringLiteral("C"), {}, QStringLiteral("E0E0E0E0-0000-4000-8000-000000000001"), QStringLiteral("50.00"));
        print::JobCapture capture;
        QVERIFY(reprint::NotasCredito::FelNCNDYK(id));
        const QStringList t = textos(capture.last());
        QCOMPARE(t.count(QStringLiteral("50.00")), 2);
        QCOMPARE(t.count(QStringLiteral("COPIA - ARCHIVO")), 1);
        QVERIFY(!t.contains(QStringLiteral("LINEA 1 DE LA NOTA")));
        QCOMPARE(codigosQR(capture.last()).size(), 2);
    }

    // Two notes printed one after the other each carry the code of their own authorization.
    void eachNoteCarriesItsOwnCode()
    {
        // Both notes go through the same shared layout, so a picture kept from the first print
        // would turn up in the second. The authorizations differ so that such a leftover can be
        // seen.
        const QString cae1 = QStringLiteral("AAAAAAAA-0000-4000-8000-000000000001"), cae2 = QStringLiteral("BBBBBBBB-0000-4000-8000-000000000002");
        const int a = notaCertificada(QStringLiteral("C"), {QStringLiteral("10.00")}, cae1);
        const int b = notaCertificada(QStringLiteral("C"), {QStringLiteral("20.00")}, cae2);
        print::JobCapture capture;
        QVERIFY(reprint::NotasCredito::FelNCNDJW(a));
        QVERIFY(reprint::NotasCredito::FelNCNDJW(b));
        QCOMPARE(capture.count(), 2);
        QCOMPARE(codigosQR(*capture.jobs()[0].recorder).value(0), layouts::ImagenQRFel(kDireccion + cae1));
        QCOMPARE(codigosQR(*capture.jobs()[1].recorder).value(0), layouts::ImagenQRFel(kDireccion + cae2));
        // Guards the two comparisons above: if the codes came out alike for different
        // authorizations, those checks would prove nothing.
        QVERIFY(codigosQR(*capture.jobs()[0].recorder).value(0) != codigosQR(*capture.jobs()[1].recorder).value(0));
    }

    // The note form's JW01 print stamps a cancelled note and clears the stamp for the next; the
    // re-invoicing's never stamps.
    void cancelledStampOnlyOnTheNoteFormsJw01Print()
    {
        const int anulada = notaCertificada(QStringLiteral("C"), {QStringLiteral("5.00")}, QStringLiteral("CCCCCCCC-0000-4000-8000-000000000003"));
        q(QStringLiteral("UPDATE ventasnotacredito SET estadofel = 2 WHERE idncr = %1").arg(anulada));
        q(QStringLiteral("UPDATE ventasnotacredito SET estado = 'A' WHERE idncr = %1").arg(anulada));
        const int valida = notaCertificada(QStringLiteral("C"), {QStringLiteral("6.00")}, QStringLiteral("DDDDDDDD-0000-4000-8000-000000000004"));
        // Held across the prints because they all reuse this instance, so its watermark shows what
        // the latest print left behind.
        auto r = Instance<reprint::arNCNDJW>();
        print::JobCapture capture;
        QVERIFY(reprint::NotasCredito::FelNCNDJW(anulada));
        QVERIFY(!r->watermark.isNull());
        QVERIFY(reprint::NotasCredito::FelNCNDJW(valida));
        QVERIFY(r->watermark.isNull());
        // Stamps the layout again, so that the re-invoicing print that follows has something to
        // clear. It prints the same cancelled note, and the stamp must still be gone afterwards.
        QVERIFY(reprint::NotasCredito::FelNCNDJW(anulada));
        QVERIFY(!r->watermark.isNull());
        QVERIFY(reprint::Refacturaciones::FelNCNDJW(anulada));
        QVERIFY(r->watermark.isNull());
        // The OSKL design has an instance of its own and stays without a stamp, even for the
        // cancelled note.
        QVERIFY(reprint::NotasCredito::FelNCNDOstrel(anulada));
        QVERIFY(Instance<reprint::arNCNDOstrel>()->watermark.isNull());
    }

    // A workstation without a printer gets the page as a PDF file in the folder the environment names.
    void withoutAPrinterThePageGoesToAPdfFile()
    {
        QTemporaryDir carpeta;
        const int id = notaCertificada(QStringLiteral("C"), {QStringLiteral("1234.50")}, QStringLiteral("ABABABAB-0000-4000-8000-000000000006"));
        // There is no job capture in this test, so the page takes the real output path. The
        // variable is removed straight after the print and before the result is checked, because a
        // failed QVERIFY returns at once and would leave it set for later tests.
        qputenv("MV_PRINT_PDF_DIR", carpeta.path().toUtf8());
        const bool impresa = reprint::NotasCredito::FelNCNDJW(id);
        qunsetenv("MV_PRINT_PDF_DIR");
        QVERIFY(impresa);
        // The file name starts with the name of the design; exactly one match means the page was
        // written once.
        const QStringList pdf = QDir(carpeta.path()).entryList({QStringLiteral("arNCNDJW-*.pdf")});
        QCOMPARE(pdf.size(), 1);
        QFile f(carpeta.filePath(pdf.front()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(5) == "%PDF-");
        // The header alone would also be found in an almost empty file, so a minimum size is
        // required too.
        QVERIFY(f.size() > 10000);
    }

    // What cannot be printed is told, and nothing (least of all another note's code) is printed.
    void aPrintThatCannotBeMadeIsToldAndPrintsNothing()
    {
        // Covers both failed prints below, so the final count of zero stands for the unknown note
        // and for the one without a code.
        print::JobCapture capture;
        QVERIFY(!reprint::NotasCredito::FelNCNDJW(999999));
        QCOMPARE(messages.lastText(), QStringLiteral("No se encontro la nota 999999 para imprimir"));

        const int id = notaCertificada(QStringLiteral("C"), {QStringLiteral("5.00")}, QStringLiteral("FFFFFFFF-0000-4000-8000-000000000005"));
        // The code is built from this address, so clearing it makes a valid, certified note
        // impossible to print. It is set again because the database is shared by the whole run.
        q(QStringLiteral("UPDATE parametros SET valor = '' WHERE parametro = 'FelReporte'"));
        QVERIFY(!reprint::NotasCredito::FelNCNDYK(id));
        q(QStringLiteral("UPDATE parametros SET valor = '%1' WHERE parametro = 'FelReporte'").arg(kDireccion));
        // The message names the note by its reference, NCR- and its number, not by the id passed
        // to the print.
        QVERIFY(messages.lastText().startsWith(QStringLiteral("No se pudo generar el codigo QR de la nota NCR-")));
        QCOMPARE(capture.count(), 0);
    }
};

// The Q_OBJECT class lives in this source file, so its moc output must be included here for the
// program to link.
QTEST_MAIN(tst_NotasFel)
#include "tst_NotasFel.moc"
