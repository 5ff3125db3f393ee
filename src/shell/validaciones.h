#pragma once
#include <QString>

class QWidget;

// Code-to-name look-ups for an entry window's code box and the name shown beside it. The code is sent
// exactly as typed (not trimmed, not padded, case kept). Found: the name is shown and the answer is
// true. Not found: the name is emptied (and, except for articles, the code too) and the answer is
// false. They show nothing of their own; when the database cannot answer, the connection pattern's
// message is shown, the boxes keep what they hold and the answer is false.
// The boxes may be line edits, labels, combos or text areas.
namespace ValidacionesDB {

bool ValidarCliente(QWidget* codigo, QWidget* nombre);       // xopGetClientes 'I', NOMBRE
bool ValidarVendedor(QWidget* codigo, QWidget* nombre);      // xopGetVendedores 'D', NOMBRE
bool ValidarUsuario(QWidget* codigo, QWidget* nombre);       // xopGetUsuarios 'A', NOMBRE
bool ValidarArticulo(QWidget* codigo, QWidget* descripcion); // xopGetArticulos 'C2', DESCRIPCION; keeps the code
bool ValidarFamilia(QWidget* codigo, QWidget* descripcion);  // xopGetFamilias 'D', DESCRIPCION
// xopGetClientes 'W': the customer's name (CLIENTE) and seller (VENDEDOR, its code IDVENDEDOR in the
// seller display's "Tag"). Not found: all three displays, the code box and that Tag are emptied.
bool ValidarClienteVendedor(QWidget* codigo, QWidget* nombre, QWidget* vendedor);

}  // namespace ValidacionesDB

namespace Funciones {

// Tax numbers are checked at the certifier, not here: every value is accepted.
bool ValidarNIT(const QString& nit);

}  // namespace Funciones
