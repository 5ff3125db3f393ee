/*
 * Builds the two customer searches and turns their result sets into plain rows. Each search sends
 * its statement through shell::Llamadas, walks the record set to the end and returns the rows: a
 * failed call gives nullopt, a search without matches an empty vector. Etiquetas then lays one row
 * out as label texts.
 */
#include "customers/frmcat_clientescon_logica.h"

#include "base/decimal.h"
#include "print/format.h"
#include "shell/llamadas.h"

namespace customers {

db::Statement BusquedaCatalogo(const QString& texto)
{
    // Typing "sol" sends "%sol%"; an empty text sends "%%".
    return db::Statement::opcion(QStringLiteral("xopGetClientesI"), QStringLiteral("A"))
        .text(QStringLiteral("Consulta"), QLatin1Char('%') + texto + QLatin1Char('%'));
}

db::Statement BusquedaConsulta(const QString& texto)
{
    return db::Statement::opcion(QStringLiteral("xopGetClientes"), QStringLiteral("J")).text(QStringLiteral("CONSULTA"), texto);
}

}  // namespace customers

namespace frmCat_ClientesConLogica {

std::optional<std::vector<Encontrado>> BuscarCatalogo(shell::Llamadas& db, const QString& texto)
{
    db::RecordSet rs;
    if (!db.consultar(customers::BusquedaCatalogo(texto), rs)) return std::nullopt;
    std::vector<Encontrado> filas;
    for (; !rs.eof(); rs.next()) filas.push_back({rs.text(QStringLiteral("Codigo")), rs.text(QStringLiteral("Nombre"))});
    return filas;
}

std::optional<std::vector<Consultado>> BuscarConsulta(shell::Llamadas& db, const QString& texto)
{
    db::RecordSet rs;
    if (!db.consultar(customers::BusquedaConsulta(texto), rs)) return std::nullopt;
    std::vector<Consultado> filas;
    for (; !rs.eof(); rs.next()) {
        const auto f = [&rs](const char* campo) { return rs.field(QLatin1String(campo)).toString(); };
        // The values fill Consultado by position. All are strings, so two swapped fields would
        // still compile.
        filas.push_back({f("CODIGO"), f("DIRECCION"), f("TELEFONO"), f("FAX"), f("DIAS"), f("LIMITE"), f("MAIL"), f("PAGOS"), f("FINANCIERO"),
                         f("GENERAL"), f("VENDEDOR"), f("NIT"), f("NOMBRE"), f("MAXD")});
    }
    return filas;
}

QStringList Etiquetas(const Consultado& c)
{
    // A limit that does not read as a decimal falls back to a default Decimal, so the list keeps
    // its twelve entries.
    const QString limite = print::format(base::Decimal::leer(c.limite).value_or(base::Decimal()), QStringLiteral("##,##0.00"));
    return {c.direccion, c.telefono, c.fax, c.dias, limite, c.mail, c.vendedor, c.pagos, c.general, c.financiero, c.nit, c.maxd};
}

}  // namespace frmCat_ClientesConLogica
