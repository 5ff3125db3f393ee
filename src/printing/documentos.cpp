/*
 * Downloads the PDF documents of an order and prints them one after another. Each public print
 * function runs a query and gives imprimirTodos a function that turns a row into an address and a
 * file name. imprimirTodos collects the whole list first and then passes each entry to
 * imprimirDocumento, which downloads, checks, prints and deletes the file.
 */
#include "printing/documentos.h"

#include "base/rutas.h"
#include "base/globales.h"
#include "db/statement.h"
#include "platform/descargas.h"
#include "print/pdfprint.h"
#include "shell/conexion.h"
#include "ui/messages.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace DocumentosFactura {

namespace {

// Slashes are encoded too, so a value cannot add a level to the path: "A/B" becomes "A%2FB".
QString segmento(const QString& parte)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(parte));
}

QString base(const QString& xhttp)
{
    QString b = xhttp.trimmed();
    if (!b.contains(QStringLiteral("://")))
        b.prepend(QStringLiteral("http://"));
    while (b.endsWith(QLatin1Char('/')))
        b.chop(1);
    return b;
}

// Looks at the first five bytes, not the extension, so an error page saved under a .pdf name is
// rejected. A file that cannot be opened counts as not a PDF.
bool esPdf(const QString& archivo)
{
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
}

struct Documento {
    QString url;
    QString nombre;   // as the statement names it
};

// Download, print every page on the default printer, delete once printed; the next file goes on
// whatever happened to this one.
void imprimirDocumento(const QString& carpeta, const Documento& d)
{
    const QString local = ArchivoLocal(carpeta, d.nombre);
    // The order of the tests matters: nothing is downloaded without a local name, and the content
    // is checked only after the download succeeded.
    if (local.isEmpty() || !www::DescargarArchivo(d.url, local) || !esPdf(local)) {
        if (!local.isEmpty())
            QFile::remove(local);
        Funciones::MostrarError(QStringLiteral("No se pudo descargar ") + d.nombre);
        return;
    }
    print::PdfPrint pdf;
    if (!pdf.OpenFile(local)) {
        QFile::remove(local);
        Funciones::MostrarError(QStringLiteral("No se pudo descargar ") + d.nombre);
        return;
    }
    const QString impresora = print::PdfPrint::DefaultPrinterName();
    // The file is deleted only when PrintRange returns 1; after any other result it stays in the
    // download folder.
    if (pdf.PrintRange(impresora, 1, pdf.PageCount(), QFileInfo(local).fileName()) == 1)
        QFile::remove(local);
}

template <class Fila>
void imprimirTodos(const db::Statement& sentencia, Fila documento)
{
    const QString carpeta = CarpetaDescargas();
    QDir().mkpath(carpeta);
    db::RecordSet rs;
    if (!Funciones::Consultar(sentencia, rs))
        return;
    // The rows are copied out first, so the record set is no longer needed during the slow
    // downloads and printing.
    QList<Documento> docs;
    for (rs.moveFirst(); !rs.eof(); rs.next())
        docs << documento(rs);
    for (const Documento& d : docs)
        imprimirDocumento(carpeta, d);
}

}  // namespace

QString CarpetaDescargas()
{
    return QDir(Funciones::CarpetaPrograma()).filePath(QStringLiteral("PrePrints"));
}

QString DireccionCertificado(const QString& xhttp, const QString& idLote, const QString& archivo)
{
    return base(xhttp) + QStringLiteral("/certis/") + segmento(idLote) + QLatin1Char('/') + segmento(archivo);
}

QString DireccionOrdenCompra(const QString& xhttp, const QString& idAgencia, const QString& serie, int numero,
                             const QString& idTabla)
{
    // Series and number form a single path part: series A, number 15 and table id 7 end in
    // "A-15/7.pdf".
    return base(xhttp) + QStringLiteral("/ftpPedidos/") + segmento(idAgencia) + QLatin1Char('/')
           + segmento(serie + QLatin1Char('-') + QString::number(numero)) + QLatin1Char('/') + segmento(idTabla + QStringLiteral(".pdf"));
}

QString ArchivoLocal(const QString& carpeta, const QString& archivo)
{
    // Only the last part of the name: no folder of the data is ever followed.
    QString nombre = archivo;
    // Backslashes are converted first so that Windows paths split as well: "lotes\2\a.pdf" gives
    // "a.pdf". A name ending in a slash leaves nothing and returns empty.
    nombre.replace(QLatin1Char('\\'), QLatin1Char('/'));
    nombre = nombre.section(QLatin1Char('/'), -1).trimmed();
    if (nombre.isEmpty() || nombre == QLatin1String(".") || nombre == QLatin1String(".."))
        return {};
    return QDir(carpeta).filePath(nombre);
}

void ImprimirCertificados(const QString& serie, int numero)
{
    const auto st = db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("05"))
                        .text(QStringLiteral("Serie"), serie)
                        .integer(QStringLiteral("Numero"), numero);
    imprimirTodos(st, [](const db::RecordSet& rs) {
        const QString lote = rs.text(QStringLiteral("IdLote"));
        const QString archivo = rs.text(QStringLiteral("Archivo"));
        return Documento{DireccionCertificado(Sesion::gXHttp, lote, archivo), archivo};
    });
}

void ImprimirOrdenCompra(const QString& serie, int numero)
{
    const auto st = db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("06"))
                        .text(QStringLiteral("Serie"), serie)
                        .integer(QStringLiteral("Numero"), numero);
    // Capturing by reference works because imprimirTodos calls the function before it returns. The
    // name uses the same id and extension as the end of the address.
    imprimirTodos(st, [&](const db::RecordSet& rs) {
        const QString id = rs.text(QStringLiteral("IdTabla"));
        return Documento{DireccionOrdenCompra(Sesion::gXHttp, Sesion::gIdAgencia, serie, numero, id), id + QStringLiteral(".pdf")};
    });
}

}  // namespace DocumentosFactura
