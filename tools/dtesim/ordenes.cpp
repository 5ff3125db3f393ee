/*
 * Compares the member names of a JSON document, in their order, with the list its document type
 * calls for, so a missing, extra or misplaced name is reported. A table keyed by type is built on
 * first use and stays constant; RevisarOrden picks one entry and applies it to the top level, the
 * sections and then the body lines, while RevisarOrdenAnulacion has one fixed shape and carries
 * its lists inline. Both go through revisar and return the first mismatch as text, or "" when
 * there is none. This depends on ordered_json, which keeps insertion order where the plain json
 * type sorts its keys.
 */
#include "ordenes.h"

#include <map>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using Lista = std::vector<std::string>;

// The table fills this by position and its fields share one type, so reordering them, or two lists
// in an entry, still compiles and puts the wrong list on a section.
struct Orden {
    Lista raiz, identificacion, emisor, receptor, item, resumen;
    // Left empty, it tells RevisarOrden that there is no second order to try.
    Lista itemAlterno;   // a second item order the type allows (an exempt invoice line)
};

// The first list is taken by value, so shared pieces such as emisorBase stay intact however many
// entries extend them.
Lista unir(Lista a, const Lista& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Entries borrow lists from earlier ones ("03" from "01", "05" from "03" and "04"), so the order
// of the assignments matters: operator[] on a type not yet filled would quietly insert an empty
// Orden and copy empty lists.
const std::map<std::string, Orden>& ordenes()
{
    static const std::map<std::string, Orden> o = [] {
        const Lista ident = {"version", "ambiente", "tipoDte", "numeroControl", "codigoGeneracion", "tipoModelo", "tipoOperacion",
                             "tipoContingencia", "motivoContin", "fecEmi", "horEmi", "tipoMoneda"};
        Lista identExportacion = ident;
        // Index 8 is the ninth name, motivoContin. Adding a name to ident before it would make
        // this overwrite a different one.
        identExportacion[8] = "motivoContigencia";
        const Lista emisorBase = {"nit", "nrc", "nombre", "codActividad", "descActividad", "nombreComercial", "tipoEstablecimiento",
                                  "direccion", "telefono", "correo"};
        const Lista puntos = {"codEstableMH", "codEstable", "codPuntoVentaMH", "codPuntoVenta"};
        const Lista lineaBase = {"numItem", "tipoItem", "numeroDocumento", "cantidad", "codigo", "codTributo", "descripcion", "uniMedida",
                                 "precioUni"};
        const Lista inicioResumen = {"totalNoSuj", "totalExenta", "descuNoSuj", "descuExenta", "descuGravada"};
        std::map<std::string, Orden> m;

        // The one type with a second line order: the last list differs from the fifth just in
        // having ventaExenta ahead of ventaGravada.
        m["01"] = {{"identificacion", "documentoRelacionado", "emisor", "receptor", "otrosDocumentos", "ventaTercero", "cuerpoDocumento",
                    "resumen", "extension", "apendice"},
                   ident,
                   unir(emisorBase, puntos),
                   {"tipoDocumento", "numDocumento", "nrc", "codActividad", "descActividad", "nombre", "direccion", "telefono", "correo"},
                   unir(lineaBase, {"ventaGravada", "ventaExenta", "ventaNoSuj", "montoDescu", "tributos", "psv", "noGravado", "ivaItem"}),
                   unir(inicioResumen, {"porcentajeDescuento", "totalDescu", "totalGravada", "subTotalVentas", "subTotal", "tributos",
                                        "ivaRete1", "reteRenta", "montoTotalOperacion", "totalNoGravado", "totalPagar", "saldoFavor",
                                        "totalLetras", "totalIva", "condicionOperacion", "pagos", "numPagoElectronico"}),
                   unir(lineaBase, {"ventaExenta", "ventaGravada", "ventaNoSuj", "montoDescu", "tributos", "psv", "noGravado", "ivaItem"})};
        // Shares the top level with "01" but not the lines: here montoDescu comes straight after
        // ventaGravada, and there is no ivaItem.
        m["03"] = {m["01"].raiz,
                   ident,
                   unir(emisorBase, puntos),
                   {"nit", "nrc", "codActividad", "descActividad", "nombre", "nombreComercial", "direccion", "telefono", "correo"},
                   unir(lineaBase, {"ventaGravada", "montoDescu", "ventaNoSuj", "ventaExenta", "tributos", "psv", "noGravado"}),
                   unir(inicioResumen, {"porcentajeDescuento", "totalDescu", "totalGravada", "subTotalVentas", "subTotal", "tributos",
                                        "ivaPerci1", "ivaRete1", "reteRenta", "montoTotalOperacion", "totalNoGravado", "totalPagar",
                                        "saldoFavor", "totalLetras", "condicionOperacion", "pagos", "numPagoElectronico"}),
                   {}};
        m["04"] = {{"identificacion", "documentoRelacionado", "emisor", "receptor", "ventaTercero", "cuerpoDocumento", "resumen", "extension",
                    "apendice"},
                   ident,
                   unir(emisorBase, puntos),
                   {"tipoDocumento", "numDocumento", "nrc", "codActividad", "descActividad", "nombre", "nombreComercial", "direccion",
                    "telefono", "correo", "bienTitulo"},
                   unir(lineaBase, {"ventaGravada", "montoDescu", "ventaNoSuj", "ventaExenta", "tributos"}),
                   unir(inicioResumen, {"porcentajeDescuento", "totalDescu", "totalGravada", "subTotalVentas", "subTotal", "ivaRete1",
                                        "totalLetras", "montoTotalOperacion", "tributos", "flete", "numPagoElectronico", "seguro"}),
                   {}};
        // Uses emisorBase without the four puntos names. As the top level and the lines are copied
        // from "04" and the receptor from "03", a change to those lists also changes this type.
        m["05"] = {m["04"].raiz,
                   ident,
                   emisorBase,
                   m["03"].receptor,
                   m["04"].item,
                   unir(inicioResumen, {"totalDescu", "totalGravada", "subTotalVentas", "subTotal", "tributos", "ivaPerci1", "ivaRete1",
                                        "reteRenta", "montoTotalOperacion", "totalLetras", "condicionOperacion"}),
                   {}};
        // Adds four names of its own where other types take puntos, and its lines and summary
        // share nothing with lineaBase or inicioResumen.
        m["07"] = {{"identificacion", "emisor", "receptor", "cuerpoDocumento", "resumen", "extension", "apendice"},
                   ident,
                   unir(emisorBase, {"codigoMH", "codigo", "puntoVentaMH", "puntoVenta"}),
                   {"tipoDocumento", "numDocumento", "nrc", "codActividad", "descActividad", "nombre", "nombreComercial", "direccion",
                    "telefono", "correo"},
                   {"numItem", "tipoDte", "tipoDoc", "numDocumento", "fechaEmision", "montoSujetoGrav", "codigoRetencionMH", "ivaRetenido",
                    "descripcion"},
                   {"totalSujetoRetencion", "totalIVAretenido", "totalIVAretenidoLetras"},
                   {}};
        // Needs identExportacion, whose ninth name is spelled differently; with ident, a correct
        // document of this type would be refused.
        m["11"] = {{"identificacion", "emisor", "receptor", "otrosDocumentos", "ventaTercero", "cuerpoDocumento", "resumen", "apendice"},
                   identExportacion,
                   unir(unir(emisorBase, puntos), {"tipoItemExpor", "recintoFiscal", "regimen"}),
                   {"nombre", "codPais", "nombrePais", "tipoDocumento", "numDocumento", "tipoPersona", "descActividad", "complemento",
                    "nombreComercial", "telefono", "correo"},
                   {"numItem", "cantidad", "codigo", "descripcion", "uniMedida", "precioUni", "ventaGravada", "montoDescu", "tributos",
                    "noGravado"},
                   {"totalGravada", "descuento", "porcentajeDescuento", "totalDescu", "montoTotalOperacion", "totalNoGravado", "totalPagar",
                    "totalLetras", "condicionOperacion", "pagos", "codIncoterms", "descIncoterms", "observaciones", "flete",
                    "numPagoElectronico", "seguro"},
                   {}};
        // The emisor is written out because it lacks nombreComercial and tipoEstablecimiento,
        // which emisorBase has. The fourth list still goes in the receptor field, though the
        // document names that section sujetoExcluido.
        m["14"] = {{"identificacion", "emisor", "sujetoExcluido", "cuerpoDocumento", "resumen", "apendice"},
                   ident,
                   unir({"nit", "nrc", "nombre", "codActividad", "descActividad", "direccion", "telefono", "correo"}, puntos),
                   {"tipoDocumento", "numDocumento", "codActividad", "descActividad", "nombre", "direccion", "telefono", "correo"},
                   {"numItem", "tipoItem", "cantidad", "codigo", "uniMedida", "descripcion", "precioUni", "montoDescu", "compra"},
                   {"totalCompra", "descu", "totalDescu", "subTotal", "ivaRete1", "reteRenta", "totalPagar", "totalLetras",
                    "condicionOperacion", "pagos", "observaciones"},
                   {}};
        return m;
    }();
    return o;
}

// Needs an object, which revisar checks first: key() throws on an iterator over any other kind of
// value.
Lista miembros(const Json& o)
{
    Lista l;
    for (auto it = o.begin(); it != o.end(); ++it) l.push_back(it.key());
    return l;
}

// Puts the comma before each name but the first: {"nit", "nrc"} gives "nit,nrc", and an empty list
// gives "".
std::string texto(const Lista& l)
{
    std::string t;
    for (const std::string& m : l) t += (t.empty() ? "" : ",") + m;
    return t;
}

// "" when o is an object with exactly these members in this order.
std::string revisar(const Json& o, const Lista& esperado, const std::string& donde)
{
    // A section that is absent arrives as null from the callers' default value, so it is reported
    // here under its name.
    if (!o.is_object()) return donde + ": no es un objeto";
    const Lista real = miembros(o);
    // Vector equality compares length and positions: [nrc, nit] against [nit, nrc] fails just as a
    // missing or an extra name does.
    if (real == esperado) return {};
    return donde + ": se esperaba [" + texto(esperado) + "] y llego [" + texto(real) + "]";
}

}  // namespace

// The lists are chosen by the tipo passed in, matched exactly: "01" is found, "1" is not.
std::string RevisarOrden(const Json& d, const std::string& tipo)
{
    const auto it = ordenes().find(tipo);
    if (it == ordenes().end()) return "tipoDte no valido: " + tipo;
    const Orden& o = it->second;
    const std::string receptor = tipo == "14" ? "sujetoExcluido" : "receptor";
    // The braces are evaluated in full before the loop starts, so their order settles which
    // mismatch is reported, not how much gets checked. The top level comes first because a missing
    // section shows there as well.
    for (const std::string& e : {revisar(d, o.raiz, "documento"), revisar(d.value("identificacion", Json()), o.identificacion, "identificacion"),
                                 revisar(d.value("emisor", Json()), o.emisor, "emisor"),
                                 revisar(d.value(receptor, Json()), o.receptor, receptor),
                                 revisar(d.value("resumen", Json()), o.resumen, "resumen")})
        if (!e.empty()) return e;
    const Json cuerpo = d.value("cuerpoDocumento", Json());
    // A missing body is null and stops here; an empty list passes, having no lines to compare.
    if (!cuerpo.is_array()) return "cuerpoDocumento: no es una lista";
    for (size_t i = 0; i < cuerpo.size(); ++i) {
        const std::string donde = "cuerpoDocumento[" + std::to_string(i) + "]";
        const std::string e = revisar(cuerpo[i], o.item, donde);
        // A line fails when it matches neither order, and the text kept is the one against the
        // main order. Lines are judged one by one, so a "01" document may mix both.
        if (!e.empty() && (o.itemAlterno.empty() || !revisar(cuerpo[i], o.itemAlterno, donde).empty())) return e;
    }
    // Must stay after the order checks: operator[] on a const object needs the key to exist, and
    // they have proved that identificacion is there and holds version. A version of 1.0 is
    // refused, being stored as a float.
    if (!d["identificacion"]["version"].is_number_integer()) return "identificacion.version: no es un entero";
    return {};
}

std::string RevisarOrdenAnulacion(const Json& e)
{
    // The results live in the initializer list until the loop ends, so r can refer to them. The
    // event's own level comes first and is therefore the first to be reported.
    for (const std::string& r :
         {revisar(e, {"identificacion", "emisor", "documento", "motivo"}, "evento"),
          revisar(e.value("identificacion", Json()), {"version", "ambiente", "codigoGeneracion", "fecAnula", "horAnula"}, "identificacion"),
          revisar(e.value("emisor", Json()),
                  {"nit", "nombre", "tipoEstablecimiento", "nomEstablecimiento", "codEstableMH", "codEstable", "codPuntoVentaMH",
                   "codPuntoVenta", "telefono", "correo"},
                  "emisor"),
          revisar(e.value("documento", Json()),
                  {"tipoDte", "codigoGeneracion", "selloRecibido", "numeroControl", "fecEmi", "montoIva", "tipoDocumento", "numDocumento",
                   "nombre", "telefono", "correo", "codigoGeneracionR"},
                  "documento"),
          revisar(e.value("motivo", Json()),
                  {"tipoAnulacion", "motivoAnulacion", "nombreResponsable", "tipDocResponsable", "numDocResponsable", "nombreSolicita",
                   "tipDocSolicita", "numDocSolicita"},
                  "motivo")})
        if (!r.empty()) return r;
    return {};
}
