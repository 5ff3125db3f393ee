/*
 * Prints credit and debit notes in four report designs through one routine, `imprimir`; the small
 * functions at the end only pick the design and the watermark rule. `imprimir` reads the note's
 * record, then makes the QR code and the amount in words, and leaves if either cannot be had. Only
 * after that does it take the report object, fill its controls, run it and send the pages to the
 * printer. Because those checks come first, a refused note leaves the report as it was.
 */
#include "reprint/notasfel.h"

#include "base/ini.h"
#include "base/letras.h"
#include "base/globales.h"
#include "db/recordset.h"
#include "db/statement.h"
#include "layouts/qrfel.h"
#include "print/format.h"
#include "print/report/output.h"
#include "reprint/arncnd.h"
#include "shell/conexion.h"
#include "shell/zcommon.h"
#include "ui/messages.h"

using print::report::Instance;
using print::report::Report;

namespace reprint {

namespace {

// Sandrel and KOLT print the note's lines, JW and Ostrel a single value with the data of the
// invoice it refers to; `imprimir` chooses its query and its captions by that split.
enum class Diseno { Sandrel, KOLT, JW, Ostrel };
// NoSeToca leaves the report's watermark as it stands, PorEstado sets or clears it by the note's
// Estado, and Ninguna clears it.
enum class MarcaAgua { NoSeToca, PorEstado, Ninguna };

const QString kFecha = QStringLiteral("dd-MMM-yyyy");
const QString kFechaHora = QStringLiteral("dd-MMM-yyyy HH:MM:SS AMPM");

// A new Diseno value needs its own case here: the last return gives an empty pointer, and
// `imprimir` uses the result without testing it.
std::shared_ptr<Report> diseno(Diseno d)
{
    switch (d) {
    case Diseno::Sandrel: return Instance<arNCNDSandrel>();
    case Diseno::KOLT: return Instance<arNCNDKOLT>();
    case Diseno::JW: return Instance<arNCNDJW>();
    case Diseno::Ostrel: return Instance<arNCNDOstrel>();
    }
    return {};
}

// Puts a value in the customer's copy and in the file copy (whose control may carry a name of its own).
void ambas(Report& r, const QString& nombre, const QString& valor, const QString& nombreCopia = QString())
{
    r.control(nombre).caption = valor;
    // Without a third name the copy's control is the first name plus "2": "tNit" also fills
    // "tNit2".
    r.control(nombreCopia.isEmpty() ? nombre + QLatin1Char('2') : nombreCopia).caption = valor;
}

// The picture form takes no other name for the copy, so a design must call its second control by
// the first one's name plus "2".
void ambas(Report& r, const QString& nombre, const QImage& imagen)
{
    r.control(nombre).picture = imagen;
    r.control(nombre + QLatin1Char('2')).picture = imagen;
}

// The value is trimmed before the test, so an entry of blanks counts as unset and the search goes
// on to [FAC]. An empty series skips the first lookup.
QString impresoraDeFacturas(const QString& serie)
{
    QString impresora;
    if (!serie.isEmpty()) impresora = Funciones::LeerIni(Sesion::gRutaIni, serie, QStringLiteral("PRNFACTURAS"), QString()).trimmed();
    if (impresora.isEmpty()) impresora = Funciones::LeerIni(Sesion::gRutaIni, QStringLiteral("FAC"), QStringLiteral("PRNFACTURAS"), QString()).trimmed();
    return impresora;
}

bool imprimir(Diseno d, int idNcr, MarcaAgua marca)
{
    // This one flag selects the query and, further down, the set of controls to fill; the two must
    // agree, since the single-value branch reads columns such as Descripcion and CaeFactura.
    const bool conLineas = d == Diseno::Sandrel || d == Diseno::KOLT;
    db::RecordSet rs;
    if (!Funciones::Consultar(db::Statement::opcion(QStringLiteral("xopGetFacturas2020"), conLineas ? QStringLiteral("03") : QStringLiteral("11"))
                                  .integer(QStringLiteral("IdNCR"), idNcr),
                              rs))
        return false;
    if (rs.eof()) {
        Funciones::MostrarError(QStringLiteral("No se encontro la nota %1 para imprimir").arg(idNcr));
        return false;
    }
    const QString referencia = rs.text(QStringLiteral("Referencia"));
    // Made for this note alone: a code that cannot be made prints nothing rather than another's.
    const QImage qr = layouts::ImagenQRFel(layouts::TextoQRFel(rs.text(QStringLiteral("Cae"))));
    if (qr.isNull()) {
        Funciones::MostrarError(QStringLiteral("No se pudo generar el codigo QR de la nota %1, no se imprimio").arg(referencia));
        return false;
    }
    base::Decimal total = rs.field(QStringLiteral("Total")).toDecimal();
    QString enLetras;
    // The words are made before any control is written, so an amount outside the range that can be
    // spelled ends the print here with a message.
    try {
        enLetras = Funciones::MontoEnLetras(total);
    } catch (const Funciones::MontoFueraDeRango&) {
        Funciones::MostrarError(QStringLiteral("El valor de la nota %1 no se puede escribir en letras, no se imprimio").arg(referencia));
        return false;
    }

    std::shared_ptr<Report> r = diseno(d);
    const QString documento = rs.text(QStringLiteral("eDocumento"));
    const QString monto = print::format(rs.field(QStringLiteral("Total")).toDecimal(), QStringLiteral("##,##0.00"));
    // The line designs need only the document type and the total here. The other two also show the
    // client, the description and the invoice the note refers to. KOLT's second total is called
    // lTotal2, hence the explicit name.
    if (conLineas) {
        ambas(*r, QStringLiteral("lDocumentoTipo"), documento);
        ambas(*r, QStringLiteral("tTotal"), monto, d == Diseno::KOLT ? QStringLiteral("lTotal2") : QString());
    } else {
        ambas(*r, QStringLiteral("lDocumentoTipo"), documento + QString::fromUtf8(" ELECTRÓNICA"));
        ambas(*r, QStringLiteral("lDocumentoTitulo"), QStringLiteral("DATOS DE ") + documento);
        ambas(*r, QStringLiteral("corpNit"), QStringLiteral("NIT: ") + rs.text(QStringLiteral("corpNIT")));
        ambas(*r, QStringLiteral("IdCliente"), rs.text(QStringLiteral("IdCliente")));
        ambas(*r, QStringLiteral("tDescripcion"), rs.text(QStringLiteral("Descripcion")));
        // With Signo "Q" and a Total of 1234.5 this gives "Q. 1,234.50", shown both as the value
        // and as the total.
        const QString valor = rs.text(QStringLiteral("Signo")) + QStringLiteral(". ") + monto;
        ambas(*r, QStringLiteral("tValor"), valor);
        ambas(*r, QStringLiteral("tTotal"), valor);
        ambas(*r, QStringLiteral("fSerie"), rs.text(QStringLiteral("FelSerie")));
        ambas(*r, QStringLiteral("fNumero"), rs.text(QStringLiteral("FelNumero")));
        ambas(*r, QStringLiteral("fFecha"), print::format(rs.field(QStringLiteral("FechaFactura")).toDateTime(), kFecha));
        ambas(*r, QStringLiteral("fCae"), rs.text(QStringLiteral("CaeFactura")));
    }
    // In this list the control and the column share one name. A field can join it only if the
    // design also has the control ending in "2".
    for (const char* c : {"RazonSocial", "NombreComercial", "Direccion", "tNombre", "tNit", "tDireccion", "tTelefono", "Referencia"})
        ambas(*r, QLatin1String(c), rs.text(QLatin1String(c)));
    ambas(*r, QStringLiteral("Serie"), rs.text(QStringLiteral("eSerie")));
    ambas(*r, QStringLiteral("Numero"), rs.text(QStringLiteral("eNumero")));
    ambas(*r, QStringLiteral("Autorizacion"), rs.text(QStringLiteral("Cae")));
    ambas(*r, QStringLiteral("tFecha"), print::format(rs.field(QStringLiteral("tFecha")).toDateTime(), kFecha));
    ambas(*r, QStringLiteral("tTotalLetras"), enLetras);
    ambas(*r, QStringLiteral("tHechoPor"), rs.text(QStringLiteral("IdUsuario")));
    ambas(*r, QStringLiteral("fCertificacion"), print::format(rs.field(QStringLiteral("fCertificacion")).toDateTime(), kFechaHora),
          d == Diseno::KOLT ? QStringLiteral("Label52") : QString());
    // Without a telephone number the label is blanked, so the prefix does not print alone.
    ambas(*r, QStringLiteral("lTelefonos"), Sesion::gTel.isEmpty() ? QString() : QStringLiteral("TELEFONOS: ") + Sesion::gTel);
    ambas(*r, QStringLiteral("lWeb"), Sesion::gWeb);
    ambas(*r, QStringLiteral("lMail"), Sesion::gMailEmpresa);
    // The line subreports read the note named here when the report starts.
    r->control(QStringLiteral("NumeroF")).caption = QString::number(idNcr);
    ambas(*r, QStringLiteral("QRCode"), qr);
    ambas(*r, QStringLiteral("LogCorp"), zCommon::Logo().toImage());
    // PorEstado also writes an empty image when the Estado is not "A", so a stamp left on the
    // report by an earlier cancelled note cannot show on this one. NoSeToca passes both branches.
    if (marca == MarcaAgua::PorEstado)
        r->watermark = rs.text(QStringLiteral("Estado")) == QLatin1String("A") ? zCommon::SelloAnulado() : QImage();
    else if (marca == MarcaAgua::Ninguna)
        r->watermark = QImage();

    // The order matters: `run` builds the pages and `printPages` sends them, and a failed run
    // never reaches the printer. The printer is looked up by the series of the invoice, not of the
    // note.
    if (!r->run() || !print::report::printPages(*r, impresoraDeFacturas(rs.text(QStringLiteral("SerieFactura"))))) {
        Funciones::MostrarError(QStringLiteral("No se logro imprimir la nota %1").arg(referencia));
        return false;
    }
    return true;
}

}  // namespace

namespace NotasCredito {
bool FelNCNDYK(int idNcr) { return imprimir(Diseno::Sandrel, idNcr, MarcaAgua::NoSeToca); }
bool FelNCNDGZ(int idNcr) { return imprimir(Diseno::KOLT, idNcr, MarcaAgua::NoSeToca); }
bool FelNCNDJW(int idNcr) { return imprimir(Diseno::JW, idNcr, MarcaAgua::PorEstado); }
bool FelNCNDOstrel(int idNcr) { return imprimir(Diseno::Ostrel, idNcr, MarcaAgua::NoSeToca); }
}  // namespace NotasCredito

namespace Refacturaciones {
bool FelNCNDYK(int idNcr) { return imprimir(Diseno::Sandrel, idNcr, MarcaAgua::NoSeToca); }
bool FelNCNDGZ(int idNcr) { return imprimir(Diseno::KOLT, idNcr, MarcaAgua::NoSeToca); }
bool FelNCNDJW(int idNcr) { return imprimir(Diseno::JW, idNcr, MarcaAgua::Ninguna); }
}  // namespace Refacturaciones

}  // namespace reprint
