#pragma once
#include "db/statement.h"
#include "ui/ventanadatos.h"

#include <QString>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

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

// A row of the list.
struct Registro {
    qint64 id = 0;
    QString codigo;
    QString descripcion;
};
// The channels or segments; nothing when the read failed (its message has been shown).
std::optional<std::vector<Registro>> Listar(shell::Llamadas& db, const QString& tag);

// One record as its window shows it; nothing when the read failed or found none.
struct Datos {
    QString codigo;
    QString descripcion;
    ui::DatosAuditoria auditoria;
};
std::optional<Datos> LeerDatos(shell::Llamadas& db, const QString& tag, qint64 id);

// "Grabar": the checks (a failed one shown as an error), then the write; true when the database took it.
bool Guardar(shell::Llamadas& db, const QString& tag, bool nuevo, qint64 id, const QString& codigo, const QString& descripcion,
             const QString& usuario);

// "Eliminar" asks first; true when the record went (a record customers or sellers still name is
// refused, and the refusal shown).
bool Quitar(shell::Llamadas& db, const QString& tag, qint64 id);

}  // namespace frmCat_SegCanLogica
