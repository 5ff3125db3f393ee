/*
 * Sends POST requests through libcurl and sorts the outcome into a RespuestaHttp. Headers added
 * with agregarCabecera or fijarToken stay on the object and go with later posts. post checks the
 * address, gathers the body through recibir and classifies the result from the curl code and the
 * HTTP status. It also keeps the address, body and answer of the last call, from which
 * solicitudParaMostrar builds a text, masking values by the name of their header or query key.
 * Default time-outs live in two process-wide atomics.
 */
#include "platform/clientehttp.h"

#include "base/medicion.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <curl/curl.h>
#include <atomic>
#include <mutex>

namespace www {

namespace {

const QString kOculto = QStringLiteral("********");
// No answer of a certifier comes near this; a larger one is refused rather than held in memory.
constexpr qsizetype kMaximoRespuesta = 64 * 1024 * 1024;

void iniciarCurl()
{
    static std::once_flag una;
    std::call_once(una, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool nombreSecreto(const QString& nombre)
{
    // Matches a part of the name in either case, so "X-Api-Key" and "AccessToken" both count.
    static const QRegularExpression secreto(
        QStringLiteral("password|passwd|pwd|clave|llave|secret|token|key|authorization|firma"),
        QRegularExpression::CaseInsensitiveOption);
    return secreto.match(nombre).hasMatch();
}

struct Recepcion {
    QByteArray cuerpo;
    bool excedida = false;
};

size_t recibir(char* datos, size_t tamano, size_t cuenta, void* destino)
{
    auto* r = static_cast<Recepcion*>(destino);
    const size_t n = tamano * cuenta;
    // Tested before appending, so cuerpo stays within the limit. Returning 0 for a block with data
    // makes libcurl stop with an error, and excedida lets post tell this case from a broken
    // connection.
    if (r->cuerpo.size() + qsizetype(n) > kMaximoRespuesta) {
        r->excedida = true;
        return 0;
    }
    r->cuerpo.append(datos, qsizetype(n));
    return n;
}

// Seeded from the struct's own defaults, so the numbers are written in one place. A client copies
// its time-outs when built, so setTiemposHttp affects only clients built later with the default
// argument.
std::atomic<int> gConexionMs{TiemposHttp{}.conexionMs};
std::atomic<int> gTotalMs{TiemposHttp{}.totalMs};

// Groups the codes for a secure channel that could not be set up, so post gives them one message.
bool errorTls(CURLcode c)
{
    switch (c) {
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_USE_SSL_FAILED:
        return true;
    default:
        return false;
    }
}

}  // namespace

TiemposHttp TiemposHttp::configurados()
{
    return {gConexionMs.load(), gTotalMs.load()};
}

void setTiemposHttp(const TiemposHttp& tiempos)
{
    gConexionMs = tiempos.conexionMs;
    gTotalMs = tiempos.totalMs;
}

bool EsLoopback(const QString& host)
{
    QString h = host.trimmed();
    // An IPv6 host may come in brackets, which are removed before parsing: "[::1]" becomes "::1".
    if (h.startsWith(QLatin1Char('[')) && h.endsWith(QLatin1Char(']')))
        h = h.mid(1, h.size() - 2);
    if (h.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress a;
    // No name lookup is made: a host name other than localhost fails setAddress and answers false,
    // even if it would resolve to 127.0.0.1.
    return a.setAddress(h) && a.isLoopback();
}

QString OcultarDireccion(const QString& url)
{
    QUrl u(url);
    if (!u.isValid() || !u.hasQuery())
        return url;
    QUrlQuery q(u);
    QList<QPair<QString, QString>> claves = q.queryItems(QUrl::FullyDecoded);
    for (auto& [k, v] : claves)
        if (nombreSecreto(k))
            v = kOculto;
    q.setQueryItems(claves);
    u.setQuery(q);
    if (!u.password().isEmpty())
        u.setPassword(kOculto);
    return u.toString();
}

ClienteHttp::ClienteHttp(TiemposHttp tiempos) : tiempos_(tiempos) {}

void ClienteHttp::agregarCabecera(const QString& nombre, const QString& valor)
{
    cabeceras_.append({nombre, valor});
}

void ClienteHttp::fijarToken(const QString& token)
{
    agregarCabecera(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token);
}

QString ClienteHttp::conConsulta(const QString& url, const QList<QPair<QString, QString>>& claves)
{
    QString t = url;
    // "/a?x=1" with the key k and value "a b" becomes "/a?x=1&k=a%20b"; without a "?" in url the
    // first key gets it and the rest get "&". An empty list returns url unchanged.
    QChar separador = url.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    for (const auto& [k, v] : claves) {
        t += separador + QString::fromLatin1(QUrl::toPercentEncoding(k)) + QLatin1Char('=')
             + QString::fromLatin1(QUrl::toPercentEncoding(v));
        separador = QLatin1Char('&');
    }
    return t;
}

QString ClienteHttp::solicitudParaMostrar(const QByteArray& cuerpo) const
{
    QString t = QStringLiteral("POST ") + OcultarDireccion(url_) + QStringLiteral("\n");
    // Only the headers added by the caller are listed, not the Content-Type and Expect lines that
    // post adds.
    for (const auto& [k, v] : cabeceras_)
        t += k + QStringLiteral(": ") + (nombreSecreto(k) ? kOculto : v) + QStringLiteral("\n");
    t += QStringLiteral("\n") + QString::fromUtf8(cuerpo);
    return t;
}

RespuestaHttp ClienteHttp::post(const QString& url, const QByteArray& cuerpo, const QByteArray& tipoContenido)
{
    const medicion::Tramo tramo(medicion::Fuente::Servicio);
    url_ = url;
    enviado_ = cuerpo;
    // Clearing the stored answer first keeps an earlier result from showing through. r refers to
    // it, so the early returns also update ultimaRespuesta(); they set only the error because
    // resultado already starts as SinRespuesta.
    respuesta_ = RespuestaHttp{};
    RespuestaHttp& r = respuesta_;

    // Strict mode makes a malformed address invalid instead of having Qt repair it.
    const QUrl direccion(url.trimmed(), QUrl::StrictMode);
    const QString esquema = direccion.scheme().toLower();
    const QString host = direccion.host();
    if (!direccion.isValid() || host.isEmpty() || (esquema != QLatin1String("https") && esquema != QLatin1String("http"))) {
        r.error = QStringLiteral("Direccion de servicio no valida: ") + OcultarDireccion(url);
        return r;
    }
    // Certifier traffic carries keys: in clear only to a simulator on this machine.
    if (esquema == QLatin1String("http") && !EsLoopback(host)) {
        r.error = QStringLiteral("Direccion no permitida, el servicio requiere https: ") + host;
        return r;
    }

    iniciarCurl();
    // Each call creates and frees its own handle, so no option or connection carries over to the
    // next.
    CURL* curl = curl_easy_init();
    if (!curl) {
        r.error = QStringLiteral("No se pudo iniciar la comunicacion con ") + host;
        return r;
    }
    curl_slist* lista = nullptr;
    lista = curl_slist_append(lista, (QByteArray("Content-Type: ") + tipoContenido).constData());
    // Without this curl waits for a "100 Continue" on larger bodies, which some services never send.
    lista = curl_slist_append(lista, "Expect:");
    for (const auto& [k, v] : cabeceras_) {
        QByteArray linea = k.toUtf8() + ": " + v.toUtf8();
        // A line break in a value would start another header, so CR and LF each become a space:
        // "a\r\nb" goes out as "a", two spaces and "b".
        linea.replace('\r', ' ').replace('\n', ' ');
        lista = curl_slist_append(lista, linea.constData());
    }
    const QByteArray destino = direccion.toEncoded();
    Recepcion recepcion;
    char detalle[CURL_ERROR_SIZE] = {0};

    curl_easy_setopt(curl, CURLOPT_URL, destino.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect comes back as its 3xx status and ends as ErrorHttp, so the headers and body do
    // not follow it to another address.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // This checks the certificate's chain; the next option, at 2, requires the certificate to
    // carry the host's name.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Sets the lowest version accepted, not the only one.
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(tiempos_.conexionMs));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(tiempos_.totalMs));
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // libcurl does not copy this data, so cuerpo must stay unchanged until the transfer returns.
    // The explicit size on the next line lets the body contain zero bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, cuerpo.constData());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(cuerpo.size()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, lista);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, recibir);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &recepcion);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detalle);

    const CURLcode c = curl_easy_perform(curl);
    // Stays 0 when no status arrived, and has to be read before the handle is freed.
    long estado = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &estado);
    curl_slist_free_all(lista);
    curl_easy_cleanup(curl);

    r.estado = int(estado);
    r.cuerpo = recepcion.cuerpo;
    const QString causa = QString::fromLocal8Bit(detalle[0] ? detalle : curl_easy_strerror(c)).trimmed();
    // The order of these tests matters. An oversized body also has a status, so excedida is tested
    // before estado. A status above 0 means the answer had begun: a time-out after a 200 is
    // Cortada, while one during connecting has status 0, reaches the time-out branch and keeps
    // SinRespuesta, as do the branches after it.
    if (c == CURLE_OK) {
        if (estado >= 200 && estado < 300) {
            r.resultado = ResultadoHttp::Respuesta;
        } else {
            r.resultado = ResultadoHttp::ErrorHttp;
            r.error = QStringLiteral("El servidor %1 respondio con el error HTTP %2").arg(host).arg(estado);
        }
    } else if (recepcion.excedida) {
        r.resultado = ResultadoHttp::Cortada;
        r.error = QStringLiteral("La respuesta del servidor %1 es demasiado grande").arg(host);
    } else if (estado > 0 || c == CURLE_PARTIAL_FILE) {
        r.resultado = ResultadoHttp::Cortada;
        r.error = QStringLiteral("La respuesta del servidor %1 llego incompleta (%2)").arg(host, causa);
    } else if (c == CURLE_OPERATION_TIMEDOUT) {
        r.error = QStringLiteral("El servidor %1 no respondio a tiempo").arg(host);
    } else if (c == CURLE_COULDNT_RESOLVE_HOST) {
        r.error = QStringLiteral("No se encontro el servidor %1").arg(host);
    } else if (c == CURLE_COULDNT_CONNECT) {
        r.error = QStringLiteral("No se logro conectar con el servidor %1").arg(host);
    } else if (errorTls(c)) {
        r.error = QStringLiteral("No se logro una conexion segura con el servidor %1 (%2)").arg(host, causa);
    } else {
        r.error = QStringLiteral("Error de comunicacion con el servidor %1 (%2)").arg(host, causa);
    }
    return r;
}

}  // namespace www
