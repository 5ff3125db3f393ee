#pragma once
#include "db/statement.h"

#include <QString>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the back-office windows send, apart from the widgets: the users sellers are attached to, and
// the sellers of each.
namespace frmCat_BackOfficeLogica {

db::Statement Usuarios();                                   // xopGetVendedores '06'
db::Statement Candidatos();                                 // '07', the user picker's list
db::Statement DarAcceso(const QString& usuario);            // xopSetVendedores '02', completed by the picker
db::Statement Vendedores(const QString& idBo);              // '08'
db::Statement QuitarUsuario(const QString& idBo, const QString& usuario);                        // '05'
db::Statement AgregarVendedor(const QString& idBo, const QString& idVendedor, const QString& usuario);  // '03'
db::Statement QuitarVendedor(const QString& idVendedor, const QString& idBo, const QString& usuario);   // '04'

// A row of both lists: a code and its name.
struct Fila {
    QString codigo;
    QString nombre;
};
// The back-office users, and the sellers of one; nothing when the read failed (its message shown).
std::optional<std::vector<Fila>> ListarUsuarios(shell::Llamadas& db);
std::optional<std::vector<Fila>> ListarVendedores(shell::Llamadas& db, const QString& idBo);

// The removals ask first; a refusal is shown. True when the list is read again: after the question
// was answered yes, whatever the database said.
bool EliminarUsuario(shell::Llamadas& db, const Fila& bo, const QString& usuario);
bool EliminarVendedor(shell::Llamadas& db, const Fila& vendedor, const QString& idBo, const QString& usuario);

// The seller chosen in the look-up joins the user; false (after the refusal) keeps the look-up open.
bool Agregar(shell::Llamadas& db, const QString& idBo, const QString& idVendedor, const QString& usuario);

// "Vendedores de: [id] [name]".
QString TituloVendedores(const Fila& bo);

}  // namespace frmCat_BackOfficeLogica
