/*
 * Turns the batch-change dialog's actions into database calls, and the answers into a decision, a
 * list or a message. RevisarPrecios decides whether the line may be changed, ListarLotes reads the
 * candidate batches, and MoverLinea checks the quantity, sends the move and reads the reply. The
 * database comes in as an argument and nothing is remembered between calls, so the line's idTabla
 * has to be passed each time.
 */
#include "invoicing/frmmov_facturacionaju_logica.h"

#include "shell/llamadas.h"
#include "ui/messages.h"

#include "base/texto.h"
#include "print/format.h"

namespace frmMov_FacturacionAjuLogica {

namespace {
// A default QDate is invalid, so a Lote whose dates were never set shows "N/A" in both date
// columns.
QString fecha(const QDate& d)
{
    return d.isValid() ? print::format(d, QStringLiteral("dd-MMM-yyyy")) : QStringLiteral("N/A");
}
}  // namespace

QStringList Encabezados()
{
    return {QStringLiteral("idBodega"), QStringLiteral("Bodega"), QStringLiteral("idLote"), QStringLiteral("Lote"),
            QStringLiteral("F. Produccion"), QStringLiteral("F. Vencimiento"), QStringLiteral("Disponible")};
}

// The seven texts follow the order of Encabezados; the dialog reads both lists with one index, so
// a column added to one must be added to the other.
QStringList Textos(const Lote& l)
{
    return {l.idBodega, l.bodega, QString::number(l.idLote), l.lote, fecha(l.produccion), fecha(l.vencimiento),
            print::format(l.disponible, QStringLiteral("##,##0.00"))};
}

db::Statement Precios(qint64 idTabla)
{
    return db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("M")).integer(QStringLiteral("IDTABLA"), idTabla);
}

db::Statement Lotes(qint64 idTabla)
{
    return db::Statement::opcion(QStringLiteral("xopGetLotes"), QStringLiteral("I"))
        .text(QStringLiteral("DETRES"), QStringLiteral("F"))
        .integer(QStringLiteral("IDTABLA"), idTabla);
}

// Reads from the current row to the end and leaves the record set there. No rows give an empty
// vector, which callers can tell from the nullopt of a failed read.
std::vector<Lote> LeerLotes(db::RecordSet& rs)
{
    std::vector<Lote> out;
    for (; !rs.eof(); rs.next()) {
        Lote l;
        l.idBodega = rs.text(QStringLiteral("IDBODEGA"));
        l.bodega = rs.text(QStringLiteral("NOMBRE"));
        l.idLote = rs.field(QStringLiteral("IDLOTE")).toInt();
        l.lote = rs.text(QStringLiteral("NUMERO_LOTE"));
        l.produccion = rs.field(QStringLiteral("FECHA_PRODUCCION")).toDate();
        l.vencimiento = rs.field(QStringLiteral("FECHA_VENCIMIENTO")).toDate();
        l.disponible = rs.field(QStringLiteral("DISPONIBLE")).toDecimal();
        out.push_back(std::move(l));
    }
    return out;
}

std::optional<QString> RevisarCantidad(const QString& nueva, const QString& deLaLinea)
{
    const base::Decimal n = Funciones::ADecimal(nueva);
    // The limit is inclusive: against a line of 10, a new quantity of 10 passes, while 0, -1 and
    // 10.01 are refused.
    if (n.signo() <= 0 || n > Funciones::ADecimal(deLaLinea)) return kCantidadInvalida;
    return std::nullopt;
}

db::Statement Mover(qint64 idTabla, const QString& bodega, qint64 lote, const base::Decimal& cantidad)
{
    return db::Statement::opcion(QStringLiteral("xopSetPedidos"), QStringLiteral("J"))
        .integer(QStringLiteral("IDTABLA"), idTabla)
        .text(QStringLiteral("NBODEGA"), bodega)
        .integer(QStringLiteral("NLOTE"), lote)
        .decimal(QStringLiteral("NCANTIDAD"), cantidad);
}

std::optional<QString> Resultado(const db::Respuesta& r)
{
    // An empty optional means success here. A reply that is absent counts as a refusal just like
    // code 0, and its description becomes the text shown.
    if (r.presente && r.codigo != 0) return std::nullopt;
    return r.descripcion;
}

Activacion RevisarPrecios(shell::Llamadas& db, qint64 idTabla)
{
    db::RecordSet rs;
    if (!db.consultar(Precios(idTabla), rs)) return Activacion::Nada;
    // No row or one row lets the batches be listed; from two on, the message is shown before the
    // dialog is told to close.
    if (rs.rowCount() >= 2) {
        Funciones::Mensaje(kDiferentePrecio, QStringLiteral("ERROR"));
        return Activacion::Cerrar;
    }
    return Activacion::Listar;
}

std::optional<std::vector<Lote>> ListarLotes(shell::Llamadas& db, qint64 idTabla)
{
    db::RecordSet rs;
    if (!db.consultar(Lotes(idTabla), rs)) return std::nullopt;
    return LeerLotes(rs);
}

bool MoverLinea(shell::Llamadas& db, qint64 idTabla, const Lote& lote, const QString& nueva, const QString& deLaLinea)
{
    if (const auto aviso = RevisarCantidad(nueva, deLaLinea)) {
        Funciones::Mensaje(*aviso, QStringLiteral("ERROR"));
        return false;
    }
    db::RecordSet rs;
    // The text is parsed by the same function as in the check, so the amount sent is the amount
    // that was compared with the line's.
    if (!db.consultar(Mover(idTabla, lote.idBodega, lote.idLote, Funciones::ADecimal(nueva)), rs)) return false;
    if (const auto aviso = Resultado(db::leerRespuesta(rs))) {
        Funciones::Mensaje(*aviso, QStringLiteral("ERROR"));
        return false;
    }
    return true;
}

}  // namespace frmMov_FacturacionAjuLogica
