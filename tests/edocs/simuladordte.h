#pragma once
// The run's El Salvador services simulator (started by the dtesim CTest fixture), seen through the
// program's own HTTP client. Each test program works under its own address prefix, so programs running
// at once do not see each other's faults, accepted documents or requests.
#include "platform/clientehttp.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

namespace simuladordte {

inline QString raiz()
{
    QFile f(qEnvironmentVariable("MV_DTESIM_DIR") + QStringLiteral("/puerto"));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("the DTE simulator is not running (MV_DTESIM_DIR/puerto)");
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
        throw std::runtime_error(("dtesim control failed: " + r.error).toStdString());
    return QJsonDocument::fromJson(r.cuerpo).object();
}

inline void reiniciar() { control(QStringLiteral("reiniciar")); }
// endpoint: firma, auth, recepcion, anulacion, consulta; modo: espera, error500, basura, cortada,
// duplicado, rechazo, errorfirma.
inline void fallo(const QString& endpoint, const QString& modo, int veces = 1)
{
    control(QStringLiteral("fallo"), {{QStringLiteral("endpoint"), endpoint}, {QStringLiteral("modo"), modo}, {QStringLiteral("veces"), veces}});
}
// nit and passwordPri of the signer, user and pwd of the authentication.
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
inline int cuenta(const QString& endpoint) { return int(peticiones(endpoint).size()); }
inline QJsonObject aceptados() { return estado()[QStringLiteral("aceptados")].toObject(); }

}  // namespace simuladordte
