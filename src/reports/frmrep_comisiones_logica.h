#pragma once
#include "db/statement.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// The statements of the commission report's windows. Dates are "yyyy-MM-dd"; the lists are comma lists
// of codes ("" is every code), sent as values.
namespace frmRep_ComisionesLogica {

// Sales (xopGetFacturas '38') and collections (xopGetCobrosRecibos '08').
db::Statement Ventas(const QString& inicial, const QString& final_, const QString& vendedores, const QString& series,
                     const QString& moneda);
db::Statement Cobros(const QString& inicial, const QString& final_, const QString& vendedores, const QString& documentos,
                     const QString& cargos, const QString& moneda);
// The lines of one invoice (xopGetFacturas '41').
db::Statement LineasFactura(const QString& serie, int numero);
// The receivables view of a document: 'A' its data, 'B' the documents it paid, 'C' its payments.
db::Statement Documento(const QString& opcion, const QString& transaccion, int numero);

// The actions of the report's windows.

// A grid cell as the report shows it: the value a workbook gets and its text.
struct Celda {
    QVariant valor;
    QString texto;
};
using FilaGrilla = QVector<Celda>;
// The listed columns of each row a statement answers, written with their formats (the value's own text
// where a column has none); nothing when the read failed.
std::optional<std::vector<FilaGrilla>> LeerGrilla(shell::Llamadas& db, const db::Statement& sentencia, const QStringList& campos,
                                                 const QHash<QString, QString>& formatos);

// The currencies of the filter ('A'): the code, trimmed, and its name.
struct Moneda {
    QString codigo, descripcion;
};
std::vector<Moneda> LeerMonedas(shell::Llamadas& db);

// A document as receivables keeps it, written as its window shows it.
struct Abonado {
    QString transaccion, numero, fecha, valor;
};
struct Pago {
    QString tipo, banco, numero, valor, deposito;
};
struct DocumentoCC {
    QString fecha, cliente, valor, abonos, saldo, provisiones, usuario, fechaOp;
    std::vector<Abonado> abonados;
    std::vector<Pago> pagos;
};
// 'A', then 'B' and 'C'; nothing when 'A' failed or found nothing, or answered ERROR 1 (its MENSAJE
// shown under "ERROR"). A failed 'B' or 'C' leaves its list empty.
std::optional<DocumentoCC> LeerDocumento(shell::Llamadas& db, const QString& transaccion, int numero);

}  // namespace frmRep_ComisionesLogica
