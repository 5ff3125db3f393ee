/*
 * Collects the bytes of each connection until one whole request is there, passes it to the
 * manejador and sends the answer in the way its Entrega asks. Socket signals drive it, so leer may
 * run several times for one request and parses from the start each time. An entry in pendientes_
 * means the socket still awaits its request; it goes when the request is complete or the client
 * leaves. The manejador runs inside leer, so other connections wait until it returns.
 */
#include "servidorhttp.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Bounds both a header that never ends and the body length a client announces.
constexpr qsizetype kMaximo = 16 * 1024 * 1024;

QByteArray razon(int estado)
{
    switch (estado) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Payload Too Large";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

}  // namespace

ServidorHttp::ServidorHttp(Manejador manejador, QObject* parent)
    : QObject(parent), manejador_(std::move(manejador)), servidor_(new QTcpServer(this))
{
    connect(servidor_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* s = servidor_->nextPendingConnection())
            atender(s);
    });
}

int ServidorHttp::escuchar(quint16 puerto)
{
    if (!servidor_->listen(QHostAddress::LocalHost, puerto))
        return -1;
    // Asked of the server, because with puerto 0 the system chose the number.
    return servidor_->serverPort();
}

void ServidorHttp::atender(QTcpSocket* s)
{
    pendientes_.insert(s, {});
    connect(s, &QTcpSocket::readyRead, this, [this, s] { leer(s); });
    // Stays connected after the request is taken, so this is where the socket is freed however the
    // answer went out.
    connect(s, &QTcpSocket::disconnected, this, [this, s] {
        pendientes_.remove(s);
        s->deleteLater();
    });
}

void ServidorHttp::leer(QTcpSocket* s)
{
    if (!pendientes_.contains(s))
        return;
    // A reference into the hash: it's dead once the entry is removed, which abort() can also cause
    // through the disconnected handler.
    QByteArray& datos = pendientes_[s];
    datos += s->readAll();
    const qsizetype fin = datos.indexOf("\r\n\r\n");
    if (fin < 0) {
        if (datos.size() > kMaximo)
            s->abort();
        return;
    }
    Peticion p;
    const QList<QByteArray> lineas = datos.left(fin).split('\n');
    const QList<QByteArray> inicio = lineas.value(0).trimmed().split(' ');
    p.metodo = inicio.value(0);
    const QUrl url(QString::fromLatin1(inicio.value(1)));
    p.camino = url.path();
    for (const auto& [k, v] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        p.consulta.insert(k, v);
    // Skips the request line. Splitting at '\n' leaves a '\r' that trimmed() removes; a repeated
    // header keeps its last value.
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        const qsizetype dos = lineas[i].indexOf(':');
        if (dos > 0)
            p.cabeceras.insert(QString::fromLatin1(lineas[i].left(dos).trimmed()).toLower(),
                               QString::fromUtf8(lineas[i].mid(dos + 1).trimmed()));
    }
    const qsizetype largo = p.cabeceras.value(QStringLiteral("content-length")).toLongLong();
    if (largo > kMaximo) {
        s->abort();
        return;
    }
    // With the blank line at 100 and a length of 20, 124 bytes are needed; until then the next
    // readyRead tries again.
    if (datos.size() < fin + 4 + largo)
        return;
    // Copied out before the entry that holds the bytes is removed.
    p.cuerpo = datos.mid(fin + 4, largo);
    pendientes_.remove(s);
    disconnect(s, &QTcpSocket::readyRead, this, nullptr);

    const Respuesta r = manejador_(p);
    // The QPointer turns null if the client leaves first, so the timer can't touch a deleted
    // socket.
    if (r.entrega == Entrega::Nunca) {
        // Held until the client gives up; a forgotten one is dropped after five minutes.
        QPointer<QTcpSocket> viva(s);
        QTimer::singleShot(300000, this, [viva] {
            if (viva)
                viva->abort();
        });
        return;
    }
    QByteArray salida = "HTTP/1.1 " + QByteArray::number(r.estado) + ' ' + razon(r.estado) + "\r\nContent-Type: " + r.tipo
                        + "\r\nContent-Length: " + QByteArray::number(r.cuerpo.size()) + "\r\nConnection: close\r\n\r\n";
    if (r.entrega == Entrega::Cortada) {
        // A body of 101 bytes sends 50 while the header still promises 101.
        salida += r.cuerpo.left(r.cuerpo.size() / 2);
        s->write(salida);
        s->flush();
        // Closed before the promised length: the client sees the answer cut.
        s->disconnectFromHost();
        return;
    }
    salida += r.cuerpo;
    s->write(salida);
    // Closes only after the written bytes have gone out, unlike abort(), which would discard them.
    s->disconnectFromHost();
}
