#pragma once
#include <QList>
#include <QString>

namespace shell {

// One row of the connection list in Vexa.ini ([CONEXION<i>]).
struct Conexion {
    QString nombre;
    QString server;      // host[:port][/database]
    QString database;    // kept as written; not used to connect
    QString ws1, ws2;    // web-service addresses kept with the connection
    QString webservice;  // "1" = web-service login, anything else the database login
    bool operator==(const Conexion&) const = default;
};

// [GENERAL] CONEXIONES rows, each key read with default ""; a file without [GENERAL] gives none.
QList<Conexion> LeerConexiones(const QString& rutaIni);

// Writes the rows as [CONEXION1..n] (DATABASE always "MoravelOne", WEBSERVICE "1" or "0"), then
// [GENERAL] CONEXIONES = n, and removes the sections of rows that no longer exist. False, with the
// reason in `motivo`, when the file could not be written or could not be read.
bool EscribirConexiones(const QString& rutaIni, const QList<Conexion>& conexiones, QString* motivo = nullptr);

}  // namespace shell
