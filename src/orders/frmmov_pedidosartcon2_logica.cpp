/*
 * Builds and runs the statements behind the article search of an order line: articles by text,
 * stock rows of one presentation, and the record of a lost sale. The statement builders touch no
 * connection; the functions that take a shell::Llamadas pass it their statement and copy the rows
 * into plain structs in the order they arrive. An article found by the first read gives, through
 * idPresentacion(), the id that the stock read and the lost sale need. Both reads return nullopt
 * on failure, so an empty vector means that nothing matched.
 */
#include "orders/frmmov_pedidosartcon2_logica.h"

#include "base/decimal.h"
#include "db/respuesta.h"
#include "print/format.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

#include <QRegularExpression>
#include <cmath>

namespace frmMov_PedidosArtCon2Logica {

db::Statement Buscar(QChar modo, const QString& texto, const QString& serie)
{
    // Any mode other than P or E takes selector 01, so N is the fallback and is not tested for.
    const QString selector = modo == QLatin1Char('P') ? QStringLiteral("05") : modo == QLatin1Char('E') ? QStringLiteral("15") : QStringLiteral("01");
    db::Statement s = db::Statement::opcion(QStringLiteral("xopGetArticulosPrecios"), selector)
                          .text(QStringLiteral("Consulta"), QLatin1Char('%') + texto + QLatin1Char('%'));
    // Only mode E sends the series; for the other modes the argument is ignored.
    if (modo == QLatin1Char('E')) s.text(QStringLiteral("Serie"), serie);
    return s;
}

db::Statement Existencias(qint64 idPresentacion, const QString& serie)
{
    return db::Statement::opcion(QStringLiteral("xopGetArticulosPrecios"), QStringLiteral("16"))
        .integer(QStringLiteral("IdPresentacion"), idPresentacion)
        .text(QStringLiteral("Serie"), serie);
}

std::optional<qint64> CantidadPerdida(const std::optional<QString>& respuesta)
{
    if (!respuesta) return std::nullopt;
    // The whole answer has to be a plain number, spaces around it allowed: "12", " 12.5 ", ".5"
    // and "-3" pass, while "", "1,200" and "1e3" give nullopt.
    static const QRegularExpression numero(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    if (!numero.match(*respuesta).hasMatch()) return std::nullopt;
    const auto d = base::Decimal::leer(respuesta->trimmed());
    if (!d) return std::nullopt;
    // Rounded down, as Int() takes it: -2.5 is -3.
    const long long e = d->entero();
    // One is taken off only for a negative with a fraction: 2.7 gives 2, and -2 stays -2 because
    // nothing was cut off.
    return (d->signo() < 0 && base::Decimal(e) != *d) ? e - 1 : e;
}

db::Statement VentaPerdida(const QString& idCliente, qint64 cantidad, qint64 idPresentacion, const QString& serie,
                           const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopSetVentaPerdida"), QStringLiteral("02"))
        .text(QStringLiteral("IdCliente"), idCliente)
        .integer(QStringLiteral("Cantidad"), cantidad)
        .integer(QStringLiteral("IdPresentacion"), idPresentacion)
        .text(QStringLiteral("Serie"), serie)
        .text(QStringLiteral("IdUsuario"), usuario);
}

namespace {

QString fecha(const db::Field& f)
{
    // The null test comes first so that a batch without a date shows N/A instead of going through
    // the date format.
    return f.isNull() ? QStringLiteral("N/A") : print::format(QDateTime(f.toDate(), QTime()), QStringLiteral("dd-MMM-yyyy"));
}

}  // namespace

std::optional<std::vector<Articulo>> BuscarArticulos(shell::Llamadas& db, QChar modo, const QString& texto, const QString& serie)
{
    db::RecordSet rs;
    if (!db.consultar(Buscar(modo, texto, serie), rs)) return std::nullopt;
    std::vector<Articulo> filas;
    for (; !rs.eof(); rs.next()) {
        Articulo a;
        // Kept as text for the list; Articulo::idPresentacion() turns it back into a number, 0 if
        // it is not one.
        a.sku = rs.text(QStringLiteral("IdPresentacion"));
        a.idArticulo = rs.text(QStringLiteral("IdArticulo"));
        a.descripcion = rs.text(QStringLiteral("Descripcion"));
        a.presentacion = rs.text(QStringLiteral("Presentacion"));
        a.marca = rs.text(QStringLiteral("Marca"));
        a.proveedor = rs.text(QStringLiteral("Proveedor"));
        a.descripcionP = rs.text(QStringLiteral("DescripcionP"));
        a.descontinuado = rs.field(QStringLiteral("Descontinuado")).toBool();
        filas.push_back(a);
    }
    return filas;
}

std::optional<std::vector<Existencia>> LeerExistencias(shell::Llamadas& db, qint64 idPresentacion, const QString& serie)
{
    db::RecordSet rs;
    if (!db.consultar(Existencias(idPresentacion, serie), rs)) return std::nullopt;
    std::vector<Existencia> filas;
    for (; !rs.eof(); rs.next()) {
        Existencia e;
        e.idBodega = rs.text(QStringLiteral("IdBodega"));
        e.bodega = rs.text(QStringLiteral("Nombre"));
        e.idLote = rs.text(QStringLiteral("IdLote"));
        e.lote = rs.text(QStringLiteral("Numero_Lote"));
        e.produccion = fecha(rs.field(QStringLiteral("FECHA_PRODUCCION")));
        e.vencimiento = fecha(rs.field(QStringLiteral("FECHA_VENCIMIENTO")));
        e.reserva = rs.field(QStringLiteral("Reserva")).toDecimal();
        e.disponible = rs.field(QStringLiteral("Disponible")).toDecimal();
        e.dua = rs.text(QStringLiteral("DUA"));
        e.idDua = rs.text(QStringLiteral("IdDua"));
        e.lineaDua = rs.text(QStringLiteral("LineaDua"));
        filas.push_back(e);
    }
    return filas;
}

void RegistrarVentaPerdida(shell::Llamadas& db, const std::optional<QString>& respuesta, const QString& idCliente,
                           qint64 idPresentacion, const QString& serie, const QString& usuario)
{
    const auto cantidad = CantidadPerdida(respuesta);
    // A missing answer and one that is no number end here with the same message, before anything
    // is sent.
    if (!cantidad) {
        Funciones::MostrarError(kNoNumerico);
        return;
    }
    db::RecordSet rs;
    if (!db.consultar(VentaPerdida(idCliente, *cantidad, idPresentacion, serie, usuario), rs)) return;
    // An empty text in the reply means the sale was recorded, and nothing is shown.
    const QString error = db::leerRespuesta(rs).texto;
    if (!error.isEmpty()) Funciones::MostrarError(error);
}

}  // namespace frmMov_PedidosArtCon2Logica
