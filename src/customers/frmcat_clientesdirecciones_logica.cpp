/*
 * Reads, checks and stores customer addresses as plain values, with the database passed in by the
 * caller and no state kept between calls. A Direccion carries the data both ways: Leer fills one
 * from a row, and Guardar passes one through Revisar and then SentenciaGrabar. The type chooses
 * the call in each direction: "P" works by customer, and any other value is handled as a delivery
 * address.
 */
#include "customers/frmcat_clientesdirecciones_logica.h"

#include "customers/comun.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

namespace frmCat_ClientesDireccionesLogica {

// Spaces around the code are ignored, so " gt " matches and an empty code does not. The trimming
// serves the comparison only; the code is sent as it came.
bool EsGuatemala(const QString& idPais)
{
    return idPais.trimmed().compare(QLatin1String("GT"), Qt::CaseInsensitive) == 0;
}

// Stops at the first failure, so the user sees one message at a time. A country other than "GT",
// or none at all, needs no state or city.
std::optional<QString> Revisar(const Direccion& d)
{
    if (EsGuatemala(d.idPais)) {
        if (d.idEstado.isEmpty()) return QStringLiteral("Debe seleccionar un estado/depto.");
        if (d.idCiudad.isEmpty()) return QStringLiteral("Debe seleccionar una ciudad");
    }
    // At least six characters are needed, spaces included: "Zona 1" has six and passes, "Zona1"
    // has five and fails.
    if (d.linea1.size() <= 5) return QStringLiteral("La direccion es Obligatoria");
    return std::nullopt;
}

// Revisar requires a city in Guatemala, so once it has passed, the code returned for that country
// is not empty.
QString CodigoPostal(const Direccion& d)
{
    return EsGuatemala(d.idPais) ? d.idCiudad : d.cp;
}

db::Statement SentenciaLeer(const QString& tipo, const QString& idCliente, const QString& idDireccion)
{
    if (tipo == QLatin1String("P"))
        return db::Statement::opcion(QStringLiteral("xopGetClientesDirecciones"), QStringLiteral("01"))
            .text(QStringLiteral("IdCliente"), idCliente);
    // The customer is not used here. A number that is empty or not numeric becomes 0.
    return db::Statement::opcion(QStringLiteral("xopGetClientesDirecciones"), QStringLiteral("05"))
        .integer(QStringLiteral("IdDireccion"), idDireccion.toLongLong());
}

// Chooses the option first and then adds the fields common to all three. For example, type "E",
// not new, number "57" and inactive gives option '03' with IdDireccion 57 and Estado "I", followed
// by the customer, the lines, the places, the postal code and the user.
db::Statement SentenciaGrabar(const Direccion& d, const QString& tipo, bool nueva, const QString& idDireccion,
                              const QString& idCliente, const QString& usuario)
{
    const QString estado = d.activa ? QStringLiteral("A") : QStringLiteral("I");
    db::Statement s = db::Statement::opcion(QStringLiteral("xopSetClientesDirecciones"), QStringLiteral("01"));
    if (tipo != QLatin1String("P")) {
        if (nueva) {
            // Assigning replaces the whole statement, so the option must be settled before any
            // parameter is added.
            s = db::Statement::opcion(QStringLiteral("xopSetClientesDirecciones"), QStringLiteral("02"));
        } else {
            s = db::Statement::opcion(QStringLiteral("xopSetClientesDirecciones"), QStringLiteral("03"));
            s.integer(QStringLiteral("IdDireccion"), idDireccion.toLongLong());
        }
        // This Estado is the status, "A" or "I"; the state of the country travels as IdEstado
        // below. A principal address sends no status.
        s.text(QStringLiteral("Estado"), estado);
    }
    return s.text(QStringLiteral("IdCliente"), idCliente)
        .text(QStringLiteral("Linea1"), d.linea1)
        .text(QStringLiteral("Linea2"), d.linea2)
        .text(QStringLiteral("IdPais"), d.idPais)
        .text(QStringLiteral("IdEstado"), d.idEstado)
        .text(QStringLiteral("IdCiudad"), d.idCiudad)
        .text(QStringLiteral("Cp"), CodigoPostal(d))
        .text(QStringLiteral("IdUsuario"), usuario);
}

// A failed query and a missing row both give nullopt, so the caller cannot tell them apart.
std::optional<Leida> Leer(shell::Llamadas& db, const QString& tipo, const QString& idCliente, const QString& idDireccion)
{
    db::RecordSet rs;
    if (!db.consultar(SentenciaLeer(tipo, idCliente, idDireccion), rs) || rs.eof()) return std::nullopt;
    Leida l;
    l.direccion.linea1 = rs.text(QStringLiteral("Linea1"));
    l.direccion.linea2 = rs.text(QStringLiteral("Linea2"));
    l.direccion.idPais = rs.text(QStringLiteral("IdPais"));
    l.direccion.idEstado = rs.text(QStringLiteral("IdEstado"));
    l.direccion.idCiudad = rs.text(QStringLiteral("IdCiudad"));
    l.direccion.cp = rs.text(QStringLiteral("CP"));
    // Only an exact "I" means inactive; an empty status reads as active, like the default of
    // Direccion.
    l.direccion.activa = rs.text(QStringLiteral("Estatus")) != QLatin1String("I");
    l.pais = rs.text(QStringLiteral("Pais"));
    l.estado = rs.text(QStringLiteral("Estado"));
    l.ciudad = rs.text(QStringLiteral("Ciudad"));
    l.auditoria = customers::LeerAuditoria(rs);
    return l;
}

// False means either a failed check, where nothing was sent, or a write that did not succeed.
bool Guardar(shell::Llamadas& db, const Direccion& d, const QString& tipo, bool nueva, const QString& idDireccion,
             const QString& idCliente, const QString& usuario)
{
    if (const auto aviso = Revisar(d)) {
        Funciones::MostrarError(*aviso);
        return false;
    }
    return db.grabar(SentenciaGrabar(d, tipo, nueva, idDireccion, idCliente, usuario));
}

// The quoted aliases fix the column names in capitals, which is how the combo asks for them.
db::Statement Paises()
{
    return db::Statement::sql(QStringLiteral("SELECT idpais AS \"IDPAIS\", nombre AS \"NOMBRE\" FROM paises ORDER BY nombre"));
}

db::Statement Estados(const QString& idPais)
{
    return db::Statement::opcion(QStringLiteral("xopGetClientesDirecciones"), QStringLiteral("02")).text(QStringLiteral("IdPais"), idPais);
}

// These option numbers belong to the reading procedure: '03' lists cities here, while in
// xopSetClientesDirecciones it changes an address.
db::Statement Ciudades(const QString& idPais, const QString& idEstado)
{
    return db::Statement::opcion(QStringLiteral("xopGetClientesDirecciones"), QStringLiteral("03"))
        .text(QStringLiteral("IdPais"), idPais)
        .text(QStringLiteral("IdEstado"), idEstado);
}

}  // namespace frmCat_ClientesDireccionesLogica
