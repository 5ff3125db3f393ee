#pragma once
#include "db/statement.h"

#include <QString>
#include <QUrl>

// What the agency windows decide, apart from the widgets: the form's checks in their order, the map's
// address, the deletion warning and which call a tick sends.
namespace agencias {

// The values the agency form checks before saving; a combo's code is "" or "0" when nothing is chosen.
struct Agencia {
    QString nombre;
    QString inicial;
    QString latitud;
    QString longitud;
    QString idRegion;
    QString idEncargado;
};

// The first check the values fail: its message and the control that takes the focus. Empty when none.
struct Falta {
    QString mensaje;
    QString control;
    bool ok() const { return mensaje.isEmpty(); }
};
Falta Revisar(const Agencia& a);

// A coordinate is a decimal number with an optional sign, blanks around it ignored.
bool EsCoordenada(const QString& texto);

// The map search for the two coordinates: the setting's address (http or https only) with api=1 and
// query=latitude,longitude. `error` says why there is none.
struct Mapa {
    QUrl url;
    QString error;
};
Mapa DireccionMapa(const QString& direccionBase, const QString& latitud, const QString& longitud);

QString AvisoEliminar();

// The write a tick or untick sends: warehouses ("B") '05' / '03', series ("S") '06' / '04'.
db::Statement Marca(const QString& tipo, bool marcado, int idAgencia, const QString& codigo);

}  // namespace agencias
