/*
 * Builds the blocks that the invoice layouts put together in their constructors: page frame,
 * column headings, detail line, totals, signature boxes and print trace. Nothing is printed here;
 * each block is a set of named controls at fixed coordinates, and the fields name the data column
 * they show. Marco fills the page header down to kFinMarco and a layout continues below it.
 * Control names matter, because other code looks controls up by name. Totales returns where it
 * ends, so that the caller can place what follows and set the footer height.
 */
#include "layouts/arsvdte_marco.h"

#include "print/report/builders.h"

using namespace print::report;

namespace layouts::svdte {

namespace {

// Border grey. The layouts that draw boxes of their own repeat the same 0x60 triple, so a change
// here has to be made there too.
const QColor kMarco(0x60, 0x60, 0x60);
const QColor kFondo(0xEE, 0xEE, 0xEE);

}  // namespace

// Sizes such as 6.5 and 11.5 are in use, hence setPointSizeF: the integer setter would lose the
// half point.
QFont letra(double puntos, bool negrita)
{
    QFont f(QStringLiteral("Arial Narrow"));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

// The field is named after its column and the caption gets the same name with "t" in front, so a
// column may be used once per section or the names collide. The value starts where the caption's
// width ends: x = 100 with anchoTitulo = 1700 puts it at 1800.
void Dato(Section& s, const QString& titulo, const QString& campo, double x, double y, double anchoTitulo, double anchoCampo,
          const QString& formato)
{
    s.add(label(QStringLiteral("t") + campo, {x, y, anchoTitulo, 190}, titulo).withFont(letra(7, true)));
    s.add(field(campo, {x + anchoTitulo, y, anchoCampo, 190}, campo, formato).withFont(letra()));
}

// Leaves the header's height to the caller, who knows what else goes into it. The lowest box ends
// at 3120 + 820 = 3940, which is 40 above kFinMarco; if the frame grows, that constant must
// follow. The texts in `identidad` are turned into QString before returning, so a temporary will
// do.
void Marco(Report& r, const QString& tipoDoc, const Identidad& identidad)
{
    r.page.left = 720;
    r.page.top = r.page.right = r.page.bottom = 360;
    Section& ph = r.pageHeader();

    // The issuer, between the logo and the QR code.
    ph.add(picture("LogCorp", {0, 0, 1900, 950}));
    // The logo ends at 1900 and the QR code starts at 10800 - 1710 = 9090; the issuer's lines run
    // from 2000 to 8600 and so stay clear of both.
    const double x = 2000, ancho = 6600;
    ph.add(field("RazonSocial", {x, 0, ancho, 300}, "RazonSocial").withFont(letra(12, true)));
    ph.add(field("NombreComercial", {x, 300, ancho, 230}, "NombreComercial").withFont(letra(9, true)));
    ph.add(field("emActividad", {x, 530, ancho, 180}, "emActividad").withFont(letra()));
    ph.add(field("emEstablecimiento", {x, 710, ancho, 180}, "emEstablecimiento").withFont(letra()));
    ph.add(label("tNitEmisor", {x, 890, 400, 180}, "NIT:").withFont(letra(7, true)));
    ph.add(field("emNit", {x + 400, 890, 2200, 180}, "emNit").withFont(letra(7, true)));
    ph.add(label("tNrcEmisor", {x + 2700, 890, 450, 180}, "NRC:").withFont(letra(7, true)));
    ph.add(field("emNRC", {x + 3150, 890, 1800, 180}, "emNRC").withFont(letra(7, true)));
    ph.add(field("emDireccion", {x, 1070, ancho, 170}, "emDireccion").withFont(letra(6, true)));
    ph.add(label("lblTelefono", {x, 1250, ancho, 180}, "TELEFONO: (503) 2250-1000").withFont(letra()));
    ph.add(label("lblWeb", {x, 1430, 2900, 180}, "www.moravel.com.sv").withFont(letra()));
    ph.add(label("lblMail", {x + 3000, 1430, ancho - 3000, 180}, "ventas@moravel.com.sv").withFont(letra()));
    ph.add(picture("QRCode", {kAncho - 1710, 0, 1710, 1710}));

    ph.add(label("lDTE", {0, 1740, kAncho, 300}, "DOCUMENTO TRIBUTARIO ELECTRONICO").withFont(letra(11.5)).centred());
    ph.add(label("lTipoDoc", {0, 2030, kAncho, 300}, tipoDoc).withFont(letra(11.5, true)).centred());

    // How the authority knows the document.
    ph.add(box("shIdentificacion", {0, 2380, kAncho, 690}, Qt::transparent, kMarco, 10, 60));
    // Rows are 210 apart. Values end at 1800 + 3700 = 5500, just short of the right-hand captions
    // at 5600.
    Dato(ph, QStringLiteral("Código de Generación:"), QStringLiteral("IdDocumento"), 100, 2430, 1700, 3700);
    Dato(ph, QStringLiteral("Número de Control:"), QStringLiteral("Control"), 100, 2640, 1700, 3700);
    Dato(ph, QStringLiteral("Sello de recepción:"), QStringLiteral("Recibido"), 100, 2850, 1700, 3700);
    ph.add(label("tModelo", {5600, 2430, 1900, 190}, "Módelo de Facturación:").withFont(letra(7, true)));
    ph.add(label("lModelo", {7500, 2430, 3200, 190}, "Modelo de Facturación previo").withFont(letra()));
    ph.add(label("tTransmision", {5600, 2640, 1900, 190}, "Tipo de Transmisión:").withFont(letra(7, true)));
    ph.add(label("lTransmision", {7500, 2640, 3200, 190}, "Transmisión normal").withFont(letra()));
    ph.add(label("tFecha", {5600, 2850, 1900, 190}, "Fecha y Hora de Generación:").withFont(letra(7, true)));
    ph.add(field("Fecha", {7500, 2850, 3200, 190}, "Fecha", "dd-MMM-yyyy h:mm AM/PM").withFont(letra()));

    // Who receives it.
    ph.add(box("shReceptor", {0, 3120, kAncho, 820}, kFondo, kMarco, 10, 60));
    Dato(ph, QStringLiteral("RAZON SOCIAL:"), QStringLiteral("tNombre"), 100, 3150, 1500, 5500);
    Dato(ph, QStringLiteral("DIRECCION:"), QStringLiteral("tDireccion"), 100, 3345, 1500, 5500);
    Dato(ph, QStringLiteral("ACTIVIDAD ECONOMICA:"), QStringLiteral("reActividad"), 100, 3540, 1500, 5500);
    Dato(ph, QStringLiteral("CORREO ELECTRONICO:"), QStringLiteral("reMail"), 100, 3735, 1500, 5500);
    Dato(ph, QStringLiteral("CODIGO:"), QStringLiteral("Codigo"), 7300, 3150, 1400, 2000);
    // Captions may carry accents and are read as UTF-8; column names are plain ASCII, for which
    // Latin-1 is enough.
    Dato(ph, QString::fromUtf8(identidad.titulo1), QString::fromLatin1(identidad.campo1), 7300, 3540, 1400, 2000);
    Dato(ph, QString::fromUtf8(identidad.titulo2), QString::fromLatin1(identidad.campo2), 7300, 3735, 1400, 2000);
}

// Each heading is inset 20 at top and bottom, so a band of 380 leaves 340 for the wrapped text.
// The height of the header itself is not touched.
void Titulos(Section& ph, const Columna* columnas, int cuantas, double y, double alto)
{
    ph.add(box("shTitulos", {0, y, kAncho, alto}, kFondo, kMarco, 10));
    for (int i = 0; i < cuantas; ++i) {
        const Columna& c = columnas[i];
        Control t = label(QStringLiteral("th%1").arg(i), {c.x, y + 20, c.ancho, alto - 40}, QString::fromUtf8(c.titulo))
                        .withFont(letra(6.5, true))
                        .wrapped()
                        .centred();
        ph.add(t);
    }
}

// Takes the same array as Titulos, which is what keeps values under their headings. Fields are
// inset like the headings: a line of 230 gives fields 190 high.
void Lineas(Section& d, const Columna* columnas, int cuantas, double alto)
{
    d.height = alto;
    for (int i = 0; i < cuantas; ++i) {
        const Columna& c = columnas[i];
        // Tests the first character, so a column without a value needs "" and not a null pointer.
        // The index still advances, so later columns keep their number.
        if (!*c.campo) continue;
        // A column shown twice (an excluded subject's amount) gets a name of its own the second time.
        QString nombre = QString::fromLatin1(c.campo);
        // With "Monto" at positions 3 and 5, the first control is called "Monto" and the second
        // "Monto5"; both stay bound to the column Monto.
        if (d.find(nombre)) nombre += QString::number(i);
        Control f = field(nombre, {c.x, 20, c.ancho, alto - 40}, QString::fromLatin1(c.campo),
                          QString::fromLatin1(c.formato))
                        .withFont(letra());
        // Above 400 the left-aligned columns wrap. The mask then keeps the horizontal part that
        // right() may have set and replaces just the vertical part.
        if (c.derecha)
            f.right();
        else if (alto > 400)
            f.wrapped();
        // A tall line (a long export description) reads from its top.
        if (alto > 400) f.alignment = (f.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
        d.add(f);
    }
}

// Each value is bound straight to its column; nothing is added up here. The box reaches 20 above
// the first row and 20 below the last, and the result lies another 20 lower: nine rows from 40
// give 40 + 1800 + 40 = 1880.
double Totales(Section& pf, const Total* totales, int cuantas, double y)
{
    const double x = 7000, titulo = 2300, valor = kAncho - x - titulo;
    pf.add(box("shTotales", {x, y - 20, kAncho - x, cuantas * 200.0 + 40}, Qt::transparent, kMarco, 10));
    for (int i = 0; i < cuantas; ++i) {
        const Total& t = totales[i];
        const double fila = y + i * 200.0;
        pf.add(label(QStringLiteral("t") + QString::fromLatin1(t.nombre), {x + 80, fila, titulo - 80, 190}, QString::fromUtf8(t.titulo))
                   .withFont(letra(7, t.negrita)));
        // A total without a column keeps its caption and its row, with the value left blank.
        if (*t.campo)
            pf.add(field(QString::fromLatin1(t.nombre), {x + titulo, fila, valor - 80, 190}, QString::fromLatin1(t.campo), "#,##0.00")
                       .withFont(letra(7, t.negrita))
                       .right());
    }
    return y + cuantas * 200.0 + 40;
}

// Sets the height of the page header, so whatever the layout adds above the headings must end
// before `y`. The two columns without a field print a heading over an empty space.
void LineasCredito(Report& r, double y)
{
    static const Columna columnas[] = {
        {"CANTIDAD", "CANTIDAD", 0, 800, "#,##0.00", true},
        {"CODIGO", "IdArticulo", 850, 1000, "", false},
        {"DESCRIPCION", "Articulo", 1900, 3700, "", false},
        {"PRECIO UNITARIO", "Precio", 5650, 1250, "#,##0.0000", true},
        {"VENTAS NO SUJETAS", "", 6950, 1200, "", true},
        {"VENTAS EXENTAS", "", 8200, 1200, "", true},
        {"VENTAS GRAVADAS", "TLinea", 9450, 1350, "#,##0.00", true},
    };
    Section& ph = r.pageHeader();
    Titulos(ph, columnas, 7, y, 380);
    ph.height = y + 400;
    Lineas(r.detail(), columnas, 7, 230);
}

// The totals are 9 rows from 40, so the result is 1880. The array is not static, unlike the column
// tables, because `ultimo` changes from one call to the next.
double TotalesCredito(Section& pf, const Total& ultimo)
{
    Letras(pf, 6800);
    const Total totales[] = {
        {"VNETA", "Sumas $", "VNETA", false},
        {"IVA", "13% IVA $", "IVA", false},
        {"SUBTOTAL", "Sub Total $", "SUBTOTAL", false},
        {"PERCEPCION", "(+) IVA Percibido $", "PERCEPCION", false},
        {"NoSujetas", "Ventas no Sujetas $", "", false},
        {"Exentas", "Ventas Exentas $", "", false},
        {"TOTAL", "Venta Total $", "TOTAL", false},
        {"Retencion", "(-) IVA Retenido $", "Retencion", false},
        ultimo,
    };
    return Totales(pf, totales, 9, 40);
}

// Callers pass 6800, which ends the text 200 before the totals at 7000. The amount has 400 of
// height to wrap in, down to 440, and is anchored at the top left so that a short one stays level
// with its caption.
void Letras(Section& pf, double ancho)
{
    pf.add(label("tLetras", {0, 40, 1400, 190}, "TOTAL EN LETRAS:").withFont(letra(7, true)));
    Control letras = label("lLetras", {1400, 40, ancho - 1400, 400}, "SON:").withFont(letra()).wrapped();
    letras.alignment = Qt::AlignLeft | Qt::AlignTop;
    pf.add(letras);
}

// The boxes start at 0 and 3500 and the second ends at 6850, left of the totals. Each is 900 high,
// so from y = 560 they reach 1460; anything across the full width must start below that.
void Firmas(Section& pf, const char* izquierda, const char* derecha, double y)
{
    const double ancho = 3350, alto = 900;
    const char* titulos[] = {izquierda, derecha};
    for (int i = 0; i < 2; ++i) {
        const double x = i * (ancho + 150);
        const QString n = QString::number(i + 1);
        pf.add(box(QStringLiteral("shFirma") + n, {x, y, ancho, alto}, Qt::transparent, kMarco, 10, 60));
        pf.add(label(QStringLiteral("lFirmaTitulo") + n, {x + 80, y + 30, ancho - 160, 190}, QString::fromUtf8(titulos[i])).withFont(letra(7, true)));
        const char* lineas[] = {"FIRMA", "NOMBRE", "DUI"};
        for (int k = 0; k < 3; ++k) {
            // Rows fall at 260, 460 and 660 below the top of the box; the last caption ends at
            // 850, inside the 900.
            const double fila = y + 260 + k * 200.0;
            pf.add(label(QStringLiteral("lFirma%1%2").arg(n).arg(k), {x + 80, fila, 700, 190}, QString::fromLatin1(lineas[k])).withFont(letra()));
            pf.add(line(QStringLiteral("linFirma%1%2").arg(n).arg(k), {x + 780, fila + 180}, {x + ancho - 100, fila + 180}, 8));
        }
    }
}

// The legend starts 80 above `y` and ends at y + 340, so the caller has to keep that strip free.
// The layouts here set the footer height to y + 380. The two trace values are created without
// text.
void Impresion(Section& pf, double y)
{
    pf.add(label("tOInicial", {0, y, 1200, 160}, "IMPRESION INICIAL:").withFont(letra(6, true)));
    pf.add(label("lblOInicial", {1200, y, 3400, 160}).withFont(letra(6)));
    pf.add(label("tOActual", {0, y + 170, 1200, 160}, "IMPRESION ACTUAL:").withFont(letra(6, true)));
    pf.add(label("lblOActual", {1200, y + 170, 3400, 160}).withFont(letra(6)));
    QFont negra(QStringLiteral("Arial Black"));
    negra.setPointSizeF(16);
    negra.setWeight(QFont::Black);
    pf.add(label("lblOriginal", {4800, y - 80, kAncho - 4800, 420}, "ORIGINAL - CLIENTE").withFont(negra).centred());
}

}  // namespace layouts::svdte
