#include "catalog/frmcat_listaspreciosdata_logica.h"

#include "print/format.h"

namespace frmCat_ListasPreciosDataLogica {

std::optional<QString> Revisar(const Encabezado& e)
{
    if (e.moneda.trimmed().isEmpty()) return QStringLiteral("Debe seleccionar una moneda");
    if (e.descripcion.trimmed().size() <= 3) return QStringLiteral("La descripcion debe ser mayor a 3 caracteres");
    return std::nullopt;
}

db::Statement Grabar(bool nuevo, qint64 idListaPrecios, const Encabezado& e, const QString& usuario)
{
    db::Statement s = db::Statement::opcion(QStringLiteral("xopSetListasPrecios"), nuevo ? QStringLiteral("01") : QStringLiteral("02"));
    if (!nuevo) s.integer(QStringLiteral("IdListaPrecios"), idListaPrecios);
    return s.text(QStringLiteral("Descripcion"), e.descripcion)
        .text(QStringLiteral("Todos"), e.todos ? QStringLiteral("S") : QStringLiteral("N"))
        .text(QStringLiteral("Estado"), e.activa ? QStringLiteral("A") : QStringLiteral("I"))
        .text(QStringLiteral("IdMoneda"), e.moneda)
        .text(QStringLiteral("IdUsuario"), usuario)
        .integer(QStringLiteral("OnLine"), e.online ? 1 : 0)
        .integer(QStringLiteral("IVAlp"), e.iva ? 1 : 0);
}

db::Statement Leer(qint64 idListaPrecios)
{
    return db::Statement::opcion(QStringLiteral("xopGetListasPrecios"), QStringLiteral("01"))
        .integer(QStringLiteral("IdListaPrecios"), idListaPrecios);
}

QString Auditoria(const QString& usuario, const QDateTime& fecha)
{
    if (!fecha.isValid()) return usuario;
    return usuario + QStringLiteral("  ") + print::format(fecha, QStringLiteral("dd-MMM-yyyy HH:MM:SS AMPM"));
}

}  // namespace frmCat_ListasPreciosDataLogica
