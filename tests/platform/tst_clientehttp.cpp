/*
 * Drives www::ClienteHttp over real sockets and checks how it sorts the outcome of a post: an
 * answer, an HTTP error, an answer cut short or no answer. Most tests talk to one ServidorPrueba
 * shared by the class, whose replies `responder` picks from the request's path; others use a
 * closed port or an openssl process. The order of the tests matters: the paths that hang keep the
 * server's only thread until the class is destroyed, so whatever needs a reply has to run before
 * them.
 */
#include "platform/clientehttp.h"

#include "servidorprueba.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Port 0 lets the system choose, and getsockname tells which port it chose. The socket is closed
// on return, so nothing listens there: a connection is refused, or a server started by the test
// can take the port. The number is not reserved, so use it straight away.
int puertoLibre()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t l = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &l);
    ::close(s);
    return ntohs(a.sin_port);
}

// The path picks the behaviour: /ok echoes the request, /500 fails, /cortada promises 100 bytes and
// sends 10, /cuelga never answers, /a-medias sends the headers and then hangs.
QByteArray responder(ServidorPrueba& servidor, const QByteArray& pedido, int conexion)
{
    if (pedido.startsWith("POST /ok ")) {
        // The body starts after the four bytes of the blank line. Its length is counted in bytes:
        // {"a":"ñ"} has 9 characters but is announced as 10.
        const QByteArray cuerpo = pedido.mid(pedido.indexOf("\r\n\r\n") + 4);
        return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(cuerpo.size())
               + "\r\nConnection: close\r\n\r\n" + cuerpo;
    }
    if (pedido.startsWith("POST /500 ")) return "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 5\r\nConnection: close\r\n\r\nfallo";
    // The server closes the connection once these bytes are sent, so the client sees the end 90
    // bytes early.
    if (pedido.startsWith("POST /cortada ")) return "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\n{\"resultad";
    if (pedido.startsWith("POST /a-medias ")) {
        // Sent from here because a returned answer is followed by the close; this case needs the
        // connection open and silent after 5 of the 100 bytes.
        ServidorPrueba::enviar(conexion, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"res");
        servidor.esperarFin();
        return {};
    }
    if (pedido.startsWith("POST /cuelga ")) {
        // The request has been read whole, but not even a status line goes back while this waits.
        servidor.esperarFin();
        return {};
    }
    return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

}  // namespace

class tst_ClienteHttp : public QObject {
    Q_OBJECT
    ServidorPrueba servidor{responder};
    // Short time-outs, as the stalled cases last until one of them runs out.
    const www::TiemposHttp rapido{1000, 1500};

private slots:
    void postsTheBodyWithItsHeaders()
    {
        www::ClienteHttp cliente(rapido);
        cliente.agregarCabecera(QStringLiteral("usuario"), QStringLiteral("EMISOR"));
        cliente.agregarCabecera(QStringLiteral("identificador"), QStringLiteral("FAC-A-1"));
        // The token is given bare; the "Bearer " in front of it, checked below, is the client's
        // work.
        cliente.fijarToken(QStringLiteral("tok123"));
        const QByteArray cuerpo = R"({"a":"ñ"})";
        const www::RespuestaHttp r = cliente.post(servidor.url("/ok"), cuerpo);
        QCOMPARE(r.resultado, www::ResultadoHttp::Respuesta);
        QCOMPARE(r.estado, 200);
        QCOMPARE(r.cuerpo, cuerpo);
        QVERIFY(r.error.isEmpty());
        const QByteArray pedido = servidor.ultimaPeticion();
        QVERIFY(pedido.startsWith("POST /ok HTTP/1.1\r\n"));
        QVERIFY(pedido.contains("\r\nContent-Type: application/json\r\n"));
        QVERIFY(pedido.contains("\r\nusuario: EMISOR\r\n"));
        QVERIFY(pedido.contains("\r\nidentificador: FAC-A-1\r\n"));
        QVERIFY(pedido.contains("\r\nAuthorization: Bearer tok123\r\n"));
        // The body must follow the blank line byte for byte, with nothing after it.
        QVERIFY(pedido.endsWith("\r\n\r\n" + cuerpo));
        QCOMPARE(cliente.cuerpoEnviado(), cuerpo);
        QCOMPARE(cliente.ultimaRespuesta().cuerpo, cuerpo);
    }

    void tellsTheFourOutcomesApart_data()
    {
        QTest::addColumn<QString>("camino");
        QTest::addColumn<int>("resultado");
        QTest::addColumn<int>("estado");
        QTest::addColumn<QByteArray>("cuerpo");
        QTest::addColumn<QString>("mensaje");
        // The post below has an empty body and /ok echoes it, so the expected body is empty too.
        QTest::newRow("answer") << "/ok" << int(www::ResultadoHttp::Respuesta) << 200 << QByteArray() << "";
        QTest::newRow("http error keeps its body") << "/500" << int(www::ResultadoHttp::ErrorHttp) << 500 << QByteArray("fallo")
                                                   << "respondio con el error HTTP 500";
        QTest::newRow("not found") << "/nada" << int(www::ResultadoHttp::ErrorHttp) << 404 << QByteArray() << "HTTP 404";
        // An answer cut short keeps the status and the bytes that did arrive, so a caller can tell
        // it from no answer at all.
        QTest::newRow("closed half way") << "/cortada" << int(www::ResultadoHttp::Cortada) << 200 << QByteArray("{\"resultad")
                                         << "llego incompleta";
        // This row and the next stay last. `esperarFin` holds the server's thread from here on, so
        // the /cuelga connection just waits in the listen queue, which to the client is the same
        // silence.
        QTest::newRow("stalled half way") << "/a-medias" << int(www::ResultadoHttp::Cortada) << 200 << QByteArray("{\"res")
                                          << "llego incompleta";
        // No status line was received, hence the state 0.
        QTest::newRow("never answers") << "/cuelga" << int(www::ResultadoHttp::SinRespuesta) << 0 << QByteArray()
                                       << "no respondio a tiempo";
    }

    void tellsTheFourOutcomesApart()
    {
        QFETCH(QString, camino);
        QFETCH(int, resultado);
        QFETCH(int, estado);
        QFETCH(QByteArray, cuerpo);
        QFETCH(QString, mensaje);
        www::ClienteHttp cliente(rapido);
        QElapsedTimer reloj;
        reloj.start();
        const www::RespuestaHttp r = cliente.post(servidor.url(camino.toLatin1().constData()), QByteArray());
        QCOMPARE(int(r.resultado), resultado);
        QCOMPARE(r.estado, estado);
        QCOMPARE(r.cuerpo, cuerpo);
        // An empty `mensaje` demands an empty error; otherwise it is enough that the error
        // contains the fragment.
        QVERIFY2(mensaje.isEmpty() ? r.error.isEmpty() : r.error.contains(mensaje), qPrintable(r.error));
        // A wide bound: it catches a client that ignores its time-outs without failing on a slow
        // machine.
        QVERIFY2(reloj.elapsed() < 20000, qPrintable(QString::number(reloj.elapsed())));
    }

    void nothingListeningIsNoAnswer()
    {
        www::ClienteHttp cliente(rapido);
        // A closed loopback port refuses at once, so this covers a failed connection and not a
        // time-out.
        const www::RespuestaHttp r = cliente.post(QStringLiteral("http://127.0.0.1:%1/x").arg(puertoLibre()), "{}");
        QCOMPARE(r.resultado, www::ResultadoHttp::SinRespuesta);
        QVERIFY2(r.error.contains(QLatin1String("No se logro conectar con el servidor 127.0.0.1")), qPrintable(r.error));
    }

    void plainHttpGoesOnlyToLoopback_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("permitida");
        QTest::newRow("ipv4 loopback") << "http://127.0.0.1:%1/x" << true;
        QTest::newRow("another loopback") << "http://127.0.0.2:%1/x" << true;
        QTest::newRow("localhost") << "http://localhost:%1/x" << true;
        QTest::newRow("ipv6 loopback") << "http://[::1]:%1/x" << true;
        // An address from the range reserved for documentation, so no real host is meant.
        QTest::newRow("public address") << "http://192.0.2.10:%1/x" << false;
        // This row and the next would pass a check that only compared the start of the host name;
        // the whole host has to match.
        QTest::newRow("name that starts like localhost") << "http://localhost.example.com:%1/x" << false;
        QTest::newRow("name that starts like loopback") << "http://127.0.0.1.example.com:%1/x" << false;
        QTest::newRow("other scheme") << "ftp://127.0.0.1:%1/x" << false;
        QTest::newRow("local file") << "file:///etc/hostname" << false;
    }

    void plainHttpGoesOnlyToLoopback()
    {
        QFETCH(QString, url);
        QFETCH(bool, permitida);
        www::ClienteHttp cliente(rapido);
        QElapsedTimer reloj;
        reloj.start();
        // Only the addresses with %1 take a port; the file one has no place for it.
        const www::RespuestaHttp r = cliente.post(url.contains(QLatin1String("%1")) ? url.arg(puertoLibre()) : url, "{}");
        // Allowed or not, the outcome is the same, so only the error text shows whether the
        // address was turned down or the connection failed.
        QCOMPARE(r.resultado, www::ResultadoHttp::SinRespuesta);
        if (permitida) {
            // Allowed through to the (closed) port: the refusal is the connection's.
            QVERIFY2(r.error.contains(QLatin1String("conectar")), qPrintable(r.error));
        } else {
            QVERIFY2(r.error.contains(QLatin1String("requiere https")) || r.error.contains(QLatin1String("no valida")),
                     qPrintable(r.error));
            // The refusal has to come from looking at the address, before any wait on the network.
            QVERIFY(reloj.elapsed() < 500);
        }
    }

    void verifiesTheServersCertificate()
    {
        const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        if (openssl.isEmpty())
            QSKIP("openssl is not installed");
        QTemporaryDir dir;
        QProcess gen;
        gen.start(openssl, {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                            QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                            QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-keyout"), dir.filePath(QStringLiteral("k.pem")),
                            QStringLiteral("-out"), dir.filePath(QStringLiteral("c.pem"))});
        QVERIFY(gen.waitForFinished(30000));
        QCOMPARE(gen.exitCode(), 0);
        const int puerto = puertoLibre();
        QProcess tls;
        tls.start(openssl, {QStringLiteral("s_server"), QStringLiteral("-accept"), QString::number(puerto), QStringLiteral("-cert"),
                            dir.filePath(QStringLiteral("c.pem")), QStringLiteral("-key"), dir.filePath(QStringLiteral("k.pem")),
                            QStringLiteral("-www"), QStringLiteral("-quiet")});
        QVERIFY(tls.waitForStarted());
        // A started process is not yet a listening one. Each try posts with a new client until the
        // error speaks of the secure connection, which shows that the port answers; a refused
        // connection gives a different text and leads to another try.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                www::ClienteHttp sonda({5000, 8000});
                return sonda.post(QStringLiteral("https://127.0.0.1:%1/").arg(puerto), "{}").error.contains(QLatin1String("segura"));
            }(),
            60000);
        // A self-signed certificate is refused: no answer, nothing read. A handshake on a busy machine can
        // take seconds, so the time-outs here are generous: only the refusal's kind is under test.
        www::ClienteHttp cliente({10000, 20000});
        const www::RespuestaHttp r = cliente.post(QStringLiteral("https://127.0.0.1:%1/").arg(puerto), "{}");
        QCOMPARE(r.resultado, www::ResultadoHttp::SinRespuesta);
        QVERIFY2(r.error.contains(QLatin1String("conexion segura")), qPrintable(r.error));
        QVERIFY(r.cuerpo.isEmpty());
        // s_server does not end by itself, so it is killed and then waited for. If a check above
        // fails first, the QProcess destructor does the same.
        tls.kill();
        tls.waitForFinished();
    }

    void shownRequestMasksSecrets()
    {
        www::ClienteHttp cliente(rapido);
        cliente.agregarCabecera(QStringLiteral("usuario"), QStringLiteral("EMISOR"));
        cliente.agregarCabecera(QStringLiteral("llave"), QStringLiteral("S3cr3t-1"));
        cliente.fijarToken(QStringLiteral("tok-XYZ"));
        // The & and = inside the value must be escaped as %26 and %3D; left as they are, the value
        // would end at S3cr3t-2 and x=1 would become a parameter of its own.
        const QString url = www::ClienteHttp::conConsulta(servidor.url("/ok"), {{QStringLiteral("prefijo"), QStringLiteral("EMISOR")},
                                                                                {QStringLiteral("llave"), QStringLiteral("S3cr3t-2&x=1")}});
        QVERIFY(url.endsWith(QLatin1String("?prefijo=EMISOR&llave=S3cr3t-2%26x%3D1")));
        // The result is not looked at, since only the request is under test. In a full run the
        // server's thread is still held by the stalled rows, so this post gets no reply and ends
        // by time-out.
        cliente.post(url, "{}");
        const QString t = cliente.solicitudParaMostrar();
        QVERIFY(t.contains(QLatin1String("usuario: EMISOR")));
        QVERIFY(t.contains(QLatin1String("prefijo=EMISOR")));
        // The three secrets travel by different routes: a header, the query and the token. The
        // second is searched without its tail, so it would be found whether the address is shown
        // escaped or not.
        for (const char* secreto : {"S3cr3t-1", "S3cr3t-2", "tok-XYZ"})
            QVERIFY2(!t.contains(QLatin1String(secreto)), qPrintable(t));
        // Just the value of `token` is replaced; its name and the other parameter stay readable.
        QCOMPARE(www::OcultarDireccion(QStringLiteral("https://h/a?cui=123&token=abc")), QStringLiteral("https://h/a?cui=123&token=********"));
    }
};

QTEST_GUILESS_MAIN(tst_ClienteHttp)
#include "tst_clientehttp.moc"
