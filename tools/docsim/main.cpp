// docsim: the document store's web host on loopback (batch certificates, purchase orders of orders).
//   docsim --raiz DIR [--puerto N] [--archivo-puerto FILE] [--generar]
// Port 0 (the default) takes a free one; --archivo-puerto writes the port taken there once listening.
#include "servidor.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addOption({QStringLiteral("raiz"), QStringLiteral("served folder"), QStringLiteral("carpeta")});
    p.addOption({QStringLiteral("puerto"), QStringLiteral("port (0: a free one)"), QStringLiteral("puerto"), QStringLiteral("0")});
    p.addOption({QStringLiteral("archivo-puerto"), QStringLiteral("where to write the port"), QStringLiteral("archivo")});
    p.addOption({QStringLiteral("generar"), QStringLiteral("make missing PDFs (demo)")});
    p.process(app);
    if (!p.isSet(QStringLiteral("raiz"))) {
        std::fprintf(stderr, "docsim: --raiz is required\n");
        return 2;
    }
    ServidorDocumentos servidor(p.value(QStringLiteral("raiz")), p.isSet(QStringLiteral("generar")));
    if (!servidor.listen(QHostAddress::LocalHost, quint16(p.value(QStringLiteral("puerto")).toUInt()))) {
        std::fprintf(stderr, "docsim: %s\n", qPrintable(servidor.errorString()));
        return 1;
    }
    if (p.isSet(QStringLiteral("archivo-puerto"))) {
        QSaveFile f(p.value(QStringLiteral("archivo-puerto")));
        if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray::number(servidor.serverPort())) < 0 || !f.commit())
            return 1;
    }
    std::printf("docsim on port %u serving %s\n", servidor.serverPort(), qPrintable(p.value(QStringLiteral("raiz"))));
    std::fflush(stdout);
    return app.exec();
}
