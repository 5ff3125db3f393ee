#include "reprint/registro.h"

#include "edocs/fel/felv2.h"
#include "print/report/report.h"
#include "printing/formatosfacturas.h"
#include "printing/impresionfacturas.h"
#include "reprint/frmcon_facturas.h"
#include "reprint/frmcon_facturasdata.h"
#include "reprint/frmcon_facturasimprimir.h"
#include "reprint/frmcon_facturasimprimir_logica.h"
#include "reprint/impresionnotas.h"
#include "reprint/impresionrefacturacion.h"
#include "reprint/refacturacion_directas.h"
#include "reprint/refacturacion_fel.h"
#include "reprint/refacturacion_gface.h"
#include "reprint/notasfel.h"
#include "reprint/reimpresionfacturas.h"
#include "shell/registro.h"
#include "ui/messages.h"
#include "ui/ventana.h"

namespace reprint {

namespace {

// The reprint chooser offers the invoice, its receipt, its detail and its check list.
void abrirSelector(const ReimpresionFacturas::Llamada& l)
{
    const QString ventana = QStringLiteral("frmCon_FacturasImprimir");
    if (!shell::VentanaRegistrada(ventana)) {
        Funciones::MostrarError(ImpresionFacturas::TextoNoDisponible(l.formato));
        return;
    }
    shell::ArgumentosVentana a;
    a.origen = l.ventana;
    a.valores = {{QStringLiteral("Factura"), l.serie + QLatin1Char('-') + QString::number(l.numero)},
                 {QStringLiteral("Serie"), l.serie},
                 {QStringLiteral("Numero"), QString::number(l.numero)}};
    QWidget* w = shell::CrearVentana(ventana, a);
    if (!w) return;
    ui::abrirHija(l.ventana, w);
}

}  // namespace

void Registrar()
{
    RegistrarImpresionNota(QStringLiteral("FelNCNDYK"), NotasCredito::FelNCNDYK);
    RegistrarImpresionNota(QStringLiteral("FelNCNDGZ"), NotasCredito::FelNCNDGZ);
    RegistrarImpresionNota(QStringLiteral("FelNCNDJW"), NotasCredito::FelNCNDJW);
    RegistrarImpresionNota(QStringLiteral("FelNCNDOstrel"), NotasCredito::FelNCNDOstrel);
    // The re-invoicing's credit note prints.
    RegistrarImpresionNota(QStringLiteral("Refacturaciones.FelNCNDYK"), Refacturaciones::FelNCNDYK);
    RegistrarImpresionNota(QStringLiteral("Refacturaciones.FelNCNDGZ"), Refacturaciones::FelNCNDGZ);
    RegistrarImpresionNota(QStringLiteral("Refacturaciones.FelNCNDJW"), Refacturaciones::FelNCNDJW);
    ImpresionRefacturacion::FijarCertificador(&FelV2::CertificarDocumento);
    RefacturacionDirectas::Registrar();
    RefacturacionFel::Registrar();
    RefacturacionGface::Registrar();

    shell::RegistrarVentana(QStringLiteral("frmCon_Facturas"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmCon_Facturas(a); });
    shell::RegistrarVentana(QStringLiteral("frmCon_FacturasData"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmCon_FacturasData(a); });

    ReimpresionFacturas::FijarCertificador(&FelV2::CertificarDocumento);
    // The legacy layout prints the current legacy formats under their own header.
    for (int codigo : {4, 50, 51, 52, 53, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 69, 101, 102, 103, 104, 105, 111})
        ReimpresionFacturas::RegistrarReimpresion(codigo, [](const ReimpresionFacturas::Llamada& l) {
            frmCon_Facturas::ImprimirFormato50(l.serie, l.numero, l.leyenda, l.formatoAnterior);
        });
    // The print-after-sale dispatcher; a first amount that is not 0 asks its layout for the reprint legend.
    for (int codigo : {40, 41, 42, 43, 44, 300, 301, 310, 311}) {
        const base::Decimal valor = codigo <= 42 ? 0 : 1;
        ReimpresionFacturas::RegistrarReimpresion(codigo, [valor](const ReimpresionFacturas::Llamada& l) {
            FormatosFacturas::ImprimirFactura(l.serie, l.numero, valor, 0, 0);
        });
    }
    for (int codigo : {98, 99, 100, 109, 110, 112, 113, 114, 115, 125})
        ReimpresionFacturas::RegistrarReimpresion(codigo, abrirSelector);

    shell::RegistrarVentana(QStringLiteral("frmCon_FacturasImprimir"),
                            [](const shell::ArgumentosVentana& a) -> QWidget* { return new frmCon_FacturasImprimir(a); });
    // The chooser's own layouts; 109, 113 and 114 are registered by their builders.
    using namespace frmCon_FacturasImprimirLogica;
    const std::pair<int, void (*)(const QString&, int, double)> directas[] = {
        {98, frmCon_FacturasImprimir::ImprimirFormato98},   {99, frmCon_FacturasImprimir::ImprimirFormato99},
        {100, frmCon_FacturasImprimir::ImprimirFormato100}, {110, frmCon_FacturasImprimir::ImprimirFormato110},
        {112, frmCon_FacturasImprimir::ImprimirFormato112},
    };
    for (const auto& [codigo, imprimir] : directas)
        RegistrarFormato(codigo, [imprimir](const Llamada& l) { imprimir(l.serie, l.numero, l.largo); });
    RegistrarFormato(115, [](const Llamada& l) { frmCon_FacturasImprimir::ImprimirFormato115(l.serie, l.numero, l.leyenda); });
    RegistrarFormato(125, [](const Llamada& l) { frmCon_FacturasImprimir::ImprimirFormato125(l.serie, l.numero, l.leyenda); });
    // The multi-branch layouts; 247, 248, 250 and 251 have a FEL and a GFACE one.
    using Multilocal = std::shared_ptr<print::report::Report> (*)(const QString&, int, short);
    const auto multilocal = [](Multilocal fel, Multilocal gface) {
        return [fel, gface](const ReimpresionFacturas::Llamada& l) { (l.fel || !gface ? fel : gface)(l.serie, l.numero, l.leyenda); };
    };
    ReimpresionFacturas::RegistrarReimpresion(247, multilocal(&frmCon_Facturas::ImprimirFormato247FEL, &frmCon_Facturas::ImprimirFormato247GFACE));
    ReimpresionFacturas::RegistrarReimpresion(248, multilocal(&frmCon_Facturas::ImprimirFormato248FEL, &frmCon_Facturas::ImprimirFormato248GFACE));
    for (int codigo : {250, 251})
        ReimpresionFacturas::RegistrarReimpresion(codigo, multilocal(&frmCon_Facturas::ImprimirFormato250FEL, &frmCon_Facturas::ImprimirFormato250GFACE));
    const std::pair<int, Multilocal> unicos[] = {{249, &frmCon_Facturas::ImprimirFormato249}, {255, &frmCon_Facturas::ImprimirFormato255},
                                                {256, &frmCon_Facturas::ImprimirFormato256}, {257, &frmCon_Facturas::ImprimirFormato257},
                                                {258, &frmCon_Facturas::ImprimirFormato258}, {259, &frmCon_Facturas::ImprimirFormato259},
                                                {260, &frmCon_Facturas::ImprimirFormato260}, {302, &frmCon_Facturas::ImprimirFormato302}};
    for (const auto& [codigo, rutina] : unicos) ReimpresionFacturas::RegistrarReimpresion(codigo, multilocal(rutina, nullptr));
}

}  // namespace reprint
