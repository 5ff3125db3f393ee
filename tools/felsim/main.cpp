// felsim: a FEL certifier on loopback for the tests and the demo.
//   felsim [--puerto N] [--archivo-puerto FILE]
// Prints the port it listens on; with --archivo-puerto also writes it there once it listens.
#include "certificador.h"
#include "servidorhttp.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser opciones;
    opciones.addHelpOption();
    opciones.addOption({QStringLiteral("puerto"), QStringLiteral("Port on 127.0.0.1 (0 = a free one)."), QStringLiteral("N"), QStringLiteral("0")});
    opciones.addOption({QStringLiteral("archivo-puerto"), QStringLiteral("Where to write the port."), QStringLiteral("FILE")});
    opciones.process(app);

    Certificador certificador;
    ServidorHttp servidor([&](const Peticion& p) { return certificador.atender(p); });
    const int puerto = servidor.escuchar(quint16(opciones.value(QStringLiteral("puerto")).toUInt()));
    if (puerto < 0) {
        std::fprintf(stderr, "felsim: cannot listen on 127.0.0.1:%s\n", qPrintable(opciones.value(QStringLiteral("puerto"))));
        return 1;
    }
    if (opciones.isSet(QStringLiteral("archivo-puerto"))) {
        QSaveFile f(opciones.value(QStringLiteral("archivo-puerto")));
        if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray::number(puerto) + '\n') < 0 || !f.commit()) {
            std::fprintf(stderr, "felsim: cannot write the port file\n");
            return 1;
        }
    }
    std::printf("felsim listening on 127.0.0.1:%d\n", puerto);
    std::fflush(stdout);
    return app.exec();
}
