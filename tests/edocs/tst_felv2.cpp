// FEL certification, void and receptor look-up against the certifier simulator and the test database.
#include "base/ini.h"
#include "base/globales.h"
#include "db/respuesta.h"
#include "edocs/esquemasfel.h"
#include "edocs/fel/felv2.h"
#include "edocs/fel/solicitudesfel.h"
#include "edocs/fixturasfel.h"
#include "edocs/simuladorfel.h"
#include "shell/conexion.h"
#include "shell/zjson.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <thread>

namespace {

// Drives certification, voiding and receptor look-up end to end, with the test database on one
// side and a certifier simulator on the other. A typical case creates or picks a document, may
// plant a fault in one simulator endpoint, calls FelV2, then checks four places: the return code,
// the message boxes, the document's row and the requests the simulator received. The simulator and
// the messages are reset before each case, while the database is built once and carries its rows
// from case to case. Later cases build on what earlier ones stored, so the order of the slots
// matters.
const char* kSecretos[] = {"prueba-llave-certificador-0001", "prueba-llave-firma-0002"};
const QString kOtraSesion = QStringLiteral("El documento se esta certificando en otra sesion, intente de nuevo");

QString sql(const QString& s)
{
    return testsupport::sql(s);
}

// A fresh uncertified invoice of series FEL for customer 00010, copied from FEL-2; its number.
int nuevaFactura()
{
    // Taking the highest number plus one gives each call its own invoice, so cases don't meet one
    // another's log rows, claims or status. With FEL-11 as the highest, the next invoice is
    // FEL-12.
    const int n = sql(QStringLiteral("SELECT max(numero) + 1 FROM facturas_enc WHERE serie = 'FEL'")).toInt();
    // The column list leaves out idfel, estadofel, cae and xmlcertificado, so the copy takes the
    // table's defaults for them whatever state FEL-2 is in. The cases count on that: a fresh
    // invoice reads as status 0 with no authorization, and its idfel serves as the identifier sent
    // to the certifier.
    sql(QStringLiteral("INSERT INTO facturas_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idvendedor, idmoneda, "
                       "idtipopago, dias, vence, pimpuesto, subtotal, iva, total, saldo, idusuario, tipodte) "
                       "SELECT serie, %1, fecha, idcliente, tnombre, tnit, tdireccion, idvendedor, idmoneda, idtipopago, dias, vence, "
                       "pimpuesto, subtotal, iva, total, saldo, idusuario, tipodte FROM facturas_enc WHERE serie = 'FEL' AND numero = 2")
            .arg(n));
    // The lines keep their line numbers and amounts, so they still add up to the totals copied
    // into the header.
    sql(QStringLiteral("INSERT INTO facturas_det (serie, numero, linea, idpresentacion, idarticulo, descripcion, presentacion, idlote, "
                       "idbodega, cantidad, precio, subtotal, iva, total, costo) SELECT serie, %1, linea, idpresentacion, idarticulo, "
                       "descripcion, presentacion, idlote, idbodega, cantidad, precio, subtotal, iva, total, costo FROM facturas_det "
                       "WHERE serie = 'FEL' AND numero = 2")
            .arg(n));
    return n;
}

QString factura(int numero, const char* columna)
{
    // The cast to text lets one helper read columns of different types, and coalesce turns a null
    // into an empty string. The column name is spliced into the statement as an identifier, so
    // pass a plain column name, not a value.
    return sql(QStringLiteral("SELECT coalesce(%1::text, '') FROM facturas_enc WHERE serie = 'FEL' AND numero = %2").arg(QLatin1String(columna)).arg(numero));
}

// The last stored outcome of a document: "resultado|descripcion".
QString ultimoGuardado(const QString& tipo, const QString& serie, int numero, const QString& paso = QStringLiteral("CER"))
{
    // Rows marked 'enviado' are skipped because they record that a request went out, not how it
    // ended. The highest idtabla is the newest row, which matters when a failure is followed by a
    // retry. paso separates the two histories of one document: CER for certification, ANU for
    // voiding.
    return sql(QStringLiteral("SELECT coalesce(resultado || '|' || descripcion, '') FROM edocs_bitacora WHERE tipodoc = '%1' AND serie = '%2' "
                              "AND numero = %3 AND paso = '%4' AND resultado <> 'enviado' ORDER BY idtabla DESC LIMIT 1")
                   .arg(tipo, serie)
                   .arg(numero)
                   .arg(paso));
}

int cuenta(const QString& endpoint)
{
    // Counts the requests since the last reset, so a case can prove that a step sent nothing or
    // that a repeated call added nothing.
    return int(simuladorfel::peticiones(endpoint).size());
}

QByteArray documentoEnviado(int i = -1)
{
    // The document is read from the signing request, where it travels as Base64 in the member
    // archivo. Without an index the newest one is taken; in a case that certifies and then voids,
    // index 0 is the certification's document and index 1 the void's.
    const QJsonArray firmas = simuladorfel::peticiones(QStringLiteral("firma"));
    const QJsonValue p = firmas[i < 0 ? firmas.size() - 1 : i];
    return QByteArray::fromBase64(p[QStringLiteral("cuerpo")][QStringLiteral("archivo")].toString().toLatin1());
}

QPlainTextEdit* caja(const char* nombre)
{
    // The boxes are found by object name, so renaming one in the window breaks the cases at run
    // time and not when compiling.
    return zJSON::instancia()->findChild<QPlainTextEdit*>(QLatin1String(nombre));
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, on one object. The special
// invoice has to be voided before its stored outcome is tested, and the case that searches the
// exchange log for secrets has to come last, because it reads what the others left there. Put a
// new case that talks to the certifier before that one.
class tst_FelV2 : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    // Holds the ini file of the run and the files the debug window exports. The folder goes away
    // with the test object, so nothing outlives the run.
    QTemporaryDir dir;

    // Writes to the file named by Sesion::gRutaIni, so initTestCase has to point that at the
    // temporary folder before this is first called.
    void depuracion(const char* valor)
    {
        Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("FEL"), QStringLiteral("DEBUG"), QLatin1String(valor));
    }
    // Returns the texts in the order they were shown. Comparing the whole list checks the wording,
    // the order and the number of boxes at once.
    QStringList textos() const
    {
        QStringList t;
        for (const auto& b : messages.boxes)
            t << b.text;
        return t;
    }

private slots:
    // Runs once, before the first init. The database has to exist before the company is loaded and
    // the user logs in, and the ini path has to be set before init writes the DEBUG entry.
    void initTestCase()
    {
        testsupport::freshDatabase();
        fixturasfel::cargarEmpresa();
        testsupport::entrar(QStringLiteral("factura1"));
        Sesion::gRutaIni = dir.filePath(QStringLiteral("Vexa.ini"));
        // Short time-outs: a fault costs seconds, not minutes.
        www::setTiemposHttp({2000, 3000});
        // Points the four service addresses at the simulator, so signing, certification and
        // receptor look-ups stay on this machine. A case that changes one of them has to put it
        // back, since this isn't repeated between cases.
        sql(QStringLiteral("UPDATE parametros SET valor = '%1' WHERE parametro IN ('FelFirmador', 'FelCertificador', 'FelReceptores', "
                           "'FelServicios')")
                .arg(simuladorfel::base()));
        Sesion::gIdAgencia = QStringLiteral("gt");
    }

    // Runs before each case and again before each data row. That is why the cases can read request
    // 0 as their own first request and expect exactly one certified document.
    void init()
    {
        // The reset comes first and the credentials are set after it, so each case starts with the
        // same accepted keys and no requests carried over.
        simuladorfel::reiniciar();
        // The certifier knows the installation's credentials: any other is refused.
        simuladorfel::credenciales({{QStringLiteral("usuario"), QStringLiteral("EMISOR_PRUEBA")},
                                    {QStringLiteral("llave"), QLatin1String(kSecretos[0])},
                                    {QStringLiteral("alias"), QStringLiteral("EMISOR_PRUEBA_FIRMA")},
                                    {QStringLiteral("llave_firma"), QLatin1String(kSecretos[1])}});
        messages.clear();
        // A case that needs the debug window turns this on for itself; setting it back here keeps
        // the choice from leaking into the next case.
        depuracion("0");
        Sesion::gIdUsuario = QStringLiteral("factura1");
        // The window is one shared instance that a previous case may have left open. Hiding it
        // makes the later visibility checks speak for the current case. The pointer is tested
        // because the window may not exist yet.
        if (zJSON* w = zJSON::instancia())
            w->hide();
    }

    // The comparison is made on raw bytes because order is the point. QJsonObject keeps its
    // members sorted by key, so comparing parsed objects would accept a wrong order.
    void requestsListMembersInTheCertifiersOrder()
    {
        // The last argument says whether the document is a void: true is written as the text "S",
        // not as a JSON boolean. An ordinary certification is checked further down to carry "N".
        QCOMPARE(fel::SolicitudFirma(QStringLiteral("k"), QStringLiteral("QQ=="), QStringLiteral("id"), QStringLiteral("a"), true),
                 QByteArray(R"({"llave":"k","archivo":"QQ==","codigo":"id","alias":"a","es_anulacion":"S"})"));
        QCOMPARE(fel::SolicitudCertificacion(QStringLiteral("123"), QStringLiteral("c@d.test"), QStringLiteral("QQ==")),
                 QByteArray(R"({"nit_emisor":"123","correo_copia":"c@d.test","xml_dte":"QQ=="})"));
        QCOMPARE(fel::SolicitudReceptor(QStringLiteral("u"), QStringLiteral("k"), QStringLiteral("12345")),
                 QByteArray(R"({"emisor_codigo":"u","emisor_clave":"k","nit_consulta":"12345"})"));
        // Masking has to reach nested objects: emisor_clave sits one level down and is still
        // replaced, while its neighbour n keeps its value. The mask has a fixed length, so it
        // doesn't tell how long the key was.
        QCOMPARE(fel::OcultarMiembros(R"({"llave":"k","a":{"emisor_clave":"x","n":1}})"),
                 QByteArray(R"({"llave":"********","a":{"emisor_clave":"********","n":1}})"));
    }

    // The first two rows give the same kind of answer in different JSON types, true against "true"
    // and a number against text, and both have to read alike. The last two are not JSON objects at
    // all and have to come out as a plain refusal with no number and no errors.
    void answersAreReadAsText_data()
    {
        QTest::addColumn<QByteArray>("cuerpo");
        QTest::addColumn<bool>("cierto");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QStringList>("errores");
        // The number has to keep all its digits as text: 3456789, not a rounded form with an
        // exponent.
        QTest::newRow("boolean and number") << QByteArray(R"({"resultado":true,"numero":3456789})") << true << "3456789" << QStringList();
        QTest::newRow("text") << QByteArray(R"({"resultado":"true","numero":"12"})") << true << "12" << QStringList();
        QTest::newRow("refusal") << QByteArray(R"({"resultado":false,"descripcion_errores":[{"mensaje_error":"a"},{"mensaje_error":"b"}]})")
                                 << false << "" << QStringList{"a", "b"};
        QTest::newRow("no errors member") << QByteArray(R"({"resultado":false})") << false << "" << QStringList();
        QTest::newRow("not json") << QByteArray("<html>") << false << "" << QStringList();
        QTest::newRow("json array") << QByteArray("[true]") << false << "" << QStringList();
    }

    void answersAreReadAsText()
    {
        QFETCH(QByteArray, cuerpo);
        QFETCH(bool, cierto);
        QFETCH(QString, numero);
        QFETCH(QStringList, errores);
        const fel::RespuestaFel r = fel::LeerRespuesta(cuerpo);
        QCOMPARE(r.cierto(), cierto);
        QCOMPARE(r.numero, numero);
        QCOMPARE(r.errores, errores);
    }

    void certifiesAnInvoiceOnceAndTheLayoutReadsIt()
    {
        const int n = nuevaFactura();
        const QString idFel = factura(n, "idfel");
        // The codes are -1 for success and 0 for failure. They are wrapped in short because
        // QCOMPARE wants both sides to have the same type.
        QCOMPARE(FelV2::CertificarDocumento(QStringLiteral("FAC"), QStringLiteral("FEL"), n, 0), short(-1));
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(textos().join(QLatin1Char('|'))));

        // The simulator files its certificates under the identifier it was sent, so finding one
        // under idFel already shows that the invoice's own identifier was used.
        const QJsonObject certificado = simuladorfel::estado()[QStringLiteral("certificados")].toObject()[idFel].toObject();
        QVERIFY(!certificado.isEmpty());
        QCOMPARE(factura(n, "estadofel"), QStringLiteral("1"));
        // What the layouts read back.
        const QString autorizacion = sql(QStringLiteral("SELECT \"Cae\" || '|' || \"IdSerieSat\" || '|' || \"IdSat\" FROM xopgetfelv2_2('FEL', %1) LIMIT 1").arg(n));
        // The simulator's number arrives as a JSON double. It goes through qint64 first because
        // QString::number on a double keeps six significant digits by default, so 3456789 would
        // become 3.45679e+06 and never match the stored text.
        QCOMPARE(autorizacion, certificado[QStringLiteral("uuid")].toString() + QLatin1Char('|') + certificado[QStringLiteral("serie")].toString()
                                   + QLatin1Char('|') + QString::number(qint64(certificado[QStringLiteral("numero")].toDouble())));
        QVERIFY(!factura(n, "xmlcertificado").isEmpty());
        QCOMPARE(ultimoGuardado(QStringLiteral("FAC"), QStringLiteral("FEL"), n), QStringLiteral("true|Documento certificado"));

        // The requests: one identifier for the document, the installation's credentials, a valid document.
        const QJsonObject firma = simuladorfel::peticiones(QStringLiteral("firma"))[0][QStringLiteral("cuerpo")].toObject();
        QCOMPARE(firma[QStringLiteral("codigo")].toString(), idFel);
        QCOMPARE(firma[QStringLiteral("alias")].toString(), QStringLiteral("EMISOR_PRUEBA_FIRMA"));
        QCOMPARE(firma[QStringLiteral("es_anulacion")].toString(), QStringLiteral("N"));
        // The identifier and the user travel in the HTTP headers, while the issuer's NIT and the
        // copy address are in the body. The two halves are checked separately for that reason.
        const QJsonObject cert = simuladorfel::peticiones(QStringLiteral("certificacion"))[0].toObject();
        QCOMPARE(cert[QStringLiteral("cabeceras")][QStringLiteral("identificador")].toString(), idFel);
        QCOMPARE(cert[QStringLiteral("cabeceras")][QStringLiteral("usuario")].toString(), QStringLiteral("EMISOR_PRUEBA"));
        QCOMPARE(cert[QStringLiteral("cuerpo")][QStringLiteral("nit_emisor")].toString(), QStringLiteral("12345678"));
        QCOMPARE(cert[QStringLiteral("cuerpo")][QStringLiteral("correo_copia")].toString(), QStringLiteral("copias@prueba.test"));
        // The validator returns an empty text when the document passes and the reason when it
        // doesn't, so the reason can be printed with the failure.
        const QString falla = esquemasfel::validarDocumento(documentoEnviado());
        QVERIFY2(falla.isEmpty(), qPrintable(falla));

        // Certified: a second call sends nothing.
        QCOMPARE(FelV2::CertificarDocumento(QStringLiteral("FAC"), QStringLiteral("FEL"), n, 0), short(-1));
        // Both counts still include the first call's single request, so the second call must have
        // found the stored status and returned success from it.
        QCOMPARE(cuenta(QStringLiteral("firma")), 1);
        QCOMPARE(cuenta(QStringLiteral("certificacion")), 1);
    }

    // Each row brings its own status query because the documents don't share a table: invoices are
    // keyed by series and number, the credit note by idncr alone, with an empty series. The rows
    // name fixed documents, and certifying them changes the database for the rest of the run.
    void everyKindOfDocumentTheDatabaseHoldsCertifies_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("serie");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("estado");
        QTest::newRow("exempt export exchange bill") << "FAC" << "FCAM" << 1 << "SELECT estadofel FROM facturas_enc WHERE serie = 'FCAM' AND numero = 1";
        QTest::newRow("name XML escapes") << "FAC" << "FEL" << 10 << "SELECT estadofel FROM facturas_enc WHERE serie = 'FEL' AND numero = 10";
        QTest::newRow("receptor by CUI") << "FAC" << "FEL" << 11 << "SELECT estadofel FROM facturas_enc WHERE serie = 'FEL' AND numero = 11";
        QTest::newRow("credit note") << "NCDA" << "" << 1 << "SELECT estadofel FROM ventasnotacredito WHERE idncr = 1";
    }

    void everyKindOfDocumentTheDatabaseHoldsCertifies()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, serie);
        QFETCH(int, numero);
        QFETCH(QString, estado);
        QCOMPARE(FelV2::CertificarDocumento(tipo, serie, numero, 0), short(-1));
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(textos().join(QLatin1Char('|'))));
        QCOMPARE(sql(estado), QStringLiteral("1"));
        const QString falla = esquemasfel::validarDocumento(documentoEnviado());
        QVERIFY2(falla.isEmpty(), qPrintable(falla));
    }

    // Passing -1 as the last argument asks for a preview. The result is 0 although nothing failed,
    // so a caller can't take that value alone as an error.
    void previewSendsAndStoresNothing()
    {
        const int n = nuevaFactura();
        // The row count is taken first and compared afterwards, since the log already holds what
        // earlier cases wrote.
        const QString antes = sql(QStringLiteral("SELECT count(*) FROM edocs_bitacora"));
        QCOMPARE(FelV2::CertificarDocumento(QStringLiteral("FAC"), QStringLiteral("FEL"), n, -1), short(0));
        QCOMPARE(cuenta(QStringLiteral("firma")), 0);
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM edocs_bitacora")), antes);
        QVERIFY(zJSON::instancia()->isVisible());
        QVERIFY(caja("txtXML")->toPlainText().contains(QLatin1String("<dte:GTDocumento")));
        // The preview shows the signing request, which carries the signing key. The check
        // therefore looks for the mask and also for the absence of kSecretos[1]. The blank after
        // the colon comes from the window's layout; the request itself has none.
        QVERIFY(caja("jsonE")->toPlainText().contains(QLatin1String("\"llave\": \"********\"")));
        QVERIFY(!caja("jsonE")->toPlainText().contains(QLatin1String(kSecretos[1])));
        QVERIFY(caja("jsonR")->toPlainText().isEmpty());
        // A preview claims nothing: the document certifies at once afterwards.
        QCOMPARE(FelV2::CertificarDocumento(QStringLiteral("FAC"), QStringLiteral("FEL"), n, 0), short(-1));
    }

    // The document type belongs to the customer, not to the invoice, so the case changes customer
    // 00010 to make its invoice unacceptable.
    void documentTheCertifierCannotTakeIsNeverSent()
    {
        const int n = nuevaFactura();
        sql(QStringLiteral("INSERT INTO fe_tipos_documento VALUES ('PAS', 'PASAPORTE') ON CONFLICT DO NOTHING"));
        sql(QStringLiteral("UPDATE clientes SET feidtipodocumento = 'PAS' WHERE idcliente = '00010'"));
        // The result is kept in a variable and the customer is restored before anything is
        // compared. A failing QCOMPARE leaves the function at once, and customer 00010 would then
        // spoil the invoices of the cases that follow.
        const short r = FelV2::CertificarDocumento(QStringLiteral("FAC"), QStringLiteral("FEL"), n, 0);
        sql(QStringLiteral("UPDATE clientes SET feidtipodocumento = 'NIT' WHERE idcliente = '00010'"));
        QCOMPARE(r, short(0));
        QCOMPARE(textos(), QStringList{QStringLiteral("Tipo de documento del receptor no valido: PAS")});
        QCOMPARE(cuenta(QStringLiteral("firma")), 0);
        // A refusal found before sending is stored like any other failure, with the text the user
        // saw.
        QCOMPARE(ultimoGuardado(QStringLiteral("FAC"), QStringLiteral("FEL"), n),
                 QStringLiteral("false|Tipo de documento del receptor no valido: PAS"));
        // Nothing was sent: the invoice may still be cancelled without the certifier.
        QCOMPARE(sql(QStringLiteral("SELECT \"noFirmada\" FROM xopgetfel_12('FEL', %1)").arg(n)), QStringLiteral("1"));
    }

    // Signing comes before certification, so a refusal there has to end the process: one message,
    // one stored failure and no request to the certifier.
    void signingRefusalNeverReachesTheCertifier()
    {
        const int n = nuevaFactura();
        depuracion("1");
        simuladorfel::fallo(QStringLiteral("firma"), QStringLiteral("rechazo"));
        QCOMPARE(FelV2::CertificarDocumento(QStringLiteral("FAC"), QStringLiteral("FEL"), n, 0), short(0));
        QCOMPARE(textos(), QStringList{QStringLiteral("No se logro certificacion del FACE InFile")});
        QCOMPARE(cuenta(QStringLiteral("certificacion")), 0);
        QCOMPARE(ultimoGuardado(QStringLiteral("FAC"), QStringLiteral("FEL"), n),
                 QStringLiteral("false|No se logro certificacion del FACE InFile"));
        // The debug window shows the refused signing request with its key masked.
        zJSON* w = zJSON::instancia();
        QVERIFY(w->isVisible());
        // The window is tied to the document by its identifier, the same one used in the requests.
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Referencia"))->text(), factura(n, "idfel"));
        const QString enviado = caja("jsonE")->toPlainText();
        QVERIFY(enviado.contains(QLatin1String("\"llave\": \"********\"")));
        QVERIFY(caja("jsonR")->toPlainText().contains(QLatin1String("Firma rechazada")));
        for (const char* s : kSecretos)
            QVERIFY(!enviado.contains(QLatin1String(s)));
        // The picture is optional: without the environment variable nothing is saved, and the
        // checks don't depend on it.
        const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        if (!carpeta.isEmpty()) {
            w->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
            w->grab().save(carpeta + QStringLiteral("/zJSON_firma_rechazada.png"));
        }
        // Its files carry no secret either.
        w->elegirCarpeta = [this] { return std::optional<QString>(dir.path()); };
        // Saving asks elegirCarpeta for the folder, and the replacement above answers with the
        // temporary one, so no dialog waits for a user. The replacement refers to dir, which lives
        // as long as the test object.
        w->cGrabar_Click();
        // The ini file in the same folder doesn't match these patterns, so the search covers the
        // exported files and not the settings.
        for (const QString& archivo : QDir(dir.path()).entryList({QStringLiteral("*.json"), QStringLiteral("*.xml")})) {
            QFile f(dir.filePath(archivo));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray texto = f.readAll();
            for (const char* s : kSecretos)
                QVERIFY2(!texto.contains(s), qPrintable(archivo));
        }
    }

    void certificationRefusalShowsEachError()
    {
        const int n = nuevaFactura();
        simuladorfel::fallo(QStringLiteral("certificacion"), QStringLiteral("rechazo"));
        QCOMPARE(FelV2::CertificarDocumento(QStringLiteral("FAC"), QStringLiteral("FEL"), n, 0), short(0));
        // Each error in the answer gets a box of its own, in the order received. The stored
        // outcome is different: it keeps the answer's general description and not the list.
        QCOMPARE(textos(), (QStringList{QStringLiteral("Error de prueba 1: NIT del receptor no valido"),
                                        QStringLiteral("Error de prueba 2: total no cuadra")}));
        QCOMPARE(messages.boxes.first().title, QStringLiteral("Error"));
        QCOMPARE(ultimoGuardado(QStringLiteral("FAC"), QStringLiteral("FEL"), n), QStringLiteral("false|Documento rechazado por el simulador"));
        QCOMPARE(factura(n, "estadofel"), QStringLiteral("0"));
        QVERIFY2(!zJSON::instancia()->isVisible(), "the debug window opens only with [FEL] DEBUG=1");
    }

    // Two endpoints with four faults each make eight rows, named like "firma espera".
    void faultsLeaveTheOutcomeForTheRetry_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("modo");
        for (const char* endpoint : {"firma", "certificacion"})
            for (const char* modo : {"espera", "error500", "basura", "cortada"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(endpoint), QLatin1String(modo))))
                    << QString::fromLatin1(endpoint) << QString::fromLatin1(modo);
    }

    // Each row runs the same two steps: one call that fails and one retry that succeeds. The retry
    // has to lead to a single authorization whether the fault struck before or after the certifier
    // did its work.
    void faultsLeaveTheOutcomeForTheRetry()
    {
        QFETCH(QString, endpoint);
        QFETCH(QString, modo);
        const int n = nuevaFactura();
        depuracion("1");
        // The fault isn't lifted before the retry. The case relies on the simulator applying it to
        // one request and then answering normally.
        simuladorfel::fallo(endpoint, modo);
        // At 3 seconds per request, a signing and a certification that both ran out would take
        // about 6 seconds. The limit of 20 leaves room for a slow machine and still catches a wait
        // that ignores the configured time-outs.
        QElapsedTimer reloj;
        reloj.start();
        QCOMPARE(FelV2::CertificarDocumento(QStringLiteral("FAC"), QStringLiteral("FEL"), n, 0), short(0));
        // Back within the configured time-out (3 s per request), with one message.
        QVERIFY2(reloj.elapsed() < 20000, qPrintable(QString::number(reloj.elapsed())));
        QCOMPARE(messages.boxes.size(), 1);
        QCOMPARE(factura(n, "estadofel"), QStringLiteral("0"));
        QVERIFY(ultimoGuardado(QStringLiteral("FAC"), QStringLiteral("FEL"), n).startsWith(QLatin1String("false|")));
        // A time-out and a cut connection leave the certifier's decision unknown, and both are
        // stored under this one text. The other two faults do bring an answer, so just the
        // "false|" prefix is checked for them.
        if (endpoint == QLatin1String("certificacion") && (modo == QLatin1String("espera") || modo == QLatin1String("cortada")))
            QCOMPARE(ultimoGuardado(QStringLiteral("FAC"), QStringLiteral("FEL"), n), QStringLiteral("false|Sin respuesta del certificador"));
        // When the signer answers but the answer can't be used, the user sees the same text as for
        // a refusal. A time-out or a cut shows another text, which isn't pinned here.
        if (endpoint == QLatin1String("firma") && modo != QLatin1String("espera") && modo != QLatin1String("cortada"))
            QCOMPARE(messages.lastText(), QStringLiteral("No se logro certificacion del FACE InFile"));
        // The retry goes under the same identifier; a certification done before the answer was lost comes
        // back as the first authorization, never a second document.
        messages.clear();
        QCOMPARE(FelV2::CertificarDocumento(QStringLiteral("FAC"), QStringLiteral("FEL"), n, 0), short(-1));
        QVERIFY(messages.boxes.isEmpty());
        // Certificates are counted by document, not by request. After a lost certification answer
        // the simulator has received two requests and still holds one certificate.
        QCOMPARE(simuladorfel::certificados(), 1);
        const QJsonObject certificado =
            simuladorfel::estado()[QStringLiteral("certificados")].toObject()[factura(n, "idfel")].toObject();
        // The invoice has to carry the authorization the simulator holds, which shows that the
        // retry stored the first one and not a new one.
        QCOMPARE(factura(n, "cae"), certificado[QStringLiteral("uuid")].toString());
        const QJsonArray certs = simuladorfel::peticiones(QStringLiteral("certificacion"));
        for (const QJsonValue& c : certs)
            QCOMPARE(c[QStringLiteral("cabeceras")][QStringLiteral("identificador")].toString(), factura(n, "idfel"));
    }

    void noAnswerAtAllShowsTheClientsText()
    {
        const int n = nuevaFactura();
        // Nothing is expected to listen on this port, so the connection fails outright instead of
        // timing out. The address is put back before the comparisons, because a failing one would
        // leave the later cases without a signer.
        sql(QStringLiteral("UPDATE parametros SET valor = 'http://127.0.0.1:9' WHERE parametro = 'FelFirmador'"));
        const short r = FelV2::CertificarDocumento(QStringLiteral("FAC"), QStringLiteral("FEL"), n, 0);
        sql(QStringLiteral("UPDATE parametros SET valor = '%1' WHERE parametro = 'FelFirmador'").arg(simuladorfel::base()));
        QCOMPARE(r, short(0));
        // The text names the host without the port. It is stored in the log as shown.
        QCOMPARE(textos(), QStringList{QStringLiteral("No se logro conectar con el servidor 127.0.0.1")});
        QCOMPARE(ultimoGuardado(QStringLiteral("FAC"), QStringLiteral("FEL"), n),
                 QStringLiteral("false|No se logro conectar con el servidor 127.0.0.1"));
    }

    // The timing carries this case. The slow certifier holds the first call until its 3 second
    // time-out, and the second session asks after 1.5 seconds, while the claim is still held.
    void anotherSessionsClaimStopsTheSecondCertification()
    {
        const int n = nuevaFactura();
        // The first session is mid-certification (its certifier slow to answer) when the second asks.
        simuladorfel::fallo(QStringLiteral("certificacion"), QStringLiteral("espera"));
        QString segunda;
        // The query logs the second user in and asks for the invoice in one statement. The
        // materialized part sets the session, and 1 + 0 * length(s.k) still equals 1 but makes the
        // call depend on that part, so the session is set before xopgetfel_02 runs. Passing false
        // to set_config keeps the setting for the whole session and not just the transaction.
        std::thread otra([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            // Another user's session on a connection of its own asks for the same invoice.
            segunda = sql(QStringLiteral("WITH s AS MATERIALIZED (SELECT set_config('moravel.sesion', (SELECT \"Sesion\" FROM "
                                         "xopgetusuarios_03('caja1', 'caja1', 'KQ')), false) AS k) "
                                         "SELECT e.\"Error\" FROM s, LATERAL xopgetfel_02('FEL', %1, 1 + 0 * length(s.k)) e")
                              .arg(n));
        });
        QCOMPARE(FelV2::CertificarDocumento(QStringLiteral("FAC"), QStringLiteral("FEL"), n, 0), short(0));
        // segunda is written by the other thread, so it may be read only after the join.
        otra.join();
        QCOMPARE(segunda, kOtraSesion);
        QCOMPARE(cuenta(QStringLiteral("certificacion")), 1);

        // Held by another session: this one says so and sends nothing.
        messages.clear();
        // Plants a claim held by a session named 'otra' for one more minute. The conflict clause
        // makes this work whether or not the first call left a row for the invoice.
        sql(QStringLiteral("INSERT INTO fel_reservas VALUES ('FAC', 'FEL', %1, 'otra', now() + interval '1 minute') "
                           "ON CONFLICT (tipodoc, serie, numero) DO UPDATE SET sesion = 'otra', hasta = EXCLUDED.hasta")
                .arg(n));
        QCOMPARE(FelV2::CertificarDocumento(QStringLiteral("FAC"), QStringLiteral("FEL"), n, 0), short(0));
        QCOMPARE(textos(), QStringList{kOtraSesion});
        // The one signing request belongs to the first call; the refused call stopped before
        // signing.
        QCOMPARE(cuenta(QStringLiteral("firma")), 1);
        // A claim that ran out is taken over.
        sql(QStringLiteral("UPDATE fel_reservas SET hasta = now() - interval '1 second' WHERE numero = %1").arg(n));
        QCOMPARE(FelV2::CertificarDocumento(QStringLiteral("FAC"), QStringLiteral("FEL"), n, 0), short(-1));
        // The timed-out call and this one both reached the certifier, under one identifier, so
        // there is still one certificate.
        QCOMPARE(simuladorfel::certificados(), 1);
    }

    void voidsACertifiedInvoice()
    {
        const int n = nuevaFactura();
        const QString idFel = factura(n, "idfel");
        QCOMPARE(FelV2::CertificarDocumento(QStringLiteral("FAC"), QStringLiteral("FEL"), n, 0), short(-1));
        QCOMPARE(FelV2::AnularDocumento(QStringLiteral("FAC"), QStringLiteral("FEL"), n), short(-1));
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(textos().join(QLatin1Char('|'))));
        QCOMPARE(factura(n, "estadofel"), QStringLiteral("2"));
        // The signing requests are numbered across the whole case: 0 came from the certification
        // and 1 from the void. The void endpoint keeps its own list and starts at 0.
        const QJsonObject firma = simuladorfel::peticiones(QStringLiteral("firma"))[1][QStringLiteral("cuerpo")].toObject();
        // The prefix is used towards the signer, which sees both documents and needs to tell them
        // apart. The void request itself names the certified document by its plain identifier.
        QCOMPARE(firma[QStringLiteral("codigo")].toString(), QStringLiteral("ANULA-") + idFel);
        QCOMPARE(firma[QStringLiteral("es_anulacion")].toString(), QStringLiteral("S"));
        QCOMPARE(simuladorfel::peticiones(QStringLiteral("anulacion"))[0][QStringLiteral("cabeceras")][QStringLiteral("identificador")].toString(), idFel);
        const QString falla = esquemasfel::validarAnulacion(documentoEnviado(1));
        QVERIFY2(falla.isEmpty(), qPrintable(falla));
        QCOMPARE(ultimoGuardado(QStringLiteral("FAC"), QStringLiteral("FEL"), n, QStringLiteral("ANU")), QStringLiteral("true|Documento anulado"));
        // Voided counts as done for a certification.
        QCOMPARE(FelV2::CertificarDocumento(QStringLiteral("FAC"), QStringLiteral("FEL"), n, 0), short(-1));
        QCOMPARE(cuenta(QStringLiteral("certificacion")), 1);
    }

    // A special invoice goes the invoice's road on its own tables: certified once, sealed, voided.
    void specialInvoiceCertifiesAndVoids()
    {
        // Reads a column of the special invoice afresh at each call, so the same expression gives
        // 1 after the certification and 2 after the void.
        const auto especial = [](const char* columna) {
            return sql(QStringLiteral("SELECT coalesce(%1::text, '') FROM facturas_especiales WHERE serie = 'FESP' AND numero = 1")
                           .arg(QLatin1String(columna)));
        };
        // Before anything is sent the document counts as unsigned. The third argument names the
        // kind of document, which tells a special invoice from an ordinary one.
        QCOMPARE(sql(QStringLiteral("SELECT \"noFirmada\" FROM xopgetfel_12('FESP', 1, 'FESP')")), QStringLiteral("1"));
        QCOMPARE(FelV2::CertificarDocumento(QStringLiteral("FESP"), QStringLiteral("FESP"), 1, 0), short(-1));
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(textos().join(QLatin1Char('|'))));
        QCOMPARE(especial("estadofel"), QStringLiteral("1"));
        QVERIFY(!especial("cae").isEmpty());
        QVERIFY(!especial("xmlcertificado").isEmpty());
        QCOMPARE(ultimoGuardado(QStringLiteral("FESP"), QStringLiteral("FESP"), 1), QStringLiteral("true|Documento certificado"));
        QCOMPARE(simuladorfel::peticiones(QStringLiteral("certificacion"))[0][QStringLiteral("cabeceras")][QStringLiteral("identificador")].toString(),
                 QStringLiteral("00000000-0000-4000-8000-0000000000e1"));

        // Both lines, the seller by CUI, and the retentions over the whole document.
        const QByteArray xml = documentoEnviado();
        const QString falla = esquemasfel::validarDocumento(xml);
        QVERIFY2(falla.isEmpty(), qPrintable(falla));
        QVERIFY(xml.contains("Tipo=\"FESP\""));
        QVERIFY(xml.contains("IDReceptor=\"2456789010101\""));
        QVERIFY(xml.contains("FRIJOL NEGRO QQ"));
        // The figures have to agree with one another: 168 less 7.5 and 18 leaves 142.5. A
        // retention worked out from a single line would break that sum.
        QVERIFY(xml.contains("<dte:GranTotal>168</dte:GranTotal>"));
        QVERIFY(xml.contains("<cfe:RetencionISR>7.5</cfe:RetencionISR>"));
        QVERIFY(xml.contains("<cfe:RetencionIVA>18</cfe:RetencionIVA>"));
        QVERIFY(xml.contains("<cfe:TotalMenosRetenciones>142.5</cfe:TotalMenosRetenciones>"));

        // Certified: sealed, and asked again it sends nothing.
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 sql(QStringLiteral("UPDATE facturas_especiales_det SET total = 1 WHERE serie = 'FESP' AND numero = 1")));
        // The sealed document has to answer from its stored status, so the count below stays at 1.
        QCOMPARE(FelV2::CertificarDocumento(QStringLiteral("FESP"), QStringLiteral("FESP"), 1, 0), short(-1));
        QCOMPARE(cuenta(QStringLiteral("certificacion")), 1);

        QCOMPARE(FelV2::AnularDocumento(QStringLiteral("FESP"), QStringLiteral("FESP"), 1), short(-1));
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(textos().join(QLatin1Char('|'))));
        QCOMPARE(especial("estadofel"), QStringLiteral("2"));
        const QString anulacion = esquemasfel::validarAnulacion(documentoEnviado(1));
        QVERIFY2(anulacion.isEmpty(), qPrintable(anulacion));
        // The void document writes blanks around the equals sign and the certified one doesn't.
        // The search is byte for byte, so the two checks can't share one text.
        QVERIFY(documentoEnviado(1).contains("IDReceptor = \"2456789010101\""));
        QCOMPARE(ultimoGuardado(QStringLiteral("FESP"), QStringLiteral("FESP"), 1, QStringLiteral("ANU")), QStringLiteral("true|Documento anulado"));
        // The invoice of the same number is another document.
        QCOMPARE(sql(QStringLiteral("SELECT \"Existe\" FROM xopgetfel_02('FESP', 1, 0, 'FAC')")), QStringLiteral("0"));
    }

    // The three faults differ in what comes back, nothing, a broken connection or unreadable text,
    // but in each the void has already been carried out by the certifier.
    void lostVoidAnswerIsSettledByTheRetry_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::newRow("time-out") << "espera";
        QTest::newRow("cut") << "cortada";
        QTest::newRow("garbage") << "basura";
    }

    void lostVoidAnswerIsSettledByTheRetry()
    {
        QFETCH(QString, modo);
        const int n = nuevaFactura();
        QCOMPARE(FelV2::CertificarDocumento(QStringLiteral("FAC"), QStringLiteral("FEL"), n, 0), short(-1));
        // The fault is planted after the certification has succeeded, so the case starts from a
        // certified invoice and loses just the answer to the void.
        simuladorfel::fallo(QStringLiteral("anulacion"), modo);
        QCOMPARE(FelV2::AnularDocumento(QStringLiteral("FAC"), QStringLiteral("FEL"), n), short(0));
        QCOMPARE(messages.boxes.size(), 1);
        // Until an answer confirms the void, the invoice stays certified. Marking it voided here
        // would record something the program doesn't yet know.
        QCOMPARE(factura(n, "estadofel"), QStringLiteral("1"));
        QVERIFY(ultimoGuardado(QStringLiteral("FAC"), QStringLiteral("FEL"), n, QStringLiteral("ANU")).startsWith(QLatin1String("false|")));
        // The certifier voided it before the answer was lost: the retry is told so and the void is stored.
        messages.clear();
        QCOMPARE(FelV2::AnularDocumento(QStringLiteral("FAC"), QStringLiteral("FEL"), n), short(-1));
        QVERIFY(messages.boxes.isEmpty());
        QCOMPARE(factura(n, "estadofel"), QStringLiteral("2"));
    }

    void voidWithoutIdentifierUsesKindSeriesAndNumber()
    {
        const int n = nuevaFactura();
        // The identifier is cleared before the certification, so both calls have to build it from
        // kind, series and number. Invoice 12 gives FAC-FEL-12, and its void is signed as
        // ANULA-FAC-FEL-12. A different rule in either call would make the certifier look for
        // another document.
        sql(QStringLiteral("UPDATE facturas_enc SET idfel = '' WHERE serie = 'FEL' AND numero = %1").arg(n));
        QCOMPARE(FelV2::CertificarDocumento(QStringLiteral("FAC"), QStringLiteral("FEL"), n, 0), short(-1));
        QCOMPARE(FelV2::AnularDocumento(QStringLiteral("FAC"), QStringLiteral("FEL"), n), short(-1));
        const QString id = QStringLiteral("FAC-FEL-%1").arg(n);
        QCOMPARE(simuladorfel::peticiones(QStringLiteral("certificacion"))[0][QStringLiteral("cabeceras")][QStringLiteral("identificador")].toString(), id);
        QCOMPARE(simuladorfel::peticiones(QStringLiteral("firma"))[1][QStringLiteral("cuerpo")][QStringLiteral("codigo")].toString(),
                 QStringLiteral("ANULA-") + id);
        QCOMPARE(simuladorfel::peticiones(QStringLiteral("anulacion"))[0][QStringLiteral("cabeceras")][QStringLiteral("identificador")].toString(), id);
    }

    void neverSignedInvoiceIsVoidedWithoutARequest()
    {
        const int n = nuevaFactura();
        // The void succeeds without the certifier because no certification was ever sent for this
        // invoice, so there is nothing to withdraw there.
        QCOMPARE(FelV2::AnularDocumento(QStringLiteral("FAC"), QStringLiteral("FEL"), n), short(-1));
        QCOMPARE(cuenta(QStringLiteral("firma")), 0);
        QCOMPARE(cuenta(QStringLiteral("anulacion")), 0);
        // Once a certification was sent its outcome is unknown: the void goes to the certifier.
        simuladorfel::fallo(QStringLiteral("certificacion"), QStringLiteral("cortada"));
        QCOMPARE(FelV2::CertificarDocumento(QStringLiteral("FAC"), QStringLiteral("FEL"), n, 0), short(0));
        // Sending is what changes this flag, not success: the certification above failed and the
        // invoice still no longer counts as unsigned. Compare the invoice refused before sending,
        // which keeps the value 1.
        QCOMPARE(sql(QStringLiteral("SELECT \"noFirmada\" FROM xopgetfel_12('FEL', %1)").arg(n)), QStringLiteral("0"));
    }

    void refusedNoteVoidIsStored()
    {
        depuracion("1");
        // The database holds note 2 as certified, but the simulator was reset before the case and
        // has no certificate for it, so it refuses the void.
        QCOMPARE(FelV2::AnularDocumento(QStringLiteral("NCDA"), QStringLiteral("NC"), 2), short(0));
        QCOMPARE(messages.boxes.size(), 1);
        QVERIFY(messages.lastText().startsWith(QLatin1String("El documento a anular no existe")));
        // The log keeps a note under an empty series although the call passed "NC", so the search
        // has to use the empty one. The stored description is also shorter than the message the
        // user saw.
        QCOMPARE(ultimoGuardado(QStringLiteral("NCDA"), QString(), 2, QStringLiteral("ANU")),
                 QStringLiteral("false|Documento no valido"));
        QCOMPARE(zJSON::instancia()->findChild<QLabel*>(QStringLiteral("Referencia"))->text(),
                 QStringLiteral("ANULA-00000000-0000-4000-8000-0000000000a2"));
        // A refused void leaves the note's status as it was.
        QCOMPARE(sql(QStringLiteral("SELECT estadofel FROM ventasnotacredito WHERE idncr = 2")), QStringLiteral("1"));
    }

    // The number is passed by reference and comes back tidied, so the caller's variable may differ
    // after the call. That is why the case assigns it again before each look-up.
    void receptorByNit()
    {
        simuladorfel::control(QStringLiteral("nombre"), {{QStringLiteral("nit"), QStringLiteral("12345")}, {QStringLiteral("nombre"), QStringLiteral("FERRETERIA EL CLAVO")}});
        // Two forms come from this input: the blanks are dropped for the caller, giving 123-45,
        // and the hyphen goes as well for the request, giving 12345.
        QString numero = QStringLiteral(" 123-4 5");
        QCOMPARE(FelV2::ConsultarReceptor(QStringLiteral("NIT"), numero), QStringLiteral("FERRETERIA EL CLAVO"));
        QCOMPARE(numero, QStringLiteral("123-45"));
        const QJsonObject p = simuladorfel::peticiones(QStringLiteral("receptor"))[0][QStringLiteral("cuerpo")].toObject();
        QCOMPARE(p[QStringLiteral("nit_consulta")].toString(), QStringLiteral("12345"));
        QCOMPARE(p[QStringLiteral("emisor_codigo")].toString(), QStringLiteral("EMISOR_PRUEBA"));
        QVERIFY(messages.boxes.isEmpty());

        numero = QStringLiteral("7654321-K");
        QCOMPARE(FelV2::ConsultarReceptor(QStringLiteral("NIT"), numero), QString());
        QCOMPARE(textos(), QStringList{QStringLiteral("Nit Invalido o Erroneo")});

        messages.clear();
        simuladorfel::fallo(QStringLiteral("receptor"), QStringLiteral("error500"));
        numero = QStringLiteral("12345");
        // A failed look-up and an unknown number both return an empty name. The message is what
        // tells them apart.
        QCOMPARE(FelV2::ConsultarReceptor(QStringLiteral("NIT"), numero), QString());
        QCOMPARE(textos(), QStringList{QStringLiteral("No se logro comunicacion con el ente emisor.")});
    }

    // The last column counts the requests for the CUI itself. A look-up logs in first, so a failed
    // log-in has to leave that count at 0, while a number found invalid has still been asked for
    // once.
    void receptorByCui_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("falloLogin");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<int>("consultas");
        QTest::newRow("valid") << "CUI" << "1234 56789 0101" << "" << "ok" << "" << 1;
        QTest::newRow("EXT is checked as a CUI") << "EXT" << "1234567890101" << "" << "ok" << "" << 1;
        // This number differs from the valid one in the ninth digit alone, the check digit of a
        // CUI. Weighting the first eight digits by 2 to 9 gives 240, and 240 modulo 11 is 9, so 9
        // fits and 0 doesn't.
        QTest::newRow("invalid") << "CUI" << "1234567800101" << "" << "" << "Cui Invalido o Erroneo" << 1;
        QTest::newRow("log-in refused") << "CUI" << "1234567890101" << "rechazo" << "" << "Error en validacion de token con emisor" << 0;
        QTest::newRow("log-in unanswered") << "CUI" << "1234567890101" << "error500" << "" << "Error en validacion de token con emisor" << 0;
    }

    void receptorByCui()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, numero);
        QFETCH(QString, falloLogin);
        QFETCH(QString, resultado);
        QFETCH(QString, mensaje);
        QFETCH(int, consultas);
        // An empty cell means no fault, so the log-in answers normally.
        if (!falloLogin.isEmpty())
            simuladorfel::fallo(QStringLiteral("login"), falloLogin);
        QCOMPARE(FelV2::ConsultarReceptor(tipo, numero), resultado);
        // An empty message means that no box may appear, which an empty list expresses; a list
        // holding an empty text would demand one blank box.
        QCOMPARE(textos(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        QCOMPARE(cuenta(QStringLiteral("cui")), consultas);
        const QJsonArray login = simuladorfel::peticiones(QStringLiteral("login"));
        // The log-in is attempted in each row, including those where it fails, so its first
        // request can be read without checking the count.
        QCOMPARE(login[0][QStringLiteral("consulta")][QStringLiteral("prefijo")].toString(), QStringLiteral("EMISOR_PRUEBA"));
    }

    // A certification's outcome as stored for an invoice and for a special invoice: a missing document,
    // an answer without authorization, and a forced certification of a certified one, which is only logged.
    void aCertificationOutcomeIsStoredOnce_data()
    {
        // The selector picks the variant of xopSetFEL for the kind of document. The last two
        // columns serve the checks: the table to read back and the words that open the error text.
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("serie");
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("documento");
        QTest::newRow("invoice") << "01" << "FAC" << "FEL" << "facturas_enc" << "La factura";
        QTest::newRow("special invoice") << "04" << "FESP" << "FESP" << "facturas_especiales" << "La factura especial";
    }
    void aCertificationOutcomeIsStoredOnce()
    {
        QFETCH(QString, selector);
        QFETCH(QString, tipo);
        QFETCH(QString, serie);
        QFETCH(QString, tabla);
        QFETCH(QString, documento);
        // Stores a positive outcome straight through the database option, without the certifier,
        // so cases can be built that a normal run wouldn't produce. It returns the text of the
        // answer, empty when the outcome was accepted. A query that fails outright is marked with
        // "<falla> " so that it can't pass for such an answer.
        auto guardar = [&](int numero, const QString& cae) {
            db::Statement s = db::Statement::opcion(QStringLiteral("xopSetFEL"), selector);
            s.text(QStringLiteral("Serie"), serie)
                .integer(QStringLiteral("Numero"), numero)
                .text(QStringLiteral("Resultado"), QStringLiteral("true"))
                .text(QStringLiteral("Descripcion"), QStringLiteral("forzada"))
                .text(QStringLiteral("IdSat"), QStringLiteral("1"))
                .text(QStringLiteral("IdSerieSat"), QStringLiteral("S"))
                .text(QStringLiteral("cae"), cae)
                .text(QStringLiteral("IdUsuario"), QStringLiteral("factura1"))
                .text(QStringLiteral("RespuestaB64"), QStringLiteral("eA=="));
            db::RecordSet rs;
            if (!Funciones::Consultar(s, rs)) return QStringLiteral("<falla> ") + messages.lastText();
            return db::leerRespuesta(rs).texto;
        };
        // Joins status and authorization into one text, such as "1|CAE-1", so a single comparison
        // shows that neither has changed.
        auto columnas = [&](int numero) {
            return sql(QStringLiteral("SELECT estadofel || '|' || coalesce(cae, '') FROM %1 WHERE serie = '%2' AND numero = %3").arg(tabla, serie).arg(numero));
        };
        QCOMPARE(guardar(9999, QStringLiteral("X")), QStringLiteral("%1 %2-9999 no existe").arg(documento, serie));
        // A document that doesn't exist is refused without leaving a log row.
        QCOMPARE(ultimoGuardado(tipo, serie, 9999), QString());

        // Certified (and for the special invoice voided) above: sealed, the outcome is only logged.
        const QString antes = columnas(1);
        // The first character is the status. The check makes sure the document really is past
        // status 0, since otherwise the next step would certify it instead of testing the seal.
        QVERIFY(!antes.startsWith(QLatin1Char('0')));
        QCOMPARE(guardar(1, QStringLiteral("OTRA")), QString());
        QCOMPARE(columnas(1), antes);
        QCOMPARE(ultimoGuardado(tipo, serie, 1), QStringLiteral("true|forzada"));

        // The remaining steps need a fresh uncertified document, and nuevaFactura makes ordinary
        // invoices.
        if (tipo != QLatin1String("FAC")) return;
        const int n = nuevaFactura();
        // A blank authorization counts as none even though the result says true. The outcome is
        // logged as received, but the invoice keeps status 0 and no authorization.
        QCOMPARE(guardar(n, QStringLiteral(" ")), QStringLiteral("La certificacion no trae numero de autorizacion"));
        QCOMPARE(columnas(n), QStringLiteral("0|"));
        QCOMPARE(ultimoGuardado(tipo, serie, n), QStringLiteral("true|forzada"));
        // The rejected outcome hasn't sealed the invoice, so a complete one is still accepted
        // afterwards.
        QCOMPARE(guardar(n, QStringLiteral("CAE-1")), QString());
        QCOMPARE(columnas(n), QStringLiteral("1|CAE-1"));
    }

    void noSecretIsStoredOrShown()
    {
        // Everything this program's cases wrote to the exchange log.
        const QString registro = sql(QStringLiteral("SELECT coalesce(string_agg(concat_ws('|', descripcion, solicitud, respuesta), '\n'), '') FROM edocs_bitacora"));
        // Shows that the log does hold masked keys before the search for the real ones, so the
        // case can't pass on an empty log. Run alone it has no earlier exchanges to read and fails
        // here.
        QVERIFY(registro.contains(QLatin1String("llave: ********")));
        for (const char* s : kSecretos)
            QVERIFY2(!registro.contains(QLatin1String(s)), s);
    }
};

// The cases open a real window, so the program needs the QApplication this macro sets up when Qt
// Widgets is in use. The moc file is included below because the class is declared in a source file
// and not in a header.
QTEST_MAIN(tst_FelV2)
#include "tst_felv2.moc"
