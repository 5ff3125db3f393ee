/*
 * Uploads one local file by FTP through a libcurl handle owned by the object. subir opens the
 * file, builds the address, sets the options and runs the transfer, during which libcurl calls
 * leer for the bytes and avance for the percentage, both working on the same Envio. A failed
 * transfer keeps the handle for the next call, while a successful one frees it.
 */
#include "platform/clienteftp.h"

#include <QFile>
#include <QUrl>
#include <curl/curl.h>
#include <mutex>

namespace www {

namespace {

void iniciarCurl()
{
    static std::once_flag una;
    std::call_once(una, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// State the two callbacks share during one transfer. It points at the file and function of the
// running subir call, so it must not be used after that call. ultimo starts at -1, which no
// percentage equals, so the first value is reported.
struct Envio {
    QFile* archivo = nullptr;
    const std::function<void(int)>* progreso = nullptr;
    qint64 total = 0;
    int ultimo = -1;
};

size_t leer(char* destino, size_t tamano, size_t cuenta, void* datos)
{
    auto* e = static_cast<Envio*>(datos);
    const qint64 n = e->archivo->read(destino, qint64(tamano * cuenta));
    // 0 tells libcurl the file has ended. A read error needs the abort code, because -1 cast to
    // size_t would look like a huge count.
    return n < 0 ? CURL_READFUNC_ABORT : size_t(n);
}

int avance(void* datos, curl_off_t, curl_off_t, curl_off_t, curl_off_t enviados)
{
    auto* e = static_cast<Envio*>(datos);
    if (e->progreso && *e->progreso) {
        // With 512 of 2048 bytes sent this gives 51200 / 2048 = 25. An empty file reports 100
        // instead of dividing by zero.
        const int pct = e->total > 0 ? int(qMin<qint64>(100, enviados * 100 / e->total)) : 100;
        // libcurl calls far more often than the percentage changes, so repeated values are
        // dropped.
        if (pct != e->ultimo) {
            e->ultimo = pct;
            (*e->progreso)(pct);
        }
    }
    return 0;
}

// Failures that leave the store unreached or the account not logged in.
bool sinConexion(CURLcode c)
{
    switch (c) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_LOGIN_DENIED:
    case CURLE_USE_SSL_FAILED:
    case CURLE_FTP_WEIRD_SERVER_REPLY:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
        return true;
    default:
        return false;
    }
}

QString segmento(const QString& s)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(s));
}

}  // namespace

ClienteFtp::ClienteFtp(TiemposFtp tiempos) : tiempos_(tiempos) {}

ClienteFtp::~ClienteFtp()
{
    if (curl_) curl_easy_cleanup(curl_);
}

ResultadoFtp ClienteFtp::subir(const CuentaFtp& cuenta, const QString& carpeta, const QString& local,
                               const QString& nombre, const std::function<void(int)>& progreso)
{
    error_.clear();
    QFile archivo(local);
    if (!archivo.open(QIODevice::ReadOnly)) {
        error_ = archivo.errorString();
        return ResultadoFtp::Fallido;
    }
    iniciarCurl();
    if (!curl_) curl_ = curl_easy_init();
    if (!curl_) {
        error_ = QStringLiteral("No se pudo iniciar el cliente FTP");
        return ResultadoFtp::SinConexion;
    }
    curl_easy_reset(curl_);   // the cached connection stays; the options are set anew

    // The path is relative to the account's home; every piece is encoded, so a name never adds a folder.
    const QByteArray url = QStringLiteral("ftp://%1:%2/%3/%4")
                               .arg(cuenta.host)
                               .arg(cuenta.puerto)
                               .arg(segmento(carpeta), segmento(nombre))
                               .toUtf8();
    const QByteArray usuario = cuenta.usuario.toUtf8();
    QByteArray clave = cuenta.clave.toUtf8();
    // libcurl writes its message here. The buffer dies with this call but the handle may not,
    // which is why the option is cleared after the transfer.
    char detalle[CURL_ERROR_SIZE] = {0};
    Envio envio{&archivo, &progreso, archivo.size(), -1};

    curl_easy_setopt(curl_, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl_, CURLOPT_USERNAME, usuario.constData());
    curl_easy_setopt(curl_, CURLOPT_PASSWORD, clave.constData());
    curl_easy_setopt(curl_, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl_, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl_, CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(curl_, CURLOPT_FTP_USE_EPSV, 1L);
    curl_easy_setopt(curl_, CURLOPT_FTPPORT, static_cast<char*>(nullptr));   // passive
    // When changing into a folder fails, libcurl tries to create it and then changes into it
    // again, even if creating failed; that covers another client making the same folder at that
    // moment.
    curl_easy_setopt(curl_, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_RETRY));
    // CURLUSESSL_ALL makes the transfer fail when TLS is not available; CURLUSESSL_TRY goes on
    // without it.
    curl_easy_setopt(curl_, CURLOPT_USE_SSL, long(cuenta.soloTls ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_easy_setopt(curl_, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
    const QByteArray certificados = cuenta.certificados.toLocal8Bit();
    if (!certificados.isEmpty()) curl_easy_setopt(curl_, CURLOPT_CAINFO, certificados.constData());
    curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT_MS, long(tiempos_.conexionMs));
    // This option counts whole seconds: 15000 ms gives 15, and 500 ms would give 0, which qMax
    // raises to 1.
    curl_easy_setopt(curl_, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(qMax(1, tiempos_.conexionMs / 1000)));
    curl_easy_setopt(curl_, CURLOPT_TIMEOUT_MS, long(tiempos_.transferenciaMs));
    curl_easy_setopt(curl_, CURLOPT_READFUNCTION, leer);
    curl_easy_setopt(curl_, CURLOPT_READDATA, &envio);
    curl_easy_setopt(curl_, CURLOPT_INFILESIZE_LARGE, curl_off_t(envio.total));
    curl_easy_setopt(curl_, CURLOPT_XFERINFOFUNCTION, avance);
    curl_easy_setopt(curl_, CURLOPT_XFERINFODATA, &envio);
    // libcurl leaves progress reports off by default; without this line avance would not be
    // called.
    curl_easy_setopt(curl_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, detalle);
    curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
    if (progreso) progreso(0);

    const CURLcode c = curl_easy_perform(curl_);
    // The password leaves this object's memory as soon as libcurl no longer needs it.
    curl_easy_setopt(curl_, CURLOPT_PASSWORD, "");
    clave.fill('\0');
    curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, static_cast<char*>(nullptr));
    if (c == CURLE_OK) {
        curl_easy_cleanup(curl_);   // a sent file closes the session
        curl_ = nullptr;
        return ResultadoFtp::Enviado;
    }
    // The buffer is more specific than the code's general text, but libcurl may leave it empty.
    error_ = detalle[0] ? QString::fromUtf8(detalle).trimmed() : QString::fromUtf8(curl_easy_strerror(c));
    return sinConexion(c) ? ResultadoFtp::SinConexion : ResultadoFtp::Fallido;
}

}  // namespace www
