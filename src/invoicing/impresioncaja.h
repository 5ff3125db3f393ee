#pragma once
#include "base/decimal.h"

#include <QString>
#include <QVariant>
#include <functional>

namespace print {
class DirectForm;
}

// The cash desk's print of the invoice it has just made (`frmMov_CobrosData.ImprimirFactura`), apart
// from the desk's window: the series' format code chooses the desk's own copy of a pre-printed form, a
// FEL design printed once the invoice is certified, the fiscal printer's file, or the print-after-sale
// dispatcher with or without the desk's amounts. The desk keeps its own offsets (`FX`, `FY`) for its
// pre-printed forms, apart from the invoicing form's.
class ImpresionCaja {
public:
    // What the dispatch table does with a format code.
    enum class Accion {
        Layout,              // one of the desk's layouts below
        ArchivoFiscal,       // the fiscal printer's file; nothing on paper here
        PostVentaSinMontos,  // FormatosFacturas::ImprimirFactura with 0, 0, 0
        PostVentaConMontos,  // the same with the desk's Valor, Cobrado and Cambio
    };
    struct Plan {
        Accion accion = Accion::PostVentaConMontos;
        bool aviso = false;        // "Se imprimira la factura No. " before the layout
        bool certificar = false;   // FEL certification first; the layout prints only on -1
        bool cierraCaja = false;   // the layout closes the desk when its page is sent
        bool largo = false;        // the layout takes the series' paper length
    };
    static Plan PlanDe(int formato);

    struct Resultado {
        int formato = 0;
        bool impresa = false;      // a layout of the desk sent its document
        // The desk closes (and clears the counter) once after the dispatch; these layouts ask for it.
        bool cerrarCaja = false;
    };
    // Prints one invoice made at the desk. Every refusal and failure has been shown when it returns.
    static Resultado ImprimirFactura(const QString& serie, int numero, base::Decimal valor, base::Decimal cobrado,
                                     base::Decimal cambio);

    // The desk's positioning routine: valor at x + FX, y + FY centimetres, in the current font.
    static void ImprimirTexto(double x, double y, const QVariant& valor);
    // The desk's form and offsets, kept between invoices until the next layout sets them.
    static print::DirectForm& Forma();

    // The pre-printed forms (one copy each; `largo` inches of paper). Each throws
    // ImpresionFacturas::FalloImpresion when it fails half way, its page dropped.
    static void ImprimirFormato11(const QString& serie, int numero, double largo);
    static void ImprimirFormato15(const QString& serie, int numero, double largo);
    static void ImprimirFormato19(const QString& serie, int numero, double largo);
    static void ImprimirFormato25(const QString& serie, int numero, double largo);
    static void ImprimirFormato35(const QString& serie, int numero, double largo);
    static void ImprimirFormato37(const QString& serie, int numero, double largo);
    static void ImprimirFormato38(const QString& serie, int numero, double largo);
    static void ImprimirFormato98(const QString& serie, int numero, double largo);
    static void ImprimirFormato99(const QString& serie, int numero, double largo);
    static void ImprimirFormato100(const QString& serie, int numero, double largo);
    static void ImprimirFormato110(const QString& serie, int numero, double largo);
    static void ImprimirFormato112(const QString& serie, int numero, double largo);
    // The FEL designs of a certified invoice: 113 and 114 as "ORIGINAL - CLIENTE" and
    // "COPIA 1 - CONTABILIDAD", 115 as "ORIGINAL - CLIENTE" and "COPIA 1", 125 once.
    static void ImprimirFormato113(const QString& serie, int numero);
    static void ImprimirFormato114(const QString& serie, int numero);
    static void ImprimirFormato115(const QString& serie, int numero);
    static void ImprimirFormato125(const QString& serie, int numero);
    // The desk's own receipt ticket of a FEL invoice, which no format code reaches: [POS] PRNFACTURAS,
    // the document's lines and the desk's amounts paid and change. False, after one message, when it
    // printed nothing.
    static bool ImprimirTicket(const QString& serie, int numero, const base::Decimal& cobrado, const base::Decimal& cambio);

    // What the dispatch calls; tests record here. An empty member restores the program's own.
    struct Servicios {
        // FelV2.CertificarDocumento: -1 when the invoice is certified (now or before).
        std::function<short(const QString& tipo, const QString& serie, int numero, short forzar)> certificar;
        // FormatosFacturas.ImprimirFactura.
        std::function<void(const QString& serie, int numero, const base::Decimal& valor, const base::Decimal& cobrado,
                           const base::Decimal& cambio)>
            postVenta;
        // FileFolder.GenerarArchivoFiscalPA.
        std::function<void(const QString& serie, int numero)> archivoFiscal;
        // The desk's layout of a code (largo 0 for the designs).
        std::function<void(int formato, const QString& serie, int numero, double largo)> imprimir;
    };
    static void FijarServicios(Servicios servicios);

    // "Se imprimira la factura No. " + line feed + S-N.
    static QString TextoAviso(const QString& serie, int numero);
};
