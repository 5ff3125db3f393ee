#include "orders/frmmov_pedidosartcon2_logica.h"

#include "base/decimal.h"

#include <QRegularExpression>
#include <cmath>

namespace frmMov_PedidosArtCon2Logica {

db::Statement Buscar(QChar modo, const QString& texto, const QString& serie)
{
    const QString selector = modo == QLatin1Char('P') ? QStringLiteral("05") : modo == QLatin1Char('E') ? QStringLiteral("15") : QStringLiteral("01");
    db::Statement s = db::Statement::opcion(QStringLiteral("xopGetArticulosPrecios"), selector)
                          .text(QStringLiteral("Consulta"), QLatin1Char('%') + texto + QLatin1Char('%'));
    if (modo == QLatin1Char('E')) s.text(QStringLiteral("Serie"), serie);
    return s;
}

db::Statement Existencias(qint64 idPresentacion, const QString& serie)
{
    return db::Statement::opcion(QStringLiteral("xopGetArticulosPrecios"), QStringLiteral("16"))
        .integer(QStringLiteral("IdPresentacion"), idPresentacion)
        .text(QStringLiteral("Serie"), serie);
}

std::optional<qint64> CantidadPerdida(const std::optional<QString>& respuesta)
{
    if (!respuesta) return std::nullopt;
    static const QRegularExpression numero(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    if (!numero.match(*respuesta).hasMatch()) return std::nullopt;
    const auto d = base::Decimal::leer(respuesta->trimmed());
    if (!d) return std::nullopt;
    // Rounded down, as Int() takes it: -2.5 is -3.
    const long long e = d->entero();
    return (d->signo() < 0 && base::Decimal(e) != *d) ? e - 1 : e;
}

db::Statement VentaPerdida(const QString& idCliente, qint64 cantidad, qint64 idPresentacion, const QString& serie,
                           const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopSetVentaPerdida"), QStringLiteral("02"))
        .text(QStringLiteral("IdCliente"), idCliente)
        .integer(QStringLiteral("Cantidad"), cantidad)
        .integer(QStringLiteral("IdPresentacion"), idPresentacion)
        .text(QStringLiteral("Serie"), serie)
        .text(QStringLiteral("IdUsuario"), usuario);
}

}  // namespace frmMov_PedidosArtCon2Logica
