#include "invoicing/frmmov_facturacion_logica.h"

#include "print/format.h"

namespace frmMov_FacturacionLogica {

namespace {
const QString kFecha = QStringLiteral("dd-MMM-yyyy");
// Queues write date and time with two blanks between them.
const QString kFechaHora = QStringLiteral("dd-MMM-yyyy  HH:MM:SS AMPM");
const QString kCantidad = QStringLiteral("##,##0.00");

QString fecha(const QDateTime& d, const QString& formato)
{
    return d.isValid() ? print::format(d, formato) : QString();
}
}  // namespace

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

bool VeBotonesDesarrollo(bool desarrollador, const QString& pais)
{
    return desarrollador || pais == QLatin1String("cr");
}

}  // namespace frmMov_FacturacionLogica
