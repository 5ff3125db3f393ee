/*
 * Checks the two dates of a price change query, builds its statement and turns the answer into
 * rows of texts. Consultar runs these steps in order and stops at the first that fails. Its result
 * holds a refusal, the rows, or neither when the read failed.
 */
#include "catalog/frmcon_historicoprecio_logica.h"

#include "print/format.h"
#include "shell/llamadas.h"

namespace frmCon_HistoricoPrecioLogica {

std::optional<Aviso> Revisar(const std::optional<QDate>& inicial, const std::optional<QDate>& final_)
{
    if (!inicial) return Aviso{QStringLiteral("Ingrese una fecha inicial valida"), QStringLiteral("fInicial")};
    if (!final_) return Aviso{QStringLiteral("Ingrese una fecha final valida"), QStringLiteral("fFinal")};
    // Equal dates pass, so a single day can be asked for. Both dates are known to be present here,
    // which makes reading them valid.
    if (*final_ < *inicial) return Aviso{QStringLiteral("La fecha final debe ser mayor o igual a la inicial"), QString()};
    return std::nullopt;
}

db::Statement Sentencia(const QDate& inicial, const QDate& final_)
{
    // Dates travel as text with the year first, so 5 March 2024 goes as 2024-03-05.
    const QString f = QStringLiteral("yyyy-MM-dd");
    return db::Statement::procedure(QStringLiteral("xopGetHistoricoPrecios"))
        .text(QStringLiteral("FechaInicial"), inicial.toString(f))
        .text(QStringLiteral("FechaFinal"), final_.toString(f));
}

Consulta Consultar(shell::Llamadas& db, const std::optional<QDate>& inicial, const std::optional<QDate>& final_)
{
    // Must come before Sentencia, which gets the dates by dereferencing them.
    if (auto a = Revisar(inicial, final_)) return {std::move(a), std::nullopt};
    db::RecordSet rs;
    if (!db.consultar(Sentencia(*inicial, *final_), rs)) return {};
    const QString monto = QStringLiteral("##,##0.00");
    std::vector<QStringList> filas;
    for (; !rs.eof(); rs.next()) {
        // A missing previous price shows as a blank cell, which keeps it apart from a real 0.00.
        const db::Field anterior = rs.field(QStringLiteral("Precio_Anterior"));
        filas.push_back({rs.text(QStringLiteral("IdPresentacion")), rs.text(QStringLiteral("IdArticulo")), rs.text(QStringLiteral("Descripcion")),
                         rs.text(QStringLiteral("Presentacion")), rs.text(QStringLiteral("Proveedor")),
                         anterior.isNull() ? QString() : print::format(anterior.toDecimal(), monto),
                         print::format(rs.field(QStringLiteral("Precio_Actual")).toDecimal(), monto), rs.text(QStringLiteral("Usuario")),
                         print::format(rs.field(QStringLiteral("Fecha")).toDateTime(), QStringLiteral("dd-MMM-yyyy HH:MM:SS AMPM")),
                         rs.text(QStringLiteral("Notas"))});
    }
    return {std::nullopt, std::move(filas)};
}

}  // namespace frmCon_HistoricoPrecioLogica
