#pragma once
#include "printing/impresion.h"

#include <QString>

// The invoicing window's print (`frmMov_Facturacion.ImprimirFactura`): an invoice printed as its series'
// format asks at issue, then its pick list when the series asks for one. The invoicing run, the reprint
// button and the unsigned-invoice list call it; it is the print service's run situation (impresion.h).
namespace ImpresionFacturas {

using Impresion::FalloImpresion;
using Impresion::Resultado;

struct Opciones {
    bool enEmision = false;   // true from the invoicing run: a GFACE layout registers the document
};

// Prints one invoice by its series' format (xopGetFacturas 'A'), then the pick list when the series
// asks for it, whatever happened before. Every refusal and failure has been shown when it returns.
Resultado ImprimirFactura(const QString& serie, int numero, const Opciones& opciones = {});

// For a caller that prints a single invoice: the line-count notice after the print, when it applies.
void AvisarLineas(const Resultado& resultado);

using Impresion::AvisarNoImpresa;
using Impresion::TextoNoDisponible;
using Impresion::TextoNoImpresa;

}  // namespace ImpresionFacturas
