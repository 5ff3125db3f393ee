#pragma once
#include "base/decimal.h"
#include "db/statement.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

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

// ---- the windows' actions ----

// The invoice the note is against, as '19' answers it; nothing after the check's message, a failed
// read, or the server's text (titled "Moravel Ventas").
struct Factura {
    QString nombre;
    QDateTime fecha;
    QString idMoneda, moneda;
    base::Decimal total;
};
std::optional<Factura> LeerFactura(shell::Llamadas& db, const QString& serie, const QString& numero);

// The note's number from the server (xopSetFacturas '15' where the key SAP exists, else '04'); nothing
// when it gave none (its refusal shown).
std::optional<int> NumeroNota(shell::Llamadas& db, const QString& usuario);

// The note's lines ('21'); nothing when the read failed.
std::optional<std::vector<Linea>> ListarLineas(shell::Llamadas& db, int idNota);

// Delete on a line: asked first, then deleted (a refusal shown); the caller reads the lines again
// when it answers true (the user said yes).
bool QuitarLinea(shell::Llamadas& db, qint64 idTabla);

// "Imprimir" after the invoice check: the note issued ('07') and then certified or signed and printed
// by the note profile (Parametros GFACE). Issued answers whether the lines now stand as issued; limpiar
// whether the form goes back to an empty note.
struct Emision {
    bool emitida = false;
    bool limpiar = false;
};
Emision EmitirNota(shell::Llamadas& db, const QString& serieFactura, const QString& numeroFactura, const QString& transaccion,
                   int idNota, const QString& totalNota, const QString& usuario);

// "Re Imprimir" opens the reprint window where notes are electronic (Parametros FEL or FeSV "S").
bool ReimpresionElectronica(shell::Llamadas& db);
// The older scheme's regeneration, a developers' aid: the note and the switch asked, then the
// regeneration the reprint subsystem plugs in (or the text that it is not available).
void RegenerarNota(shell::Llamadas& db);

// The line dialog's "Valor" Enter: the description checked (the cursor goes back to it), then the line
// written; true when the server took it and the dialog closes.
enum class LineaGrabada { RevisarDescripcion, Rechazada, Grabada };
LineaGrabada GrabarLinea(shell::Llamadas& db, bool nueva, int idNota, qint64 idTabla, const QString& cantidad,
                         const QString& descripcion, const QString& valor);

// The reprint window's "Imprimir": the issued note found by its transaction and number, then
// certified or signed where that was not done and printed by the note profile.
void ReimprimirNota(shell::Llamadas& db, const QString& transaccion, const QString& numero);

}  // namespace frmMov_NotasCreditoConLogica
