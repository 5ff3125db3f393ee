/*
 * Composes the statements of the article search and the line entry, turns their rows into structs
 * and carries out the save without touching a widget. The builders only describe a call;
 * ListarArticulos, ListarExistencias, LeerPrecios and GuardarLinea run them through
 * shell::Llamadas. A candidate from LeerPrecios comes back to GuardarLinea as elegido, where
 * RevisarLinea must return an empty reason before the line is sent. Refusals are shown to the user
 * here, and the returned value tells the caller what its window should do next.
 */
#include "pos/frmmov_posretailartdata_logica.h"

#include "base/texto.h"
#include "db/respuesta.h"
#include "print/format.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

#include <QCoreApplication>

namespace frmMov_POSRetailArtDataLogica {

using base::Decimal;

// "cam" is sent as "%cam%". An empty consulta becomes "%%" and is not refused here, so a caller
// that demands a criterion must check it first.
db::Statement BuscarArticulos(const QString& opcion, const QString& consulta)
{
    return db::Statement::opcion(QStringLiteral("xopGetArticulosPrecios"), opcion)
        .text(QStringLiteral("Consulta"), QLatin1Char('%') + consulta + QLatin1Char('%'));
}

db::Statement Existencias(qint64 idPresentacion, const QString& seriePedido)
{
    return db::Statement::opcion(QStringLiteral("xopGetDisponible"), QStringLiteral("01"))
        .integer(QStringLiteral("IdPresentacion"), idPresentacion)
        .text(QStringLiteral("SeriePedido"), seriePedido);
}

// The formatter takes a date with a time; an invalid QTime makes Qt use midnight, which the
// pattern does not print.
QString Fecha(const db::Field& f)
{
    if (f.isNull()) return QStringLiteral("N/A");
    return print::format(QDateTime(f.toDate(), QTime()), QStringLiteral("dd-MMM-yyyy"));
}

// Reads the current row by column name and does not advance; the caller's loop does that and must
// have checked eof().
Candidato LeerCandidato(db::RecordSet& rs)
{
    Candidato c;
    c.idListaPrecios = rs.field(QStringLiteral("IDLISTAPRECIOS")).toInt();
    c.precio = rs.field(QStringLiteral("PRECIO")).toDecimal();
    c.monedaP = rs.text(QStringLiteral("MONEDA_P"));
    c.tasaT = rs.field(QStringLiteral("TASA_T")).toDecimal();
    c.tasaG = rs.field(QStringLiteral("TASA_G")).toDecimal();
    c.listado = rs.text(QStringLiteral("LISTADO"));
    c.final_ = rs.field(QStringLiteral("FINAL")).toDecimal();
    c.finalm = rs.field(QStringLiteral("FINALM")).toDecimal();
    return c;
}

db::Statement MonedaVenta()
{
    return db::Statement::sql(QStringLiteral("SELECT MONEDA_VENTA FROM SYSDATA"));
}

// moneda has to be known already, so callers run MonedaVenta first. The payment type is held as
// text and becomes an integer here.
db::Statement Candidatos(const QString& moneda, const QString& tipoPago, qint64 idPresentacion, const QString& serie)
{
    return db::Statement::opcion(QStringLiteral("xopGetListasPrecios"), QStringLiteral("L"))
        .text(QStringLiteral("POS"), QStringLiteral("S"))
        .text(QStringLiteral("IDMONEDA"), moneda)
        .integer(QStringLiteral("IdTipoPago"), qint64(Funciones::ANumero(tipoPago)))
        .integer(QStringLiteral("IDPRESENTACION"), idPresentacion)
        .text(QStringLiteral("SERIE"), serie);
}

QString RevisarLinea(const QString& cantidad, const Candidato* elegido, const QString& precio, bool descuentoPOS)
{
    if (Funciones::ADecimal(cantidad) <= Decimal(0)) return kCantidadCero;
    if (elegido == nullptr || elegido->final_.esCero()) return kListadoSinPrecio;
    if (!descuentoPOS && Funciones::ADecimal(precio) < elegido->finalm) return kBajoMinimo;
    return {};
}

// PRECIO_SISTEMA keeps the candidate's own price while PRECIO_FINAL is the one in the box, so a
// price changed by the cashier stays visible beside the listed one. The candidate's list id is not
// sent.
db::Statement GrabarLinea(const QString& serie, int numero, const Origen& o, const Candidato& c, const QString& cantidad,
                          const QString& precio, const QString& moneda, const QString& usuario, const QString& lockCode)
{
    return db::Statement::opcion(QStringLiteral("xopSetPedidos"), QStringLiteral("C"))
        .text(QStringLiteral("SERIE"), serie)
        .integer(QStringLiteral("NUMERO"), numero)
        .text(QStringLiteral("IDARTICULO"), o.idArticulo)
        .integer(QStringLiteral("IDPRESENTACION"), o.idPresentacion)
        .integer(QStringLiteral("IDLOTE"), o.idLote)
        .text(QStringLiteral("IDBODEGA"), o.idBodega)
        .text(QStringLiteral("IDTIPOPRECIO"), QStringLiteral("I"))
        .integer(QStringLiteral("IDLISTAPRECIOS"), 0)
        .decimal(QStringLiteral("CANTIDAD"), Funciones::ADecimal(cantidad))
        .decimal(QStringLiteral("PRECIO_SISTEMA"), c.precio)
        .decimal(QStringLiteral("PRECIO_FINAL"), Funciones::ADecimal(precio))
        .text(QStringLiteral("MONEDA_V"), moneda)
        .text(QStringLiteral("MONEDA_P"), c.monedaP)
        .decimal(QStringLiteral("TASA_T"), c.tasaT)
        .decimal(QStringLiteral("TASA_G"), c.tasaG)
        .text(QStringLiteral("Usuario"), usuario)
        .text(QStringLiteral("lockCode"), lockCode);
}

}  // namespace frmMov_POSRetailArtDataLogica

namespace frmMov_POSRetailArtDataLogica {

// nullopt means the read failed, an empty vector that nothing was found. The values are placed by
// position in ArticuloBuscado, so reordering its text fields would compile and still mix up the
// columns.
std::optional<std::vector<ArticuloBuscado>> ListarArticulos(shell::Llamadas& db, const QString& opcion, const QString& consulta)
{
    db::RecordSet rs;
    if (!db.consultar(BuscarArticulos(opcion, consulta), rs)) return std::nullopt;
    std::vector<ArticuloBuscado> out;
    for (; !rs.eof(); rs.next())
        out.push_back({rs.field(QStringLiteral("IdPresentacion")).toInt(), rs.text(QStringLiteral("IdArticulo")),
                       rs.text(QStringLiteral("Descripcion")), rs.text(QStringLiteral("Presentacion")), rs.text(QStringLiteral("ItemCode")),
                       rs.field(QStringLiteral("Precio_Local")).toDecimal()});
    return out;
}

// Fails and fills by position like ListarArticulos: production comes before expiry and reserved
// before available, and a swap within either pair would go unnoticed by the compiler. The dates
// leave here as text.
std::optional<std::vector<Existencia>> ListarExistencias(shell::Llamadas& db, qint64 idPresentacion, const QString& seriePedido)
{
    db::RecordSet rs;
    if (!db.consultar(Existencias(idPresentacion, seriePedido), rs)) return std::nullopt;
    std::vector<Existencia> out;
    for (; !rs.eof(); rs.next())
        out.push_back({rs.text(QStringLiteral("IdBodega")), rs.text(QStringLiteral("Nombre")), rs.field(QStringLiteral("IdLote")).toInt(),
                       rs.text(QStringLiteral("Numero_Lote")), Fecha(rs.field(QStringLiteral("FECHA_PRODUCCION"))),
                       Fecha(rs.field(QStringLiteral("FECHA_VENCIMIENTO"))), rs.field(QStringLiteral("Reservado")).toDecimal(),
                       rs.field(QStringLiteral("Disponible")).toDecimal()});
    return out;
}

// The result starts with monedaAnterior, so a currency read that fails or has no row keeps the
// earlier currency for the candidate query.
Precios LeerPrecios(shell::Llamadas& db, const frmMov_POSRetailLogica::Venta& v, qint64 idPresentacion, const QString& monedaAnterior)
{
    Precios p{monedaAnterior, {}};
    db::RecordSet m;
    if (db.consultar(MonedaVenta(), m) && !m.eof()) p.moneda = m.text(QStringLiteral("MONEDA_VENTA"));
    db::RecordSet rs;
    // A failed query and one without rows look the same to the caller: both leave candidatos empty
    // and lead to the message below.
    if (db.consultar(Candidatos(p.moneda, v.tipoPago, idPresentacion, v.serie), rs))
        for (; !rs.eof(); rs.next()) p.candidatos.push_back(LeerCandidato(rs));
    if (p.candidatos.empty()) Funciones::Mensaje(kSinPrecios, kTituloError, ui::Icon::Information);
    return p;
}

ResultadoLinea GuardarLinea(shell::Llamadas& db, const frmMov_POSRetailLogica::Venta& v, const Origen& o, const Candidato* elegido,
                            const QString& cantidad, const QString& precio, const QString& moneda, const QString& usuario)
{
    // Only the exact value "S" lifts the minimum price; with anything else the check stays on.
    const bool descuentoPOS = shell::LeerParametro(db, QStringLiteral("DescuentoPOS")) == QLatin1String("S");
    const QString motivo = RevisarLinea(cantidad, elegido, precio, descuentoPOS);
    // The reason is recognised by its text, so kCantidadCero must stay different from the other
    // messages.
    if (motivo == kCantidadCero) {
        Funciones::Mensaje(motivo, QCoreApplication::applicationName(), ui::Icon::Information);
        return ResultadoLinea::FocoCantidad;
    }
    if (!motivo.isEmpty()) {
        Funciones::Mensaje(motivo, kTituloError, ui::Icon::Information);
        return ResultadoLinea::Queda;
    }
    // From here elegido is not null, since RevisarLinea returns a reason for a null one.
    db::RecordSet rs;
    if (!db.consultar(GrabarLinea(v.serie, v.numero, o, *elegido, cantidad, precio, moneda, usuario, v.lockCode), rs))
        return ResultadoLinea::Cerrar;
    // xopSetPedidos 'C' answers ERROR 1 when the line is stored; 0 (or nothing) refuses with ERRDESC.
    const db::Respuesta r = db::leerRespuesta(rs);
    // A missing answer is treated like code 0, so silence is not taken for a stored line and the
    // entry stays open.
    if (!r.presente || r.codigo == 0) {
        Funciones::Mensaje(r.descripcion, kTituloError, ui::Icon::Information);
        return ResultadoLinea::Queda;
    }
    return ResultadoLinea::Grabada;
}

}  // namespace frmMov_POSRetailArtDataLogica
