/*
 * Reads one document's header, fills the layout of its kind and sends it to one of three outlets:
 * a PDF file, a preview or the full set of paper copies. The three public print calls differ only
 * in the kind they pass to imprimir, which works in a fixed order: header query, captions and QR
 * picture, row source, then the run that lays the pages out. FirmarEImprimirDTE is a separate way
 * in: it hands the document to the print service and touches no layout itself.
 */
#include "printing/formatos_dte.h"

#include "base/fechas.h"
#include "base/ini.h"
#include "base/letras.h"
#include "base/globales.h"
#include "db/recordset.h"
#include "db/statement.h"
#include "printing/impresion.h"
#include "printing/tablaformatos.h"
#include "layouts/arsvdte.h"
#include "layouts/comun.h"
#include "print/codes.h"
#include "print/format.h"
#include "print/report/output.h"
#include "shell/conexion.h"
#include "shell/servidor.h"
#include "shell/sesion.h"
#include "shell/zcommon.h"
#include "ui/messages.h"

#include <QDir>
#include <QUrl>
#include <QUrlQuery>

using print::report::Report;

namespace FormatosFacturas {

namespace {

const QString kFormatoImpresion = QStringLiteral("dd-MMM-yyyy HH:MM:SS AMPM");

enum class Formato { CreditoFiscal, Factura, Exportacion };

// Header values copied out of the first row, so the captions are built from this and not from the
// record set.
struct Encabezado {
    QDateTime fecha;
    QString idDocumento, tNombre, razonSocial, usuario, estado;
    base::Decimal monto;   // PAGAR, or TOTAL of an export
    QDate vence;
};

// Export documents are read with option 24, the other two kinds with option 9. The header query
// and the layout's row source both come from here, so they always ask for the same document.
db::Statement sentencia(Formato f, const QString& serie, int numero)
{
    return db::Statement::opcion(QStringLiteral("xopGetFESalvador"), f == Formato::Exportacion ? 24 : 9)
        .text(QStringLiteral("Serie"), serie)
        .integer(QStringLiteral("Numero"), numero);
}

QString letras(const base::Decimal& monto)
{
    return Funciones::MontoEnLetras(monto);
}

void imprimir(Formato formato, const QString& serie, int numero, double cobrado, const QString& carpetaPDF)
{
    // Only exactly 1 asks for the paper copies; 0, 0.5 or 2 all lead to the preview. A PDF folder
    // is tested first and wins over either, though this flag still decides the lblOActual stamp.
    const bool todas = cobrado == 1;
    const QString impresora = Funciones::LeerIni(Sesion::gRutaIni, serie, QStringLiteral("PRNFACTURAS"), QString());
    const QString ambiente = Funciones::LeerParametro(QStringLiteral("FESVAmbiente")).trimmed();

    db::RecordSet rs;
    // A failed query ends the call here, while a query that succeeds with no rows names the
    // document in an error box. Nothing has been set on a layout yet in either case.
    if (!Funciones::Consultar(sentencia(formato, serie, numero), rs)) return;
    if (rs.eof()) {
        Funciones::MostrarError(QStringLiteral("No se encontro el documento %1-%2 para imprimir").arg(serie).arg(numero));
        return;
    }
    Encabezado e;
    e.fecha = rs.field(QStringLiteral("Fecha")).toDateTime();
    e.idDocumento = rs.text(QStringLiteral("IdDocumento"));
    e.tNombre = rs.text(QStringLiteral("tNombre"));
    e.razonSocial = rs.text(QStringLiteral("RAZONSOCIAL"));
    e.usuario = rs.text(QStringLiteral("Usuario"));
    e.estado = rs.text(QStringLiteral("Estado"));
    e.vence = rs.field(QStringLiteral("VENCE")).toDate();
    // The amount column depends on the kind, and this one value feeds both the amount in words and
    // the promissory text.
    e.monto = rs.field(formato == Formato::Exportacion ? QStringLiteral("TOTAL") : QStringLiteral("PAGAR")).toDecimal();

    std::shared_ptr<Report> r;
    switch (formato) {
    case Formato::CreditoFiscal: r = print::report::Instance<layouts::arSVDTECreditoFiscal>(); break;
    case Formato::Factura: r = print::report::Instance<layouts::arSVDTEFactura>(); break;
    case Formato::Exportacion: r = print::report::Instance<layouts::arSVDTEExport>(); break;
    }

    const QString host = Funciones::LeerParametro(QStringLiteral("FESVConsultaPublica")).trimmed();
    r->control(QStringLiteral("QRCode")).picture = ImagenQRDTE(TextoQRDTE(host, ambiente, e.idDocumento, e.fecha));
    const QString enLetras = letras(e.monto);
    r->control(QStringLiteral("lLetras")).caption = QStringLiteral("SON: ") + enLetras + QStringLiteral(" DOLARES");
    if (formato == Formato::CreditoFiscal) {
        // The promissory note exists only on the tax-credit layout. It repeats the same amount in
        // words as lLetras, so both texts must keep using enLetras.
        r->control(QStringLiteral("lPagare")).caption =
            QStringLiteral("YO, ") + e.tNombre + QStringLiteral(" PAGARE EN ESTA CIUDAD, A LA ORDEN DE ") + e.razonSocial
            + QStringLiteral(" POR MERCADERIAS Y/O SERVICIOS RECIBIDOS EN ESTA FECHA, LA CANTIDAD DE ") + enLetras
            + QStringLiteral(" DOLARES, EL DIA ") + Funciones::FechaLarga(e.vence).toUpper()
            + QStringLiteral(" SEGUN EL CREDITO FISCAL PRESENTE, EN CASO DE MORA RECONOCERE EL COBRO DE 2% DE INTERES MENSUAL");
        // The document's one date column serves as the document date too.
        r->control(QStringLiteral("lFechaPagare")).caption = QStringLiteral("SAN SALVADOR, ") + Funciones::FechaLarga(e.fecha.date()).toUpper();
    }
    const QString inicial = e.usuario + QStringLiteral("  ") + print::format(e.fecha, kFormatoImpresion);
    r->control(QStringLiteral("lblOInicial")).caption = inicial;
    // When every copy is printed, both stamps show the document's own user and time. Otherwise the
    // second stamp shows who is looking now and the server's time, which tells a later view from
    // the original issue.
    r->control(QStringLiteral("lblOActual")).caption =
        todas ? inicial : Sesion::gIdUsuario + QStringLiteral("  ") + print::format(Funciones::FechaServidor(), kFormatoImpresion);
    // State "A" puts the annulled seal across the page. The other branch assigns an empty image,
    // so the watermark is set on every call and never depends on what the layout held before.
    r->watermark = e.estado == QLatin1String("A") ? zCommon::SelloAnulado() : QImage();
    layouts::LlenarComunes(*r);
    if (formato != Formato::Exportacion) {
        r->control(QStringLiteral("lblWeb")).caption = Funciones::LeerParametro(QStringLiteral("sysWeb"));
        r->control(QStringLiteral("lblMail")).caption = Funciones::LeerParametro(QStringLiteral("sysMail"));
    }
    r->setSource(layouts::Fuente(sentencia(formato, serie, numero)));

    // The folder branch comes before the preview and the printer and always returns, so a PDF
    // request never reaches paper. The copy legend is blanked because the file is not one of the
    // numbered copies.
    if (!carpetaPDF.isEmpty()) {
        r->control(QStringLiteral("lblOriginal")).caption.clear();
        const QString nombre = serie + QLatin1Char('-') + QString::number(numero);
        if (!r->run() || !print::report::exportPdf(r->pages(), QDir(carpetaPDF).filePath(nombre + QStringLiteral(".pdf")), nombre))
            Funciones::MostrarError(QStringLiteral("No se logro escribir el documento %1 en %2").arg(nombre, carpetaPDF));
        return;
    }
    if (!todas) {
        r->control(QStringLiteral("lblOriginal")).caption.clear();
        r->run();
        r->show();
        return;
    }
    // Exports go out in three copies and the other two kinds in four; the third copy's legend
    // differs as well, going to accounting for an export and to the client otherwise.
    QStringList copias{QStringLiteral("ORIGINAL - CLIENTE"), QStringLiteral("DUPLICADO - EMISOR")};
    if (formato == Formato::Exportacion)
        copias << QStringLiteral("TRIPLICADO - CONTABILIDAD");
    else
        copias << QStringLiteral("TRIPLICADO - CLIENTE") << QStringLiteral("CUADRUPLICADO - ARCHIVO");
    // The layout is run again for each copy because the legend is part of the laid-out page. The
    // first failure names its copy and stops the loop; copies already sent to the printer stay
    // printed.
    for (const QString& copia : copias) {
        r->control(QStringLiteral("lblOriginal")).caption = copia;
        if (!r->run() || !print::report::printPages(*r, impresora)) {
            Funciones::MostrarError(QStringLiteral("No se logro imprimir el documento %1-%2 (%3)").arg(serie).arg(numero).arg(copia));
            return;
        }
    }
}

}  // namespace

// The host must come bare, since the scheme and the path are added here. The values go through
// QUrlQuery so that reserved characters are encoded, and the date drops its time: 5 March 2024 at
// 14:30 becomes fechaEmi=2024-03-05.
QString TextoQRDTE(const QString& host, const QString& ambiente, const QString& idDocumento, const QDateTime& fecha)
{
    QUrlQuery consulta;
    consulta.addQueryItem(QStringLiteral("ambiente"), ambiente);
    consulta.addQueryItem(QStringLiteral("codGen"), idDocumento);
    consulta.addQueryItem(QStringLiteral("fechaEmi"), fecha.toString(QStringLiteral("yyyy-MM-dd")));
    return QStringLiteral("https://") + host + QStringLiteral("/consultaPublica?") + consulta.toString(QUrl::FullyEncoded);
}

QImage ImagenQRDTE(const QString& texto)
{
    const QImage modulos = print::qrImage(texto, print::QrLevel::L, 3);
    if (modulos.isNull()) return {};
    // Scaling by a whole factor without smoothing keeps the module edges sharp for scanners. A
    // code of 41 modules with 3 quiet modules on each side is 47 wide and becomes 235 pixels.
    return modulos.scaled(modulos.size() * 5, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void ImprimirFormato40(const QString& serie, int numero, double cobrado, const QString& carpetaPDF)
{
    imprimir(Formato::CreditoFiscal, serie, numero, cobrado, carpetaPDF);
}

void ImprimirFormato41(const QString& serie, int numero, double cobrado, const QString& carpetaPDF)
{
    imprimir(Formato::Factura, serie, numero, cobrado, carpetaPDF);
}

void ImprimirFormato42(const QString& serie, int numero, double cobrado, const QString& carpetaPDF)
{
    imprimir(Formato::Exportacion, serie, numero, cobrado, carpetaPDF);
}

// True means only that the format is one of these documents and was handed to the print service;
// it does not say that signing or printing succeeded. False means nothing was done, so the caller
// can go on with its own printing.
bool FirmarEImprimirDTE(int formato, const QString& serie, int numero, double cobrado, const QString& carpetaPDF)
{
    if (!Impresion::EsDocumentoDte(formato)) return false;
    Impresion::Contexto c;
    c.situacion = Impresion::Situacion::PostVenta;
    c.cobrado = base::Decimal::deDouble(cobrado);
    c.carpetaPDF = carpetaPDF;
    Impresion::Imprimir({serie, numero, formato}, c);
    return true;
}

}  // namespace FormatosFacturas
