/*
 * Builds the database calls behind the list of a customer's addresses and decides whether a row
 * may be edited or removed. Listar runs the Lista statement and turns its record set into rows.
 * PuedeModificar and Eliminar then judge such a row by its own type, without a new query, and
 * Eliminar sends the Borrar statement once the user agrees.
 */
#include "customers/frmcat_clientesdireccioneslist_logica.h"

#include "shell/llamadas.h"
#include "ui/messages.h"

namespace frmCat_ClientesDireccionesListLogica {

db::Statement Lista(const QString& idCliente)
{
    return db::Statement::opcion(QStringLiteral("xopGetClientes"), QStringLiteral("07")).text(QStringLiteral("IdCliente"), idCliente);
}

db::Statement Borrar(qint64 idDireccion)
{
    return db::Statement::opcion(QStringLiteral("xopSetClientesDirecciones"), QStringLiteral("04")).integer(QStringLiteral("IdDireccion"), idDireccion);
}

std::optional<std::vector<FilaDireccion>> Listar(shell::Llamadas& db, const QString& idCliente)
{
    db::RecordSet rs;
    // A failed query gives no value, while a customer without addresses gives an empty vector, so
    // the caller can tell them apart.
    if (!db.consultar(Lista(idCliente), rs)) return std::nullopt;
    std::vector<FilaDireccion> filas;
    // The braces fill FilaDireccion by position, so this order must follow its fields: EstadoDir
    // ends up in estatus.
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.field(QStringLiteral("IdDireccion")).toInt(), rs.text(QStringLiteral("Tipo")), rs.text(QStringLiteral("Linea1")),
                         rs.text(QStringLiteral("Linea2")), rs.text(QStringLiteral("Pais")), rs.text(QStringLiteral("Estado")),
                         rs.text(QStringLiteral("Ciudad")), rs.text(QStringLiteral("CP")), rs.text(QStringLiteral("EstadoDir"))});
    return filas;
}

bool PuedeModificar(const FilaDireccion& d)
{
    if (!d.principal()) return true;
    Funciones::MostrarError(QStringLiteral("La direccion principal solo le puede modificar en la ficha principal"));
    return false;
}

bool Eliminar(shell::Llamadas& db, const FilaDireccion& d)
{
    // Tested before the question, so the user is not asked to confirm a removal that would be
    // refused.
    if (d.principal()) {
        Funciones::MostrarError(QStringLiteral("No puede eliminar la direccion principal"));
        return false;
    }
    if (!Funciones::Preguntar(QStringLiteral("Desea eliminar la direccion seleccionada?"), QStringLiteral("Eliminar?"))) return false;
    return db.grabar(Borrar(d.idDireccion));
}

}  // namespace frmCat_ClientesDireccionesListLogica
