/*
 * Lays out the FEL local exchange invoice on one page design: a tall header, one detail line per
 * invoice line and a tall footer. The constructor sets the margins and then hands each section to
 * a builder, which places controls at fixed twip positions. Values arrive by two routes: fields
 * read columns of the report's source during the run, while labels without text wait for a filler
 * to set their captions by name. Heights and offsets depend on each other, so moving one block
 * means checking those below it and the section height.
 */
#include "layouts/arnorvestamultilocalfel.h"

#include "layouts/multilocal_piezas.h"
#include "print/report/builders.h"

using namespace print::report;
using namespace layouts::piezas;

namespace layouts {

namespace {

// The header is stacked in bands: issuer and title down to 1620, customer and clause boxes to
// 3060, legends, the order row from 3510, certification from 4140 to 4605, and the column headings
// from 4770. A taller band has to push the later ones and the 5055 total.
void encabezado(Section& ph)
{
    ph.height = 5055;
    emisor(ph, "LogCorp", "lWeb", "lMail");

    ph.add(label("Label7", {8010, 0, 2790, 270}, "FACTURA ELECTRONICA").withFont(letra(11.5, true)).centred());
    ph.add(label("CodigoSat", {8010, 270, 2790, 270}, "CAMBIARIA").withFont(letra(11.5, true)).centred());
    ph.add(label("Label55", {8010, 540, 2790, 180}, "DOCUMENTO TRIBUTARIO ELECTRONICO").withFont(letra(7)).centred());
    ph.add(label("Label36", {7920, 810, 540, 180}, "SERIE").withFont(letra(8.5, true)));
    // Series, number and date are labels, so they show what the filler wrote and do not follow the
    // source's rows.
    ph.add(label("txSerie", {8640, 810, 2160, 180}).withFont(letra(8.5)));
    ph.add(label("Label37", {7920, 1080, 720, 180}, "NUMERO").withFont(letra(8.5, true)).centred());
    ph.add(label("txNumero", {8640, 1080, 2160, 180}).withFont(letra(8.5)));
    ph.add(label("lblFecha", {7200, 1350, 3600, 270}).withFont(letra(8.5, true)).right());

    // The customer and the exchange-invoice clause.
    redondo(ph, "Shape1", {0, 1620, 5820, 1440});
    // The customer's data are bound fields in the page header. The source of invoice lines must
    // therefore also carry the customer columns, such as `tNit` and `tCliente`, in its rows.
    ph.add(field("Field1", {120, 1680, 2520, 240}, "tNit").withFont(letra(8.5)));
    ph.add(field("Field5", {4920, 1680, 720, 240}, "IdCliente").withFont(letra(8.5)).right());
    ph.add(field("Field2", {120, 1980, 5580, 420}, "tCliente").withFont(letra(8.5)).wrapped());
    ph.add(field("Field3", {120, 2400, 5580, 360}, "tDireccion").withFont(letra(8.5)).wrapped());
    ph.add(field("Field4", {120, 2760, 5580, 180}, "Telefono").withFont(letra(8.5)));
    redondo(ph, "Shape2", {5940, 1620, 4860, 1440});
    // The clause sits inside `Shape2` with 90 twips free at each side (5940 to 6030, and 10710 to
    // 10800) and 180 above and below. It wraps, so a longer clause has 1080 twips of height to fit
    // in.
    ph.add(label("lblProtesto", {6030, 1800, 4680, 1080}).withFont(letra(7)).wrapped());
    leyendas(ph, "Label9", "lblRetenedor");

    // The order row.
    filaPedido(ph, 3510, "PEDIDO", "PED_ID");

    // The certification block.
    titulo(ph, "Label45", {0, 4140, 2880, 225}, "NUMERO DE AUTORIZACION");
    titulo(ph, "Label46", {2880, 4140, 2880, 225}, "CERTIFICADOR");
    titulo(ph, "Label47", {5760, 4140, 2880, 225}, "FECHA CERTIFICACION");
    titulo(ph, "Label48", {8640, 4140, 2160, 225}, "REFERENCIA");
    // The authorization is read from the source column `CAE`, the same column name that the
    // earlier scheme uses.
    ph.add(field("Field18", {0, 4380, 2880, 225}, "CAE").withFont(letra(7)).centred());
    // The certifier has no source column; this label stays empty until its caption is set.
    ph.add(label("Label49", {2880, 4380, 2880, 225}).withFont(letra(7)).centred());
    ph.add(field("Field23", {5760, 4380, 2880, 225}, "FECHACERT", "dd/mm/yyyy h:mm:ss AM/PM").withFont(letra(7)).centred());
    // The reference is formatted as a date with time, like the certification date beside it.
    ph.add(field("Field24", {8640, 4380, 2160, 225}, "REFERENCIA", "dd/mm/yyyy h:mm:ss AM/PM").withFont(letra(7)).centred());

    // The column headings.
    titulosLocales(ph, 4770, 270, 4795);
}

// The footer runs from the surcharge bar and the delivery notice through totals, signatures and
// conditions to the print trace, whose last row ends at 5490 of the 5535 twips. The offsets are
// absolute, so a block that grows does not move the next one.
void pie(Section& pf)
{
    pf.height = 5535;
    // The bar has no text of its own; the surcharge legend of a rejected cheque is written into
    // `txRecargo`.
    pf.add(label("txRecargo", {0, 0, kAncho, 270}).withFont(letra(8.5, true)).centred().fore(Qt::white).back(kGrisOscuro));
    pf.add(label("Label56", {0, 360, kAncho, 630},
                 "***La entrega y recepción de productos se realiza exclusivamente en el área de descarga. Nuestros colaboradores "
                 "tienen prohibido ingresar a las instalaciones del cliente. Cualquier situación o problema que ocurra dentro de las "
                 "instalaciones del cliente es ajena a la empresa y responsabilidad exclusiva del cliente.***")
               .withFont(letra(8.5, true))
               .centred()
               .wrapped()
               .fore(Qt::white)
               .back(kGrisOscuro));

    totalYEntrega(pf, 1080, false, 6);
    // The signature boxes and the general conditions of sale.
    firmas(pf, 2880, "lPieFirma");
    // This and the four labels after it hold one continuous text, split by hand at 180-twip steps.
    // They do not wrap, so added words must be redistributed over the following labels by hand.
    pf.add(label("Label32", {0, 4050, kAncho, 180},
                 "2. NO SE ACEPTAN DEVOLUCIONES DESPUES DE 72 HORAS DE RECIBIDA LA MERCANCIA. 3. LAS DEVOLUCIONES SE ACEPTAN "
                 "UNICAMENTE EN PRODUCTO EN BUEN ESTADO Y SELLADO EN EMPAQUE ORIGINAL.")
               .withFont(letra(6)));
    pf.add(label("Label33", {0, 4230, kAncho, 180},
                 "4. LA MERCADERIA VIAJA POR CUENTA Y RIESGO DEL COMPRADOR. 5. CUALQUIER RECLAMO POR CALIDAD DEL PRODUCTO ADQUIRIDO, "
                 "LA EMPRESA SE COMPROMETE UNICAMENTE A LA REPOSICION O AL COSTO")
               .withFont(letra(6)));
    pf.add(label("Label34", {0, 4410, kAncho, 180},
                 "PRODUCTO COMPRADO EN NUESTRA EMPRESA. 6. LA EMPRESA CARECE DE RESPONSABILIDAD POR ACTOS O SITUACIONES CONTRARIOS "
                 "A LA NORMATIVA APLICABLE, A PARTIR DE LA RECEPCIÓN DE LOS PRODUCTOS")
               .withFont(letra(6)));
    pf.add(label("Label57", {0, 4590, kAncho, 180},
                 "POR PARTE DEL CLIENTE Y/O TERCEROS. EL CLIENTE ES EL ÚNICO RESPONSABLE DE OBTENER LAS AUTORIZACIONES, LICENCIAS Y "
                 "PERMISOS QUE CORRESPONDAN. EL CLIENTE NO TIENE AUTORIZACIÓN PARA")
               .withFont(letra(6)));
    pf.add(label("Label58", {0, 4770, kAncho, 180},
                 "UTILIZAR LA PROPIEDAD INTELECTUAL E IMAGEN DE LA EMPRESA Y ENTIDADES RELACIONADAS.")
               .withFont(letra(6)));

    // The print trace, the copy legend and the page count.
    pf.add(label("Label40", {0, 5130, 1170, 180}, "IMPRESION INICIAL:").withFont(letra(6, true)));
    // Each caption is 1170 twips wide and its value starts exactly there. The initial print and
    // the current print have separate labels, because a reprint shows two different moments.
    pf.add(label("lblOInicial", {1170, 5130, 3150, 180}).withFont(letra(6, true)));
    pf.add(label("lCondiciones", {3960, 5130, 3690, 180}).withFont(letra(6, true)));
    // The copy legend is 360 twips high, so it spans both rows of the print trace and ends at the
    // right edge, 7200 + 3600 = 10800.
    pf.add(label("lblOriginal", {7200, 5130, 3600, 360}).withFont(letra(16, false, "Arial Black")).right());
    pf.add(label("Label42", {0, 5310, 1170, 180}, "IMPRESION ACTUAL:").withFont(letra(6, true)));
    pf.add(label("lblOActual", {1170, 5310, 3150, 180}).withFont(letra(6, true)));
    pf.add(label("Label43", {4770, 5310, 540, 180}, "PAGINA:").withFont(letra(6)));
    // Page number and page count come from the report run itself, not from the source or a filler.
    // The four pieces join without gaps: 5310 + 450 = 5760, then + 360 = 6120.
    pf.add(pageNumber("Field21", {5310, 5310, 450, 180}).withFont(letra(6)));
    pf.add(label("Label44", {5760, 5310, 360, 180}, "DE:").withFont(letra(6)));
    pf.add(pageCount("Field22", {6120, 5310, 450, 180}).withFont(letra(6)));
}

}  // namespace

// Header and footer fix how many lines a page holds. On letter paper, 15840 twips high, the
// margins take 720, the header 5055 and the footer 5535, which leaves 4530: 23 lines of 195 twips.
// Margins are set once here, with no run-start handler to restore them.
arNorvestaMultiLocalFEL::arNorvestaMultiLocalFEL() : Report(QStringLiteral("arNorvestaMultiLocalFEL"))
{
    page.left = 720;
    page.top = page.right = page.bottom = 360;
    encabezado(pageHeader());
    lineasLocales(detail());
    pie(pageFooter());
}

}  // namespace layouts
