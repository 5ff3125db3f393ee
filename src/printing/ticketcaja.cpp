/*
 * Supplies the pieces of a receipt on the POS printer: it picks the printer, turns a document's
 * record set into Linea values and writes the issuer, customer, line and payment blocks to the
 * caller's print::Ticket. The blocks keep no state of their own, so the caller decides their
 * order. Only the record set carries state between calls: Pedido reads its current row, while
 * Lineas walks it to the end.
 */
#include "printing/ticketcaja.h"

#include "base/ini.h"
#include "base/globales.h"
#include "db/recordset.h"
#include "platform/printercontrol.h"
#include "print/fields.h"
#include "print/format.h"
#include "print/ticket.h"
#include "shell/servidor.h"

namespace TicketCaja {

namespace {

using T = QString;

const T kRaya = T("---------------");

QString col(const db::RecordSet& rs, const QString& nombre)
{
    return print::text(rs.field(nombre).toVariant());
}

QString monto(const base::Decimal& v)
{
    return print::format(v, T("##,##0.00"));
}

}  // namespace

void ElegirImpresora()
{
    PrinterControl::ElegirImpresora(Funciones::LeerIni(Sesion::gRutaIni, T("POS"), T("PRNFACTURAS"), QString()));
}

QString Ahora()
{
    return print::format(Funciones::FechaServidor(), T("dd-MMM-yyyy HH:MM:SS AMPM"));
}

QString Pedido(const db::RecordSet& rs)
{
    return col(rs, T("SERIE_PED")) + QLatin1Char('-') + col(rs, T("NUMERO_PED"));
}

// Starts from the first row wherever the caller had got to and leaves rs at its end, so whatever
// is needed from the current row, such as Pedido, must be read before this.
std::vector<Linea> Lineas(db::RecordSet& rs)
{
    std::vector<Linea> lineas;
    for (rs.moveFirst(); !rs.eof(); rs.next()) {
        if (rs.field(T("IdArticulo")).isNull())
            continue;
        lineas.push_back({col(rs, T("Cantidad")), col(rs, T("IdArticulo")), col(rs, T("Descripcion")), col(rs, T("Tipo")),
                          col(rs, T("Empaque")), col(rs, T("Medida")), rs.field(T("Precio")).toDecimal(),
                          rs.field(T("TLinea")).toDecimal()});
    }
    return lineas;
}

void ImprimirEmisor(print::Ticket& t, const QString& nombreComercial, const QString& direccion, const QString& razonSocial,
                    const QString& nit)
{
    t.wrapped(nombreComercial, kAncho);
    t.wrapped(direccion, kAncho);
    t.print(T(""));
    t.wrapped(razonSocial, kAncho);
    t.print(T("NIT: ") + nit);
    t.print(T(""));
}

void ImprimirCliente(print::Ticket& t, const QString& nit, const QString& nombre, const QString& direccion)
{
    t.print(T("Nit Cliente: ") + nit);
    t.wrapped(T("Nombre: ") + nombre, kAncho);
    t.wrapped(T("Direccion: ") + direccion, kAncho);
    // The clock is read as this row is written, so a reprint carries the time of the reprint.
    t.print(T("Fecha: ") + Ahora());
}

void ImprimirLineas(print::Ticket& t, const std::vector<Linea>& lineas)
{
    t.print(kRaya);
    for (const Linea& l : lineas) {
        t.print(T("CANTIDAD: ") + l.cantidad + T("   CODIGO:") + l.codigo);
        t.print(l.descripcion);
        if (!l.tipo.trimmed().isEmpty())
            t.print(l.tipo);
        t.print(l.empaque + QLatin1Char(' ') + l.medida);
        // Both amounts come from the row and nothing is multiplied here; a price of 1234.5 is
        // written as 1,234.50.
        t.print(T("P/U: Q. ") + monto(l.precio) + T("  ST/L: Q. ") + monto(l.tlinea));
        t.print(kRaya);
    }
}

void ImprimirCobro(print::Ticket& t, const base::Decimal& total, const base::Decimal& cobrado, const base::Decimal& cambio)
{
    // The three captions are padded to the same ten characters and the amounts share one field
    // size, which keeps the figures in a column. The change is the caller's, not worked out here.
    t.print(T("Total : Q.") + print::amountField(total, 15));
    t.print(T("Pago  : Q.") + print::amountField(cobrado, 15));
    t.print(T("Cambio: Q.") + print::amountField(cambio, 15));
}

}  // namespace TicketCaja
