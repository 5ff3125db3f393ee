/*
 * Lays out the credit note, the withholding receipt and the excluded-subject invoice. Each
 * constructor calls Marco for the common header, adds its own lines from kFinMarco down, sets up
 * the detail line and finishes with the page footer. Positions are chained: the header's height
 * follows from the last heading, and the footer's from the value the totals return. The last two
 * share PieCompra, while the credit note uses the blocks for documents with tax credit.
 */
#include "layouts/arsvdte.h"

#include "layouts/arsvdte_marco.h"
#include "print/report/builders.h"

using namespace print::report;
using namespace layouts::svdte;

namespace layouts {

// The related document's box runs from 4260 to 4700 and the line headings start at 4760, which
// makes the header 5160 high. In the footer the totals end at 1880, past the signature boxes at
// 1460, so the lines below can hang from `fin` alone.
arSVDTENotaCredito::arSVDTENotaCredito() : Report(QStringLiteral("arSVDTENotaCredito"))
{
    Marco(*this, QStringLiteral("NOTA DE CREDITO"), {"NIT:", "reNit", "NRC:", "reNRC"});
    Section& ph = pageHeader();
    double y = kFinMarco + 40;
    Dato(ph, QStringLiteral("No. SISTEMA NC."), QStringLiteral("IDFACTURA"), 0, y, 1500, 3000);
    // The document the note credits.
    y += 240;
    ph.add(box("shRelacionados", {0, y, kAncho, 440}, Qt::transparent, QColor(0x60, 0x60, 0x60), 10));
    ph.add(label("tRelacionados", {0, y + 10, kAncho, 190}, "DOCUMENTOS RELACIONADOS").withFont(letra(7, true)).centred());
    Dato(ph, QStringLiteral("TIPO"), QStringLiteral("TIPODR"), 100, y + 220, 500, 1300);
    Dato(ph, QStringLiteral("NUMERO"), QStringLiteral("NUMERODR"), 2000, y + 220, 700, 3700);
    Dato(ph, QStringLiteral("FECHA"), QStringLiteral("FECHADR"), 6500, y + 220, 600, 1200, QStringLiteral("dd-mm-yyyy"));
    Dato(ph, QStringLiteral("No. INTERNO"), QStringLiteral("MOV_ID"), 8400, y + 220, 900, 1400);
    LineasCredito(*this, y + 500);

    Section& pf = pageFooter();
    const double fin = TotalesCredito(pf, {"Acreditar", "Total Acreditar $", "Acreditar", true});
    Firmas(pf, "RECIBO POR:", "ENTREGADO POR:", 560);
    pf.add(label("lDevoluciones", {0, fin + 60, kAncho, 200}, "NO SE ACEPTAN DEVOLUCIONES").withFont(letra(8, true)).centred());
    Impresion(pf, fin + 380);
    pf.height = fin + 760;
}

namespace {

// The withholding receipt's and the excluded-subject invoice's footer: the totals, the two responsible
// persons' boxes and the print lines.
void PieCompra(Section& pf, const Total* totales, int cuantas)
{
    Letras(pf, 6800);
    // The signature boxes end at 560 + 900 = 1460, lower than two or three totals: three end at 40
    // + 600 + 40 = 680. Taking the larger value keeps the print lines below both; the totals would
    // decide from seven rows on (1480).
    const double fin = Totales(pf, totales, cuantas, 40);
    Firmas(pf, "RESPONSABLE EMISOR:", "RESPONSABLE RECEPTOR:", 560);
    Impresion(pf, std::max(fin, 1460.0) + 120);
    pf.height = std::max(fin, 1460.0) + 500;
}

}  // namespace

arSVDTERetencion::arSVDTERetencion() : Report(QStringLiteral("arSVDTERetencion"))
{
    Marco(*this, QStringLiteral("COMPROBANTE DE RETENCION"), {"TIPO DE DOCUMENTO", "FETipoDocumento", "NUMERO DOCUMENTO:", "FENumeroDocumento"});
    Section& ph = pageHeader();
    const double y = kFinMarco + 40;
    // This heading spans the first three columns, TIPO, NUMERO and FECHA, which end at 5350. If
    // they are moved or widened, its width of 5400 has to change as well.
    ph.add(label("tRelacionado", {0, y, 5400, 190}, "DOCUMENTO RELACIONADO").withFont(letra(7, true)).centred());
    static const Columna columnas[] = {
        {"TIPO", "TipoRE", 0, 700, "", false},
        {"NUMERO", "NumeroRE", 750, 3200, "", false},
        {"FECHA", "FechaRE", 4000, 1350, "DD-MM-YYYY", false},
        {"DESCRIPCION", "Descripcion", 5400, 2800, "", false},
        {"MONTO SUJETO", "Monto", 8250, 1250, "#,##0.00", true},
        {"IVA RETENIDO", "IvaRetenido", 9550, 1250, "#,##0.00", true},
    };
    Titulos(ph, columnas, 6, y + 210, 380);
    ph.height = y + 610;
    Lineas(detail(), columnas, 6, 230);
    static const Total totales[] = {
        {"tMonto", "Total Monto sujeto a retención $:", "Monto", false},
        {"tIvaRetenido", "IVA Retenido $:", "IvaRetenido", true},
    };
    PieCompra(pageFooter(), totales, 2);
    // Has to come after PieCompra, which adds this legend through Impresion. The receipt keeps the
    // control but prints no copy text.
    control(QStringLiteral("lblOriginal")).caption.clear();
}

arSVDTESujetoExcluido::arSVDTESujetoExcluido() : Report(QStringLiteral("arSVDTESujetoExcluido"))
{
    Marco(*this, QStringLiteral("FACTURA SUJETO EXCLUIDO"), {"TIPO DE DOCUMENTO", "FETipoDocumento", "NUMERO DOCUMENTO:", "FENumeroDocumento"});
    Section& ph = pageHeader();
    const double y = kFinMarco + 40;
    // Monto is shown twice, as unit price and as sale; Lineas names the second control "Monto5".
    static const Columna columnas[] = {
        {"CANTIDAD", "", 0, 900, "", true},
        {"UNIDAD", "", 950, 1100, "", false},
        {"DESCRIPCION", "Descripcion", 2100, 4200, "", false},
        {"PRECIO UNITARIO", "Monto", 6350, 1450, "#,##0.00", true},
        {"DESCUENTO", "", 7850, 1400, "", true},
        {"VENTAS", "Monto", 9300, 1500, "#,##0.00", true},
    };
    Titulos(ph, columnas, 6, y, 380);
    ph.height = y + 400;
    Section& d = detail();
    Lineas(d, columnas, 6, 230);
    // Quantity and unit have no column in the data, so Lineas skips them and fixed texts fill
    // their place. Their x and width repeat the first two entries of `columnas` and must be kept
    // in step with them.
    d.add(label("lCantidad", {0, 20, 900, 190}, "1").withFont(letra()).right());
    d.add(label("lUnidad", {950, 20, 1100, 190}, "UNIDAD").withFont(letra()));
    static const Total totales[] = {
        {"tSumatoria", "Sumatoria de ventas:", "Monto", false},
        {"tSubTotal", "Sub-Total:", "Monto", false},
        {"tTotalPagar", "Total a Pagar:", "Monto", true},
    };
    PieCompra(pageFooter(), totales, 3);
}

}  // namespace layouts
