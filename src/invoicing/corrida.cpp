/*
 * Walks the ticked orders one at a time: check, create the invoice, print it, print its
 * companions. The checks decide whether an order goes on, stops the run or is handed to another
 * form, and a hand-over ends the run too, with the order kept in the result. Invoices made before
 * a stop stay listed, while completa is set only after the last order. Print notices are gathered
 * in the result and joined into one text afterwards.
 */
#include "invoicing/corrida.h"

#include "db/respuesta.h"
#include "invoicing/creacionfactura.h"
#include "shell/conexion.h"
#include "shell/sesion.h"
#include "ui/messages.h"

namespace CorridaFacturacion {

namespace {

// Sigue lets the order be invoiced; the other three end the run, Caja and Manual with the order
// handed on.
enum class Paso { Sigue, Detener, Caja, Manual };

// Steps 2.1 to 2.3, in that order, before the order's invoice is made.
Paso revisar(const Pedido& p, const Entorno& e)
{
    if (e.instalacion == 23) {
        // A blank box or "0" counts as none, and the run stops before the order is looked up.
        if (e.caja.trimmed().isEmpty() || e.caja.trimmed() == QLatin1String("0")) {
            Funciones::MostrarError(QStringLiteral("Debe configurar una caja para cobrar en esta estación"));
            return Paso::Detener;
        }
        db::RecordSet rs;
        const auto st = db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("09"))
                            .text(QStringLiteral("SERIE"), p.serie)
                            .integer(QStringLiteral("NUMERO"), p.numero);
        if (!Funciones::Consultar(st, rs)) return Paso::Detener;
        // Being asked first, the cash desk wins over manual numbering for an order that meets
        // both.
        if (!rs.eof() && rs.field(QStringLiteral("Cobrar")).toInt() == 1) return Paso::Caja;
    }
    if (Funciones::LeerParametro(QStringLiteral("cManu-") + p.serie) == QLatin1String("T")) return Paso::Manual;
    if (e.pais.toUpper() == QLatin1String("HN")) {
        db::RecordSet rs;
        const auto st = db::Statement::procedure(QStringLiteral("xopGetAutoImpresorHN")).text(QStringLiteral("Serie"), p.serie);
        if (!Funciones::Consultar(st, rs)) return Paso::Detener;
        if (!rs.eof()) {
            const QString mensaje = rs.text(QStringLiteral("ErrMsg"));
            if (!mensaje.isEmpty()) Funciones::MostrarError(mensaje);
            // Only Error 2 stops the run; with another value the message, if there is one, is
            // shown and the order goes on.
            if (rs.field(QStringLiteral("Error")).toInt() == 2) return Paso::Detener;
        }
    }
    return Paso::Sigue;
}

}  // namespace

Resultado Ejecutar(const std::vector<Pedido>& pedidos, const Entorno& entorno, const Servicios& servicios)
{
    Resultado r;
    if (servicios.permiso && !servicios.permiso()) return r;
    for (const Pedido& p : pedidos) {
        switch (revisar(p, entorno)) {
        // This break leaves the switch, not the loop, so the order goes on to be invoiced.
        case Paso::Sigue: break;
        case Paso::Detener: return r;
        case Paso::Caja:
            r.entrega = Resultado::Entrega::Caja;
            r.pedido = p;
            return r;
        case Paso::Manual:
            r.entrega = Resultado::Entrega::Manual;
            r.pedido = p;
            return r;
        }

        const CreacionFactura::Respuesta k =
            CreacionFactura::Crear(CreacionFactura::Sentencia(p.serie, p.numero, entorno.usuario, entorno.corrida));
        switch (k.estado) {
        case CreacionFactura::Respuesta::Estado::Creada: {
            r.facturas << k.serie + QLatin1Char('-') + QString::number(k.numero);
            if (servicios.imprimirFactura) {
                const Impresion i = servicios.imprimirFactura(k.serie, k.numero);
                if (!i.avisoLineas.isEmpty()) r.avisos << i.avisoLineas;
            }
            break;
        }
        // A refusal does not end the run: the order's certificates and purchase orders still
        // follow, and completa can still be set.
        case CreacionFactura::Respuesta::Estado::Rechazada:
            Funciones::Mensaje(k.descripcion, QStringLiteral("ERROR"), ui::Icon::Information);
            break;
        case CreacionFactura::Respuesta::Estado::Fallo:
            // The database could not be reached even after reconnecting once: what was made stays, the
            // rest of the ticked orders wait in the queue for the next run.
            return r;
        }

        // The order's companions, whatever became of its invoice.
        if (entorno.certificados && servicios.imprimirCertificados) servicios.imprimirCertificados(p.serie, p.numero);
        if (entorno.ordenCompra && servicios.imprimirOrdenCompra) servicios.imprimirOrdenCompra(p.serie, p.numero);
    }
    r.completa = true;
    return r;
}

QString AvisoFinal(const Resultado& resultado)
{
    return resultado.avisos.join(QLatin1Char('\n'));
}

}  // namespace CorridaFacturacion
