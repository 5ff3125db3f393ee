/*
 * Prints or previews the FEL invoice from one shared report layout. llenar builds the report for
 * an invoice, then tresJuegos sends three labelled sets straight to the printer, while vistaPrevia
 * opens a single one on screen. The public functions differ in the options and surcharge legend
 * they pass. Registrar files them under two families, so the same format number can print directly
 * in one and preview in the other.
 */
#include "printing/facturasfel.h"

#include "base/ini.h"
#include "base/globales.h"
#include "layouts/arnorvestamultilocalfel.h"
#include "print/report/output.h"
#include "printing/impresion.h"
#include "shell/permisos.h"
#include "shell/servidor.h"

using layouts::OpcionesMultiLocalFEL;

namespace {

const QString kRecargoDolares = QStringLiteral("** SE HARA UN RECARGO DE US.$.50.00 POR CHEQUE RECHAZADO **");
const QString kRecargoQuetzales = QStringLiteral("** SE HARA UN RECARGO DE Q.250.00 POR CHEQUE RECHAZADO **");

// Turns a missing report into an exception carrying the layout's own error text, so callers can
// use the result without testing it for null.
std::shared_ptr<layouts::arNorvestaMultiLocalFEL> llenar(const QString& serie, int numero, const OpcionesMultiLocalFEL& o)
{
    layouts::MultiLocalFEL m = layouts::LlenarMultiLocalFEL(serie, numero, o);
    if (!m.reporte)
        throw Impresion::FalloImpresion(m.error);
    return m.reporte;
}

// The three sets of the invoicing window, each laid out anew from the invoice's lines.
void tresJuegos(const QString& serie, int numero, const OpcionesMultiLocalFEL& o)
{
    const QString impresora = Funciones::LeerIni(Sesion::gRutaIni, serie, QStringLiteral("PRNFACTURAS"), QString());
    auto r = llenar(serie, numero, o);
    for (const QString& leyenda : {QStringLiteral("ORIGINAL"), QStringLiteral("COPIA #1"), QStringLiteral("COPIA #2")}) {
        // The caption must be set before run(), which lays the pages out with it. The same report
        // object serves the three passes.
        r->control(QStringLiteral("lblOriginal")).caption = leyenda;
        // Sets are printed one at a time, so a failure in COPIA #1 leaves ORIGINAL already on
        // paper. The legend in the message tells which set failed.
        if (!r->run())
            throw Impresion::FalloImpresion(QStringLiteral("no se pudieron leer las lineas de la factura (%1)").arg(leyenda));
        if (!print::report::printPages(*r, impresora))
            throw Impresion::FalloImpresion(QStringLiteral("la impresora no acepto el documento (%1)").arg(leyenda));
    }
}

void vistaPrevia(const QString& serie, int numero, int copia, const QString& recargo)
{
    OpcionesMultiLocalFEL o;
    o.recargo = recargo;
    o.impresionActual = Funciones::FechaServidor();
    auto r = llenar(serie, numero, o);
    r->control(QStringLiteral("lblOriginal")).caption = FormatosFacturas::LeyendaCopia(copia);
    // Who may not print sees the invoice only; the right is asked again whenever the preview prints.
    const QString usuario = Sesion::gIdUsuario;
    r->setPrintToolEnabled(Funciones::TienePermiso(QStringLiteral("AD05"), usuario, true));
    r->setPrintCheck([usuario] { return Funciones::TienePermiso(QStringLiteral("AD05"), usuario, true); });
    // The lines are read before the window is shown, so a failure throws and no empty preview
    // appears.
    if (!r->run())
        throw Impresion::FalloImpresion(QStringLiteral("no se pudieron leer las lineas de la factura"));
    r->show();
}

}  // namespace

namespace FacturacionFEL {

void ImprimirFormato247(const QString& serie, int numero)
{
    // Gives just the surcharge legend; the other options keep their defaults, unlike format 302,
    // which changes two of them.
    tresJuegos(serie, numero, {kRecargoDolares});
}

void ImprimirFormato249(const QString& serie, int numero)
{
    tresJuegos(serie, numero, {kRecargoQuetzales});
}

void ImprimirFormato302(const QString& serie, int numero)
{
    OpcionesMultiLocalFEL o;
    o.recargo = kRecargoQuetzales;
    o.segunFELFactura = false;
    o.empresaRelacionada = true;
    tresJuegos(serie, numero, o);
}

void Registrar()
{
    using Impresion::Familia;
    using Impresion::Llamada;
    Impresion::RegistrarFormato({Familia::Facturacion, 247}, [](const Llamada& l) { ImprimirFormato247(l.serie, l.numero); });
    Impresion::RegistrarFormato({Familia::Facturacion, 249}, [](const Llamada& l) { ImprimirFormato249(l.serie, l.numero); });
    Impresion::RegistrarFormato({Familia::Facturacion, 302}, [](const Llamada& l) { ImprimirFormato302(l.serie, l.numero); });
    // The after-sale versions take the copy code as well. They need the FormatosFacturas qualifier
    // because this namespace has functions of the same name that print three sets.
    Impresion::RegistrarFormato({Familia::PostVenta, 247}, [](const Llamada& l) { FormatosFacturas::ImprimirFormato247(l.serie, l.numero, l.copia); });
    Impresion::RegistrarFormato({Familia::PostVenta, 249}, [](const Llamada& l) { FormatosFacturas::ImprimirFormato249(l.serie, l.numero, l.copia); });
}

}  // namespace FacturacionFEL

namespace FormatosFacturas {

QString LeyendaCopia(int copia)
{
    switch (copia) {
    case 2: return QStringLiteral("ORIGINAL");
    case 3: return QStringLiteral("COPIA #1");
    case 4: return QStringLiteral("COPIA #2");
    case 5: return QStringLiteral("COPIA #3");
    case 6: return QStringLiteral("RI");
    // Codes outside 2 to 6, such as 0, 1 or 7, are labelled as a reprint instead of failing.
    default: return QStringLiteral("RE IMPRESION");
    }
}

void ImprimirFormato247(const QString& serie, int numero, int copia)
{
    vistaPrevia(serie, numero, copia, kRecargoDolares);
}

void ImprimirFormato249(const QString& serie, int numero, int copia)
{
    vistaPrevia(serie, numero, copia, kRecargoQuetzales);
}

}  // namespace FormatosFacturas
