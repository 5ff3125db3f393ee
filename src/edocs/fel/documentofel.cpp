/*
 * Turns a header row, its item rows and the issuer's phrases into the XML text of one FEL
 * document, and checks such a text afterwards. ConstruirDocumento runs a Constructor once: it
 * settles the kind of document and the receptor first, so bad input is returned as an error before
 * any XML is written, and then writes the sections in order. That order matters, because the items
 * add up the tax and the grand total that the totals and some complements write later.
 * RevisarDocumento shares no state with the builder and returns the first problem it settles on,
 * or an empty text.
 */
#include "edocs/fel/documentofel.h"

#include "edocs/fel/numerosfel.h"
#include "edocs/fel/escritorxml.h"

#include <QXmlStreamReader>

namespace fel {

namespace {

// The document stays a QString in this code, so whoever turns it into bytes has to use ISO 8859-1
// for them to agree with this declaration.
const QString kDeclaracion = QStringLiteral("<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>");
const QString kMotivoNota = QStringLiteral("Devoluciones y Rebajas sobre ventas");

// A column that does not read as a date is written as its own text, so the value still appears in
// the document instead of turning into an empty element.
QString fecha(const Fila& f, const QString& columna)
{
    const QDateTime d = f.fechaHora(columna);
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : f.texto(columna);
}

// Good for one document: the sums start at zero and are not reset, so a second construir() would
// add to the first. It holds references to the caller's data, and e_ is a shortcut to the header
// row inside d_, so that data must outlive the object.
class Constructor {
public:
    explicit Constructor(const DatosDocumento& d) : d_(d), e_(d.encabezado) {}

    Construido construir()
    {
        fac_ = d_.clase == QLatin1String("FAC");
        ncda_ = d_.clase == QLatin1String("NCDA");
        fesp_ = d_.clase == QLatin1String("FESP");
        // Past this point exactly one of the three flags is true. The final else branch of
        // adenda() relies on it.
        if (!fac_ && !ncda_ && !fesp_)
            return {{}, QStringLiteral("Tipo de documento FEL no valido: ") + d_.clase};
        tipo_ = e_.codigo(QStringLiteral("Tipo"));
        // In an NCDA, NABN drops the phrases, the tax blocks and the Notas complement; the
        // reference to the original document goes into the addendum when addenda are asked for.
        nabn_ = tipo_ == QLatin1String("NABN");
        exportacion_ = e_.codigo(QStringLiteral("Exportacion")) == QLatin1String("SI");
        // Changes the taxable unit code of each item from 1 to 2 and, in a FAC, adds a phrase of
        // type 4.
        exento_ = e_.codigo(QStringLiteral("TipoPrecio")) == QLatin1String("N");
        // Has to run before any writing: it fills idReceptor_ and tipoEspecial_, which
        // escribirReceptor() uses later, and it can still refuse the document here.
        if (QString error = receptor(); !error.isEmpty())
            return {{}, error};
        // frases() takes the first two comma-separated fields without looking, so a phrase with
        // fewer is refused here. The check also runs for FESP and NABN documents, which write no
        // phrases.
        for (const QString& frase : d_.frases)
            if (frase.split(QLatin1Char(',')).size() < 2)
                return {{}, QStringLiteral("Frase del emisor no valida: ") + frase};

        w_.inicio(QStringLiteral("dte:GTDocumento"));
        w_.atributo(QStringLiteral("xmlns:ds"), kNsFirma);
        w_.atributo(QStringLiteral("xmlns:dte"), kNsDte);
        w_.atributo(QStringLiteral("xmlns:n1"), kNsMuestra);
        w_.atributo(QStringLiteral("xmlns:xsi"), kNsInstancia);
        w_.atributo(QStringLiteral("Version"), QStringLiteral("0.1"));
        w_.atributo(QStringLiteral("xsi:schemaLocation"), kNsDte);
        w_.inicio(QStringLiteral("dte:SAT"));
        w_.atributo(QStringLiteral("ClaseDocumento"), QStringLiteral("dte"));
        w_.inicio(QStringLiteral("dte:DTE"));
        w_.atributo(QStringLiteral("ID"), QStringLiteral("DatosCertificados"));
        w_.inicio(QStringLiteral("dte:DatosEmision"));
        w_.atributo(QStringLiteral("ID"), QStringLiteral("DatosEmision"));
        datosGenerales();
        emisor();
        escribirReceptor();
        frases();
        items();
        totales();
        complementos();
        w_.fin();   // DatosEmision
        w_.fin();   // DTE
        // The addendum comes after DTE is closed and before SAT is, which makes it a sibling of
        // DTE and leaves it outside the element marked DatosCertificados.
        if (d_.adendas)
            adenda();
        w_.fin();   // SAT
        w_.fin();   // GTDocumento
        return {w_.terminar(kDeclaracion), {}};
    }

private:
    QString t(const QString& columna) const { return e_.texto(columna); }

    // Writes an element that has attributes and no content. The list of pairs keeps the attributes
    // in the order the caller gives them, which a map would not.
    void vacio(const QString& nombre, const QList<QPair<QString, QString>>& atributos)
    {
        w_.inicio(nombre);
        for (const auto& [k, v] : atributos)
            w_.atributo(k, v);
        w_.fin();
    }

    // Shared by issuer and receptor. The street line goes out as CDATA and the other fields as
    // ordinary text; the country is fixed.
    void direccion(const QString& nombre, const QString& linea, const QString& postal, const QString& municipio,
                   const QString& departamento)
    {
        w_.inicio(nombre);
        w_.cdata(QStringLiteral("dte:Direccion"), linea);
        w_.texto(QStringLiteral("dte:CodigoPostal"), postal);
        w_.texto(QStringLiteral("dte:Municipio"), municipio);
        w_.texto(QStringLiteral("dte:Departamento"), departamento);
        w_.texto(QStringLiteral("dte:Pais"), QStringLiteral("GT"));
        w_.fin();
    }

    void datosGenerales()
    {
        w_.inicio(QStringLiteral("dte:DatosGenerales"));
        w_.atributo(QStringLiteral("CodigoMoneda"), t(QStringLiteral("Moneda")));
        // For a sale that is not an export the attribute is left out altogether, not written with
        // another value.
        if (exportacion_)
            w_.atributo(QStringLiteral("Exp"), QStringLiteral("SI"));
        w_.atributo(QStringLiteral("FechaHoraEmision"), FechaHoraEmision(e_.fechaHora(QStringLiteral("Fecha"))));
        w_.atributo(QStringLiteral("Tipo"), t(QStringLiteral("Tipo")));
        w_.fin();
    }

    void emisor()
    {
        w_.inicio(QStringLiteral("dte:Emisor"));
        w_.atributo(QStringLiteral("AfiliacionIVA"), QStringLiteral("GEN"));
        w_.atributo(QStringLiteral("CodigoEstablecimiento"), t(QStringLiteral("Establecimiento")));
        w_.atributo(QStringLiteral("CorreoEmisor"), t(QStringLiteral("EMail")));
        w_.atributo(QStringLiteral("NITEmisor"), t(QStringLiteral("Nit")));
        w_.atributo(QStringLiteral("NombreComercial"), t(QStringLiteral("NombreComercial")));
        w_.atributo(QStringLiteral("NombreEmisor"), t(QStringLiteral("RazonSocial")));
        direccion(QStringLiteral("dte:DireccionEmisor"), t(QStringLiteral("Direccion")), t(QStringLiteral("CodigoPostal")),
                  t(QStringLiteral("Municipio")), t(QStringLiteral("Departamento")));
        w_.fin();
    }

    // Decides the receptor's identification; "" when it is good.
    QString receptor()
    {
        // A FESP is identified by the Identidad column as a CUI, so FEIdTipoDocumento is not
        // looked at for it.
        if (fesp_) {
            idReceptor_ = t(QStringLiteral("Identidad"));
            tipoEspecial_ = QStringLiteral("CUI");
            return {};
        }
        idReceptor_ = t(QStringLiteral("tNit"));
        const QString documento = e_.codigo(QStringLiteral("FEIdTipoDocumento"));
        const bool especial = ncda_ && e_.codigo(QStringLiteral("NitEspecial")) == QLatin1String("SI");
        // Tested before the document type, so an export whose type says NIT is still written as
        // EXT, and an unknown type is no error there. Outside these cases CUI and EXT pass
        // through, NIT leaves tipoEspecial_ empty, and anything else is refused.
        if (exportacion_ || especial)
            tipoEspecial_ = QStringLiteral("EXT");
        else if (documento == QLatin1String("CUI") || documento == QLatin1String("EXT"))
            tipoEspecial_ = documento;
        else if (documento != QLatin1String("NIT"))
            return QStringLiteral("Tipo de documento del receptor no valido: ") + t(QStringLiteral("FEIdTipoDocumento"));
        return {};
    }

    void escribirReceptor()
    {
        w_.inicio(QStringLiteral("dte:Receptor"));
        w_.atributo(QStringLiteral("CorreoReceptor"), t(QStringLiteral("EMail")));
        w_.atributo(QStringLiteral("IDReceptor"), idReceptor_);
        w_.atributo(QStringLiteral("NombreReceptor"), t(QStringLiteral("tNombre")));
        // An empty tipoEspecial_ means an ordinary NIT, which is marked by the absence of this
        // attribute.
        if (!tipoEspecial_.isEmpty())
            w_.atributo(QStringLiteral("TipoEspecial"), tipoEspecial_);
        // Of the receptor's address the row supplies the street line alone; postal code,
        // municipality and department are constants.
        direccion(QStringLiteral("dte:DireccionReceptor"), t(QStringLiteral("tDireccion")), QStringLiteral("0"),
                  QStringLiteral("GUATEMALA"), QStringLiteral("GUATEMALA"));
        w_.fin();
    }

    void frases()
    {
        if (fesp_ || nabn_)
            return;
        w_.inicio(QStringLiteral("dte:Frases"));
        for (const QString& valor : d_.frases) {
            const QStringList p = valor.split(QLatin1Char(','));
            // The scenario comes first and the type second: "3,1" gives CodigoEscenario 3 and
            // TipoFrase 1. With four fields or more the third and fourth are the resolution's
            // number and date; with exactly three, the third is not written.
            if (p.size() >= 4)
                vacio(QStringLiteral("dte:Frase"), {{QStringLiteral("CodigoEscenario"), p[0]},
                                                    {QStringLiteral("TipoFrase"), p[1]},
                                                    {QStringLiteral("NumeroResolucion"), p[2]},
                                                    {QStringLiteral("FechaResolucion"), p[3]}});
            else
                vacio(QStringLiteral("dte:Frase"), {{QStringLiteral("CodigoEscenario"), p[0]}, {QStringLiteral("TipoFrase"), p[1]}});
        }
        QString escenario;
        // The exemption phrase goes to an exempt FAC and to an NCDA for export. Its scenario is
        // read from FelE for an exempt FAC sold locally and is 1 in the other cases. A FAC for
        // export that is not exempt gets no such phrase.
        const bool exencion = (fac_ && exento_) || (ncda_ && exportacion_);
        if (fac_ && exento_ && !exportacion_)
            escenario = t(QStringLiteral("FelE"));
        else
            escenario = QStringLiteral("1");
        if (exencion)
            vacio(QStringLiteral("dte:Frase"), {{QStringLiteral("CodigoEscenario"), escenario}, {QStringLiteral("TipoFrase"), QStringLiteral("4")}});
        w_.fin();
    }

    QString descripcion(const Fila& item) const
    {
        // The order of the tests matters: a FAC with addenda gets the item code in front of its
        // description, as in "A10|Mesa", even when it is an export. DescripcionP is therefore used
        // for exported FAC documents without addenda.
        if (fac_ && d_.adendas)
            return item.texto(QStringLiteral("Codigo")) + QLatin1Char('|') + item.texto(QStringLiteral("Descripcion"));
        if (fac_ && exportacion_)
            return item.texto(QStringLiteral("DescripcionP"));
        return item.texto(QStringLiteral("Descripcion"));
    }

    void items()
    {
        w_.inicio(QStringLiteral("dte:Items"));
        int linea = 0;
        for (const Fila& item : d_.items) {
            w_.inicio(QStringLiteral("dte:Item"));
            w_.atributo(QStringLiteral("BienOServicio"), QStringLiteral("B"));
            // Incremented before use, so lines are numbered from 1.
            w_.atributo(QStringLiteral("NumeroLinea"), QString::number(++linea));
            w_.texto(QStringLiteral("dte:Cantidad"), TextoNumero(item.texto(QStringLiteral("Cantidad"))));
            w_.texto(QStringLiteral("dte:UnidadMedida"), QStringLiteral("UND"));
            w_.cdata(QStringLiteral("dte:Descripcion"), descripcion(item));
            w_.texto(QStringLiteral("dte:PrecioUnitario"), TextoNumero(item.texto(QStringLiteral("Precio_Final"))));
            w_.texto(QStringLiteral("dte:Precio"), TextoNumero(item.texto(QStringLiteral("Total"))));
            w_.texto(QStringLiteral("dte:Descuento"), QStringLiteral("0.00"));
            // Must agree with the same test in totales(): a document without Impuestos on its
            // items has no TotalImpuestos either.
            if (!nabn_) {
                w_.inicio(QStringLiteral("dte:Impuestos"));
                w_.inicio(QStringLiteral("dte:Impuesto"));
                w_.texto(QStringLiteral("dte:NombreCorto"), QStringLiteral("IVA"));
                w_.texto(QStringLiteral("dte:CodigoUnidadGravable"), exento_ ? QStringLiteral("2") : QStringLiteral("1"));
                w_.texto(QStringLiteral("dte:MontoGravable"), TextoNumero(item.texto(QStringLiteral("montoGravable"))));
                w_.texto(QStringLiteral("dte:MontoImpuesto"), TextoNumero(item.texto(QStringLiteral("montoImpuesto"))));
                w_.fin();
                w_.fin();
            }
            w_.texto(QStringLiteral("dte:Total"), TextoNumero(item.texto(QStringLiteral("Total"))));
            w_.fin();
            // The sums are taken from the columns of the row, not from the text just written. They
            // also run for NABN, where the tax sum is then left unused by totales().
            impuesto_ += Sumando(item.texto(QStringLiteral("montoImpuesto")));
            granTotal_ += Sumando(item.texto(QStringLiteral("Total")));
        }
        w_.fin();
    }

    // Needs items() to have run; before that both sums are zero. The tax block depends on the kind
    // of document, while GranTotal is written for all of them.
    void totales()
    {
        w_.inicio(QStringLiteral("dte:Totales"));
        if (!nabn_) {
            w_.inicio(QStringLiteral("dte:TotalImpuestos"));
            vacio(QStringLiteral("dte:TotalImpuesto"),
                  {{QStringLiteral("NombreCorto"), QStringLiteral("IVA")}, {QStringLiteral("TotalMontoImpuesto"), TextoSignificativo(impuesto_)}});
            w_.fin();
        }
        w_.texto(QStringLiteral("dte:GranTotal"), TextoSignificativo(granTotal_));
        w_.fin();
    }

    // Leaves dte:Complemento open for the caller to put its own element inside, so each caller
    // ends with one fin() more than the elements it opened itself. The name serves as both
    // identifier and name of the complement.
    void inicioComplemento(const QString& nombre, const QString& esquema)
    {
        w_.inicio(QStringLiteral("dte:Complemento"));
        w_.atributo(QStringLiteral("IDComplemento"), nombre);
        w_.atributo(QStringLiteral("NombreComplemento"), nombre);
        w_.atributo(QStringLiteral("URIComplemento"), kHostSat + esquema);
    }

    void exportacion()
    {
        const QString ns = kHostSat + QStringLiteral("/face2/ComplementoExportaciones/0.1.0");
        // limpiar() runs before the cut, so the 70 characters are counted on the text it returns.
        // Inside this method the local variable hides the method direccion(), and the same text
        // serves the consignee and the buyer.
        const QString direccion = EscritorXml::limpiar(t(QStringLiteral("tDireccion"))).left(70);
        inicioComplemento(QStringLiteral("Exportacion"), QStringLiteral("/fel/exportacion.xsd"));
        w_.inicio(QStringLiteral("cex:Exportacion"));
        w_.atributo(QStringLiteral("xmlns:cex"), ns);
        w_.atributo(QStringLiteral("Version"), QStringLiteral("1"));
        w_.atributo(QStringLiteral("xsi:schemaLocation"), ns);
        w_.texto(QStringLiteral("cex:NombreConsignatarioODestinatario"), t(QStringLiteral("tNombre")));
        w_.cdata(QStringLiteral("cex:DireccionConsignatarioODestinatario"), direccion);
        w_.texto(QStringLiteral("cex:CodigoConsignatarioODestinatario"), t(QStringLiteral("Nif")));
        w_.texto(QStringLiteral("cex:NombreComprador"), t(QStringLiteral("tNombre")));
        w_.cdata(QStringLiteral("cex:DireccionComprador"), direccion);
        w_.texto(QStringLiteral("cex:CodigoComprador"), t(QStringLiteral("Nif")));
        w_.texto(QStringLiteral("cex:OtraReferencia"), QStringLiteral("EXPORTACION"));
        w_.texto(QStringLiteral("cex:INCOTERM"), t(QStringLiteral("Intcoterm")));
        w_.texto(QStringLiteral("cex:NombreExportador"), t(QStringLiteral("RazonSocial")));
        w_.texto(QStringLiteral("cex:CodigoExportador"), t(QStringLiteral("CodigoE")));
        w_.fin();
        w_.fin();
    }

    // Describes the debt as one instalment, number 1, due on the Vence date for the whole grand
    // total. It therefore depends on the sum made by items().
    void cambiaria()
    {
        const QString ns = kHostSat + QStringLiteral("/dte/fel/CompCambiaria/0.1.0");
        inicioComplemento(QStringLiteral("Cambiaria"), QStringLiteral("/fel/cambiaria.xsd"));
        w_.inicio(QStringLiteral("cfc:AbonosFacturaCambiaria"));
        w_.atributo(QStringLiteral("xmlns:cfc"), ns);
        w_.atributo(QStringLiteral("Version"), QStringLiteral("1"));
        w_.atributo(QStringLiteral("xsi:schemaLocation"), ns);
        w_.inicio(QStringLiteral("cfc:Abono"));
        w_.texto(QStringLiteral("cfc:NumeroAbono"), QStringLiteral("1"));
        w_.texto(QStringLiteral("cfc:FechaVencimiento"), fecha(e_, QStringLiteral("Vence")));
        w_.texto(QStringLiteral("cfc:MontoAbono"), TextoSignificativo(granTotal_));
        w_.fin();
        w_.fin();
        w_.fin();
    }

    void notas()
    {
        const QString ns = kHostSat + QStringLiteral("/face2/ComplementoReferenciaNota/0.1.0");
        inicioComplemento(QStringLiteral("Notas"), QStringLiteral("/fel/notas.xsd"));
        // The reference is an element with attributes and no content, which vacio() closes itself;
        // the single fin() below closes the Complemento.
        vacio(QStringLiteral("cno:ReferenciasNota"), {{QStringLiteral("xmlns:cno"), ns},
                                                      {QStringLiteral("FechaEmisionDocumentoOrigen"), fecha(e_, QStringLiteral("FechaFac"))},
                                                      {QStringLiteral("MotivoAjuste"), kMotivoNota},
                                                      {QStringLiteral("NumeroAutorizacionDocumentoOrigen"), t(QStringLiteral("Cae"))},
                                                      {QStringLiteral("NumeroDocumentoOrigen"), t(QStringLiteral("FelNumero"))},
                                                      {QStringLiteral("SerieDocumentoOrigen"), t(QStringLiteral("FelSerie"))},
                                                      {QStringLiteral("Version"), QStringLiteral("0.0")},
                                                      {QStringLiteral("xsi:schemaLocation"), ns}});
        w_.fin();
    }

    void especial()
    {
        const QString ns = kHostSat + QStringLiteral("/face2/ComplementoFacturaEspecial/0.1.0");
        // Every row of a special invoice is a line, the first one too: its Precio_Final and montoImpuesto
        // are that line's. The VAT withheld is the whole document's, and what is paid is its grand total
        // less both retentions.
        const QString isr = t(QStringLiteral("montoISR"));
        // With a grand total of 1120, an ISR of 50 and a VAT sum of 120, the net is 1120 - 50 -
        // 120 = 950. The ISR comes from the header row, while the other two were added up by
        // items().
        const base::Decimal neto = granTotal_ - Sumando(isr) - impuesto_;
        inicioComplemento(QStringLiteral("Especial"), QStringLiteral("/fel/especial.xsd"));
        w_.inicio(QStringLiteral("cfe:RetencionesFacturaEspecial"));
        w_.atributo(QStringLiteral("xmlns:cfe"), ns);
        w_.atributo(QStringLiteral("Version"), QStringLiteral("1"));
        w_.atributo(QStringLiteral("xsi:schemaLocation"), ns);
        w_.texto(QStringLiteral("cfe:RetencionISR"), TextoNumero(isr));
        w_.texto(QStringLiteral("cfe:RetencionIVA"), TextoSignificativo(impuesto_));
        w_.texto(QStringLiteral("cfe:TotalMenosRetenciones"), TextoSignificativo(neto));
        w_.fin();
        w_.fin();
    }

    void complementos()
    {
        // At most one branch runs, and dte:Complementos is opened inside it, so a document without
        // complements has no empty container. An FCAM always carries its instalment, preceded by
        // the export data if it is an export. A FACT has a complement when it is an export, and an
        // NABN of class NCDA has none.
        if (fac_ && tipo_ == QLatin1String("FCAM")) {
            w_.inicio(QStringLiteral("dte:Complementos"));
            if (exportacion_)
                exportacion();
            cambiaria();
            w_.fin();
        } else if (fac_ && exportacion_ && tipo_ == QLatin1String("FACT")) {
            w_.inicio(QStringLiteral("dte:Complementos"));
            exportacion();
            w_.fin();
        } else if (ncda_ && !nabn_) {
            w_.inicio(QStringLiteral("dte:Complementos"));
            notas();
            w_.fin();
        } else if (fesp_) {
            w_.inicio(QStringLiteral("dte:Complementos"));
            especial();
            w_.fin();
        }
    }

    void adenda()
    {
        w_.inicio(QStringLiteral("dte:Adenda"));
        // Pairs an element name with the header column that feeds it. The two often differ: in a
        // FAC, HechoPor is filled from Usuario and OrdenCompra from OCCliente.
        auto campo = [&](const char* elemento, const char* columna) { w_.texto(QLatin1String(elemento), t(QLatin1String(columna))); };
        if (fac_) {
            campo("Referencia", "Referencia");
            campo("NumeroPedido", "NumeroPedido");
            campo("TipoPago", "tTipoPago");
            campo("Vendedor", "tVendedor");
            w_.texto(QStringLiteral("FechaVencimiento"), fecha(e_, QStringLiteral("Vence")));
            campo("CodigoCliente", "CodigoCliente");
            campo("TelefonoCliente", "TelefonoCliente");
            w_.cdata(QStringLiteral("Observaciones"), t(QStringLiteral("Instrucciones")));
            campo("HechoPor", "Usuario");
            campo("OrdenCompra", "OCCliente");
            campo("Nif", "Nif");
        } else if (ncda_) {
            campo("CodigoCliente", "CodigoCliente");
            campo("TelefonoCliente", "TelefonoCliente");
            campo("Referencia", "Referencia");
            campo("HechoPor", "HechoPor");
            // complementos() writes no Notas for this type, so the original document's date,
            // authorisation, number and series are given here, along with the reason.
            if (nabn_) {
                w_.texto(QStringLiteral("FechaEmisionDocumentoOrigen"), fecha(e_, QStringLiteral("FechaFac")));
                w_.texto(QStringLiteral("MotivoAjuste"), kMotivoNota);
                campo("NumeroAutorizacionDocumentoOrigen", "Cae");
                campo("NumeroDocumentoOrigen", "FelNumero");
                campo("SerieDocumentoOrigen", "FelSerie");
            }
        } else {
            // FESP documents end up here, since construir() has refused anything outside the three
            // classes.
            campo("CodigoProveedor", "CodigoProveedor");
            campo("TelefonoProveedor", "TelefonoProveedor");
            campo("Referencia", "Referencia");
            campo("HechoPor", "HechoPor");
        }
        w_.fin();
    }

    const DatosDocumento& d_;
    const Fila& e_;
    EscritorXml w_;
    bool fac_ = false, ncda_ = false, fesp_ = false, nabn_ = false, exportacion_ = false, exento_ = false;
    QString tipo_, idReceptor_, tipoEspecial_;
    base::Decimal impuesto_, granTotal_;
};

}  // namespace

// Keeps the clock time and appends a fixed offset without converting: 14:30:00 comes out as
// T14:30:00-06:00. The value passed in must already be in UTC-6 time.
QString FechaHoraEmision(const QDateTime& fecha)
{
    return fecha.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QStringLiteral("-06:00");
}

Construido ConstruirDocumento(const DatosDocumento& datos)
{
    return Constructor(datos).construir();
}

QString RevisarDocumento(const QString& xml)
{
    QXmlStreamReader r(xml);
    // camino is the stack of elements open at the moment and vistos collects the full path of each
    // one met, such as GTDocumento/SAT/DTE/DatosEmision/Items. The names are local ones, without
    // the dte prefix.
    QStringList camino;
    QStringList vistos;
    int items = 0;
    QString falta;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            camino << r.name().toString();
            const QString lugar = camino.join(QLatin1Char('/'));
            vistos << lugar;
            if (camino.size() == 1
                && (r.name() != QLatin1String("GTDocumento") || r.namespaceUri() != kNsDte))
                return QStringLiteral("El documento FEL no es valido: la raiz no es dte:GTDocumento");
            const auto a = r.attributes();
            // Keeps the first attribute found empty or blank, as "Emisor@NITEmisor", and lets the
            // reading go on. The result is held back because malformed XML or a missing section is
            // reported ahead of it.
            auto exigir = [&](const char* atributo) {
                if (falta.isEmpty() && a.value(QLatin1String(atributo)).trimmed().isEmpty())
                    falta = r.name().toString() + QLatin1Char('@') + QLatin1String(atributo);
            };
            // The parent is part of the comparison, so an element of the same name under another
            // parent is not held to these rules.
            if (lugar.endsWith(QLatin1String("DatosEmision/DatosGenerales"))) {
                exigir("CodigoMoneda");
                exigir("FechaHoraEmision");
                exigir("Tipo");
            } else if (lugar.endsWith(QLatin1String("DatosEmision/Emisor"))) {
                exigir("NITEmisor");
                exigir("NombreEmisor");
            } else if (lugar.endsWith(QLatin1String("DatosEmision/Receptor"))) {
                exigir("IDReceptor");
                exigir("NombreReceptor");
            } else if (lugar.endsWith(QLatin1String("DatosEmision/Items/Item"))) {
                ++items;
            }
        } else if (r.isEndElement()) {
            camino.removeLast();
        }
    }
    // Comes first among the final checks: a text cut short would otherwise be reported as lacking
    // whatever sections follow the break.
    if (r.hasError())
        return QStringLiteral("El documento FEL no es valido: %1 (linea %2)").arg(r.errorString()).arg(r.lineNumber());
    const QString base = QStringLiteral("GTDocumento/SAT/DTE/DatosEmision/");
    // Parents stand before their children, so a document without Totales is reported for Totales
    // and not for GranTotal. For a nested entry the message names the last part alone:
    // "Totales/GranTotal" gives "falta dte:GranTotal".
    for (const char* parte : {"DatosGenerales", "Emisor", "Receptor", "Items", "Totales", "Totales/GranTotal"})
        if (!vistos.contains(base + QLatin1String(parte)))
            return QStringLiteral("El documento FEL no es valido: falta dte:") + QString::fromLatin1(parte).section(QLatin1Char('/'), -1);
    // An Items element with nothing in it passes the section check above, so the lines are counted
    // separately.
    if (items == 0)
        return QStringLiteral("El documento FEL no es valido: no tiene items");
    if (!falta.isEmpty())
        return QStringLiteral("El documento FEL no es valido: falta ") + falta;
    return {};
}

}  // namespace fel
