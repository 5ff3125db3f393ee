#pragma once
#include "db/statement.h"

#include <QString>

// What the supervisor windows send, apart from the widgets.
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

}  // namespace frmCat_SupervisoresLogica
