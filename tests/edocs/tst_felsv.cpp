// El Salvador documents signed, sent and invalidated against the services simulator and the test
// database: each kind of document, the stored steps, resuming after a stop at any step, the faults of
// each service, two sessions on one document, and no secret anywhere.
#include "base/ini.h"
#include "base/globales.h"
#include "db/connection.h"
#include "edocs/fixturassv.h"
#include "edocs/simuladordte.h"
#include "edocs/sv/felsv.h"
#include "edocs/registro.h"
#include "edocs/sv/solicitudessv.h"
#include "shell/frmmenu.h"
#include "shell/registro.h"
#include "shell/zjson.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <thread>

namespace {

// The first is the signer's passwordPri, the second the reception service's pwd. The second is
// also written inside the token address in direcciones(); the two must stay equal or the simulator
// refuses the authentication.
const char* kSecretos[] = {"prueba-clave-privada-sv-0003", "prueba-clave-mh-0004"};
// Compared letter for letter both with the Error column of the database function and with the
// message the user sees.
const QString kOtraSesion = QStringLiteral("El documento se esta enviando en otra sesion, intente de nuevo");

// Thrown from a control point to stand for a workstation that stops. It does not derive from
// std::exception, so a handler for that type on the way out would not catch it and carry on.
struct Interrupcion {};

QString sql(const QString& s)
{
    return testsupport::sql(s);
}

// A fresh unsigned copy of SVC-1, SVF-1 or SVX-1; its number.
int nuevaFactura(const QString& serie)
{
    // Numbers run by series: if the highest SVC is 4, the copy is 5. Document 1 must exist in the
    // series, since both inserts below read from it.
    const int n = sql(QStringLiteral("SELECT max(numero) + 1 FROM facturas_enc WHERE serie = '%1'").arg(serie)).toInt();
    // The columns are listed one by one so that those of the certification, such as estadofel and
    // cae, are not copied and start at their defaults; copying them would make the new invoice
    // look certified.
    sql(QStringLiteral("INSERT INTO facturas_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idvendedor, idmoneda, "
                       "idtipopago, dias, vence, pimpuesto, subtotal, iva, otros, total, saldo, idusuario, tipodte, incoterm) "
                       "SELECT serie, %2, fecha, idcliente, tnombre, tnit, tdireccion, idvendedor, idmoneda, idtipopago, dias, vence, "
                       "pimpuesto, subtotal, iva, otros, total, saldo, idusuario, tipodte, incoterm FROM facturas_enc "
                       "WHERE serie = '%1' AND numero = 1")
            .arg(serie)
            .arg(n));
    // The lines are copied unchanged, so the copy has the same totals as document 1 and the tests
    // can expect fixed amounts.
    sql(QStringLiteral("INSERT INTO facturas_det (serie, numero, linea, idpresentacion, idarticulo, descripcion, presentacion, idlote, "
                       "idbodega, cantidad, precio, subtotal, iva, total, costo) SELECT serie, %2, linea, idpresentacion, idarticulo, "
                       "descripcion, presentacion, idlote, idbodega, cantidad, precio, subtotal, iva, total, costo FROM facturas_det "
                       "WHERE serie = '%1' AND numero = 1")
            .arg(serie)
            .arg(n));
    return n;
}

QString documento(const QString& tipo, const QString& serie, int numero, const char* columna)
{
    // The cast gives any column as text, so booleans read "true" or "false", and a null reads as
    // an empty string. The column name becomes part of the statement and cannot be bound. The
    // first arg() takes the three texts at once, so a percent sign inside one is not taken for
    // another place marker.
    return sql(QStringLiteral("SELECT coalesce(%1::text, '') FROM fesv_documentos WHERE tipodte = '%2' AND serie = '%3' AND numero = %4")
                   .arg(QLatin1String(columna), tipo, serie)
                   .arg(numero));
}

int cuenta(const QString& endpoint)
{
    return simuladordte::cuenta(endpoint);
}

// Runs a statement on a session of its own (another workstation): its own login, its own connection.
QString enOtraSesion(const QString& usuario, const QString& sentencia)
{
    // A connection cannot be shared with the session under test: the claim on a document belongs
    // to a session, and this function also runs on another thread.
    db::Connection c;
    c.open(db::ConnectionInfo::fromText(Sesion::gCadenaConexion));
    // The test users have their own name as password, so one argument serves for both.
    const db::RecordSet login = c.execute(db::Statement::opcion(QStringLiteral("xopGetUsuarios"), QStringLiteral("03"))
                                              .text(QStringLiteral("IdUsuario"), usuario)
                                              .text(QStringLiteral("Contrasena"), usuario)
                                              .text(QStringLiteral("Modulo"), QStringLiteral("KQ")));
    // The last argument, false, keeps the setting for the whole connection; with true it would end
    // with this statement's transaction and the next one would run without a session.
    c.execute(db::Statement::sql(QStringLiteral("SELECT set_config('moravel.sesion', $1, false)")).bind(db::Value::text(login.text(QStringLiteral("Sesion")))));
    const db::RecordSet rs = c.execute(db::Statement::sql(sentencia));
    const QString r = rs.eof() ? QString() : rs.field(0).toString();
    c.close();
    return r;
}

QString tipoDeSerie(const QString& serie)
{
    // Any series other than SVC and SVF is taken as an export invoice, 11. Documents of other
    // series, such as NCR or TMKCF, therefore have to be sent with their type written out.
    return serie == QLatin1String("SVC") ? QStringLiteral("03") : serie == QLatin1String("SVF") ? QStringLiteral("01") : QStringLiteral("11");
}

QPlainTextEdit* caja(const char* nombre)
{
    // The debug window must already exist, and the name must be that of one of its text boxes,
    // because callers use the result directly.
    return zJSON::instancia()->findChild<QPlainTextEdit*>(QLatin1String(nombre));
}

}  // namespace

class tst_FelSV : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    // Holds the settings file and the files the debug window saves, and is deleted along with the
    // test object.
    QTemporaryDir dir;

    // The texts in the order shown, so a test can compare the whole list and catch an extra
    // message as well as a wrong one.
    QStringList textos() const
    {
        QStringList t;
        for (const auto& b : messages.boxes)
            t << b.text;
        return t;
    }
    void direcciones(const QString& base)
    {
        sql(QStringLiteral("UPDATE parametros SET valor = CASE parametro "
                           "WHEN 'FESVFirmador' THEN '%1/firmardocumento/' "
                           "WHEN 'FESVToken' THEN '%1/seguridad/auth?user=06140101901012&pwd=prueba-clave-mh-0004' "
                           "WHEN 'FESVRecepcion' THEN '%1/fesv/recepciondte' WHEN 'FESVAnulacion' THEN '%1/fesv/anulardte' "
                           "WHEN 'FESVConsulta' THEN '%1/fesv/recepcion/consultadte/' END "
                           "WHERE parametro IN ('FESVFirmador', 'FESVToken', 'FESVRecepcion', 'FESVAnulacion', 'FESVConsulta')")
                .arg(base));
    }
    // A sales document signed and accepted.
    int aceptada(const QString& serie)
    {
        const int n = nuevaFactura(serie);
        // An exception and not QVERIFY, because that macro leaves with a bare return, which a
        // function that gives a number cannot use. It also stops the test, which would otherwise
        // go on with a document that was never accepted. Here -1 means accepted and 0 not.
        if (FelSV::FirmarEnviarDTE(serie, n, tipoDeSerie(serie)) != -1)
            throw std::runtime_error("the document was not accepted");
        return n;
    }

private slots:
    void initTestCase()
    {
        // The order matters: the company data and the service addresses are rows of the new
        // database, and the login needs its users. The database is made once for the whole run, so
        // documents stay from one test to the next and most tests create their own.
        testsupport::freshDatabase();
        fixturassv::cargarEmpresa();
        testsupport::entrar(QStringLiteral("factura1"));
        // Settings go to the temporary folder and not to a file of the workstation that runs the
        // tests.
        Sesion::gRutaIni = dir.filePath(QStringLiteral("Vexa.ini"));
        // Short time-outs: a fault costs seconds, not minutes.
        www::setTiemposHttp({2000, 3000});
        direcciones(simuladordte::base());
    }

    void init()
    {
        // The request counts and the accepted documents start from zero for each row, which the
        // exact counts below need. The database is not reset.
        simuladordte::reiniciar();
        // The services know the installation's credentials: any other is refused.
        simuladordte::credenciales({{QStringLiteral("nit"), QStringLiteral("06140101901012")},
                                    {QStringLiteral("passwordPri"), QLatin1String(kSecretos[0])},
                                    {QStringLiteral("user"), QStringLiteral("06140101901012")},
                                    {QStringLiteral("pwd"), QLatin1String(kSecretos[1])}});
        messages.clear();
        // A test that fails early may leave its control point set, and that function refers to
        // local variables which no longer exist.
        FelSV::gPuntoDeControl = nullptr;
        // The window is shared and may have been opened by an earlier test; hidden here, its
        // visibility later tells what the current test did.
        if (zJSON* w = zJSON::instancia())
            w->hide();
    }

    void signsAndSendsEachSaleOnceAndItsTotalsAreTheInvoices_data()
    {
        QTest::addColumn<QString>("serie");
        // Compared as the text written in the document, with no trailing zeros beyond the first
        // decimal: 30.80 is "30.8" and 100 is "100.0".
        QTest::addColumn<QString>("totalPagar");
        QTest::newRow("tax-credit invoice with perception, on credit") << "SVC" << "30.8";
        QTest::newRow("consumer invoice with an exempt line") << "SVF" << "14.38";
        QTest::newRow("export invoice") << "SVX" << "100.0";
    }

    void signsAndSendsEachSaleOnceAndItsTotalsAreTheInvoices()
    {
        QFETCH(QString, serie);
        QFETCH(QString, totalPagar);
        const QString tipo = tipoDeSerie(serie);
        const int n = nuevaFactura(serie);
        QCOMPARE(FelSV::FirmarEnviarDTE(serie, n, tipo), short(-1));
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(textos().join(QLatin1Char('|'))));

        const QString codigo = documento(tipo, serie, n, "iddocumento");
        // As these tests see it, 2 is a document still to be signed, 3 one signed but not known to
        // be accepted, and 4 one accepted.
        QCOMPARE(documento(tipo, serie, n, "ferror"), QStringLiteral("4"));
        // The stored seal must be the one the simulator gave for this very code, so an answer
        // stored on the wrong document would show.
        QCOMPARE(documento(tipo, serie, n, "sellorecibido"),
                 simuladordte::aceptados()[codigo][QStringLiteral("selloRecibido")].toString());
        // The document signed is the one stored, member for member, and its totals are the invoice's.
        const QJsonObject firma = simuladordte::peticiones(QStringLiteral("firma"))[0][QStringLiteral("cuerpo")].toObject();
        QCOMPARE(firma[QStringLiteral("nit")].toString(), QStringLiteral("06140101901012"));
        QCOMPARE(firma[QStringLiteral("passwordPri")].toString(), QStringLiteral("********"));
        const sv::Json guardado = sv::LeerJson(documento(tipo, serie, n, "jsondte").toUtf8());
        QCOMPARE(guardado["identificacion"]["codigoGeneracion"].get<std::string>(), codigo.toStdString());
        // The number is taken as its JSON text, which avoids comparing floating-point values and
        // also checks how it is written.
        const QString pagar = QString::fromUtf8(sv::TextoJson(tipo == QLatin1String("11") ? guardado["resumen"]["totalPagar"]
                                                                                           : guardado["resumen"]["totalPagar"]));
        QCOMPARE(pagar, totalPagar);
        const QJsonObject recepcion = simuladordte::peticiones(QStringLiteral("recepcion"))[0].toObject();
        // Checks the header as it arrived at the service; the authorization is there too, but the
        // simulator records it masked.
        QCOMPARE(recepcion[QStringLiteral("cabeceras")][QStringLiteral("user-agent")].toString(), QStringLiteral("Moravel"));
        QCOMPARE(recepcion[QStringLiteral("cabeceras")][QStringLiteral("authorization")].toString(), QStringLiteral("********"));
        QCOMPARE(recepcion[QStringLiteral("cuerpo")][QStringLiteral("codigoGeneracion")].toString(), codigo);

        // Accepted: a reprint sends nothing.
        QCOMPARE(FelSV::FirmarEnviarDTE(serie, n, tipo), short(-1));
        // The counts cover both calls: one of each means that the second call, which also returns
        // -1, was answered from the stored state without even authenticating.
        QCOMPARE(cuenta(QStringLiteral("firma")), 1);
        QCOMPARE(cuenta(QStringLiteral("auth")), 1);
        QCOMPARE(cuenta(QStringLiteral("recepcion")), 1);
    }

    // A delivery note's header reads as an invoice's: for one signed sale both give the same row.
    void aDeliveryNoteHeaderIsAnInvoicesHeader()
    {
        const int n = aceptada(QStringLiteral("SVC"));
        // The first place is the number of the database function, 6 or 19, and the second the
        // invoice number. Each row is turned into text whole, so a column that differs in value or
        // position breaks the equality.
        const QString consulta = QStringLiteral("SELECT string_agg(h::text, ';') FROM xopgetfesalvador_%1('SVC', %2, '03') h");
        const QString factura = sql(consulta.arg(6).arg(n));
        // Makes sure there is a real row to compare; two empty results would be equal as well.
        QVERIFY(factura.contains(documento(QStringLiteral("03"), QStringLiteral("SVC"), n, "control")));
        // The rows are joined with semicolons, so none in the text means exactly one row.
        QCOMPARE(factura.count(QLatin1Char(';')), 0);
        QCOMPARE(sql(consulta.arg(19).arg(n)), factura);
        QCOMPARE(sql(consulta.arg(19).arg(n + 1000)), QString());
    }

    void creditNoteAndPurchaseDocumentsAreSentToo()
    {
        // The invoice has to be accepted first: the credit note refers to it by its generation
        // code, which the database takes only from an accepted document.
        const int factura = aceptada(QStringLiteral("SVC"));
        // The note's number is derived from the invoice: for invoice 5 it is 105, while numero_f
        // stays 5. What comes back is idncr, and that, not the number, is what the sending call
        // takes.
        const int nota = sql(QStringLiteral("INSERT INTO ventasnotacredito (tipo, cxc_transaccion, serie, numero, serie_f, numero_f, idcliente, "
                                            "idmoneda, fechaemision, total, estado, idusuario, tipodte) VALUES ('C', 'NCR', 'NCR', 100 + %1, "
                                            "'SVC', %1, '00030', 'USD', localtimestamp, 11.30, 'E', 'factura1', '05') RETURNING idncr")
                                 .arg(factura))
                             .toInt();
        sql(QStringLiteral("INSERT INTO ventasnotacreditodet1 (idncr, cantidad, descripcion, valor) VALUES (%1, 1, 'DEVOLUCION DETERGENTE', 11.30)")
                .arg(nota));
        QCOMPARE(FelSV::FirmarEnviarDTE(QStringLiteral("NCR"), nota, QStringLiteral("05")), short(-1));
        const sv::Json doc = sv::LeerJson(documento(QStringLiteral("05"), QStringLiteral("NCR"), nota, "jsondte").toUtf8());
        // The related document is named by its generation code, not by its series and number.
        QCOMPARE(QString::fromStdString(doc["documentoRelacionado"][0]["numeroDocumento"].get<std::string>()),
                 documento(QStringLiteral("03"), QStringLiteral("SVC"), factura, "iddocumento"));
        QCOMPARE(QString::fromUtf8(sv::TextoJson(doc["resumen"]["montoTotalOperacion"])), QStringLiteral("11.3"));

        // Purchase documents have no series and are found by type and number alone.
        QCOMPARE(FelSV::FirmarEnviarDTE(QString(), 1, QStringLiteral("07")), short(-1));
        QCOMPARE(FelSV::FirmarEnviarDTE(QString(), 2, QStringLiteral("14")), short(-1));
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(textos().join(QLatin1Char('|'))));
        // The invoice, the note, the withholding receipt and the excluded-subject document.
        QCOMPARE(simuladordte::aceptados().size(), 4);
    }

    void aNoteOfAnInvoiceNeverAcceptedIsRefusedByTheDatabase()
    {
        const int factura = nuevaFactura(QStringLiteral("SVC"));
        // The number starts at 500 and not at 100, which keeps these notes apart from those of
        // creditNoteAndPurchaseDocumentsAreSentToo().
        const int nota = sql(QStringLiteral("INSERT INTO ventasnotacredito (tipo, cxc_transaccion, serie, numero, serie_f, numero_f, idcliente, "
                                            "idmoneda, total, estado, idusuario) VALUES ('C', 'NCR', 'NCR', 500 + %1, 'SVC', %1, '00030', "
                                            "'USD', 1, 'E', 'factura1') RETURNING idncr")
                                 .arg(factura))
                             .toInt();
        QCOMPARE(FelSV::FirmarEnviarDTE(QStringLiteral("NCR"), nota, QStringLiteral("05")), short(0));
        QCOMPARE(textos(), QStringList{QStringLiteral("La factura de la nota de credito %1 no tiene un credito fiscal electronico aceptado").arg(nota)});
        // The refusal comes while the data is read, before the signer is asked for anything.
        QCOMPARE(cuenta(QStringLiteral("firma")), 0);
    }

    void aNullTextStopsTheBuildBeforeAnythingIsStoredOrSent()
    {
        const int n = nuevaFactura(QStringLiteral("SVC"));
        // The document's row exists (as the first state read makes it) but its control number does not.
        sql(QStringLiteral("INSERT INTO fesv_documentos (tipodte, serie, numero, control) VALUES ('03', 'SVC', %1, NULL)").arg(n));
        QCOMPARE(FelSV::FirmarEnviarDTE(QStringLiteral("SVC"), n, QStringLiteral("03")), short(0));
        QCOMPARE(textos(), QStringList{QStringLiteral("La columna Control del documento no tiene valor")});
        QCOMPARE(cuenta(QStringLiteral("firma")), 0);
        QCOMPARE(documento(QStringLiteral("03"), QStringLiteral("SVC"), n, "jsondte"), QString());
        // The state stays at 2, so once the control number is there the next call builds the
        // document from the start.
        QCOMPARE(documento(QStringLiteral("03"), QStringLiteral("SVC"), n, "ferror"), QStringLiteral("2"));
        // Nor is the document held: another session may send it once it is mended.
        QCOMPARE(documento(QStringLiteral("03"), QStringLiteral("SVC"), n, "sesion"), QString());
    }

    // A workstation that stops right after one of the steps: the next call ends accepted, with one
    // reception accepted and no signing once the document was signed.
    void resumesAfterAStopAtEachStep_data()
    {
        QTest::addColumn<QString>("punto");
        // Signing requests over both calls, the stopped one and the one that resumes.
        QTest::addColumn<int>("firmas");
        QTest::addColumn<int>("consultas");
        QTest::newRow("document stored") << "guardado-5" << 1 << 0;
        // The signature was made but lost with the stop, so the document has to be signed again:
        // two requests. Once it is stored, as in the next row, the first one serves.
        QTest::newRow("signed, signature not stored") << "firma-respondida" << 2 << 0;
        QTest::newRow("signature stored") << "guardado-2" << 1 << 0;
        // A stored request may or may not have left, and the program cannot tell which. It
        // therefore asks the service first, finds nothing and sends: one consult, one reception.
        QTest::newRow("request stored, not sent") << "guardado-4" << 1 << 1;
        // The same doubt with the other outcome: the consult finds the document accepted, so the
        // only reception is that of the stopped call.
        QTest::newRow("accepted, answer not stored") << "recepcion-respondida" << 1 << 1;
    }

    void resumesAfterAStopAtEachStep()
    {
        QFETCH(QString, punto);
        QFETCH(int, firmas);
        QFETCH(int, consultas);
        const int n = nuevaFactura(QStringLiteral("SVC"));
        // Called with the name of each control point passed; it throws at the one of this row and
        // lets the others go by.
        FelSV::gPuntoDeControl = [&](const char* p) {
            if (punto == QLatin1String(p))
                throw Interrupcion{};
        };
        QVERIFY_THROWS_EXCEPTION(Interrupcion, FelSV::FirmarEnviarDTE(QStringLiteral("SVC"), n, QStringLiteral("03")));
        // Removed before resuming, or a call that passes the same point again would be stopped
        // there too.
        FelSV::gPuntoDeControl = nullptr;

        QCOMPARE(FelSV::FirmarEnviarDTE(QStringLiteral("SVC"), n, QStringLiteral("03")), short(-1));
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(textos().join(QLatin1Char('|'))));
        QCOMPARE(simuladordte::aceptados().size(), 1);
        QCOMPARE(cuenta(QStringLiteral("firma")), firmas);
        QCOMPARE(cuenta(QStringLiteral("consulta")), consultas);
        QCOMPARE(cuenta(QStringLiteral("recepcion")), 1);
        // Also when the answer was lost, the seal stored in the end is the one the service gave,
        // obtained through the consult.
        QCOMPARE(documento(QStringLiteral("03"), QStringLiteral("SVC"), n, "sellorecibido"),
                 simuladordte::aceptados()[documento(QStringLiteral("03"), QStringLiteral("SVC"), n, "iddocumento")][QStringLiteral("selloRecibido")]
                     .toString());
    }

    void faultsTellOnceLoseNothingAndTheNextCallEnds_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("estado");     // fError after the fault
        QTest::addColumn<int>("recepciones");    // reception requests when accepted in the end
        // Signer and authentication faults stop the first call before the reception, so the one
        // request comes from the second call.
        QTest::newRow("signer error") << "firma" << "errorfirma" << "El firmador no firmo el documento: Error de firma simulado" << "2" << 1;
        QTest::newRow("signer time-out") << "firma" << "espera" << "El servidor 127.0.0.1 no respondio a tiempo" << "2" << 1;
        QTest::newRow("signer garbage") << "firma" << "basura" << "El firmador no devolvio un documento firmado (respuesta no valida)" << "2" << 1;
        QTest::newRow("authentication refused") << "auth" << "rechazo"
                                                << "No se logro autenticacion con el servicio de recepcion (ERROR: Usuario o clave no validos)"
                                                << "3" << 1;
        QTest::newRow("authentication 500") << "auth" << "error500"
                                            << "No se logro autenticacion con el servicio de recepcion (El servidor 127.0.0.1 respondio con el error HTTP 500)"
                                            << "3" << 1;
        // The place takes the cause. The text tells the user that the document will be consulted
        // first, which the second call then does.
        const QString sin = QStringLiteral("No se obtuvo respuesta del servicio de recepcion (%1); el documento se consultara antes de enviarlo de nuevo");
        QTest::newRow("reception time-out") << "recepcion" << "espera" << sin.arg(QStringLiteral("El servidor 127.0.0.1 no respondio a tiempo")) << "3" << 1;
        // The only row with two receptions: a 500 means the simulator did not take the document,
        // so the consult finds nothing and it is sent again. After a time-out, garbage or a cut it
        // had been taken, and the consult is enough.
        QTest::newRow("reception 500") << "recepcion" << "error500"
                                       << sin.arg(QStringLiteral("El servidor 127.0.0.1 respondio con el error HTTP 500")) << "3" << 2;
        QTest::newRow("reception garbage") << "recepcion" << "basura" << sin.arg(QStringLiteral("respuesta no valida")) << "3" << 1;
        // The empty message makes the test compare just the beginning, as the rest of the text is
        // not fixed here.
        QTest::newRow("reception cut") << "recepcion" << "cortada" << "" << "3" << 1;
    }

    void faultsTellOnceLoseNothingAndTheNextCallEnds()
    {
        QFETCH(QString, endpoint);
        QFETCH(QString, modo);
        QFETCH(QString, mensaje);
        QFETCH(QString, estado);
        QFETCH(int, recepciones);
        const int n = nuevaFactura(QStringLiteral("SVC"));
        simuladordte::fallo(endpoint, modo);
        QElapsedTimer reloj;
        reloj.start();
        QCOMPARE(FelSV::FirmarEnviarDTE(QStringLiteral("SVC"), n, QStringLiteral("03")), short(0));
        // Allows for the short time-outs and some slack; repeated silent waits inside one call
        // would go over it.
        QVERIFY2(reloj.elapsed() < 20000, qPrintable(QString::number(reloj.elapsed())));
        QCOMPARE(messages.boxes.size(), 1);
        if (mensaje.isEmpty())
            QVERIFY2(messages.lastText().startsWith(QLatin1String("No se obtuvo respuesta del servicio de recepcion (La respuesta del servidor 127.0.0.1 llego incompleta")),
                     qPrintable(messages.lastText()));
        else
            QCOMPARE(messages.lastText(), mensaje);
        QCOMPARE(documento(QStringLiteral("03"), QStringLiteral("SVC"), n, "ferror"), estado);
        // A signer failure is stored with the document too, also when there was no answer to keep,
        // so the cause can be read later.
        if (endpoint == QLatin1String("firma"))
            QCOMPARE(documento(QStringLiteral("03"), QStringLiteral("SVC"), n, "jsonrespuesta").isEmpty(), false);
        // This mark records that the service may already have the document; it makes the next call
        // consult before it sends.
        if (endpoint == QLatin1String("recepcion"))
            QCOMPARE(documento(QStringLiteral("03"), QStringLiteral("SVC"), n, "pendiente"), QStringLiteral("true"));
        // A fault is told in a message; the debug window is kept for an answer that refuses the
        // document.
        QVERIFY(!zJSON::instancia()->isVisible());

        messages.clear();
        // The fault was used up by the first call, so this one meets working services. The counts
        // below add up both calls.
        QCOMPARE(FelSV::FirmarEnviarDTE(QStringLiteral("SVC"), n, QStringLiteral("03")), short(-1));
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(textos().join(QLatin1Char('|'))));
        QCOMPARE(simuladordte::aceptados().size(), 1);
        QCOMPARE(cuenta(QStringLiteral("recepcion")), recepciones);
        // Once signed, the document keeps its signature through the later faults. In the signer
        // rows a second request is expected, so they are left out.
        if (endpoint != QLatin1String("firma"))
            QCOMPARE(cuenta(QStringLiteral("firma")), 1);
    }

    void aDuplicateAnswerIsSettledByTheConsult()
    {
        const int n = nuevaFactura(QStringLiteral("SVF"));
        // The service answers that it already has the document, which by itself gives no seal. The
        // same call then consults and ends accepted, with no message and no second attempt by the
        // user.
        simuladordte::fallo(QStringLiteral("recepcion"), QStringLiteral("duplicado"));
        QCOMPARE(FelSV::FirmarEnviarDTE(QStringLiteral("SVF"), n, QStringLiteral("01")), short(-1));
        QVERIFY(messages.boxes.isEmpty());
        QCOMPARE(cuenta(QStringLiteral("consulta")), 1);
        QVERIFY(!documento(QStringLiteral("01"), QStringLiteral("SVF"), n, "sellorecibido").isEmpty());
    }

    void aRejectionOpensTheDebugWindowOnTheAnswer()
    {
        const int n = nuevaFactura(QStringLiteral("SVC"));
        simuladordte::fallo(QStringLiteral("recepcion"), QStringLiteral("rechazo"));
        QCOMPARE(FelSV::FirmarEnviarDTE(QStringLiteral("SVC"), n, QStringLiteral("03")), short(0));
        QVERIFY(messages.boxes.isEmpty());
        zJSON* w = zJSON::instancia();
        QVERIFY(w->isVisible());
        // Tabs count from 0, so this is the third one, where the answer is.
        QCOMPARE(w->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->currentIndex(), 2);
        QVERIFY(caja("jsonE")->toPlainText().contains(QLatin1String("\"codigoGeneracion\"")));
        QVERIFY(caja("jsonR")->toPlainText().contains(QLatin1String("RECHAZADO")));
        QVERIFY(caja("jsonR")->toPlainText().contains(QLatin1String("NRC del receptor no valido")));
        QCOMPARE(documento(QStringLiteral("03"), QStringLiteral("SVC"), n, "respuesta"), QStringLiteral("RECHAZADO"));
        // A picture of the window is saved only when the variable is set; an ordinary run leaves
        // none.
        const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        if (!carpeta.isEmpty())
            w->grab().save(carpeta + QStringLiteral("/zJSON_dte_rechazado.png"));
        // The files it saves carry no secret.
        w->elegirCarpeta = [this] { return std::optional<QString>(dir.path()); };
        w->cGrabar_Click();
        const QStringList archivos = QDir(dir.path()).entryList({QStringLiteral("*.json")});
        // Without a file the loop below would check nothing and still pass.
        QVERIFY(!archivos.isEmpty());
        for (const QString& archivo : archivos) {
            QFile f(dir.filePath(archivo));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray contenido = f.readAll();
            for (const char* secreto : kSecretos)
                QVERIFY2(!contenido.contains(secreto), qPrintable(archivo));
            // The token is not known beforehand, so the check looks for the word that precedes it
            // in an authorization header.
            QVERIFY(!contenido.contains("Bearer "));
        }
        // Refused, not received: the next call builds and signs it again from the data as it is then.
        QCOMPARE(documento(QStringLiteral("03"), QStringLiteral("SVC"), n, "ferror"), QStringLiteral("2"));
        QCOMPARE(FelSV::FirmarEnviarDTE(QStringLiteral("SVC"), n, QStringLiteral("03")), short(-1));
        // A refused document is not sent again with its old signature, since the data may have
        // been corrected: one signing for each call.
        QCOMPARE(cuenta(QStringLiteral("firma")), 2);
    }

    void twoSessionsSendOneDocumentOnce()
    {
        const int n = nuevaFactura(QStringLiteral("SVC"));
        // The first session is waiting for the reception's answer when the second asks for the document.
        simuladordte::fallo(QStringLiteral("recepcion"), QStringLiteral("espera"));
        QString segunda;
        // The delay lets the first session claim the document and reach its wait for the
        // reception. It has to stay shorter than the client's time-out, or the claim would be gone
        // when the second session asks.
        std::thread otra([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            // Asks for the document just as the program does when it starts to send; the refusal
            // comes back as a text in the Error column and not as an exception.
            segunda = enOtraSesion(QStringLiteral("admin"), QStringLiteral("SELECT \"Error\" FROM xopgetfesalvador_5('admin', 'SVC', %1, '03')").arg(n));
        });
        QCOMPARE(FelSV::FirmarEnviarDTE(QStringLiteral("SVC"), n, QStringLiteral("03")), short(0));
        // The join comes before the text is read: until then the other thread may still be writing
        // it.
        otra.join();
        QCOMPARE(segunda, kOtraSesion);
        QCOMPARE(cuenta(QStringLiteral("recepcion")), 1);

        // Held by another live session: this one says so and sends nothing.
        messages.clear();
        // A session without an end date, so it counts as live.
        const QString otraSesion = sql(QStringLiteral("INSERT INTO sesiones (clave, idusuario) VALUES (sha256('otra'::bytea), 'admin') RETURNING idsesion"));
        // The claim has both an owner and a time limit. One minute is far enough ahead that it
        // cannot run out during the test.
        sql(QStringLiteral("UPDATE fesv_documentos SET sesion = '%1', reservahasta = now() + interval '1 minute' WHERE serie = 'SVC' AND numero = %2")
                .arg(otraSesion)
                .arg(n));
        QCOMPARE(FelSV::FirmarEnviarDTE(QStringLiteral("SVC"), n, QStringLiteral("03")), short(0));
        QCOMPARE(textos(), QStringList{kOtraSesion});
        // The single authentication is that of the first call; the refused one stopped before it.
        QCOMPARE(cuenta(QStringLiteral("auth")), 1);
        // A claim of a session that has ended is taken over; the document received meanwhile is not sent again.
        sql(QStringLiteral("UPDATE sesiones SET fin = localtimestamp WHERE idsesion = %1").arg(otraSesion));
        QCOMPARE(FelSV::FirmarEnviarDTE(QStringLiteral("SVC"), n, QStringLiteral("03")), short(-1));
        // The reception that timed out had been accepted, so this call settles it with the
        // consult: still one request and one accepted document.
        QCOMPARE(cuenta(QStringLiteral("recepcion")), 1);
        QCOMPARE(simuladordte::aceptados().size(), 1);
    }

    void neverSignedDocumentIsInvalidatedWithoutARequest()
    {
        const int n = nuevaFactura(QStringLiteral("SVC"));
        QCOMPARE(FelSV::InvalidarDTE(QStringLiteral("SVC"), n, QString()), short(-1));
        // The whole list is checked, not just the invalidations, so signing and authentication are
        // ruled out too. The result is still -1: with nothing at the authority, the caller may go
        // on.
        QCOMPARE(simuladordte::estado()[QStringLiteral("peticiones")].toArray().size(), 0);
    }

    void invalidatesEachKindOfAcceptedDocument_data()
    {
        QTest::addColumn<QString>("serie");
        // A 0 makes the test create and send a new invoice; any other number is a purchase
        // document already in the database.
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("tipo");   // as the invalidating caller passes it
        QTest::addColumn<QString>("tipoDte");
        // For sales the caller may leave the type empty, and the document is then found by its
        // series and number.
        QTest::newRow("invoice, empty type") << "SVF" << 0 << "" << "01";
        QTest::newRow("withholding receipt") << "" << 1 << "07" << "07";
        QTest::newRow("excluded subject") << "" << 2 << "14" << "14";
    }

    void invalidatesEachKindOfAcceptedDocument()
    {
        QFETCH(QString, serie);
        QFETCH(int, numero);
        QFETCH(QString, tipo);
        QFETCH(QString, tipoDte);
        if (numero == 0)
            numero = aceptada(serie);
        else {
            // The purchase documents are fixed and another test may have sent them already.
            // Without their row the program sees them as never sent and gives them a new code, so
            // the order of the tests does not matter.
            sql(QStringLiteral("DELETE FROM fesv_documentos WHERE tipodte = '%1' AND numero = %2").arg(tipoDte).arg(numero));
            QCOMPARE(FelSV::FirmarEnviarDTE(serie, numero, tipoDte), short(-1));
        }
        QCOMPARE(FelSV::InvalidarDTE(serie, numero, tipo), short(-1));
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(textos().join(QLatin1Char('|'))));
        const QString idDocumento = documento(tipoDte, serie, numero, "iddocumento");
        QCOMPARE(documento(tipoDte, serie, numero, "anulada"), QStringLiteral("true"));
        // Checked at the simulator as well: the database alone would not show that the authority
        // has it invalidated.
        QVERIFY(simuladordte::aceptados()[idDocumento][QStringLiteral("invalidado")].toBool());

        // The event names itself by its own code and the document by the document's.
        const sv::Json evento = sv::LeerJson(documento(tipoDte, serie, numero, "jsonanula").toUtf8());
        // An event that carried the document's own code as its identity would pass for the
        // document, so the two codes are kept in separate columns and compared apart.
        QCOMPARE(QString::fromStdString(evento["identificacion"]["codigoGeneracion"].get<std::string>()),
                 documento(tipoDte, serie, numero, "idanulacion"));
        QCOMPARE(QString::fromStdString(evento["documento"]["codigoGeneracion"].get<std::string>()), idDocumento);
        QCOMPARE(QString::fromStdString(evento["documento"]["selloRecibido"].get<std::string>()),
                 documento(tipoDte, serie, numero, "sellorecibido"));
        QCOMPARE(evento["motivo"]["nombreResponsable"].get<std::string>(), std::string("FACTURADOR UNO"));
        QCOMPARE(evento["motivo"]["numDocSolicita"].get<std::string>(), std::string("01234567-8"));
        const QJsonObject pedido = simuladordte::peticiones(QStringLiteral("anulacion"))[0][QStringLiteral("cuerpo")].toObject();
        QCOMPARE(pedido[QStringLiteral("version")].toInt(), 2);

        // Invalidated before: nothing more is sent.
        QCOMPARE(FelSV::InvalidarDTE(serie, numero, tipo), short(-1));
        // The second call also returns -1, so just the count tells that it sent nothing.
        QCOMPARE(cuenta(QStringLiteral("anulacion")), 1);
    }

    // Accepted is certified: the sale cannot change any more, and once invalidated it may be cancelled.
    void anAcceptedSaleIsSealedUntilInvalidated()
    {
        const int n = aceptada(QStringLiteral("SVF"));
        // The two columns are joined to check them at once: state 1 followed by the generation
        // code, which the acceptance copies to the invoice.
        QCOMPARE(sql(QStringLiteral("SELECT estadofel || cae FROM facturas_enc WHERE serie = 'SVF' AND numero = %1").arg(n)),
                 QStringLiteral("1") + documento(QStringLiteral("01"), QStringLiteral("SVF"), n, "iddocumento"));
        // The database itself refuses the change, whatever program asks for it. The cancellation
        // below is refused in the same way while the document is valid.
        QVERIFY_THROWS_EXCEPTION(std::exception, sql(QStringLiteral("UPDATE facturas_enc SET total = 1 WHERE serie = 'SVF' AND numero = %1").arg(n)));
        QVERIFY_THROWS_EXCEPTION(std::exception, sql(QStringLiteral("UPDATE facturas_enc SET estado = 'A', fechaanulacion = localtimestamp "
                                                                   "WHERE serie = 'SVF' AND numero = %1")
                                                         .arg(n)));
        QCOMPARE(FelSV::InvalidarDTE(QStringLiteral("SVF"), n, QString()), short(-1));
        // The same statement that failed above; the invalidation is all that changed in between.
        sql(QStringLiteral("UPDATE facturas_enc SET estado = 'A', fechaanulacion = localtimestamp WHERE serie = 'SVF' AND numero = %1").arg(n));
        // A is the cancelled invoice and 2 the certification state after the invalidation, where
        // it was 1.
        QCOMPARE(sql(QStringLiteral("SELECT estado || estadofel FROM facturas_enc WHERE serie = 'SVF' AND numero = %1").arg(n)), QStringLiteral("A2"));
    }

    void aLostInvalidationAnswerIsNeverASecondEvent_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<int>("envios");   // invalidation requests in all
        // A lost answer leaves the document invalidated, and the next call finds that out without
        // sending: one. After a 500 nothing was done, so the request goes out again: two.
        QTest::newRow("invalidated, answer lost") << "espera" << 1;
        QTest::newRow("not invalidated, 500") << "error500" << 2;
    }

    void aLostInvalidationAnswerIsNeverASecondEvent()
    {
        QFETCH(QString, modo);
        QFETCH(int, envios);
        const int n = aceptada(QStringLiteral("SVC"));
        simuladordte::fallo(QStringLiteral("anulacion"), modo);
        QCOMPARE(FelSV::InvalidarDTE(QStringLiteral("SVC"), n, QString()), short(0));
        QCOMPARE(messages.boxes.size(), 1);
        // Read after the failed call: the event's code is stored before the outcome is known, and
        // the retry must use that same code.
        const QString id = documento(QStringLiteral("03"), QStringLiteral("SVC"), n, "idanulacion");

        messages.clear();
        QCOMPARE(FelSV::InvalidarDTE(QStringLiteral("SVC"), n, QString()), short(-1));
        QVERIFY2(messages.boxes.isEmpty(), qPrintable(textos().join(QLatin1Char('|'))));
        QCOMPARE(documento(QStringLiteral("03"), QStringLiteral("SVC"), n, "idanulacion"), id);
        QCOMPARE(documento(QStringLiteral("03"), QStringLiteral("SVC"), n, "anulada"), QStringLiteral("true"));
        QCOMPARE(cuenta(QStringLiteral("anulacion")), envios);
        // The event was signed once (the document's signing is the first request).
        QCOMPARE(cuenta(QStringLiteral("firma")), 2);
        const QJsonArray pedidos = simuladordte::peticiones(QStringLiteral("anulacion"));
        // Both requests must be the same body, so the authority sees one event repeated. With a
        // single request, first and last are the same entry.
        QCOMPARE(pedidos.first()[QStringLiteral("cuerpo")].toObject(), pedidos.last()[QStringLiteral("cuerpo")].toObject());
        // The code the authority holds is the stored one, which a second event under another code
        // would break.
        QCOMPARE(simuladordte::aceptados()[documento(QStringLiteral("03"), QStringLiteral("SVC"), n, "iddocumento")][QStringLiteral("idAnulacion")].toString(), id);
    }

    void aRefusedInvalidationLeavesTheDocumentValid()
    {
        const int n = aceptada(QStringLiteral("SVF"));
        simuladordte::fallo(QStringLiteral("anulacion"), QStringLiteral("rechazo"));
        QCOMPARE(FelSV::InvalidarDTE(QStringLiteral("SVF"), n, QString()), short(0));
        // A refusal is shown in the debug window, as for a rejected document, and not in a
        // message.
        QVERIFY(messages.boxes.isEmpty());
        QCOMPARE(zJSON::instancia()->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->currentIndex(), 2);
        QCOMPARE(documento(QStringLiteral("01"), QStringLiteral("SVF"), n, "respuestaanula"), QStringLiteral("RECHAZADO"));
        QCOMPARE(documento(QStringLiteral("01"), QStringLiteral("SVF"), n, "anulada"), QStringLiteral("false"));
        // A signer that fails stops the invalidation with its message.
        simuladordte::fallo(QStringLiteral("firma"), QStringLiteral("errorfirma"));
        QCOMPARE(FelSV::InvalidarDTE(QStringLiteral("SVF"), n, QString()), short(0));
        QCOMPARE(textos(), QStringList{QStringLiteral("El firmador no firmo el documento: Error de firma simulado")});
        QCOMPARE(cuenta(QStringLiteral("anulacion")), 1);
    }

    // The menu's developer button names one document; after the developer's yes it is invalidated at the
    // authority, and the answer is shown as text.
    void theMenusDeveloperButtonInvalidatesItsDocument()
    {
        // The button acts on this one document, so it has to be accepted before the menu can
        // invalidate it.
        QCOMPARE(FelSV::FirmarEnviarDTE(QStringLiteral("TMKCF"), 28, QStringLiteral("03")), short(-1));
        edocs::Registrar();
        // The list is global; it is kept and put back so that later tests run with the usual
        // users.
        const QStringList antes = Sesion::gDesarrolladores;
        // The signed-in user must be in the list before the menu is created and the button looked
        // for.
        Sesion::gDesarrolladores = {QStringLiteral("factura1")};
        auto menu = std::make_unique<shell::frmMenu>();
        menu->show();
        auto* command1 = menu->findChild<QPushButton*>(QStringLiteral("Command1"));
        QVERIFY(command1 && command1->isVisible());
        // The answer is prepared before the click, because the question is asked and answered
        // while click() runs.
        messages.answer(ui::Answer::No);
        command1->click();
        QCOMPARE(cuenta(QStringLiteral("anulacion")), 0);
        // Drops the first question, so the list compared below holds the second question and the
        // result alone.
        messages.clear();
        messages.answer(ui::Answer::Yes);
        command1->click();
        Sesion::gDesarrolladores = antes;
        // The result is shown as text: True stands for the -1 that InvalidarDTE() gives on
        // success.
        QCOMPARE(textos(), (QStringList{QStringLiteral("Desea invalidar el documento TMKCF-28?"), QStringLiteral("True")}));
        QCOMPARE(documento(QStringLiteral("03"), QStringLiteral("TMKCF"), 28, "anulada"), QStringLiteral("true"));
        QCOMPARE(cuenta(QStringLiteral("anulacion")), 1);
    }

    void noSecretIsStoredLoggedOrShown()
    {
        // concat_ws skips null columns, where plain joining would turn the whole row into null and
        // hide its other texts. The rows come from the earlier tests too, as the database is
        // shared, so faults and refusals are searched as well.
        const QString registro = sql(QStringLiteral(
            "SELECT coalesce(string_agg(concat_ws('|', descripcion, solicitud, respuesta), E'\\n'), '') FROM edocs_bitacora WHERE esquema = 'DTE'"));
        const QString guardado = sql(QStringLiteral(
            "SELECT coalesce(string_agg(concat_ws('|', jsondte, jsonfirmado, jsonenviado, jsonrespuesta, jsonanula, jsonanulafirmado, "
            "jsonanulaenviado, jsonanularespuesta), E'\\n'), '') FROM fesv_documentos"));
        // These two show that the authentication was logged and masked; on an empty log the
        // absence of secrets would prove nothing.
        QVERIFY(registro.contains(QLatin1String("seguridad/auth?********")));
        QVERIFY(registro.contains(QLatin1String("\"token\":\"********\"")));
        for (const QString& texto : {registro, guardado, caja("jsonE")->toPlainText(), caja("jsonR")->toPlainText()}) {
            for (const char* s : kSecretos)
                QVERIFY2(!texto.contains(QLatin1String(s)), s);
            QVERIFY(!texto.contains(QLatin1String("Bearer ")));
            // The user of the token address counts as a secret here too, so the query must be
            // masked whole and not just its password.
            QVERIFY(!texto.contains(QLatin1String("user=06140101901012")));
        }
    }
};

// The debug window and the menu are widgets, so this test needs the full GUI application object.
QTEST_MAIN(tst_FelSV)
#include "tst_felsv.moc"
