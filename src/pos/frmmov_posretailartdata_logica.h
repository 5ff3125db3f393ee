#pragma once
#include "base/decimal.h"
#include "db/recordset.h"
#include "db/statement.h"
#include "pos/frmmov_posretail_logica.h"

#include <QString>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the counter's article search and line entry decide apart from their widgets: the searches,
// the stock dates, the price candidates, the checks before a save and the line save itself.
namespace frmMov_POSRetailArtDataLogica {

inline const QString kTituloBusqueda = QStringLiteral("Consulta de Articulos");
inline const QString kTitulo = QStringLiteral("Ingrese cantidad y precio");
inline const QString kTituloError = QStringLiteral("ERROR");
inline const QString kSinCriterio = QStringLiteral("Debe ingresar un criterio de busqueda");
inline const QString kSinPrecios = QStringLiteral("NO HAY PRECIOS DEFINIDOS PARA ESTA PRESENTACION");
inline const QString kCantidadCero = QStringLiteral("LA CANTIDAD DEBE SER MAYOR QUE CERO");
inline const QString kListadoSinPrecio = QStringLiteral("NO HAY PRECIO DEFINIDO PARA EL LISTADO SELECCIONADO");
inline const QString kBajoMinimo = QStringLiteral("NO SE PUEDE VENDER ABAJO DEL MINIMO ESTABLECIDO");

// The article search: '08' every presentation the criterion finds, '09' only those with stock; the
// criterion goes between two "%" as typed.
db::Statement BuscarArticulos(const QString& opcion, const QString& consulta);
db::Statement Existencias(qint64 idPresentacion, const QString& seriePedido);
// A stock date as the grid shows it: "dd-MMM-yyyy", "N/A" when it has none.
QString Fecha(const db::Field& f);

// One price candidate as 'L' returns it.
struct Candidato {
    qint64 idListaPrecios = 0;
    base::Decimal precio;
    QString monedaP;
    base::Decimal tasaT, tasaG;
    QString listado;
    base::Decimal final_, finalm;
};
Candidato LeerCandidato(db::RecordSet& rs);

db::Statement MonedaVenta();
db::Statement Candidatos(const QString& moneda, const QString& tipoPago, qint64 idPresentacion, const QString& serie);

// The checks before a save, in the system's order; "" lets the line go to the database.
QString RevisarLinea(const QString& cantidad, const Candidato* elegido, const QString& precio, bool descuentoPOS);

// The stock row the line is taken from, as the search handed it over.
struct Origen {
    QString idArticulo;
    qint64 idPresentacion = 0;
    qint64 idLote = 0;
    QString idBodega;
};
// xopSetPedidos 'C' for the counter's sale: list 0, the candidate's list price and rates, the lock code.
db::Statement GrabarLinea(const QString& serie, int numero, const Origen& o, const Candidato& c, const QString& cantidad,
                          const QString& precio, const QString& moneda, const QString& usuario, const QString& lockCode);

// ---- the actions of the search and the line entry ----

// One presentation the search found, and one batch of its stock.
struct ArticuloBuscado {
    qint64 idPresentacion = 0;
    QString idArticulo, descripcion, presentacion, itemCode;
    base::Decimal precio;
};
struct Existencia {
    QString idBodega, bodega;
    qint64 idLote = 0;
    QString lote, produccion, vencimiento;   // the dates as the grid writes them (Fecha)
    base::Decimal reservado, disponible;
};
// Nothing when the read failed (its message has been shown).
std::optional<std::vector<ArticuloBuscado>> ListarArticulos(shell::Llamadas& db, const QString& opcion, const QString& consulta);
std::optional<std::vector<Existencia>> ListarExistencias(shell::Llamadas& db, qint64 idPresentacion, const QString& seriePedido);

// The line entry's candidates, read at every activation: the sales currency (kept as it was when
// unread) and the candidates of the sale's payment type. None at all has been told (kSinPrecios).
struct Precios {
    QString moneda;
    std::vector<Candidato> candidatos;
};
Precios LeerPrecios(shell::Llamadas& db, const frmMov_POSRetailLogica::Venta& v, qint64 idPresentacion, const QString& monedaAnterior);

// "Precio" Enter: the checks (kCantidadCero sends the cursor to the quantity), then the line written
// into the sale. A failed call closes the entry as well: the line is not known to be stored.
enum class ResultadoLinea { FocoCantidad, Queda, Cerrar, Grabada };
ResultadoLinea GuardarLinea(shell::Llamadas& db, const frmMov_POSRetailLogica::Venta& v, const Origen& o, const Candidato* elegido,
                            const QString& cantidad, const QString& precio, const QString& moneda, const QString& usuario);

}  // namespace frmMov_POSRetailArtDataLogica
