#pragma once
// The run's FEL certifier simulator (started by the felsim CTest fixture), seen through the program's
// own HTTP client. Each test program works under its own address prefix, so programs running at once
// do not see each other's faults, certified documents or requests.
#include "platform/clientehttp.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

namespace simuladorfel {

inline QString raiz()
{
    QFile f(qEnvironmentVariable("MV_FELSIM_DIR") + QStringLiteral("/puerto"));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("the FEL simulator is not running (MV_FELSIM_DIR/puerto)");
    return QStringLiteral("http://127.0.0.1:%1").arg(QString::fromLatin1(f.readAll().trimmed()));
}

// The base address this test program uses for every service: its own part of the simulator.
inline QString base()
{
    static const QString b = raiz() + QStringLiteral("/t/") + QCoreApplication::applicationName() + QLatin1Char('-')
                             + QString::number(QCoreApplication::applicationPid());
    return b;
}

inline QJsonObject control(const QString& accion, const QJsonObject& cuerpo = {})
{
    www::ClienteHttp c({2000, 10000});
    const www::RespuestaHttp r = c.post(base() + QStringLiteral("/_sim/") + accion, QJsonDocument(cuerpo).toJson(QJsonDocument::Compact));
    if (!r.ok())
        throw std::runtime_error(("felsim control failed: " + r.error).toStdString());
    return QJsonDocument::fromJson(r.cuerpo).object();
}

inline void reiniciar() { control(QStringLiteral("reiniciar")); }
// endpoint: firma, certificacion, anulacion, receptor, login, cui; modo: espera, error500, basura, cortada, rechazo.
inline void fallo(const QString& endpoint, const QString& modo, int veces = 1)
{
    control(QStringLiteral("fallo"), {{QStringLiteral("endpoint"), endpoint}, {QStringLiteral("modo"), modo}, {QStringLiteral("veces"), veces}});
}
inline void credenciales(const QJsonObject& c) { control(QStringLiteral("credenciales"), c); }
inline QJsonObject estado() { return control(QStringLiteral("estado")); }
// The requests the simulator received for one endpoint, in order (secrets masked).
inline QJsonArray peticiones(const QString& endpoint)
{
    QJsonArray r;
    for (const QJsonValue& p : estado()[QStringLiteral("peticiones")].toArray())
        if (p[QStringLiteral("endpoint")].toString() == endpoint)
            r.append(p);
    return r;
}
inline int certificados() { return int(estado()[QStringLiteral("certificados")].toObject().size()); }

}  // namespace simuladorfel
