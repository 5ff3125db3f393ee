#pragma once
#include "base/decimal.h"
#include "db/statement.h"
#include "ui/ventanadatos.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}
namespace www {
class ClienteFtp;
}

// What the precursor-control windows decide, without widgets.
namespace Precursores {

// The customer's folder on the store: agency + "." + customer ("gt" and "123" -> "gt.123").
QString Carpeta(const QString& agencia, const QString& cliente);
// Where a document is viewed: "https://<xhttp>/ftpPrecursores/<folder>/<id>.pdf". An XHTTP that states
// its scheme (the demo's store on a port of its own) is taken as it is.
QString Direccion(const QString& xhttp, const QString& carpeta, qint64 id);
// The name the file takes on the store: the number and ".pdf", whatever the case of the local name, so
// the viewing address finds it.
QString NombreRemoto(qint64 id);

// The authorization's checks, in order: "" when it may be saved, else the message.
QString RevisarAutorizacion(const QString& representante, bool venceValida);

// The upload's checks before a number is drawn, in order: "" when it may go on, else the message.
struct Documento {
    QString descripcion;
    QString ruta;
    bool venceVacia = true;
    bool venceValida = false;
};
QString RevisarDocumento(const Documento& d);

// The customer's authorization, when it has one.
struct Autorizacion {
    QString representante;
    QDate vence;
    bool estado = false;
    ui::DatosAuditoria auditoria;
};
std::optional<Autorizacion> LeerAutorizacion(shell::Llamadas& db, const QString& idCliente);   // xopGetPrecursores 9
// "Grabar": the checks (the failed one shown, its box named in `foco`: "Rep" or "Vence"), then the write.
struct Guardado {
    bool grabado = false;
    QString foco;
};
Guardado GuardarAutorizacion(shell::Llamadas& db, const QString& idCliente, const QString& representante, bool venceValida,
                             const QString& venceSQL, bool estado, const QString& usuario);   // xopSetPrecursores 8

// A document of the customer, and an article's quota.
struct FilaDocumento {
    qint64 idDocumento = 0;
    QString descripcion;
    QDate vence;
};
struct FilaArticulo {
    QString idArticulo;
    QString articulo;
    base::Decimal cuota;
};
std::optional<std::vector<FilaDocumento>> ListarDocumentos(shell::Llamadas& db, const QString& idCliente);   // 10
std::optional<std::vector<FilaArticulo>> ListarArticulos(shell::Llamadas& db, const QString& idCliente);     // 11
// The removals ask first; true when the list is read again (answered yes).
bool EliminarDocumento(shell::Llamadas& db, const FilaDocumento& d, const QString& usuario);                          // 10
bool EliminarArticulo(shell::Llamadas& db, const QString& idCliente, const QString& idArticulo, const QString& usuario);  // 13
// Asks the new quota; false (after saying so) when no acceptable number came, else writes it and the
// list is read again. The customer code goes as text: its leading zeros are part of it.
bool CambiarCuota(shell::Llamadas& db, const QString& idCliente, const QString& idArticulo, const QString& usuario);       // 12

// The upload of a document: the checks before anything is taken or sent, a number drawn, the file sent
// to the customer's folder on the store, then registered. The new number, or nothing after saying why.
struct Subida {
    Documento documento;
    QString venceSQL;   // "" when no date was typed
    QString agencia;
    QString idCliente;
    QString usuario;
};
std::optional<qint64> SubirDocumento(shell::Llamadas& db, www::ClienteFtp& ftp, const Subida& s);

}  // namespace Precursores
