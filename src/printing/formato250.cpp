/*
 * Prints the cash-register ticket of a certified invoice. ImprimirFormato250 picks the printer,
 * queries the invoice, and has leer copy what the ticket needs into a Documento before any ticket
 * is opened. imprimir then writes it from top to bottom, with TicketCaja supplying the issuer,
 * customer, line and payment blocks. Reading problems are named by step through paso and end in
 * one message and a false result.
 */
#include "printing/formato250.h"

#include "base/ini.h"
#include "base/letras.h"
#include "base/globales.h"
#include "db/recordset.h"
#include "db/statement.h"
#include "layouts/qrfel.h"
#include "platform/printercontrol.h"
#include "print/fields.h"
#include "print/format.h"
#include "print/ticket.h"
#include "print/units.h"
#include "printing/ticketcaja.h"
#include "shell/conexion.h"
#include "shell/servidor.h"
#include "shell/sesion.h"
#include "ui/messages.h"

#include <stdexcept>

namespace FormatosFacturas {

namespace {

using T = QString;

const T kFechaHora = T("dd-MMM-yyyy HH:MM:SS AMPM");

// A step of the ticket that failed: its name goes in the one message the cashier sees.
class PasoFallido : public std::runtime_error {
public:
    // The text is stored as UTF-8 and read back with fromUtf8 where it is shown, which keeps
    // accented letters intact.
    PasoFallido(const QString& paso, const QString& motivo)
        : std::runtime_error((paso + T(": ") + motivo).toStdString())
    {
    }
};

// Runs one step and puts its name in front of any standard exception: a null total becomes "Total:
// la factura no tiene total". The body's return value is passed through.
template <class F>
auto paso(const QString& nombre, F&& cuerpo) -> decltype(cuerpo())
{
    try {
        return cuerpo();
    } catch (const PasoFallido&) {
        // An error that already carries a step name goes on unchanged, so nested steps do not add
        // a second prefix.
        throw;
    } catch (const std::exception& e) {
        throw PasoFallido(nombre, QString::fromUtf8(e.what()));
    }
}

QString col(const db::RecordSet& rs, const QString& nombre)
{
    return print::text(rs.field(nombre).toVariant());
}

// What the ticket prints of the document, read before the first line so a failed read prints nothing.
struct Documento {
    QString nombreComercial, direccion, razonSocial, nit;
    QString tNit, tNombre, tDireccion;
    QString serieSat, numeroSat, pedido, referencia;
    base::Decimal total, cobrado;
    QString cae, fechaCert;
    QString letras;
    QImage qr;
    std::vector<TicketCaja::Linea> lineas;
};

// The single fields come from the row rs stands on, so they are read before TicketCaja::Lineas
// receives the same record set. The first step that fails ends the reading.
Documento leer(db::RecordSet& rs)
{
    Documento d;
    paso(T("Emisor"), [&] {
        d.nombreComercial = col(rs, T("NombreComercial"));
        d.direccion = col(rs, T("Direccion"));
        d.razonSocial = col(rs, T("RazonSocial"));
        d.nit = col(rs, T("Nit"));
    });
    paso(T("Cliente"), [&] {
        d.tNit = col(rs, T("tNit"));
        d.tNombre = col(rs, T("tNombre"));
        d.tDireccion = col(rs, T("tDireccion"));
    });
    paso(T("Documento"), [&] {
        d.serieSat = col(rs, T("IdSerieSat"));
        d.numeroSat = col(rs, T("IdSat"));
        d.pedido = TicketCaja::Pedido(rs);
        d.referencia = col(rs, T("Referencia"));
    });
    paso(T("Total"), [&] {
        // A null total is refused here, before the amount in words is made from it.
        if (rs.field(T("TOTAL")).isNull())
            throw std::runtime_error("la factura no tiene total");
        d.total = rs.field(T("TOTAL")).toDecimal();
        d.letras = Funciones::MontoEnLetras(d.total);
    });
    paso(T("Pago"), [&] { d.cobrado = rs.field(T("Cobrado")).toDecimal(); });
    paso(T("Autorizacion"), [&] {
        d.cae = col(rs, T("Cae"));
        // A blank Cae stops the ticket, so an uncertified invoice is not printed. This comes
        // before the QR step because the code is built from Cae.
        if (d.cae.trimmed().isEmpty())
            throw std::runtime_error("la factura no esta certificada");
        d.fechaCert = print::format(rs.field(T("FechaCert")).toDateTime(), kFechaHora);
    });
    paso(T("Codigo QR"), [&] {
        // Made for this document alone: without it the ticket is not printed rather than printed with another's.
        d.qr = layouts::ImagenQRFel(layouts::TextoQRFel(d.cae));
        if (d.qr.isNull())
            throw std::runtime_error("no se pudo generar el codigo QR");
    });
    paso(T("Lineas"), [&] { d.lineas = TicketCaja::Lineas(rs); });
    return d;
}

// An empty setting becomes a single space, so its line on the ticket is still sent with some
// content.
QString parametro(const QString& nombre)
{
    const QString v = Funciones::LeerParametro(nombre);
    return v.isEmpty() ? T(" ") : v;
}

void imprimir(print::Ticket& t, const Documento& d)
{
    // Change is zero when less than the total was collected: 100 against 87.50 gives 12.50, while
    // 50 gives 0 and not -37.50.
    const base::Decimal cambio = d.cobrado >= d.total ? d.cobrado - d.total : base::Decimal();

    TicketCaja::ImprimirEmisor(t, d.nombreComercial, d.direccion, d.razonSocial, d.nit);
    t.setBold(true);
    t.print(T("Sujeto a pagos trimestrales ISR"));
    t.print(T("Agente de Retenci\u00f3n de IVA"));
    t.print(T(""));
    t.setBold(false);
    TicketCaja::ImprimirCliente(t, d.tNit, d.tNombre, d.tDireccion);
    t.blank();
    t.print(T("Serie: ") + d.serieSat);
    t.print(T("Numero: ") + d.numeroSat);
    t.print(T("Fecha: ") + TicketCaja::Ahora());
    t.print(T("Pedido: ") + d.pedido);
    t.print(T("Referencia: ") + d.referencia);

    t.setBold(false);
    // Nothing later in this function sets another font, so this choice is meant for the lines and
    // what follows, not just for the next print.
    t.setFont(T("FontB11[255]"));
    t.blank();
    TicketCaja::ImprimirLineas(t, d.lineas);

    t.blank();
    t.setBold(true);
    TicketCaja::ImprimirCobro(t, d.total, d.cobrado, cambio);
    t.blank();
    t.print(d.letras);
    t.blank();
    t.blank();
    t.setBold(false);

    t.print(T("AUTORIZACION: "));
    t.print(d.cae);
    t.print(T("CERTIFICADOR: ") + Funciones::LeerParametro(T("Formato250Certificador")));
    t.print(T("FECHA CERTFICACION: ") + d.fechaCert);
    t.picture(d.qr, print::cm(3));
    t.blank();
    t.print(T("Cajero: ") + Sesion::gIdUsuario);
    t.blank();
    t.blank();
    t.setBold(true);
    t.print(T("REVISE BIEN SU MERCADERIA NO SE ACEPTAN"));
    t.print(T("  CAMBIOS, RECLAMOS NI DEVOLUCIONES"));
    t.print(T(""));
    t.print(T(""));
    t.print(T("Califica nuestro servicio"));
    t.print(parametro(T("Formato250Telefono")));
    t.print(parametro(T("Formato250Correo")));
    t.setBold(false);
}

}  // namespace

bool ImprimirFormato250(const QString& serie, int numero)
{
    // Has to come before Ticket::open below, so that the ticket starts on the chosen printer.
    TicketCaja::ElegirImpresora();
    const QString factura = serie + QLatin1Char('-') + QString::number(numero);

    db::RecordSet rs;
    const auto st = db::Statement::opcion(T("xopGetEDocumento"), T("01")).text(T("Serie"), serie).integer(T("Numero"), numero);
    // Returns false without a message of its own, unlike the failures further down.
    if (!Funciones::Consultar(st, rs))
        return false;
    Documento d;
    try {
        // Thrown inside the try so that a missing invoice gets the same message form as a failed
        // step: "No se imprimio el ticket de la factura A-15. Documento: la factura no existe".
        if (rs.eof())
            throw PasoFallido(T("Documento"), T("la factura no existe"));
        d = leer(rs);
    } catch (const std::exception& e) {
        Funciones::MostrarError(T("No se imprimio el ticket de la factura ") + factura + T(". ") + QString::fromUtf8(e.what()));
        return false;
    }

    // Opened only once the document has been read completely, so a reading failure leaves no
    // half-printed ticket.
    auto ticket = print::Ticket::open(T("Factura ") + factura);
    if (!ticket) {
        Funciones::MostrarError(T("No se imprimio el ticket de la factura ") + factura + T(". La impresora no acepto el documento"));
        return false;
    }
    imprimir(*ticket, d);
    // The writing calls in imprimir return nothing that is checked, so finish() decides whether
    // the ticket counts as printed.
    if (!ticket->finish()) {
        Funciones::MostrarError(T("No se imprimio el ticket de la factura ") + factura + T(". La impresora no acepto el documento"));
        return false;
    }
    return true;
}

}  // namespace FormatosFacturas
