/*
 * Builds three letter-size invoice layouts: the earlier-scheme local invoice and the dollar/export
 * invoice in both schemes. The constructors place the controls once, and the pieces that differ by
 * scheme are small helpers that write into a given section. Many labels start without a caption
 * and are addressed by control name later, so a name used here is part of the contract with
 * whoever fills the layout. The two export layouts share one builder steered by a flag, and they
 * finish their captions, visibility and logo when a run starts. The issuer's name therefore has to
 * be in place before the run.
 */
#include "base/globales.h"
#include "layouts/armultilocal.h"
#include "layouts/multilocal_piezas.h"
#include "print/report/builders.h"
#include "shell/zcommon.h"

using namespace print::report;
using namespace layouts::piezas;

namespace layouts {

namespace {

// Measures are twips, 1440 to the inch: 720 is half an inch on the left, 360 a quarter inch on the
// other sides. The signature takes just a Report, so the function also serves directly as a
// run-start handler.
void margenes(Report& r)
{
    r.page.left = 720;
    r.page.top = r.page.right = r.page.bottom = 360;
}

// FEL: title, "DOCUMENTO TRIBUTARIO ELECTRONICO", series and number beside their captions.
void tituloFel(Section& ph)
{
    // The title block is flush with the right edge of the 10800-twip print area: 8010 + 2790 and
    // 8640 + 2160 both end there.
    ph.add(label("Label7", {8010, 0, 2790, 270}, "FACTURA ELECTRONICA").withFont(letra(11.5, true)).centred());
    ph.add(label("CodigoSat", {8010, 270, 2790, 270}, "CAMBIARIA").withFont(letra(11.5, true)).centred());
    ph.add(label("Label54", {8010, 540, 2790, 180}, "DOCUMENTO TRIBUTARIO ELECTRONICO").withFont(letra(7)).centred());
    texto(ph, "Label36", {7920, 810, 540, 180}, "SERIE", 8.5, true);
    ph.add(label("txSerie", {8640, 810, 2160, 180}).withFont(letra(8.5, true)));
    texto(ph, "Label37", {7920, 1080, 720, 180}, "NUMERO", 8.5, true).centred();
    ph.add(label("txNumero", {8640, 1080, 2160, 180}).withFont(letra(8.5, true)));
}

// The earlier scheme: series and number centred under their captions.
void tituloGface(Section& ph)
{
    // Uses the same control names as the FEL title for the values, so one filler can write
    // `CodigoSat`, `txSerie` and `txNumero` in either scheme; just the positions change.
    ph.add(label("Label7", {8280, 0, 2520, 270}, "FACTURA ELECTRONICA").withFont(letra(11.5, true)).centred());
    ph.add(label("CodigoSat", {8280, 270, 2520, 270}, "CAMBIARIA").withFont(letra(11.5, true)).centred());
    texto(ph, "Label36", {8280, 600, 2520, 180}, "SERIE", 8.5, true).centred();
    ph.add(label("txSerie", {8280, 780, 2520, 180}).withFont(letra(8.5, true)).centred());
    texto(ph, "Label37", {8280, 960, 2520, 180}, "NUMERO", 8.5, true).centred();
    ph.add(label("txNumero", {8280, 1140, 2520, 180}).withFont(letra(8.5, true)).centred());
}

// Four columns filling the 10800 twips (2880 three times, then 2160), headings at 4140 and values
// at 4380. The block ends at 4605, which leaves room for the export column titles that start at
// 4680.
void bloqueCertificacion(Section& ph)
{
    titulo(ph, "Label50", {0, 4140, 2880, 225}, "NUMERO DE AUTORIZACION");
    titulo(ph, "Label51", {2880, 4140, 2880, 225}, "CERTIFICADOR");
    titulo(ph, "Label52", {5760, 4140, 2880, 225}, "FECHA CERTIFICACION");
    titulo(ph, "Label53", {8640, 4140, 2160, 225}, "REFERENCIA");
    ph.add(field("Field27", {0, 4380, 2880, 225}, "CAE").withFont(letra(7)).centred());
    // The certifier is a plain label between bound fields: it has no source column and stays blank
    // until its caption is set.
    ph.add(label("Label49", {2880, 4380, 2880, 225}).withFont(letra(7)).centred());
    ph.add(field("Field28", {5760, 4380, 2880, 225}, "FECHACERT", "dd/mm/yyyy h:mm:ss AM/PM").withFont(letra(7)).centred());
    ph.add(field("Field29", {8640, 4380, 2160, 225}, "REFERENCIA", "dd/mm/yyyy h:mm:ss AM/PM").withFont(letra(7)).centred());
}

void resolucion(Section& ph, double y)
{
    ph.add(label("eRes", {0, y, kAncho, 180}).withFont(letra(6, true)));
}

// The earlier-scheme footer: a black banner of the company's disclaimer, the boxes and conditions 180
// twips lower than the FEL page, then "CAE:" and the print trace.
void pieGface(Section& pf)
{
    // The banner below is 810 twips high against 630 on the FEL page, and that difference of 180
    // is what pushes the remaining blocks down. A change to the banner's height has to be carried
    // into each later offset and into this total.
    pf.height = 5925;
    pf.add(label("txRecargo", {0, 0, kAncho, 270}).withFont(letra(8.5, true)).centred().fore(Qt::white).back(Qt::black));
    pf.add(label("Label45", {0, 360, kAncho, 810},
                 "***LA EMPRESA CARECE DE RESPONSABILIDAD POR ACTOS O SITUACIONES CONTRARIOS A LA NORMATIVA APLICABLE, A PARTIR DE "
                 "LA RECEPCIÓN DE LOS PRODUCTOS POR PARTE DEL CLIENTE Y/O TERCEROS. EL CLIENTE ES EL ÚNICO RESPONSABLE DE OBTENER "
                 "LAS AUTORIZACIONES, LICENCIAS Y PERMISOS QUE CORRESPONDAN. EL CLIENTE NO TIENE AUTORIZACIÓN PARA UTILIZAR LA "
                 "PROPIEDAD INTELECTUAL E IMAGEN DE LA EMPRESA Y ENTIDADES RELACIONADAS.***")
               .withFont(letra(8.5, true))
               .centred()
               .wrapped()
               .fore(Qt::white)
               .back(Qt::black));

    totalYEntrega(pf, 1260, true, 7);
    firmas(pf, 3060, "Label29");
    // The conditions are one running text cut by hand into five single-line labels, 180 twips
    // apart. Sentences cross from one label to the next, so an edit in one usually means moving
    // words in its neighbours.
    texto(pf, "Label32", {0, 4230, kAncho, 180},
          "2. NO SE ACEPTAN DEVOLUCIONES DESPUES DE 72 HORAS DE RECIBIDA LA MERCANCIA. 3. LAS DEVOLUCIONES SE ACEPTAN UNICAMENTE "
          "EN PRODUCTO EN BUEN ESTADO Y SELLADO EN EMPAQUE ORIGINAL.",
          6);
    texto(pf, "Label33", {0, 4410, kAncho, 180},
          "4. LA MERCADERIA VIAJA POR CUENTA Y RIESGO DEL COMPRADOR. 5. CUALQUIER RECLAMO POR CALIDAD DEL PRODUCTO ADQUIRIDO, LA "
          "EMPRESA SE COMPROMETE UNICAMENTE A LA REPOSICION O AL COSTO",
          6);
    texto(pf, "Label34", {0, 4590, kAncho, 180},
          "PRODUCTO COMPRADO EN NUESTRA EMPRESA. 6. LA EMPRESA CARECE DE RESPONSABILIDAD POR ACTOS O SITUACIONES CONTRARIOS A LA "
          "NORMATIVA APLICABLE, A PARTIR DE LA RECEPCIÓN DE LOS PRODUCTOS",
          6);
    texto(pf, "Label46", {0, 4770, kAncho, 180},
          "POR PARTE DEL CLIENTE Y/O TERCEROS. EL CLIENTE ES EL ÚNICO RESPONSABLE DE OBTENER LAS AUTORIZACIONES, LICENCIAS Y "
          "PERMISOS QUE CORRESPONDAN. EL CLIENTE NO TIENE AUTORIZACIÓN PARA",
          6);
    texto(pf, "Label47", {0, 4950, kAncho, 180}, "UTILIZAR LA PROPIEDAD INTELECTUAL E IMAGEN DE LA EMPRESA Y ENTIDADES RELACIONADAS.", 6);

    lineaCae(pf, 5310);
    traza(pf, 5580);
}

// Both export members, at each run: the issuer's legal name after "PRODUCTO COMPRADO EN", web and
// e-mail only on installation 1, the company logo.
void inicioExportacion(Report& r)
{
    // Margins are set again at each run, so a value changed on the instance between runs does not
    // carry over.
    margenes(r);
    // The caption is copied, not bound: a `RazonSocial` filled after the run has started would not
    // reach the footer.
    r.control(QStringLiteral("lblPieCorp")).caption = r.control(QStringLiteral("RazonSocial")).caption;
    // This branch can hide the two lines but never shows them again; on installation 1 their
    // visibility stays as it was. The names must match those given to `emisor` in `exportacion`.
    if (Sesion::gIdInstalacion != 1) {
        r.control(QStringLiteral("lblemail")).visible = false;
        r.control(QStringLiteral("lblwww")).visible = false;
    }
    r.control(QStringLiteral("LogCorp")).picture = zCommon::Logo().toImage();
}

// One builder for both schemes, so that shared parts stay identical. With `fel` the header carries
// the certification block and needs 4980 twips; without it a single resolution line takes its
// place, the column titles move up from 4680 to 4260, and 4545 is enough.
void exportacion(Report& r, bool fel)
{
    Section& ph = r.pageHeader();
    ph.height = fel ? 4980 : 4545;
    emisor(ph, "LogCorp", "lblwww", "lblemail");
    if (fel)
        tituloFel(ph);
    else
        tituloGface(ph);
    ph.add(label("lblFecha", {7200, 1350, 3600, 270}).withFont(letra(8.5, true)).right());
    cliente(ph, 1620, 5820, {6030, 1890, 4680, 900});
    leyendas(ph, "lblSat1", "lblSat2");
    filaPedido(ph, 3510, "PEDIDO", "PED_ID");
    if (fel) {
        bloqueCertificacion(ph);
        titulosExportacion(ph, 4680, 4720);
    } else {
        resolucion(ph, 4080);
        titulosExportacion(ph, 4260, 4305);
    }
    lineasExportacion(r.detail());
    Section& pf = r.pageFooter();
    pf.height = fel ? 4335 : 4590;
    // The signature label has a different name in each scheme, and a filler has to use the
    // matching one. `lblPieCorp` is the control that `inicioExportacion` writes at run start.
    pieExportacion(pf, fel ? "lblPieFirma" : "Label29", "lblPieCorp", {1440, 3690, 2160, 180}, !fel, fel ? 3960 : 4230);
    margenes(r);
    r.onReportStart(inicioExportacion);
}

}  // namespace

// Combines the earlier-scheme title, resolution line and footer with the local line columns. Some
// control names differ from the export layouts (`Image1` for `LogCorp`, `lblSAT1` for `lblSat1`),
// so name-based code cannot treat them as interchangeable.
arNorvestaMultiLocal::arNorvestaMultiLocal() : Report(QStringLiteral("arNorvestaMultiLocal"))
{
    margenes(*this);
    Section& ph = pageHeader();
    ph.height = 4515;
    emisor(ph, "Image1", "lweb", "lmail");
    tituloGface(ph);
    ph.add(label("lblFecha", {7200, 1350, 3600, 270}).withFont(letra(8.5, true)).right());
    cliente(ph, 1620, 5820, {6030, 1890, 4680, 900});
    leyendas(ph, "lblSAT1", "lblSAT2");
    filaPedido(ph, 3510, "PEDIDO", "PED_ID");
    resolucion(ph, 4080);
    titulosLocales(ph, 4230, 270, 4250);
    lineasLocales(detail());
    pieGface(pageFooter());
    // Restoring the margins is the sole run-start work here; the logo and the issuer's captions
    // are left to the filler.
    onReportStart(margenes);
}

// The flag selects the certification block and the FEL title.
arNorvestaDolaresExportFEL::arNorvestaDolaresExportFEL() : Report(QStringLiteral("arNorvestaDolaresExportFEL"))
{
    exportacion(*this, true);
}

// The flag selects the resolution line, the title with centred series and number, and the taller
// footer.
arNorvestaDolaresExport::arNorvestaDolaresExport() : Report(QStringLiteral("arNorvestaDolaresExport"))
{
    exportacion(*this, false);
}

}  // namespace layouts
