/*
 * Puts the captions, hidden controls, currency formats, watermark and row source of one invoice
 * into a print layout. OpcionesEmision turns a format number into an options record, and
 * LlenarMultiLocal applies that record together with a header row the caller has already read.
 * Installation texts go in first and the options later, so a later step replaces what an earlier
 * one wrote to the same control. Controls are looked up by name, which lets one routine serve
 * layouts with different controls. The invoice lines are not read here: the layout receives a
 * statement that runs with the report.
 */
#include "base/letras.h"
#include "base/globales.h"
#include "db/recordset.h"
#include "db/statement.h"
#include "layouts/armultilocal.h"
#include "layouts/arnorvestamultilocalfel.h"
#include "layouts/comun.h"
#include "print/format.h"
#include "shell/conexion.h"
#include "shell/servidor.h"
#include "shell/sesion.h"
#include "shell/zcommon.h"

using namespace print::report;

namespace layouts {

namespace {

const QString kFormatoImpresion = QStringLiteral("dd-MMM-yyyy HH:MM:SS AMPM");

// A layout without the control is skipped silently, so a misspelled name shows up only as an
// unchanged caption on paper.
void poner(Report& r, const QString& control, const QString& texto)
{
    if (auto* c = r.findControl(control)) c->caption = texto;
}

void ocultar(Report& r, const QString& control)
{
    if (auto* c = r.findControl(control)) c->visible = false;
}

// An empty number drops its label too. With both set they are joined by three blanks; with neither
// the result is empty and the caption is cleared.
QString telefonos()
{
    QStringList partes;
    if (!Sesion::gTel.trimmed().isEmpty()) partes << QStringLiteral("TELEFONO: ") + Sesion::gTel.trimmed();
    if (!Sesion::gFax.trimmed().isEmpty()) partes << QStringLiteral("FAX: ") + Sesion::gFax.trimmed();
    return partes.join(QStringLiteral("   "));
}

QString certificador()
{
    const QString nombre = Funciones::LeerParametro(QStringLiteral("FelCertificadorNombre")).trimmed();
    const QString nit = Funciones::LeerParametro(QStringLiteral("FelCertificadorNit")).trimmed();
    return nit.isEmpty() ? nombre : nombre + QStringLiteral(" NIT: ") + nit;
}

// The texts stored with each layout in the original are installation data here: the company's business,
// web, telephones, e-mail and logo, the certifier, and the second client company's name on its layouts.
void textosPropios(Report& r)
{
    // The layout's own name, not an option, decides which company's texts it gets, so renaming a
    // layout class can change what it prints.
    const bool segundaEmpresa = r.name().startsWith(QLatin1String("arVelcorin"));
    poner(r, QStringLiteral("Label3"), Funciones::LeerParametro(QStringLiteral("GiroEmpresa")));
    // Layouts use one of two names for the same label; the name a layout lacks is ignored by
    // poner.
    for (const char* web : {"lWeb", "lblwww"}) poner(r, QLatin1String(web), Sesion::gWeb);
    for (const char* mail : {"lMail", "lblemail"}) poner(r, QLatin1String(mail), Sesion::gMailEmpresa);
    poner(r, QStringLiteral("Telefonos"), telefonos());
    for (const char* logo : {"LogCorp", "Image1"})
        if (auto* c = r.findControl(QLatin1String(logo))) c->picture = zCommon::Logo().toImage();
    if (segundaEmpresa) {
        const QString nombre = Funciones::LeerParametro(QStringLiteral("SegundaEmpresaRazonSocial"));
        poner(r, QStringLiteral("Label29"), nombre);
        poner(r, QStringLiteral("Label35"), nombre);
        // Label47 carries the certifier only on a layout that also has a place for the
        // authorization; elsewhere its designed caption stays.
        if (r.findControl(QStringLiteral("txtAutorizacion")))
            poner(r, QStringLiteral("Label47"), QStringLiteral("CERTIFICADOR: ") + certificador());
    } else {
        poner(r, QStringLiteral("Label49"), certificador());
        poner(r, QStringLiteral("Label29"), Sesion::gNomCorp);
    }
}

// Only builds the statement for the invoice's rows; the report runs it later through Fuente.
db::Statement lineas(const QString& serie, int numero)
{
    return db::Statement::opcion(QStringLiteral("xopGetFacturas"), QStringLiteral("33"))
        .text(QStringLiteral("Serie"), serie)
        .integer(QStringLiteral("Numero"), numero);
}

}  // namespace

// A format outside the cases gets default options: no surcharge text from here, no stamp and no
// texts of its own.
OpcionesMultiLocal OpcionesEmision(int formato)
{
    const QString dolares = QStringLiteral("** SE HARA UN RECARGO DE US.$.50.00 POR CHEQUE RECHAZADO **");
    const QString quetzales = QStringLiteral("** SE HARA UN RECARGO DE Q.250.00 POR CHEQUE RECHAZADO **");
    OpcionesMultiLocal o;
    auto texto = [&o](const char* control, const QString& valor) { o.textos.emplace_back(QLatin1String(control), valor); };
    switch (formato) {
    case 247:
    case 249:
        o.recargo = formato == 247 ? dolares : quetzales;
        // These are only candidates: LlenarMultiLocal hides them when the FELFactura parameter is
        // "1".
        o.ocultosFELFactura = {QStringLiteral("Telefonos"), QStringLiteral("lWeb"), QStringLiteral("lMail"), QStringLiteral("lblRetenedor")};
        texto("lPieFirma", Sesion::gNomCorp);
        texto("lCondiciones", Sesion::gNomCorp);
        o.beneficiario = Sesion::gNomCorp;
        o.sello = true;
        break;
    case 302:
        o.recargo = quetzales;
        // Replaces the session's web and mail that textosPropios wrote under the same names. This
        // format lists nothing to hide, so both stay visible.
        texto("lWeb", Funciones::LeerParametro(QStringLiteral("EmpresaRelacionadaWeb")));
        texto("lMail", Funciones::LeerParametro(QStringLiteral("EmpresaRelacionadaMail")));
        texto("lPieFirma", Funciones::LeerParametro(QStringLiteral("EmpresaRelacionadaNombre")));
        texto("lCondiciones", Sesion::gNomCorp);
        o.beneficiario = Sesion::gNomCorp;
        o.sello = true;
        break;
    case 248:
        o.recargo = dolares;
        o.ocultosFELFactura = {QStringLiteral("Telefonos"), QStringLiteral("lblwww"), QStringLiteral("lblemail"), QStringLiteral("lblSat2")};
        // The layout puts the issuer's legal name into lblPieCorp when it runs.
        texto("lblPieFirma", Sesion::gNomCorp);
        texto("lblPieCorp", Sesion::gNomCorp);
        // Has an effect only on installation 2, where LlenarMultiLocal rewrites the two tax
        // legends.
        o.zonaFranca = true;
        o.beneficiario = Sesion::gNomCorp;
        o.sello = true;
        break;
    case 255:
    case 256:
    case 257:
        // 255 charges in quetzales, 256 and 257 in dollars. None of the three sets the stamp, so
        // an annulled document prints without a watermark.
        o.recargo = formato == 255 ? quetzales : dolares;
        o.beneficiario = Funciones::LeerParametro(QStringLiteral("SegundaEmpresaRazonSocial"));
        // 257 keeps the defaults, so its current-print line repeats the document's user and date;
        // 255 and 256 show the session user and the server's time.
        if (formato != 257) {
            o.usuarioSesion = true;
            o.impresionActual = Funciones::FechaServidor();
        }
        break;
    default:
        break;
    }
    return o;
}

// Expects `e` to stand on the invoice's header row and reads that row only. The serie and numero
// must belong to the same invoice, since the lines are fetched by them and not by the row.
void LlenarMultiLocal(Report& r, const db::RecordSet& e, const QString& serie, int numero, const OpcionesMultiLocal& o)
{
    textosPropios(r);

    // The issuer of this document and its authorization.
    poner(r, QStringLiteral("NombreComercial"), e.text(QStringLiteral("NombreComercial")));
    poner(r, QStringLiteral("RazonSocial"), e.text(QStringLiteral("RazonSocial")));
    poner(r, QStringLiteral("Direccion1"), e.text(QStringLiteral("Direccion")));
    poner(r, QStringLiteral("tNit"), QStringLiteral("NIT: ") + e.text(QStringLiteral("Nit")));
    poner(r, QStringLiteral("Direccion2"), e.text(QStringLiteral("Municipio")) + QStringLiteral(", ") + e.text(QStringLiteral("Departamento")));
    // The same two controls take the number from different columns by authorization scheme; only
    // the second scheme has an authorization code and a certification time.
    if (o.gface) {
        poner(r, QStringLiteral("txSerie"), e.text(QStringLiteral("SerieFace")));
        poner(r, QStringLiteral("txNumero"), e.text(QStringLiteral("Dte")));
        poner(r, QStringLiteral("eRes"), e.text(QStringLiteral("eRes1")) + QLatin1Char(' ') + e.text(QStringLiteral("eRes2")));
    } else {
        poner(r, QStringLiteral("txSerie"), e.text(QStringLiteral("IdSerieSat")));
        poner(r, QStringLiteral("txNumero"), e.text(QStringLiteral("IdSat")));
        poner(r, QStringLiteral("txtAutorizacion"), e.text(QStringLiteral("Cae")));
        // A missing certification date leaves the heading with nothing after it instead of a
        // formatted invalid date.
        const QDateTime certificada = e.field(QStringLiteral("FechaCert")).toDateTime();
        poner(r, QStringLiteral("txtFCert"),
              QStringLiteral("FECHA CERTIFICACION: ") + (certificada.isValid() ? print::format(certificada, kFormatoImpresion) : QString()));
    }

    // The last column of the order row is the customer's foreign tax number.
    poner(r, QStringLiteral("lblOtros"), QStringLiteral("NIT / NIF"));
    // The order row's last field is created with no column, so it would print nothing without this
    // binding.
    if (auto* c = r.findControl(QStringLiteral("fOtros"))) c->dataField = QStringLiteral("NIF");
    poner(r, QStringLiteral("txRecargo"), o.recargo);

    // The header options, in the order the rules override each other.
    if (o.sat2SegunNoRetenedor && Funciones::LeerParametro(QStringLiteral("NoRetenedor")) == QLatin1String("S"))
        ocultar(r, QStringLiteral("lblSat2"));
    // Hiding comes before the texts and the free-zone rule: a text written later does not show a
    // hidden label again, only mostrarSat2 does.
    if (!o.ocultosFELFactura.isEmpty() && Funciones::LeerParametro(QStringLiteral("FELFactura")) == QLatin1String("1"))
        for (const QString& c : o.ocultosFELFactura) ocultar(r, c);
    for (const auto& [control, texto] : o.textos) poner(r, control, texto);
    if (Sesion::gIdInstalacion != 1)
        for (const QString& c : o.ocultosFueraInstalacion1) ocultar(r, c);
    const QDateTime fecha = e.field(QStringLiteral("Fecha")).toDateTime();
    // Runs after the hiding steps so it has the last word on lblSat2. A 2019 invoice gets the
    // definitive-withholding legend, while a 2018 one, or one with no valid date, gets an empty
    // caption.
    if (o.zonaFranca && Sesion::gIdInstalacion == 2) {
        poner(r, QStringLiteral("lblSat1"), QStringLiteral("** USUARIO COMERCIAL ZONA FRANCA **"));
        if (fecha.date().year() >= 2019) {
            poner(r, QStringLiteral("lblSat2"), QStringLiteral("** SUJETO A RETENCION DEFINITIVA **"));
            // Without this option the new legend is written but a label hidden above stays hidden.
            if (o.mostrarSat2)
                if (auto* c = r.findControl(QStringLiteral("lblSat2"))) c->visible = true;
        } else {
            poner(r, QStringLiteral("lblSat2"), QString());
        }
    }

    // Amounts in the document's currency sign: the sign, a blank, the amount.
    const QString signo = QLatin1Char('"') + e.text(QStringLiteral("Signo")) + QLatin1Char('"');
    // The quotes make the sign literal text, so its letters are not taken as format codes. A sign
    // of Q gives "Q" ##,##0.0000: four decimals for the unit price, two for the amounts below.
    if (auto* c = r.findControl(QStringLiteral("fPrecio"))) c->outputFormat = signo + QStringLiteral(" ##,##0.0000");
    if (auto* c = r.findControl(QStringLiteral("fTlinea"))) c->outputFormat = signo + QStringLiteral(" ##,##0.00");
    if (auto* c = r.findControl(QStringLiteral("fTotal"))) c->outputFormat = signo + QStringLiteral(" ##,##0.00");

    const QDate vence = e.field(QStringLiteral("Vence")).toDate();
    poner(r, QStringLiteral("lblFecha"), fecha.isValid() ? LineaFechaFEL(fecha.date()) : QString());
    poner(r, QStringLiteral("lblTLetras"),
          Funciones::MontoEnLetras(e.field(QStringLiteral("Total")).toDecimal()) + QLatin1Char(' ') + e.text(QStringLiteral("DMoneda")));
    const QString usuario = e.text(QStringLiteral("Usuario"));
    poner(r, QStringLiteral("lblOInicial"), usuario + QStringLiteral("  ") + print::format(fecha, kFormatoImpresion));
    // User and time fall back separately: without usuarioSesion the document's user is printed,
    // and without a valid impresionActual the document's date.
    poner(r, QStringLiteral("lblOActual"), (o.usuarioSesion ? Sesion::gIdUsuario : usuario) + QStringLiteral("  ")
                                              + print::format(o.impresionActual.isValid() ? o.impresionActual : fecha, kFormatoImpresion));
    // The clause is worded from the due date, so an invoice without one gets an empty caption.
    poner(r, QStringLiteral("lblProtesto"), vence.isValid() ? ClausulaCambiaria(vence, o.beneficiario) : QString());
    if (o.ocultarClausula) ocultar(r, QStringLiteral("lblProtesto"));
    // Assigned in both cases: anything but an annulled document with the stamp enabled gets a null
    // image, which also clears an earlier watermark.
    r.watermark = o.sello && e.text(QStringLiteral("Estado")) == QLatin1String("A") ? zCommon::SelloAnulado() : QImage();

    r.setSource(Fuente(lineas(serie, numero)));
}

}  // namespace layouts
