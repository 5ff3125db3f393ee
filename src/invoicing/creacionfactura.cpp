/*
 * Builds the invoice-creating statement, sends it and turns the outcome into one of three states.
 * A refusal means that the call came through, even with no row to read, and Fallo that it ended in
 * a database error. The invoicing run relies on the difference: it goes on after the first and
 * stops after the second.
 */
#include "invoicing/creacionfactura.h"

#include "base/globales.h"
#include "db/connection.h"
#include "db/respuesta.h"
#include "ui/messages.h"

#include <QUuid>

namespace CreacionFactura {

db::Statement Sentencia(const QString& serie, int numero, const QString& usuario, const QString& corrida,
                        const std::optional<NumeroManual>& manual)
{
    auto st = db::Statement::opcion(QStringLiteral("xopSetPedidos"), QStringLiteral("K"))
                  .text(QStringLiteral("SERIE"), serie)
                  .integer(QStringLiteral("NUMERO"), numero)
                  .text(QStringLiteral("USUARIO"), usuario)
                  .text(QStringLiteral("TALK"), QStringLiteral("S"));
    if (manual) {
        st.integer(QStringLiteral("nxFactura"), manual->numero);
        // Year, month and day in digits, so the text does not depend on the workstation's regional
        // settings.
        st.text(QStringLiteral("FechaFactura"), manual->fecha.toString(QStringLiteral("yyyy-MM-dd")));
    }
    if (!corrida.isEmpty()) st.text(QStringLiteral("IdCorrida"), corrida);
    return st;
}

QString NuevaCorrida()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

Respuesta Leer(const db::RecordSet& rs)
{
    Respuesta r;
    const db::Respuesta a = db::leerRespuesta(rs);
    // No answer row counts as a refusal with code -1, not as Fallo, so a run goes on with its next
    // order.
    if (!a.presente) {
        r.descripcion = QStringLiteral("El servidor no devolvio el resultado de la facturacion");
        r.codigo = -1;
        r.estado = Respuesta::Estado::Rechazada;
        return r;
    }
    r.codigo = a.codigo;
    if (a.codigo != 0) {
        r.estado = Respuesta::Estado::Rechazada;
        r.descripcion = a.descripcion;
        return r;
    }
    const db::RecordSet primera = rs.firstRow();
    r.estado = Respuesta::Estado::Creada;
    r.serie = primera.text(QStringLiteral("SERIE"));
    r.numero = int(primera.field(QStringLiteral("NUMERO")).toInt());
    return r;
}

Respuesta Crear(const db::Statement& sentencia)
{
    // The loop needs no condition: a pass ends in a return unless it is the first and lost its
    // connection, so there are two at most. Each pass has a Connection of its own.
    for (int intento = 0;; ++intento) {
        db::Connection c;
        try {
            c.open(db::ConnectionInfo::fromText(Sesion::gCadenaConexion));
            return Leer(c.execute(sentencia));
        } catch (const db::Error& e) {
            c.close();
            if (e.kind() == db::Error::Kind::Lost && intento == 0) continue;
            Funciones::MostrarError(e.message());
            // The empty braces give Fallo, the default of estado.
            return {};
        }
    }
}

}  // namespace CreacionFactura
