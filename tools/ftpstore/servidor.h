#pragma once
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>

// What a run of the store does wrong on purpose.
enum class Falla { Ninguna, Login, Corte, Colgar, Basura };

// A small FTP server over a folder: each account's home is <raiz>/<user>. Passive data channels only,
// binary uploads (STOR), folders made with MKD. Explicit TLS (AUTH TLS, then PROT P on the data channels)
// when the run is given a certificate; refused otherwise. Every command is written to the log, PASS masked.
class ServidorFtp : public QTcpServer {
public:
    ServidorFtp(QString raiz, QHash<QString, QString> cuentas, Falla falla, QSslConfiguration tls, QString bitacora);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Sesion;
    void atender(QSslSocket* control);
    void linea(Sesion* s, const QByteArray& texto);
    void anotar(const QByteArray& texto);
    void empezarRecepcion(Sesion* s);
    void terminarRecepcion(Sesion* s);

    QString raiz_;
    QHash<QString, QString> cuentas_;
    Falla falla_;
    QSslConfiguration tls_;   // null: TLS is not offered
    QString bitacora_;
};

// The passive listener of one session: its connections are TLS-capable sockets too.
class ServidorPasivo : public QTcpServer {
public:
    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr descriptor) override;
};
