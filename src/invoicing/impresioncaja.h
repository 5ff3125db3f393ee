#pragma once
#include "base/decimal.h"
#include "printing/impresion.h"

#include <QString>
#include <QVariant>

namespace print {
class DirectForm;
}

// The cash desk's print of the invoice it has just made (`frmMov_CobrosData.ImprimirFactura`), apart
// from the desk's window: the print service's desk situation. The format table sends a code to the
// desk's own pre-printed forms (registered here), to a FEL design once certified, to the fiscal
// printer's file, or on to the after-sale print with or without the desk's amounts. The desk keeps its
// own offsets (`FX`, `FY`) for its pre-printed forms, apart from the invoicing form's.
class ImpresionCaja {
public:
    using Resultado = Impresion::Resultado;
    // Prints one invoice made at the desk. Every refusal and failure has been shown when it returns; the
    // desk closes once after it, and `cerrarCaja` says the layout asked for it.
    static Resultado ImprimirFactura(const QString& serie, int numero, base::Decimal valor, base::Decimal cobrado,
                                     base::Decimal cambio);

    // The desk's layouts into the print service's registry (invoicing::Registrar).
    static void RegistrarDisenos();

    // The desk's positioning routine: valor at x + FX, y + FY centimetres, in the current font.
    static void ImprimirTexto(double x, double y, const QVariant& valor);
    // The desk's form and offsets, kept between invoices until the next layout sets them.
    static print::DirectForm& Forma();

    // The pre-printed forms (one copy each; `largo` inches of paper). Each throws
    // Impresion::FalloImpresion when it fails half way, its page dropped.
    static void ImprimirFormato11(const QString& serie, int numero, double largo);
    static void ImprimirFormato15(const QString& serie, int numero, double largo);
    static void ImprimirFormato19(const QString& serie, int numero, double largo);
    static void ImprimirFormato25(const QString& serie, int numero, double largo);
    static void ImprimirFormato35(const QString& serie, int numero, double largo);
    static void ImprimirFormato37(const QString& serie, int numero, double largo);
    static void ImprimirFormato38(const QString& serie, int numero, double largo);
    // The invoicing form's order forms on the desk's offsets.
    static void ImprimirFormato98(const QString& serie, int numero, double largo);
    static void ImprimirFormato99(const QString& serie, int numero, double largo);
    static void ImprimirFormato100(const QString& serie, int numero, double largo);
    static void ImprimirFormato110(const QString& serie, int numero, double largo);
    static void ImprimirFormato112(const QString& serie, int numero, double largo);
    // The desk's own receipt ticket of a FEL invoice, which no format code reaches: [POS] PRNFACTURAS,
    // the document's lines and the desk's amounts paid and change. False, after one message, when it
    // printed nothing.
    static bool ImprimirTicket(const QString& serie, int numero, const base::Decimal& cobrado, const base::Decimal& cambio);
};
