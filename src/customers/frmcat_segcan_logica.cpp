#include "customers/frmcat_segcan_logica.h"

namespace frmCat_SegCanLogica {

namespace {

bool segmentos(const QString& tag)
{
    return tag == QLatin1String("S");
}

QString procedimiento(const QString& tag, const char* prefijo)
{
    return QLatin1String(prefijo) + (segmentos(tag) ? QStringLiteral("SegmentoVenta") : QStringLiteral("CanalVenta"));
}

}  // namespace

QString Clave(const QString& tag)
{
    return segmentos(tag) ? QStringLiteral("IdSegmentoVenta") : QStringLiteral("IdCanalVenta");
}

QString ColumnaDescripcion(const QString& tag)
{
    return segmentos(tag) ? QStringLiteral("SegmentoVenta") : QStringLiteral("CanalVenta");
}

db::Statement Lista(const QString& tag)
{
    return db::Statement::opcion(procedimiento(tag, "xopGet"), QStringLiteral("01"));
}

db::Statement Leer(const QString& tag, qint64 id)
{
    return db::Statement::opcion(procedimiento(tag, "xopGet"), QStringLiteral("02")).integer(Clave(tag), id);
}

db::Statement Grabar(const QString& tag, bool nuevo, qint64 id, const QString& codigo, const QString& descripcion,
                     const QString& usuario)
{
    db::Statement s = db::Statement::opcion(procedimiento(tag, "xopSet"), nuevo ? QStringLiteral("01") : QStringLiteral("02"));
    if (!nuevo) s.integer(Clave(tag), id);
    return s.text(QStringLiteral("Codigo"), codigo)
        .text(QStringLiteral("Descripcion"), descripcion)
        .text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement Borrar(const QString& tag, qint64 id)
{
    return db::Statement::opcion(procedimiento(tag, "xopSet"), QStringLiteral("03")).integer(Clave(tag), id);
}

std::optional<QString> Revisar(const QString& codigo, const QString& descripcion)
{
    if (codigo.trimmed().isEmpty()) return QStringLiteral("El codigo es Obligatorio");
    if (descripcion.trimmed().size() <= 3) return QStringLiteral("La descripcion es Obligatoria");
    return std::nullopt;
}

}  // namespace frmCat_SegCanLogica
