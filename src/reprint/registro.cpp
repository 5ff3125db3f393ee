/*
 * Fills three registries: note printers under a text key, windows under their name, and print
 * layouts under a family and a number. Later work reaches this subsystem through those keys. They
 * also meet inside the file: the print service's chooser entry leads to abrirSelector, which has
 * the window registry build the frmCon_FacturasImprimir window that Registrar put there, and that
 * class supplies the Selector layouts 100, 115 and 125.
 */
#include "reprint/registro.h"

#include "printing/impresion.h"
#include "printing/impresionnotas.h"
#include "reprint/frmcon_facturas.h"
#include "reprint/frmcon_facturasdata.h"
#include "reprint/frmcon_facturasimprimir.h"
#include "reprint/notasfel.h"
#include "reprint/refacturacion_directas.h"
#include "reprint/refacturacion_fel.h"
#include "reprint/refacturacion_gface.h"
#include "reprint/reimpresion_multilocal.h"
#include "shell/registro.h"
#include "ui/messages.h"
#include "ui/ventana.h"

namespace reprint {

namespace {

// The reprint chooser offers the invoice, its receipt, its detail and its check list.
void abrirSelector(const Impresion::Llamada& l)
{
    // The name must match the one Registrar uses below, since the window is found by this text
    // alone; an unknown name ends in a message that carries the format number.
    const QString ventana = QStringLiteral("frmCon_FacturasImprimir");
    if (!shell::VentanaRegistrada(ventana)) {
        Funciones::MostrarError(Impresion::TextoNoDisponible(l.formato));
        return;
    }
    shell::ArgumentosVentana a;
    a.origen = l.ventana;
    // The window gets its invoice as text only: series "A" and number 125 travel as Factura
    // "A-125", Serie "A" and Numero "125". Serie and Numero go separately, so the joined form need
    // not be split again.
    a.valores = {{QStringLiteral("Factura"), l.serie + QLatin1Char('-') + QString::number(l.numero)},
                 {QStringLiteral("Serie"), l.serie},
                 {QStringLiteral("Numero"), QString::number(l.numero)}};
    QWidget* w = shell::CrearVentana(ventana, a);
    // A window that was not built leaves nothing to open, and abrirHija must not receive null.
    if (!w) return;
    ui::abrirHija(l.ventana, w);
}

}  // namespace

void Registrar()
{
    using ImpresionNotas::RegistrarImpresionNota;
    // Three of these four functions have a namesake in Refacturaciones, whose keys carry that
    // prefix; without it both sets would claim the same key.
    RegistrarImpresionNota(QStringLiteral("FelNCNDYK"), NotasCredito::FelNCNDYK);
    RegistrarImpresionNota(QStringLiteral("FelNCNDGZ"), NotasCredito::FelNCNDGZ);
    RegistrarImpresionNota(QStringLiteral("FelNCNDJW"), NotasCredito::FelNCNDJW);
    RegistrarImpresionNota(QStringLiteral("FelNCNDOstrel"), NotasCredito::FelNCNDOstrel);
    // The re-invoicing's credit note prints.
    RegistrarImpresionNota(QStringLiteral("Refacturaciones.FelNCNDYK"), Refacturaciones::FelNCNDYK);
    RegistrarImpresionNota(QStringLiteral("Refacturaciones.FelNCNDGZ"), Refacturaciones::FelNCNDGZ);
    RegistrarImpresionNota(QStringLiteral("Refacturaciones.FelNCNDJW"), Refacturaciones::FelNCNDJW);

    // The factories run when a window is asked for, not here, and each call builds a new object
    // from the arguments it is given.
    shell::RegistrarVentana(QStringLiteral("frmCon_Facturas"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmCon_Facturas(a); });
    shell::RegistrarVentana(QStringLiteral("frmCon_FacturasData"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmCon_FacturasData(a); });
    shell::RegistrarVentana(QStringLiteral("frmCon_FacturasImprimir"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmCon_FacturasImprimir(a); });

    // The layouts of the invoice query, the chooser and re-invoicing, into the print service.
    using Impresion::Familia;
    using Impresion::Llamada;
    using Impresion::RegistrarFormato;
    RegistrarFormato({Familia::Consulta, 50}, [](const Llamada& l) {
        frmCon_Facturas::ImprimirFormato50(l.serie, l.numero, l.leyenda, l.formatoAnterior);
    });
    RegistrarMultilocal();
    RegistrarFormato(Impresion::kSelector, abrirSelector);
    // Layout 100 takes the call's argumento where 115 and 125 take its leyenda.
    RegistrarFormato({Familia::Selector, 100}, [](const Llamada& l) { frmCon_FacturasImprimir::ImprimirFormato100(l.serie, l.numero, l.argumento); });
    RegistrarFormato({Familia::Selector, 115}, [](const Llamada& l) { frmCon_FacturasImprimir::ImprimirFormato115(l.serie, l.numero, l.leyenda); });
    RegistrarFormato({Familia::Selector, 125}, [](const Llamada& l) { frmCon_FacturasImprimir::ImprimirFormato125(l.serie, l.numero, l.leyenda); });
    RefacturacionDirectas::Registrar();
    RefacturacionFel::Registrar();
    RefacturacionGface::Registrar();
}

}  // namespace reprint
