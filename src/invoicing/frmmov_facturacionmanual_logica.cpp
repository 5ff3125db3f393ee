/*
 * Checks the number and date typed for a manual invoice and hands the order to the creating call
 * it is given. FacturarManual asks Revisar first, which reads the number through NumeroDe, and
 * crear runs only when an Envio came back.
 */
#include "invoicing/frmmov_facturacionmanual_logica.h"

#include "ui/messages.h"

#include <QRegularExpression>

namespace frmMov_FacturacionManualLogica {

qint64 NumeroDe(const QString& texto)
{
    QString t = texto;
    // Commas go before the match; otherwise "1,234" would be read as 1 instead of 1234.
    t.remove(QLatin1Char(','));
    static const QRegularExpression digitos(QStringLiteral("^\\s*(\\d+)"));
    const QRegularExpressionMatch m = digitos.match(t);
    if (!m.hasMatch()) return 0;
    bool ok = false;
    const qint64 n = m.captured(1).toLongLong(&ok);
    // Digits too long for a qint64 end as 0, like text with no leading digits or a typed 0, so
    // Revisar needs just one test.
    return ok ? n : 0;
}

Revision Revisar(const std::optional<QDate>& fecha, const QString& numero)
{
    if (!fecha || !fecha->isValid()) return {std::nullopt, kFechaInvalida};
    const qint64 n = NumeroDe(numero);
    if (n == 0) return {std::nullopt, kNumeroInvalido};
    return {Envio{n, *fecha}, QString()};
}

}  // namespace frmMov_FacturacionManualLogica

namespace frmMov_FacturacionManualLogica {

bool FacturarManual(const Crear& crear, const QString& serie, int numero, const QString& usuario, const QString& corrida,
                    const std::optional<QDate>& fecha, const QString& numeroFactura)
{
    const Revision r = Revisar(fecha, numeroFactura);
    if (!r.envio) {
        Funciones::MostrarError(r.aviso);
        return false;
    }
    // crear must hold a function, since calling an empty std::function throws.
    const CreacionFactura::Respuesta k =
        crear(CreacionFactura::Sentencia(serie, numero, usuario, corrida, CreacionFactura::NumeroManual{r.envio->numero, r.envio->fecha}));
    if (k.estado == CreacionFactura::Respuesta::Estado::Rechazada) Funciones::Mensaje(k.descripcion, QStringLiteral("ERROR"));
    return true;
}

}  // namespace frmMov_FacturacionManualLogica
