/*
 * Connects layouts to the print service by filling its registry with small lambdas, keyed by
 * design family and code. Each lambda unpacks the fields of the call that its layout needs, so the
 * layouts need not know the service's call type. Registrar also gives the shell its pick-list
 * preview and then calls RegistrarDisenos.
 */
#include "printing/registro.h"

#include "printing/directas/formas.h"
#include "printing/documentos.h"
#include "printing/facturasfel.h"
#include "printing/formato250.h"
#include "printing/formatos_dte.h"
#include "printing/formatos_fel.h"
#include "printing/formatos_ticket.h"
#include "printing/formatosfacturas.h"
#include "printing/impresion.h"
#include "shell/registro.h"

namespace printing {

namespace {

// The El Salvador layouts print every copy on the series' printer for an amount collected of exactly 1.
double cobradoDTE(const base::Decimal& cobrado)
{
    // The comparison is made on the decimal, before any conversion, so an amount of 1.00 reaches
    // the layout as exactly 1.0. Other amounts are simply converted.
    return cobrado == base::Decimal(1) ? 1.0 : cobrado.aDouble();
}

}  // namespace

void Registrar()
{
    // The shell's hook returns nothing, so the preview window that VerPickList hands back is
    // dropped here.
    shell::Servicios().vistaPickList = [](const QString& serie, int numero) { DocumentosFactura::VerPickList(serie, numero); };
    RegistrarDisenos();
}

void RegistrarDisenos()
{
    using Impresion::Familia;
    using Impresion::Llamada;
    using Impresion::RegistrarFormato;
    FormasDirectas::Registrar();
    FormatosFel::Registrar();
    FacturacionFEL::Registrar();
    RegistrarFormato({Familia::PostVenta, 1}, [](const Llamada& l) { FormatosFacturas::ImprimirFormato1(l.serie, l.numero); });
    // Takes the call's label as well, because this format is printed in labelled copies.
    RegistrarFormato({Familia::PostVenta, 29}, [](const Llamada& l) { FormatosFacturas::ImprimirFormato29(l.serie, l.numero, l.rotulo); });
    // The ticket tells its own failure (one box naming the step) and prints nothing then.
    RegistrarFormato({Familia::PostVenta, 250}, [](const Llamada& l) { FormatosFacturas::ImprimirFormato250(l.serie, l.numero); });
    RegistrarFormato({Familia::Dte, 40}, [](const Llamada& l) {
        FormatosFacturas::ImprimirFormato40(l.serie, l.numero, cobradoDTE(l.cobrado), l.carpetaPDF);
    });
    RegistrarFormato({Familia::Dte, 41}, [](const Llamada& l) {
        FormatosFacturas::ImprimirFormato41(l.serie, l.numero, cobradoDTE(l.cobrado), l.carpetaPDF);
    });
    RegistrarFormato({Familia::Dte, 42}, [](const Llamada& l) {
        FormatosFacturas::ImprimirFormato42(l.serie, l.numero, cobradoDTE(l.cobrado), l.carpetaPDF);
    });
    // Registered under a fixed design rather than a format code: steps that hand an invoice on end
    // up here, with the amounts they carry.
    RegistrarFormato(Impresion::kPostVenta, [](const Llamada& l) {
        FormatosFacturas::ImprimirFactura(l.serie, l.numero, l.valor, l.cobrado, l.cambio);
    });
    RegistrarFormato(Impresion::kPickList, [](const Llamada& l) { DocumentosFactura::ImprimirPickList(l.serie, l.numero); });
}

}  // namespace printing
