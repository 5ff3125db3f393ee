#pragma once
#include "servidorhttp.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

// The certifier's behaviour, per tenant: an address may start with "/t/<name>" and then everything
// (faults, certified identifiers, recorded requests, expected credentials) is that name's own, so test
// programs running at once share one simulator without seeing each other.
class Certificador {
public:
    Respuesta atender(const Peticion& p);

private:
    struct Autorizacion {
        QString uuid, serie, identificador;
        qint64 numero = 0;
        QByteArray xmlCertificado;   // Base64
        bool anulado = false;
    };
    struct Fallo {
        QString modo;
        int veces = 1;   // 0 = until reset
        int despues = 0; // requests answered normally before the fault starts
    };
    struct Inquilino {
        QHash<QString, QList<Fallo>> fallos;           // by endpoint
        QHash<QString, Autorizacion> certificados;     // by our identifier
        QSet<QString> tokens;
        QJsonArray peticiones;
        QJsonObject credenciales;                      // empty = any non-empty value
        QHash<QString, QString> nombres;               // receptor names by NIT
    };

    Respuesta control(Inquilino& t, const QString& accion, const Peticion& p);
    Respuesta firma(Inquilino& t, const Peticion& p);
    Respuesta certificacion(Inquilino& t, const Peticion& p, bool anulacion);
    Respuesta receptor(Inquilino& t, const Peticion& p);
    Respuesta login(Inquilino& t, const Peticion& p);
    Respuesta cui(Inquilino& t, const Peticion& p);
    bool credencial(const Inquilino& t, const QString& clave, const QString& valor) const;
    // The next fault programmed for the endpoint, consumed; "" when none.
    QString fallo(Inquilino& t, const QString& endpoint);
    void registrar(Inquilino& t, const QString& endpoint, const Peticion& p);

    QHash<QString, Inquilino> inquilinos_;
    qint64 numerador_ = 0;
    bool forzarRechazo_ = false;   // the fault "rechazo" of the request being answered
};
