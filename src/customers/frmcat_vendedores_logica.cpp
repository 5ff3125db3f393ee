#include "customers/frmcat_vendedores_logica.h"

#include "base/texto.h"
#include "print/format.h"

#include <QTime>

namespace frmCat_VendedoresLogica {

namespace {

db::Statement get(const char* opcion)
{
    return db::Statement::opcion(QStringLiteral("xopGetVendedores"), QLatin1String(opcion));
}

db::Statement set(const char* opcion)
{
    return db::Statement::opcion(QStringLiteral("xopSetVendedores"), QLatin1String(opcion));
}

qint64 numero(const QString& codigo)
{
    return qint64(Funciones::ANumero(codigo));
}

}  // namespace

db::Statement Buscar(const QString& consulta)
{
    // The catalog lists inactive sellers too; the look-ups that share 'B' offer only active ones.
    return get("B").text(QStringLiteral("CONSULTA"), consulta).integer(QStringLiteral("Inactivos"), 1);
}

db::Statement Leer(const QString& idVendedor)
{
    return get("04").text(QStringLiteral("IDVENDEDOR"), idVendedor);
}

db::Statement Grabar(bool nuevo, const Vendedor& v)
{
    return set(nuevo ? "A" : "B")
        .text(QStringLiteral("IDVENDEDOR"), v.idVendedor)
        .text(QStringLiteral("NOMBRE"), v.nombre)
        .text(QStringLiteral("EMAIL"), v.email)
        .text(QStringLiteral("TELEFONOS"), v.telefonos)
        .text(QStringLiteral("MOVIL"), v.movil)
        .text(QStringLiteral("TELCASA"), v.telCasa)
        .text(QStringLiteral("Estado"), v.activo ? QStringLiteral("A") : QStringLiteral("I"))
        .integer(QStringLiteral("IdSegmentoVTA"), numero(v.idSegmento))
        .integer(QStringLiteral("IdCanalVTA"), numero(v.idCanal));
}

db::Statement Eliminar(const QString& idVendedor)
{
    return set("E").text(QStringLiteral("IDVENDEDOR"), idVendedor);
}

std::optional<QString> Revisar(const Vendedor& v)
{
    if (v.idVendedor.trimmed().isEmpty()) return QStringLiteral("INGRESE UN CODIGO VALIDO");
    if (v.nombre.trimmed().size() <= 6) return QStringLiteral("INGRESE UN NOMBRE VALIDO");
    return std::nullopt;
}

bool EstaActivo(const QString& estado)
{
    return estado != QLatin1String("I");
}

db::Statement Anios(const QString& idVendedor)
{
    return get("01").text(QStringLiteral("IdVendedor"), idVendedor);
}

db::Statement Metas(const QString& anio, const QString& idVendedor)
{
    return get("02").integer(QStringLiteral("Año"), numero(anio)).text(QStringLiteral("IdVendedor"), idVendedor);
}

db::Statement GrabarMeta(const QString& idVendedor, const QString& mes, const QString& anio, const base::Decimal& meta,
                         const QString& tabla, const QString& usuario)
{
    return set("01")
        .text(QStringLiteral("IdVendedor"), idVendedor)
        .integer(QStringLiteral("Mes"), numero(mes))
        .text(QStringLiteral("Año"), anio)
        .decimal(QStringLiteral("Meta"), meta)
        .text(QStringLiteral("Tabla"), tabla)
        .text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement EliminarMeta(qint64 idMeta, const QString& usuario)
{
    return set("M").integer(QStringLiteral("IdMeta"), idMeta).text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement Meses()
{
    return db::Statement::sql(QStringLiteral("SELECT idmes AS \"IDMES\", largoesp AS \"LARGOESP\" FROM meses ORDER BY idmes"));
}

db::Statement TablasMedicion()
{
    return db::Statement::sql(QStringLiteral("SELECT DISTINCT tabla AS \"TABLA\" FROM ventascomisionestablas ORDER BY tabla"));
}

std::optional<QString> RevisarMeta(const QString& mes, const QString& anio, const QString& meta, const QString& tabla)
{
    if (mes.isEmpty()) return QStringLiteral("Seleccione un mes");
    if (anio.trimmed().size() <= 3) return QStringLiteral("Ingrese el año con 4 digitos");
    if (Funciones::ADecimal(meta).signo() <= 0) return QStringLiteral("Ingrese una Meta VALIDA");
    if (tabla.isEmpty()) return QStringLiteral("Seleccione una tabla de medición");
    return std::nullopt;
}

db::Statement Comisiones(const QString& idVendedor)
{
    return get("K").text(QStringLiteral("IdVendedor"), idVendedor);
}

db::Statement Comision(qint64 idTabla)
{
    return get("L").integer(QStringLiteral("IdTabla"), idTabla);
}

db::Statement GrabarComision(bool nuevo, const QDate& desde, const QDate& hasta, const QString& usuario,
                             const QString& idVendedor, qint64 idTabla, const base::Decimal& comision,
                             const QString& idCliente)
{
    return set(nuevo ? "J" : "K")
        .date(QStringLiteral("Desde"), desde)
        .dateTime(QStringLiteral("Hasta"), QDateTime(hasta, QTime(23, 59)))
        .text(QStringLiteral("IdUsuario"), usuario)
        .text(QStringLiteral("IdVendedor"), idVendedor)
        .integer(QStringLiteral("IdTabla"), nuevo ? 0 : idTabla)
        .decimal(QStringLiteral("Comision"), comision)
        .text(QStringLiteral("IdCliente"), idCliente);
}

db::Statement EliminarComision(qint64 idTabla)
{
    return set("L").integer(QStringLiteral("IdTabla"), idTabla);
}

QString TextoComision(const base::Decimal& comision)
{
    return print::format(comision, QStringLiteral("##,##0.00")) + QStringLiteral(" %");
}

std::optional<QString> RevisarComision(const QString& comision)
{
    if (Funciones::ADecimal(comision).signo() <= 0) return QStringLiteral("La Comision debe ser Mayor a CERO");
    return std::nullopt;
}

}  // namespace frmCat_VendedoresLogica
