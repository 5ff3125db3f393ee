#pragma once
#include "db/recordset.h"
#include "db/statement.h"

#include <QString>
#include <memory>

// What an action may ask of the database. A window's logic unit takes one of these instead of calling
// Funciones:: itself, so its test answers rows built in memory (db::RecordSet::enMemoria) and starts no
// server. The real one (Llamadas::Reales) runs each statement on a pooled session as Funciones does.
namespace shell {

class Llamadas {
public:
    virtual ~Llamadas() = default;

    // One read; a failure has been shown in the "Error" box and answers false.
    bool consultar(const db::Statement& sentencia, db::RecordSet& rs) { return leer(sentencia, rs); }
    // One write: a failure, or the procedure's refusal in Error/ERROR (read by db::leerRespuesta), has
    // been shown and answers false. `rs` keeps the answer for a caller that reads more of it.
    bool grabar(const db::Statement& sentencia, db::RecordSet& rs);
    bool grabar(const db::Statement& sentencia)
    {
        db::RecordSet rs;
        return grabar(sentencia, rs);
    }
    // A statement whose answer nobody reads.
    bool ejecutar(const db::Statement& sentencia)
    {
        db::RecordSet rs;
        return leer(sentencia, rs);
    }
    // A group of statements on one session, held until the object returned ends; null (after the one
    // message) when no session could be opened.
    virtual std::unique_ptr<Llamadas> grupo() = 0;

    // The database of the running program.
    static Llamadas& Reales();

protected:
    // Runs one statement and shows its failure.
    virtual bool leer(const db::Statement& sentencia, db::RecordSet& rs) = 0;
};

// Whether the session's user may use `codigo` (xopPermisos), asked at every use; a refusal, unless
// silent, tells "NO POSEE ACCESO A ESTA OPCION [...]". A failed call refuses.
bool TienePermiso(Llamadas& db, const QString& codigo, bool silencioso = false, const QString& especial = QString());
// The same for the user an older caller states (the session's, as the procedure checks).
bool TienePermisoDe(Llamadas& db, const QString& usuario, const QString& codigo, bool silencioso = false,
                    const QString& especial = QString());

// A key of Parametros, read anew at every call ("" when it is missing or Null).
QString LeerParametro(Llamadas& db, const QString& clave);

}  // namespace shell
