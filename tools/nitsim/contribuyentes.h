#pragma once
#include "servidorhttp.h"

#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QString>

// The taxpayer look-up's behaviour, per tenant: an address may start with "/t/<name>", and then the
// faults, the expected account and the recorded requests are that name's own, so test programs running at
// once share one simulator. A NIT whose check digit is right (and "C/F") exists; any other is answered
// "NIT NO VALIDO", as the service does.
class Contribuyentes {
public:
    Respuesta atender(const Peticion& p);

private:
    struct Fallo {
        QString modo;    // espera, error500, basura, cortada
        int veces = 1;   // 0 = until reset
    };
    struct Inquilino {
        QList<Fallo> fallos;
        QJsonArray peticiones;   // the NITs asked, with the account's user (never its key)
        QString usuario, clave;  // empty = any non-empty account
    };

    Respuesta control(Inquilino& t, const QString& accion, const Peticion& p);
    Respuesta consulta(Inquilino& t, const Peticion& p);

    QHash<QString, Inquilino> inquilinos_;
};
