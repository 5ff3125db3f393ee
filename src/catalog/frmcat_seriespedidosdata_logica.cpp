#include "catalog/frmcat_seriespedidosdata_logica.h"

#include "base/decimal.h"

namespace frmCat_SeriesPedidosDataLogica {

namespace {
base::Decimal decimal(const QString& t)
{
    return base::Decimal::leer(t).value_or(base::Decimal());
}
}  // namespace

std::optional<Aviso> Revisar(const Valores& v)
{
    if (v.serie.trimmed().isEmpty()) return Aviso{QStringLiteral("Ingrese una serie valida"), QStringLiteral("Serie")};
    if (v.descripcion.trimmed().size() <= 5)
        return Aviso{QStringLiteral("Ingrese una descripcion valida"), QStringLiteral("Descripcion")};
    if (v.lineas.trimmed().toLongLong() == 0) return Aviso{QStringLiteral("Ingrese un numero de lineas"), QStringLiteral("Lineas")};
    if (v.formato.trimmed().isEmpty())
        return Aviso{QStringLiteral("Debe seleccionar un formato de impresion"), QStringLiteral("Formato")};
    if (v.tipo.trimmed().isEmpty()) return Aviso{QStringLiteral("Debe seleccionar un tipo de pedido"), QStringLiteral("Tipo")};
    return std::nullopt;
}

db::Statement SentenciaGrabar(const Valores& v, bool nuevo, const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopSetSeriesPedidos"), nuevo ? QStringLiteral("06") : QStringLiteral("05"))
        .text(QStringLiteral("Descripcion"), v.descripcion.trimmed())
        .integer(QStringLiteral("Lineas"), v.lineas.trimmed().toLongLong())
        .decimal(QStringLiteral("Largo"), decimal(v.largo))
        .integer(QStringLiteral("Formato"), v.formato.toLongLong())
        .text(QStringLiteral("Tipo"), v.tipo)
        .text(QStringLiteral("Reservas"), v.reservas ? QStringLiteral("S") : QStringLiteral("N"))
        .text(QStringLiteral("Serie"), v.serie.trimmed())
        .text(QStringLiteral("MaxDEnabled"), v.maxDEnabled ? QStringLiteral("S") : QStringLiteral("N"))
        .decimal(QStringLiteral("MaxD"), decimal(v.maxD))
        .text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement SentenciaFormatos()
{
    return db::Statement::sql(QStringLiteral(
        "SELECT idformato::text AS \"IdFormato\", descripcion AS \"Descripcion\" FROM series_pedidosformatos ORDER BY idformato"));
}

QString Monto(const QString& numero)
{
    const auto d = base::Decimal::leer(numero);
    return d ? d->conMiles(2) : QString();
}

}  // namespace frmCat_SeriesPedidosDataLogica
