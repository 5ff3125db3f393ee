#pragma once
#include "platform/clienteftp.h"

#include <QString>
#include <memory>

class QProgressBar;

namespace shell {
class Llamadas;
}

// Documents attached to batches, articles, orders and precursor customers: the file goes to the document
// store, the database keeps a record that names it.
namespace Adjuntos {

constexpr qint64 kMaximoBytes = 2048000;

// The store's accounts and the setting that holds each password.
struct CuentaStore {
    QString usuario;
    QString parametroClave;
};
CuentaStore CuentaCertificados();   // batch certificates
CuentaStore CuentaArticulos();      // article documents
CuentaStore CuentaPedidos();        // order documents, per agency ("gt" -> gtftpPedidos)
CuentaStore CuentaPrecursores();    // precursor-control documents

// The number followed by the last four characters of the local path (ACTA.PDF, 1534 -> 1534.PDF).
QString NombreRemoto(qint64 numero, const QString& rutaLocal);
// An owner folder goes directly under the account's home: no separator, no "..", not empty.
bool CarpetaValida(const QString& carpeta);
// The file checks before anything is taken or sent; each refusal is shown and answers false.
bool RevisarArchivo(const QString& ruta, bool conLimite = true);
// True when the batch and article documents go to the central database first (agency is not the central
// and SYSDATA names the central's server).
bool UsaCentral();
// A session on the central database for the records that go there first; null after its message when
// it cannot be opened.
std::unique_ptr<shell::Llamadas> AbrirCentral();

// What one upload needs. `tipoCorrelativo` ('DocLo', 'DocPE') takes the number before sending; empty
// when the caller already has one (`numero`).
struct Subida {
    CuentaStore cuenta;
    QString carpeta;
    QString rutaLocal;
    QString tipoCorrelativo;
    bool central = false;   // the number comes from the central database
    qint64 numero = 0;
    QString nombreRemoto;   // the name on the store when the owner kind fixes it; else NombreRemoto()
};

// Takes the number, sends the file and fills `numero` and `nombre`; false after the one message.
// Nothing is sent when the folder is not valid, the password cannot be read or no number came.
bool SubirDocumento(www::ClienteFtp& ftp, Subida& subida, QString& nombre, QProgressBar* progreso);

// The authorities the store's TLS certificate is checked against: this file when set, else Vexa.ini
// [FTP] Certificados, else the system's.
void FijarCertificadosFtp(const QString& archivo);

// The store's time-outs (tests shorten them).
void FijarTiemposFtp(const www::TiemposFtp& t);
www::TiemposFtp TiemposFtp();

}  // namespace Adjuntos
