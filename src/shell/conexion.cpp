/*
 * Opens database sessions, runs statements on them and turns db::Error into a message and a false
 * answer. Every open passes through abrirEn and every statement through ejecutarEn, so errors are
 * handled in those two places. The free Consultar and Grabar wrap a Conexion that lives for one
 * call, while the Abrir and Cerrar routines work on process-wide slots that those calls do not
 * touch.
 */
#include "shell/conexion.h"

#include "base/globales.h"
#include "db/respuesta.h"
#include "ui/messages.h"

namespace Funciones {

namespace {

bool abrirEn(db::Connection& c, const QString& cadena, const QString& cursor, int timeout, bool avisar)
{
    try {
        // The connection text and the cursor name are parsed inside the try, so a db::Error from
        // either is handled like a failed open.
        c.open(db::ConnectionInfo::fromText(cadena), db::cursorFromText(cursor), timeout);
        return true;
    } catch (const db::Error& e) {
        // Closed after a failure so that isOpen answers false, which is how Conexion's callers
        // learn of it.
        c.close();
        if (avisar) MostrarError(e.message());
        return false;
    }
}

bool ejecutarEn(db::Connection& c, const db::Statement& sentencia, db::RecordSet& rs)
{
    try {
        rs = c.execute(sentencia);
        return true;
    } catch (const db::Error& e) {
        MostrarError(e.message());
        return false;
    }
}

}  // namespace

Conexion::Conexion(const QString& cursor, int timeout)
{
    // The result is dropped because a constructor cannot return it; callers test the object itself
    // before using it.
    abrirEn(sesion_, Sesion::gCadenaConexion, cursor, timeout, true);
}

Conexion::Conexion(const QString& cadena, const QString& cursor, int timeout, bool avisar)
{
    abrirEn(sesion_, cadena, cursor, timeout, avisar);
}

bool Conexion::Consultar(const db::Statement& sentencia, db::RecordSet& rs)
{
    return ejecutarEn(sesion_, sentencia, rs);
}

bool Conexion::Ejecutar(const db::Statement& sentencia)
{
    db::RecordSet rs;
    return ejecutarEn(sesion_, sentencia, rs);
}

bool Conexion::Grabar(const db::Statement& sentencia)
{
    db::RecordSet rs;
    return Grabar(sentencia, rs);
}

bool Conexion::Grabar(const db::Statement& sentencia, db::RecordSet& rs)
{
    if (!ejecutarEn(sesion_, sentencia, rs)) return false;
    // A statement can run without error and still carry the procedure's refusal in its answer. An
    // empty text means it was accepted.
    const QString no = db::leerRespuesta(rs).rechazo();
    if (no.isEmpty()) return true;
    MostrarError(no);
    return false;
}

bool Consultar(const db::Statement& sentencia, db::RecordSet& rs, const QString& cursor, int timeout)
{
    Conexion cn(cursor, timeout);
    // The && skips the statement when the open failed, so one message appears and not two. cn
    // closes on return while callers go on reading rs, so the rows must not need the session.
    return cn && cn.Consultar(sentencia, rs);
}

bool Grabar(const db::Statement& sentencia)
{
    Conexion cn;
    return cn && cn.Grabar(sentencia);
}

bool Grabar(const db::Statement& sentencia, db::RecordSet& rs)
{
    Conexion cn;
    // On a refusal rs is filled all the same, since ejecutarEn assigns it before the answer is
    // examined.
    return cn && cn.Grabar(sentencia, rs);
}

bool AbrirConexion(const QString& cursor, int timeout)
{
    return abrirEn(gConexion, Sesion::gCadenaConexion, cursor, timeout, true);
}

void CerrarConexion() noexcept { gConexion.close(); }

bool AbrirConexionAux(const QString& cursor, int timeout)
{
    return abrirEn(gConexionAux, Sesion::gCadenaConexion, cursor, timeout, true);
}

void CerrarConexionAux() noexcept { gConexionAux.close(); }

bool AbrirConexionSistema(const QString& cursor)
{
    // Uses the same slot as AbrirConexion, so gConexion serves one catalog at a time. The 30 is
    // the time-out and false keeps a failure silent.
    return abrirEn(gConexion, Sesion::gCadenaConexionSistema, cursor, 30, false);
}

void CerrarConexionSistema() noexcept { gConexion.close(); }

bool AbrirConexionCadena(const QString& cursor, int timeout, const QString& cadena)
{
    // Also gConexion; CerrarConexion is what closes it, as this open has no closing routine of its
    // own.
    return abrirEn(gConexion, cadena, cursor, timeout, false);
}

bool AbrirConexionCentral(const QString& cursor)
{
    return abrirEn(gConexionCentral, Sesion::gCadenaConexionCentral, cursor, 30, false);
}

void CerrarConexionCentral() noexcept { gConexionCentral.close(); }

bool AbrirConexionExterna(const QString& cadena)
{
    // Unlike the system and central opens, this one shows its failure, and it passes an empty
    // cursor name and a time-out of 0.
    return abrirEn(gConexionExterna, cadena, QString(), 0, true);
}

void CerrarConexionExterna() noexcept { gConexionExterna.close(); }

}  // namespace Funciones
