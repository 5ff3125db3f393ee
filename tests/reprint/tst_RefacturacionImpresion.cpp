// The print dispatch of a re-invoicing's new invoice and its layouts: which format prints after which
// certification or registration, format 6 on its form with the form's offsets, and the FEL layouts'
// copies and printer.
#include "base/ini.h"
#include "base/globales.h"
#include "certificadores.h"
#include "edocs/fixturasfel.h"
#include "edocs/simuladorfel.h"
#include "platform/clientehttp.h"
#include "platform/printercontrol.h"
#include "print/capture.h"
#include "print/recorder.h"
#include "print/targets.h"
#include "print/units.h"
#include "printing/certificacion.h"
#include "printing/impresionrefacturacion.h"
#include "printing/registro.h"
#include "reprint/refacturacion_directas.h"
#include "reprint/refacturacion_fel.h"
#include "reprint/registro.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kDireccion = QStringLiteral("https://reportes.certificador.test/ingfacereport/ingfacereport_documento?uuid=");

// Used here for fixture writes only, so its return value is ignored. Values are put into the text
// with arg() and are not escaped.
QString q(const QString& s)
{
    return testsupport::sql(s);
}

// One string for each recorded item. Legends are looked up as whole items, so "COPIA 1 - CREDITOS"
// must have been printed in one piece to be found.
QStringList textos(const print::Recorder& r)
{
    QStringList t;
    for (const auto& i : r.texts()) t << i.text;
    return t;
}

// Writes an image only, and only when the variable names a directory. It is a help for the eye; no
// assertion depends on it.
void guardar(const print::Recorder& r, const QString& nombre)
{
    const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    print::ImageSurface imagen(r.pageSize(), 100);
    r.replay(imagen);
    imagen.finish();
    imagen.save(QDir(carpeta).filePath(nombre));
}

}  // namespace

// The tests work at two depths. dispatchByFormat and aKnownCodeWithoutItsLayout call simulados(),
// which swaps layouts and certifiers for lambdas that write to `llamadas`, so the order of the
// steps can be compared as a list. The others keep the real layouts that init() registers, let the
// FEL simulator certify, and look at the captured print jobs. Invoices stay certified from one
// test to the next, so the tests that certify use different numbers, FEL-3 and FEL-4.
class tst_RefacturacionImpresion : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    testsupport::MessageRecorder mensajes;
    // Entries are added in the order of the calls, so comparing the whole list checks the sequence
    // and the absence of extra calls at the same time.
    QStringList llamadas;   // what the stand-in certifier, registration and layouts were asked

    // Compares a recorded position with one given in centimetres. The tolerance of 0.5 applies
    // after the conversion by print::cm, so it is half a unit of the recording and not half a
    // centimetre. The failure message converts back to centimetres, which is how the form's
    // positions are written in the tests.
    static void cerca(const QPointF& actual, double xCm, double yCm, const QString& que)
    {
        QVERIFY2(std::abs(actual.x() - print::cm(xCm)) < 0.5 && std::abs(actual.y() - print::cm(yCm)) < 0.5,
                 qPrintable(QStringLiteral("%5 at (%1, %2) cm, wanted (%3, %4)")
                                .arg(print::toCm(actual.x())).arg(print::toCm(actual.y())).arg(xCm).arg(yCm).arg(que)));
    }

    // Finds a printed text, or fails the test listing everything that was printed. After a failure
    // it returns a default item, so the caller still has something to read and goes on to its next
    // check.
    static print::Recorder::Item texto(const print::Recorder& r, const QString& t)
    {
        const auto item = r.findText(t);
        // QVERIFY2 leaves the enclosing function with a bare return, which does not compile in a
        // function that returns a value. The lambda, called on the spot, gives it a void function
        // to return from.
        [&] { QVERIFY2(item, qPrintable(QStringLiteral("\"%1\" not printed: %2").arg(t, r.textLines().join(QLatin1Char('|'))))); }();
        return item ? *item : print::Recorder::Item{};
    }

    // Changes the series in the database, where the dispatch finds the format at the next print.
    // It must therefore come before ImprimirFactura.
    void formato(const QString& serie, int f) { q(QStringLiteral("UPDATE series_facturas SET formato = %1 WHERE serie = '%2'").arg(f).arg(serie)); }

    // Stand-ins for every layout, the certifier answering `certifica` and the registration `registra`.
    void simulados(short certifica, int registra)
    {
        using Impresion::Familia;
        // These registrations take the place of the real ones from init(), which puts them back
        // before the next test or row. The code is copied into each lambda because the loop
        // variable is gone by the time a layout is called.
        for (const Impresion::Diseno d : {Impresion::Diseno{Familia::Refacturacion, 6}, Impresion::Diseno{Familia::Refacturacion, 53},
                                          Impresion::Diseno{Familia::Refacturacion, 100}, Impresion::Diseno{Familia::Fel, 113},
                                          Impresion::Diseno{Familia::Fel, 114}})
            Impresion::RegistrarFormato(d, [this, f = d.codigo](const Impresion::Llamada& l) {
                llamadas << QStringLiteral("%1 %2-%3").arg(f).arg(l.serie).arg(l.numero);
            });
        // Format 249 is registered twice. The third field of the design tells the GFACE layout
        // from the FEL one, and the different log texts show which of them was reached.
        Impresion::RegistrarFormato({Familia::Refacturacion, 249}, [this](const Impresion::Llamada& l) {
            llamadas << QStringLiteral("249 FEL %1-%2").arg(l.serie).arg(l.numero);
        });
        Impresion::RegistrarFormato({Familia::Refacturacion, 249, true}, [this](const Impresion::Llamada& l) {
            llamadas << QStringLiteral("249 GFACE %1-%2").arg(l.serie).arg(l.numero);
        });
        // Success is -1 and any other value is a refusal. The log entry ends with the force flag
        // as a number, so "certifica FAC FEL-2 0" also states that a re-invoicing does not force
        // the certification.
        Impresion::FijarCertificador(Impresion::Preparacion::Fel, [this, certifica](const Impresion::Solicitud& s) {
            llamadas << QStringLiteral("certifica %1 %2-%3 %4").arg(s.tipo, s.serie).arg(s.numero).arg(s.forzar);
            return Impresion::Desenlace{certifica == -1, {}};
        });
        // An empty function means there is no client at all, which is not the same as a client
        // that refuses: the first leads to a message on screen, the second ends the print without
        // one.
        if (registra < 0) {
            Impresion::FijarCertificador(Impresion::Preparacion::Gface, {});
        } else {
            // Format 53 sends its document inside its layout; the registration of 249 is asked first.
            Impresion::FijarCertificador(Impresion::Preparacion::Gface, [this, registra](const Impresion::Solicitud& s) {
                if (!s.documento.isEmpty()) return Impresion::Desenlace{};
                // Only a registration without a document is logged, and only the answer 3 counts
                // as registered; the "refused" row passes 2.
                llamadas << QStringLiteral("registra %1-%2").arg(s.serie).arg(s.numero);
                return Impresion::Desenlace{registra == 3, {}};
            });
        }
    }

private slots:
    // Runs once. The company's data goes in first, then the addresses of the electronic services,
    // the two invoices of series A and the user. Series FEL and its invoices are not inserted
    // here, so they have to be in place after the first two calls.
    void initTestCase()
    {
        testsupport::freshDatabase();
        fixturasfel::cargarEmpresa();
        // Points the signing, certifying and lookup services at the local simulator, so a print
        // that certifies talks to it instead of a real service. UPDATE changes only existing rows,
        // so these parameters must already be in the table; the two set next may be missing and
        // are inserted if needed.
        q(QStringLiteral("UPDATE parametros SET valor = '%1' WHERE parametro IN ('FelFirmador', 'FelCertificador', 'FelReceptores', 'FelServicios')")
              .arg(simuladorfel::base()));
        q(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('FelReporte', '%1'), ('PagareBeneficiario', 'EMPRESA DE PRUEBA, S.A.') "
                         "ON CONFLICT (parametro) DO UPDATE SET valor = EXCLUDED.valor")
              .arg(kDireccion));
        // thirty lines on a cash sale; A-2: one line on 30 days.
        q(QStringLiteral("INSERT INTO facturas_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idvendedor, idmoneda, idtipopago, "
                         "dias, pimpuesto, subtotal, iva, total, saldo, idusuario) VALUES "
                         "('A', 1, '2026-12-05 10:20:30', '00001', 'COMERCIAL LA ESTRELLA, S.A.', '1234567-8', '5 AVENIDA', '001', 'Q', 1, 0, 12, "
                         "401.79, 48.21, 450, 450, 'factura1'), "
                         "('A', 2, '2026-12-05 10:20:30', '00001', 'COMERCIAL LA ESTRELLA, S.A.', '1234567-8', '5 AVENIDA', '001', 'Q', 2, 30, 12, "
                         "13.39, 1.61, 15, 15, 'factura1')"));
        // Thirty lines of 15 make the invoice's total of 450. They are numbered in the
        // description, so the first and the last can each be found by name on the printed form.
        q(QStringLiteral("INSERT INTO facturas_det (serie, numero, linea, idpresentacion, idarticulo, descripcion, presentacion, idlote, idbodega, "
                         "cantidad, precio, subtotal, iva, total) SELECT 'A', 1, n, 1001, 'A001', 'DETERGENTE ' || n, 'BOLSA 1 KG', 1, '01', 1, "
                         "15, 13.39, 1.61, 15 FROM generate_series(1, 30) AS n"));
        q(QStringLiteral("INSERT INTO facturas_det (serie, numero, linea, idpresentacion, idarticulo, descripcion, presentacion, idlote, idbodega, "
                         "cantidad, precio, subtotal, iva, total) VALUES ('A', 2, 1, 1001, 'A001', 'DETERGENTE', 'BOLSA 1 KG', 1, '01', 1, "
                         "15, 13.39, 1.61, 15)"));
        // The user has to be in place before the tests run, because the format 113 test builds a
        // settings key from Sesion::gIdUsuario.
        testsupport::entrar(QStringLiteral("factura1"));
        Sesion::gRutaIni = dir.filePath(QStringLiteral("Vexa.ini"));
        qputenv("MV_CONFIG_DIR", dir.path().toUtf8());
        www::setTiemposHttp({2000, 3000});
        PrinterControl::FijarFuenteImpresoras([] { return QStringList{QStringLiteral("Laser"), QStringLiteral("Matricial")}; });
    }

    // Puts back what the tests replace. The simulator is reset so that certificados() counts from
    // zero, and the FEL parameter returns to 'S' because some dispatch rows set it to 'N'. The
    // invoices and the ini file are left as they are, so each printing test writes the settings it
    // relies on.
    void init()
    {
        simuladorfel::reiniciar();
        simuladorfel::credenciales({{QStringLiteral("usuario"), QStringLiteral("EMISOR_PRUEBA")},
                                    {QStringLiteral("llave"), QStringLiteral("prueba-llave-certificador-0001")},
                                    {QStringLiteral("alias"), QStringLiteral("EMISOR_PRUEBA_FIRMA")},
                                    {QStringLiteral("llave_firma"), QStringLiteral("prueba-llave-firma-0002")}});
        PrinterControl::FijarImpresoraActual(QStringLiteral("Laser"));
        PrinterControl::OlvidarPapeles();
        q(QStringLiteral("UPDATE parametros SET valor = 'S' WHERE parametro = 'FEL'"));
        mensajes.clear();
        llamadas.clear();
        // Registers the real layouts again, since simulados() overwrites them and one test removes
        // the layout of format 113.
        reprint::Registrar();
        printing::RegistrarDisenos();
        ConectarCertificadores();
        // Comes after ConectarCertificadores, so that the tests start without a GFACE client
        // whatever that call connects.
        Impresion::FijarCertificador(Impresion::Preparacion::Gface, {});
    }

    // Which layout each format code reaches, after which certification or registration; a code the
    // dispatch does not know prints nothing and says nothing.
    void dispatchByFormat_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("fel");
        QTest::addColumn<int>("certifica");
        QTest::addColumn<int>("registra");   // -1: no GFACE client in this build
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<QString>("mensaje");
        const QString c = QStringLiteral("certifica FAC FEL-2 0");
        // Formats 6 and 100 go straight to their layout, with no certification logged before it.
        QTest::newRow("6") << 6 << "S" << -1 << -1 << QStringList{"6 FEL-2"} << "";
        QTest::newRow("100") << 100 << "S" << -1 << -1 << QStringList{"100 FEL-2"} << "";
        QTest::newRow("113 certified") << 113 << "S" << -1 << -1 << QStringList{c, "113 FEL-2"} << "";
        QTest::newRow("114 not certified") << 114 << "S" << 0 << -1 << QStringList{c} << "";
        // For 249 the parameter decides the path: 'S' certifies and prints the FEL layout, 'N'
        // registers and prints the GFACE one. The certifier would answer -1 in the 'N' rows too,
        // yet it is missing from their lists, so it is not asked there.
        QTest::newRow("249 FEL") << 249 << "S" << -1 << -1 << QStringList{c, "249 FEL FEL-2"} << "";
        QTest::newRow("249 FEL not certified") << 249 << "S" << 0 << -1 << QStringList{c} << "";
        QTest::newRow("249 GFACE registered") << 249 << "N" << -1 << 3 << QStringList{"registra FEL-2", "249 GFACE FEL-2"} << "";
        QTest::newRow("249 GFACE refused") << 249 << "N" << -1 << 2 << QStringList{"registra FEL-2"} << "";
        QTest::newRow("249 without GFACE") << 249 << "N" << -1 << -1 << QStringList{}
                                           << "El registro GFACE no esta disponible en esta version";
        // Format 53 needs the GFACE client even though FEL is on, so without one its layout is not
        // reached.
        QTest::newRow("53 without GFACE") << 53 << "S" << -1 << -1 << QStringList{}
                                          << "El registro GFACE no esta disponible en esta version";
        // With a client present only the layout is logged. No "registra" entry comes before it, in
        // contrast to 249.
        QTest::newRow("53") << 53 << "S" << -1 << 3 << QStringList{"53 FEL-2"} << "";
        QTest::newRow("98 unknown") << 98 << "S" << -1 << -1 << QStringList{} << "";
        QTest::newRow("247 unknown") << 247 << "S" << -1 << -1 << QStringList{} << "";
    }
    void dispatchByFormat()
    {
        QFETCH(int, codigo);
        QFETCH(QString, fel);
        QFETCH(int, certifica);
        QFETCH(int, registra);
        QFETCH(QStringList, esperado);
        QFETCH(QString, mensaje);
        simulados(short(certifica), registra);
        q(QStringLiteral("UPDATE parametros SET valor = '%1' WHERE parametro = 'FEL'").arg(fel));
        formato(QStringLiteral("FEL"), codigo);
        const bool impresa = ImpresionRefacturacion::ImprimirFactura(QStringLiteral("FEL"), 2);
        QCOMPARE(llamadas, esperado);
        // A print succeeds when the last call was a layout. For {certifica, 113} the last entry is
        // the layout and true is expected; for {certifica} alone, a refusal, it is false. An empty
        // list means false as well and is tested first, because last() needs an element.
        QCOMPARE(impresa, !esperado.isEmpty() && !esperado.last().startsWith(QLatin1String("certifica"))
                              && !esperado.last().startsWith(QLatin1String("registra")));
        QCOMPARE(mensajes.lastText(), mensaje);
    }

    // A known code whose layout is not in this build says so; nothing is certified first.
    void aKnownCodeWithoutItsLayout()
    {
        simulados(-1, -1);
        // Registering an empty function makes the layout count as missing. It has to follow
        // simulados(), which registers a working one for the same code.
        Impresion::RegistrarFormato({Impresion::Familia::Fel, 113}, {});
        formato(QStringLiteral("FEL"), 113);
        QVERIFY(!ImpresionRefacturacion::ImprimirFactura(QStringLiteral("FEL"), 2));
        QVERIFY(llamadas.isEmpty());
        QCOMPARE(mensajes.lastText(), QStringLiteral("El formato de impresion 113 no esta disponible en esta version"));
    }

    // Format 249 under FEL: certified once, then four sets with their legends on the series' printer,
    // the clause payable to the company's legal name.
    void format249PrintsFourSetsAfterCertifying()
    {
        // The real layout and the simulator are at work here. FEL-3 is not certified by another
        // test, so the count of 1 can only come from this print.
        formato(QStringLiteral("FEL"), 249);
        Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("FEL"), QStringLiteral("PRNFACTURAS"), QStringLiteral("Laser"));
        print::JobCapture captura;
        QVERIFY2(ImpresionRefacturacion::ImprimirFactura(QStringLiteral("FEL"), 3), qPrintable(mensajes.lastText()));
        QCOMPARE(simuladorfel::certificados(), 1);
        QCOMPARE(captura.count(), 4);
        for (int k = 0; k < 4; ++k) {
            const auto& job = captura.jobs().at(k);
            QCOMPARE(job.request.printer, QStringLiteral("Laser"));
            const QStringList t = textos(*job.recorder);
            // The legends come from the layout's own list, so the check concerns their order and
            // that no set carries another one's legend, not their wording.
            for (int otra = 0; otra < 4; ++otra)
                QCOMPARE(t.contains(RefacturacionFel::Copias().at(otra)), otra == k);
            QVERIFY2(t.join(QLatin1Char(' ')).contains(QStringLiteral("GIRADA LIBRE DE PROTESTO A LA ORDEN DE EMPRESA DE PRUEBA, S.A. ")),
                     qPrintable(t.join(QLatin1Char('|'))));
        }
        guardar(captura.last(), QStringLiteral("refacturacion_formato249"));
        // Printed again (a second re-invoicing print), nothing is certified twice.
        QVERIFY(ImpresionRefacturacion::ImprimirFactura(QStringLiteral("FEL"), 3));
        // The count is still 1 because the invoice was certified by the first print. The checks on
        // the capture come before this second print, which would add its own jobs.
        QCOMPARE(simuladorfel::certificados(), 1);
    }

    // Format 113: three sets with the three legends on the series' printer, even when the clerk has a
    // printer of his own for the series.
    void format113PrintsThreeSetsOnTheSeriesPrinter()
    {
        formato(QStringLiteral("FEL"), 113);
        // The personal key is the user's id followed by "-FacturaRDP", in the same section as the
        // series' key. The two name different printers, so the jobs on Laser show that this format
        // passes over the personal one.
        Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("FEL"), Sesion::gIdUsuario + QStringLiteral("-FacturaRDP"), QStringLiteral("Matricial"));
        Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("FEL"), QStringLiteral("PRNFACTURAS"), QStringLiteral("Laser"));
        print::JobCapture captura;
        QVERIFY2(ImpresionRefacturacion::ImprimirFactura(QStringLiteral("FEL"), 4), qPrintable(mensajes.lastText()));
        QCOMPARE(captura.count(), 3);
        // The legends are spelled out here, so this test also pins their wording and order.
        const QStringList leyendas{QStringLiteral("ORIGINAL - CLIENTE"), QStringLiteral("COPIA 1 - CREDITOS"), QStringLiteral("COPIA 2 - CONTABILIDAD")};
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(captura.jobs().at(k).request.printer, QStringLiteral("Laser"));
            QVERIFY(textos(*captura.jobs().at(k).recorder).contains(leyendas[k]));
        }
    }

    // Format 6 on the series' form: every item moved by the section's FX and FY, the date line and the
    // total where the form has them, thirty lines on one page, and a cash sale's terms alone.
    void format6OnItsFormWithTheSeriesOffsets()
    {
        // The settings must be written before printing. FX is half a centimetre and FY is left
        // blank, which has to count as zero: the number, at 16 by 2.8 on the form, is expected at
        // 16.5 by 2.8. Matricial differs from the current printer set by init(), so the job's
        // printer proves that the series' setting was used.
        formato(QStringLiteral("A"), 6);
        Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("A"), QStringLiteral("FX"), QStringLiteral("0.5"));
        Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("A"), QStringLiteral("FY"), QString());
        Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("A"), QStringLiteral("PRNFACTURAS"), QStringLiteral("Matricial"));
        print::JobCapture captura;
        QVERIFY2(ImpresionRefacturacion::ImprimirFactura(QStringLiteral("A"), 1), qPrintable(mensajes.lastText()));
        QCOMPARE(captura.count(), 1);
        QCOMPARE(captura.jobs().front().request.printer, QStringLiteral("Matricial"));
        const print::Recorder& r = captura.last();
        guardar(r, QStringLiteral("refacturacion_formato6"));
        QCOMPARE(r.pageCount(), 1);
        const double fx = 0.5;
        cerca(texto(r, QStringLiteral("A-1")).pos, 16 + fx, 2.8, QStringLiteral("number"));
        cerca(texto(r, QStringLiteral("Guatemala 5 De Diciembre De 2026")).pos, 13 + fx, 4, QStringLiteral("date"));
        cerca(texto(r, QStringLiteral("CODIGO: 00001")).pos, 1.4 + fx, 6.4, QStringLiteral("code"));
        cerca(texto(r, QStringLiteral("Hora Operado: 10:20:30")).pos, 15.6 + fx, 8.4, QStringLiteral("made"));
        cerca(texto(r, QStringLiteral("DETERGENTE 1 BOLSA 1 KG")).pos, 5 + fx, 10.1, QStringLiteral("first line"));
        cerca(texto(r, QStringLiteral("DETERGENTE 30 BOLSA 1 KG")).pos, 5 + fx, 10.1 + 29 * 0.4, QStringLiteral("line 30"));
        cerca(texto(r, QStringLiteral("TOTAL...: ")).pos, 16 + fx, 22.7, QStringLiteral("total caption"));
        // The blanks between "Q." and the amount belong to the printed text, since the figure is
        // padded to a fixed width; the search has to include them.
        cerca(texto(r, QStringLiteral("Q.       450.00")).pos, 17.9 + fx, 22.7, QStringLiteral("total"));
        cerca(texto(r, QStringLiteral("CUATROCIENTOS CINCUENTA CON 00/100 QUETZALES")).pos, 1.3 + fx, 22.7, QStringLiteral("words"));
        // No days of credit: the payment kind alone.
        for (const QString& t : textos(r)) QVERIFY2(!t.endsWith(QLatin1String(" DIAS")), qPrintable(t));
    }
};

// Supplies main() for this test program. The include that follows brings in the meta-object code,
// which is needed because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(tst_RefacturacionImpresion)
#include "tst_RefacturacionImpresion.moc"
