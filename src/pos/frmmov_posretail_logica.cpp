#include "pos/frmmov_posretail_logica.h"

#include "base/texto.h"
#include "ui/consulta.h"

#include <stdexcept>

namespace frmMov_POSRetailLogica {

using base::Decimal;

Pago PagoTarjeta()
{
    return {QStringLiteral("6"), kTarjeta, kColorTarjeta};
}

Pago SiguientePago(const QString& tagActual)
{
    if (tagActual == QLatin1String("1")) return PagoTarjeta();
    return {QStringLiteral("1"), kEfectivo, kColorEfectivo};
}

std::optional<CodigoBarra> LeerCodigoBarra(const QString& texto)
{
    if (texto.size() <= 6) return std::nullopt;
    try {
        return CodigoBarra{Funciones::ParteCodigoBarra(texto, 1), Funciones::ParteCodigoBarra(texto, 2)};
    } catch (const std::invalid_argument&) {
        // 7 characters leave no presentation digits; letters have no number: neither reaches the server.
        return std::nullopt;
    }
}

bool LimiteAlcanzado(const QString& lineas, int limite)
{
    return Funciones::ANumero(lineas) >= limite;
}

QString CantidadPedida(const std::optional<QString>& respuesta)
{
    const std::optional<QString> n = ui::numeroAceptable(respuesta);
    return n ? *n : QStringLiteral("1");
}

std::optional<Decimal> NuevaCantidad(const std::optional<QString>& respuesta, const QString& actual)
{
    const Decimal nueva = respuesta ? Funciones::ADecimal(*respuesta) : Decimal(0);
    if (nueva.esCero() || nueva == Funciones::ADecimal(actual)) return std::nullopt;
    return nueva;
}

QString Percibir(bool credito, bool perceptor)
{
    return credito && !perceptor ? QStringLiteral("S") : QStringLiteral("N");
}

Terminal LeerTerminal(db::RecordSet& rs)
{
    Terminal t;
    if (rs.eof()) {
        t.error = QStringLiteral("EL EQUIPO NO ESTA DEFINIDO COMO PUNTO DE VENTA");
        return t;
    }
    t.error = rs.text(QStringLiteral("Error"));
    if (!t.error.isEmpty()) return t;
    t.serie = rs.text(QStringLiteral("Serie"));
    t.numero = int(rs.field(QStringLiteral("CORRELATIVO")).toInt());
    t.lineas = int(rs.field(QStringLiteral("LINEAS")).toInt());
    t.idCaja = int(rs.field(QStringLiteral("IdCaja")).toInt());
    t.lockCode = rs.text(QStringLiteral("LockCode"));
    return t;
}

Articulo LeerArticulo(db::RecordSet& rs)
{
    Articulo a;
    a.idArticulo = rs.text(QStringLiteral("IdArticulo"));
    a.idBodega = rs.text(QStringLiteral("IdBodega"));
    a.precioS = rs.field(QStringLiteral("PrecioS")).toDecimal();
    a.precioF = rs.field(QStringLiteral("PrecioF")).toDecimal();
    a.monedaV = rs.text(QStringLiteral("MonedaV"));
    a.monedaP = rs.text(QStringLiteral("MonedaP"));
    a.tasaT = rs.field(QStringLiteral("TasaT")).toDecimal();
    a.tasaG = rs.field(QStringLiteral("TasaG")).toDecimal();
    return a;
}

db::Statement DocumentosReceptor()
{
    return db::Statement::opcion(QStringLiteral("xopGetFEReceptorDocumentos"), 1);
}

db::Statement Vendedor(const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopGetUsuarios"), QStringLiteral("F")).text(QStringLiteral("IDUSUARIO"), usuario);
}

db::Statement LeerTerminal(const QString& equipo)
{
    return db::Statement::opcion(QStringLiteral("xopGetVentasPOS"), QStringLiteral("08")).text(QStringLiteral("IdEquipo"), equipo);
}

db::Statement Registrar(const QString& serie, const QString& usuario, int numero, const QString& vendedor,
                        const QString& lockCode, const QString& tipoPago)
{
    return db::Statement::opcion(QStringLiteral("xopSetPedidosPos"), QStringLiteral("A"))
        .text(QStringLiteral("SERIE"), serie.trimmed())
        .text(QStringLiteral("USUARIO"), usuario)
        .integer(QStringLiteral("NUMERO"), numero)
        .text(QStringLiteral("IDVENDEDOR"), vendedor)
        .text(QStringLiteral("lockCode"), lockCode)
        .integer(QStringLiteral("IDTIPOPAGO"), qint64(Funciones::ANumero(tipoPago)));
}

db::Statement Lineas(const QString& serie, int numero)
{
    return db::Statement::opcion(QStringLiteral("xopGetPedidosPos"), QStringLiteral("D"))
        .text(QStringLiteral("SERIE"), serie)
        .integer(QStringLiteral("NUMERO"), numero);
}

db::Statement Barra(const CodigoBarra& c, const QString& serie)
{
    return db::Statement::opcion(QStringLiteral("xopGetBarras"), QStringLiteral("06"))
        .integer(QStringLiteral("IdPresentacion"), c.idPresentacion)
        .integer(QStringLiteral("IdLote"), c.idLote)
        .text(QStringLiteral("pSerie"), serie);
}

db::Statement GrabarBarra(const QString& serie, int numero, const CodigoBarra& c, const Articulo& a, const QString& cantidad,
                          const QString& usuario, const QString& lockCode)
{
    return db::Statement::opcion(QStringLiteral("xopSetPedidos"), QStringLiteral("C"))
        .text(QStringLiteral("SERIE"), serie)
        .integer(QStringLiteral("NUMERO"), numero)
        .text(QStringLiteral("IDARTICULO"), a.idArticulo)
        .integer(QStringLiteral("IDPRESENTACION"), c.idPresentacion)
        .integer(QStringLiteral("IDLOTE"), c.idLote)
        .text(QStringLiteral("IDBODEGA"), a.idBodega)
        .text(QStringLiteral("IDTIPOPRECIO"), QStringLiteral("I"))
        .integer(QStringLiteral("IDLISTAPRECIOS"), 0)
        .decimal(QStringLiteral("CANTIDAD"), Funciones::ADecimal(cantidad))
        .decimal(QStringLiteral("PRECIO_SISTEMA"), a.precioS)
        .decimal(QStringLiteral("PRECIO_FINAL"), a.precioF)
        .text(QStringLiteral("MONEDA_V"), a.monedaV)
        .text(QStringLiteral("MONEDA_P"), a.monedaP)
        .decimal(QStringLiteral("TASA_T"), a.tasaT)
        .decimal(QStringLiteral("TASA_G"), a.tasaG)
        .text(QStringLiteral("Usuario"), usuario)
        .text(QStringLiteral("lockCode"), lockCode);
}

db::Statement CambiarCantidad(qint64 idTabla, const Decimal& cantidad, const QString& lockCode)
{
    return db::Statement::opcion(QStringLiteral("xopSetPedidosPos"), QStringLiteral("E"))
        .integer(QStringLiteral("IdTabla"), idTabla)
        .decimal(QStringLiteral("NCantidad"), cantidad)
        .text(QStringLiteral("lockCode"), lockCode);
}

db::Statement BorrarLinea(const QString& lockCode, qint64 idTabla)
{
    return db::Statement::opcion(QStringLiteral("xopSetPedidos"), QStringLiteral("D"))
        .text(QStringLiteral("lockCode"), lockCode)
        .integer(QStringLiteral("IDTABLA"), idTabla);
}

db::Statement CambiarPago(const QString& lockCode, const QString& tipoPago, const QString& serie, int numero)
{
    return db::Statement::opcion(QStringLiteral("xopSetPedidosPos"), QStringLiteral("D"))
        .text(QStringLiteral("lockCode"), lockCode)
        .integer(QStringLiteral("IdTipoPago"), qint64(Funciones::ANumero(tipoPago)))
        .text(QStringLiteral("Serie"), serie)
        .integer(QStringLiteral("Numero"), numero);
}

db::Statement Percepcion(const QString& serie, int numero, const QString& percibir)
{
    return db::Statement::opcion(QStringLiteral("xopGetPercepcion"), 1)
        .text(QStringLiteral("Serie"), serie)
        .integer(QStringLiteral("Numero"), numero)
        .text(QStringLiteral("Percibir"), percibir);
}

db::Statement NuevoCliente()
{
    return db::Statement::opcion(QStringLiteral("xopGetClientes"), QStringLiteral("G"));
}

db::Statement RevisarVendedor(const QString& idVendedor)
{
    return db::Statement::opcion(QStringLiteral("xopGetVendedores"), QStringLiteral("D")).text(QStringLiteral("IDVENDEDOR"), idVendedor);
}

db::Statement Cerrar(const QString& serie, int numero, const QString& lockCode)
{
    return db::Statement::opcion(QStringLiteral("xopSetPedidos"), QStringLiteral("M"))
        .text(QStringLiteral("SERIE"), serie.trimmed())
        .integer(QStringLiteral("NUMERO"), numero)
        .text(QStringLiteral("lockCode"), lockCode);
}

}  // namespace frmMov_POSRetailLogica
