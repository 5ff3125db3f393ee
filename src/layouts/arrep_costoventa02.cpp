/*
 * Lays out the cost-of-sales summary as a landscape table with one row per source record and a
 * totals row, and can turn a finished run into an Excel file. Headings, detail fields and totals
 * are placed by the same column index, which keeps them aligned. Two hidden controls carry the
 * export request: `Exported` as the flag and `fName` as the target file, both to be set before the
 * run.
 */
#include "layouts/arrep_costoventa02.h"

#include "layouts/arrep_facturacion.h"
#include "layouts/comun.h"
#include "print/report/builders.h"
#include "print/report/excel.h"
#include "ui/messages.h"

namespace layouts {

using namespace print::report;

arRep_CostoVenta02::arRep_CostoVenta02() : Report(QStringLiteral("arRep_CostoVenta02"))
{
    // Orientation and margins come before `printWidth()`, since the width for the title block and
    // rules is derived from them.
    page.landscape = true;
    page.left = page.top = page.right = page.bottom = 720;
    const double ancho = page.printWidth();
    const QString dinero = QStringLiteral("#,##0.00");
    const QString pct = QStringLiteral("0.00%");

    Section& ph = pageHeader();
    ph.height = 1560;
    BloqueTitulo(ph, ancho, QStringLiteral("Reporte de Costo de Ventas"));
    ph.add(label("Exported", {0, 0, 100, 100}, "0").hidden());
    ph.add(label("fName", {0, 0, 100, 100}).hidden());
    const double y = 1250;
    // Code and name, then eight amounts of 1,250 twips each.
    const double xCant = 5400, w = 1250;
    // "VENDEDOR" is just the starting caption; a filler replaces it when the rows are not sellers.
    ph.add(label("lTx", {0, y, 5000, 220}, "VENDEDOR").bold());
    // The order must match `campos` and `sumas` below. Seven columns of 1250 from 5400 end at
    // 14150, within the 14400 that landscape letter leaves.
    const char* titulos[][2] = {{"lKilos", "Kilos/Unidades"}, {"lVBruta", "V/BRUTA"}, {"lImpuesto", "IMPUESTO"}, {"lVNeta", "V/NETA"},
                                {"lCosto", "COSTO"},          {"lUtilidad", "UTILIDAD"}, {"lMargen", "MARGEN"}};
    for (int i = 0; i < 7; ++i) ph.add(label(QLatin1String(titulos[i][0]), {xCant + i * w, y, w, 220}, QLatin1String(titulos[i][1])).bold().right());
    ph.add(line("linTitulos", {0, y + 250}, {ancho, y + 250}, 10));

    Section& d = detail();
    d.height = 240;
    d.add(field("fVendedor", {0, 10, 900, 220}, "IDVENDEDOR"));
    d.add(field("fNombre", {950, 10, 4400, 220}, "NOMBRE"));
    const char* campos[][2] = {{"Kilos", "KILOS"}, {"fVBruta", "V_BRUTA"}, {"fImpuesto", "IVA"}, {"fVNeta", "V_NETA"},
                               {"tCosto", "COSTO"}, {"tUtilidad", "UTILIDAD"}, {"tMargen", "MARGEN"}};
    // Index 6 is the margin, the one column shown as a percentage; reordering the table means
    // changing this test.
    for (int i = 0; i < 7; ++i)
        d.add(field(QLatin1String(campos[i][0]), {xCant + i * w, 10, w, 220}, QLatin1String(campos[i][1]), i == 6 ? pct : dinero).right());

    PiePagina(*this, ancho);
    // The common footer's flag would be a second `Exported`; the page header holds this designer's.
    auto& pie = pageFooter().controls;
    // This has to follow `PiePagina`, which adds the control. With two controls of one name, the
    // lookup at the end of the run could read the wrong flag.
    pie.erase(std::remove_if(pie.begin(), pie.end(), [](const Control& c) { return c.name == QLatin1String("Exported"); }), pie.end());

    Section& rf = reportFooter();
    rf.height = 420;
    rf.add(line("linTotales", {0, 30}, {ancho, 30}, 20));
    rf.add(label("lTotales", {0, 80, 1500, 220}, "TOTALES:").bold());
    const char* sumas[][2] = {{"sKilos", "KILOS"}, {"sVBruta", "V_BRUTA"}, {"sImpuesto", "IVA"}, {"sVNeta", "V_NETA"},
                              {"fCosto", "COSTO"}, {"fUtilidad", "UTILIDAD"}};
    // The sums stop at six because percentages do not add up: rows of 10% and 20% do not make a
    // total of 30%.
    for (int i = 0; i < 6; ++i)
        rf.add(sum(QLatin1String(sumas[i][0]), {xCant + i * w, 80, w, 220}, QLatin1String(sumas[i][1]), dinero).overReport().right().bold());
    // The margin of the whole range, as the last row carries it.
    rf.add(field("fMargen", {xCant + 6 * w, 80, w, 220}, "MARGEN_TOTAL", pct).right().bold());

    // An export run (Exported not "0") writes its pages to the file in fName and closes.
    onReportEnd([](Report& r) {
        // "0" is the ordinary run for screen or printer, which ends here without writing anything.
        if (r.control(QStringLiteral("Exported")).caption == QStringLiteral("0")) return;
        QString error;
        // The export works from the finished pages, which is why it hangs on the end of the run.
        if (exportXlsx(r.pages(), r.control(QStringLiteral("fName")).caption, &error))
            Funciones::Mensaje(QStringLiteral("Archivo generado exitosamente"), QStringLiteral("Exportar a Excel"));
        else
            Funciones::MostrarError(error);
        // Reached after success and after failure alike, so an export run never stays open.
        r.close();
    });
}

}  // namespace layouts
