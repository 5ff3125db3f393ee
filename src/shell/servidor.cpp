/*
 * Two independent reads through Consultar, one a plain query and one a stored procedure, each
 * answering an empty value when the read fails or finds no row.
 */
#include "shell/servidor.h"

#include "shell/conexion.h"

namespace Funciones {

QDateTime FechaServidor()
{
    db::RecordSet rs;
    if (!Consultar(db::Statement::sql(QStringLiteral("SELECT localtimestamp AS \"FECHA\"")), rs) || rs.eof())
        return QDateTime();
    return rs.field(QStringLiteral("FECHA")).toDateTime();
}

QString ResolucionDocumento(const QString& serie, qint64 numero)
{
    db::RecordSet rs;
    const auto sql = db::Statement::procedure(QStringLiteral("xopGetResolucionDocumento"))
                         .text(QStringLiteral("Serie"), serie)
                         .integer(QStringLiteral("Numero"), numero);
    if (!Consultar(sql, rs))
        return QString();
    QString resolucion;
    // Each row overwrites the one before, so the last one read wins; with no rows the text stays
    // empty.
    for (; !rs.eof(); rs.next())
        resolucion = rs.text(QStringLiteral("Resolucion"));
    return resolucion;
}

}  // namespace Funciones
