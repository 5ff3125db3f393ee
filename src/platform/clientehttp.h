#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace www {

// Time-outs of one request.
struct TiemposHttp {
    int conexionMs = 10000;   // to reach the server (TLS included)
    int totalMs = 60000;      // for the whole exchange
    // The workstation's, set at start-up from Vexa.ini [SISTEMA] (shell/ajustes.h); these defaults before.
    static TiemposHttp configurados();
};
void setTiemposHttp(const TiemposHttp& tiempos);

// What came back from one request.
enum class ResultadoHttp {
    SinRespuesta,   // nothing arrived: refused, unreachable, TLS failure, time-out before the answer, address not allowed
    ErrorHttp,      // a whole answer with a status outside 2xx
    Cortada,        // the answer began but did not arrive whole (closed or timed out half way)
    Respuesta,      // a whole answer with a 2xx status
};

struct RespuestaHttp {
    ResultadoHttp resultado = ResultadoHttp::SinRespuesta;
    int estado = 0;          // HTTP status, 0 when none arrived
    QByteArray cuerpo;       // what arrived of the body, also for ErrorHttp and Cortada
    QString error;           // the text shown to the user for anything but Respuesta
    bool ok() const { return resultado == ResultadoHttp::Respuesta; }
};

// One client for every outside service: a POST with its headers, TLS 1.2 or newer with the peer and its
// name always verified, plain http only to loopback addresses (the local simulators), no redirects.
// Each object keeps its last request and answer for the electronic-document debug window.
class ClienteHttp {
public:
    explicit ClienteHttp(TiemposHttp tiempos = TiemposHttp::configurados());

    void agregarCabecera(const QString& nombre, const QString& valor);
    // Sent as "Authorization: Bearer <token>".
    void fijarToken(const QString& token);
    RespuestaHttp post(const QString& url, const QByteArray& cuerpo, const QByteArray& tipoContenido = "application/json");

    const QByteArray& cuerpoEnviado() const { return enviado_; }
    const RespuestaHttp& ultimaRespuesta() const { return respuesta_; }
    // The last request as text for a log or a window: the address and the headers with their secrets
    // masked, then the body as sent (callers mask bodies they show).
    QString solicitudParaMostrar() const { return solicitudParaMostrar(enviado_); }
    // The same with the body the caller gives in place of the one sent (the body with its secrets masked).
    QString solicitudParaMostrar(const QByteArray& cuerpo) const;

    // url plus "?k=v&..." with every key and value percent-encoded.
    static QString conConsulta(const QString& url, const QList<QPair<QString, QString>>& claves);

private:
    TiemposHttp tiempos_;
    QList<QPair<QString, QString>> cabeceras_;
    QString url_;
    QByteArray enviado_;
    RespuestaHttp respuesta_;
};

// True for 127.0.0.0/8, ::1 and "localhost".
bool EsLoopback(const QString& host);
// The address with the values of secret-looking query keys (llave, clave, password, token, key,
// secret...) replaced by "********", for logs and windows.
QString OcultarDireccion(const QString& url);

}  // namespace www
