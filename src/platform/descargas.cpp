/*
 * Fetches one address with libcurl and passes the body piece by piece to a base::EscrituraSegura.
 * The three-argument DescargarArchivo opens the writer, sets up the transfer and lends a Destino
 * to the escribir callback, which counts the bytes against the cap. The outcome is settled only
 * after the transfer ends, by confirming or discarding what was written.
 */
#include "platform/descargas.h"

#include "base/escriturasegura.h"

#include <curl/curl.h>
#include <mutex>

namespace www {

namespace {

void iniciarCurl()
{
    // Global set-up must come before the first handle; call_once also makes other threads wait
    // until it is done.
    static std::once_flag una;
    std::call_once(una, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Destino {
    base::EscrituraSegura& archivo;
    qint64 maximo;
    qint64 escritos = 0;
};

// A body past the cap stops the transfer (a short count aborts it), whatever the server announced.
size_t escribir(char* datos, size_t tamano, size_t cuenta, void* destino)
{
    auto* d = static_cast<Destino*>(destino);
    const qint64 n = qint64(tamano * cuenta);
    // The cap is checked before writing: with a maximum of 100 and 90 written, a piece of 20
    // returns 0 and none of it is stored.
    if (d->escritos + n > d->maximo) return 0;
    d->escritos += n;
    return d->archivo.escribir(datos, n) ? size_t(n) : 0;
}

}  // namespace

bool DescargarArchivo(const QString& url, const QString& archivo)
{
    return DescargarArchivo(url, archivo, OpcionesDescarga{});
}

bool DescargarArchivo(const QString& url, const QString& archivo, const OpcionesDescarga& opciones)
{
    if (url.trimmed().isEmpty() || archivo.isEmpty())
        return false;
    iniciarCurl();
    base::EscrituraSegura destino(archivo);
    if (!destino.abrir())
        return false;

    CURL* curl = curl_easy_init();
    if (!curl)
        return false;
    const QByteArray direccion = url.trimmed().toUtf8();
    // Only a copy is lower-cased, so "HTTPS:" counts too and the path keeps its case.
    const bool segura = direccion.toLower().startsWith("https:");
    Destino escritura{destino, opciones.maximoBytes};
    curl_slist* cabeceras = nullptr;
    cabeceras = curl_slist_append(cabeceras, "Cache-Control: no-cache");
    cabeceras = curl_slist_append(cabeceras, "Pragma: no-cache");
    curl_easy_setopt(curl, CURLOPT_URL, direccion.constData());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, cabeceras);
    // An address from the database may not reach local files or other protocols.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, segura ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(opciones.conexionMs));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(opciones.totalMs));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, escribir);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &escritura);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(opciones.maximoBytes));
    const CURLcode resultado = curl_easy_perform(curl);
    long estado = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &estado);
    // libcurl keeps a pointer to this list, so it can be freed only after the transfer.
    curl_slist_free_all(cabeceras);
    curl_easy_cleanup(curl);

    // CURLOPT_FAILONERROR already fails on 400 and above; the range also refuses answers such as
    // 304.
    if (resultado != CURLE_OK || estado < 200 || estado >= 300) {
        destino.descartar();
        return false;
    }
    return destino.confirmar();
}

}  // namespace www
