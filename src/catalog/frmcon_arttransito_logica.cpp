/*
 * Reads the transit lines and the cost and price history of a presentation and returns them as
 * rows of finished texts. Each query is built by porPresentacion, which turns the key as shown
 * into its number, and each answer is walked once, with dates and amounts formatted on the way. A
 * result without a value means that its query failed; an empty list means that there was nothing
 * to show.
 */
#include "catalog/frmcon_arttransito_logica.h"

#include "catalog/frmcon_articulospreciosexistencias_logica.h"
#include "print/format.h"
#include "shell/llamadas.h"

using frmCon_ArticulosPreciosExistenciasLogica::IdPresentacion;

namespace frmCon_ArtTransitoLogica {

namespace {

// A null date gives an empty cell here, not the "N/A" of the stock grid.
QString fecha(const db::Field& f)
{
    return f.isNull() ? QString() : print::format(f.toDate(), QStringLiteral("dd-MMM-yyyy"));
}

// Null stays blank, so an amount that was not recorded can be told from a zero, which is formatted
// as a number.
QString monto(const db::Field& f)
{
    return f.isNull() ? QString() : print::format(f.toDecimal(), QStringLiteral("##,##0.00"));
}

// The key goes through IdPresentacion, so "1,234" is sent as 1234 and text that is no number as 0.
// The names are read as Latin-1, which suits the plain literals passed here.
db::Statement porPresentacion(const char* procedimiento, const char* opcion, const QString& idPresentacion)
{
    return db::Statement::opcion(QLatin1String(procedimiento), QLatin1String(opcion))
        .integer(QStringLiteral("IdPresentacion"), IdPresentacion(idPresentacion));
}

}  // namespace

std::optional<std::vector<QStringList>> Transito(shell::Llamadas& db, const QString& idPresentacion)
{
    db::RecordSet rs;
    if (!db.consultar(porPresentacion("xopGetArt", "08", idPresentacion), rs)) return std::nullopt;
    std::vector<QStringList> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.text(QStringLiteral("OC")), fecha(rs.field(QStringLiteral("Fecha"))), fecha(rs.field(QStringLiteral("FDP"))),
                         fecha(rs.field(QStringLiteral("FDA"))), rs.text(QStringLiteral("Proveedor")), rs.text(QStringLiteral("Presentacion")),
                         monto(rs.field(QStringLiteral("Cantidad"))), monto(rs.field(QStringLiteral("Kilos"))), rs.text(QStringLiteral("Estatus")),
                         rs.text(QStringLiteral("PPagado")), rs.text(QStringLiteral("TerminoDePago")), rs.text(QStringLiteral("NotasEstatus")),
                         rs.text(QStringLiteral("NotasInternas"))});
    return filas;
}

// The two queries do not depend on each other: the second runs even if the first failed, unlike in
// LeerDetalle, which stops at the first failure.
Historial CostoVenta(shell::Llamadas& db, const QString& idPresentacion)
{
    Historial h;
    db::RecordSet costo;
    if (db.consultar(porPresentacion("xopGetArt", "12", idPresentacion), costo)) {
        std::vector<QStringList> filas;
        for (; !costo.eof(); costo.next())
            filas.push_back({fecha(costo.field(QStringLiteral("Fecha"))), costo.text(QStringLiteral("Proveedor")), costo.text(QStringLiteral("OC")),
                             monto(costo.field(QStringLiteral("Costo")))});
        // Set only when the query ran, so no rows gives an empty list and a failure leaves it
        // without a value; `venta` follows the same rule.
        h.costo = std::move(filas);
    }
    db::RecordSet venta;
    if (db.consultar(porPresentacion("xopGetArticulos", "13", idPresentacion), venta)) {
        std::vector<QStringList> filas;
        for (; !venta.eof(); venta.next())
            filas.push_back({fecha(venta.field(QStringLiteral("Fecha"))), venta.text(QStringLiteral("IdUsuario")),
                             monto(venta.field(QStringLiteral("Precio"))), venta.text(QStringLiteral("Notas"))});
        h.venta = std::move(filas);
    }
    return h;
}

}  // namespace frmCon_ArtTransitoLogica
