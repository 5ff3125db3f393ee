// ftpstore: the document store's FTP host on loopback.
//   ftpstore --raiz DIR (--cuenta USER=PASS ... | --cuentas FILE) [--puerto N] [--archivo-puerto FILE]
//            [--falla login|corte|colgar|basura] [--tls [--certificado FILE]] [--bitacora FILE]
// Port 0 (the default) takes a free one; --archivo-puerto writes the port taken there once listening.
// --tls offers explicit TLS with a throw-away self-signed certificate for 127.0.0.1 made at start (openssl);
// --certificado writes that certificate, so a client can be told to trust it.
// The passwords come from a test or from the demo script (a file it makes), never from the company data.
#include "servidor.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSaveFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTemporaryDir>
#include <cstdio>

// A self-signed certificate for 127.0.0.1, valid for two days, made in a folder that goes away at once.
static QSslConfiguration certificadoTemporal()
{
    QTemporaryDir dir;
    if (!dir.isValid()) return {};
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"), QStringLiteral("-nodes"),
                   QStringLiteral("-keyout"), dir.filePath(QStringLiteral("clave.pem")), QStringLiteral("-out"),
                   dir.filePath(QStringLiteral("cert.pem")), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")});
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) return {};
    QFile c(dir.filePath(QStringLiteral("cert.pem"))), k(dir.filePath(QStringLiteral("clave.pem")));
    if (!c.open(QIODevice::ReadOnly) || !k.open(QIODevice::ReadOnly)) return {};
    const QSslCertificate cert(c.readAll(), QSsl::Pem);
    const QSslKey clave(k.readAll(), QSsl::Rsa, QSsl::Pem);
    if (cert.isNull() || clave.isNull()) return {};
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(cert);
    tls.setPrivateKey(clave);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    // No session tickets after the handshake: an uploading client never reads them, and closing with them
    // unread resets the channel under the file's last bytes.
    tls.setProtocol(QSsl::TlsV1_2);
    tls.setSslOption(QSsl::SslOptionDisableSessionTickets, true);
    return tls;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addOption({QStringLiteral("raiz"), QStringLiteral("folder holding the accounts' homes"), QStringLiteral("carpeta")});
    p.addOption({QStringLiteral("cuenta"), QStringLiteral("an account, user=password"), QStringLiteral("cuenta")});
    p.addOption({QStringLiteral("cuentas"), QStringLiteral("file of accounts, one user=password a line"), QStringLiteral("archivo")});
    p.addOption({QStringLiteral("puerto"), QStringLiteral("port (0: a free one)"), QStringLiteral("puerto"), QStringLiteral("0")});
    p.addOption({QStringLiteral("archivo-puerto"), QStringLiteral("where to write the port"), QStringLiteral("archivo")});
    p.addOption({QStringLiteral("falla"), QStringLiteral("login, corte, colgar or basura"), QStringLiteral("falla")});
    p.addOption({QStringLiteral("tls"), QStringLiteral("offer explicit TLS (AUTH TLS)")});
    p.addOption({QStringLiteral("certificado"), QStringLiteral("where to write the TLS certificate"), QStringLiteral("archivo")});
    p.addOption({QStringLiteral("bitacora"), QStringLiteral("file that receives every command (PASS masked)"), QStringLiteral("archivo")});
    p.process(app);
    if (!p.isSet(QStringLiteral("raiz"))) {
        std::fprintf(stderr, "ftpstore: --raiz is required\n");
        return 2;
    }
    QHash<QString, QString> cuentas;
    QStringList lista = p.values(QStringLiteral("cuenta"));
    if (p.isSet(QStringLiteral("cuentas"))) {
        QFile f(p.value(QStringLiteral("cuentas")));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "ftpstore: cannot read the accounts file\n");
            return 2;
        }
        for (const QByteArray& l : f.readAll().split('\n'))
            if (!l.trimmed().isEmpty()) lista << QString::fromUtf8(l.trimmed());
    }
    for (const QString& c : lista) {
        const int i = c.indexOf(QLatin1Char('='));
        if (i > 0) cuentas.insert(c.left(i), c.mid(i + 1));
    }
    const QString f = p.value(QStringLiteral("falla"));
    const Falla falla = f == QLatin1String("login")    ? Falla::Login
                        : f == QLatin1String("corte")  ? Falla::Corte
                        : f == QLatin1String("colgar") ? Falla::Colgar
                        : f == QLatin1String("basura") ? Falla::Basura
                                                       : Falla::Ninguna;
    QDir().mkpath(p.value(QStringLiteral("raiz")));
    QSslConfiguration tls;
    if (p.isSet(QStringLiteral("tls"))) {
        tls = certificadoTemporal();
        if (tls.isNull()) {
            std::fprintf(stderr, "ftpstore: could not make the TLS certificate (openssl)\n");
            return 1;
        }
        if (p.isSet(QStringLiteral("certificado"))) {
            QSaveFile cf(p.value(QStringLiteral("certificado")));
            if (!cf.open(QIODevice::WriteOnly) || cf.write(tls.localCertificate().toPem()) < 0 || !cf.commit()) return 1;
        }
    }
    ServidorFtp servidor(p.value(QStringLiteral("raiz")), cuentas, falla, tls, p.value(QStringLiteral("bitacora")));
    if (!servidor.listen(QHostAddress::LocalHost, quint16(p.value(QStringLiteral("puerto")).toUInt()))) {
        std::fprintf(stderr, "ftpstore: %s\n", qPrintable(servidor.errorString()));
        return 1;
    }
    if (p.isSet(QStringLiteral("archivo-puerto"))) {
        QSaveFile pf(p.value(QStringLiteral("archivo-puerto")));
        if (!pf.open(QIODevice::WriteOnly) || pf.write(QByteArray::number(servidor.serverPort())) < 0 || !pf.commit())
            return 1;
    }
    std::printf("ftpstore on port %u\n", servidor.serverPort());
    std::fflush(stdout);
    return app.exec();
}
