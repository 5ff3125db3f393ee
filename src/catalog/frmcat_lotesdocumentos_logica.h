#pragma once
#include "catalog/adjuntos.h"
#include "db/statement.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the documents window of a batch or an article decides, without widgets.
namespace LotesDocumentos {

enum class Propietario { Lote = 1, Articulo = 2 };

// The web address of a document: "<xhttp>/certis/<batch>/<file>" or "<xhttp>/ftpArticulos/<oLink>/<file>".
// XHTTP may hold its scheme already ("http://host:port/docs"); a bare host gets "http://".
QString Direccion(const QString& xhttp, Propietario p, const QString& clave, const QString& oLink, const QString& archivo);

enum class Vencimiento { Ninguno, Proximo, Vencido };
// By the server's moment: expired or expiring today red, within 90 days yellow, later or without date nothing.
Vencimiento EstadoVence(const QDate& vence, const QDateTime& ahora);
// The row's background for that state (invalid for none).
QColor ColorVence(Vencimiento v);

// The list needs the store's addresses (XHTTP and XFTP of the workstation); the message when it lacks them.
std::optional<QString> SinConfiguracion(const QString& xhttp, const QString& xftp);

// A document of the list.
struct Documento {
    qint64 id = 0;
    QString direccion;
    bool predeterminado = false;   // the batch's default certificate
    QString tipoDocumento, proveedor, tipoArticulo, descripcion, usuario, fecha, oLink, vence, notas;
    Vencimiento estado = Vencimiento::Ninguno;
};
// The documents of a batch ('01') or an article ('08'), each with its address and its state by the
// server's moment; nothing when a read failed.
std::optional<std::vector<Documento>> Listar(shell::Llamadas& db, Propietario p, const QString& clave, const QString& xhttp);

// The default certificate ('07' ticked, '08' cleared): only a batch's, only with X05 (asked silently);
// false when the tick goes back.
bool MarcarPredeterminado(shell::Llamadas& db, Propietario p, qint64 idDocumento, bool marcada);
// Every change of the list asks X05 (its refusal shown).
bool PuedeCambiar(shell::Llamadas& db);
// "Eliminar": asked first; true when the list is read again (also after a refusal the server gave).
bool EliminarDocumento(shell::Llamadas& db, qint64 idDocumento, const QString& usuario);

// The document types of an owner kind.
struct Tipo {
    qint64 id = 0;
    QString nombre;
};
std::optional<std::vector<Tipo>> Tipos(shell::Llamadas& db, Propietario p);
// The types' keys: the name asked (cut to 50), or the deletion confirmed; true when the list is read again.
bool NuevoTipo(shell::Llamadas& db, Propietario p, const QString& usuario);
bool CambiarTipo(shell::Llamadas& db, Propietario p, const Tipo& tipo, const QString& usuario);
bool EliminarTipo(shell::Llamadas& db, const Tipo& tipo);

// The detail's choice lists, each read on its own (one that failed stays empty).
struct Opcion {
    QString codigo, texto;
};
struct Listas {
    std::vector<Opcion> tipos, tiposArticulo, proveedores;
};
Listas LeerListas(shell::Llamadas& db, Propietario p, const QString& clave);

// A stored document as the detail shows it; nothing when it could not be read.
struct Detalle {
    QString idTipoDocumento, idTipoArticulo, idProveedor, descripcion, generado, modificado, notas;
    QDate vence;
};
std::optional<Detalle> LeerDetalle(shell::Llamadas& db, qint64 idDocumento);

// What the detail's "Grabar" reads of its boxes.
struct Entradas {
    QString idTipoDocumento, idTipoArticulo, idProveedor, descripcion, rutaLocal, notas;
    bool venceVacia = true;
    std::optional<QDate> vence;   // a real date typed
};
struct Entorno {
    Propietario propietario = Propietario::Lote;
    QString clave;
    bool nuevo = true;
    qint64 idDocumento = 0;
    QString usuario;
    bool central = false;   // the record goes to the central database first
};
// Where the save goes beyond the main database: the file checks, the upload (number and file), the
// central database.
struct Servicios {
    std::function<bool(const QString& ruta)> revisarArchivo;
    std::function<bool(Adjuntos::Subida& subida, QString& nombre)> subir;
    std::function<std::unique_ptr<shell::Llamadas>()> central;
};
struct Guardado {
    bool grabado = false;
    QString foco;   // the entry a refusal focuses ("Vence")
};
// The checks, the upload of a new document, the record in the central first when it is used, then in
// the main database. A record the central took but the main refused is kept in `pendiente`: the next
// save writes only it.
Guardado Grabar(shell::Llamadas& db, const Entradas& e, const Entorno& entorno, const Servicios& servicios,
                std::optional<db::Statement>& pendiente);

}  // namespace LotesDocumentos
