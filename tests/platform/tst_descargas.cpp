#include "platform/descargas.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <arpa/inet.h>
#include <atomic>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

// A tiny HTTP server on loopback: /ok answers a body, /missing 404, /hang never answers.
class ServidorPrueba {
public:
    ServidorPrueba()
    {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(socket_, 8);
        socklen_t l = sizeof a;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&a), &l);
        puerto_ = ntohs(a.sin_port);
        hilo_ = std::thread([this] { atender(); });
    }
    ~ServidorPrueba()
    {
        fin_ = true;
        hilo_.join();
        ::close(socket_);
    }
    QString url(const char* camino) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(puerto_).arg(QLatin1String(camino)); }
    QByteArray ultimaPeticion()
    {
        std::lock_guard g(m_);
        return peticion_;
    }

private:
    void atender()
    {
        while (!fin_) {
            pollfd p{socket_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const int c = ::accept(socket_, nullptr, nullptr);
            if (c < 0)
                continue;
            QByteArray pedido;
            char buf[4096];
            while (!pedido.contains("\r\n\r\n")) {
                const ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0)
                    break;
                pedido.append(buf, n);
            }
            {
                std::lock_guard g(m_);
                peticion_ = pedido;
            }
            QByteArray respuesta;
            if (pedido.startsWith("GET /ok "))
                respuesta = "HTTP/1.1 200 OK\r\nContent-Length: 11\r\nConnection: close\r\n\r\ncertificado";
            else if (pedido.startsWith("GET /hang ")) {
                while (!fin_)
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
            } else
                respuesta = "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nno existe";
            ::send(c, respuesta.constData(), size_t(respuesta.size()), MSG_NOSIGNAL);
            ::close(c);
        }
    }

    int socket_ = -1;
    int puerto_ = 0;
    std::atomic<bool> fin_{false};
    std::mutex m_;
    QByteArray peticion_;
    std::thread hilo_;
};

class tst_Descargas : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    ServidorPrueba servidor;

    static QByteArray leer(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void downloadsTheNewestCopy()
    {
        const QString destino = dir.filePath(QStringLiteral("cert.pdf"));
        QVERIFY(www::DescargarArchivo(servidor.url("/ok"), destino));
        QCOMPARE(leer(destino), QByteArray("certificado"));
        const QByteArray pedido = servidor.ultimaPeticion().toLower();
        QVERIFY(pedido.contains("cache-control: no-cache"));
        QVERIFY(pedido.contains("pragma: no-cache"));
    }

    void missingDocumentAnswersFalseAndKeepsTheOldFile()
    {
        const QString destino = dir.filePath(QStringLiteral("oc.pdf"));
        QFile f(destino);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("anterior");
        f.close();
        QVERIFY(!www::DescargarArchivo(servidor.url("/missing"), destino));
        QCOMPARE(leer(destino), QByteArray("anterior"));
        QVERIFY(!www::DescargarArchivo(servidor.url("/missing"), dir.filePath(QStringLiteral("nuevo.pdf"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("nuevo.pdf"))));
    }

    void hangingServerAnswersFalseWithinItsTimeOut()
    {
        QElapsedTimer reloj;
        reloj.start();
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
        QTest::newRow("nothing listening") << "http://127.0.0.1:1/x";
    }

    void refusesAddressesThatAreNotWeb()
    {
        QFETCH(QString, url);
        QVERIFY(!www::DescargarArchivo(url, dir.filePath(QStringLiteral("x.bin")), {2000, 3000}));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.bin"))));
    }

    void unwritableTargetAnswersFalse()
    {
        QVERIFY(!www::DescargarArchivo(servidor.url("/ok"), dir.filePath(QStringLiteral("no/hay/carpeta.pdf"))));
    }
};

QTEST_GUILESS_MAIN(tst_Descargas)
#include "tst_descargas.moc"
