// Re-invoicing's layouts of the earlier electronic scheme: format 53 sends the invoice document to the
// certifier (a recording stand-in), stores whatever came back and prints four sets; format 249 without
// FEL prints its four sets on the GFACE layout after the registration.
#include "base/ini.h"
#include "base/globales.h"
#include "db/recordset.h"
#include "db/statement.h"
#include "platform/printercontrol.h"
#include "print/capture.h"
#include "print/recorder.h"
#include "print/targets.h"
#include "printing/certificacion.h"
#include "printing/impresionrefacturacion.h"
#include "reprint/refacturacion_gface.h"
#include "reprint/registro.h"
#include "shell/conexion.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs one statement in the test database and hands back its result as text. Fixture writes ignore
// the return value, while checks such as registros() fold everything they want to compare into a
// single SQL value. Arguments are pasted into the statement as plain text, so a quote inside one
// would break it.
QString q(const QString& s)
{
    return testsupport::sql(s);
}

// Keeps each printed item as a separate string in recorded order. A contains() on this list
// therefore matches a whole item, not a part of one; checks on a phrase that may run over several
// items join the list with spaces first.
QStringList textos(const print::Recorder& r)
{
    QStringList t;
    for (const auto& i : r.texts()) t << i.text;
    return t;
}

// The pages as PNG and PDF under MV_SCREENSHOT_DIR, to be looked at.
void guardar(const print::Recorder& r, const QString& nombre)
{
    // Without the variable nothing is written, so a normal run leaves no files behind. With it,
    // the recording is replayed twice, once per surface, and both results show the same items the
    // assertions looked at.
    const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    print::ImageSurface imagen(r.pageSize(), 100);
    r.replay(imagen);
    imagen.finish();
    imagen.save(QDir(carpeta).filePath(nombre));
    print::PdfSurface pdf(QDir(carpeta).filePath(nombre + QStringLiteral(".pdf")), r.pageSize());
    r.replay(pdf);
    pdf.finish();
}

// The position in this list is the position of the print job: job 0 must carry ORIGINAL, job 3
// COPIA #3. cuatroCopias() depends on that order.
const QStringList kCopias{QStringLiteral("ORIGINAL"), QStringLiteral("COPIA #1"), QStringLiteral("COPIA #2"), QStringLiteral("COPIA #3")};

}  // namespace

// Both formats enter through ImpresionRefacturacion::ImprimirFactura, with enviar() standing where
// the certifier would be and print::JobCapture collecting the jobs. The database is built once and
// shared by all the tests, while init() resets the certifier, the messages, the stored answers and
// the series' format. Changes to the invoices themselves stay, which is why the tests divide the
// numbers 7 to 10 among themselves.
class tst_RefacturacionGface : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Collects the messages the code under test would show. It is cleared before each test and
    // each data row, so lastText() speaks of the current print only.
    testsupport::MessageRecorder mensajes;
    QStringList enviados;   // the documents the stand-in certifier received
    QString respuesta;      // and what it answers

    // The GFACE client: the documents it is sent, and what it answers; registrations answer `registra`.
    void enviar(std::function<bool(const QString& serie, int numero)> registra = {})
    {
        // One client serves two kinds of request, told apart by the document. An empty one is a
        // registration, as format 249 makes: it is answered by `registra`, or with false when none
        // was given, and leaves no trace in `enviados`. A filled one comes from format 53 and is
        // recorded. Its outcome flag is false even for an accepted invoice, so what gets stored
        // can only come from the answer's text.
        Impresion::FijarCertificador(Impresion::Preparacion::Gface, [this, registra](const Impresion::Solicitud& s) {
            if (s.documento.isEmpty()) return Impresion::Desenlace{registra && registra(s.serie, s.numero), {}};
            enviados << s.documento;
            return Impresion::Desenlace{false, respuesta};
        });
    }

    // The stored answers of one invoice as a single string, fields parted by "|" and records by "
    // / " in the order of idtabla. A second record for the same invoice would show up as an extra
    // part and fail the comparison.
    QString registros(const QString& serie, int numero)
    {
        // concat_ws leaves out NULL fields together with their separator, so a value stored as
        // NULL instead of "N/A" shortens the string and is noticed. With no matching rows
        // string_agg yields NULL, which the test of the unreadable invoice expects as an empty
        // string.
        return q(QStringLiteral("SELECT string_agg(concat_ws('|', resultado, descripcion, idsat, idseriesat, cae, pserie, pnodocumento, idusuario), "
                                "' / ' ORDER BY idtabla) FROM gface_registros WHERE tipodoc = 'FAC' AND serie = '%1' AND numero = %2")
                     .arg(serie)
                     .arg(numero));
    }

    // Each job must go to the given printer and carry its own legend and none of the other three.
    // A failing QCOMPARE returns from this helper only: the test is marked as failed, but its
    // caller carries on with the next statement.
    static void cuatroCopias(const print::JobCapture& captura, const QString& impresora)
    {
        // Checked first because the loop indexes jobs 0 to 3; on a different count the helper
        // returns before reaching them.
        QCOMPARE(captura.count(), 4);
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(captura.jobs().at(k).request.printer, impresora);
            const QStringList t = textos(*captura.jobs().at(k).recorder);
            for (int otra = 0; otra < 4; ++otra) QCOMPARE(t.contains(kCopias.at(otra)), otra == k);
        }
    }

private slots:
    // Runs once, ahead of all tests. The rows go in from the series to the invoices and then their
    // lines, and the user enters before anything is printed, since "factura1" is expected in the
    // document, in the stored answer and on the paper.
    void initTestCase()
    {
        testsupport::freshDatabase();
        // The blanks around the codes are deliberate: the document must show them trimmed, for
        // example ' FACE63 ' as FACE63. The ampersand in the branch name must come out as &amp;,
        // as this field is escaped and not wrapped in CDATA.
        q(QStringLiteral("UPDATE series_facturas SET formato = 53, eresolucion = ' 2026-5-123-4567 ', eserie = ' FACE63 ', "
                         "eempresa = '1', esucursal = 'CENTRO & NORTE', eoperacion = ' ONLINE ', egeneracion = ' O ' WHERE serie = 'A'"));
        q(QStringLiteral("INSERT INTO reimpresion_encabezados VALUES (53, 'DISTRIBUIDORA DE PRUEBA', 'SUCURSAL OCCIDENTE', "
                         "'4 CALLE 2-20 ZONA 3', 'QUETZALTENANGO, QUETZALTENANGO', 'TEL. 7777-0053', 'PATENTE 53-B')"));
        // Inserts the payee or overwrites an existing one, so the name expected in the promissory
        // clause does not depend on what the fresh database already holds.
        q(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('PagareBeneficiario', 'DISTRIBUIDORA DE PRUEBA, S.A.') "
                         "ON CONFLICT (parametro) DO UPDATE SET valor = EXCLUDED.valor"));
        // two lines; A-7 made from order PA-2, its customer's name and address need care in XML.
        // A registered invoice is sealed, so each registration below has an invoice of its own.
        q(QStringLiteral("INSERT INTO facturas_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idvendedor, idmoneda, "
                         "idtipopago, dias, vence, pimpuesto, subtotal, iva, total, saldo, serie_p, numero_p, idusuario) SELECT "
                         "'A', n, '2026-12-05 10:20:30', '00001', ' ESTRELLA & CIA ]]> S.A. ', ' 1234567-8 ', '5 AV. <ZONA 1>', '001', 'Q', "
                         "2, 30, '2027-01-04', 12, 116.07, 13.93, 130.00, 130.00, CASE WHEN n = 7 THEN 'PA' END, CASE WHEN n = 7 THEN 2 END, "
                         "'factura1' FROM generate_series(7, 10) AS n"));
        // The cross join gives each of the four invoices the same two lines. Their net amounts add
        // up to 26.79 + 89.29 = 116.08 and their tax to 3.21 + 10.71 = 13.92, a cent away from the
        // invoice's 116.07 and 13.93. The expected document has the latter pair, so its totals
        // must be taken from the invoice and not summed from the lines.
        q(QStringLiteral("INSERT INTO facturas_det (serie, numero, linea, idpresentacion, idarticulo, descripcion, presentacion, idlote, "
                         "idbodega, cantidad, precio, subtotal, iva, total) SELECT 'A', n, l.* FROM generate_series(7, 10) AS n CROSS JOIN (VALUES "
                         "(1, 1001, 'A001', 'DETERGENTE EN POLVO', 'BOLSA 1 KG', 1, '01', 2, 15, 26.79, 3.21, 30.00), "
                         "(2, 2001, 'A002', 'ACEITE VEGETAL', 'BOTELLA 1 LT', 4, '01', 5, 20, 89.29, 10.71, 100.00)) AS l"));
        // From here on the settings live in the temporary directory. The path must be set before
        // EscribirIni writes to it. Series A gets Laser as its invoice printer, and init() makes
        // Matricial the current one, so a job on Laser shows that the series' setting was
        // followed.
        testsupport::entrar(QStringLiteral("factura1"));
        Sesion::gRutaIni = dir.filePath(QStringLiteral("Vexa.ini"));
        qputenv("MV_CONFIG_DIR", dir.path().toUtf8());
        Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("A"), QStringLiteral("PRNFACTURAS"), QStringLiteral("Laser"));
        PrinterControl::FijarFuenteImpresoras([] { return QStringList{QStringLiteral("Laser"), QStringLiteral("Matricial")}; });
    }

    // Qt Test calls this before each test and each data row. It leaves no GFACE client installed,
    // so a test that needs one calls enviar() itself. The FEL parameter and the invoices are not
    // restored here.
    void init()
    {
        PrinterControl::FijarImpresoraActual(QStringLiteral("Matricial"));
        mensajes.clear();
        enviados.clear();
        respuesta.clear();
        reprint::Registrar();
        Impresion::FijarCertificador(Impresion::Preparacion::Gface, {});
        q(QStringLiteral("DELETE FROM gface_registros"));
        q(QStringLiteral("UPDATE series_facturas SET formato = 53 WHERE serie = 'A'"));
    }

    // The document as the certifier receives it: every element on its own line with its indent and CR LF,
    // the re-invoicing's constants, trimmed codes, the name and address in CDATA, the other texts escaped.
    void theInvoiceDocument()
    {
        // The rows are read with the same kind of query object the program uses, then passed
        // straight to DocumentoFactura. No certifier or printer takes part, so a failure here
        // concerns the text of the document alone.
        db::RecordSet filas;
        QVERIFY(Funciones::Consultar(db::Statement::opcion(QStringLiteral("xopGetFacturas"), QStringLiteral("09"))
                                         .text(QStringLiteral("Serie"), QStringLiteral("A"))
                                         .integer(QStringLiteral("Numero"), 7),
                                     filas));
        // The clock is handed in, and each reading takes one time off the list: 15:07:59 becomes
        // 03:07 PM in OPCIONAL9 and 15:08:00 becomes 03:08 PM in OPCIONAL10. The seconds are
        // dropped, not rounded. The list holds two times, so the builder may read the clock no
        // more than twice.
        QList<QDateTime> horas{QDateTime(QDate(2026, 12, 17), QTime(15, 7, 59)), QDateTime(QDate(2026, 12, 17), QTime(15, 8, 0))};
        const QString documento = RefacturacionGface::DocumentoFactura(filas, 7, QStringLiteral("factura1"), [&horas] { return horas.takeFirst(); });
        const QStringList esperado{
            "<FACTURA>",
            "    <ENCABEZADO>",
            "         <RESOLUCION>2026-5-123-4567</RESOLUCION>",
            "         <IDSERIE>FACE63</IDSERIE>",
            "         <NOFACTURA>7</NOFACTURA>",
            "         <MONEDA>GTQ</MONEDA>",
            "         <NOMBRECONTRIBUYENTE><![CDATA[ESTRELLA & CIA ]]]]><![CDATA[> S.A.]]></NOMBRECONTRIBUYENTE>",
            "         <DIRECCIONCONTRIBUYENTE><![CDATA[5 AV. <ZONA 1>]]></DIRECCIONCONTRIBUYENTE>",
            "         <FECHAEMISION>05/12/2026</FECHAEMISION>",
            "         <IVA>13.93</IVA>",
            "         <EXENTO>0.00</EXENTO>",
            "         <VALORNETO>116.07</VALORNETO>",
            "         <TOTAL>130.00</TOTAL>",
            "         <DESCUENTO>0.00</DESCUENTO>",
            "         <NITCONTRIBUYENTE>1234567-8</NITCONTRIBUYENTE>",
            "         <EMPRESA>1</EMPRESA>",
            "         <SUCURSAL>CENTRO &amp; NORTE</SUCURSAL>",
            "         <OPERACION>ONLINE</OPERACION>",
            "         <CAJA>999</CAJA>",
            "         <USUARIO>factura1</USUARIO>",
            "         <GENERACION>O</GENERACION>",
            "    </ENCABEZADO>",
            "    <OPCIONAL>",
            "        <OPCIONAL1>00001</OPCIONAL1>",
            "        <OPCIONAL2>PA-2</OPCIONAL2>",
            "        <OPCIONAL3></OPCIONAL3>",
            "        <OPCIONAL4></OPCIONAL4>",
            "        <OPCIONAL5></OPCIONAL5>",
            "        <OPCIONAL6></OPCIONAL6>",
            "        <OPCIONAL7>001</OPCIONAL7>",
            "        <OPCIONAL8>CONTADO EFECTIVO</OPCIONAL8>",
            "        <OPCIONAL9>03:07 PM</OPCIONAL9>",
            "        <OPCIONAL10>03:08 PM</OPCIONAL10>",
            "        <OPCIONAL11></OPCIONAL11>",
            "        <TOTAL_LETRAS>CIENTO TREINTA CON 00/100</TOTAL_LETRAS>",
            "    </OPCIONAL>",
            "    <DETALLE>",
            "    <LINEA>",
            "        <CANTIDAD>2.0000</CANTIDAD>",
            "        <METRICA>BOLSA 1 KG</METRICA>",
            "        <DESCRIPCION><![CDATA[DETERGENTE EN POLVO BRILLO]]></DESCRIPCION>",
            "        <PRECIOUNITARIO>15.000000</PRECIOUNITARIO>",
            "        <VALOR>30.00</VALOR>",
            "        <DETALLE1>A001</DETALLE1>",
            "        <DETALLE2>KG</DETALLE2>",
            "    </LINEA>",
            "    <LINEA>",
            "        <CANTIDAD>5.0000</CANTIDAD>",
            "        <METRICA>BOTELLA 1 LT</METRICA>",
            "        <DESCRIPCION><![CDATA[ACEITE VEGETAL DORADO]]></DESCRIPCION>",
            "        <PRECIOUNITARIO>20.000000</PRECIOUNITARIO>",
            "        <VALOR>100.00</VALOR>",
            "        <DETALLE1>A002</DETALLE1>",
            "        <DETALLE2>LT</DETALLE2>",
            "    </LINEA>",
            "    </DETALLE>",
            "</FACTURA>",
        };
        // The last line must be closed by CR LF too. Those two characters are then cut off,
        // because splitting with them in place would add an empty entry at the end and upset the
        // count.
        QVERIFY(documento.endsWith(QLatin1String("</FACTURA>\r\n")));
        const QStringList lineas = documento.chopped(2).split(QStringLiteral("\r\n"));
        // Lines are compared before the counts, up to the shorter list, so a missing or extra
        // element is reported at the first line that differs instead of as two bare numbers.
        for (qsizetype k = 0; k < std::min(lineas.size(), esperado.size()); ++k) QCOMPARE(lineas.at(k), esperado.at(k));
        QCOMPARE(lineas.size(), esperado.size());
        // Looks for a line feed that has no carriage return before it, which the split above would
        // leave hidden inside a line.
        QVERIFY(!documento.contains(QRegularExpression(QStringLiteral("[^\\r]\\n"))));
    }

    // The reader takes the first value between the tags, whatever their case, untouched; "N/A" otherwise.
    void readingAnswerValues_data()
    {
        // An empty element gives an empty string, while "N/A" means that no complete pair was
        // found. The opening tag has to match in full apart from its case, so one with an
        // attribute counts as absent, and a closing tag counts only after the opening one.
        // Entities stay as they are: &amp; is not turned into an ampersand.
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("valor");
        QTest::newRow("found") << "pCae" << "<a><pCae>ABC123</pCae></a>" << "ABC123";
        QTest::newRow("other case") << "pCae" << "<PCAE> x &amp; y </pcae>" << " x &amp; y ";
        QTest::newRow("first of two") << "pSerie" << "<pSerie>A</pSerie><pSerie>B</pSerie>" << "A";
        QTest::newRow("empty") << "pIdSat" << "<pIdSat></pIdSat>" << "";
        QTest::newRow("absent") << "pIdSat" << "<pCae>1</pCae>" << "N/A";
        QTest::newRow("no closing tag") << "pCae" << "<pCae>1" << "N/A";
        QTest::newRow("closing before opening") << "pCae" << "</pCae><pCae>" << "N/A";
        QTest::newRow("with attributes") << "pCae" << "<pCae x=\"1\">1</pCae>" << "N/A";
        QTest::newRow("no answer") << "pResultado" << "" << "N/A";
    }
    void readingAnswerValues()
    {
        QFETCH(QString, etiqueta);
        QFETCH(QString, texto);
        QFETCH(QString, valor);
        QCOMPARE(RefacturacionGface::ValorEtiqueta(etiqueta, texto), valor);
    }

    // Format 53 sends the invoice once, stores the seven values the answer has ("N/A" for the others) and
    // prints four sets on the series' printer whatever the certifier said; an authorization is kept on
    // the invoice.
    void format53RegistersStoresAndPrints_data()
    {
        // Each row has an invoice of its own, 8 to 10, because an authorization remains on the
        // invoice after the row ends. The "||" in the last column stands for three empty values,
        // meaning that a refusal or a missing answer leaves the invoice without authorization.
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("contestacion");
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QString>("cae");   // as the invoice keeps it afterwards
        QTest::newRow("registered") << 8 << "<soap:Body><RegistraFacturaResult><pResultado>true</pResultado><pDescripcion>OK</pDescripcion>"
                                       "<pIdSat>55</pIdSat><pIdSerieSat>FACE63</pIdSerieSat><PCAE>C4E-001</PCAE><pSerie>FACE63</pSerie>"
                                       "<pNoDocumento>63000007</pNoDocumento></RegistraFacturaResult></soap:Body>"
                                    << "true|OK|55|FACE63|C4E-001|FACE63|63000007|factura1" << "C4E-001|FACE63|63000007";
        QTest::newRow("refused") << 9 << "<pResultado>false</pResultado><pDescripcion>NIT INVALIDO</pDescripcion>"
                                 << "false|NIT INVALIDO|N/A|N/A|N/A|N/A|N/A|factura1" << "||";
        QTest::newRow("no answer") << 10 << "" << "N/A|N/A|N/A|N/A|N/A|N/A|N/A|factura1" << "||";
    }
    void format53RegistersStoresAndPrints()
    {
        QFETCH(int, numero);
        QFETCH(QString, contestacion);
        QFETCH(QString, guardado);
        QFETCH(QString, cae);
        respuesta = contestacion;
        enviar();
        print::JobCapture captura;
        QVERIFY2(ImpresionRefacturacion::ImprimirFactura(QStringLiteral("A"), numero), qPrintable(mensajes.lastText()));
        QCOMPARE(enviados.size(), 1);
        QVERIFY(enviados.front().startsWith(QLatin1String("<FACTURA>\r\n")));
        QCOMPARE(registros(QStringLiteral("A"), numero), guardado);
        // Here coalesce turns NULL into an empty text, since concat_ws would otherwise drop the
        // field and its separator, and an invoice without authorization would read as "" instead
        // of "||".
        QCOMPARE(q(QStringLiteral("SELECT concat_ws('|', coalesce(cae, ''), coalesce(serieface, ''), coalesce(dte, '')) FROM facturas_enc "
                                  "WHERE serie = 'A' AND numero = %1").arg(numero)),
                 cae);
        cuatroCopias(captura, QStringLiteral("Laser"));
        const QStringList t = textos(captura.last());
        for (const char* esperado : {"SUCURSAL OCCIDENTE", "PATENTE 53-B", "Guatemala, Sabado 5 de Diciembre del 2026",
                                     "CIENTO TREINTA CON 00/100 QUETZALES", "ACEITE VEGETAL", "LUNES 4 DE ENERO DEL 2027"})
            QVERIFY2(t.contains(QLatin1String(esperado)), qPrintable(t.join(QLatin1Char('|'))));
        // The clauses are searched in the joined text, so it does not matter where the layout
        // breaks them into separate items.
        const QString todo = t.join(QLatin1Char(' '));
        QVERIFY2(todo.contains(QStringLiteral("AL DIA LUNES 4 DE ENERO DEL 2027 SE SERVIRA(N)")), qPrintable(todo));
        QVERIFY2(todo.contains(QStringLiteral("A LA ORDEN DE DISTRIBUIDORA DE PRUEBA, S.A. EL VALOR TOTAL")), qPrintable(todo));
        // The month is matched as any three word characters, which keeps the check independent of
        // the language of its abbreviation. The time is the invoice's own, 10:20:30, not the
        // moment of printing.
        QVERIFY2(todo.contains(QRegularExpression(QStringLiteral("factura1  05-\\w{3}-2026 10:20:30 AM"))), qPrintable(todo));
        // The rows share one file name, so only the accepted invoice is saved.
        if (QTest::currentDataTag() == QLatin1String("registered")) guardar(captura.last(), QStringLiteral("refacturacion_formato53"));
    }

    // An invoice that cannot be read sends nothing, stores nothing and prints nothing, and says so.
    void format53WithoutTheInvoice()
    {
        // The client is installed and would record a document, so the empty `enviados` further
        // down shows that the print stopped before sending. Number 99 lies outside the invoices 7
        // to 10.
        enviar();
        q(QStringLiteral("UPDATE series_facturas SET formato = 53 WHERE serie = 'A'"));
        print::JobCapture captura;
        QVERIFY(!ImpresionRefacturacion::ImprimirFactura(QStringLiteral("A"), 99));
        QVERIFY(enviados.isEmpty());
        QCOMPARE(captura.count(), 0);
        QCOMPARE(registros(QStringLiteral("A"), 99), QString());
        QVERIFY2(mensajes.lastText().contains(QStringLiteral("A-99")), qPrintable(mensajes.lastText()));
    }

    // Format 249 without FEL: registered first, then four sets on the GFACE layout with the certifier's
    // series, number and resolution lines, the design's own logo and no stamp.
    void format249OnTheGfaceLayout()
    {
        q(QStringLiteral("UPDATE parametros SET valor = 'N' WHERE parametro = 'FEL'"));
        q(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('FEL', 'N') ON CONFLICT (parametro) DO UPDATE SET valor = 'N'"));
        q(QStringLiteral("UPDATE series_facturas SET formato = 249 WHERE serie = 'A'"));
        // The two resolution fields are expected on paper as one item joined by a space:
        // RESOLUCION 2026-5-123 DEL 1 AL 10000. Invoice 7 serves here because the format 53 rows,
        // which leave an authorization behind, use the other three.
        q(QStringLiteral("UPDATE facturas_enc SET serieface = 'FACE63', dte = '63000007', eres1 = 'RESOLUCION 2026-5-123', "
                         "eres2 = 'DEL 1 AL 10000' WHERE serie = 'A' AND numero = 7"));
        // The callback keeps a reference to this local list. The second enviar() below replaces
        // that callback before the list goes out of scope.
        QStringList registrados;
        enviar([&registrados](const QString& serie, int numero) {
            registrados << serie + QLatin1Char('-') + QString::number(numero);
            return true;
        });
        print::JobCapture captura;
        QVERIFY2(ImpresionRefacturacion::ImprimirFactura(QStringLiteral("A"), 7), qPrintable(mensajes.lastText()));
        QCOMPARE(registrados, QStringList{QStringLiteral("A-7")});
        cuatroCopias(captura, QStringLiteral("Laser"));
        const QStringList t = textos(captura.last());
        for (const char* esperado : {"FACE63", "63000007", "RESOLUCION 2026-5-123 DEL 1 AL 10000", "ACEITE VEGETAL"})
            QVERIFY2(t.contains(QLatin1String(esperado)), qPrintable(t.join(QLatin1Char('|'))));
        QVERIFY2(t.join(QLatin1Char(' ')).contains(QStringLiteral("A LA ORDEN DE DISTRIBUIDORA DE PRUEBA, S.A. ")), qPrintable(t.join(QLatin1Char('|'))));
        // Format 249 asks for its registration with an empty document; had it sent one, enviar()
        // would have kept it here.
        QVERIFY(enviados.isEmpty());
        guardar(captura.last(), QStringLiteral("refacturacion_formato249gface"));

        // Not registered: nothing prints.
        enviar([](const QString&, int) { return false; });
        // A capture of its own, so the four jobs of the accepted print are not counted against the
        // refused one.
        print::JobCapture otra;
        QVERIFY(!ImpresionRefacturacion::ImprimirFactura(QStringLiteral("A"), 7));
        QCOMPARE(otra.count(), 0);
        // init() does not touch this parameter, so the test itself sets it back to 'S' for
        // whatever runs afterwards.
        q(QStringLiteral("UPDATE parametros SET valor = 'S' WHERE parametro = 'FEL'"));
    }
};

QTEST_MAIN(tst_RefacturacionGface)
#include "tst_RefacturacionGface.moc"
