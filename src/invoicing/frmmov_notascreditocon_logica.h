#pragma once
#include "base/decimal.h"
#include "db/statement.h"

#include <QString>
#include <optional>
#include <vector>

// What the credit and debit note form and its line dialog decide, apart from their widgets: the checks
// before each statement, the statements, and how a note's number and total read.
namespace frmMov_NotasCreditoConLogica {

// The caption of IdNC before the note has a number.
inline const QString kAutomatico = QStringLiteral("Automatico");

// The note's id in the caption of IdNC; 0 while it shows "Automatico" (or anything but a number).
int IdNota(const QString& caption);

// Amounts and quantities as the form shows them: "##,##0.00".
QString Monto(const base::Decimal& valor);

// The invoice check before the look-up: "Debe Seleccionar una Serie" without a series,
// "Ingrese un numero valido" for a number that reads as 0.
std::optional<QString> RevisarFactura(const QString& serie, const QString& numero);
// The typed invoice number (digits only reach the box); 0 for anything else.
int NumeroFactura(const QString& numero);

db::Statement SentenciaSeries();                                              // xopGetFacturas '18'
db::Statement SentenciaFactura(const QString& serie, int numero);             // '19'
db::Statement SentenciaTransacciones(const QString& moneda);                  // '20'
db::Statement SentenciaLineas(int idNota);                                    // '21'
// xopSetFacturas '15' where receivables live in SAP (the key SAP exists), else '04'.
db::Statement SentenciaNumeroNota(bool sap, const QString& usuario);
db::Statement SentenciaBorrarLinea(qint64 idTabla);

// "Imprimir" after the invoice check: a note transaction must be chosen and the total must not be 0.
std::optional<QString> RevisarEmision(const QString& transaccion, const QString& totalNota);
// xopSetFacturas '07', in the order the form sends it.
db::Statement SentenciaEmision(const QString& serie, const QString& numero, const QString& transaccion, int idNota, const QString& usuario);

// A line of the note as the list shows it.
struct Linea {
    qint64 idTabla = 0;
    base::Decimal cantidad;
    QString descripcion;
    base::Decimal valor;
};
base::Decimal Total(const std::vector<Linea>& lineas);

// The line dialog: "La descripcion es Obligatoria" for a description that is blank once trimmed.
std::optional<QString> RevisarLinea(const QString& descripcion);
// '05' for a new line of the note, '06' for a change of the line `idTabla`; the description as typed,
// the quantity and the value read from their boxes ("1,234.50" is 1234.50).
db::Statement SentenciaLinea(bool nueva, int idNota, qint64 idTabla, const QString& cantidad, const QString& descripcion,
                             const QString& valor);

// The reprint window: the note transactions it offers, and the id of an issued note by its transaction
// and number ('46'; 0 or less when there is none).
db::Statement SentenciaTransaccionesReimpresion();
db::Statement SentenciaNotaEmitida(const QString& transaccion, const QString& numero);
inline const QString kNoExiste = QStringLiteral("No existe el documento seleccionado");

}  // namespace frmMov_NotasCreditoConLogica
