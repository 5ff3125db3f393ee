/*
 * Checks downloads to a file against a small local HTTP server whose answers are chosen by the
 * path asked for. DescargarArchivo answers true or false, and the tests look at the target file as
 * well, because a failed download must neither leave a new file nor damage an old one. The target
 * files live in a temporary folder shared by the tests, so the tests use different names to stay
 * independent.
 */
#include "platform/descargas.h"

#include "servidorprueba.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// /ok answers a body, /missing 404, /hang never answers; /big announces 2,000 bytes, /unannounced
// sends them without saying how many.
QByteArray responder(ServidorPrueba& servidor, const QByteArray& pedido, int)
{
    // The space after the path ends the match, so a longer path that starts with /ok falls through
    // to the 404. The length must equal the body: "certificado" has 11 bytes.
    if (pedido.startsWith("GET /ok ")) return "HTTP/1.1 200 OK\r\nContent-Length: 11\r\nConnection: close\r\n\r\ncertificado";
    if (pedido.startsWith("GET /big ")) return "HTTP/1.1 200 OK\r\nContent-Length: 2000\r\nConnection: close\r\n\r\n" + QByteArray(2000, 'x');
    // With no Content-Length, the close of the connection marks the end of the body, so a client
    // learns the size by counting what arrives.
    if (pedido.startsWith("GET /unannounced ")) return "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + QByteArray(2000, 'x');
    if (pedido.startsWith("GET /hang ")) {
        servidor.esperarFin();
        return {};
    }
    return "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nno existe";
}

}  // namespace

class tst_Descargas : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    ServidorPrueba servidor{responder};

    static QByteArray leer(const QString& p)
    {
        QFile f(p);
        // A file that cannot be opened reads as empty, the same as an empty file. Tests that need
        // to know a file is absent ask QFile::exists instead.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void downloadsTheNewestCopy()
    {
        const QString destino = dir.filePath(QStringLiteral("cert.pdf"));
        QVERIFY(www::DescargarArchivo(servidor.url("/ok"), destino));
        QCOMPARE(leer(destino), QByteArray("certificado"));
        // Header names may come in either case, so the request is lowered before the search.
        const QByteArray pedido = servidor.ultimaPeticion().toLower();
        QVERIFY(pedido.contains("cache-control: no-cache"));
        QVERIFY(pedido.contains("pragma: no-cache"));
    }

    void missingDocumentAnswersFalseAndKeepsTheOldFile()
    {
        const QString destino = dir.filePath(QStringLiteral("oc.pdf"));
        QFile f(destino);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The old content is the evidence: a download that opened the target for writing before it
        // knew the status would have emptied it.
        f.write("anterior");
        f.close();
        QVERIFY(!www::DescargarArchivo(servidor.url("/missing"), destino));
        QCOMPARE(leer(destino), QByteArray("anterior"));
        // The same failure with a target that did not exist, which must not be created, not even
        // empty.
        QVERIFY(!www::DescargarArchivo(servidor.url("/missing"), dir.filePath(QStringLiteral("nuevo.pdf"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("nuevo.pdf"))));
    }

    void hangingServerAnswersFalseWithinItsTimeOut()
    {
        QElapsedTimer reloj;
        reloj.start();
        // Short limits are given here so that the test does not have to sit through longer ones.
        QVERIFY(!www::DescargarArchivo(servidor.url("/hang"), dir.filePath(QStringLiteral("h.pdf")), {1000, 1500}));
        // Generous bound: the point is that it returns, not how fast.
        QVERIFY2(reloj.elapsed() < 30000, qPrintable(QString::number(reloj.elapsed())));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("h.pdf"))));
    }

    void refusesAddressesThatAreNotWeb_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("local file") << "file:///etc/hostname";
        QTest::newRow("ftp") << "ftp://127.0.0.1/x";
        QTest::newRow("empty") << "";
        // This one is a web address, but the connection fails. The answer is the same plain false
        // as for a refused scheme.
        QTest::newRow("nothing listening") << "http://127.0.0.1:1/x";
    }

    void refusesAddressesThatAreNotWeb()
    {
        QFETCH(QString, url);
        QVERIFY(!www::DescargarArchivo(url, dir.filePath(QStringLiteral("x.bin")), {2000, 3000}));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.bin"))));
    }

    // A file past the cap is refused whether the server announced its size or not; one within it arrives.
    void aFileOverTheCapIsRefused()
    {
        // A server of its own: the shared one is held by the hanging answer above.
        ServidorPrueba servidor{responder};
        www::OpcionesDescarga limite;
        // Half of the 2,000 bytes both paths send. /big can be refused from its header, while
        // /unannounced shows its size only as the bytes come in.
        limite.maximoBytes = 1000;
        for (const char* ruta : {"/big", "/unannounced"}) {
            QVERIFY2(!www::DescargarArchivo(servidor.url(ruta), dir.filePath(QStringLiteral("grande.pdf")), limite), ruta);
            QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("grande.pdf"))));
        }
        // The cap is inclusive: a body of exactly 2,000 bytes passes a maximum of 2,000.
        limite.maximoBytes = 2000;
        QVERIFY(www::DescargarArchivo(servidor.url("/unannounced"), dir.filePath(QStringLiteral("justo.pdf")), limite));
        QCOMPARE(leer(dir.filePath(QStringLiteral("justo.pdf"))).size(), 2000);
    }

    void unwritableTargetAnswersFalse()
    {
        // The folders no/hay do not exist. The download must not count as done when its target
        // cannot be opened.
        QVERIFY(!www::DescargarArchivo(servidor.url("/ok"), dir.filePath(QStringLiteral("no/hay/carpeta.pdf"))));
    }
};

QTEST_GUILESS_MAIN(tst_Descargas)
#include "tst_descargas.moc"
