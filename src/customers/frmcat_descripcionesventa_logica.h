#pragma once
#include "db/statement.h"
#include "ui/ventanadatos.h"

#include <QString>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the sales-description group windows send and decide, apart from the widgets.
namespace frmCat_DescripcionesVentaLogica {

db::Statement Grupos(const QString& consulta);                     // xopGetVentasDV '01'
db::Statement Grupo(qint64 idGrupo);                               // '02'
db::Statement Clientes(qint64 idGrupo);                            // '03'
// xopSetVentasDV: '01' a new group, '02' a change.
db::Statement Grabar(bool nuevo, qint64 idGrupo, const QString& descripcion, bool activa, const QString& usuario);
db::Statement AgregarCliente(qint64 idGrupo, const QString& idCliente, const QString& usuario);  // '03'
db::Statement QuitarCliente(const QString& idCliente, qint64 idGrupo, const QString& usuario);   // '04'

// A description as the list shows it: every word's first letter in capitals, the rest small.
QString NombrePropio(const QString& texto);

// A group of the list; `sistema` "S" marks one the system keeps, which is not opened for change.
struct FilaGrupo {
    qint64 id = 0;
    QString sistema;
    QString descripcion;   // as stored
    QString estado;
    bool delSistema() const { return sistema == QLatin1String("S"); }
};
std::optional<std::vector<FilaGrupo>> ListarGrupos(shell::Llamadas& db, const QString& consulta);

struct Datos {
    QString descripcion;
    bool activa = true;
    ui::DatosAuditoria auditoria;
};
std::optional<Datos> LeerGrupo(shell::Llamadas& db, qint64 idGrupo);

// "Grabar": a description of more than three characters (blanks around it aside), then the write.
// False when it was not saved; `enfocar` true when the description box takes the focus.
struct Resultado {
    bool grabado = false;
    bool enfocar = false;
};
Resultado Guardar(shell::Llamadas& db, bool nuevo, qint64 idGrupo, const QString& descripcion, bool activa, const QString& usuario);

// A customer of a group: code and name.
struct Cliente {
    QString idCliente;
    QString nombre;
};
std::optional<std::vector<Cliente>> ListarClientes(shell::Llamadas& db, qint64 idGrupo);
// Asks first; true when the list is read again (the question was answered yes). Only this group is
// left: a customer in two groups stays in the other.
bool Quitar(shell::Llamadas& db, const QString& idCliente, qint64 idGrupo, const QString& usuario);
// The customer chosen in the look-up joins the group; false (after the refusal) keeps the look-up open.
bool Agregar(shell::Llamadas& db, qint64 idGrupo, const QString& idCliente, const QString& usuario);

}  // namespace frmCat_DescripcionesVentaLogica
