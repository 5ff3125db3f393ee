/*
 * Turns the rows of one document into its JSON, choosing keys, fixed codes and formulas by the
 * two-digit document type. ConstruirDTE refuses an unknown type, then a Constructor fills the
 * sections one after another, reading the rows through Columnas, which throws ErrorDTE for a
 * column that is missing, Null or of the wrong kind. The order matters: building the items adds up
 * the unrounded sums that the summary later rounds and writes. Types "07" and "14" take both their
 * item and their summary from the header row, so they leave those sums alone. Nothing is queried
 * or stored here.
 */
#include "edocs/sv/documentodte.h"

#include "base/letras.h"


namespace sv {

namespace {

// A type added here must also get its branches in Constructor, whose methods pick keys by
// comparing the type and do not reject one they do not know.
const QStringList kTipos{QStringLiteral("01"), QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("05"),
                         QStringLiteral("07"), QStringLiteral("11"), QStringLiteral("14")};

// The columns of one row, each required: present, not Null, of the kind the member wants.
class Columnas {
public:
    // Keeps a reference to the row, not a copy, so the row must outlive this object.
    explicit Columnas(const fel::Fila& f) : f_(f) {}

    // The other readers go through here first, so a missing or Null column gives its own message
    // before any conversion is tried.
    QString texto(const QString& c) const
    {
        if (!f_.tiene(c)) throw ErrorDTE(QStringLiteral("Falta la columna %1 en los datos del documento").arg(c));
        if (f_.nulo(c)) throw ErrorDTE(QStringLiteral("La columna %1 del documento no tiene valor").arg(c));
        return f_.texto(c);
    }
    // Accepts "1234.50" but refuses "1,234.50" and "1e3" before Decimal sees them. The error
    // quotes the text as it was read.
    Decimal numero(const QString& c) const
    {
        const QString t = texto(c);
        // The database writes a number plainly: a grouping comma or an exponent is not one of its numbers.
        const bool plano = !t.contains(QLatin1Char(',')) && !t.contains(QLatin1Char('e'), Qt::CaseInsensitive);
        const auto d = plano ? Decimal::leer(t) : std::nullopt;
        if (!d) throw ErrorDTE(QStringLiteral("La columna %1 del documento no es un numero: %2").arg(c, t));
        return *d;
    }
    // Takes a whole number within 16 signed bits, whatever decimals it is written with: "3.00"
    // gives 3, while "2.5" and "40000" throw.
    int entero(const QString& c) const
    {
        const Decimal d = numero(c);
        if (d.redondeado(0) != d || d < Decimal(-32768) || d > Decimal(32767))
            throw ErrorDTE(QStringLiteral("La columna %1 del documento no es un numero entero: %2").arg(c, texto(c)));
        // toInt fails on text with a decimal point, so whatever follows the point is cut first.
        // The test above has already shown that it holds only zeros.
        return d.texto().section(QLatin1Char('.'), 0, 0).toInt();
    }
    QDateTime fecha(const QString& c) const
    {
        // Read as text first for the missing and Null checks, and to have the raw value at hand
        // for the message when it does not convert.
        const QString t = texto(c);
        const QDateTime f = f_.fechaHora(c);
        if (!f.isValid()) throw ErrorDTE(QStringLiteral("La columna %1 del documento no es una fecha: %2").arg(c, t));
        return f;
    }
    Json jtexto(const QString& c) const { return Texto(texto(c)); }
    Json jnumero(const QString& c) const { return Numero(numero(c)); }
    Json jfecha(const QString& c) const { return Texto(fecha(c).toString(QStringLiteral("yyyy-MM-dd"))); }

private:
    const fel::Fila& f_;
};

// A key given this Null is still present in the object, which is not the same as a key left out.
// The type tests in Constructor choose between the two.
const Json kNulo = nullptr;

// Zero amounts go through Numero like the other amounts, unlike plain counters and codes such as
// numItem.
Json cero()
{
    return Numero(Decimal(0));
}

// Rounds to 2 decimals itself, so a caller may pass an unrounded amount, as the "07" and "14"
// summaries do.
Json letras(const Decimal& monto)
{
    try {
        return Texto(Funciones::MontoEnLetras(R2(monto)));
    } catch (const Funciones::MontoFueraDeRango&) {
        // An amount too large or otherwise out of range for the wording becomes an ErrorDTE, the
        // one exception type that callers of ConstruirDTE have to catch for bad data.
        throw ErrorDTE(QStringLiteral("El monto %1 no se puede escribir en letras").arg(R2(monto).texto()));
    }
}

// The header columns every type reads, checked before anything is built.
const char* const kEncabezadoComun[] = {"Dias", "Percepcion", "ivaRete1", "FESVTipoDTE", "Control", "IdDocumento", "Fecha",
                                        "nit", "nrc", "RazonSocial", "codActividad", "descActividad", "Region1Code",
                                        "LocalityCode", "DireccionRS", "telefono", "correo", "reNombre", "reTelefono",
                                        "reMail"};

// Exact running totals over the item rows, each a unit value times Cantidad: the two conIva sums
// use Precio_Final, neto uses Precio and iva uses Impuesto. They stay unrounded until resumen.
struct Sumas {
    Decimal totalConIva, gravadaConIva, exenta, neto, iva;
};

// Builds one document and is used once: cuerpo adds to the sums without clearing them, so a second
// call to construir on the same object would count the items twice.
class Constructor {
public:
    explicit Constructor(const DatosDTE& d) : d_(d), t_(d.tipo), h_(d.encabezado) {}

    // The header values are read first because pago and resumen use them, and cuerpo must run
    // before resumen, which reads the sums that cuerpo leaves behind.
    Json construir()
    {
        // The text is discarded; the call is made for its check alone. A column is therefore
        // required even when the type does not write it, as with Dias for "07".
        for (const char* c : kEncabezadoComun) h_.texto(QLatin1String(c));
        dias_ = h_.entero(QStringLiteral("Dias"));
        // Rounded once on reading, so the amount written in the summary and the one that enters
        // the total are the same number.
        percepcion_ = R2(h_.numero(QStringLiteral("Percepcion")));
        retencion_ = R2(h_.numero(QStringLiteral("ivaRete1")));

        Json j = Json::object();
        j["identificacion"] = identificacion();
        // Types "07", "11" and "14" do not get this key at all, not even as Null.
        if (es({"01", "03", "04"}))
            j["documentoRelacionado"] = kNulo;
        else if (t_ == QLatin1String("05"))
            j["documentoRelacionado"] = documentoRelacionado();
        j["emisor"] = emisor();
        // Type "14" changes only the name of the section; receptor builds the content for both
        // names.
        j[t_ == QLatin1String("14") ? "sujetoExcluido" : "receptor"] = receptor();
        if (es({"01", "03", "11"})) j["otrosDocumentos"] = kNulo;
        if (es({"01", "03", "04", "05", "11"})) j["ventaTercero"] = kNulo;
        j["cuerpoDocumento"] = cuerpo();
        j["resumen"] = resumen();
        if (!es({"11", "14"})) j["extension"] = kNulo;
        j["apendice"] = kNulo;
        return j;
    }

private:
    // True when the document type is one of those listed, compared as exact text.
    bool es(std::initializer_list<const char*> tipos) const
    {
        for (const char* t : tipos)
            if (t_ == QLatin1String(t)) return true;
        return false;
    }

    Json identificacion()
    {
        // Read once so that the emission date and time come from the same value.
        const QDateTime fecha = h_.fecha(QStringLiteral("Fecha"));
        Json o = Json::object();
        // Types "03", "04" and "05" use version 3, the other four version 1.
        o["version"] = es({"03", "04", "05"}) ? 3 : 1;
        o["ambiente"] = Texto(d_.ambiente);
        o["tipoDte"] = h_.jtexto(QStringLiteral("FESVTipoDTE"));
        o["numeroControl"] = h_.jtexto(QStringLiteral("Control"));
        o["codigoGeneracion"] = h_.jtexto(QStringLiteral("IdDocumento"));
        o["tipoModelo"] = 1;
        o["tipoOperacion"] = 1;
        o["tipoContingencia"] = kNulo;
        // The key itself depends on the type, and each spelling has to go out exactly as written
        // here.
        o[t_ == QLatin1String("11") ? "motivoContigencia" : "motivoContin"] = kNulo;
        o["fecEmi"] = Texto(fecha.toString(QStringLiteral("yyyy-MM-dd")));
        o["horEmi"] = Texto(fecha.toString(QStringLiteral("HH:mm:ss")));
        o["tipoMoneda"] = "USD";
        return o;
    }

    // Used for "05" only. Its three columns are not in the common header list, so a missing one is
    // noticed here, after identificacion has been built.
    Json documentoRelacionado()
    {
        Json o = Json::object();
        o["tipoDocumento"] = h_.jtexto(QStringLiteral("TipoCCF"));
        o["tipoGeneracion"] = 2;
        o["numeroDocumento"] = h_.jtexto(QStringLiteral("NumCCF"));
        o["fechaEmision"] = h_.jfecha(QStringLiteral("FechaCCF"));
        return Json::array({o});
    }

    // Takes the names of the columns, not their values, so that issuer and receiver share one
    // layout while reading different columns of the header row.
    Json direccion(const char* departamento, const char* municipio, const char* complemento)
    {
        Json o = Json::object();
        o["departamento"] = h_.jtexto(QLatin1String(departamento));
        o["municipio"] = h_.jtexto(QLatin1String(municipio));
        o["complemento"] = h_.jtexto(QLatin1String(complemento));
        return o;
    }

    Json emisor()
    {
        Json o = Json::object();
        o["nit"] = h_.jtexto(QStringLiteral("nit"));
        o["nrc"] = h_.jtexto(QStringLiteral("nrc"));
        o["nombre"] = h_.jtexto(QStringLiteral("RazonSocial"));
        o["codActividad"] = h_.jtexto(QStringLiteral("codActividad"));
        o["descActividad"] = h_.jtexto(QStringLiteral("descActividad"));
        // Type "14" leaves both keys out, and so does not need the column FESVTipoEstablecimiento
        // in its row.
        if (t_ != QLatin1String("14")) {
            o["nombreComercial"] = kNulo;
            o["tipoEstablecimiento"] = h_.jtexto(QStringLiteral("FESVTipoEstablecimiento"));
        }
        o["direccion"] = direccion("Region1Code", "LocalityCode", "DireccionRS");
        o["telefono"] = h_.jtexto(QStringLiteral("telefono"));
        o["correo"] = h_.jtexto(QStringLiteral("correo"));
        // These four names and the four further down for "07" exclude each other; type "05" gets
        // neither set.
        if (es({"01", "03", "04", "11", "14"}))
            for (const char* m : {"codEstableMH", "codEstable", "codPuntoVentaMH", "codPuntoVenta"}) o[m] = kNulo;
        if (t_ == QLatin1String("11")) {
            o["tipoItemExpor"] = 3;
            o["recintoFiscal"] = "05";
            o["regimen"] = "EX-1.1000.000";
        }
        if (t_ == QLatin1String("07"))
            for (const char* m : {"codigoMH", "codigo", "puntoVentaMH", "puntoVenta"}) o[m] = kNulo;
        return o;
    }

    // Each branch asks only for the columns its type needs, since a column that is read must exist
    // and have a value. The shared keys follow after the branches.
    Json receptor()
    {
        Json o = Json::object();
        if (t_ == QLatin1String("01")) {
            o["tipoDocumento"] = h_.jtexto(QStringLiteral("FEIDTipoDocumento"));
            o["numDocumento"] = h_.jtexto(QStringLiteral("FENumeroDocumento"));
            o["nrc"] = kNulo;
            o["codActividad"] = kNulo;
            o["descActividad"] = kNulo;
        } else if (es({"03", "05"})) {
            o["nit"] = h_.jtexto(QStringLiteral("reNit"));
            o["nrc"] = h_.jtexto(QStringLiteral("reNrc"));
            o["codActividad"] = h_.jtexto(QStringLiteral("reIdActividad"));
            o["descActividad"] = h_.jtexto(QStringLiteral("reActividad"));
        } else if (t_ == QLatin1String("04")) {
            // The kind of document is fixed for "04", so its number is taken from reNit instead of
            // the FENumeroDocumento column that other types use.
            o["tipoDocumento"] = "36";
            o["numDocumento"] = h_.jtexto(QStringLiteral("reNit"));
            o["nrc"] = h_.jtexto(QStringLiteral("reNrc"));
            o["codActividad"] = h_.jtexto(QStringLiteral("reIdActividad"));
            o["descActividad"] = h_.jtexto(QStringLiteral("reActividad"));
        } else if (t_ == QLatin1String("07")) {
            o["tipoDocumento"] = h_.jtexto(QStringLiteral("FEIDTipoDocumento"));
            o["numDocumento"] = h_.jtexto(QStringLiteral("FENumeroDocumento"));
            o["nrc"] = h_.jtexto(QStringLiteral("reNrc"));
            o["codActividad"] = h_.jtexto(QStringLiteral("codActividad"));
            o["descActividad"] = h_.jtexto(QStringLiteral("Actividad"));
        } else if (t_ == QLatin1String("11")) {
            o["nombre"] = h_.jtexto(QStringLiteral("reNombre"));
            o["codPais"] = h_.jtexto(QStringLiteral("expPais"));
            o["nombrePais"] = h_.jtexto(QStringLiteral("expPaisNombre"));
            o["tipoDocumento"] = h_.jtexto(QStringLiteral("FEIDTipoDocumento"));
            o["numDocumento"] = h_.jtexto(QStringLiteral("FENumeroDocumento"));
            // Written as a JSON integer, unlike the codes around it, which are text.
            o["tipoPersona"] = h_.entero(QStringLiteral("expPersona"));
            o["descActividad"] = "Otros";
            // Type "11" has no direccion object: the address goes out as this single text, and the
            // department and municipality columns are not read.
            o["complemento"] = h_.jtexto(QStringLiteral("reDireccion"));
        } else {
            // Only "14" is left at this point, because ConstruirDTE has already refused types that
            // are not in kTipos. A new type without a branch of its own would silently take this
            // shape.
            o["tipoDocumento"] = h_.jtexto(QStringLiteral("FEIDTipoDocumento"));
            o["numDocumento"] = h_.jtexto(QStringLiteral("FENumeroDocumento"));
            o["codActividad"] = kNulo;
            o["descActividad"] = kNulo;
        }
        if (t_ != QLatin1String("11")) o["nombre"] = h_.jtexto(QStringLiteral("reNombre"));
        if (es({"03", "04", "05", "07", "11"})) o["nombreComercial"] = kNulo;
        if (t_ != QLatin1String("11")) o["direccion"] = direccion("reDepartamento", "reMunicipio", "reDireccion");
        o["telefono"] = h_.jtexto(QStringLiteral("reTelefono"));
        o["correo"] = h_.jtexto(QStringLiteral("reMail"));
        if (t_ == QLatin1String("04")) o["bienTitulo"] = "02";
        return o;
    }

    // Returns the item section and, for the types with item rows, leaves their sums in s_ for
    // resumen. "07" and "14" return early with one item and do not touch the sums.
    Json cuerpo()
    {
        if (t_ == QLatin1String("07")) {
            Json o = Json::object();
            o["numItem"] = 1;
            o["tipoDte"] = h_.jtexto(QStringLiteral("TipoRE"));
            o["tipoDoc"] = h_.entero(QStringLiteral("GeneracionRE"));
            o["numDocumento"] = h_.jtexto(QStringLiteral("NumeroRE"));
            o["fechaEmision"] = h_.jfecha(QStringLiteral("FechaRe"));
            o["montoSujetoGrav"] = h_.jnumero(QStringLiteral("Monto"));
            o["codigoRetencionMH"] = h_.jtexto(QStringLiteral("CodigoRetencion"));
            o["ivaRetenido"] = h_.jnumero(QStringLiteral("IvaRetenido"));
            o["descripcion"] = h_.jtexto(QStringLiteral("Descripcion"));
            return Json::array({o});
        }
        if (t_ == QLatin1String("14")) {
            Json o = Json::object();
            o["numItem"] = 1;
            o["tipoItem"] = 2;
            // With a quantity of one, the unit price and the purchase amount are the same Monto.
            o["cantidad"] = Numero(Decimal(1));
            o["codigo"] = kNulo;
            o["uniMedida"] = 59;
            o["descripcion"] = h_.jtexto(QStringLiteral("Descripcion"));
            o["precioUni"] = h_.jnumero(QStringLiteral("Monto"));
            o["montoDescu"] = cero();
            o["compra"] = h_.jnumero(QStringLiteral("Monto"));
            return Json::array({o});
        }
        // Read once for all the lines, and only for "05", since reading a column that a row of
        // another type lacks would throw.
        const QString numCcf = t_ == QLatin1String("05") ? h_.texto(QStringLiteral("NumCCF")) : QString();
        Json lista = Json::array();
        int numero = 0;
        for (const fel::Fila& fila : d_.items) {
            const Columnas c(fila);
            const Decimal cantidad = c.numero(QStringLiteral("Cantidad"));
            const Decimal precioFinal = c.numero(QStringLiteral("Precio_Final"));
            const Decimal precio = c.numero(QStringLiteral("Precio"));
            const Decimal impuesto = c.numero(QStringLiteral("Impuesto"));
            // A line counts as taxed by its own Impuesto, a tax per unit: 0.13 is taxed, 0 is
            // exempt.
            const bool gravado = impuesto.signo() > 0;
            // Types "01" and "11" show Precio_Final as unit price; the others show Precio and
            // state the tax apart.
            const bool conIva = es({"01", "11"});

            Json o = Json::object();
            o["numItem"] = ++numero;
            if (t_ != QLatin1String("11")) o["tipoItem"] = c.entero(QStringLiteral("tipoItem"));
            if (es({"01", "03", "04"}))
                o["numeroDocumento"] = kNulo;
            else if (t_ == QLatin1String("05"))
                o["numeroDocumento"] = Texto(numCcf);
            o["cantidad"] = Numero(cantidad);
            o["codigo"] = kNulo;
            if (t_ != QLatin1String("11")) o["codTributo"] = kNulo;
            o["descripcion"] = c.jtexto(QStringLiteral("Descripcion"));
            o["uniMedida"] = 59;
            // Rounding to 8 decimals is for the output only; the line amount is computed again
            // from the unrounded price. With a price of 1.000000005 and a quantity of 2, the unit
            // price is written as 1.00000000 (the half goes to the even digit) and the line as
            // 2.00000001.
            o["precioUni"] = Numero(R8(conIva ? precioFinal : precio));
            if (t_ == QLatin1String("01")) {
                const Json linea = Numero(R8(precioFinal * cantidad));
                // On an invoice the whole line goes to one of the two amounts and the other is
                // written as zero, so the pair adds up to the line exactly once.
                if (gravado) {
                    o["ventaGravada"] = linea;
                    o["ventaExenta"] = cero();
                } else {
                    o["ventaExenta"] = linea;
                    o["ventaGravada"] = cero();
                }
                o["ventaNoSuj"] = cero();
            } else {
                o["ventaGravada"] = Numero(R8((conIva ? precioFinal : precio) * cantidad));
            }
            o["montoDescu"] = cero();
            if (es({"03", "04", "05"})) {
                o["ventaNoSuj"] = cero();
                o["ventaExenta"] = cero();
                // The same code "20" that tributoIva gives its entry in the summary, so the two
                // must change together.
                o["tributos"] = Json::array({"20"});
            } else if (t_ == QLatin1String("11")) {
                o["tributos"] = Json::array({"C3"});
                o["noGravado"] = cero();
            } else {
                o["tributos"] = kNulo;
            }
            if (es({"01", "03"})) {
                o["psv"] = cero();
                o["noGravado"] = cero();
            }
            // Only "01" states the tax of each line, because its prices already contain it.
            if (t_ == QLatin1String("01")) o["ivaItem"] = Numero(R8(cantidad * impuesto));
            lista.push_back(std::move(o));

            // The products are added unrounded. Two lines of 0.125 make 0.25, whereas rounding
            // each to 2 decimals first would give 0.12 twice and a total of 0.24.
            s_.totalConIva += precioFinal * cantidad;
            if (gravado)
                s_.gravadaConIva += precioFinal * cantidad;
            else
                s_.exenta += precio * cantidad;
            // Net and tax run over all lines, taxed or exempt, so that neto plus iva covers the
            // whole document.
            s_.neto += precio * cantidad;
            s_.iva += impuesto * cantidad;
        }
        return lista;
    }

    // The percentage is only wording: the value is the sum of the Impuesto amounts in the rows,
    // not a rate applied here. It needs the sums from cuerpo.
    Json tributoIva()
    {
        Json t = Json::object();
        t["codigo"] = "20";
        t["descripcion"] = "Impuesto al Valor Agregado 13%";
        t["valor"] = Numero(R2(s_.iva));
        return Json::array({t});
    }

    // One payment for the full amount. On credit with 30 days it carries code "02", plazo "01" and
    // periodo 30; in cash it carries code "01", and both plazo and periodo are Null.
    Json pago(const Decimal& monto, bool contado)
    {
        Json p = Json::object();
        p["codigo"] = contado ? "01" : "02";
        p["montoPago"] = Numero(monto);
        p["plazo"] = contado ? kNulo : Json("01");
        p["referencia"] = kNulo;
        p["periodo"] = contado ? kNulo : Numero(Decimal(dias_));
        return Json::array({p});
    }

    // Types "07", "14" and "11" each return from their own block; the rest serves "01", "03", "04"
    // and "05". Amounts taken from s_ are rounded here, after summing.
    Json resumen()
    {
        Json o = Json::object();
        if (t_ == QLatin1String("07")) {
            const Decimal retenido = h_.numero(QStringLiteral("IvaRetenido"));
            o["totalSujetoRetencion"] = h_.jnumero(QStringLiteral("Monto"));
            o["totalIVAretenido"] = Numero(retenido);
            // The figure above keeps the decimals of the column, while the wording is rounded to 2
            // by letras.
            o["totalIVAretenidoLetras"] = letras(retenido);
            return o;
        }
        if (t_ == QLatin1String("14")) {
            const Decimal monto = h_.numero(QStringLiteral("Monto"));
            o["totalCompra"] = Numero(monto);
            o["descu"] = cero();
            o["totalDescu"] = cero();
            o["subTotal"] = Numero(monto);
            o["ivaRete1"] = cero();
            o["reteRenta"] = cero();
            o["totalPagar"] = Numero(monto);
            o["totalLetras"] = letras(monto);
            o["condicionOperacion"] = 1;
            o["pagos"] = kNulo;
            o["observaciones"] = kNulo;
            return o;
        }
        const Decimal neto = R2(s_.neto);
        if (t_ == QLatin1String("11")) {
            o["totalGravada"] = Numero(neto);
            o["descuento"] = cero();
            o["porcentajeDescuento"] = cero();
            o["totalDescu"] = cero();
            o["montoTotalOperacion"] = Numero(neto);
            o["totalNoGravado"] = cero();
            o["totalPagar"] = Numero(neto);
            o["totalLetras"] = letras(neto);
            o["condicionOperacion"] = 1;
            o["pagos"] = pago(R2(s_.neto + s_.iva + percepcion_), true);
            o["codIncoterms"] = kNulo;
            o["descIncoterms"] = kNulo;
            o["observaciones"] = kNulo;
            o["flete"] = cero();
            o["numPagoElectronico"] = kNulo;
            o["seguro"] = cero();
            return o;
        }
        // For "01", "03" and "05": net 100.00 plus tax 13.00, no perception and 1.00 withheld give
        // 112.00. The sum is rounded once at the end, not term by term.
        const Decimal total = R2(s_.neto + s_.iva + percepcion_ - retencion_);
        // The total of a "04" starts from the final prices instead: 113.00 less 1.00 withheld is
        // 112.00.
        const Decimal remision = R2(s_.totalConIva - retencion_);
        o["totalNoSuj"] = cero();
        o["totalExenta"] = Numero(R2(s_.exenta));
        o["descuNoSuj"] = cero();
        o["descuExenta"] = cero();
        o["descuGravada"] = cero();
        if (es({"01", "03", "04"})) o["porcentajeDescuento"] = cero();
        o["totalDescu"] = cero();
        if (es({"03", "05"})) {
            o["totalGravada"] = Numero(neto);
            o["subTotalVentas"] = Numero(neto);
            o["subTotal"] = Numero(neto);
            o["tributos"] = tributoIva();
        }
        // The invoice states its sales with the tax inside, so tributos is Null and the tax
        // appears only for information in totalIva.
        if (t_ == QLatin1String("01")) {
            o["totalGravada"] = Numero(R2(s_.gravadaConIva));
            o["subTotalVentas"] = Numero(R2(s_.totalConIva));
            o["subTotal"] = Numero(R2(s_.totalConIva));
            o["tributos"] = kNulo;
        }
        if (es({"03", "05"})) o["ivaPerci1"] = Numero(percepcion_);
        if (es({"01", "03", "05"})) {
            o["ivaRete1"] = Numero(retencion_);
            o["reteRenta"] = cero();
        }
        if (es({"01", "03"})) {
            // Net plus tax before perception and withholding; totalPagar below is the amount after
            // both.
            o["montoTotalOperacion"] = Numero(R2(s_.neto + s_.iva));
            o["totalNoGravado"] = cero();
            o["totalPagar"] = Numero(total);
            o["saldoFavor"] = cero();
        }
        if (t_ == QLatin1String("04")) {
            o["totalGravada"] = Numero(neto);
            o["subTotalVentas"] = Numero(neto);
            o["subTotal"] = Numero(neto);
            o["ivaRete1"] = Numero(retencion_);
            o["totalLetras"] = letras(remision);
            o["montoTotalOperacion"] = Numero(remision);
            o["tributos"] = tributoIva();
            o["flete"] = kNulo;
            o["numPagoElectronico"] = kNulo;
            o["seguro"] = kNulo;
        }
        // For a "05" the operation total is the amount after perception and withholding, because
        // this type has no totalPagar.
        if (t_ == QLatin1String("05")) o["montoTotalOperacion"] = Numero(total);
        if (es({"01", "03", "05"})) o["totalLetras"] = letras(total);
        if (t_ == QLatin1String("01")) o["totalIva"] = Numero(R2(s_.iva));
        // The same test on dias_ decides the payment below, so condition and payment agree: 0 days
        // is cash (1), 1 day or more is credit (2).
        if (es({"01", "03", "05"})) o["condicionOperacion"] = dias_ < 1 ? 1 : 2;
        if (es({"01", "03"})) {
            o["pagos"] = pago(total, dias_ < 1);
            o["numPagoElectronico"] = kNulo;
        }
        return o;
    }

    // A reference to the caller's data, and h_ refers to the header row inside it, so the DatosDTE
    // must live as long as this object.
    const DatosDTE& d_;
    const QString t_;
    const Columnas h_;
    // Set by construir before any section is built; pago and resumen rely on that.
    int dias_ = 0;
    Decimal percepcion_, retencion_;
    Sumas s_;
};

}  // namespace

// Exact comparison: "1" or " 01" is not a known type. GenerarDTE also asks this, before it runs
// any query.
bool TipoConocido(const QString& tipo)
{
    return kTipos.contains(tipo);
}

Json ConstruirDTE(const DatosDTE& d)
{
    // Must come before the Constructor, whose last branches take whatever is left over as a valid
    // type.
    if (!TipoConocido(d.tipo)) throw ErrorDTE(QStringLiteral("Tipo de documento no valido: %1").arg(d.tipo));
    return Constructor(d).construir();
}

}  // namespace sv
