/*
 * Prints re-invoicing's GFACE invoices. For format 53 it builds the XML document, sends it for
 * registration, saves the values found in the answer and then prints the sets; for format 249 it
 * only fills and prints the letter invoice. Both take their legends and payee from
 * RefacturacionFel and report failure by throwing FalloImpresion. In the format 53 path the reads
 * and the amount in words come before the registration, so a failure there stops the work before
 * anything is sent.
 */
#include "reprint/refacturacion_gface.h"

#include "base/ini.h"
#include "base/letras.h"
#include "base/globales.h"
#include "db/recordset.h"
#include "db/statement.h"
#include "layouts/arfacturanorvesta.h"
#include "layouts/armultilocal.h"
#include "layouts/arnorvestamultilocalfel.h"
#include "layouts/comun.h"
#include "print/report/output.h"
#include "printing/certificacion.h"
#include "printing/impresion.h"
#include "reprint/refacturacion_fel.h"
#include "reprint/reimpresion_comun.h"
#include "shell/conexion.h"
#include "shell/servidor.h"
#include "shell/sesion.h"

#include <QImage>
#include <QLocale>
#include <memory>

namespace RefacturacionGface {

namespace {

using Impresion::FalloImpresion;
using T = QString;

const QString kCrLf = QStringLiteral("\r\n");

// Builds the invoice query for one selector; the format 53 print uses "09" for the document, "11"
// for the totals and captions, and "10" as the report's line source.
db::Statement factura(const QString& selector, const QString& serie, int numero)
{
    return db::Statement::opcion(T("xopGetFacturas"), selector).text(T("Serie"), serie).integer(T("Numero"), numero);
}

// The ampersand must go first. Replaced last, it would also change the "&" of the entities just
// written, turning "&lt;" into "&amp;lt;".
QString escapar(QString v)
{
    return v.replace(QLatin1Char('&'), T("&amp;")).replace(QLatin1Char('<'), T("&lt;")).replace(QLatin1Char('>'), T("&gt;"));
}

// A CDATA section cannot hold its own end: "]]>" closes one section and opens the next.
QString cdata(QString v)
{
    return T("<![CDATA[") + v.replace(T("]]>"), T("]]]]><![CDATA[>")) + T("]]>");
}

// One element on its own line.
class Documento {
public:
    void abrir(int sangria, const char* nombre) { linea(sangria, T("<%1>").arg(QLatin1String(nombre))); }
    void cerrar(int sangria, const char* nombre) { linea(sangria, T("</%1>").arg(QLatin1String(nombre))); }
    // `valor` escapes its content and `texto` wraps it in CDATA. Text must pass through one of the
    // two, since `elemento` writes what it is given as it is.
    void valor(int sangria, const char* nombre, const QString& v) { elemento(sangria, nombre, escapar(v)); }
    void texto(int sangria, const char* nombre, const QString& v) { elemento(sangria, nombre, cdata(v)); }
    const QString& resultado() const { return texto_; }

private:
    void elemento(int sangria, const char* nombre, const QString& contenido)
    {
        const QString n = QLatin1String(nombre);
        linea(sangria, QLatin1Char('<') + n + QLatin1Char('>') + contenido + T("</") + n + QLatin1Char('>'));
    }
    void linea(int sangria, const QString& t) { texto_ += QString(sangria, QLatin1Char(' ')) + t + kCrLf; }
    QString texto_;
};

// "HH:MM AMPM": the hour of the 12-hour clock, the minutes and AM or PM.
QString hora(const QDateTime& t)
{
    // The C locale keeps the AM and PM marks independent of the machine's language. With AP in the
    // pattern the hour is on the 12-hour clock: 15:05 becomes "03:05 PM".
    return QLocale::c().toString(t.time(), T("hh:mm AP"));
}

// Runs and prints the report once per legend. A failure throws at that set, and the sets before it
// have already gone to the printer.
void imprimirCopias(print::report::Report& r, const QString& impresora)
{
    for (const QString& leyenda : RefacturacionFel::Copias()) {
        r.control(T("lblOriginal")).caption = leyenda;
        if (!r.run()) throw FalloImpresion(T("no se pudieron leer las lineas de la factura (%1)").arg(leyenda));
        if (!print::report::printPages(r, impresora)) throw FalloImpresion(T("la impresora no acepto el documento (%1)").arg(leyenda));
    }
}

QString impresoraDeSerie(const QString& serie)
{
    return Funciones::LeerIni(Sesion::gRutaIni, serie, T("PRNFACTURAS"), QString());
}

// Turns the range error into FalloImpresion, so callers have a single kind of failure to deal
// with.
QString enLetras(const base::Decimal& monto)
{
    try {
        return Funciones::MontoEnLetras(monto);
    } catch (const Funciones::MontoFueraDeRango&) {
        throw FalloImpresion(T("el total no se puede escribir en letras"));
    }
}

}  // namespace

// Writes the header from the first row and one LINEA per row, so `filas` must hold at least one
// row. It leaves the set at its end: a caller that wants the rows again must move back first.
// `horas` supplies the clock, which keeps the function free of the server.
QString DocumentoFactura(db::RecordSet& filas, int numero, const QString& usuario, const std::function<QDateTime()>& horas)
{
    filas.moveFirst();
    // The header works from this separate first row while the loop below moves `filas` on.
    const db::RecordSet e = filas.firstRow();
    const auto txt = [&e](const char* c) { return e.text(QLatin1String(c)); };
    Documento d;
    d.abrir(0, "FACTURA");
    d.abrir(4, "ENCABEZADO");
    d.valor(9, "RESOLUCION", txt("eResolucion").trimmed());
    d.valor(9, "IDSERIE", txt("eSerie").trimmed());
    d.valor(9, "NOFACTURA", QString::number(numero));
    d.valor(9, "MONEDA", txt("eMoneda"));
    d.texto(9, "NOMBRECONTRIBUYENTE", txt("tNombre").trimmed());
    d.texto(9, "DIRECCIONCONTRIBUYENTE", txt("tDireccion").trimmed());
    const QDateTime fecha = e.field(T("Fecha")).toDateTime();
    // An invalid date gives an empty element; the tag itself is still written.
    d.valor(9, "FECHAEMISION", fecha.isValid() ? fecha.date().toString(T("dd/MM/yyyy")) : QString());
    d.valor(9, "IVA", txt("IVA"));
    d.valor(9, "EXENTO", T("0.00"));
    d.valor(9, "VALORNETO", txt("VALOR"));
    d.valor(9, "TOTAL", txt("Total"));
    d.valor(9, "DESCUENTO", T("0.00"));
    d.valor(9, "NITCONTRIBUYENTE", txt("tNit").trimmed());
    d.valor(9, "EMPRESA", txt("eEmpresa").trimmed());
    d.valor(9, "SUCURSAL", txt("eSucursal").trimmed());
    d.valor(9, "OPERACION", txt("eOperacion").trimmed());
    d.valor(9, "CAJA", T("999"));
    d.valor(9, "USUARIO", usuario);
    d.valor(9, "GENERACION", txt("eGeneracion").trimmed());
    d.cerrar(4, "ENCABEZADO");
    d.abrir(4, "OPCIONAL");
    d.valor(8, "OPCIONAL1", txt("IdCliente"));
    d.valor(8, "OPCIONAL2", txt("SERIE_PED") + QLatin1Char('-') + txt("NUMERO_PED"));
    // Empty options keep their place in the document as an opening and a closing tag with nothing
    // between.
    for (const char* vacio : {"OPCIONAL3", "OPCIONAL4", "OPCIONAL5", "OPCIONAL6"}) d.valor(8, vacio, QString());
    d.valor(8, "OPCIONAL7", txt("IdVendedor"));
    d.valor(8, "OPCIONAL8", T("CONTADO EFECTIVO"));
    // The clock is read once for each of these two elements, so they can differ if the minute
    // turns in between.
    d.valor(8, "OPCIONAL9", hora(horas()));
    d.valor(8, "OPCIONAL10", hora(horas()));
    d.valor(8, "OPCIONAL11", QString());
    // This can throw. The format 53 print has already spelled its own Total by then, so a bad
    // amount normally shows up before this point.
    d.valor(8, "TOTAL_LETRAS", enLetras(e.field(T("Total")).toDecimal()));
    d.cerrar(4, "OPCIONAL");
    d.abrir(4, "DETALLE");
    for (; !filas.eof(); filas.next()) {
        d.abrir(4, "LINEA");
        d.valor(8, "CANTIDAD", filas.text(T("Cantidad")));
        d.valor(8, "METRICA", filas.text(T("Empaque")));
        d.texto(8, "DESCRIPCION", filas.text(T("Descripcion")) + QLatin1Char(' ') + filas.text(T("Tipo")));
        d.valor(8, "PRECIOUNITARIO", filas.text(T("Precio")));
        d.valor(8, "VALOR", filas.text(T("tlinea")));
        d.valor(8, "DETALLE1", filas.text(T("IdArticulo")));
        d.valor(8, "DETALLE2", filas.text(T("Medida")));
        d.cerrar(4, "LINEA");
    }
    d.cerrar(4, "DETALLE");
    d.cerrar(0, "FACTURA");
    return d.resultado();
}

// Takes the text between the first opening and the first closing tag, in any letter case. For pCae
// in "<pCae>AB12</pCae>" the opening is at 0 with length 6 and the closing at 10, so 4 characters
// from position 6 give "AB12". A tag that is missing, or closes before it opens, gives "N/A"; an
// empty element gives an empty string.
QString ValorEtiqueta(const QString& etiqueta, const QString& respuesta)
{
    const QString abre = QLatin1Char('<') + etiqueta + QLatin1Char('>');
    const QString cierra = T("</") + etiqueta + QLatin1Char('>');
    const qsizetype a = respuesta.indexOf(abre, 0, Qt::CaseInsensitive);
    const qsizetype c = respuesta.indexOf(cierra, 0, Qt::CaseInsensitive);
    if (a < 0 || c < 0 || c < a + abre.size()) return T("N/A");
    return respuesta.mid(a + abre.size(), c - a - abre.size());
}

// The order is fixed: `ImprimirFormato53` pairs these tags by position with its list of save
// parameters, so both lists must change together.
const QStringList& EtiquetasRespuesta()
{
    static const QStringList etiquetas{T("pResultado"), T("pDescripcion"), T("pIdSat"), T("pIdSerieSat"),
                                       T("pCae"),       T("pSerie"),       T("pNoDocumento")};
    return etiquetas;
}

void ImprimirFormato53(const QString& serie, int numero, int formato)
{
    // Tested before any reading, so without a registration service nothing is read, sent or
    // printed.
    if (!Impresion::CertificadorFijado(Impresion::Preparacion::Gface)) throw FalloImpresion(QLatin1String(Impresion::kSinRegistroGface));
    const QString impresora = impresoraDeSerie(serie);

    db::RecordSet filas;
    db::RecordSet rs;
    db::RecordSet encabezado;
    {
        // One connection serves the reads, and the block ends its life before the registration
        // call, which may take time. The branch header is read only for formats 53, 54 and 55.
        Funciones::Conexion cn;
        if (!cn || !cn.Consultar(factura(T("09"), serie, numero), filas) || !cn.Consultar(factura(T("11"), serie, numero), rs))
            throw FalloImpresion(T("no se pudo leer la factura"));
        if ((formato == 53 || formato == 54 || formato == 55)
            && !cn.Consultar(db::Statement::procedure(T("xopGetReimpresionEncabezado")).integer(T("Formato"), formato), encabezado))
            throw FalloImpresion(T("no se pudo leer el encabezado de la sucursal"));
    }
    // The document needs a first row and the captions need the totals row, so either one being
    // empty ends the print.
    if (filas.eof() || rs.eof()) throw FalloImpresion(T("la factura no existe"));
    // Everything the print needs is known before the certifier is asked.
    const QString totalLetras = enLetras(rs.field(T("Total")).toDecimal());

    // The answer is kept and then ignored: the invoice prints whatever the certifier said.
    const QString documento = DocumentoFactura(filas, numero, Sesion::gIdUsuario, [] { return Funciones::FechaServidor(); });
    const QString respuesta =
        Impresion::Preparar({Impresion::Preparacion::Gface, T("FAC"), serie, numero, 0, QString(), documento}).respuesta;
    auto guardar = db::Statement::opcion(T("xopSetFacturas"), T("01")).text(T("Serie"), serie).integer(T("Numero"), numero);
    const QStringList parametros{T("Resultado"), T("Descripcion"), T("IdSat"), T("IdSerieSat"), T("Cae"), T("pSerie"), T("pNoDocumento")};
    // The k-th parameter takes the k-th tag, so Cae receives pCae. An empty answer stores "N/A" in
    // all seven.
    for (int k = 0; k < parametros.size(); ++k) guardar.text(parametros[k], ValorEtiqueta(EtiquetasRespuesta()[k], respuesta));
    guardar.text(T("Usuario"), Sesion::gIdUsuario);
    Funciones::Grabar(guardar);

    auto r = std::make_shared<layouts::arFacturaNorvesta>();
    layouts::LlenarComunes(*r);
    // When no branch header was read, or it has no row, these captions stay as `LlenarComunes`
    // left them.
    if (encabezado.isValid() && !encabezado.eof())
        for (const char* c : {"NombreComercial", "SucursalNombre", "Direccion1", "Direccion2", "Telefonos", "Patente"})
            r->control(QLatin1String(c)).caption = encabezado.text(QLatin1String(c));
    // Format 54 shows the NIF in the spare field. `findControl` is tested, so a design without
    // these controls is simply left alone.
    if (formato == 54) {
        if (auto* c = r->findControl(T("lblOtros"))) c->caption = T("NIT / NIF");
        if (auto* c = r->findControl(T("fOtros"))) c->dataField = T("NIF");
    }
    // The quotes make the currency sign literal text in the number format, so its letters are not
    // taken as pattern characters.
    const QString signo = QLatin1Char('"') + rs.text(T("Signo")) + QLatin1Char('"');
    r->control(T("fPrecio")).outputFormat = signo + T(" ##,##0.0000");
    r->control(T("fTotal")).outputFormat = signo + T(" ##,##0.00");
    r->control(T("fTlinea")).outputFormat = signo + T(" ##,##0.00");
    const QDateTime fecha = rs.field(T("Fecha")).toDateTime();
    r->control(T("lblFecha")).caption = layouts::LineaFechaFEL(fecha.date());
    r->control(T("lblTLetras")).caption = totalLetras + QLatin1Char(' ') + rs.text(T("Descripcion"));
    const QString usuario = reprint::LineaUsuarioFecha(rs.text(T("Usuario")), fecha);
    r->control(T("lblOInicial")).caption = usuario;
    r->control(T("lblOActual")).caption = usuario;
    const QDate vence = rs.field(T("Vence")).toDate();
    if (vence.isValid()) r->control(T("lblVence")).caption = layouts::TextoVencimientoFEL(vence);
    // Without a due date the clause is blanked, while lblVence keeps the text it had.
    r->control(T("lblProtesto")).caption = vence.isValid() ? layouts::ClausulaCambiaria(vence, RefacturacionFel::Beneficiario()) : QString();
    // The lines come from their own query, set as the source before the first run.
    r->setSource(layouts::Fuente(factura(T("10"), serie, numero)));
    imprimirCopias(*r, impresora);
}

// Does no registration of its own: it reads the invoice, fills the report and prints the sets.
void ImprimirFormato249GFACE(const QString& serie, int numero)
{
    db::RecordSet e;
    if (!Funciones::Consultar(db::Statement::opcion(T("xopGetEDocumento"), T("01")).text(T("Serie"), serie).integer(T("Numero"), numero), e))
        throw FalloImpresion(T("no se pudo leer la factura"));
    if (e.eof()) throw FalloImpresion(T("la factura no existe"));

    // The FEL print's options: its four header lines always shown, the design's own signature,
    // conditions and logo, no stamp, the clause payable to the company's legal name.
    layouts::OpcionesMultiLocal o = layouts::OpcionesEmision(249);
    o.gface = true;
    o.ocultosFELFactura.clear();
    o.textos.clear();
    o.sello = false;
    o.beneficiario = RefacturacionFel::Beneficiario() + QLatin1Char(' ');
    auto r = std::make_shared<layouts::arNorvestaMultiLocal>();
    layouts::LlenarComunes(*r);
    layouts::LlenarMultiLocal(*r, e, serie, numero, o);
    // A second, unfilled instance supplies the design's own pictures. The copying must come after
    // both fill calls, or they could overwrite the logos again.
    layouts::arNorvestaMultiLocal diseno;
    for (const char* logo : {"LogCorp", "Image1"})
        if (auto* c = r->findControl(QLatin1String(logo)))
            if (auto* propio = diseno.findControl(QLatin1String(logo))) c->picture = propio->picture;
    r->watermark = QImage();
    imprimirCopias(*r, impresoraDeSerie(serie));
}

void Registrar()
{
    using Impresion::Familia;
    using Impresion::Llamada;
    // The format number handed on is the call's `argumento`, not the 53 of the key, so the same
    // entry can also print as 54 or 55.
    Impresion::RegistrarFormato({Familia::Refacturacion, 53}, [](const Llamada& l) { ImprimirFormato53(l.serie, l.numero, int(l.argumento)); });
    // The true in the key sets this layout apart from the FEL one, which is registered under the
    // same family and number.
    Impresion::RegistrarFormato({Familia::Refacturacion, 249, true}, [](const Llamada& l) { ImprimirFormato249GFACE(l.serie, l.numero); });
}

}  // namespace RefacturacionGface
