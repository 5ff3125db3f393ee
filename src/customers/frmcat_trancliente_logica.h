#pragma once
#include "db/statement.h"
#include "ui/ventanadatos.h"

#include <QString>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the transport-firm windows send, apart from the widgets.
namespace frmCat_TranClienteLogica {

db::Statement Lista();                       // '01'
db::Statement Leer(qint64 idTran);           // '02'

// A row of the list.
struct Transporte {
    qint64 id = 0;
    QString nombre;
};
// The firms; nothing when the read failed (its message has been shown).
std::optional<std::vector<Transporte>> Listar(shell::Llamadas& db);

// One firm as its window shows it. A firm keeps only its last change: the audit frame shows that
// alone.
struct Datos {
    QString nombre, direccion, telefono, contacto;
    ui::DatosAuditoria auditoria;
};
std::optional<Datos> LeerDatos(shell::Llamadas& db, qint64 idTran);

// Creates ('01') or changes ('02') a firm; true when the database took it. Nothing is checked here:
// the server answers for a missing name.
struct Cambio {
    QString nombre, direccion, telefono, contacto;
};
db::Statement Grabar(bool nuevo, qint64 idTran, const Cambio& c, const QString& usuario);
bool Guardar(shell::Llamadas& db, bool nuevo, qint64 idTran, const Cambio& c, const QString& usuario);

}  // namespace frmCat_TranClienteLogica
