#pragma once
#include <QString>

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

}  // namespace Precursores
