// The desk's own receipt ticket of an invoice, with the amounts the desk took.
#include "invoicing/impresioncaja.h"

#include "base/ini.h"
#include "base/letras.h"
#include "base/sesion.h"
#include "db/recordset.h"
#include "db/statement.h"
#include "platform/printercontrol.h"
#include "print/fields.h"
#include "print/format.h"
#include "print/ticket.h"
#include "shell/conexion.h"
#include "shell/servidor.h"
#include "shell/sesion.h"
#include "ui/messages.h"

#include <stdexcept>
#include <vector>

namespace {

using T = QString;
constexpr int kAncho = 40;
const T kRaya = T("---------------");

QString col(const db::RecordSet& rs, const QString& nombre)
{
    return print::text(rs.field(nombre).toVariant());
}

QString monto(const base::Decimal& v)
{
    return print::format(v, T("##,##0.00"));
}

struct Linea {
    QString cantidad, codigo, descripcion, tipo, empaque, medida;
    base::Decimal precio, tlinea;
};

// Everything the ticket prints of the document, read before the first line: a failed read prints nothing.
struct Documento {
    QString nombreComercial, direccion, razonSocial, nit, tNit, tNombre, tDireccion, pedido;
    base::Decimal total;
    QString letras;
    std::vector<Linea> lineas;
};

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
    d.pedido = col(rs, T("SERIE_PED")) + QLatin1Char('-') + col(rs, T("NUMERO_PED"));
    if (rs.field(T("TOTAL")).isNull())
        throw std::runtime_error("la factura no tiene total");
    d.total = rs.field(T("TOTAL")).toDecimal();
    d.letras = Funciones::MontoEnLetras(d.total);
    for (rs.moveFirst(); !rs.eof(); rs.next()) {
        if (rs.field(T("IdArticulo")).isNull())
            continue;
        d.lineas.push_back({col(rs, T("Cantidad")), col(rs, T("IdArticulo")), col(rs, T("Descripcion")), col(rs, T("Tipo")),
                            col(rs, T("Empaque")), col(rs, T("Medida")), rs.field(T("Precio")).toDecimal(),
                            rs.field(T("TLinea")).toDecimal()});
    }
    return d;
}

}  // namespace

bool ImpresionCaja::ImprimirTicket(const QString& serie, int numero, const base::Decimal& cobrado, const base::Decimal& cambio)
{
    PrinterControl::ElegirImpresora(Funciones::LeerIni(Sesion::gRutaIni, T("POS"), T("PRNFACTURAS"), QString()));
    const QString factura = serie + QLatin1Char('-') + QString::number(numero);
    const QString fallo = T("No se imprimio el ticket de la factura ") + factura + T(". ");

    db::RecordSet rs;
    if (!Funciones::Consultar(db::Statement::opcion(T("xopGetEDocumento"), T("01")).text(T("Serie"), serie).integer(T("Numero"), numero), rs))
        return false;
    Documento d;
    try {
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

    t.wrapped(d.nombreComercial, kAncho);
    t.wrapped(d.direccion, kAncho);
    t.print(T(""));
    t.wrapped(d.razonSocial, kAncho);
    t.print(T("NIT: ") + d.nit);
    t.print(T(""));
    t.setBold(true);
    t.print(T("AGENTE RETENEDOR, NO EFECTUAR RETENSION"));
    t.print(T(""));
    t.setBold(false);
    t.print(T("Nit Cliente: ") + d.tNit);
    t.wrapped(T("Nombre: ") + d.tNombre, kAncho);
    t.wrapped(T("Direccion: ") + d.tDireccion, kAncho);
    t.print(T("Fecha: ") + print::format(Funciones::FechaServidor(), T("dd-MMM-yyyy HH:MM:SS AMPM")));
    t.print(T(""));
    t.print(T("Serie: ") + serie);
    t.print(T("Numero: ") + QString::number(numero));
    t.print(T("Pedido: ") + d.pedido);
    t.print(T(""));
    t.print(kRaya);
    for (const Linea& l : d.lineas) {
        t.print(T("CANTIDAD: ") + l.cantidad + T("   CODIGO:") + l.codigo);
        t.print(l.descripcion);
        if (!l.tipo.trimmed().isEmpty())
            t.print(l.tipo);
        t.print(l.empaque + QLatin1Char(' ') + l.medida);
        t.print(T("P/U: Q. ") + monto(l.precio) + T("  ST/L: Q. ") + monto(l.tlinea));
        t.print(kRaya);
    }
    t.print(T(""));
    t.setBold(true);
    t.print(T("Total : Q.") + print::amountField(d.total, 15));
    t.print(T("Pago  : Q.") + print::amountField(cobrado, 15));
    t.print(T("Cambio: Q.") + print::amountField(cambio, 15));
    t.print(T(""));
    t.print(d.letras);
    t.print(T(""));
    t.print(T(""));
    t.setBold(false);
    t.print(T(""));
    t.print(T("Cajero: ") + Sesion::gIdUsuario);
    t.print(T(""));
    t.print(T(""));
    if (!t.finish()) {
        Funciones::MostrarError(fallo + T("La impresora no acepto el documento"));
        return false;
    }
    return true;
}
