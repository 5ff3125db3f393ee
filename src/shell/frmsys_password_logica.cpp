/*
 * Judges a password change before and after it is sent: Revisar compares the boxes, Sentencia
 * builds the call and Resultado reads its answer. An empty optional means going ahead.
 */
#include "shell/frmsys_password_logica.h"

namespace frmSys_PasswordLogica {

std::optional<Aviso> Revisar(const QString& anterior, const QString& nueva, const QString& repetida)
{
    const QString n = nueva.trimmed();
    // Tested first, so three empty boxes get this message; "abc" and " abc " also count as the
    // same.
    if (n == anterior.trimmed()) return Aviso{QStringLiteral("La clave no puede ser la misma que la actual")};
    if (repetida.trimmed() != n) return Aviso{QStringLiteral("LA NUEVA CLAVE NO CONCUERDA"), false};
    return std::nullopt;
}

db::Statement Sentencia(const QString& usuario, const QString& anterior, const QString& nueva)
{
    return db::Statement::opcion(QStringLiteral("xopSetUsuarios"), QStringLiteral("02"))
        .text(QStringLiteral("IDUSUARIO"), usuario)
        .text(QStringLiteral("CLAVE"), anterior)
        .text(QStringLiteral("NUEVA"), nueva.trimmed());
}

std::optional<Aviso> Resultado(const db::Respuesta& r)
{
    // A missing answer counts as a refusal, whatever codigo holds.
    if (r.presente && r.codigo != 0) return std::nullopt;
    // The server's reason when it gives one (an empty new password), else the usual refusal.
    return Aviso{r.descripcion.isEmpty() ? QStringLiteral("CLAVE ACTUAL INVALIDA") : r.descripcion};
}

}  // namespace frmSys_PasswordLogica
