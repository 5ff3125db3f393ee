#pragma once
#include "db/statement.h"

#include <QString>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the business-classification windows send and decide, apart from the widgets.
namespace frmCat_ClasificacionesLogica {

db::Statement Lista();                 // xopGetClasificaciones 'A'
db::Statement Leer(qint64 id);         // 'B'
// The members of a classification: its articles ('C') or its customers ('D') matching the search.
db::Statement Miembros(bool articulos, const QString& consulta, qint64 id);
db::Statement Grabar(bool nuevo, qint64 id, const QString& descripcion);   // xopSetClasificaciones 'A' / 'B'
db::Statement Borrar(qint64 id);                                            // 'C'
db::Statement QuitarMiembro(bool articulos, qint64 idTabla);                // 'D' an article, 'F' a customer

// A classification of the list.
struct Clasificacion {
    qint64 id = 0;
    QString descripcion;
};
std::optional<std::vector<Clasificacion>> Listar(shell::Llamadas& db);
// The description of one; nothing when the read failed or found none.
std::optional<QString> LeerDescripcion(shell::Llamadas& db, qint64 id);
// "Grabar": a description of more than three characters, then the write. `enfocar` when the
// description box takes the focus back.
struct Resultado {
    bool grabado = false;
    bool enfocar = false;
};
Resultado Guardar(shell::Llamadas& db, bool nuevo, qint64 id, const QString& descripcion);
// Asks with the description first; true when the list is read again (answered yes).
bool Eliminar(shell::Llamadas& db, const Clasificacion& c);

// An article or customer of a classification: the link's number, the code and the name.
struct Miembro {
    qint64 idTabla = 0;
    QString codigo;
    QString nombre;
};
std::optional<std::vector<Miembro>> ListarMiembros(shell::Llamadas& db, bool articulos, const QString& consulta, qint64 id);
// Asks with the member's name first; true when the list is read again (answered yes).
bool QuitarDe(shell::Llamadas& db, bool articulos, const Miembro& m);

}  // namespace frmCat_ClasificacionesLogica
