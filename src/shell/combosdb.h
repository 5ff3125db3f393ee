#pragma once
#include "db/statement.h"

#include <QString>

class QComboBox;

// Choice lists filled from the database, and the one cost question several windows ask.
namespace Funciones {

// Prepares the combo (PrepararCombo); with conFilaInicial a first row textoInicial whose code is "0"
// when tipoCodigo is "N" and "" otherwise; then one row per record: the column campoTexto shown, the
// column campoCodigo as its code, in the order the database answers. Selects nothing. False (after the
// connection pattern's message) when the statement failed; the rows read so far stay.
// The argument order is the one the shell defines: first-row switch, code kind, first-row text.
bool LlenarCombo(QComboBox* combo, const QString& campoTexto, const QString& campoCodigo, const db::Statement& sql,
                 bool conFilaInicial = false, const QString& tipoCodigo = QString(), const QString& textoInicial = QString());

// The currencies (xopGetMonedas 'A') as "<IDMONEDA padded to 5> - <DESCRIPCION>", code in the item's
// data, first row selected.
bool LlenarMonedas(QComboBox* combo);

// xopGetArticulos 'P': true when the presentation has a cost above 0; otherwise the user is told
// "LA PRESENTACION SELECCIONADA CARECE DE COSTO Y NO PUEDE SER OPERADA" (title "ERROR") and the answer
// is false. A failed call answers false after its own message.
bool PresentacionConCosto(qint64 idPresentacion, qint64 idDua = 0, qint64 lineaDua = 0);

}  // namespace Funciones
