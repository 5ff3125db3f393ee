#pragma once
#include "db/recordset.h"
#include "db/statement.h"

#include <QColor>
#include <QString>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the price-list catalog decides, apart from its widgets: the lists it reads, how a row reads and
// is coloured, and what each toolbar key does with the selected list.
namespace frmCat_ListasPreciosConLogica {

struct Lista {
    qint64 id = 0;
    bool sistema = false;
    QString descripcion;
    QString moneda;
    QString usuario;    // who changed it last, "N/A" when nobody has
    QString estado;
    bool online = false;
    qint64 lineas = 0, autorizadas = 0;
};

db::Statement Consulta(const QString& filtro);
std::vector<Lista> Filas(db::RecordSet& rs);

// The grid's columns: hidden IdListaPrecios and Sistema, then what the user reads.
QStringList Encabezados();
QStringList Textos(const Lista& l);
// "LISTA GENERAL" -> "Lista General": each word with its first letter in capitals, the rest small.
QString NombrePropio(const QString& texto);
// A special list's row: green when every line is authorized (none counts too), blue when some are,
// the grid's own colour otherwise and for system lists.
QColor ColorFila(const Lista& l);

// What a toolbar key does with the selected list (nothing when no list is selected).
enum class Accion {
    Nada,
    Nuevo,
    Modificar,
    PreguntarEliminar,
    Imprimir,
    Auditoria,
    Regiones,
    Clientes,
    ArticulosEspecial,   // the special list's lines
    ArticulosSistema,    // a system list's articles, after the right AD02
    Autorizar,           // the right VX02 first
    SoloListasEspeciales,  // "Autorizar" on a system list: the explanation
    Cargar,
    Salir,
};
Accion Decidir(const QString& clave, const Lista* seleccionada);
// "Autorizar" once the right VX02 is granted: a special list opens its authorization, a system list
// gets the explanation.
Accion DespuesDeAutorizar(const Lista* seleccionada);

QString PreguntaEliminar(const Lista& l);
db::Statement Eliminar(qint64 id, const QString& usuario);

// The lists whose text holds `filtro`; nothing when the read failed.
std::optional<std::vector<Lista>> Listar(shell::Llamadas& db, const QString& filtro);
// What a key does once the rights it needs are asked: "Autorizar" asks VX02 before it looks at the
// list (a system list gets the explanation here), a system list's articles ask AD02. A right refused
// (its message shown) does nothing.
Accion Resolver(shell::Llamadas& db, const QString& clave, const Lista* seleccionada);
// "Eliminar": asked first; true when the list went and the catalog is read again.
bool EliminarLista(shell::Llamadas& db, const Lista& l, const QString& usuario);
// Whether the printed list shows costs (the right COS, asked silently).
bool ImprimeCostos(shell::Llamadas& db);

}  // namespace frmCat_ListasPreciosConLogica
