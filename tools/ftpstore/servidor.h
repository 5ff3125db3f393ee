#pragma once
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

// What a run of the store does wrong on purpose.
enum class Falla { Ninguna, Login, Corte, Colgar, Basura };

// A small FTP server over a folder: each account's home is <raiz>/<user>. Passive data channels only,
// binary uploads (STOR), folders made with MKD. Every command is written to the log, PASS masked.
class ServidorFtp : public QTcpServer {
public:
    ServidorFtp(QString raiz, QHash<QString, QString> cuentas, Falla falla, bool aceptaTls, QString bitacora);

private:
    struct Sesion;
    void atender(QTcpSocket* control);
    void linea(Sesion* s, const QByteArray& texto);
    void anotar(const QByteArray& texto);
    void empezarRecepcion(Sesion* s);
    void terminarRecepcion(Sesion* s);

    QString raiz_;
    QHash<QString, QString> cuentas_;
    Falla falla_;
    bool aceptaTls_;
    QString bitacora_;
};
