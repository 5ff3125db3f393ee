#include "catalog/frmcat_listaspreciospre_logica.h"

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

Decimal Recalculo::neto(const Decimal& x) const
{
    return x.dividido(Decimal(1) + iva_.dividido(cien(), kPrecision), kPrecision);
}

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
    c.minimo = print::format(precio.dividido(Decimal::leer(u"1.02").value(), 2, base::Redondeo::MitadPar), kPrecio);
    return salirMinimo(c);
}

Cajas Recalculo::salirMinimo(Cajas c) const
{
    const Decimal costo = leer(c.costo), minimo = leer(c.minimo);
    const Decimal netoPrecio = neto(leer(c.precio));
    if (costo.signo() <= 0)
        c.margenMinimo = QStringLiteral("0.00000");
    else if (netoPrecio.esCero())
        c.margenMinimo.clear();
    else
        c.margenMinimo = print::format(((neto(minimo) - costo) * cien()).dividido(netoPrecio, kPrecision), kMargen);
    c.minimo = print::format(minimo, kPrecio);
    return c;
}

Cajas Recalculo::salirMargen(Cajas c) const
{
    const Decimal costo = leer(c.costo), margen = leer(c.margen);
    const Decimal precio = costo * (Decimal(1) + margen.dividido(cien(), kPrecision)) * (Decimal(1) + iva_.dividido(cien(), kPrecision));
    c.precio = print::format(precio, kPrecio);
    c.margen = print::format(margen, kPrecio);
    return c;
}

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
    return {print::format(costo, kMargen), print::format(precio, kPrecio), print::format(margen, kMargen), print::format(minimo, kPrecio),
            print::format(margenMinimo, kMargen)};
}

db::Statement Leer(qint64 idTabla, const QString& moneda)
{
    return db::Statement::procedure(QStringLiteral("xopGetListasPrecios"), QStringLiteral("OPCION"), QStringLiteral("F"))
        .integer(QStringLiteral("IDTABLA"), idTabla)
        .text(QStringLiteral("IDMONEDA"), moneda);
}

Decision Revisar(const Linea& l)
{
    const Decimal precio = leer(l.cajas.precio), minimo = leer(l.cajas.minimo);
    if (precio < minimo) return {QStringLiteral("El precio minimo debe ser menor al precio regular"), false};
    const bool cambiado = precio != l.precioCargado || minimo != l.minimoCargado;
    if (cambiado && l.notas.trimmed().isEmpty()) return {QStringLiteral("Debe justificar el porque del cambio de precio, Ingrese NOTAS"), false};
    return {std::nullopt, cambiado || l.tipoCambiado};
}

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
