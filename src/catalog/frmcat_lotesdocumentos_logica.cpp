#include "catalog/frmcat_lotesdocumentos_logica.h"

namespace LotesDocumentos {

QString Direccion(const QString& xhttp, Propietario p, const QString& clave, const QString& oLink, const QString& archivo)
{
    QString base = xhttp.trimmed();
    if (!base.contains(QLatin1String("://"))) base.prepend(QStringLiteral("http://"));
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    if (p == Propietario::Lote) return base + QStringLiteral("/certis/") + clave + QLatin1Char('/') + archivo;
    return base + QStringLiteral("/ftpArticulos/") + oLink + QLatin1Char('/') + archivo;
}

Vencimiento EstadoVence(const QDate& vence, const QDateTime& ahora)
{
    if (!vence.isValid()) return Vencimiento::Ninguno;
    // The expiry date is a day; it counts as its first moment, so today's is already past.
    const QDateTime momento(vence, QTime(0, 0));
    if (momento <= ahora) return Vencimiento::Vencido;
    if (ahora.date().daysTo(vence) <= 90) return Vencimiento::Proximo;
    return Vencimiento::Ninguno;
}

QColor ColorVence(Vencimiento v)
{
    switch (v) {
    case Vencimiento::Vencido: return QColor(255, 0, 0);
    case Vencimiento::Proximo: return QColor(255, 255, 0);
    case Vencimiento::Ninguno: break;
    }
    return QColor();
}

}  // namespace LotesDocumentos
