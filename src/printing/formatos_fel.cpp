/*
 * Fills one certified invoice's layout and either prints it in sets or, for format 150, writes it
 * to two PDF files. The paper formats share a path: find the printer, read the header with leer,
 * fill the captions, add the design's own texts, run and print each set, then count the invoice's
 * lines for the result. Failed steps throw FalloImpresion instead of returning a code, so the fill
 * and print code runs straight through without checks. Registrar ties each format number to its
 * function for the print service.
 */
#include "printing/formatos_fel.h"

#include "base/fechas.h"
#include "base/ini.h"
#include "base/letras.h"
#include "base/rutas.h"
#include "base/globales.h"
#include "db/recordset.h"
#include "db/statement.h"
#include "layouts/arfacturafel_compania.h"
#include "layouts/comun.h"
#include "layouts/qrfel.h"
#include "print/format.h"
#include "print/report/output.h"
#include "shell/conexion.h"
#include "shell/sesion.h"
#include "shell/zcommon.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using print::report::Report;

namespace FormatosFel {

namespace {

using T = QString;
using Impresion::FalloImpresion;

const T kFecha = T("dd-MMM-yyyy");
const T kFechaHora = T("dd-MMM-yyyy HH:MM:SS AMPM");

// The option picks the header query: "01" for the paper formats, "08" for format 150. Both a
// failed query and an empty result throw, so callers can read columns from the returned set
// without testing for a row.
db::RecordSet leer(const QString& opcion, const QString& serie, int numero)
{
    db::RecordSet rs;
    if (!Funciones::Consultar(db::Statement::opcion(T("xopGetFacturas2020"), opcion).text(T("Serie"), serie).integer(T("Numero"), numero), rs))
        throw FalloImpresion(T("no se pudo leer la factura"));
    if (rs.eof())
        throw FalloImpresion(T("la factura no existe"));
    return rs;
}

QImage codigoQR(const QString& texto)
{
    // Made for this invoice alone: without it the invoice is not printed rather than printed with another's.
    const QImage qr = layouts::ImagenQRFel(texto);
    if (qr.isNull())
        throw FalloImpresion(T("no se pudo generar el codigo QR"));
    return qr;
}

// Rounded to cents first, to match the figure printed beside it with two decimals: 1250.456 is
// written out as 1250.46. An amount too large or otherwise outside the range for words becomes a
// print failure, so no invoice goes out without them.
QString enLetras(const base::Decimal& total)
{
    try {
        return Funciones::MontoEnLetras(total.redondeado(2));
    } catch (const Funciones::MontoFueraDeRango&) {
        throw FalloImpresion(T("el total no se puede escribir en letras"));
    }
}

// Sets a caption only if the design has that control. This lets one header routine serve designs
// with different controls, but a misspelled name is skipped silently too.
void poner(Report& r, const QString& control, const QString& valor)
{
    if (print::report::Control* c = r.findControl(control))
        c->caption = valor;
}

// Thousands separator and two decimals, without a currency sign: 1234.5 gives "1,234.50". Callers
// add the sign where the design wants it.
QString monto(const db::RecordSet& rs, const QString& columna)
{
    return print::format(rs.field(columna).toDecimal(), T("##,##0.00"));
}

using Impresion::Impresora;

// Both keys are looked up in the series' own section of the ini file. For the login's printer the
// key is built from the user id, so user ANA reads "ANA-FacturaRDP"; the series' printer is under
// PRNFACTURAS.
QString impresora(Impresora cual, const QString& serie)
{
    const QString clave = cual == Impresora::Usuario ? Sesion::gIdUsuario + T("-FacturaRDP") : T("PRNFACTURAS");
    return Funciones::LeerIni(Sesion::gRutaIni, serie, clave, QString()).trimmed();
}

// The captions every design of the family takes from the header ('01').
void encabezado(Report& r, const db::RecordSet& rs)
{
    // These controls carry the same name as their column, so one name serves for both. A column
    // whose control is named differently needs its own line below.
    for (const char* c : {"RazonSocial", "NombreComercial", "Direccion", "Referencia", "tNombre", "tNit", "tDireccion", "tTipoPago",
                          "tTelefono", "tVendedor", "tOrden"})
        poner(r, QLatin1String(c), rs.text(QLatin1String(c)));
    poner(r, T("Autorizacion"), rs.text(T("Cae")));
    // The names cross here: the certified series and number (eSerie, eNumero) fill the controls
    // Serie and Numero, while the columns Serie and Numero go to SerieF and NumeroF. Matching them
    // by name would print the internal numbering as the fiscal one.
    poner(r, T("Serie"), rs.text(T("eSerie")));
    poner(r, T("Numero"), rs.text(T("eNumero")));
    poner(r, T("Signo"), rs.text(T("Signo")));
    poner(r, T("SerieF"), rs.text(T("Serie")));
    poner(r, T("NumeroF"), rs.text(T("Numero")));
    poner(r, T("tFecha"), print::format(rs.field(T("tFecha")).toDateTime(), kFecha));
    // A null due date leaves the caption empty instead of formatting an invalid date.
    poner(r, T("tVence"), rs.field(T("tVence")).isNull() ? QString() : print::format(rs.field(T("tVence")).toDate(), kFecha));
    poner(r, T("tTotal"), monto(rs, T("Total")));
    poner(r, T("lTotalMoneda"), T("TOTAL ") + rs.text(T("Signo")) + T("."));
    poner(r, T("tTotalLetras"), enLetras(rs.field(T("Total")).toDecimal()));
    poner(r, T("tHechoPor"), rs.text(T("Usuario")));
    poner(r, T("fCertificacion"), print::format(rs.field(T("fCertificacion")).toDateTime(), kFechaHora));
    // The company's own texts and picture.
    poner(r, T("Telefonos"), Sesion::gTel.isEmpty() ? QString() : T("TELEFONOS: ") + Sesion::gTel);
    poner(r, T("Nit"), T("NIT: ") + rs.text(T("corpNIT")));
    poner(r, T("Mail"), Sesion::gMailEmpresa);
    if (print::report::Control* c = r.findControl(T("Image1")))
        c->picture = zCommon::Logo().toImage();
    r.control(T("QRCode")).picture = codigoQR(layouts::TextoQRFel(rs.text(T("Cae"))));
}

// The clause of the JW design names the company.
void clausulaJW(Report& r, const QString& empresa)
{
    poner(r, T("Label32"),
          T("EL COMPRADOR ACEPTA EXPRESAMENTE LOS ART\u00cdCULOS Y VALORES INCLUIDOS EN ESTA FACTURA, AS\u00cd COMO LAS CONDICIONES DE "
            "PAGO DESCRITAS Y SE COMPROMETE A PAGAR EL VALOR TOTAL DE LA MISMA DENTRO DE LOS T\u00c9RMINOS INDICADOS; DE LO CONTRARIO "
            "RECONOCER\u00c1 A ")
              + empresa
              + T(" UN INTER\u00c9S DEL 2% MENSUAL SOBRE SALDO NOMINAL HASTA SU TOTAL CANCELACI\u00d3N.  ACEPTO Y RECONOZCO COMO "
                  "OBLIGATORIAS LAS CONDICIONES ESPECIFICADAS EN ESTA FACTURA."));
}

// The YK clause carries the company's name inside its fixed wording.
void clausulaYK(Report& r, const QString& empresa)
{
    // The fixed wording leaves a gap of two spaces where the name belongs, and the match depends
    // on it: with the name "X" the text "A  UN" becomes "A X UN". If the design's wording or
    // spacing changes, nothing matches and the clause stays as it was. Once filled it no longer
    // matches either, so it needs a newly made layout.
    print::report::Control* c = r.findControl(T("Label32"));
    if (!c)
        return;
    c->caption.replace(T("RECONOCER\u00c1 A  UN"), T("RECONOCER\u00c1 A ") + empresa + T(" UN"));
}

// Runs the layout anew for each set so that its legend gets into the pages. A failure throws at
// once, and the sets before it are already on paper.
void imprimirSets(Report& r, const QString& impresora, const QStringList& leyendas)
{
    for (const QString& leyenda : leyendas) {
        // A null legend keeps the caption the design came with, which is how format 125 prints. An
        // empty string that is not null would blank the caption instead.
        if (!leyenda.isNull())
            r.control(T("lblOriginal")).caption = leyenda;
        if (!r.run() || !print::report::printPages(r, impresora))
            throw FalloImpresion(T("la impresora no acepto el documento"));
    }
}

const QStringList kTresSets{T("ORIGINAL - CLIENTE"), T("COPIA 1 - CREDITOS"), T("COPIA 2 - CONTABILIDAD")};

// The sets the caller asks for, else the design's own.
QStringList juegos(const QStringList& copias, const QStringList& propios)
{
    return copias.isEmpty() ? propios : copias;
}

// Counts the invoice's detail rows for the print result. It is called after the sets have been
// printed, so a failed query answers 0 rather than throwing, which would report a printed invoice
// as failed.
int lineas(const QString& serie, int numero)
{
    db::RecordSet rs;
    if (!Funciones::Consultar(db::Statement::opcion(T("xopGetFacturas2020"), T("02")).text(T("Serie"), serie).integer(T("Numero"), numero), rs))
        return 0;
    return rs.rowCount();
}

// Common body of formats 109, 113 and 114; Diseno is the layout class. The design is built here
// for each call, which clausulaYK relies on, and everything is filled before imprimirSets makes
// the first run.
template <class Diseno>
Impresion::Impresa yk(const QString& serie, int numero, Impresora cual, bool incoterm, bool marcaAgua,
                                const QStringList& copias = kTresSets)
{
    const QString prn = impresora(cual, serie);
    const db::RecordSet rs = leer(T("01"), serie, numero);
    auto r = std::make_shared<Diseno>();
    encabezado(*r, rs);
    clausulaYK(*r, rs.text(T("RazonSocial")));
    if (incoterm)
        poner(*r, T("tIntcoterm"), rs.text(T("Intcoterm")));
    // The flag removes the watermark: an empty image is assigned over whatever the design has.
    // With false the design's own setting stays.
    if (marcaAgua)
        r->watermark = QImage();
    imprimirSets(*r, prn, copias);
    return {lineas(serie, numero), 0};
}

// The JW design's captions besides the common ones.
void camposJW(Report& r, const db::RecordSet& rs, bool conTotal)
{
    // Must run after encabezado, because it writes again to controls already filled there, among
    // them Mail, lTotalMoneda and, on request, tTotal. In the other order the common captions
    // would replace these.
    poner(r, T("Nit"), T("NIT: ") + rs.text(T("corpNIT")));
    poner(r, T("IdCliente"), rs.text(T("IdCliente")));
    poner(r, T("tObservaciones"), rs.text(T("Instrucciones")));
    poner(r, T("tPedido"), rs.text(T("Ped_ID")));
    // The sign goes before the figure: with sign "Q" and total 1234.5 this is "Q. 1,234.50", and
    // tAbonos reads "1 / Q. 1,234.50", a single instalment for the whole amount.
    const QString total = rs.text(T("Signo")) + T(". ") + monto(rs, T("Total"));
    poner(r, T("tAbonos"), T("1 / ") + total);
    // Format 125 passes false, so its tTotal keeps the figure without a sign that encabezado gave
    // it.
    if (conTotal)
        poner(r, T("tTotal"), total);
    poner(r, T("lTotalMoneda"), T("TOTAL"));
    poner(r, T("Label36"), Sesion::gMailEmpresa);
    // In this design the control named Mail shows the web address, and the mail address goes to
    // Label36 instead.
    poner(r, T("Mail"), Sesion::gWeb);
    clausulaJW(r, rs.text(T("RazonSocial")));
}

// A name made of the data kept inside its folder: separators, "..", control and odd characters become "_".
QString nombreSeguro(const QString& nombre)
{
    // Works in order: trim, replace characters outside the list, break up "..", then guard the
    // start. "A/1..B" becomes "A_1__B", ".x" becomes "_.x" and an empty name becomes "_", so there
    // is always a file name. Accented letters are outside the list and turn into "_" too.
    QString n = nombre.trimmed();
    n.replace(QRegularExpression(T("[^A-Za-z0-9 ._-]")), T("_"));
    n.replace(T(".."), T("__"));
    if (n.isEmpty() || n.startsWith(QLatin1Char('.')))
        n.prepend(QLatin1Char('_'));
    return n;
}

// Written beside the old file and moved over it once whole.
void escribir(const print::report::Pages& paginas, const QString& ruta, const QString& titulo)
{
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    const QString temporal = ruta + T(".tmp");
    // Clears a temporary file left by an earlier attempt that did not finish.
    QFile::remove(temporal);
    if (!print::report::exportPdf(paginas, temporal, titulo))
        throw FalloImpresion(T("no se pudo escribir ") + QFileInfo(ruta).fileName());
    // QFile::rename does not overwrite, so the old file has to be removed first. That happens only
    // once the new PDF is complete; a failed export leaves the old one in place.
    QFile::remove(ruta);
    if (!QFile::rename(temporal, ruta))
        throw FalloImpresion(T("no se pudo escribir ") + QFileInfo(ruta).fileName());
}

}  // namespace

// The export design is the one that asks for the Intcoterm caption, and it prints the three
// default sets.
Impresion::Impresa ImprimirFormato109(const QString& serie, int numero)
{
    return yk<layouts::arFacturaYKFelExp>(serie, numero, Impresora::Serie, true, true);
}

// The only one of these formats where the caller chooses between the login's printer and the
// series'.
Impresion::Impresa ImprimirFormato113(const QString& serie, int numero, const QStringList& copias, Impresora cual)
{
    return yk<layouts::arFacturaYKFel>(serie, numero, cual, false, true, juegos(copias, kTresSets));
}

Impresion::Impresa ImprimirFormato114(const QString& serie, int numero, const QStringList& copias)
{
    return yk<layouts::arFacturaGZFel>(serie, numero, Impresora::Serie, false, false, juegos(copias, kTresSets));
}

// Shows the total with its currency sign, hence the true. The layout's row source is not set here,
// unlike in format 125.
db::RecordSet LlenarFormato115(Report& r, const QString& serie, int numero)
{
    db::RecordSet rs = leer(T("01"), serie, numero);
    encabezado(r, rs);
    camposJW(r, rs, true);
    return rs;
}

db::RecordSet LlenarFormato125(Report& r, const QString& serie, int numero)
{
    db::RecordSet rs = leer(T("01"), serie, numero);
    encabezado(r, rs);
    camposJW(r, rs, false);
    // This design gets its rows from a procedure of its own, so the source is set as part of the
    // fill and a preview gets the same rows as the print.
    r.setSource(layouts::Fuente(db::Statement::procedure(T("xopGetFelV2"), T("Query"), T("2"), false)
                                    .text(T("Serie"), serie)
                                    .integer(T("Numero"), numero)));
    return rs;
}

Impresion::Impresa ImprimirFormato115(const QString& serie, int numero, const QStringList& copias)
{
    const QString prn = impresora(Impresora::Serie, serie);
    auto r = std::make_shared<layouts::arFacturaJWFel>();
    LlenarFormato115(*r, serie, numero);
    imprimirSets(*r, prn, juegos(copias, {T("ORIGINAL - CLIENTE"), T("COPIA 1"), T("COPIA 2")}));
    return {lineas(serie, numero), 0};
}

Impresion::Impresa ImprimirFormato125(const QString& serie, int numero)
{
    const QString prn = impresora(Impresora::Serie, serie);
    auto r = std::make_shared<layouts::arFacturaOstrelCA>();
    LlenarFormato125(*r, serie, numero);
    // A list holding one null legend means one set with the design's own caption; an empty list
    // would print nothing.
    imprimirSets(*r, prn, {QString()});
    return {lineas(serie, numero), 0};
}

// Fills its layout from its own header query and control names, without encabezado. No printer is
// looked up, and the result carries the page count where the paper formats give the line count.
Impresion::Impresa ImprimirFormato150(const QString& serie, int numero)
{
    const db::RecordSet rs = leer(T("08"), serie, numero);
    auto r = std::make_shared<layouts::arFacturaXOPFel>();
    const QString cae = rs.text(T("Cae"));
    const QString publicadas = Funciones::LeerParametro(T("FacturasPublicadas")).trimmed();
    // The setting and the Cae are joined with nothing between them, so the setting must end in its
    // own separator.
    r->control(T("QRCode")).picture = codigoQR(publicadas.isEmpty() || cae.isEmpty() ? QString() : publicadas + cae + T(".pdf"));
    const QString signo = rs.text(T("Signo"));
    // The sign is put in quotes so that the format takes it as literal text: sign "Q" gives "Q"
    // ##,##0.0000. Unit prices keep four decimals, line amounts and the total two.
    r->control(T("fPrecio")).outputFormat = T("\"") + signo + T("\" ##,##0.0000");
    r->control(T("fTotal")).outputFormat = T("\"") + signo + T("\" ##,##0.00");
    r->control(T("fTlinea")).outputFormat = T("\"") + signo + T("\" ##,##0.00");
    // An invoice without a due date shows its issue date as the due date.
    const QDate vence = rs.field(T("FVencimiento")).isNull() ? rs.field(T("Fecha")).toDate() : rs.field(T("FVencimiento")).toDate();
    r->control(T("fVencimiento")).caption = Funciones::FechaLarga(vence).toUpper();
    r->control(T("fCertificacion")).caption = print::format(rs.field(T("FCertificacion")).toDateTime(), kFechaHora);
    const QDate fecha = rs.field(T("Fecha")).toDate();
    r->control(T("lblFecha")).caption =
        T("GUATEMALA, ") + QString::number(fecha.day()) + T(" DE ") + Funciones::NombreMes(fecha.month(), true).trimmed().toUpper() + T(" DE ")
        + QString::number(fecha.year());
    r->control(T("lblTLetras")).caption = enLetras(rs.field(T("Total")).toDecimal()) + QLatin1Char(' ') + rs.text(T("Descripcion"));
    // Both stamps use the invoice's user and date, not the current session, so writing the files
    // again later gives the same text.
    const QString impresion = rs.text(T("Usuario")) + T("  ") + print::format(rs.field(T("Fecha")).toDateTime(), kFechaHora);
    r->control(T("lblOInicial")).caption = impresion;
    r->control(T("lblOActual")).caption = impresion;
    r->control(T("lEmpresa")).caption = Sesion::gNomCorp;
    r->control(T("lNit")).caption = T("NIT: ") + Sesion::gNitEmpresa;
    r->control(T("lDireccion1")).caption = Sesion::gDir1;
    r->control(T("lDireccion2")).caption = Sesion::gDir2;
    r->control(T("lWeb")).caption = Sesion::gWeb;
    r->control(T("lMail")).caption = Sesion::gMailEmpresa;
    r->control(T("Image1")).picture = zCommon::Logo().toImage();
    r->setSource(layouts::Fuente(db::Statement::opcion(T("xopGetFacturas2020"), T("09")).text(T("Serie"), serie).integer(T("Numero"), numero)));
    r->control(T("lblOriginal")).caption = T("ORIGINAL");
    if (!r->run())
        throw FalloImpresion(T("no se pudo preparar la factura"));
    const QString carpeta = Funciones::CarpetaConfiguracion();
    // Both files come from the same run, so their pages are identical. If the second one fails the
    // call throws, and the first stays on disk.
    escribir(r->pages(), ArchivoFelPdf(carpeta, cae), cae);
    escribir(r->pages(), ArchivoFactura(carpeta, serie, numero, rs.text(T("tNit"))), serie + QLatin1Char('-') + QString::number(numero));
    return {r->pageCount(), 0};
}

QString ArchivoFelPdf(const QString& carpeta, const QString& cae)
{
    return QDir(carpeta).filePath(T("FelPDF/") + nombreSeguro(cae) + T(".pdf"));
}

QString ArchivoFactura(const QString& carpeta, const QString& serie, int numero, const QString& nit)
{
    // The joined name is cleaned as a whole and the extension added afterwards. Series A, number
    // 15 and nit "12/3" give "A-15-12_3.pdf".
    return QDir(carpeta).filePath(T("Facturas/") + nombreSeguro(serie + QLatin1Char('-') + QString::number(numero) + QLatin1Char('-') + nit)
                                  + T(".pdf"));
}

// Each function receives just the parts of the call it supports: 109, 125 and 150 drop requested
// copies, and only 113 passes the printer choice on.
void Registrar()
{
    using Impresion::Familia;
    using Impresion::Llamada;
    Impresion::RegistrarFormato({Familia::Fel, 109}, [](const Llamada& l) { return ImprimirFormato109(l.serie, l.numero); });
    Impresion::RegistrarFormato({Familia::Fel, 113}, [](const Llamada& l) { return ImprimirFormato113(l.serie, l.numero, l.copias, l.impresora); });
    Impresion::RegistrarFormato({Familia::Fel, 114}, [](const Llamada& l) { return ImprimirFormato114(l.serie, l.numero, l.copias); });
    Impresion::RegistrarFormato({Familia::Fel, 115}, [](const Llamada& l) { return ImprimirFormato115(l.serie, l.numero, l.copias); });
    Impresion::RegistrarFormato({Familia::Fel, 125}, [](const Llamada& l) { return ImprimirFormato125(l.serie, l.numero); });
    Impresion::RegistrarFormato({Familia::Fel, 150}, [](const Llamada& l) { return ImprimirFormato150(l.serie, l.numero); });
}

}  // namespace FormatosFel
