#include "invoicing/frmmov_facturacionmanual_logica.h"

#include <QRegularExpression>

namespace frmMov_FacturacionManualLogica {

qint64 NumeroDe(const QString& texto)
{
    QString t = texto;
    t.remove(QLatin1Char(','));
    static const QRegularExpression digitos(QStringLiteral("^\\s*(\\d+)"));
    const QRegularExpressionMatch m = digitos.match(t);
    if (!m.hasMatch()) return 0;
    bool ok = false;
    const qint64 n = m.captured(1).toLongLong(&ok);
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
