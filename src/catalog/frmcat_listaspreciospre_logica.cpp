/*
 * Computes the price line's margins and prices, checks an edited line and builds the statements
 * that read and save it. Figures enter as box texts, become decimals, and go back as formatted
 * text, so a later step works on what the box shows after rounding. The functions taking a
 * shell::Llamadas run those statements through it, show messages and report the outcome by return
 * value, without touching an editor window.
 */
#include "catalog/frmcat_listaspreciospre_logica.h"

#include "shell/llamadas.h"
#include "ui/messages.h"

#include "base/texto.h"
#include "print/format.h"

namespace frmCat_ListasPreciosPreLogica {

namespace {

using base::Decimal;

// Divisions keep more places than any box shows; the box rounds.
constexpr int kPrecision = 12;

const QString kPrecio = QStringLiteral("##,##0.0000");
const QString kMargen = QStringLiteral("##,##0.00000");

Decimal leer(const QString& caja)
{
    return Funciones::ADecimal(caja);
}

Decimal cien() { return Decimal(100); }

}  // namespace

// Takes the tax out of a price: with a rate of 12, 112 / 1.12 = 100. The cost carries no tax, so
// prices go through here before being set against it.
Decimal Recalculo::neto(const Decimal& x) const
{
    return x.dividido(Decimal(1) + iva_.dividido(cien(), kPrecision), kPrecision);
}

// Works from the typed price and replaces the minimum, even one typed by hand. With cost 80, rate
// 12 and price 112: net 100, margin (100 - 80) * 100 / 100 = 20.00000, minimum 112 / 1.02 =
// 109.80.
Cajas Recalculo::salirPrecio(Cajas c) const
{
    const Decimal costo = leer(c.costo), precio = leer(c.precio);
    const Decimal netoPrecio = neto(precio);
    if (costo.signo() <= 0)
        c.margen = QStringLiteral("0.0000");
    else if (netoPrecio.esCero())
        c.margen.clear();  // no margin over a zero price
    else
        c.margen = print::format(((netoPrecio - costo) * cien()).dividido(netoPrecio, kPrecision), kMargen);
    c.precio = print::format(precio, kPrecio);
    // A tie shows the rounding: 0.1275 / 1.02 is exactly 0.125 and becomes 0.12. salirMinimo reads
    // this text, so it must be set before that call.
    c.minimo = print::format(precio.dividido(Decimal::leer(u"1.02").value(), 2, base::Redondeo::MitadPar), kPrecio);
    return salirMinimo(c);
}

Cajas Recalculo::salirMinimo(Cajas c) const
{
    const Decimal costo = leer(c.costo), minimo = leer(c.minimo);
    const Decimal netoPrecio = neto(leer(c.precio));
    // Tested before the division: without a cost the margin is a fixed zero, and a zero net price
    // cannot be a divisor.
    if (costo.signo() <= 0)
        c.margenMinimo = QStringLiteral("0.00000");
    else if (netoPrecio.esCero())
        c.margenMinimo.clear();
    else
        c.margenMinimo = print::format(((neto(minimo) - costo) * cien()).dividido(netoPrecio, kPrecision), kMargen);
    c.minimo = print::format(minimo, kPrecio);
    return c;
}

// Here the margin is added on top of cost, unlike the share of price that salirPrecio reports:
// cost 80, margin 25 and rate 12 give 80 * 1.25 * 1.12 = 112.0000, where salirPrecio shows 20. The
// minimum stays as it was.
Cajas Recalculo::salirMargen(Cajas c) const
{
    const Decimal costo = leer(c.costo), margen = leer(c.margen);
    const Decimal precio = costo * (Decimal(1) + margen.dividido(cien(), kPrecision)) * (Decimal(1) + iva_.dividido(cien(), kPrecision));
    c.precio = print::format(precio, kPrecio);
    c.margen = print::format(margen, kPrecio);
    return c;
}

// The same markup for the minimum: cost 80, margin 20 and rate 12 give 80 * 1.20 * 1.12 =
// 107.5200. The regular price is not consulted; Revisar compares the two on saving.
Cajas Recalculo::salirMargenMinimo(Cajas c) const
{
    const Decimal costo = leer(c.costo), margen = leer(c.margenMinimo);
    const Decimal minimo = costo * (Decimal(1) + margen.dividido(cien(), kPrecision)) * (Decimal(1) + iva_.dividido(cien(), kPrecision));
    c.minimo = print::format(minimo, kPrecio);
    c.margenMinimo = print::format(margen, kMargen);
    return c;
}

Cajas Mostrar(const Decimal& costo, const Decimal& precio, const Decimal& margen, const Decimal& minimo, const Decimal& margenMinimo)
{
    // Positional, in the field order of Cajas; swapped QStrings would bring no compiler error.
    return {print::format(costo, kMargen), print::format(precio, kPrecio), print::format(margen, kMargen), print::format(minimo, kPrecio),
            print::format(margenMinimo, kMargen)};
}

db::Statement Leer(qint64 idTabla, const QString& moneda)
{
    return db::Statement::procedure(QStringLiteral("xopGetListasPrecios"), QStringLiteral("OPCION"), QStringLiteral("F"))
        .integer(QStringLiteral("IDTABLA"), idTabla)
        .text(QStringLiteral("IDMONEDA"), moneda);
}

// Refusals come before the decision to write. A price equal to the minimum passes. Loaded at 100
// and now 110, the line needs a note, and spaces alone do not count as one; with both figures
// unchanged, a new type or clearance mark is written without it.
Decision Revisar(const Linea& l)
{
    const Decimal precio = leer(l.cajas.precio), minimo = leer(l.cajas.minimo);
    if (precio < minimo) return {QStringLiteral("El precio minimo debe ser menor al precio regular"), false};
    const bool cambiado = precio != l.precioCargado || minimo != l.minimoCargado;
    if (cambiado && l.notas.trimmed().isEmpty()) return {QStringLiteral("Debe justificar el porque del cambio de precio, Ingrese NOTAS"), false};
    return {std::nullopt, cambiado || l.tipoCambiado};
}

// Figures are read from the boxes again, so the server gets the rounded values on screen; a margin
// left empty is sent as zero.
db::Statement Grabar(qint64 idTabla, const Linea& l, const QString& usuario)
{
    return db::Statement::procedure(QStringLiteral("xopSetListasPrecios"), QStringLiteral("OPCION"), QStringLiteral("H"))
        .integer(QStringLiteral("IDTABLA"), idTabla)
        .decimal(QStringLiteral("PRECIO"), leer(l.cajas.precio))
        .decimal(QStringLiteral("MARGEN"), leer(l.cajas.margen))
        .decimal(QStringLiteral("MINIMO"), leer(l.cajas.minimo))
        .decimal(QStringLiteral("MARGEN_MINIMO"), leer(l.cajas.margenMinimo))
        .text(QStringLiteral("TIPO"), l.tipo.left(1))
        .text(QStringLiteral("USUARIO"), usuario)
        .integer(QStringLiteral("Liquidacion"), l.liquidacion ? 1 : 0)
        .text(QStringLiteral("NOTAS"), l.notas);
}

QString PreguntaCosto()
{
    return QStringLiteral("El costo debe de actualizarse unicamente por medio de compras, ") + QChar(u'\r')
           + QStringLiteral("desea proceder con la alteracion del costo? (El cambio quedara registrado)");
}

}  // namespace frmCat_ListasPreciosPreLogica

namespace frmCat_ListasPreciosPreLogica {

Lectura LeerLinea(shell::Llamadas& db, qint64 idTabla, const QString& moneda)
{
    Lectura l;
    db::RecordSet rs;
    if (!db.consultar(Leer(idTabla, moneda), rs)) return l;
    // Set before the refusal test, so the caller can tell a failed call from a line that is not
    // there.
    l.leida = true;
    const db::Respuesta r = db::leerRespuesta(rs);
    if (rs.eof() || (r.presente && r.codigo != 0)) {
        const QString texto = r.presente && !r.descripcion.isEmpty() ? r.descripcion : QStringLiteral("EL PRECIO NO EXISTE EN UNA LISTA DE SISTEMA");
        Funciones::Mensaje(texto, QStringLiteral("ERROR"));
        return l;
    }
    Registro g;
    g.idArticulo = rs.text(QStringLiteral("IdArticulo"));
    g.descripcion = rs.text(QStringLiteral("Descripcion"));
    g.presentacion = rs.text(QStringLiteral("Presentacion"));
    g.cajas = Mostrar(rs.field(QStringLiteral("Costo")).toDecimal(), rs.field(QStringLiteral("Precio")).toDecimal(),
                      rs.field(QStringLiteral("Margen")).toDecimal(), rs.field(QStringLiteral("Minimo")).toDecimal(),
                      rs.field(QStringLiteral("Margen_Minimo")).toDecimal());
    // Whatever is not "M", an empty type included, counts as direct.
    g.tipo = rs.text(QStringLiteral("Tipo")) == u"M" ? QStringLiteral("M") : QStringLiteral("D");
    g.liquidacion = rs.field(QStringLiteral("Liquidacion")).toInt() == 1;
    l.registro = std::move(g);
    return l;
}

bool GuardarLinea(shell::Llamadas& db, qint64 idTabla, const Linea& l, const QString& usuario)
{
    const Decision d = Revisar(l);
    if (d.aviso) {
        Funciones::MostrarError(*d.aviso);
        return false;
    }
    // An unchanged line is a success: the editor may close without a call.
    if (!d.escribir) return true;
    db::RecordSet rs;
    if (!db.consultar(Grabar(idTabla, l, usuario), rs)) return false;
    // The server's refusal is shown and the editor stays with what was typed.
    const db::Respuesta r = db::leerRespuesta(rs);
    // A missing answer counts as a refusal, since a write has to be confirmed.
    if (!r.presente || r.codigo != 0) {
        Funciones::Mensaje(r.descripcion.isEmpty() ? QStringLiteral("NO SE PUDO GRABAR EL PRECIO") : r.descripcion, QStringLiteral("ERROR"));
        return false;
    }
    return true;
}

// The right is tested first, so the question goes only to users who have it.
bool CambiaCosto(shell::Llamadas& db)
{
    if (!shell::TienePermiso(db, QStringLiteral("COS"))) return false;
    return ui::messages().box(QStringLiteral("Alterar?"), PreguntaCosto(), ui::Icon::Question, ui::Buttons::YesNo) == ui::Answer::Yes;
}

}  // namespace frmCat_ListasPreciosPreLogica
