#pragma once
#include <QString>

#include <functional>

typedef void CURL;

namespace www {

// Time-outs of the document store: reaching it and one whole transfer.
struct TiemposFtp {
    int conexionMs = 15000;
    int transferenciaMs = 120000;
};

// One account on the store. The password arrives from the secrets procedure and goes only to libcurl.
struct CuentaFtp {
    QString host;
    int puerto = 21;
    QString usuario;
    QString clave;
    bool soloTls = false;   // refuse to send the password in clear when the store offers no TLS
    QString certificados;   // a file of the authorities the store's certificate is checked against; "" the system's
};

enum class ResultadoFtp {
    Enviado,
    SinConexion,   // could not connect or log in: the message names the host
    Fallido,       // connected, but a folder step or the transfer failed
};

// An FTP client for the life of one window: passive mode, binary, TLS asked for (explicit) and used when
// offered. The connection is kept after a failure, so the next attempt reuses it, and dropped after a
// file was sent.
class ClienteFtp {
public:
    explicit ClienteFtp(TiemposFtp tiempos = {});
    ~ClienteFtp();
    ClienteFtp(const ClienteFtp&) = delete;
    ClienteFtp& operator=(const ClienteFtp&) = delete;

    // Sends the local file to <home>/<carpeta>/<nombre>, creating the folder when it is missing.
    // `progreso` receives the percentage sent.
    ResultadoFtp subir(const CuentaFtp& cuenta, const QString& carpeta, const QString& local, const QString& nombre,
                       const std::function<void(int)>& progreso = {});

    // The description of the last failure (never the password).
    const QString& error() const { return error_; }
    bool conectado() const { return curl_ != nullptr; }

private:
    TiemposFtp tiempos_;
    CURL* curl_ = nullptr;
    QString error_;
};

}  // namespace www
