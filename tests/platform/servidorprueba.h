#pragma once
// A loopback HTTP server for the tests, on a port of its own: it takes one connection at a time, reads
// the request whole (its headers and a Content-Length body), keeps it as the last one and sends what
// the test's answer makes of it. An answer may hold the connection until the server ends.
#include <QByteArray>
#include <QString>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

class ServidorPrueba {
public:
    // The bytes to send for a request; `conexion` is there for an answer that writes part of itself first.
    using Respuesta = std::function<QByteArray(ServidorPrueba& servidor, const QByteArray& pedido, int conexion)>;

    explicit ServidorPrueba(Respuesta respuesta) : respuesta_(std::move(respuesta))
    {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(socket_, 16);
        socklen_t l = sizeof a;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&a), &l);
        puerto_ = ntohs(a.sin_port);
        hilo_ = std::thread([this] { atender(); });
    }
    ~ServidorPrueba()
    {
        fin_ = true;
        hilo_.join();
        ::close(socket_);
    }
    ServidorPrueba(const ServidorPrueba&) = delete;
    ServidorPrueba& operator=(const ServidorPrueba&) = delete;

    QString url(const char* camino) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(puerto_).arg(QLatin1String(camino)); }
    QByteArray ultimaPeticion()
    {
        std::lock_guard g(m_);
        return peticion_;
    }
    int peticiones() const { return cuenta_; }
    // Holds an answer until the server ends.
    void esperarFin() const
    {
        while (!fin_)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    static void enviar(int conexion, const QByteArray& bytes) { ::send(conexion, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL); }

private:
    void atender()
    {
        while (!fin_) {
            pollfd p{socket_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const int c = ::accept(socket_, nullptr, nullptr);
            if (c < 0)
                continue;
            ++cuenta_;
            QByteArray pedido;
            char buf[4096];
            qsizetype largo = -1;
            for (;;) {
                const qsizetype fin = pedido.indexOf("\r\n\r\n");
                if (fin >= 0) {
                    if (largo < 0) {
                        const QByteArray cab = pedido.left(fin).toLower();
                        const qsizetype i = cab.indexOf("content-length:");
                        largo = i < 0 ? 0 : cab.mid(i + 15, cab.indexOf('\r', i) - i - 15).trimmed().toLongLong();
                    }
                    if (pedido.size() >= fin + 4 + largo)
                        break;
                }
                const ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0)
                    break;
                pedido.append(buf, n);
            }
            {
                std::lock_guard g(m_);
                peticion_ = pedido;
            }
            enviar(c, respuesta_(*this, pedido, c));
            ::close(c);
        }
    }

    Respuesta respuesta_;
    int socket_ = -1;
    int puerto_ = 0;
    std::atomic<bool> fin_{false};
    std::atomic<int> cuenta_{0};
    std::mutex m_;
    QByteArray peticion_;
    std::thread hilo_;
};
