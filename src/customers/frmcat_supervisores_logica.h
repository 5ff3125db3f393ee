#pragma once
#include "db/statement.h"

#include <QString>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the supervisor windows do, apart from the widgets: the statements they send and the actions
// behind their buttons.
namespace frmCat_SupervisoresLogica {

db::Statement Todos();                                   // 'E'
db::Statement Buscar(const QString& consulta);           // 'F'
db::Statement Eliminar(const QString& idSupervisor);     // 'G'
db::Statement Vendedores(const QString& idSupervisor);   // 'H'
db::Statement Quitar(const QString& idVendedor, const QString& idSupervisor);  // 'H'
// The picker's list and write by its mode: 0 a new supervisor ('G' / 'F'), 1 a seller for the
// supervisor ('I' / 'I').
db::Statement Candidatos(int modo, const QString& idSupervisor, const QString& consulta);
db::Statement Elegir(int modo, const QString& idVendedor, const QString& idSupervisor, const QString& usuario);

// A row of the three lists: the seller's code and name.
struct Vendedor {
    QString codigo;
    QString nombre;
};

// The rows a statement answers; nothing when the read failed (its message has been shown).
std::optional<std::vector<Vendedor>> Leer(shell::Llamadas& db, const db::Statement& sentencia);

// The supervisors: all of them until a search was made, then that search.
std::optional<std::vector<Vendedor>> ListarSupervisores(shell::Llamadas& db, bool buscado, const QString& consulta);

// A removal ('G' of a supervisor, 'H' of one of his sellers): true when the database took it and the
// list is read again; a refusal is shown as the server wrote it ("ERROR").
bool QuitarSupervisor(shell::Llamadas& db, const QString& idSupervisor);
bool QuitarVendedor(shell::Llamadas& db, const QString& idVendedor, const QString& idSupervisor);

// The picker's choice; true when the call went through (the picker closes). Its answer is not read: a
// refused choice simply does not appear when the opener lists again.
bool ElegirVendedor(shell::Llamadas& db, int modo, const QString& idVendedor, const QString& idSupervisor,
                    const QString& usuario);

}  // namespace frmCat_SupervisoresLogica
