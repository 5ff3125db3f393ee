/*
 * Prints an invoice as a text ticket on the point-of-sale printer, in two formats with different
 * wording and fonts. Both follow the same path: abrir picks the printer, reads the rows and opens
 * the ticket; the header lines come from settings; one pass over the rows prints the lines and
 * adds up the sums; totales prints them. Header columns are read from the first row, so they must
 * be printed before that pass moves the record set to its end.
 */
#include "printing/formatos_ticket.h"

#include "base/ini.h"
#include "base/globales.h"
#include "db/statement.h"
#include "platform/printercontrol.h"
#include "print/fields.h"
#include "print/format.h"
#include "print/ticket.h"
#include "printing/ticketcaja.h"
#include "shell/conexion.h"
#include "shell/servidor.h"
#include "shell/sesion.h"

namespace FormatosFacturas {
namespace {

// An invoice with no rows counts as not read, so after true the first row is there for the header
// columns.
bool leerFactura(const QString& serie, qint32 numero, db::RecordSet& rs)
{
    const auto st = db::Statement::opcion(QStringLiteral("xopGetFacturas"), QStringLiteral("09"))
                        .text(QStringLiteral("Serie"), serie)
                        .integer(QStringLiteral("Numero"), numero);
    return Funciones::Consultar(st, rs) && rs.rowCount() > 0;
}

QString col(const db::RecordSet& rs, const QString& name)
{
    return print::text(rs.field(name).toVariant());
}

void encabezado(print::Ticket& t, const QString& formato, int lineas)
{
    // Line i comes from its own setting, for example "Formato29Encabezado3". An unset line prints
    // a single space, so the header keeps the same height whichever lines are filled in.
    for (int i = 1; i <= lineas; ++i) {
        const QString linea = Funciones::LeerParametro(QStringLiteral("Formato%1Encabezado%2").arg(formato).arg(i));
        t.print(linea.isEmpty() ? QStringLiteral(" ") : linea);
    }
}

// The two sums of a ticket, over its lines and exact: tax (Impuesto x Cantidad) and total (tlinea).
struct Sumas {
    base::Decimal impuesto;
    base::Decimal total;
};

struct Linea {
    base::Decimal precioUnitario;  // without tax
    // Quantity times the unit price without tax.
    base::Decimal importe;
};

// Impuesto is the tax on one unit and Precio includes it. With Cantidad 3, Precio 11.20, Impuesto
// 1.20 and tlinea 33.60, the sums grow by 3.60 and 33.60, and the line returns 10.00 a unit and
// 30.00 in all.
Linea sumarLinea(const db::RecordSet& rs, Sumas& s)
{
    const base::Decimal cantidad = rs.field(QStringLiteral("Cantidad")).toDecimal();
    const base::Decimal precio = rs.field(QStringLiteral("Precio")).toDecimal();
    const base::Decimal impuesto = rs.field(QStringLiteral("Impuesto")).toDecimal();
    s.impuesto += impuesto * cantidad;
    // The total adds the stored line amount instead of multiplying again, so the ticket follows
    // the invoice. The printed line amounts add up to the subtotal only while tlinea equals
    // Cantidad x Precio.
    s.total += rs.field(QStringLiteral("tlinea")).toDecimal();
    return Linea{precio - impuesto, cantidad * (precio - impuesto)};
}

QString monto(const base::Decimal& v)
{
    return print::format(v, QStringLiteral("##,##0.00"));
}

// The invoice's ticket on the POS printer with its rows in `rs`; none when the invoice could not be
// read or the ticket could not be opened.
std::unique_ptr<print::Ticket> abrir(const QString& serie, qint32 numero, db::RecordSet& rs)
{
    TicketCaja::ElegirImpresora();
    // The rows are read before the ticket is opened, so an invoice that cannot be read starts no
    // print job.
    if (!leerFactura(serie, numero, rs))
        return nullptr;
    return print::Ticket::open(QStringLiteral("Factura %1-%2").arg(serie).arg(numero));
}

// Subtotal, tax and total in bold between blank rows, after their captions.
void totales(print::Ticket& t, const Sumas& s, const QString& subtotal, const QString& impuesto, const QString& total)
{
    t.blank();
    t.setBold(true);
    // The subtotal is derived by subtraction, not summed apart, so subtotal plus tax equals the
    // total before rounding. In the example of sumarLinea, 33.60 less 3.60 gives 30.00.
    t.print(subtotal + print::amountField(s.total - s.impuesto));
    t.print(impuesto + print::amountField(s.impuesto));
    t.print(total + print::amountField(s.total));
    t.blank();
    t.setBold(false);
}

}  // namespace

// False when the invoice could not be read or the ticket not opened; otherwise the answer is that
// of finish().
bool ImprimirFormato1(const QString& serie, qint32 numero)
{
    db::RecordSet rs;
    auto ticket = abrir(serie, numero, rs);
    if (!ticket)
        return false;
    print::Ticket& t = *ticket;

    t.setFont(QStringLiteral("FontB11[255]"));
    encabezado(t, QStringLiteral("1"), 6);
    t.blank();
    t.blank();

    t.setBold(false);
    t.print(QStringLiteral("Nit Cliente: ") + col(rs, QStringLiteral("tNit")));
    t.print(QStringLiteral("Nombre: ") + col(rs, QStringLiteral("tNombre")));
    t.print(QStringLiteral("Direccion: ") + col(rs, QStringLiteral("tDireccion")));
    // The date comes from TicketCaja::Ahora() and not from a column of the invoice.
    t.print(QStringLiteral("Fecha: ") + TicketCaja::Ahora());
    t.blank();

    t.print(QStringLiteral("Serie: ") + serie);
    t.print(QStringLiteral("Numero: ") + QString::number(numero));
    t.print(QStringLiteral("Pedido: ") + TicketCaja::Pedido(rs));
    t.blank();
    t.print(QStringLiteral("DATOS EXPRESADOS EN COLONES"));
    t.blank();

    t.setBold(false);
    t.setFont(QStringLiteral("FontB11[255]"));
    t.print(QString(15, QLatin1Char('-')));

    Sumas s;
    // Consumes the record set: after the loop there is no current row, so what follows may use the
    // sums but no columns.
    for (; !rs.eof(); rs.next()) {
        const Linea l = sumarLinea(rs, s);
        t.print(QStringLiteral("CANTIDAD: ") + col(rs, QStringLiteral("Cantidad")) + QStringLiteral("   CODIGO:") + col(rs, QStringLiteral("IdArticulo")));
        t.print(col(rs, QStringLiteral("Descripcion")));
        const QString tipo = col(rs, QStringLiteral("Tipo"));
        // Tipo is optional, and a blank one is skipped so that it leaves no empty line on the
        // ticket.
        if (!tipo.trimmed().isEmpty())
            t.print(tipo);
        t.print(col(rs, QStringLiteral("Empaque")) + QLatin1Char(' ') + col(rs, QStringLiteral("Medida")));
        // Both amounts are without tax; the tax appears once, in the totals.
        t.print(QStringLiteral("P/U: ") + monto(l.precioUnitario) + QStringLiteral("  ST/L: ") + monto(l.importe));
        t.print(QString(15, QLatin1Char('-')));
    }

    totales(t, s, QStringLiteral("Sub Total : "), QStringLiteral("Impuesto  : "), QStringLiteral("Total     : "));

    t.blank();
    t.blank();
    t.blank();
    t.print(QStringLiteral("RESOLUCION 1197 DGT 1997"));
    t.print(QStringLiteral("GACETA 171 DEL 05-09-1997"));
    t.print(QStringLiteral("LA FACTURA ES INDISPENSABLE"));
    t.print(QStringLiteral("PARA CUALQUIER RECLAMO"));
    t.print(QStringLiteral("EN LOS PROXIMOS 30 DIAS"));
    return t.finish();
}

// Unlike format 1 it prints its amounts with C$., takes seven header lines, and closes with a
// legend chosen by the caller and the user's id.
bool ImprimirFormato29(const QString& serie, qint32 numero, const QString& leyenda)
{
    db::RecordSet rs;
    auto ticket = abrir(serie, numero, rs);
    if (!ticket)
        return false;
    print::Ticket& t = *ticket;

    t.setFont(QStringLiteral("FontA11"));
    encabezado(t, QStringLiteral("29"), 7);
    t.blank();
    t.blank();

    t.setBold(false);
    t.blank();
    t.print(QStringLiteral("Serie: ") + serie);
    t.print(QStringLiteral("Numero: ") + QString::number(numero));
    t.print(QStringLiteral("Fecha: ") + TicketCaja::Ahora());
    t.print(QStringLiteral("Pedido: ") + TicketCaja::Pedido(rs));
    t.blank();

    t.print(QStringLiteral("Cliente: ") + col(rs, QStringLiteral("tNombre")));
    t.print(QStringLiteral("Direccion: ") + col(rs, QStringLiteral("tDireccion")));
    t.blank();
    t.setBold(false);
    t.print(QString(36, QLatin1Char('-')));

    Sumas s;
    // The same single pass as in format 1, but the line's Tipo is not printed.
    for (; !rs.eof(); rs.next()) {
        const Linea l = sumarLinea(rs, s);
        t.print(QStringLiteral("CANTIDAD: ") + col(rs, QStringLiteral("Cantidad")) + QStringLiteral("   CODIGO:") + col(rs, QStringLiteral("IdArticulo")));
        t.print(col(rs, QStringLiteral("Descripcion")));
        t.print(col(rs, QStringLiteral("Empaque")) + QLatin1Char(' ') + col(rs, QStringLiteral("Medida")));
        t.print(QStringLiteral("Precio Unitario C$.: ") + monto(l.precioUnitario));
        t.print(QStringLiteral("Esta Linea C$.: ") + monto(l.importe));
        t.print(QString(34, QLatin1Char('-')));
    }

    totales(t, s, QStringLiteral("Sub Total C$.: "), QStringLiteral("Impuesto  C$.: "), QStringLiteral("Total     C$.: "));

    t.blank();
    t.blank();
    t.print(QStringLiteral("REVISE BIEN SU MERCADERIA NO SE ACEPTAN"));
    t.print(QStringLiteral("  CAMBIOS, RECLAMOS NI DEVOLUCIONES"));
    t.blank();

    // The legend alone gets this font; the one used for the rest of the ticket is set again before
    // the closing line.
    t.setFont(QStringLiteral("FontA21"));
    t.print(leyenda);
    t.blank();
    t.setFont(QStringLiteral("FontA11"));
    // The user logged in now, who is not necessarily the one who issued the invoice.
    t.print(Sesion::gIdUsuario);
    return t.finish();
}

void ImprimirCentrado(print::Ticket& ticket, const QString& texto)
{
    ticket.centered(texto);
}

// Only returns the centred text and prints nothing, unlike ImprimirCentrado, which writes to the
// ticket.
QString CentrarTexto(const QString& texto, int ancho)
{
    return print::centerText(texto, ancho);
}

}  // namespace FormatosFacturas
