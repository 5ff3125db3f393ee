#pragma once
#include "db/recordset.h"
#include "db/statement.h"

#include <QDate>
#include <QString>
#include <optional>

// The one call that makes an invoice (xopSetPedidos 'K'), for every caller: the invoicing run, manual
// numbering, the cash desk, the online store and the counters send it through here.
namespace CreacionFactura {

// An invoice written by hand: its number and date.
struct NumeroManual {
    qint64 numero = 0;
    QDate fecha;
};

// xopSetPedidos 'K' for the order S-N with @TALK 'S'. `corrida` names the run (or the form's one
// submission) that sends it: sent again under the same key after a lost answer, it is answered the
// invoice that key already made.
db::Statement Sentencia(const QString& serie, int numero, const QString& usuario, const QString& corrida,
                        const std::optional<NumeroManual>& manual = std::nullopt);

// A new run key.
QString NuevaCorrida();

struct Respuesta {
    enum class Estado { Creada, Rechazada, Fallo };
    Estado estado = Estado::Fallo;
    QString serie;          // the invoice, when made
    int numero = 0;
    qint64 codigo = 0;      // ERROR as answered
    QString descripcion;    // ERRDESC of a refusal
};

// The answer's first row (ERROR 0: made, with SERIE and NUMERO of the invoice).
Respuesta Leer(const db::RecordSet& rs);

// Sends the call on a session of its own. When the connection breaks under it (the answer is lost, so
// the invoice may or may not exist) it connects again once and sends the same call, which the run key
// makes safe. Any other failure, or a second loss, is shown in the "Error" box and answers Fallo.
Respuesta Crear(const db::Statement& sentencia);

}  // namespace CreacionFactura
