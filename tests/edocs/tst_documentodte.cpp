// The El Salvador document and its requests, built from fixture rows: member order, JSON types,
// arithmetic and rounding, and what stops a build.
#include "edocs/fixturassv.h"
#include "edocs/sv/documentodte.h"
#include "edocs/sv/solicitudessv.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using base::Decimal;
using sv::Json;

namespace {

// The result of leer is dereferenced unchecked, so the literal has to be a number in plain decimal
// form.
Decimal d(const char* t)
{
    return *Decimal::leer(QString::fromLatin1(t));
}

// Lets a test compare the written text rather than the value, because 3 and 3.0 are equal as JSON
// numbers but not as text. It takes an object as well, whose text then shows the order of its
// members.
QString numero(const Json& j)
{
    return QString::fromUtf8(sv::TextoJson(j));
}

QString dorado(const QString& caso)
{
    return QStringLiteral(MV_FIXTURES_DIR "/fesv/dte/") + caso + QStringLiteral(".json");
}

// Gives the message of the ErrorDTE that stopped the build, or an empty text when the document was
// built. Another exception is not caught here and fails the test that called.
QString error(const sv::DatosDTE& datos)
{
    try {
        sv::ConstruirDTE(datos);
    } catch (const sv::ErrorDTE& e) {
        return e.mensaje();
    }
    return {};
}

}  // namespace

// A test that needs a variation takes a fixture case, changes its own copy of the rows and builds
// that, so the tests do not depend on one another or on their order.
class tst_DocumentoDTE : public QObject {
    Q_OBJECT

private slots:
    // MV_DORADOS=escribir rewrites the files from the builder (to be read before committing).
    void eachTypeMatchesItsGoldenFile_data()
    {
        QTest::addColumn<QString>("caso");
        for (const QString& c : fixturassv::casos())
            QTest::newRow(qPrintable(c)) << c;
    }

    // Builds the case, writes it indented with a final line break and compares it with the file.
    // With MV_DORADOS=escribir the file is replaced and the test returns at once, so such a run
    // compares nothing and passes whatever the builder wrote.
    void eachTypeMatchesItsGoldenFile()
    {
        QFETCH(QString, caso);
        const QByteArray texto = sv::TextoJsonLegible(sv::ConstruirDTE(fixturassv::caso(caso))) + '\n';
        QFile f(dorado(caso));
        if (qEnvironmentVariable("MV_DORADOS") == QLatin1String("escribir")) {
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(texto);
            return;
        }
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(dorado(caso)));
        const QByteArray esperado = f.readAll();
        if (texto != esperado) {
            const QList<QByteArray> a = texto.split('\n'), b = esperado.split('\n');
            // Reports the first differing line only, numbered from 1, as QFAIL leaves the test.
            // value(i) gives an empty line past the end, so a text that is cut short is still
            // compared up to the end of the longer one.
            for (qsizetype i = 0; i < qMax(a.size(), b.size()); ++i)
                if (a.value(i) != b.value(i))
                    QFAIL(qPrintable(QStringLiteral("line %1: got '%2', expected '%3'")
                                         .arg(i + 1)
                                         .arg(QString::fromUtf8(a.value(i)), QString::fromUtf8(b.value(i)))));
        }
        // The compact text is the same document.
        QCOMPARE(sv::LeerJson(sv::TextoJson(sv::ConstruirDTE(fixturassv::caso(caso)))), sv::LeerJson(esperado));
    }

    void roundingIsHalfToEvenOnTheExactValue_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("r2");
        QTest::addColumn<QString>("r8");
        // 2.675 is 2.67499999... as a binary double: only the exact value rounds it up.
        QTest::newRow("2.675") << "2.675" << "2.68" << "2.67500000";
        // 2.665 is 266.5 hundredths, halfway between 266 and 267, and goes to the even 266, where
        // rounding halves up would give 2.67. The 2.675 above is 267.5 and goes to 268, also even.
        QTest::newRow("2.665") << "2.665" << "2.66" << "2.66500000";
        QTest::newRow("negative half") << "-2.675" << "-2.68" << "-2.67500000";
        QTest::newRow("over the half") << "2.6650001" << "2.67" << "2.66500010";
        // The same rule at eight places: 12345678.5 units of the last place go down to 12345678,
        // and the next row's 12345679.5 go up to 12345680. At two places both are plainly under
        // the half and give 0.12.
        QTest::newRow("eighth place, odd") << "0.123456785" << "0.12" << "0.12345678";
        QTest::newRow("eighth place, even") << "0.123456795" << "0.12" << "0.12345680";
        QTest::newRow("product of the price and the quantity") << "1.0050" << "1.00" << "1.00500000";
    }

    void roundingIsHalfToEvenOnTheExactValue()
    {
        QFETCH(QString, valor);
        QFETCH(QString, r2);
        QFETCH(QString, r8);
        const Decimal x = *Decimal::leer(valor);
        QCOMPARE(sv::R2(x).texto(), r2);
        QCOMPARE(sv::R8(x).texto(), r8);
    }

    void numbersAreWrittenAsPlainDecimals_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("texto");
        QTest::newRow("whole keeps its point") << "30" << "30.0";
        QTest::newRow("zero") << "0.00" << "0.0";
        QTest::newRow("trailing zeros") << "12.5000" << "12.5";
        QTest::newRow("small, no exponent") << "0.00001234" << "0.00001234";
        QTest::newRow("date and time as fourteen digits") << "20240305143000" << "20240305143000.0";
        // Seven digits before the point and eight after make fifteen, as many as a double is sure
        // to give back unchanged.
        QTest::newRow("fifteen significant digits") << "1234567.12345678" << "1234567.12345678";
        QTest::newRow("negative") << "-0.5" << "-0.5";
    }

    void numbersAreWrittenAsPlainDecimals()
    {
        QFETCH(QString, valor);
        QFETCH(QString, texto);
        QCOMPARE(numero(sv::Numero(*Decimal::leer(valor))), texto);
        QCOMPARE(numero(Json(3)), QStringLiteral("3"));
    }

    // Eight digits before the point and nine after make seventeen, more than a double is sure to
    // hold, so Numero throws rather than let the written amount differ from the computed one.
    void aNumberTheJsonCannotCarryExactlyStopsTheBuild()
    {
        QVERIFY_THROWS_EXCEPTION(sv::ErrorDTE, sv::Numero(d("12345678.123456789")));
    }

    // An exempt line and the totals use different prices: the line shows 4.005, while totalExenta
    // is 3.6. The amount to pay follows the second, 9.04 + 3.60 = 12.64; subTotal agrees with the
    // lines, 9.04 + 4.005 = 13.045, which the even rule brings to 13.04.
    void invoiceLineWithoutTaxIsExemptAtThePriceWithTax()
    {
        const Json j = sv::ConstruirDTE(fixturassv::caso(QStringLiteral("01_contado")));
        const Json& exenta = j["cuerpoDocumento"][1];
        // 3 x 1.335 with tax on the line, 3 x 1.20 without tax in the total.
        QCOMPARE(numero(exenta["ventaExenta"]), QStringLiteral("4.005"));
        QCOMPARE(numero(exenta["ventaGravada"]), QStringLiteral("0.0"));
        QCOMPARE(exenta.begin().key(), std::string("numItem"));
        QStringList orden;
        for (auto it = exenta.begin(); it != exenta.end(); ++it)
            orden << QString::fromStdString(it.key());
        // Counting from zero, these are members 9 to 11 of the item: a new member written before
        // them by the builder moves them and breaks this check.
        QCOMPARE(orden.mid(9, 3), (QStringList{"ventaExenta", "ventaGravada", "ventaNoSuj"}));
        QCOMPARE(numero(j["cuerpoDocumento"][0]["ventaGravada"]), QStringLiteral("9.04"));
        QCOMPARE(numero(j["resumen"]["totalExenta"]), QStringLiteral("3.6"));
        QCOMPARE(numero(j["resumen"]["totalGravada"]), QStringLiteral("9.04"));
        QCOMPARE(numero(j["resumen"]["subTotal"]), QStringLiteral("13.04"));
        QCOMPARE(numero(j["resumen"]["totalPagar"]), QStringLiteral("12.64"));
    }

    // Zero days is cash: condicionOperacion 1, code 01, and both plazo and periodo null. One day
    // or more is credit: condition 2, code 02, and periodo holding the days as a decimal, so that
    // 30 gives 30.0.
    void paymentFollowsTheCreditDays_data()
    {
        QTest::addColumn<QString>("dias");
        QTest::addColumn<int>("condicion");
        QTest::addColumn<QString>("pago");
        QTest::newRow("cash") << "0" << 1 << R"({"codigo":"01","montoPago":12.64,"plazo":null,"referencia":null,"periodo":null})";
        QTest::newRow("one day") << "1" << 2 << R"({"codigo":"02","montoPago":12.64,"plazo":"01","referencia":null,"periodo":1.0})";
        QTest::newRow("thirty days") << "30" << 2 << R"({"codigo":"02","montoPago":12.64,"plazo":"01","referencia":null,"periodo":30.0})";
    }

    void paymentFollowsTheCreditDays()
    {
        QFETCH(QString, dias);
        QFETCH(int, condicion);
        QFETCH(QString, pago);
        sv::DatosDTE datos = fixturassv::caso(QStringLiteral("01_contado"));
        datos.encabezado.poner(QStringLiteral("Dias"), dias);
        const Json j = sv::ConstruirDTE(datos);
        QCOMPARE(j["resumen"]["condicionOperacion"].get<int>(), condicion);
        // get converts a decimal such as 2.0 to int without complaint, so the JSON type is checked
        // apart.
        QVERIFY(j["resumen"]["condicionOperacion"].is_number_integer());
        QCOMPARE(j["resumen"]["pagos"].size(), size_t(1));
        QCOMPARE(numero(j["resumen"]["pagos"][0]), pago);
    }

    void creditNoteRepeatsTheTaxCreditInvoiceNumber()
    {
        const Json j = sv::ConstruirDTE(fixturassv::caso(QStringLiteral("05_nota_credito")));
        const std::string ccf = "0A1B2C3D-4E5F-4061-8293-A4B5C6D7E8F9";
        QCOMPARE(j["documentoRelacionado"][0]["numeroDocumento"].get<std::string>(), ccf);
        QCOMPARE(j["documentoRelacionado"][0]["fechaEmision"].get<std::string>(), std::string("2024-03-05"));
        for (const Json& item : j["cuerpoDocumento"])
            QCOMPARE(item["numeroDocumento"].get<std::string>(), ccf);
        // 2.665 to pay rounds to the even cent.
        QCOMPARE(numero(j["resumen"]["montoTotalOperacion"]), QStringLiteral("2.66"));
    }

    // The two amounts differ for this type: totalPagar is the net 100.0, while montoPago is 113.5,
    // with 13.5 of tax and perception on top.
    void exportInvoicePaysTaxAndPerceptionButTotalsTheNet()
    {
        const Json j = sv::ConstruirDTE(fixturassv::caso(QStringLiteral("11_exportacion")));
        QVERIFY(j["identificacion"].contains("motivoContigencia"));
        // contains looks for the exact key, so motivoContin is not found inside motivoContigencia
        // and its absence has to be asked for separately.
        QVERIFY(!j["identificacion"].contains("motivoContin"));
        QVERIFY(!j["receptor"].contains("direccion"));
        QCOMPARE(numero(j["resumen"]["totalPagar"]), QStringLiteral("100.0"));
        QCOMPARE(numero(j["resumen"]["pagos"][0]["montoPago"]), QStringLiteral("113.5"));
        QVERIFY(!j.contains("extension"));
    }

    void purchaseDocumentsHaveOneItemFromTheHeader_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::newRow("withholding receipt") << "07_retencion";
        QTest::newRow("excluded subject") << "14_sujeto_excluido";
    }

    void purchaseDocumentsHaveOneItemFromTheHeader()
    {
        QFETCH(QString, caso);
        sv::DatosDTE datos = fixturassv::caso(caso);
        // Item rows the database might answer are not theirs to read.
        datos.items << fixturassv::caso(QStringLiteral("01_contado")).items;
        QCOMPARE(sv::ConstruirDTE(datos)["cuerpoDocumento"].size(), size_t(1));
    }

    void noItemsGiveAnEmptyBodyAndZeroTotals()
    {
        sv::DatosDTE datos = fixturassv::caso(QStringLiteral("03_credito_30_dias"));
        datos.items.clear();
        // Percepcion is a header amount that clearing the items does not remove, so it is set to 0
        // for the totals to come out at zero.
        datos.encabezado.poner(QStringLiteral("Percepcion"), QStringLiteral("0"));
        const Json j = sv::ConstruirDTE(datos);
        // empty() is true of a null as well; is_array makes sure that the member is a list.
        QVERIFY(j["cuerpoDocumento"].is_array() && j["cuerpoDocumento"].empty());
        for (const char* m : {"totalExenta", "totalGravada", "montoTotalOperacion", "totalPagar"})
            QCOMPARE(numero(j["resumen"][m]), QStringLiteral("0.0"));
        QCOMPARE(j["resumen"]["totalLetras"].get<std::string>(), std::string("CERO CON 00/100"));
    }

    // Each row breaks one column of a fixture case, and the message must name that column. The
    // ivaRete1 row shows that type 14 needs this column too, so whatever supplies the header has
    // to give it for that type as well.
    void rowProblemsStopTheBuild_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("columna");
        QTest::addColumn<QString>("valor");   // "<falta>" removes it, "<nulo>" makes it Null
        QTest::addColumn<bool>("enItem");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("missing header column") << "03_credito_30_dias" << "reNrc" << "<falta>" << false
                                               << "Falta la columna reNrc en los datos del documento";
        QTest::newRow("column read for every type") << "14_sujeto_excluido" << "ivaRete1" << "<falta>" << false
                                                    << "Falta la columna ivaRete1 en los datos del documento";
        QTest::newRow("null text") << "01_contado" << "reMail" << "<nulo>" << false << "La columna reMail del documento no tiene valor";
        QTest::newRow("null in an item") << "01_contado" << "Descripcion" << "<nulo>" << true
                                         << "La columna Descripcion del documento no tiene valor";
        QTest::newRow("not a number") << "01_contado" << "Cantidad" << "2,5" << true << "La columna Cantidad del documento no es un numero: 2,5";
        QTest::newRow("days not whole") << "01_contado" << "Dias" << "1.5" << false
                                        << "La columna Dias del documento no es un numero entero: 1.5";
        QTest::newRow("not a date") << "05_nota_credito" << "FechaCCF" << "ayer" << false << "La columna FechaCCF del documento no es una fecha: ayer";
    }

    void rowProblemsStopTheBuild()
    {
        QFETCH(QString, caso);
        QFETCH(QString, columna);
        QFETCH(QString, valor);
        QFETCH(bool, enItem);
        QFETCH(QString, mensaje);
        sv::DatosDTE datos = fixturassv::caso(caso);
        // f refers into datos, so a change made through it reaches the build. Item problems go
        // into the last item, where a check of the first one alone would not find them.
        fel::Fila& f = enItem ? datos.items.last() : datos.encabezado;
        // A column is left out by building the header again from the fixture's JSON. It is taken
        // out of both the case's header and the issuer's data, since fila is given the two and
        // either may hold it. This branch replaces the header whatever enItem says, so the missing
        // mark goes only with header rows.
        if (valor == QLatin1String("<falta>")) {
            fel::Fila sin;
            const QJsonObject todo = fixturassv::fixtures();
            QJsonObject o = todo[QStringLiteral("casos")][caso][QStringLiteral("encabezado")].toObject();
            o.remove(columna);
            QJsonObject emisor = todo[QStringLiteral("emisor")].toObject();
            emisor.remove(columna);
            datos.encabezado = fixturassv::fila(o, emisor);
        } else {
            f.poner(columna, valor == QLatin1String("<nulo>") ? std::nullopt : std::optional<QString>(valor));
        }
        QCOMPARE(error(datos), mensaje);
    }

    void unknownTypeCannotBeBuilt()
    {
        // The rows come from a type 03 case, so the type is the only thing wrong.
        // SolicitudRecepcion treats 06 differently: it leaves out the version and goes on.
        sv::DatosDTE datos = fixturassv::caso(QStringLiteral("03_credito_30_dias"));
        datos.tipo = QStringLiteral("06");
        QCOMPARE(error(datos), QStringLiteral("Tipo de documento no valido: 06"));
    }

    void signingRequestCarriesTheDocumentInOrder()
    {
        const Json doc = sv::ConstruirDTE(fixturassv::caso(QStringLiteral("07_retencion")));
        const QByteArray s = sv::SolicitudFirma(QStringLiteral("06140101901012"), QStringLiteral("clave\"secreta"), doc);
        QVERIFY(s.startsWith("{\"nit\":\"06140101901012\",\"activo\":true,\"passwordPri\":\"clave\\\"secreta\",\"dteJson\":{\"identificacion\":{\"version\":1,"));
        QCOMPARE(sv::LeerJson(s)["dteJson"], doc);
        const QByteArray oculta = sv::OcultarMiembros(s);
        QVERIFY(oculta.contains(R"("passwordPri":"********")"));
        // The password has an escaped quote in the middle. Masking that stopped at the first quote
        // would leave the word secreta in the text, so this check shows that the whole value is
        // covered.
        QVERIFY(!oculta.contains("secreta"));
        QVERIFY(oculta.contains(R"("totalIVAretenido":1.5)"));
    }

    // Types 03, 04 and 05 go with version 3, and types 01, 07, 11 and 14 with version 1. The
    // expected fragment holds its own comma, so the empty one for 06 means that the member is
    // absent, not null.
    void receptionRequestVersionFollowsTheType_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("version");
        QTest::newRow("03") << "03" << R"("version":3,)";
        QTest::newRow("04") << "04" << R"("version":3,)";
        QTest::newRow("05") << "05" << R"("version":3,)";
        QTest::newRow("01") << "01" << R"("version":1,)";
        QTest::newRow("07") << "07" << R"("version":1,)";
        QTest::newRow("11") << "11" << R"("version":1,)";
        QTest::newRow("14") << "14" << R"("version":1,)";
        QTest::newRow("other type") << "06" << "";
    }

    void receptionRequestVersionFollowsTheType()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, version);
        const QByteArray r = sv::SolicitudRecepcion(QStringLiteral("00"), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), tipo, tipo,
                                                    QStringLiteral("a.b.c"), QStringLiteral("ID-1"));
        // idEnvio is the date and time given, as one number: 5 March 2024, 14:07:09 gives
        // 20240305140709, each part padded to its width, and it is written with .0 as a decimal.
        QCOMPARE(QString::fromUtf8(r), QStringLiteral(R"({"ambiente":"00","idEnvio":20240305140709.0,%1"tipoDte":"%2","documento":"a.b.c","codigoGeneracion":"ID-1"})")
                                           .arg(version, tipo));
    }

    // Two codes must not be swapped: idAnulacion names the event itself in identificacion, and
    // idDocumento names the document being voided in documento. One user fills both the
    // responsible and the requesting person in motivo, and motivoAnulacion goes out as null with
    // tipoAnulacion 2.
    void invalidationEventNamesItsOwnCodeAndTheDocuments()
    {
        sv::DatosAnulacion a;
        a.ambiente = QStringLiteral("00");
        a.idAnulacion = QStringLiteral("ANU-1");
        a.fechaAnulacion = QDateTime(QDate(2024, 3, 6), QTime(17, 0, 5));
        a.idDocumento = QStringLiteral("DOC-1");
        a.fecha = QDateTime(QDate(2024, 3, 5), QTime(9, 30));
        a.iva = d("0.45");
        a.usNombre = QStringLiteral("ANA");
        a.usTipo = QStringLiteral("13");
        a.usNumero = QStringLiteral("01234567-8");
        const Json e = sv::EventoAnulacion(a);
        QCOMPARE(e["identificacion"]["codigoGeneracion"].get<std::string>(), std::string("ANU-1"));
        QCOMPARE(e["identificacion"]["version"].get<int>(), 2);
        QCOMPARE(e["documento"]["codigoGeneracion"].get<std::string>(), std::string("DOC-1"));
        QCOMPARE(numero(e["identificacion"]), QStringLiteral(R"({"version":2,"ambiente":"00","codigoGeneracion":"ANU-1","fecAnula":"2024-03-06","horAnula":"17:00:05"})"));
        QCOMPARE(numero(e["documento"]["montoIva"]), QStringLiteral("0.45"));
        QCOMPARE(numero(e["motivo"]), QStringLiteral(R"({"tipoAnulacion":2,"motivoAnulacion":null,"nombreResponsable":"ANA","tipDocResponsable":"13",)"
                                                     R"("numDocResponsable":"01234567-8","nombreSolicita":"ANA","tipDocSolicita":"13","numDocSolicita":"01234567-8"})"));
        QCOMPARE(QString::fromUtf8(sv::SolicitudAnulacion(QStringLiteral("00"), a.fechaAnulacion, QStringLiteral("x.y.z"))),
                 QStringLiteral(R"({"ambiente":"00","idEnvio":20240306170005.0,"version":2,"documento":"x.y.z"})"));
    }

    // The columns are the questions a caller asks of an answer, not its raw fields. A signature
    // needs a body that is text and not empty; a body that is an object with a token is an
    // authentication. PROCESADO without a seal does not count as processed, and the duplicate is a
    // rejection with codigoMsg 004. Text that is not JSON answers no to all four and throws
    // nothing.
    void answersAreReadAsTheServicesWriteThem_data()
    {
        QTest::addColumn<QByteArray>("cuerpo");
        QTest::addColumn<bool>("firma");
        QTest::addColumn<bool>("autenticado");
        QTest::addColumn<bool>("procesado");
        QTest::addColumn<bool>("duplicado");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("signed") << QByteArray(R"({"status":"OK","body":"a.b.c"})") << true << false << false << false << "";
        QTest::newRow("signed, empty body") << QByteArray(R"({"status":"OK","body":""})") << false << false << false << false << "";
        QTest::newRow("signer error") << QByteArray(R"({"status":"ERROR","body":{"codigo":"809","mensaje":["Clave invalida"]}})") << false << false
                                      << false << false << "Clave invalida";
        QTest::newRow("token") << QByteArray(R"({"status":"OK","body":{"user":"u","token":"Bearer x.y"}})") << false << true << false << false << "";
        QTest::newRow("accepted") << QByteArray(R"({"estado":"PROCESADO","selloRecibido":"2024ABC"})") << false << false << true << false << "";
        QTest::newRow("accepted without a seal") << QByteArray(R"({"estado":"PROCESADO","selloRecibido":null})") << false << false << false
                                                 << false << "";
        QTest::newRow("duplicate") << QByteArray(R"({"estado":"RECHAZADO","codigoMsg":"004","observaciones":["YA EXISTE"]})") << false << false
                                   << false << true << "YA EXISTE";
        QTest::newRow("not json") << QByteArray("<html>") << false << false << false << false << "";
    }

    void answersAreReadAsTheServicesWriteThem()
    {
        QFETCH(QByteArray, cuerpo);
        QFETCH(bool, firma);
        QFETCH(bool, autenticado);
        QFETCH(bool, procesado);
        QFETCH(bool, duplicado);
        QFETCH(QString, mensaje);
        const sv::RespuestaSV r = sv::LeerRespuesta(cuerpo);
        QCOMPARE(r.firmaValida(), firma);
        QCOMPARE(r.autenticado(), autenticado);
        QCOMPARE(r.procesado(), procesado);
        QCOMPARE(r.duplicado(), duplicado);
        QCOMPARE(r.mensaje, mensaje);
    }

    // The whole query is masked, not only pwd, and a user and password before the host are
    // dropped. The mask is added even to an address without a query, as /x shows. In the body
    // below only the token is covered and the user stays readable.
    void credentialsInAnAddressAreMasked()
    {
        QCOMPARE(sv::OcultarCredenciales(QStringLiteral("https://api.test:8443/seguridad/auth?user=061401&pwd=s3creta")),
                 QStringLiteral("https://api.test:8443/seguridad/auth?********"));
        QCOMPARE(sv::OcultarCredenciales(QStringLiteral("http://u:p@127.0.0.1/x")), QStringLiteral("http://127.0.0.1/x?********"));
        QCOMPARE(sv::OcultarMiembros(R"({"status":"OK","body":{"user":"u","token":"Bearer x.y"}})"),
                 QByteArray(R"({"status":"OK","body":{"user":"u","token":"********"}})"));
    }
};

QTEST_MAIN(tst_DocumentoDTE)
#include "tst_documentodte.moc"
