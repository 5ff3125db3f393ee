#pragma once
#include "base/decimal.h"
#include "db/recordset.h"
#include "db/statement.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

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

}  // namespace frmCat_ListasPreciosEspLogica
