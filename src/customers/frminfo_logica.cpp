#include "customers/frminfo_logica.h"

#include "base/decimal.h"
#include "base/fechas.h"

namespace customers::info {

const std::array<Entrada, 12> kEntradas{{
    {'a', "a.-  Saldo por Antigüedad", true},
    {'b', "b.-  Compras Recientes", true},
    {'c', "c.-  Productos más comprados", true},
    {'d', "d.-  Productos que puede comprar", false},
    {'e', "e.-  Muestras entregadas", false},
    {'f', "f.-  Notas del Cliente", false},
    {'g', "g.-  Cheques Rechazados", false},
    {'h', "h.-  Consulta de Facturas", true},
    {'i', "i.-  Llamadas Telemarketing", false},
    {'j', "j.-  Programacion de Ventas Especiales", false},
    {'k', "k.-  Instrucciones de Despacho", false},
    {'l', "l.-  Datos Generales", false},
}};

int EntradaDeTecla(const QString& texto)
{
    if (texto.size() != 1) return -1;
    const QChar c = texto.front();
    if (c < QLatin1Char('a') || c > QLatin1Char('h')) return -1;
    return c.unicode() - 'a';
}

bool EntradaDisponible(int indice, const QString& idCliente)
{
    if (indice < 0 || indice >= int(kEntradas.size())) return false;
    return idCliente != kMostrador || kEntradas[size_t(indice)].mostrador;
}

bool EntradaVisible(int indice, int instalacion) { return instalacion != 23 || (indice != 4 && indice != 11); }

QString SinValidacion() { return QStringLiteral("No fue posible validar el acceso a la informacion del cliente"); }

db::Statement SentenciaAcceso(const QString& idUsuario, const QString& idCliente)
{
    return db::Statement::opcion(QStringLiteral("xopGetInfo"), QStringLiteral("01"))
        .text(QStringLiteral("IdUsuario"), idUsuario)
        .text(QStringLiteral("IdCliente"), idCliente);
}

namespace {

db::Statement info(const char* selector, const QString& idCliente)
{
    return db::Statement::procedure(QStringLiteral("xopGetInfo"), QStringLiteral("OPCION"), QLatin1String(selector))
        .text(QStringLiteral("IDCLIENTE"), idCliente);
}

}  // namespace

db::Statement SentenciaComprar(const QString& idCliente) { return info("A", idCliente); }

db::Statement SentenciaMasCompra(const QString& idCliente, int tCliente)
{
    return info("B", idCliente).integer(QStringLiteral("tCliente"), tCliente);
}

db::Statement SentenciaLlamadas(const QString& idCliente) { return info("E", idCliente); }

db::Statement SentenciaCompras(bool grilla, const QString& idCliente, const QDate& del, const QDate& al, const QString& filtro,
                               int tCliente)
{
    return info(grilla ? "02" : "C", idCliente)
        .date(QStringLiteral("FDEL"), del)
        .date(QStringLiteral("FAL"), al)
        .text(QStringLiteral("Filtro"), filtro)
        .integer(QStringLiteral("tCliente"), tCliente);
}

db::Statement SentenciaFacturas(const QString& idCliente, const QDate& del, const QDate& al, int tCliente)
{
    return info("D", idCliente)
        .date(QStringLiteral("FDEL"), del)
        .date(QStringLiteral("FAL"), al)
        .integer(QStringLiteral("tCliente"), tCliente);
}

db::Statement SentenciaLeerDespacho(const QString& idCliente)
{
    return db::Statement::opcion(QStringLiteral("xopGetClientesI"), QStringLiteral("C")).text(QStringLiteral("IdCliente"), idCliente);
}

db::Statement SentenciaGrabarDespacho(const QString& idCliente, const QString& despacho)
{
    return db::Statement::opcion(QStringLiteral("xopSetClientesI"), QStringLiteral("C"))
        .text(QStringLiteral("Despacho"), despacho)
        .text(QStringLiteral("IdCliente"), idCliente);
}

db::Statement SentenciaNotas(const QString& idCliente)
{
    return db::Statement::procedure(QStringLiteral("xopGetClientes"), QStringLiteral("OPCION"), QStringLiteral("F"))
        .text(QStringLiteral("IDCLIENTE"), idCliente);
}

db::Statement SentenciaAgregarNota(const QString& idCliente, const QString& usuario, const QString& nota)
{
    return db::Statement::procedure(QStringLiteral("xopSetClientes"), QStringLiteral("OPCION"), QStringLiteral("A"))
        .text(QStringLiteral("IDCLIENTE"), idCliente)
        .text(QStringLiteral("USUARIO"), usuario)
        .text(QStringLiteral("NOTA"), nota);
}

db::Statement SentenciaEliminarNota(qint64 id, const QString& usuario, const QString& motivo)
{
    return db::Statement::opcion(QStringLiteral("xopSetClientes"), QStringLiteral("01"))
        .integer(QStringLiteral("IdTabla"), id)
        .text(QStringLiteral("Usuario"), usuario)
        .text(QStringLiteral("Nota"), motivo);
}

db::Statement SentenciaRechazados(const QString& idCliente)
{
    return db::Statement::procedure(QStringLiteral("xopGetRechazados"))
        .text(QStringLiteral("TIPO"), QStringLiteral("04"))
        .text(QStringLiteral("CLIENTE"), idCliente)
        .text(QStringLiteral("OPCION"), QStringLiteral("Z"));
}

db::Statement SentenciaAntiguedad(const QString& idCliente, const QString& moneda, const QDate& fecha)
{
    return db::Statement::procedure(QStringLiteral("xopAntiguedad"))
        .text(QStringLiteral("CLIENTE_INICIAL"), idCliente)
        .text(QStringLiteral("CLIENTE_FINAL"), idCliente)
        .text(QStringLiteral("MONEDA"), moneda)
        .text(QStringLiteral("IDREPORTE"), QStringLiteral("NA"))
        .text(QStringLiteral("Exporta"), QStringLiteral("S"))
        .text(QStringLiteral("Automatico"), QStringLiteral("S"))
        .text(QStringLiteral("REPORTE"), QStringLiteral("11"))
        .integer(QStringLiteral("JURIDICO"), 0)
        .date(QStringLiteral("FECHA"), fecha);
}

db::Statement SentenciaProgramaciones(const QString& idCliente)
{
    return db::Statement::opcion(QStringLiteral("xopGetVProgramaciones"), QStringLiteral("A")).text(QStringLiteral("IdCliente"), idCliente);
}

db::Statement SentenciaFechasProgramacion(qint64 idProgramacion)
{
    return db::Statement::opcion(QStringLiteral("xopGetVProgramaciones"), QStringLiteral("B"))
        .text(QStringLiteral("IdProgramacionVenta"), QString::number(idProgramacion));
}

db::Statement SentenciaCandidatos(const QString& consulta)
{
    return db::Statement::opcion(QStringLiteral("xopGetArt"), QStringLiteral("07")).text(QStringLiteral("Consulta"), consulta);
}

db::Statement SentenciaAgregarProgramacion(const QString& idArticulo, int idTipoArticulo, const QString& idCliente,
                                           const QString& idUsuario, const QString& idProveedor)
{
    return db::Statement::opcion(QStringLiteral("xopSetVProgramaciones"), QStringLiteral("A"))
        .text(QStringLiteral("IdArticulo"), idArticulo)
        .integer(QStringLiteral("IdTipoArticulo"), idTipoArticulo)
        .text(QStringLiteral("IdCliente"), idCliente)
        .text(QStringLiteral("IdUsuario"), idUsuario)
        .text(QStringLiteral("IdProveedor"), idProveedor);
}

db::Statement SentenciaAgregarFecha(qint64 idProgramacion, const QDate& fecha, const QString& cantidad, const QString& idUsuario)
{
    return db::Statement::opcion(QStringLiteral("xopSetVProgramaciones"), QStringLiteral("B"))
        .integer(QStringLiteral("IdProgramacionVenta"), idProgramacion)
        .date(QStringLiteral("Fecha"), fecha)
        .decimal(QStringLiteral("Cantidad"), base::Decimal::leer(cantidad).value_or(base::Decimal()))
        .text(QStringLiteral("IdUsuario"), idUsuario);
}

db::Statement SentenciaEliminarProgramacion(qint64 idProgramacion)
{
    return db::Statement::opcion(QStringLiteral("xopSetVProgramaciones"), QStringLiteral("C"))
        .integer(QStringLiteral("IdProgramacionVenta"), idProgramacion);
}

db::Statement SentenciaEliminarFecha(qint64 idTabla)
{
    return db::Statement::opcion(QStringLiteral("xopSetVProgramaciones"), QStringLiteral("D")).integer(QStringLiteral("IdTabla"), idTabla);
}

int NumeroMostrador(const QString& tCliente)
{
    bool ok = false;
    const int n = tCliente.trimmed().toInt(&ok);
    return ok ? n : 0;
}

QString CodigoMoneda(const QString& item) { return item.left(5).trimmed(); }

QString Fecha(const QDate& fecha)
{
    if (!fecha.isValid()) return QString();
    return QStringLiteral("%1-%2-%3")
        .arg(fecha.day(), 2, 10, QLatin1Char('0'))
        .arg(Funciones::NombreMes(fecha.month(), false).left(3).toUpper())
        .arg(fecha.year());
}

QString FechaRuta(const QDate& fecha) { return fecha.year() == 1900 ? QStringLiteral("N/A") : Fecha(fecha); }

QDate PrimeroDelMes(const QDate& hoy) { return QDate(hoy.year(), hoy.month(), 1); }

bool NotaValida(const QString& nota) { return nota.size() > 10; }

bool MotivoValido(const QString& motivo) { return motivo.size() > 5; }

QString ValidarEntrega(const QDate& fecha, const QDate& hoyServidor, const QString& cantidad)
{
    if (!fecha.isValid() || !hoyServidor.isValid() || fecha < hoyServidor) return QStringLiteral("La fecha debe ser mayor o igual a la actual");
    const auto c = base::Decimal::leer(cantidad);
    if (!c || *c <= base::Decimal()) return QStringLiteral("La cantidad debe ser mayor a cero");
    return QString();
}

}  // namespace customers::info
