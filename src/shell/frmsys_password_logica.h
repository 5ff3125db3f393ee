#pragma once
#include "db/respuesta.h"
#include "db/statement.h"

#include <QString>
#include <optional>

// What the password window decides, apart from its widgets: which message a change gets before it is
// sent, the call that sends it and how its answer reads.
namespace frmSys_PasswordLogica {

// A message for the user: in the system's "Error" box, or in a plain box with the program's title.
struct Aviso {
    QString texto;
    bool cajaError = true;
};

// The checks of "Grabar" on the three boxes as typed, compared without their outer blanks: nothing
// when the change may be sent.
std::optional<Aviso> Revisar(const QString& anterior, const QString& nueva, const QString& repetida);

// xopSetUsuarios '02': the current password exactly as typed, the new one without its outer blanks.
db::Statement Sentencia(const QString& usuario, const QString& anterior, const QString& nueva);

// The answer (ErrorCodigo: ERROR 0 = the current password is wrong, any other value = changed):
// nothing when the password changed, else the message to show.
std::optional<Aviso> Resultado(const db::Respuesta& respuesta);

}  // namespace frmSys_PasswordLogica
