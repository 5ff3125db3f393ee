/*
 * Places the parts that several list layouts have in common: header rows, column captions, the
 * line fields and the closing total. Each function only adds controls to the section it is given,
 * and only lineas sets a section height. A layout must pass the same column table to titulos and
 * lineas, or the captions no longer stand over their values.
 */
#include "layouts/armov_listas.h"

#include "print/report/builders.h"

using namespace print::report;

namespace layouts::listas {

QFont letra(int puntos, bool negrita)
{
    QFont f(QStringLiteral("Arial"), puntos);
    f.setBold(negrita);
    return f;
}

// Takes y by value, so the caller gets no new position back and must reserve the room itself: four
// rows from 1020 end at 1990.
void datos(Section& ph, double ancho, double y, std::span<const Dato> filas)
{
    for (const Dato& d : filas) {
        ph.add(label(d.nombre, {0, y, 1300, 220}, d.titulo).withFont(letra(8, true)));
        ph.add(field(QStringLiteral("f") + QString::fromLatin1(d.campo), {1300, y, ancho - 1300, 220}, d.campo).withFont(letra()));
        y += 250;
    }
}

void titulos(Section& ph, double y, std::span<const Columna> columnas)
{
    for (const Columna& c : columnas) {
        Control t = label(QStringLiteral("t") + QString::fromLatin1(c.campo), {c.x, y, c.ancho, 220}, c.titulo).withFont(letra(8, true));
        ph.add(c.cantidad ? t.right() : t);
    }
}

// The fields bear the plain column name, with no prefix, while the captions add "t" and the header
// values "f".
void lineas(Section& d, std::span<const Columna> columnas)
{
    d.height = 250;
    for (const Columna& c : columnas) {
        if (c.cantidad)
            d.add(field(QString::fromLatin1(c.campo), {c.x, 15, c.ancho, 220}, c.campo, "#,##0.00").withFont(letra()).right());
        else
            d.add(field(QString::fromLatin1(c.campo), {c.x, 15, c.ancho, 220}, c.campo).withFont(letra()));
    }
}

// Everything is measured back from the quantity column. With its edge at 8200 the dispatch text is
// 5,500 wide, the caption runs from 5700 to 8100 and the sum starts at 8200, so that edge must be
// well beyond 2700. The caller sets the section height, at least 760.
void totalBultos(Section& rf, double ancho, const Columna& cantidad)
{
    rf.add(line("linTotal", {0, 60}, {ancho, 60}, 10));
    rf.add(field("fDespacho", {0, 120, cantidad.x - 2700, 240}, "Despacho").withFont(letra(9, true)));
    rf.add(label("lTotalBultos", {cantidad.x - 2500, 120, 2400, 240}, "TOTAL BULTOS").withFont(letra(9, true)).right());
    rf.add(sum("sCantidad", {cantidad.x, 120, cantidad.ancho, 240}, "CANTIDAD", "#,##0.00").withFont(letra(9, true)).right());
    rf.add(label("lNotasImportantes", {0, 520, 6000, 240}, "NOTAS IMPORTANTES:").withFont(letra(9, true)));
}

}  // namespace layouts::listas
