#pragma once
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QTcpServer;
class QTcpSocket;

// A small HTTP/1.1 server on loopback for the simulator: one request per connection, then closed.
struct Peticion {
    QByteArray metodo;
    QString camino;                    // without the query
    QHash<QString, QString> consulta;  // decoded
    QHash<QString, QString> cabeceras; // names in lower case
    QByteArray cuerpo;
};

// How the answer goes out: whole, cut half way, or never (the connection is held until the client leaves).
enum class Entrega { Completa, Cortada, Nunca };

struct Respuesta {
    int estado = 200;
    QByteArray cuerpo;
    QByteArray tipo = "application/json; charset=utf-8";
    Entrega entrega = Entrega::Completa;
};

class ServidorHttp : public QObject {
    Q_OBJECT
public:
    using Manejador = std::function<Respuesta(const Peticion&)>;
    ServidorHttp(Manejador manejador, QObject* parent = nullptr);
    // Listens on 127.0.0.1; 0 picks a free port. The port, or -1.
    int escuchar(quint16 puerto);

private:
    void atender(QTcpSocket* s);
    void leer(QTcpSocket* s);
    Manejador manejador_;
    QTcpServer* servidor_;
    QHash<QTcpSocket*, QByteArray> pendientes_;
};
