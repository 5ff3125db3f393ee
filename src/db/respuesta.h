#pragma once
#include "db/recordset.h"

#include <QString>

namespace db {

// What a procedure answered in the first row of its result under the two result conventions:
// ErrorTexto (a text column `Error`, "" = done) and ErrorCodigo (a number column `ERROR`, with
// `ERRDESC` where the procedure gives one). `Error`, `ERROR` and `error` are one column. Which number
// means success is fixed per procedure, so the caller reads `codigo` in its procedure's sense; every
// reader of a result convention goes through here.
struct Respuesta {
    bool presente = false;   // a first row with that column came back
    bool numero = false;     // the column is a number (ErrorCodigo) rather than a text
    QString texto;           // the column as text; "" when Null or absent (ErrorTexto: "" = done)
    qint64 codigo = 0;       // the column as a number; 0 when Null or absent
    QString descripcion;     // ERRDESC, when the procedure gives one

    // A write's refusal, whichever convention its procedure follows: a text other than "" and "0", or
    // a number other than 0 (its ERRDESC, else "Error <n>"). "" when the write was accepted or the
    // procedure answered nothing.
    QString rechazo() const;
};

Respuesta leerRespuesta(const RecordSet& rs);

}  // namespace db
