/*
 * Holds the rules of the search window as functions on plain values: they check the input, build
 * statements and format a record, but touch no widget and run no query themselves.
 */
#include "reprint/frmcon_facturas_logica.h"

#include "print/format.h"

namespace frmCon_FacturasLogica {

// The series is checked first, so when both inputs are missing the message is about the series.
// Blanks do not count towards the length: " a " is refused, "ab" passes.
std::optional<QString> RevisarBusqueda(const QString& serie, const QString& consulta)
{
    if (serie.isEmpty()) return QStringLiteral("Debe seleccionar una serie");
    if (consulta.trimmed().size() < 2) return QStringLiteral("Ingrese un dato para consulta");
    return std::nullopt;
}

db::Statement SentenciaBusqueda(const QString& consulta, const QDate& desde, const QDate& hasta, const QString& serie)
{
    return db::Statement::opcion(QStringLiteral("xopGetFacturas"), QStringLiteral("43"))
        .text(QStringLiteral("Consulta"), consulta)
        .text(QStringLiteral("FECHA_INICIAL"), desde.toString(QStringLiteral("yyyy-MM-dd")))
        .text(QStringLiteral("FECHA_FINAL"), hasta.toString(QStringLiteral("yyyy-MM-dd")))
        .text(QStringLiteral("Serie"), serie);
}

// The order is a contract with the window, which finds series and number by position. The number
// stays unformatted so that its text converts back to an integer; a thousands separator would
// break that.
QStringList FilaGrid(const db::RecordSet& rs)
{
    return {QString(),
            rs.text(QStringLiteral("Serie")),
            rs.text(QStringLiteral("Numero")),
            rs.text(QStringLiteral("IdFactura")),
            print::format(rs.field(QStringLiteral("Fecha")).toDateTime(), QStringLiteral("dd-MMM-yyyy")),
            rs.text(QStringLiteral("tNombre")),
            rs.text(QStringLiteral("IdMoneda")),
            print::format(rs.field(QStringLiteral("TOTAL")).toDecimal(), QStringLiteral("##,##0.00")),
            rs.text(QStringLiteral("Estado"))};
}

db::Statement SentenciaReenvio(const QString& serie, int numero)
{
    return db::Statement::procedure(QStringLiteral("xopSetFacturasReenvio"))
        .text(QStringLiteral("Serie"), serie)
        .integer(QStringLiteral("Numero"), numero);
}

}  // namespace frmCon_FacturasLogica
