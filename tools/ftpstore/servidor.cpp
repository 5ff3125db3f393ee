/*
 * Speaks the server side of FTP over Qt's event loop. Each control connection gets a Sesion, and
 * linea answers its commands one line at a time, changing that session as it goes. An upload needs
 * PASV or EPSV first, then STOR and a data connection in either order; whichever comes second
 * starts empezarRecepcion. Bytes go to a temporary file, and terminarRecepcion renames it or
 * throws it away. The configured fault changes single steps of this path: the greeting, the login,
 * the answer to STOR or the data channel.
 */
#include "servidor.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>

// State of one control connection. atender allocates it and the control socket's disconnected
// handler frees it, so the raw pointer held by the slots is valid only while that socket is
// connected. The listener is a child of the control socket and goes with it.
struct ServidorFtp::Sesion {
    QSslSocket* control = nullptr;
    QString usuario;
    bool dentro = false;
    QString cwd;   // relative to the home, "" or "a/b"
    ServidorPasivo* pasivo = nullptr;
    bool protegido = false;   // PROT P: the data channels speak TLS
    bool cortada = false;     // the data channel ended in an error
    // Becomes null by itself when the socket is deleted, which happens when a new PASV or EPSV
    // deletes the listener that owns it.
    QPointer<QTcpSocket> datos;
    QFile* destino = nullptr;
    QString final;   // the name the upload takes once whole
    qint64 recibidos = 0;
    bool esperandoDatos = false;
};

ServidorFtp::ServidorFtp(QString raiz, QHash<QString, QString> cuentas, Falla falla, QSslConfiguration tls, QString bitacora)
    : raiz_(std::move(raiz)), cuentas_(std::move(cuentas)), falla_(falla), tls_(std::move(tls)), bitacora_(std::move(bitacora))
{
    // The cast holds because incomingConnection queues nothing but QSslSocket objects.
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* c = nextPendingConnection()) atender(static_cast<QSslSocket*>(c));
    });
}

// Every connection starts in clear and may be turned to TLS later (AUTH TLS, PROT P).
static QSslSocket* socketDe(QTcpServer* servidor, qintptr descriptor)
{
    // The listener is the parent, so deleting a passive listener also deletes the data sockets it
    // accepted.
    auto* s = new QSslSocket(servidor);
    if (!s->setSocketDescriptor(descriptor)) {
        delete s;
        return nullptr;
    }
    return s;
}

void ServidorFtp::incomingConnection(qintptr descriptor)
{
    if (QSslSocket* s = socketDe(this, descriptor)) addPendingConnection(s);
}

void ServidorPasivo::incomingConnection(qintptr descriptor)
{
    if (QSslSocket* s = socketDe(this, descriptor)) addPendingConnection(s);
}

void ServidorFtp::anotar(const QByteArray& texto)
{
    // An empty path turns logging off. Otherwise the file is opened and closed for each entry, so
    // every line is on disk before the next command is handled.
    if (bitacora_.isEmpty()) return;
    QFile f(bitacora_);
    if (f.open(QIODevice::Append)) f.write(texto + '\n');
}

void ServidorFtp::atender(QSslSocket* control)
{
    auto* s = new Sesion;
    s->control = control;
    connect(control, &QTcpSocket::disconnected, control, [control, s] {
        delete s->destino;
        delete s;
        control->deleteLater();
    });
    if (falla_ == Falla::Basura) {
        control->write("hola, esto no es un servidor de archivos\r\n");
        control->disconnectFromHost();
        return;
    }
    control->write("220 ftpstore listo\r\n");
    // One readyRead may bring several commands or half of one. The loop takes whole lines and
    // leaves an unfinished one in the socket's buffer for the next signal.
    connect(control, &QTcpSocket::readyRead, this, [this, control, s] {
        while (control->canReadLine()) linea(s, control->readLine().trimmed());
    });
}

// Judges one path element and lets "/" through, so callers must split on it first, as CWD does, or
// refuse it themselves, as MKD and STOR do.
static bool nombreSeguro(const QString& n)
{
    return !n.isEmpty() && n != QLatin1String(".") && n != QLatin1String("..") && !n.contains(QLatin1Char('\\'));
}

void ServidorFtp::linea(Sesion* s, const QByteArray& texto)
{
    const int sp = texto.indexOf(' ');
    const QByteArray cmd = (sp < 0 ? texto : texto.left(sp)).toUpper();
    const QString arg = sp < 0 ? QString() : QString::fromUtf8(texto.mid(sp + 1));
    anotar(cmd == "PASS" ? QByteArray("PASS ****") : texto);
    auto responder = [s](const QByteArray& r) { s->control->write(r + "\r\n"); };
    const QString home = raiz_ + QLatin1Char('/') + s->usuario;

    if (cmd == "AUTH") {
        const QString modo = arg.trimmed().toUpper();
        if (tls_.isNull() || (modo != QLatin1String("TLS") && modo != QLatin1String("SSL"))) {
            responder("502 AUTH no soportado");
            return;
        }
        responder("234 Continuar con TLS");
        // The 234 reply has to leave in clear before the handshake starts, because the client
        // waits for it to begin its own side.
        s->control->flush();
        // A login made in clear doesn't carry over: the client must send USER and PASS again under
        // TLS.
        s->dentro = false;
        s->control->setSslConfiguration(tls_);
        s->control->startServerEncryption();
    } else if (cmd == "PBSZ") {
        responder(s->control->isEncrypted() ? "200 PBSZ=0" : "503 Primero AUTH");
    } else if (cmd == "PROT") {
        const QString nivel = arg.trimmed().toUpper();
        if (nivel == QLatin1String("C")) {
            s->protegido = false;
            responder("200 Canal de datos en claro");
        } else if (nivel == QLatin1String("P") && s->control->isEncrypted()) {
            s->protegido = true;
            responder("200 Canal de datos protegido");
        } else {
            responder("536 Nivel no soportado");
        }
    } else if (cmd == "USER") {
        s->usuario = arg;
        s->dentro = false;
        responder("331 Clave requerida");
    } else if (cmd == "PASS") {
        // The Login fault refuses every account, even with the right password.
        if (falla_ != Falla::Login && cuentas_.contains(s->usuario) && cuentas_.value(s->usuario) == arg) {
            s->dentro = true;
            s->cwd.clear();
            QDir().mkpath(home);
            responder("230 Bienvenido");
        } else {
            responder("530 Usuario o clave incorrectos");
        }
    } else if (cmd == "QUIT") {
        responder("221 Adios");
        s->control->disconnectFromHost();
    } else if (!s->dentro) {
        // Branches above this one work without a login and those below require it, so a new
        // command's place in the chain decides which rule it gets.
        responder("530 Ingrese primero");
    } else if (cmd == "PWD") {
        responder("257 \"/" + s->cwd.toUtf8() + "\"");
    } else if (cmd == "SYST") {
        responder("215 UNIX Type: L8");
    } else if (cmd == "TYPE") {
        responder(arg.toUpper() == QLatin1String("I") ? "200 Binario" : "504 Solo binario");
    } else if (cmd == "CWD") {
        // A leading "/" starts from the home, anything else from the current folder: with cwd "a",
        // "b/c" gives "a/b/c" and "/b" gives "b". ".." is refused by nombreSeguro, so a client
        // goes up by giving an absolute path.
        QString destino = arg.startsWith(QLatin1Char('/')) ? arg.mid(1) : (s->cwd.isEmpty() ? arg : s->cwd + QLatin1Char('/') + arg);
        if (arg == QLatin1String("/")) destino.clear();
        const QStringList partes = destino.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        bool ok = std::all_of(partes.begin(), partes.end(), nombreSeguro);
        if (ok && QFileInfo(home + QLatin1Char('/') + destino).isDir()) {
            // Joining the parts again drops doubled and trailing slashes, so "a//b/" is kept as
            // "a/b".
            s->cwd = partes.join(QLatin1Char('/'));
            responder("250 Carpeta cambiada");
        } else {
            responder("550 No existe la carpeta");
        }
    } else if (cmd == "MKD") {
        if (!nombreSeguro(arg) || arg.contains(QLatin1Char('/'))) {
            responder("550 Nombre no permitido");
        } else if (QDir(home + QLatin1Char('/') + s->cwd).mkdir(arg)) {
            responder("257 \"" + arg.toUtf8() + "\" creada");
        } else {
            responder("550 No se pudo crear");
        }
    } else if (cmd == "PASV" || cmd == "EPSV") {
        // One listener per session: a new request closes the old one, and its data sockets go too,
        // which empties datos.
        delete s->pasivo;
        s->pasivo = new ServidorPasivo(s->control);
        // Port 0 lets the system choose a free port, read back below for the reply.
        s->pasivo->listen(QHostAddress::LocalHost, 0);
        const quint16 p = s->pasivo->serverPort();
        connect(s->pasivo, &QTcpServer::newConnection, s->control, [this, s] {
            auto* d = static_cast<QSslSocket*>(s->pasivo->nextPendingConnection());
            s->datos = d;
            if (s->protegido) {
                d->setSslConfiguration(tls_);
                d->startServerEncryption();
            }
            // The client connected after STOR, so the upload was waiting for this socket. If it
            // connects first, STOR itself starts the reception.
            if (s->esperandoDatos) empezarRecepcion(s);
        });
        // PASV sends the port as two bytes, high one first: 50000 becomes 195,80, since 195 * 256
        // + 80 = 50000.
        if (cmd == "EPSV")
            responder("229 Modo pasivo extendido (|||" + QByteArray::number(p) + "|)");
        else
            responder("227 Modo pasivo (127,0,0,1," + QByteArray::number(p / 256) + "," + QByteArray::number(p % 256) + ")");
    } else if (cmd == "STOR") {
        if (!nombreSeguro(arg) || arg.contains(QLatin1Char('/')) || !s->pasivo) {
            responder("553 Nombre no permitido");
            return;
        }
        if (falla_ == Falla::Colgar) return;   // never answers
        s->final = home + QLatin1Char('/') + (s->cwd.isEmpty() ? QString() : s->cwd + QLatin1Char('/')) + arg;
        // Data goes to a ".parcial" file beside the target, so an existing file keeps its contents
        // until the new one has arrived whole.
        s->destino = new QFile(s->final + QStringLiteral(".parcial"));
        if (!s->destino->open(QIODevice::WriteOnly)) {
            delete s->destino;
            s->destino = nullptr;
            responder("550 No se pudo escribir");
            return;
        }
        s->recibidos = 0;
        responder("150 Enviando datos");
        s->esperandoDatos = true;
        if (s->datos) empezarRecepcion(s);
    } else if (cmd == "NOOP") {
        responder("200 Bien");
    } else {
        responder("502 Comando no soportado");
    }
}

void ServidorFtp::empezarRecepcion(Sesion* s)
{
    s->esperandoDatos = false;
    QTcpSocket* d = s->datos;
    auto leer = [this, s, d] {
        // A null destino means the transfer has already ended. Signals that arrive after that must
        // do nothing.
        if (!s->destino) return;
        const QByteArray b = d->readAll();
        s->destino->write(b);
        s->recibidos += b.size();
        // The byte check keeps the fault from firing on an empty read, so the cut comes after some
        // data has been received.
        if (falla_ == Falla::Corte && s->recibidos > 0) {
            // Half way: the data channel drops and the upload is not kept.
            s->destino->remove();
            delete s->destino;
            s->destino = nullptr;
            // abort emits disconnected at once, which runs leer and terminarRecepcion again.
            // destino must already be null here, or a second reply would be sent.
            d->abort();
            s->control->write("426 Conexion cerrada; transferencia abortada\r\n");
        }
    };
    connect(d, &QTcpSocket::readyRead, s->control, leer);
    // A channel that ends in anything but the client's close was cut: nothing of it is kept.
    s->cortada = false;
    // In FTP the client marks the end of an upload by closing the data channel, so Qt's
    // RemoteHostClosedError is the normal finish.
    connect(d, &QAbstractSocket::errorOccurred, s->control, [s](QAbstractSocket::SocketError e) {
        if (e != QAbstractSocket::RemoteHostClosedError) s->cortada = true;
    });
    connect(d, &QTcpSocket::disconnected, s->control, [this, s, leer] {
        // Takes the bytes still in the buffer before the file is closed.
        leer();
        terminarRecepcion(s);
    });
    // Data may have arrived before readyRead was connected, and no new signal would announce it. A
    // short upload may even be closed already, so the state check below finishes it without
    // waiting for disconnected.
    leer();
    if (d->state() != QAbstractSocket::ConnectedState) terminarRecepcion(s);
}

void ServidorFtp::terminarRecepcion(Sesion* s)
{
    // May be reached more than once for one upload; the first call clears destino and later ones
    // return here.
    if (!s->destino) return;
    s->destino->close();
    if (s->cortada) {
        s->destino->remove();
        delete s->destino;
        s->destino = nullptr;
        anotar("CORTADO " + QByteArray::number(s->recibidos));
        s->control->write("426 Conexion cortada; transferencia abortada\r\n");
        return;
    }
    // QFile::rename doesn't replace an existing file, so an earlier upload of the same name has to
    // go first.
    QFile::remove(s->final);
    const bool ok = s->destino->rename(s->final);
    delete s->destino;
    s->destino = nullptr;
    anotar("GUARDADO " + QByteArray::number(s->recibidos));
    s->control->write(ok ? "226 Transferencia completa\r\n" : "451 No se pudo guardar\r\n");
}
