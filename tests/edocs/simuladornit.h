#pragma once
// The run's taxpayer look-up simulator (started by the nitsim CTest fixture). Each test program works
// under its own address prefix, so programs running at once do not see each other's faults or requests.
#include "platform/clientehttp.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

namespace simuladornit {

inline QString base()
{
    static const QString b = [] {
        QFile f(qEnvironmentVariable("MV_NITSIM_DIR") + QStringLiteral("/puerto"));
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("the taxpayer look-up simulator is not running (MV_NITSIM_DIR/puerto)");
        return QStringLiteral("http://127.0.0.1:%1/t/%2-%3")
            .arg(QString::fromLatin1(f.readAll().trimmed()), QCoreApplication::applicationName())
            .arg(QCoreApplication::applicationPid());
    }();
    return b;
}

// The service's address as Parametros NitServicio holds it.
inline QString servicio() { return base() + QStringLiteral("/ServiciosIngface/ingfaceWsServices?wsdl"); }

inline QJsonObject control(const QString& accion, const QJsonObject& cuerpo = {})
{
    www::ClienteHttp c({2000, 10000});
    const www::RespuestaHttp r = c.post(base() + QStringLiteral("/_sim/") + accion, QJsonDocument(cuerpo).toJson(QJsonDocument::Compact));
    if (!r.ok()) throw std::runtime_error(("nitsim control failed: " + r.error).toStdString());
    return QJsonDocument::fromJson(r.cuerpo).object();
}

inline void reiniciar() { control(QStringLiteral("reiniciar")); }
// modo: espera, error500, basura, cortada.
inline void fallo(const QString& modo, int veces = 1)
{
    control(QStringLiteral("fallo"), {{QStringLiteral("modo"), modo}, {QStringLiteral("veces"), veces}});
}
inline void cuenta(const QString& usuario, const QString& clave)
{
    control(QStringLiteral("cuenta"), {{QStringLiteral("usuario"), usuario}, {QStringLiteral("clave"), clave}});
}
inline QJsonArray peticiones() { return control(QStringLiteral("estado"))[QStringLiteral("peticiones")].toArray(); }

}  // namespace simuladornit
