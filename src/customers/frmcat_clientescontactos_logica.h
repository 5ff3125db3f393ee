#pragma once
#include "db/statement.h"
#include "ui/ventanadatos.h"

#include <QString>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the contact windows send, apart from the widgets.
namespace frmCat_ClientesContactosLogica {

db::Statement Lista(const QString& idCliente);   // xopGetClientes '08'
db::Statement Leer(qint64 idContacto);           // '09'
db::Statement Borrar(qint64 idContacto, const QString& usuario);   // xopSetClientes '04'

// A contact, as the list and its window show it.
struct Contacto {
    qint64 idContacto = 0;
    QString nombre, puesto, mail, telefono;
};
std::optional<std::vector<Contacto>> Listar(shell::Llamadas& db, const QString& idCliente);
// Asks first; true when the list is read again (answered yes).
bool Eliminar(shell::Llamadas& db, qint64 idContacto, const QString& usuario);

struct Datos {
    Contacto contacto;
    ui::DatosAuditoria auditoria;
};
std::optional<Datos> LeerContacto(shell::Llamadas& db, qint64 idContacto);

// '02' a new contact of the customer, '03' a change of the contact. Nothing is checked before sending:
// the server's refusal is shown and the window keeps the values. True when the database took it.
db::Statement Grabar(bool nuevo, const QString& idCliente, const Contacto& c, const QString& usuario);
bool Guardar(shell::Llamadas& db, bool nuevo, const QString& idCliente, const Contacto& c, const QString& usuario);

}  // namespace frmCat_ClientesContactosLogica
