// ftpstore: the document store's FTP host on loopback.
//   ftpstore --raiz DIR (--cuenta USER=PASS ... | --cuentas FILE) [--puerto N] [--archivo-puerto FILE]
//            [--falla login|corte|colgar|basura] [--tls] [--bitacora FILE]
// Port 0 (the default) takes a free one; --archivo-puerto writes the port taken there once listening.
// The passwords come from a test or from the demo script (a file it makes), never from the company data.
#include "servidor.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QSaveFile>
#include <cstdio>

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
    p.addOption({QStringLiteral("tls"), QStringLiteral("answer AUTH TLS as if offered")});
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
    ServidorFtp servidor(p.value(QStringLiteral("raiz")), cuentas, falla, p.isSet(QStringLiteral("tls")),
                         p.value(QStringLiteral("bitacora")));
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
