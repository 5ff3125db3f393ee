#pragma once
// The run's taxpayer look-up simulator (started by the nitsim CTest fixture).
#include "simulador.h"

struct simuladornit : simulador::Simulador<simuladornit> {
    static constexpr const char* kCarpeta = "MV_NITSIM_DIR";
    static constexpr const char* kNombre = "the taxpayer look-up simulator";
    static constexpr const char* kHerramienta = "nitsim";

    // The service's address as Parametros NitServicio holds it.
    static QString servicio() { return base() + QStringLiteral("/ServiciosIngface/ingfaceWsServices?wsdl"); }
    // It serves one endpoint. modo: espera, error500, basura, cortada.
    static void fallo(const QString& modo, int veces = 1)
    {
        control(QStringLiteral("fallo"), {{QStringLiteral("modo"), modo}, {QStringLiteral("veces"), veces}});
    }
    static void cuenta(const QString& usuario, const QString& clave)
    {
        control(QStringLiteral("cuenta"), {{QStringLiteral("usuario"), usuario}, {QStringLiteral("clave"), clave}});
    }
    static QJsonArray peticiones() { return estado()[QStringLiteral("peticiones")].toArray(); }
};
