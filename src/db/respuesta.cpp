/*
 * Reads a procedure's outcome from the first row of its result, then reduces it to a refusal text,
 * empty when there is none.
 */
#include "db/respuesta.h"

namespace db {

Respuesta leerRespuesta(const RecordSet& rs)
{
    Respuesta r;
    if (!rs.isValid() || rs.rowCount() == 0 || !rs.hasColumn(QStringLiteral("Error"))) return r;
    // Reading through a copy leaves the caller's current row where it was.
    const RecordSet primera = rs.firstRow();
    const Field f = primera.field(QStringLiteral("Error"));
    r.presente = true;
    r.numero = f.isNumeric();
    r.texto = f.toString();
    r.codigo = f.toInt();
    if (primera.hasColumn(QStringLiteral("ERRDESC"))) r.descripcion = primera.field(QStringLiteral("ERRDESC")).toString();
    return r;
}

QString Respuesta::rechazo() const
{
    // A Null number also stops here, since its text is empty.
    if (!presente || texto.isEmpty()) return {};
    if (numero) {
        if (codigo == 0) return {};
        const QString d = descripcion.trimmed();
        return d.isEmpty() ? QStringLiteral("Error %1").arg(codigo) : d;
    }
    const QString t = texto.trimmed();
    return (t.isEmpty() || t == QLatin1String("0")) ? QString() : t;
}

}  // namespace db
