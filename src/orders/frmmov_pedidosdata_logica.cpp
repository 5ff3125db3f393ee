#include "orders/frmmov_pedidosdata_logica.h"

#include "base/texto.h"

#include <QRegularExpression>

namespace frmMov_PedidosDataLogica {

namespace {

db::Statement pedidos(const QString& selector)
{
    return db::Statement::opcion(QStringLiteral("xopGetPedidos"), selector);
}

qint64 entero(const QString& texto) { return Numero(texto).entero(); }

}  // namespace

QString PreguntaDesglozar()
{
    return QStringList{QStringLiteral("Se desglozara la FACTURA en el factor seleccionado"),
                       QStringLiteral("debe tomar en cuenta que este desgloce solo aplica para"),
                       QStringLiteral("productos que se pueden convertir sin necesidad de una "),
                       QStringLiteral("Densidad, por ejemplo de Kilos a Libras y Viceversa no"),
                       QStringLiteral("asi a liquidos en litros como el alcohol, la elaboracion"),
                       QStringLiteral("de un mal pedido es responsabilidad unica del Vendedor"),
                       QStringLiteral("Desea generar el pedido Desglozado?")}
        .join(QLatin1Char('\r'));
}

QString TextoMoneda(const QString& idMoneda, const QString& descripcion)
{
    return Funciones::Rellenar(idMoneda, 5, QStringLiteral("D")) + QStringLiteral(" - ") + descripcion;
}

QString CodigoMoneda(const QString& texto) { return texto.left(5).trimmed(); }

QString TextoPago(const QString& idTipoPago, const QString& descripcion)
{
    return idTipoPago + QStringLiteral(".- ") + descripcion;
}

QString CodigoPago(const QString& texto) { return texto.left(1); }

QString TextoTipoPrecio(const QString& letra)
{
    const QString l = letra.trimmed();
    if (l == QLatin1String("I")) return QStringLiteral("I - INCLUYE IMPUESTO");
    if (l == QLatin1String("V")) return QStringLiteral("V - IMPUESTO VARIABLE");
    return kTipoPrecioN;
}

QString LetraTipoPrecio(const QString& texto) { return texto.left(1); }

base::Decimal Numero(const QString& texto)
{
    QString s;
    for (const QChar c : texto)
        if (c != QLatin1Char(',') && !c.isSpace()) s.append(c);
    // The longest leading piece that reads as a number, as ANumero takes it.
    static const QRegularExpression numero(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const auto m = numero.match(s);
    if (!m.hasMatch()) return 0;
    return base::Decimal::leer(m.captured(0)).value_or(base::Decimal(0));
}

QString ImpuestoAlSalir(const QString& texto)
{
    base::Decimal v = Numero(texto);
    if (v > base::Decimal(100)) v = 100;
    return v.conMiles(2);
}

VistaEntrega PorTipoEntrega(int idTipoEntrega)
{
    switch (idTipoEntrega) {
    case 1:
    case 3: return {true, false, false};
    case 2: return {true, false, true};
    case 4:
    case 5: return {true, true, false};
    default: return {};
    }
}

std::optional<QString> RevisarDeposito(int instalacion, bool bancoHabilitado, const QString& pago, const QString& banco,
                                       const QString& boleta)
{
    if (instalacion != 23 || !bancoHabilitado || !pago.toUpper().contains(QLatin1String("DEPOSITO"))) return std::nullopt;
    if (banco.trimmed().size() <= 2) return QStringLiteral("Banco");
    if (boleta.trimmed().size() <= 2) return QStringLiteral("Boleta");
    return std::nullopt;
}

QString MensajeExencion(qint64 error)
{
    switch (error) {
    case 2:
        return QStringLiteral("El cliente seleccionado no esta designado como excento, no se le puede facturar sin impuesto, "
                              "contacte con contabilidad");
    case 3:
        return QStringLiteral("El cliente seleccionado no tiene definido tipo de excencion que maneja, contacte a contabilidad, "
                              "no se puede facturar sin impuesto");
    case 5:
        return QStringLiteral("El cliente seleccionado no esta designado como excento y carece de tipo de excencion, contacte a "
                              "contabilidad, no se puede facturar sin impuesto");
    default: return QString();
    }
}

db::Statement Grabar(const Encabezado& e, bool nuevo)
{
    const QString fecha = QStringLiteral("yyyy-MM-dd");
    db::Statement s = db::Statement::opcion(QStringLiteral("xopSetPedidos"), nuevo ? QStringLiteral("A") : QStringLiteral("B"));
    s.text(QStringLiteral("SERIE"), e.serie)
        .integer(QStringLiteral("NUMERO"), e.numero)
        .text(QStringLiteral("IDCLIENTE"), e.idCliente)
        .text(QStringLiteral("TNOMBRE"), e.nombre)
        .text(QStringLiteral("TNIT"), e.nit)
        .text(QStringLiteral("TDIRECCION"), e.direccion)
        .text(QStringLiteral("IDTIPOPAGO"), CodigoPago(e.pago))
        .decimal(QStringLiteral("TASA_G"), e.tasaG)
        .integer(QStringLiteral("DIAS"), entero(e.dias))
        .text(QStringLiteral("USUARIO"), e.usuario)
        .text(QStringLiteral("ENTREGA"), e.entrega)
        .text(QStringLiteral("FECHA_ENTREGA"), e.fechaEntrega.toString(fecha))
        .text(QStringLiteral("INSTRUCCIONES"), e.instrucciones)
        .text(QStringLiteral("IDMONEDA"), CodigoMoneda(e.moneda))
        .text(QStringLiteral("IDTIPOPRECIO"), LetraTipoPrecio(e.tipoPrecio))
        .decimal(QStringLiteral("PIMPUESTO"), Numero(e.impuesto))
        .text(QStringLiteral("IDVENDEDOR"), e.idVendedor)
        .text(QStringLiteral("BANCO"), e.banco)
        .text(QStringLiteral("BOLETA"), e.boleta)
        .decimal(QStringLiteral("TasaRef"), Numero(e.tasaRef))
        .text(QStringLiteral("DESGLOZAR"), e.desglozar ? QStringLiteral("S") : QStringLiteral("N"))
        .integer(QStringLiteral("Otros"), e.prensa ? 1 : 0)
        .integer(QStringLiteral("IDTIPOENTREGA"), entero(e.idTipoEntrega))
        .integer(QStringLiteral("IDTRAN"), entero(e.idTran))
        .integer(QStringLiteral("IdDireccion"), entero(e.idDireccion))
        .text(QStringLiteral("OCCliente"), e.ocCliente)
        .text(QStringLiteral("TextoA01"), e.textoA01)
        .text(QStringLiteral("TextoA02"), e.textoA02)
        .text(QStringLiteral("IdBodegaIC"), e.idBodegaIC)
        .integer(QStringLiteral("IdTC"), entero(e.idTC))
        .text(QStringLiteral("Tipo"), e.tipo.left(1).trimmed());
    if (e.vencimiento) s.text(QStringLiteral("FVencimiento"), e.vencimiento->toString(fecha));
    return s;
}

db::Statement SaldoCliente(const QString& idCliente)
{
    return db::Statement::procedure(QStringLiteral("xopGetSaldoCliente")).text(QStringLiteral("CLIENTE"), idCliente);
}

db::Statement Vendedor(const QString& idVendedor)
{
    return db::Statement::opcion(QStringLiteral("xopGetVendedores"), QStringLiteral("D")).text(QStringLiteral("IDVENDEDOR"), idVendedor);
}

db::Statement LeerEncabezado(const QString& serie, int numero)
{
    return pedidos(QStringLiteral("C")).text(QStringLiteral("SERIE"), serie).integer(QStringLiteral("NUMERO"), numero);
}

db::Statement MonedasSerie(const QString& serie)
{
    return db::Statement::opcion(QStringLiteral("xopGetMonedas"), QStringLiteral("12")).text(QStringLiteral("Serie"), serie);
}

db::Statement MonedasPC() { return db::Statement::opcion(QStringLiteral("xopGetMonedas"), QStringLiteral("07")); }

db::Statement TiposPrecioSerie(const QString& serie) { return pedidos(QStringLiteral("07")).text(QStringLiteral("Serie"), serie); }

db::Statement TiposPrecioCliente(const QString& serie, const QString& idCliente)
{
    return pedidos(QStringLiteral("12")).text(QStringLiteral("Serie"), serie).text(QStringLiteral("IdCliente"), idCliente);
}

db::Statement FormasPago(const QString& idCliente) { return pedidos(QStringLiteral("TP")).text(QStringLiteral("IdCliente"), idCliente); }

db::Statement TiposEntrega() { return pedidos(QStringLiteral("TE")); }

db::Statement Transportes() { return pedidos(QStringLiteral("TR")); }

db::Statement Incoterms() { return pedidos(QStringLiteral("TC")); }

db::Statement Direcciones(const QString& idCliente)
{
    return db::Statement::opcion(QStringLiteral("xopGetClientesDirecciones"), QStringLiteral("04"))
        .text(QStringLiteral("IdCliente"), idCliente);
}

db::Statement Intercompania(const QString& idCliente) { return pedidos(QStringLiteral("IC")).text(QStringLiteral("IdCliente"), idCliente); }

db::Statement BodegasIC(const QString& idCliente) { return pedidos(QStringLiteral("BI")).text(QStringLiteral("IdCliente"), idCliente); }

db::Statement LineasSerie(const QString& serie) { return pedidos(QStringLiteral("O")).text(QStringLiteral("SERIE"), serie); }

db::Statement Tasa(const QString& idMoneda, const QString& idTipoPago)
{
    return db::Statement::opcion(QStringLiteral("xopGetTasas"), QStringLiteral("A"))
        .text(QStringLiteral("DE"), idMoneda)
        .text(QStringLiteral("IDTIPOPAGO"), idTipoPago);
}

db::Statement SerieExportacion(const QString& serie)
{
    return db::Statement::opcion(QStringLiteral("xopGetSeriesFacturas"), QStringLiteral("16")).text(QStringLiteral("Serie"), serie);
}

db::Statement Exencion(const QString& serie, const QString& idCliente, const QString& letraTipoPrecio)
{
    return db::Statement::opcion(QStringLiteral("xopGetFel"), QStringLiteral("03"))
        .text(QStringLiteral("Serie"), serie)
        .text(QStringLiteral("IdCliente"), idCliente)
        .text(QStringLiteral("IdTipoPrecio"), letraTipoPrecio);
}

}  // namespace frmMov_PedidosDataLogica
