#pragma once
#include "db/statement.h"

#include <QString>
#include <optional>

// Sales channels and market segments share their windows; the Tag chooses the catalog ("S" the
// segments, anything else the channels). What those windows send and check, apart from the widgets.
namespace frmCat_SegCanLogica {

// The key column and parameter ("IdSegmentoVenta", "IdCanalVenta") and the description column.
QString Clave(const QString& tag);
QString ColumnaDescripcion(const QString& tag);

db::Statement Lista(const QString& tag);
db::Statement Leer(const QString& tag, qint64 id);
// Create ('01') when nuevo, else change ('02') the record `id`.
db::Statement Grabar(const QString& tag, bool nuevo, qint64 id, const QString& codigo, const QString& descripcion,
                     const QString& usuario);
db::Statement Borrar(const QString& tag, qint64 id);

// The checks of "Grabar": nothing when it may be sent, else the message.
std::optional<QString> Revisar(const QString& codigo, const QString& descripcion);

}  // namespace frmCat_SegCanLogica
