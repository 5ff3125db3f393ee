#pragma once
#include "servidorhttp.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <nlohmann/json.hpp>

// The signing service and the tax authority, per tenant: an address may start with "/t/<name>" and then
// everything (faults, accepted documents, recorded requests, expected credentials) is that name's own, so
// test programs running at once share one simulator without seeing each other.
class Autoridad {
public:
    Respuesta atender(const Peticion& p);

private:
    using Json = nlohmann::ordered_json;
    struct Aceptado {
        std::string tipoDte, sello, fecha;
        bool invalidado = false;
        std::string idAnulacion, selloInvalidacion;
    };
    struct Fallo {
        QString modo;
        int veces = 1;   // 0 = until reset
    };
    struct Inquilino {
        QHash<QString, QList<Fallo>> fallos;       // by endpoint
        std::map<std::string, Aceptado> aceptados; // by codigoGeneracion
        std::map<std::string, std::string> rechazados;  // by codigoGeneracion: why
        std::map<std::string, Json> anulaciones;   // by the event's codigoGeneracion: the first acceptance
        QSet<QString> tokens;
        Json peticiones = Json::array();
        Json credenciales = Json::object();        // empty = any non-empty value
    };

    Respuesta control(Inquilino& t, const QString& accion, const Peticion& p);
    Respuesta firma(Inquilino& t, const Peticion& p, const QString& modo);
    Respuesta autenticacion(Inquilino& t, const Peticion& p, const QString& modo);
    Respuesta recepcion(Inquilino& t, const Peticion& p, const QString& modo);
    Respuesta anulacion(Inquilino& t, const Peticion& p, const QString& modo);
    Respuesta consulta(Inquilino& t, const Peticion& p);
    bool credencial(const Inquilino& t, const char* clave, const std::string& valor) const;
    bool autorizado(const Inquilino& t, const Peticion& p) const;
    QString fallo(Inquilino& t, const QString& endpoint);
    void registrar(Inquilino& t, const QString& endpoint, const Peticion& p);

    QHash<QString, Inquilino> inquilinos_;
    quint64 sellos_ = 0;
};
