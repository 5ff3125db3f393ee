#pragma once
#include <QString>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the authorization of a special list and its customers' window do apart from their widgets.
namespace frmCat_ListasPreciosAutLogica {

// A line as the authorization grid shows it ("##,##0.00"); red when the special price is at or below cost.
struct Linea {
    qint64 idTabla = 0;
    QString idTablaTexto;
    bool autorizada = false;
    QString codigo, articulo, proveedor, costo, lista, especial, descuento, ganancia, margen, vence;
    bool roja = false;
};
// The lines of the list; nothing when the read failed or the server refused the list (its text shown).
std::optional<std::vector<Linea>> Lineas(shell::Llamadas& db, const QString& idListaPrecios);
// One tick written at once ('03' given, '04' taken); false when refused (its reason shown).
bool Autorizar(shell::Llamadas& db, qint64 idTabla, bool autorizada, const QString& usuario);
// "Autorizar lista completa": asked first; true when the user said yes (the grid is read again).
bool AutorizarTodo(shell::Llamadas& db, const QString& idListaPrecios, const QString& usuario);
// "Ver Clientes Afectos": the customers of the list, one a line, in one box.
void MostrarClientes(shell::Llamadas& db, const QString& idListaPrecios);

// A customer bound to a special list.
struct Cliente {
    qint64 idTabla = 0;
    QString idTablaTexto, idCliente, nombre;
};
std::optional<std::vector<Cliente>> Clientes(shell::Llamadas& db, const QString& consulta, const QString& idListaPrecios);
// "Eliminar": asked first; true when the user said yes (the list is read again).
bool QuitarCliente(shell::Llamadas& db, const Cliente& c);

}  // namespace frmCat_ListasPreciosAutLogica
