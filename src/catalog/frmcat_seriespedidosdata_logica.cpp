/*
 * Holds the rules of the order-series window: what may be saved, how the entries become statement
 * parameters and how stored values become display text. Revisar and SentenciaGrabar work on a
 * plain Valores, and Grabar joins them so that a save is never built from refused entries. Leer
 * goes the other way, turning the server's row into a Registro with its amounts already formatted.
 * The functions share no state; those that reach the database get it as a parameter.
 */
#include "catalog/frmcat_seriespedidosdata_logica.h"

#include "base/decimal.h"
#include "catalog/comun.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

namespace frmCat_SeriesPedidosDataLogica {

namespace {
// Text that cannot be read as a number, an empty box included, becomes a default Decimal instead
// of an error.
base::Decimal decimal(const QString& t)
{
    return base::Decimal::leer(t).value_or(base::Decimal());
}
}  // namespace

// Returns the first failed check only, so the user corrects one entry at a time. Nothing returned
// means the entries may be saved.
std::optional<Aviso> Revisar(const Valores& v)
{
    if (v.serie.trimmed().isEmpty()) return Aviso{QStringLiteral("Ingrese una serie valida"), QStringLiteral("Serie")};
    // At least six characters after trimming: "Notas" (5) is refused, "Ventas" (6) passes.
    if (v.descripcion.trimmed().size() <= 5)
        return Aviso{QStringLiteral("Ingrese una descripcion valida"), QStringLiteral("Descripcion")};
    // toLongLong gives 0 for text that is no number, so an empty box and "0" are refused by the
    // same test.
    if (v.lineas.trimmed().toLongLong() == 0) return Aviso{QStringLiteral("Ingrese un numero de lineas"), QStringLiteral("Lineas")};
    if (v.formato.trimmed().isEmpty())
        return Aviso{QStringLiteral("Debe seleccionar un formato de impresion"), QStringLiteral("Formato")};
    if (v.tipo.trimmed().isEmpty()) return Aviso{QStringLiteral("Debe seleccionar un tipo de pedido"), QStringLiteral("Tipo")};
    return std::nullopt;
}

// The parameters are text, integer or decimal, so the typed strings are converted here; the two
// flags travel as "S" or "N".
db::Statement SentenciaGrabar(const Valores& v, bool nuevo, const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopSetSeriesPedidos"), nuevo ? QStringLiteral("06") : QStringLiteral("05"))
        .text(QStringLiteral("Descripcion"), v.descripcion.trimmed())
        .integer(QStringLiteral("Lineas"), v.lineas.trimmed().toLongLong())
        .decimal(QStringLiteral("Largo"), decimal(v.largo))
        .integer(QStringLiteral("Formato"), v.formato.toLongLong())
        .text(QStringLiteral("Tipo"), v.tipo)
        .text(QStringLiteral("Reservas"), v.reservas ? QStringLiteral("S") : QStringLiteral("N"))
        .text(QStringLiteral("Serie"), v.serie.trimmed())
        .text(QStringLiteral("MaxDEnabled"), v.maxDEnabled ? QStringLiteral("S") : QStringLiteral("N"))
        .decimal(QStringLiteral("MaxD"), decimal(v.maxD))
        .text(QStringLiteral("IdUsuario"), usuario);
}

// The column aliases must stay equal to the names the window passes to LlenarCombo. The id is cast
// to text because the combo's codes are handled as strings.
db::Statement SentenciaFormatos()
{
    return db::Statement::sql(QStringLiteral(
        "SELECT idformato::text AS \"IdFormato\", descripcion AS \"Descripcion\" FROM series_pedidosformatos ORDER BY idformato"));
}

// For example "1234.5" becomes "1,234.50"; a text that cannot be read gives an empty string.
QString Monto(const QString& numero)
{
    const auto d = base::Decimal::leer(numero);
    return d ? d->conMiles(2) : QString();
}

}  // namespace frmCat_SeriesPedidosDataLogica

namespace frmCat_SeriesPedidosDataLogica {

bool SerieUnica(shell::Llamadas& db)
{
    return shell::LeerParametro(db, QStringLiteral("SFUnica")) == QLatin1String("S");
}

Lectura Leer(shell::Llamadas& db, const QString& serie)
{
    Lectura l;
    db::RecordSet rs;
    if (!db.consultar(db::Statement::opcion(QStringLiteral("xopGetSeriesPedidos"), QStringLiteral("05")).text(QStringLiteral("Serie"), serie),
                      rs))
        return l;
    // Set before the row test, so the caller can tell a failed read from a series that does not
    // exist.
    l.leida = true;
    if (rs.eof()) {
        Funciones::MostrarError(QStringLiteral("La serie ") + serie + QStringLiteral(" no existe"));
        return l;
    }
    Registro r;
    r.v.serie = serie;
    r.v.descripcion = rs.text(QStringLiteral("Descripcion"));
    r.v.lineas = rs.text(QStringLiteral("Lineas"));
    r.v.largo = Monto(rs.text(QStringLiteral("Largo")));
    r.v.formato = rs.text(QStringLiteral("Formato"));
    r.dFormato = rs.text(QStringLiteral("DFormato"));
    r.v.tipo = rs.text(QStringLiteral("Tipo"));
    r.dTipo = rs.text(QStringLiteral("DTipo"));
    r.v.reservas = rs.text(QStringLiteral("Reservas")) == QLatin1String("S");
    r.v.maxDEnabled = rs.text(QStringLiteral("MaxDEnabled")) == QLatin1String("S");
    r.v.maxD = Monto(rs.text(QStringLiteral("MaxD")));
    // Only an exact "N" locks the type; an empty or other value leaves it open.
    r.modificaTipo = rs.text(QStringLiteral("Modifica")) != QLatin1String("N");
    r.auditoria = catalog::LeerAuditoria(rs);
    l.registro = std::move(r);
    return l;
}

// Three results are possible: refused (`aviso` set, database not called), save failed (`grabado`
// false without `aviso`) and saved.
Guardado Grabar(shell::Llamadas& db, const Valores& v, bool nuevo, const QString& usuario)
{
    if (auto a = Revisar(v)) return {false, std::move(a)};
    return {db.grabar(SentenciaGrabar(v, nuevo, usuario)), std::nullopt};
}

}  // namespace frmCat_SeriesPedidosDataLogica
