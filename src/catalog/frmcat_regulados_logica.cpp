#include "catalog/frmcat_regulados_logica.h"

#include "print/format.h"

#include <QRegularExpression>

namespace frmCat_ReguladosLogica {

std::optional<base::Decimal> LeerMaximo(const QString& texto)
{
    QString t = texto.trimmed();
    t.remove(QLatin1Char(','));
    static const QRegularExpression numero(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!numero.match(t).hasMatch()) return std::nullopt;
    return base::Decimal::leer(t);
}

QString FormatoMaximo(const QString& texto)
{
    const auto d = LeerMaximo(texto);
    return d ? print::format(*d, QStringLiteral("##,##0.00")) : texto;
}

std::optional<QString> Revisar(const QString& idArticulo, const QString& maximo, const QString& dias)
{
    if (idArticulo.trimmed().isEmpty()) return QStringLiteral("Debe seleccionar al menos un articulo");
    const auto m = LeerMaximo(maximo);
    if (!m || m->signo() <= 0) return QStringLiteral("Debe definir un maximo de venta");
    if (dias.trimmed().toLongLong() <= 0) return QStringLiteral("Debe definir un maximo de dias");
    return std::nullopt;
}

db::Statement Lista() { return db::Statement::opcion(QStringLiteral("xopGetArtRegulados"), QStringLiteral("02")); }

db::Statement Regla(qint64 idRegulado)
{
    return db::Statement::opcion(QStringLiteral("xopGetArtRegulados"), QStringLiteral("03")).integer(QStringLiteral("IdRegulado"), idRegulado);
}

db::Statement Excepciones(qint64 idRegulado)
{
    return db::Statement::opcion(QStringLiteral("xopGetArtRegulados"), QStringLiteral("01")).integer(QStringLiteral("IdRegulado"), idRegulado);
}

db::Statement Grabar(const QString& idArticulo, qint64 idTipoArticulo, const base::Decimal& maximo, qint64 dias, const QString& usuario,
                     qint64 idRegulado)
{
    return db::Statement::opcion(QStringLiteral("xopSetArtRegulados"), QStringLiteral("01"))
        .text(QStringLiteral("IdArticulo"), idArticulo)
        .integer(QStringLiteral("IdTipoArticulo"), idTipoArticulo)
        .decimal(QStringLiteral("Maximo"), maximo)
        .integer(QStringLiteral("Dias"), dias)
        .text(QStringLiteral("IdUsuario"), usuario)
        .integer(QStringLiteral("IdRegulado"), idRegulado);
}

db::Statement Remover(qint64 idTabla)
{
    return db::Statement::opcion(QStringLiteral("xopSetArtRegulados"), QStringLiteral("03")).integer(QStringLiteral("IdTabla"), idTabla);
}

}  // namespace frmCat_ReguladosLogica
