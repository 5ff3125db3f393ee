// The desk's own receipt ticket of an invoice, with the amounts the desk took.
#include "invoicing/impresioncaja.h"

#include "base/ini.h"
#include "base/letras.h"
#include "base/globales.h"
#include "db/recordset.h"
#include "db/statement.h"
#include "platform/printercontrol.h"
#include "print/fields.h"
#include "print/format.h"
#include "print/ticket.h"
#include "printing/ticketcaja.h"
#include "shell/conexion.h"
#include "shell/servidor.h"
#include "shell/sesion.h"
#include "ui/messages.h"

#include <stdexcept>
#include <vector>

namespace {

using T = QString;

QString col(const db::RecordSet& rs, const QString& nombre)
{
    return print::text(rs.field(nombre).toVariant());
}

// Everything the ticket prints of the document, read before the first line: a failed read prints nothing.
struct Documento {
    QString nombreComercial, direccion, razonSocial, nit, tNit, tNombre, tDireccion, pedido;
    base::Decimal total;
    QString letras;
    std::vector<TicketCaja::Linea> lineas;
};

// Returns a complete document or throws, so no caller prints from a half-filled one. The header
// columns and the total are taken from the current row before the record set is handed to Lineas
// for the detail lines; keep that order.
Documento leer(db::RecordSet& rs)
{
    if (rs.eof())
        throw std::runtime_error("la factura no existe");
    Documento d;
    d.nombreComercial = col(rs, T("NombreComercial"));
    d.direccion = col(rs, T("Direccion"));
    d.razonSocial = col(rs, T("RazonSocial"));
    d.nit = col(rs, T("Nit"));
    d.tNit = col(rs, T("tNit"));
    d.tNombre = col(rs, T("tNombre"));
    d.tDireccion = col(rs, T("tDireccion"));
    d.pedido = TicketCaja::Pedido(rs);
    // A null total is refused rather than converted, because both the amount in words and the
    // payment block are built from it.
    if (rs.field(T("TOTAL")).isNull())
        throw std::runtime_error("la factura no tiene total");
    d.total = rs.field(T("TOTAL")).toDecimal();
    d.letras = Funciones::MontoEnLetras(d.total);
    d.lineas = TicketCaja::Lineas(rs);
    return d;
}

}  // namespace

// Four steps can end in false: the query, the reading, opening the ticket and finishing it. The
// amounts paid and change are printed as handed in, not worked out again from the total.
bool ImpresionCaja::ImprimirTicket(const QString& serie, int numero, const base::Decimal& cobrado, const base::Decimal& cambio)
{
    // Comes before the ticket is opened, because Ticket::open is given only a title and no
    // printer.
    TicketCaja::ElegirImpresora();
    // Series "A" and number 15 give "A-15", used in both the job's title and the failure messages.
    const QString factura = serie + QLatin1Char('-') + QString::number(numero);
    const QString fallo = T("No se imprimio el ticket de la factura ") + factura + T(". ");

    db::RecordSet rs;
    // This exit adds no message of its own; the later ones show `fallo` followed by the reason.
    if (!Funciones::Consultar(db::Statement::opcion(T("xopGetEDocumento"), T("01")).text(T("Serie"), serie).integer(T("Numero"), numero), rs))
        return false;
    Documento d;
    try {
        // The try covers the reading alone, so its exceptions become a message here while no
        // ticket is open yet.
        d = leer(rs);
    } catch (const std::exception& e) {
        Funciones::MostrarError(fallo + QString::fromUtf8(e.what()));
        return false;
    }
    auto ticket = print::Ticket::open(T("Factura ") + factura);
    if (!ticket) {
        Funciones::MostrarError(fallo + T("La impresora no acepto el documento"));
        return false;
    }
    print::Ticket& t = *ticket;

    TicketCaja::ImprimirEmisor(t, d.nombreComercial, d.direccion, d.razonSocial, d.nit);
    t.setBold(true);
    t.print(T("AGENTE RETENEDOR, NO EFECTUAR RETENSION"));
    t.print(T(""));
    t.setBold(false);
    TicketCaja::ImprimirCliente(t, d.tNit, d.tNombre, d.tDireccion);
    t.print(T(""));
    t.print(T("Serie: ") + serie);
    t.print(T("Numero: ") + QString::number(numero));
    t.print(T("Pedido: ") + d.pedido);
    t.print(T(""));
    TicketCaja::ImprimirLineas(t, d.lineas);
    t.print(T(""));
    // Bold stays on through the amounts and the total in words, until it is switched off below.
    t.setBold(true);
    TicketCaja::ImprimirCobro(t, d.total, cobrado, cambio);
    t.print(T(""));
    t.print(d.letras);
    t.print(T(""));
    t.print(T(""));
    t.setBold(false);
    t.print(T(""));
    t.print(T("Cajero: ") + Sesion::gIdUsuario);
    t.print(T(""));
    t.print(T(""));
    // The printer can still refuse the job after every line was sent, so only a successful finish
    // counts as printed.
    if (!t.finish()) {
        Funciones::MostrarError(fallo + T("La impresora no acepto el documento"));
        return false;
    }
    return true;
}
