#include "invoicing/frmmov_cobrosdata_logica.h"

#include "invoicing/creacionfactura.h"

namespace frmMov_CobrosDataLogica {

using base::Decimal;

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

}  // namespace frmMov_CobrosDataLogica
