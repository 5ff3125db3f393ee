/*
 * Free functions behind the cash desk: plain rules on amounts and on who opened it, builders that
 * only put together a db::Statement, and actions that send those statements through
 * shell::Llamadas. LeerCobro reads the document and has Calcular work out its balance, which
 * PrimerPaso takes to choose between a payment form and invoicing. RevisarFacturar has to pass
 * before CrearFactura is called, since CrearFactura repeats neither the checks nor the balance
 * test. Nothing is kept between calls, so the amounts are only as fresh as the last read.
 */
#include "invoicing/frmmov_cobrosdata_logica.h"

#include "invoicing/creacionfactura.h"

#include "db/respuesta.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

namespace frmMov_CobrosDataLogica {

using base::Decimal;

// Balance and change are never negative and at most one differs from zero. With 100.00 owed,
// 120.00 paid gives change 20.00 and balance 0.00, while 70.00 paid gives balance 30.00 and change
// 0.00; equal amounts take the first branch and leave both at zero.
Montos Calcular(const Decimal& valor, const Decimal& cobrado)
{
    const Decimal cero = Decimal(0).redondeado(2);
    if (cobrado >= valor) return {valor, cobrado, cero, (cobrado - valor).redondeado(2)};
    return {valor, cobrado, (valor - cobrado).redondeado(2), cero};
}

bool TarjetaHabilitada(int instalacion, int tipoPagoMostrador)
{
    return instalacion == 23 || tipoPagoMostrador == kTipoPagoTarjeta;
}

Paso PrimerPaso(const Origen& o, const Decimal& saldo, int tipoPagoMostrador)
{
    const bool debe = saldo.signo() > 0;
    // In installation 23 a balance goes to cash whatever the payment type, so this test stands
    // before the counter's. Elsewhere delMostrador() is true, so the last return is reached only
    // when nothing is owed.
    if (o.instalacion == 23 && debe) return Paso::Efectivo;
    if (o.delMostrador() && debe) return tipoPagoMostrador == kTipoPagoTarjeta ? Paso::Tarjeta : Paso::Efectivo;
    return Paso::Facturar;
}

bool ValidaCaja(int instalacion, const QString& pais)
{
    return instalacion == 1 && pais.compare(QLatin1String("gt"), Qt::CaseInsensitive) == 0;
}

db::Statement Montos08(const QString& serie, int numero)
{
    return db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("08"))
        .text(QStringLiteral("SERIE"), serie)
        .integer(QStringLiteral("NUMERO"), numero);
}

db::Statement BorrarPagos(const QString& serie, int numero)
{
    return db::Statement::opcion(QStringLiteral("xopSetCajas"), QStringLiteral("03"))
        .text(QStringLiteral("Serie_F"), serie)
        .integer(QStringLiteral("Numero_F"), numero);
}

db::Statement ValidarCobro(const QString& serie, int numero)
{
    return db::Statement::procedure(QStringLiteral("xopValidaCobroCaja"))
        .text(QStringLiteral("Serie"), serie)
        .integer(QStringLiteral("Numero"), numero);
}

db::Statement ValidarCajaGT(int idCaja)
{
    return db::Statement::opcion(QStringLiteral("xopValidaFacturaEGT"), QStringLiteral("01")).integer(QStringLiteral("IdCaja"), idCaja);
}

db::Statement Facturar(const QString& serie, int numero, const QString& usuario, const QString& corrida, const Origen& o,
                       const QString& idCaja, const QString& documento)
{
    db::Statement st = CreacionFactura::Sentencia(serie, numero, usuario, corrida);
    // An order of the invoicing run gets none of these three parameters; its cash box goes to the
    // server with Recibo instead.
    if (o.delMostrador())
        st.integer(QStringLiteral("POS"), 1).text(QStringLiteral("IdCaja"), idCaja).text(QStringLiteral("DocFactura"), documento);
    return st;
}

db::Statement Recibo(const QString& serie, int numero, const QString& usuario, int idCaja)
{
    return db::Statement::opcion(QStringLiteral("xopSetCobrosRecibos"), QStringLiteral("05"))
        .text(QStringLiteral("Serie"), serie)
        .integer(QStringLiteral("Numero"), numero)
        .text(QStringLiteral("IdUsuario"), usuario)
        .integer(QStringLiteral("Caja"), idCaja);
}

QString Documento(shell::Llamadas& db, bool creditoFiscal)
{
    // The parameter is read only when a credit receipt was asked; otherwise && stops first and
    // nothing is queried.
    const bool ccf = creditoFiscal && shell::LeerParametro(db, QStringLiteral("CCF")) == QLatin1String("S");
    return ccf ? QStringLiteral("C") : QStringLiteral("F");
}

std::optional<Cobro> LeerCobro(shell::Llamadas& db, const QString& serie, int numero)
{
    db::RecordSet rs;
    // A failed query and a document without a row give the same empty answer, so the caller cannot
    // tell them apart.
    if (!db.consultar(Montos08(serie, numero), rs) || rs.eof()) return std::nullopt;
    return Cobro{rs.text(QStringLiteral("fPago")).toUpper(), rs.text(QStringLiteral("IdTipoPago")),
                 Calcular(rs.field(QStringLiteral("VALOR")).toDecimal(), rs.field(QStringLiteral("COBRADO")).toDecimal())};
}

void BorrarCobros(shell::Llamadas& db, const QString& serie, int numero)
{
    db.ejecutar(BorrarPagos(serie, numero));
}

bool RevisarFacturar(shell::Llamadas& db, const Origen& o, const QString& serie, int numero, int instalacion, const QString& pais,
                     int idCaja)
{
    const auto revisar = [&db](const db::Statement& s) {
        db::RecordSet rs;
        if (!db.consultar(s, rs)) return false;
        // An empty text means accepted. A query that fails counts as a refusal too, so no invoice
        // follows an unanswered check.
        if (const QString e = db::leerRespuesta(rs).texto; !e.isEmpty()) {
            Funciones::MostrarError(e);
            return false;
        }
        return true;
    };
    // A refusal here ends the checks, so the cash box is not asked and at most one refusal text is
    // shown.
    if (o.delMostrador() && !revisar(ValidarCobro(serie, numero))) return false;
    if (ValidaCaja(instalacion, pais) && !revisar(ValidarCajaGT(idCaja))) return false;
    return true;
}

std::optional<Factura> CrearFactura(shell::Llamadas& db, const Crear& crear, const QString& serie, int numero, const QString& usuario,
                                    const QString& corrida, const Origen& o, const QString& idCaja, const QString& documento)
{
    const CreacionFactura::Respuesta k = crear(Facturar(serie, numero, usuario, corrida, o, idCaja, documento));
    // Any state but Creada ends without a receipt, and only Rechazada has its description shown
    // here.
    if (k.estado != CreacionFactura::Respuesta::Estado::Creada) {
        if (k.estado == CreacionFactura::Respuesta::Estado::Rechazada) Funciones::MostrarError(k.descripcion);
        return std::nullopt;
    }
    // The receipt's keys are not printed here; a failure has been shown and the invoice stands.
    if (o.deFacturacion()) db.ejecutar(Recibo(serie, numero, usuario, idCaja.toInt()));
    // These keys come from the server's answer; the receipt above is asked with the document's own
    // series and number.
    return Factura{k.serie, k.numero};
}

}  // namespace frmMov_CobrosDataLogica
