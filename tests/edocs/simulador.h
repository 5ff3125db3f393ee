#pragma once
// A simulator of tools/ that a CTest fixture starts for the run, seen through the program's own HTTP
// client. Each test program works under its own address prefix, so programs running at once do not see
// each other's faults, documents or requests.
#include "platform/clientehttp.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>
#include <string>

namespace simulador {

// `S` says which simulator: kCarpeta, the variable naming the folder it writes its port to; kNombre,
// what it is called when it is not running; kHerramienta, when a control fails. A simulator is a struct
// of static functions, so a test calls simuladorfel::fallo(...) as it would a namespace's.
template <class S>
struct Simulador {
    static QString raiz()
    {
        QFile f(qEnvironmentVariable(S::kCarpeta) + QStringLiteral("/puerto"));
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(std::string(S::kNombre) + " is not running (" + S::kCarpeta + "/puerto)");
        return QStringLiteral("http://127.0.0.1:%1").arg(QString::fromLatin1(f.readAll().trimmed()));
    }

    // The base address this test program uses for every service: its own part of the simulator.
    static QString base()
    {
        static const QString b = raiz() + QStringLiteral("/t/") + QCoreApplication::applicationName() + QLatin1Char('-')
                                 + QString::number(QCoreApplication::applicationPid());
        return b;
    }

    static QJsonObject control(const QString& accion, const QJsonObject& cuerpo = {})
    {
        www::ClienteHttp c({2000, 10000});
        const www::RespuestaHttp r = c.post(base() + QStringLiteral("/_sim/") + accion, QJsonDocument(cuerpo).toJson(QJsonDocument::Compact));
        if (!r.ok()) throw std::runtime_error(std::string(S::kHerramienta) + " control failed: " + r.error.toStdString());
        return QJsonDocument::fromJson(r.cuerpo).object();
    }

    static void reiniciar() { control(QStringLiteral("reiniciar")); }
    // despues: how many of the endpoint's requests are answered normally before the fault starts.
    static void fallo(const QString& endpoint, const QString& modo, int veces = 1, int despues = 0)
    {
        control(QStringLiteral("fallo"), {{QStringLiteral("endpoint"), endpoint}, {QStringLiteral("modo"), modo}, {QStringLiteral("veces"), veces},
                                         {QStringLiteral("despues"), despues}});
    }
    static void credenciales(const QJsonObject& c) { control(QStringLiteral("credenciales"), c); }
    static QJsonObject estado() { return control(QStringLiteral("estado")); }
    // The requests the simulator received for one endpoint, in order (secrets masked).
    static QJsonArray peticiones(const QString& endpoint)
    {
        QJsonArray r;
        for (const QJsonValue& p : estado()[QStringLiteral("peticiones")].toArray())
            if (p[QStringLiteral("endpoint")].toString() == endpoint) r.append(p);
        return r;
    }
};

}  // namespace simulador
