/*
 * Lays out the three sales documents: tax credit voucher, invoice and export invoice. Each
 * constructor calls Marco, then Pedido for the order strip below the frame, and starts the line
 * headings at the position Pedido returns. The footers differ: the voucher adds a promissory note,
 * the invoice sums its lines, and the export invoice has a single total. As the positions are
 * worked out from one block to the next, a change in height moves what hangs from it, but not the
 * blocks placed at fixed numbers.
 */
#include "layouts/arsvdte.h"

#include "layouts/arsvdte_marco.h"
#include "print/report/builders.h"

using namespace print::report;
using namespace layouts::svdte;

namespace layouts {

namespace {

// The order strip and the delivery lines under the frame; where the lines' headings begin.
double Pedido(Section& ph, const char* tercero, const char* campoTercero)
{
    const struct {
        const char* titulo;
        const char* campo;
    } celdas[] = {{"PEDIDO", "PED_ID"}, {"CONDICIONES DE PAGO", "TIPOPAGO"}, {"VENDEDOR", "VENDEDOR"}, {"No. DE SISTEMA", "IDFactura"}};
    const double ancho = kAncho / 4, y = kFinMarco + 40;
    for (int i = 0; i < 4; ++i) {
        ph.add(box(QStringLiteral("shPedido%1").arg(i), {i * ancho, y, ancho, 400}, Qt::transparent, QColor(0x60, 0x60, 0x60), 10));
        ph.add(label(QStringLiteral("t") + QLatin1String(celdas[i].campo), {i * ancho, y + 10, ancho, 180}, QString::fromLatin1(celdas[i].titulo))
                   .withFont(letra(6.5, true))
                   .centred());
        ph.add(field(QString::fromLatin1(celdas[i].campo), {i * ancho, y + 200, ancho, 180}, QString::fromLatin1(celdas[i].campo))
                   .withFont(letra())
                   .centred());
    }
    Dato(ph, QString::fromUtf8(tercero), QString::fromLatin1(campoTercero), 0, y + 450, 1800, kAncho - 1800);
    Dato(ph, QStringLiteral("INSTRUCCIONES:"), QStringLiteral("Instrucciones"), 0, y + 650, 1800, kAncho - 1800);
    return y + 880;
}

}  // namespace

arSVDTECreditoFiscal::arSVDTECreditoFiscal() : Report(QStringLiteral("arSVDTECreditoFiscal"))
{
    Marco(*this, QStringLiteral("COMPROBANTE DE CREDITO FISCAL"), {"NIT:", "reNit", "NRC:", "reNRC"});
    Section& ph = pageHeader();
    // Pedido is evaluated as the argument, so the strip is in place before the headings go under
    // it. With 4900 returned, the header becomes 5300 high.
    LineasCredito(*this, Pedido(ph, "DIRECCION DE ENTREGA:", "Entrega"));

    Section& pf = pageFooter();
    const double fin = TotalesCredito(pf, {"Pagar", "Total a Pagar $", "Pagar", true});
    // This line takes 500 to 690, under the amount in words. That is why the signature boxes start
    // at 760 here and at 560 in the other layouts; they end at 1660, still above the totals' end
    // at 1880.
    pf.add(label("lSuperiores", {0, 500, 6800, 190}, "OPERACIONES SUPERIORES A $11,428.58").withFont(letra(7, true)));
    Firmas(pf, "RECIBO POR:", "ENTREGADO POR:", 760);
    // The promissory note the customer signs for a sale on credit.
    const double p = fin + 60;
    // The offsets inside the note count from `p` = 1940. The lowest text ends at p + 1480, within
    // the 1500 of the box.
    pf.add(box("shPagare", {0, p, kAncho, 1500}, Qt::transparent, QColor(0x60, 0x60, 0x60), 10, 60));
    pf.add(label("tPagare", {0, p + 30, kAncho, 200}, "PAGARE").withFont(letra(8, true)).centred());
    // The note's text and its date are created empty, with room for several wrapped lines in the
    // first.
    pf.add(label("lPagare", {120, p + 250, kAncho - 240, 620}).withFont(letra(6.5)).wrapped());
    pf.add(label("lFechaPagare", {120, p + 900, 5000, 190}).withFont(letra(7, true)));
    pf.add(label("tF", {5600, p + 1120, 250, 190}, "F.").withFont(letra()));
    pf.add(line("linPagare", {5850, p + 1300}, {kAncho - 300, p + 1300}, 8));
    // As wide as the rule above it: both run from 5850 to 10500.
    pf.add(label("lFirmaCliente", {5850, p + 1310, kAncho - 6150, 170}, "FIRMA CLIENTE (SUSCRIPTOR)").withFont(letra(6)).centred());
    // The copy legend starts 80 above this position, at p + 1500, exactly where the note's box
    // ends. A taller box would run into it.
    Impresion(pf, p + 1580);
    pf.height = p + 1960;
}

arSVDTEFactura::arSVDTEFactura() : Report(QStringLiteral("arSVDTEFactura"))
{
    Marco(*this, QStringLiteral("FACTURA"), {"TIPO DE DOCUMENTO", "FETipoDocumento", "NUMERO DOCUMENTO:", "FENumeroDocumento"});
    Section& ph = pageHeader();
    const double y = Pedido(ph, "DIRECCION DE ENTREGA:", "Entrega");
    static const Columna columnas[] = {
        {"CANTIDAD", "CANTIDAD", 0, 800, "#,##0.00", true},
        {"CODIGO", "IdArticulo", 850, 1000, "", false},
        {"DESCRIPCION", "Articulo", 1900, 3700, "", false},
        {"PRECIO UNITARIO", "Precio_Final", 5650, 1250, "#,##0.0000", true},
        {"VENTAS NO SUJETAS", "", 6950, 1200, "", true},
        {"VENTAS EXENTAS", "EXTLinea", 8200, 1200, "#,##0.00", true},
        {"VENTAS GRAVADAS", "IITLinea", 9450, 1350, "#,##0.00", true},
    };
    Titulos(ph, columnas, 7, y, 380);
    ph.height = y + 400;
    Lineas(detail(), columnas, 7, 230);

    Section& pf = pageFooter();
    // The sums of the lines, under their columns.
    pf.add(label("tSumas", {5650, 40, 1250, 190}, "Sumas $").withFont(letra(7, true)).right());
    // The sums repeat the x and width of columns 5 and 6 in `columnas`, so they must move together
    // with them. overReport() sets the scope of the sum to the report.
    pf.add(sum("sExentas", {8200, 40, 1200, 190}, "EXTLinea", "#,##0.00").overReport().withFont(letra()).right());
    pf.add(sum("sGravadas", {9450, 40, 1350, 190}, "IITLinea", "#,##0.00").overReport().withFont(letra()).right());
    pf.add(line("linSumas", {5650, 250}, {kAncho, 250}, 8));
    Letras(pf, 6800);
    static const Total totales[] = {
        {"SUBTOTAL", "Sub Total $", "SUBTOTAL", false},
        {"NoSujetas", "Ventas no Sujetas $", "", false},
        {"EXENTA", "Ventas Exentas $", "EXENTA", false},
        {"TOTAL", "Venta Total $", "TOTAL", false},
        {"Retencion", "(-) IVA Retenido $", "Retencion", false},
        {"Pagar", "Total a Pagar $", "Pagar", true},
    };
    // Starts at 320 and not at 40 because the sums and their rule occupy the footer down to 250.
    // Six rows end at 320 + 1200 + 40 = 1560, below the signature boxes at 1460, so `fin` is
    // enough to place the rest.
    const double fin = Totales(pf, totales, 6, 320);
    Firmas(pf, "RECIBO POR:", "ENTREGADO POR:", 560);
    pf.add(label("lDevoluciones", {0, fin + 60, kAncho, 200}, "NO SE ACEPTAN DEVOLUCIONES").withFont(letra(8, true)).centred());
    Impresion(pf, fin + 380);
    pf.height = fin + 760;
}

arSVDTEExport::arSVDTEExport() : Report(QStringLiteral("arSVDTEExport"))
{
    Marco(*this, QStringLiteral("FACTURA DE EXPORTACION"), {"TIPO DE DOCUMENTO", "FETipoDocumento", "NUMERO DOCUMENTO:", "FENumeroDocumento"});
    Section& ph = pageHeader();
    const double y = Pedido(ph, "DESCRIPCION INCOTERMS:", "Incoterm");
    static const Columna columnas[] = {
        {"CANTIDAD", "CANTIDAD", 0, 800, "#,##0.00", true},
        {"CODIGO", "IdArticulo", 850, 950, "", false},
        {"DESCRIPCION", "Articulo", 1850, 2600, "", false},
        {"PRESENTACION", "Presentacion", 4500, 1300, "", false},
        {"ORIGEN", "Origen", 5850, 1000, "", false},
        {"PROVEEDOR", "Proveedor", 6900, 1300, "", false},
        {"PRECIO UNITARIO", "Precio_Final", 8250, 1200, "#,##0.0000", true},
        {"VENTAS AFECTAS", "IITLinea", 9500, 1300, "#,##0.00", true},
    };
    Titulos(ph, columnas, 8, y, 380);
    ph.height = y + 400;
    // A height of 750 is over the limit of 400 in Lineas, so the descriptive columns wrap and
    // every field reads from its top, the numbers included.
    Lineas(detail(), columnas, 8, 750);

    Section& pf = pageFooter();
    Letras(pf, 6800);
    // One total needs no table, so the box is drawn directly, at the x where Totales would put it.
    // There are no signature boxes either, which lets the remaining lines use fixed positions.
    pf.add(box("shTotal", {7000, 20, kAncho - 7000, 260}, Qt::transparent, QColor(0x60, 0x60, 0x60), 10));
    pf.add(label("tTotal", {7080, 50, 2200, 200}, "Total General $: ").withFont(letra(8, true)));
    pf.add(field("TOTAL", {9280, 50, kAncho - 9360, 200}, "TOTAL", "#,##0.00").withFont(letra(8, true)).right());
    pf.add(label("lDevoluciones", {0, 560, kAncho, 200}, "NO SE ACEPTAN DEVOLUCIONES").withFont(letra(8, true)).centred());
    Impresion(pf, 880);
    pf.height = 1260;
}

}  // namespace layouts
