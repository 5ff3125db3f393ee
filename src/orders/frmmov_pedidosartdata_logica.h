#pragma once
#include "base/decimal.h"
#include "db/statement.h"

#include <QString>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the order line dialog and the lines tab decide apart from their widgets: the candidate
// look-up, the discount, the checks before a save and the line save itself, the reads of the lines
// and totals, the delete and the provisional total.
namespace frmMov_PedidosArtDataLogica {

inline const QString kTitulo = QStringLiteral("Ingrese cantidad a operar");
inline const QString kTituloError = QStringLiteral("ERROR");
inline const QString kSinPrecios = QStringLiteral("NO HAY PRECIOS DEFINIDOS PARA ESTA PRESENTACION");
inline const QString kCantidadCero = QStringLiteral("LA CANTIDAD DEBE SER MAYOR QUE CERO");
inline const QString kListadoSinPrecio = QStringLiteral("NO HAY PRECIO DEFINIDO PARA EL LISTADO SELECCIONADO");
inline const QString kPrecioMinimo = QStringLiteral("El precio minimo aceptado es 0.01 Centavo");
inline const QString kPrecioCero = QStringLiteral("EL PRECIO DEBE SER MAYOR QUE CERO");
inline const QString kDescuentoMaximo = QStringLiteral("EL DESCUENTO NO PUEDE SER MAYOR QUE %1%");
inline const QString kMaximoLineas = QStringLiteral("HA ALCANZADO EL MAXIMO DE LINEAS POR PEDIDO, DEBE GENERAR UN NUEVO PEDIDO");

// The order as the line dialog reads it from the order form when it needs it.
struct Pedido {
    QString serie;
    int numero = 0;
    QString idCliente;
    QString moneda;        // the currency combo's text
    QString pago;          // the payment combo's text
    QString tipoPrecio;    // the price-type combo's text
    QString impuesto;      // the tax box's text
};

// One price candidate as the look-up returned it.
struct Candidato {
    qint64 idListaPrecios = 0;
    base::Decimal precio;      // the list price, as returned
    QString monedaP;
    base::Decimal tasaT, tasaG;
    QString listado;
    base::Decimal final_;      // the price in the order currency
};

// The stock row the line is taken from (an order with a kind: warehouse "", batch 0).
struct Origen {
    qint64 idPresentacion = 0;
    QString idArticulo;
    QString idBodega;
    qint64 idLote = 0;
    QString tipo;              // the order kind, "" for a normal order
    bool aduana = false;       // customs-document mode: the DUA key and line go along
    qint64 idDua = 0, lineaDua = 0;
};

// xopGetListasPrecios 'L' for one presentation of the order.
db::Statement Candidatos(const Pedido& p, const Origen& o);

// The price after a discount: base - base * percent / 100, to cents with ties to even. A percent of
// 0 or less leaves no new price.
std::optional<base::Decimal> PrecioConDescuento(const base::Decimal& base, const base::Decimal& porcentaje);

// The checks before a save, in the system's order; "" lets it go to the database. maxD is the
// series' discount limit when it has one (MaxDEnabled "S").
QString RevisarLinea(const QString& cantidad, const Candidato* elegido, const QString& precio, const QString& descuento,
                     std::optional<base::Decimal> maxD);

// xopSetPedidos 'C': the line, its 20 parameters in the system's order.
db::Statement GrabarLinea(const Pedido& p, const Origen& o, const Candidato& c, const QString& cantidad,
                          const QString& precio, const QString& usuario);

// The series record: its MaxD limits the discount when MaxDEnabled is "S".
db::Statement LimiteDescuento(const QString& serie);

// The lines tab's reads and the delete.
db::Statement Lineas(const QString& serie, int numero);
db::Statement Totales(const QString& serie, int numero);
db::Statement LineasEan(const QString& serie, int numero);
db::Statement BorrarLinea(qint64 idTabla);

// The provisional total: each line total to cents with ties to even, added up.
base::Decimal TotalProvisional(const QList<base::Decimal>& totales);

// A line of the order as the lines tab lists it, keyed by its IDTABLA.
struct LineaPedido {
    qint64 idTabla = 0;
    QString idArticulo, articulo, presentacion;
    base::Decimal cantidad, precio, total;
    QString lote, bodega, dua;
};
// What the lines tab shows: the lines, their count (the EAN count where Parametros EAN is "S"), the
// provisional total of the lines read, and the server's totals when it answers them (RRESULT 1).
struct LineasPedido {
    std::vector<LineaPedido> filas;
    int lineas = 0;
    std::optional<base::Decimal> totalProvisional;
    struct Totales {
        base::Decimal subtotal, impuestos, total;
    };
    std::optional<Totales> totales;
};
// The lines, the count and the totals on one session; nothing when no session could be opened.
std::optional<LineasPedido> LeerLineas(shell::Llamadas& db, const QString& serie, int numero);
// xopSetPedidos 'D2': true when the line is gone (the tab reads its lines again); a refusal in Error
// has been shown.
bool QuitarLinea(shell::Llamadas& db, qint64 idTabla);

// The line dialog's actions.
// The series' discount limit: MaxD when MaxDEnabled is "S", else none.
std::optional<base::Decimal> LeerLimiteDescuento(shell::Llamadas& db, const QString& serie);
// The price candidates of the line; none when the read failed.
std::vector<Candidato> LeerCandidatos(shell::Llamadas& db, const Pedido& p, const Origen& o);
// What the dialog holds when Enter is pressed in Precio.
struct Captura {
    QString cantidad;
    const Candidato* elegido = nullptr;
    QString precio;
    QString descuento;      // "" when the discount box is hidden
    std::optional<base::Decimal> maxD;
};
// The checks (RevisarLinea), then xopSetPedidos 'C'; true when the database stored the line. A
// refusal (ERROR 0, with ERRDESC) has been shown.
bool GuardarLinea(shell::Llamadas& db, const Pedido& p, const Origen& o, const Captura& c, const QString& usuario);

}  // namespace frmMov_PedidosArtDataLogica
