#pragma once
#include "db/connection.h"

#include <QString>

// The one way to call the database.
//   One read:               Funciones::Consultar(sentencia, rs)
//   One write:              Funciones::Grabar(sentencia)      (shows the procedure's refusal)
//   A group of statements:  Funciones::Conexion cn; if (!cn) return; cn.Consultar(...); cn.Grabar(...);
// Each call and each Conexion takes a pooled session of its own and gives it back when it ends, so a
// helper called in the middle of a group (a setting read, a permission asked) never closes the
// group's connection. A failure is shown once in the "Error" box and answers false; the caller stops.
namespace Funciones {

class Conexion {
public:
    // The company catalog (gCadenaConexion). A connection that cannot be opened is shown in the
    // "Error" box once and leaves the object closed (false).
    explicit Conexion(const QString& cursor = QString(), int timeout = 0);
    // Another catalog or database (a connection text); `avisar` shows a failure to open, as the main
    // and the external opens do; the system and central opens leave it to their callers.
    Conexion(const QString& cadena, const QString& cursor, int timeout, bool avisar);
    ~Conexion() { Cerrar(); }
    Conexion(const Conexion&) = delete;
    Conexion& operator=(const Conexion&) = delete;

    bool abierta() const { return sesion_.isOpen(); }
    explicit operator bool() const { return abierta(); }

    // Runs one statement; a failure is shown and answers false.
    bool Consultar(const db::Statement& sentencia, db::RecordSet& rs);
    bool Ejecutar(const db::Statement& sentencia);
    // A write: a failure, or a refusal in the procedure's Error/ERROR column, is shown and answers
    // false. `rs` keeps the procedure's answer for a caller that reads more of it.
    bool Grabar(const db::Statement& sentencia);
    bool Grabar(const db::Statement& sentencia, db::RecordSet& rs);
    // Closing never fails; the destructor closes too.
    void Cerrar() noexcept { sesion_.close(); }

    const db::Connection& sesion() const { return sesion_; }

private:
    db::Connection sesion_;
};

// One read on a connection of its own: open, run, close. False after the one message on any failure.
bool Consultar(const db::Statement& sentencia, db::RecordSet& rs, const QString& cursor = QString(), int timeout = 0);
// One write on a connection of its own; its refusal is shown and answers false.
bool Grabar(const db::Statement& sentencia);
bool Grabar(const db::Statement& sentencia, db::RecordSet& rs);

// The connection routines by the names of the system's shared module, for code that states them:
// each opens or closes one process-wide slot (gConexion and its siblings). Nothing else uses the
// slots; statements go through Conexion, Consultar and Grabar above.
inline db::Connection gConexion;
inline db::Connection gConexionAux;
inline db::Connection gConexionCentral;
inline db::Connection gConexionExterna;

bool AbrirConexion(const QString& cursor = QString(), int timeout = 0);
void CerrarConexion() noexcept;
bool AbrirConexionAux(const QString& cursor = QString(), int timeout = 0);
void CerrarConexionAux() noexcept;
// Failures go to the caller, silently.
bool AbrirConexionSistema(const QString& cursor = QString());
void CerrarConexionSistema() noexcept;
bool AbrirConexionCadena(const QString& cursor, int timeout, const QString& cadena);
bool AbrirConexionCentral(const QString& cursor = QString());
void CerrarConexionCentral() noexcept;
bool AbrirConexionExterna(const QString& cadena);
void CerrarConexionExterna() noexcept;

}  // namespace Funciones
