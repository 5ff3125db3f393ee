#pragma once
#include <QString>

namespace www {

struct OpcionesDescarga {
    int conexionMs = 10000;   // to reach the server
    int totalMs = 120000;     // for the whole transfer
    qint64 maximoBytes = 64LL * 1024 * 1024;   // a bigger file is refused, announced or not
};

// Downloads url (http or https only) into archivo, asking past every cache for the newest copy. An https
// address follows redirects to https only, so nothing it fetches crosses the network in the clear.
// True when the whole file arrived with a success status; false on any failure, with no message.
// The file is written under a temporary name and renamed into place, so a failure leaves no partial
// file and keeps an older one.
bool DescargarArchivo(const QString& url, const QString& archivo);
bool DescargarArchivo(const QString& url, const QString& archivo, const OpcionesDescarga& opciones);

}  // namespace www
