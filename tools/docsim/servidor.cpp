/*
 * Answers HTTP GET requests with files from one folder, one request per connection.
 * incomingConnection gathers the bytes of a socket until the headers are complete and passes them
 * to responder, which turns the path into a file name and returns the whole answer, headers and
 * body. responder also says whether the answer must be cut short, and the cut is made just before
 * writing. pdfMinimo builds the stand-by document when missing PDFs are to be generated.
 */
#include "servidor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>
#include <QUrl>

namespace {

// The length is taken from the full body, which is what lets a later cut leave fewer bytes than
// the headers announce.
QByteArray respuesta(int codigo, const QByteArray& texto, const QByteArray& cuerpo, const QByteArray& tipo)
{
    return "HTTP/1.1 " + QByteArray::number(codigo) + ' ' + texto + "\r\nContent-Type: " + tipo
           + "\r\nContent-Length: " + QByteArray::number(cuerpo.size()) + "\r\nConnection: close\r\n\r\n" + cuerpo;
}

QByteArray noEncontrado()
{
    return respuesta(404, "Not Found", "no existe\n", "text/plain");
}

}  // namespace

QByteArray ServidorDocumentos::pdfMinimo(const QString& texto)
{
    QString limpio = texto;
    // The backslash goes first; done later, it would double those added before the parentheses.
    // "a(b" becomes "a\(b".
    limpio.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('('), QStringLiteral("\\(")).replace(QLatin1Char(')'), QStringLiteral("\\)"));
    const QByteArray contenido = "BT /F1 18 Tf 72 720 Td (" + limpio.toLatin1() + ") Tj ET";
    // Position in this list plus one is the object's number, and the references such as "4 0 R"
    // are written by hand, so inserting or moving an entry means renumbering them.
    const QList<QByteArray> objetos = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(contenido.size()) + " >>\nstream\n" + contenido + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> posiciones;
    for (int i = 0; i < objetos.size(); ++i) {
        // The offset is noted before the object is added, as the table needs where it begins: 9
        // for the first, right after the header line.
        posiciones << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // Six entries for five objects, because entry 0, the free one, is counted too.
    pdf += "xref\n0 " + QByteArray::number(objetos.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype p : posiciones)
        pdf += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objetos.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

QByteArray ServidorDocumentos::responder(const QByteArray& solicitud, bool& cortar) const
{
    cortar = false;
    // "GET /a/b.pdf HTTP/1.1" splits into three parts and the second is the path. The caller waits
    // for the blank line, so a first line end is there to be found.
    const QList<QByteArray> linea = solicitud.left(solicitud.indexOf("\r\n")).split(' ');
    if (linea.size() < 2 || linea[0] != "GET")
        return respuesta(405, "Method Not Allowed", "", "text/plain");
    const QString ruta = QUrl::fromPercentEncoding(linea[1].split('?').first());
    // Each part decoded on its own; a part that decodes to a folder step is a file name as it was sent.
    QStringList partes;
    for (const QByteArray& crudo : linea[1].split('?').first().split('/')) {
        // Leading and doubled slashes add nothing: "/a//b" and "/a/b" name the same file.
        if (crudo.isEmpty())
            continue;
        const QString parte = QUrl::fromPercentEncoding(crudo);
        const bool paso = parte == QLatin1String("..") || parte == QLatin1String(".") || parte.contains(QLatin1Char('/'))
                          || parte.contains(QLatin1Char('\\'));
        // "a%2Fb.pdf" would decode to two steps, so it stays the single name "a%2Fb.pdf". A plain
        // ".." reads the same either way and is answered 404 below.
        partes << (paso ? QString::fromLatin1(crudo) : parte);
    }
    // Nothing outside the served folder.
    if (partes.isEmpty() || partes.contains(QStringLiteral("..")) || partes.contains(QStringLiteral(".")))
        return noEncontrado();
    const QString archivo = QDir(raiz_).filePath(partes.join(QLatin1Char('/')));
    QFile f(archivo);
    if (QFileInfo(archivo).isFile() && f.open(QIODevice::ReadOnly)) {
        cortar = QFileInfo::exists(archivo + QStringLiteral(".cortar"));
        return respuesta(200, "OK", f.readAll(), "application/pdf");
    }
    // The first part of the path is left out of the text: "/docs/x/1.pdf" gives "Documento
    // x/1.pdf".
    if (generar_ && ruta.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return respuesta(200, "OK", pdfMinimo(QStringLiteral("Documento ") + partes.mid(1).join(QLatin1Char('/'))), "application/pdf");
    return noEncontrado();
}

void ServidorDocumentos::incomingConnection(qintptr descriptor)
{
    auto* s = new QTcpSocket(this);
    s->setSocketDescriptor(descriptor);
    // Shared by both callbacks and kept for as long as the connection, as a request can arrive in
    // several pieces; it is released on disconnection together with the socket.
    auto* recibido = new QByteArray;
    connect(s, &QTcpSocket::disconnected, s, [s, recibido] {
        delete recibido;
        s->deleteLater();
    });
    connect(s, &QTcpSocket::readyRead, s, [this, s, recibido] {
        *recibido += s->readAll();
        if (!recibido->contains("\r\n\r\n"))
            return;
        bool cortar = false;
        QByteArray r = responder(*recibido, cortar);
        recibido->clear();
        // With a body of 1000 bytes the last 500 go; with 7 bytes, 3 go and 4 are sent. The
        // headers stay whole.
        if (cortar)
            r.chop((r.size() - r.indexOf("\r\n\r\n") - 4) / 2);  // half the body never comes
        s->write(r);
        // Qt sends what is still waiting to be written before it closes, so the answer is not lost
        // here.
        s->disconnectFromHost();
    });
}
