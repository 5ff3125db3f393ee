#pragma once
#include "base/decimal.h"
#include "db/recordset.h"
#include "db/statement.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the windows of a special list's lines decide apart from their widgets: the rows, the figures
// computed from them, and the special-price statement.
namespace frmCat_ListasPreciosEspLogica {

struct Linea {
    qint64 idTabla = 0, idPresentacion = 0;
    QString codigo, descripcion, proveedor, comentarios;
    std::optional<base::Decimal> costo, precioOriginal, precioEspecial, factor, precioAn, preA, precioAu, costoR;
    QDate desde, vence;
};

// Columns 1 to 19 of the lines grid.
QStringList Encabezados();
constexpr int kColIdTabla = 1, kColSku = 2, kColCodigo = 3, kColArticulo = 4, kColCosto = 6, kColDescuento = 9,
              kColGanancia = 10, kColMargen = 11;

db::Statement Consulta(const QString& idListaPrecios);
std::vector<Linea> Filas(db::RecordSet& rs);
// The cell texts from "Costo" to "Comentarios" (columns 6 to 19).
QStringList Textos(const Linea& l);

// "Ganancia" and "Margen" to `decimales` places: "ERROR EN COSTO" when the cost is 0 (or missing).
QString Ganancia(const std::optional<base::Decimal>& especial, const std::optional<base::Decimal>& costo, int decimales = 4);
QString Margen(const std::optional<base::Decimal>& especial, const std::optional<base::Decimal>& costo, int decimales = 4);

// special ÷ general; nothing when the general price is 0, where no factor exists.
std::optional<base::Decimal> Factor(const base::Decimal& especial, const base::Decimal& general);
// "Descuento:" for a factor: (1 − factor) × 100 as "##,##0.0000 %".
QString TextoDescuento(const base::Decimal& factor);
inline QString SinGeneral() { return QStringLiteral("EL PRECIO GENERAL ES CERO, NO SE PUEDE CALCULAR EL DESCUENTO"); }

db::Statement Guardar(const QString& idListaPrecios, const QString& idArticulo, qint64 idPresentacion, const base::Decimal& factor,
                      const QString& usuario, const base::Decimal& precio, const QString& idMoneda);

// The consumption grid's headings, columns 1 to 8.
QStringList EncabezadosConsumo();

// Whether the user sees costs (the right COS, asked silently).
bool VeCostos(shell::Llamadas& db);

// The lines of a list. `leida` false when the call failed; `rechazada` when the server refused the list
// (its text shown): the window closes.
struct Lectura {
    bool leida = false;
    bool rechazada = false;
    std::vector<Linea> lineas;
};
Lectura LeerLineas(shell::Llamadas& db, const QString& idListaPrecios);
// "Eliminar": asked first; true when the user said yes (the line was sent and the lines are read again).
bool EliminarLinea(shell::Llamadas& db, qint64 idTabla);

// A presentation the list may take; in stock when its balance is above 0.
struct Candidata {
    QString idPresentacion, idArticulo, descripcion, presentacion, proveedor;
    bool conSaldo = false;
};
std::optional<std::vector<Candidata>> Candidatas(shell::Llamadas& db, const QString& consulta, const QString& idListaPrecios);

// What the special-price form shows of a new line (its presentation's general price) or of an existing
// one; nothing when it could not be read or the server refused it (its message shown): the form closes.
struct Precio {
    QString idArticulo, descripcion, presentacion;
    qint64 idPresentacion = 0;
    QString especial, costo, general;   // as shown, "##,##0.0000"
    base::Decimal generalValor;
};
std::optional<Precio> LeerPrecioNuevo(shell::Llamadas& db, qint64 idPresentacion, const QString& moneda, const QString& idListaPrecios);
std::optional<Precio> LeerPrecio(shell::Llamadas& db, qint64 idTabla);

// Enter in the special price: the price typed and its factor over the general price; nothing when it
// is no number or there is no factor (its message shown, nothing is sent).
struct Calculo {
    base::Decimal especial, factor;
    QString descuento, especialTexto;
};
std::optional<Calculo> Calcular(const QString& especial, const base::Decimal& general);

// The volume agreed on each line against what was invoiced.
struct Consumo {
    QString idArticulo, descripcion, desde, hasta;
    base::Decimal kgMensual, kgTotal, kgMConsumo, kgTConsumo;
};
std::optional<std::vector<Consumo>> Consumos(shell::Llamadas& db, const QString& idListaPrecios);

}  // namespace frmCat_ListasPreciosEspLogica
