/*
 * Builds the xopGetPedidos statements for the order queue and its actions, turns their rows into
 * PedidoCola and LineaPedido values and writes those as column texts. The builders and readers do
 * not touch the database themselves. The functions taking a shell::Llamadas join them: build the
 * statement, run it, read the rows, and report a failed read as nullopt where they return data.
 */
#include "invoicing/frmmov_facturacion_logica.h"

#include "db/respuesta.h"
#include "print/format.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

namespace frmMov_FacturacionLogica {

namespace {
const QString kFecha = QStringLiteral("dd-MMM-yyyy");
// Queues write date and time with two blanks between them.
const QString kFechaHora = QStringLiteral("dd-MMM-yyyy  HH:MM:SS AMPM");
const QString kCantidad = QStringLiteral("##,##0.00");

// An invalid date, which is how a missing one arrives, becomes an empty cell instead of being
// formatted.
QString fecha(const QDateTime& d, const QString& formato)
{
    return d.isValid() ? print::format(d, formato) : QString();
}
}  // namespace

// The positions are a contract: TextosCola must give its texts in this same order, and kColumnaIns
// is the index of INS, counted from 0.
QStringList EncabezadosCola()
{
    return {QStringLiteral("SERIE"),      QStringLiteral("INS"),        QStringLiteral("NUMERO"),
            QStringLiteral("FECHA"),      QStringLiteral("CLIENTE"),    QStringLiteral("VENDEDOR"),
            QStringLiteral("F/H DE LIBERACION"), QStringLiteral("FORMA PAGO"), QStringLiteral("TIPO DE ENTREGA"),
            QStringLiteral("Total"),      QStringLiteral("Fecha Entrega")};
}

QStringList TextosCola(const PedidoCola& p)
{
    return {p.serie,
            p.instrucciones,
            QString::number(p.numero),
            fecha(p.fecha, kFecha),
            p.cliente,
            p.vendedor,
            fecha(p.liberacion, kFechaHora),
            p.tipoPago,
            p.entrega,
            print::format(p.total, kCantidad),
            p.fechaEntrega.isValid() ? print::format(p.fechaEntrega, kFecha) : QString()};
}

// Relies on the code filling the first five places of the item, padded with blanks: "USD  Dolares"
// gives "USD  " and then "USD", while "Q Quetzales" would give "Q Que". A shorter item is used
// whole, and an empty one gives an empty code.
QString MonedaDeItem(const QString& item)
{
    return item.left(5).trimmed();
}

db::Statement Cola(const QString& moneda, const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("K"))
        .text(QStringLiteral("IDMONEDA"), moneda)
        .text(QStringLiteral("USUARIO"), usuario);
}

// Reads from the current row to the end, so the record set is used up afterwards. No rows gives an
// empty vector, and the order of the rows is kept.
std::vector<PedidoCola> LeerCola(db::RecordSet& rs)
{
    std::vector<PedidoCola> out;
    for (; !rs.eof(); rs.next()) {
        PedidoCola p;
        p.serie = rs.text(QStringLiteral("SERIE"));
        p.numero = int(rs.field(QStringLiteral("NUMERO")).toInt());
        p.fecha = rs.field(QStringLiteral("FECHA")).toDateTime();
        p.cliente = rs.text(QStringLiteral("CLIENTE"));
        p.vendedor = rs.text(QStringLiteral("VENDEDOR"));
        p.liberacion = rs.field(QStringLiteral("LIBERACION")).toDateTime();
        p.tipoPago = rs.text(QStringLiteral("TipoPago"));
        p.entrega = rs.text(QStringLiteral("ENTREGA"));
        p.total = rs.field(QStringLiteral("Total")).toDecimal();
        p.fechaEntrega = rs.field(QStringLiteral("Fecha_Entrega")).toDate();
        p.instrucciones = rs.text(QStringLiteral("INSTRUCCIONES"));
        out.push_back(std::move(p));
    }
    return out;
}

db::Statement Lineas(const QString& serie, int numero)
{
    return db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("L"))
        .text(QStringLiteral("SERIE"), serie)
        .integer(QStringLiteral("NUMERO"), numero);
}

// Works like LeerCola. idTabla stays 64 bits wide because it is the key that LoteDeLinea sends
// back for the line.
std::vector<LineaPedido> LeerLineas(db::RecordSet& rs)
{
    std::vector<LineaPedido> out;
    for (; !rs.eof(); rs.next()) {
        LineaPedido l;
        l.idTabla = rs.field(QStringLiteral("IDTABLA")).toInt();
        l.idArticulo = rs.text(QStringLiteral("IDARTICULO"));
        l.articulo = rs.text(QStringLiteral("ARTICULO"));
        l.presentacion = rs.text(QStringLiteral("PRESENTACION"));
        l.cantidad = rs.field(QStringLiteral("CANTIDAD")).toDecimal();
        l.lote = rs.text(QStringLiteral("LOTE"));
        l.bodega = rs.text(QStringLiteral("BODEGA"));
        out.push_back(std::move(l));
    }
    return out;
}

// Names the user as well as the order. The reply has to be checked for an error text, since the
// query can succeed and still carry a refusal.
db::Statement Liberar(const QString& serie, int numero, const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("13"))
        .text(QStringLiteral("SERIE"), serie)
        .integer(QStringLiteral("NUMERO"), numero)
        .text(QStringLiteral("Usuario"), usuario);
}

db::Statement LoteDeLinea(qint64 idTabla)
{
    return db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("04")).integer(QStringLiteral("IdTabla"), idTabla);
}

// The comparison is case-sensitive: "cr" shows the buttons, "CR" does not unless the login is a
// developer's.
bool VeBotonesDesarrollo(bool desarrollador, const QString& pais)
{
    return desarrollador || pais == QLatin1String("cr");
}

// Callers must tell the two empty cases apart: nullopt means the query failed, an empty vector
// that no order is waiting.
std::optional<std::vector<PedidoCola>> ListarCola(shell::Llamadas& db, const QString& itemMoneda, const QString& usuario)
{
    db::RecordSet rs;
    if (!db.consultar(Cola(MonedaDeItem(itemMoneda), usuario), rs)) return std::nullopt;
    return LeerCola(rs);
}

std::optional<std::vector<LineaPedido>> ListarLineas(shell::Llamadas& db, const QString& serie, int numero)
{
    db::RecordSet rs;
    if (!db.consultar(Lineas(serie, numero), rs)) return std::nullopt;
    return LeerLineas(rs);
}

// Returns nothing, so a caller cannot tell a release from a refusal or a "No" and has to read the
// queue again to find out. A failed query ends it without a message from here.
void LiberarPedido(shell::Llamadas& db, const QString& serie, int numero, const QString& usuario)
{
    if (ui::messages().box(QStringLiteral("Liberar?"), kPreguntaLiberar, ui::Icon::Question, ui::Buttons::YesNo) != ui::Answer::Yes)
        return;
    db::RecordSet rs;
    if (!db.consultar(Liberar(serie, numero, usuario), rs)) return;
    if (const QString error = db::leerRespuesta(rs).texto; !error.isEmpty()) {
        Funciones::MostrarError(error);
        return;
    }
    Funciones::Mensaje(kLiberado, QStringLiteral("Liberado"), ui::Icon::Information);
}

bool PuedeCambiarLote(shell::Llamadas& db)
{
    return shell::TienePermiso(db, QStringLiteral("X01"));
}

// A failed query and an answer without rows both give nullopt. A row whose IdLote is blank still
// gives a value, an empty text.
std::optional<QString> LoteDe(shell::Llamadas& db, qint64 idTabla)
{
    db::RecordSet rs;
    if (!db.consultar(LoteDeLinea(idTabla), rs) || rs.eof()) return std::nullopt;
    return rs.text(QStringLiteral("IdLote"));
}

}  // namespace frmMov_FacturacionLogica
