/*
 * Builds the queries of the price and stock window and turns their answers into rows and texts,
 * touching no widget. A search goes through Buscar and BuscarPresentaciones, and the key of a
 * found row then goes to LeerDetalle, which reads prices, stock and transit in that order. The
 * stock rows pass through ConTotales to gain their totals, and Textos turns one such row into grid
 * texts. The functions share no state beyond the procedure name, so each result depends only on
 * the arguments and on what the database answers.
 */
#include "catalog/frmcon_articulospreciosexistencias_logica.h"

#include "print/format.h"
#include "shell/llamadas.h"

namespace frmCon_ArticulosPreciosExistenciasLogica {

namespace {
const QString kProcedimiento = QStringLiteral("xopGetArticulosPrecios");
}

// The key picks the option of the procedure: F2 sends '05', F5 sends '14' and anything else '01'.
// The text goes between percent signs, so "tubo" is sent as "%tubo%" and an empty box as "%%".
db::Statement Buscar(Busqueda tecla, const QString& texto)
{
    const QString selector = tecla == Busqueda::F2 ? QStringLiteral("05") : tecla == Busqueda::F5 ? QStringLiteral("14") : QStringLiteral("01");
    return db::Statement::opcion(kProcedimiento, selector).text(QStringLiteral("Consulta"), QLatin1Char('%') + texto + QLatin1Char('%'));
}

bool MuestraDescripcionProveedor(Busqueda tecla) { return tecla != Busqueda::Enter; }

// Works on a copy without commas and spaces, so "1,234" gives 1234. Text that is still no whole
// number, such as "12a" or an empty string, gives 0 instead of an error, so callers cannot tell it
// from a real 0.
qint64 IdPresentacion(const QString& columna1)
{
    QString t = columna1;
    t.remove(QLatin1Char(',')).remove(QLatin1Char(' '));
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    return ok ? n : 0;
}

db::Statement Precios(qint64 idPresentacion)
{
    return db::Statement::opcion(kProcedimiento, QStringLiteral("02")).integer(QStringLiteral("IdPresentacion"), idPresentacion);
}

// Takes the key as text, unlike Precios and Transito, but converts it with the same
// IdPresentacion, so all three ask for the same number.
db::Statement Existencias(const QString& idPresentacion)
{
    // The key as the grid shows it; the server reads it as its number.
    return db::Statement::opcion(kProcedimiento, QStringLiteral("06")).integer(QStringLiteral("IdPresentacion"), IdPresentacion(idPresentacion));
}

db::Statement Transito(qint64 idPresentacion)
{
    return db::Statement::opcion(kProcedimiento, QStringLiteral("04")).integer(QStringLiteral("IdPresentacion"), idPresentacion);
}

QString Fecha(const std::optional<QDate>& fecha)
{
    // An invalid date counts as no date, which also covers a non-null field that did not convert
    // to one.
    if (!fecha || !fecha->isValid()) return QStringLiteral("N/A");
    return print::format(*fecha, QStringLiteral("dd-MMM-yyyy"));
}

QString Cantidad(const base::Decimal& valor) { return print::format(valor, QStringLiteral("#,###.##")); }

// Groups by runs of equal `bodega`, not by `idBodega`, so the rows must arrive with each warehouse
// together; a name that comes back after another one gets a second subtotal. With
// reserved/available A 2/10, A 3/5 and B 1/4 the result is both A rows, "Total A" 5/15, the B row,
// "Total B" 1/4 and "Total General" 6/19.
std::vector<FilaExistencia> ConTotales(const std::vector<FilaExistencia>& lotes)
{
    std::vector<FilaExistencia> filas;
    if (lotes.empty()) return filas;
    FilaExistencia total;
    total.tipo = FilaExistencia::Tipo::Total;
    total.bodega = QStringLiteral("Total General");
    // The inner loop advances `i`. It takes at least the row whose name became `grupo`, so each
    // pass moves forward and the outer loop ends.
    for (size_t i = 0; i < lotes.size();) {
        FilaExistencia sub;
        sub.tipo = FilaExistencia::Tipo::Subtotal;
        sub.idBodega = lotes[i].idBodega;
        sub.bodega = QStringLiteral("Total ") + lotes[i].bodega;
        const QString grupo = lotes[i].bodega;
        for (; i < lotes.size() && lotes[i].bodega == grupo; ++i) {
            filas.push_back(lotes[i]);
            sub.reservado += lotes[i].reservado;
            sub.disponible += lotes[i].disponible;
        }
        // The grand total adds the subtotals, so each batch counts once.
        total.reservado += sub.reservado;
        total.disponible += sub.disponible;
        filas.push_back(sub);
    }
    filas.push_back(total);
    return filas;
}

// Returns eleven texts for every kind of row, because their positions are the grid's columns.
// Totals fill only the name and the two amounts, and a subtotal also its warehouse key.
QStringList Textos(const FilaExistencia& f, bool modoAduana)
{
    if (f.tipo != FilaExistencia::Tipo::Lote)
        return {f.tipo == FilaExistencia::Tipo::Subtotal ? f.idBodega : QString(), f.bodega, QString(), QString(), QString(), QString(),
                Cantidad(f.reservado), Cantidad(f.disponible), QString(), QString(), QString()};
    const QString produccion = Fecha(f.produccion);
    const QString vencimiento = Fecha(f.vencimiento);
    // The last two customs columns repeat the production and expiry texts already formatted, so a
    // missing date reads "N/A" there in customs mode and is blank outside it.
    return {f.idBodega, f.bodega, f.idLote, f.lote, produccion, vencimiento, Cantidad(f.reservado), Cantidad(f.disponible),
            modoAduana ? f.dua : QString(), modoAduana ? produccion : QString(), modoAduana ? vencimiento : QString()};
}

// Gives seven lines, or eight with the "[F5]" line first when the installation is 35.
QStringList LineasAyuda(int instalacion)
{
    QStringList l;
    if (instalacion == 35) l << QStringLiteral("[F5] Historial de Costo y Precio de Venta (Permiso Especial)");
    l << QStringLiteral("[F2] Registrar Venta Perdida  * Debe Seleccionar Presentación")
      << QStringLiteral("Doble Click en Lotes-> Ver Certificados")
      << QStringLiteral("[F3] Imagenes/Fotos  * Debe Seleccionar Presentación")
      << QStringLiteral("[F-10] Integracion de las Reservas")
      << QStringLiteral("Doble Click en Articulos-> Ver Documentos del Articulo")
      << QStringLiteral("[F-8] Usos de Productos * Debe Seleccionar Presentación")
      << QStringLiteral("Doble Click en transito para ver Ordenes");
    return l;
}

}  // namespace frmCon_ArticulosPreciosExistenciasLogica

namespace frmCon_ArticulosPreciosExistenciasLogica {

namespace {

// Keeps a null field apart from a date, so that Fecha can show "N/A" for it.
std::optional<QDate> fecha(const db::Field& f)
{
    if (f.isNull()) return std::nullopt;
    return f.toDate();
}

}  // namespace

// No value means the query failed, while an empty list means it ran and found nothing.
std::optional<std::vector<Presentacion>> BuscarPresentaciones(shell::Llamadas& db, Busqueda tecla, const QString& texto)
{
    db::RecordSet rs;
    if (!db.consultar(Buscar(tecla, texto), rs)) return std::nullopt;
    std::vector<Presentacion> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.text(QStringLiteral("IdPresentacion")), rs.text(QStringLiteral("IdArticulo")), rs.text(QStringLiteral("Descripcion")),
                         rs.text(QStringLiteral("Presentacion")), rs.text(QStringLiteral("Marca")), rs.text(QStringLiteral("Proveedor")),
                         rs.text(QStringLiteral("DescripcionP")), rs.field(QStringLiteral("Descontinuado")).toBool()});
    return filas;
}

// Returns whatever was read up to the first failed query. If the stock query fails, the prices
// stay set while stock and transit have no value, and transit is not asked for.
Detalle LeerDetalle(shell::Llamadas& db, const QString& sku)
{
    Detalle d;
    const qint64 id = IdPresentacion(sku);
    db::RecordSet rs;
    if (!db.consultar(Precios(id), rs)) return d;
    std::vector<QStringList> precios;
    for (; !rs.eof(); rs.next()) {
        const db::Field detalle = rs.field(QStringLiteral("Descripcion"));
        precios.push_back({rs.text(QStringLiteral("NombreZona")), Cantidad(rs.field(QStringLiteral("Precio_Sistema")).toDecimal()),
                           Cantidad(rs.field(QStringLiteral("Precio_Local")).toDecimal()), detalle.isNull() ? QString() : detalle.toString()});
    }
    // Set only after a query that ran, so a presentation without prices gives an empty list and
    // not a missing one.
    d.precios = std::move(precios);

    db::RecordSet ex;
    if (!db.consultar(Existencias(sku), ex)) return d;
    std::vector<FilaExistencia> lotes;
    for (; !ex.eof(); ex.next()) {
        FilaExistencia f;
        f.idBodega = ex.text(QStringLiteral("IdBodega"));
        f.bodega = ex.text(QStringLiteral("Nombre"));
        f.idLote = ex.text(QStringLiteral("IdLote"));
        f.lote = ex.text(QStringLiteral("Numero_Lote"));
        f.produccion = fecha(ex.field(QStringLiteral("FECHA_PRODUCCION")));
        f.vencimiento = fecha(ex.field(QStringLiteral("FECHA_VENCIMIENTO")));
        f.reservado = ex.field(QStringLiteral("Reserva")).toDecimal();
        f.disponible = ex.field(QStringLiteral("Disponible")).toDecimal();
        const db::Field dua = ex.field(QStringLiteral("DUA"));
        f.dua = dua.isNull() ? QString() : dua.toString();
        lotes.push_back(f);
    }
    // Without batches this is an empty list, since ConTotales adds no grand total then.
    d.existencias = ConTotales(lotes);

    db::RecordSet tr;
    // Only the first row is used; a failed query or an answer without rows leaves `transito`
    // without a value.
    if (db.consultar(Transito(id), tr) && !tr.eof())
        d.transito = print::format(tr.field(QStringLiteral("TRANSITO")).toDecimal(), QStringLiteral("##,##0.00"));
    return d;
}

}  // namespace frmCon_ArticulosPreciosExistenciasLogica
