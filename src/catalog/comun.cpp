/*
 * Turns the audit columns of a RecordSet's current row into the user and date texts a data window
 * shows; a null date becomes an empty string, not a formatted one.
 */
#include "catalog/comun.h"

#include "db/recordset.h"
#include "print/format.h"

namespace catalog {

namespace {

QString fecha(const db::RecordSet& rs, const char* columna)
{
    const db::Field f = rs.field(QLatin1String(columna));
    return f.isNull() ? QString() : print::format(f.toDateTime(), QStringLiteral("dd-MMM-yyyy HH:MM:SS AMPM"));
}

}  // namespace

ui::DatosAuditoria LeerAuditoria(const db::RecordSet& rs)
{
    return {rs.text(QStringLiteral("IdUsuarioCrea")), fecha(rs, "FechaCrea"), rs.text(QStringLiteral("IdUsuarioModifica")),
            fecha(rs, "FechaModifica")};
}

}  // namespace catalog
