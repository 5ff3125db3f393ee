#include "pos/frmcat_pos_logica.h"

#include "base/texto.h"

namespace frmCat_POSLogica {

namespace {

db::Statement get(const char* selector)
{
    return db::Statement::opcion(QStringLiteral("xopGetVentasPOS"), QLatin1String(selector));
}

db::Statement set(const char* selector)
{
    return db::Statement::opcion(QStringLiteral("xopSetVentasPOS"), QLatin1String(selector));
}

QString estado(bool activo)
{
    return activo ? QStringLiteral("A") : QStringLiteral("I");
}

}  // namespace

bool PermiteNegativos(const QString& tipo)
{
    return tipo.startsWith(QLatin1Char('R'));
}

QString EntradaTipo(const QString& letra)
{
    for (const QString& t : kTipos)
        if (!letra.isEmpty() && t.startsWith(letra.trimmed())) return t;
    return {};
}

std::optional<QString> RevisarDefinicion(const QString& descripcion)
{
    if (descripcion.trimmed().size() <= 5) return QStringLiteral("La descripcion debe ser mayor a 5 caracteres");
    return std::nullopt;
}

db::Statement Definiciones()
{
    return get("01");
}

db::Statement Definicion(qint64 idPos)
{
    return get("03").integer(QStringLiteral("IdPos"), idPos);
}

db::Statement GrabarDefinicion(bool nuevo, qint64 idPos, const QString& descripcion, const QString& tipo, bool negativos,
                               const QString& aumento, bool activo, const QString& usuario)
{
    db::Statement s = set(nuevo ? "01" : "02");
    if (!nuevo) s.integer(QStringLiteral("IdPos"), idPos);
    return s.text(QStringLiteral("Descripcion"), descripcion)
        .text(QStringLiteral("Tipo"), tipo.left(1))
        .text(QStringLiteral("Negativos"), negativos ? QStringLiteral("S") : QStringLiteral("N"))
        .decimal(QStringLiteral("Aumento"), Funciones::ADecimal(aumento))
        .text(QStringLiteral("Estado"), estado(activo))
        .text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement BorrarDefinicion(qint64 idPos, const QString& usuario)
{
    return set("03").integer(QStringLiteral("IdPos"), idPos).text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement Equipos(qint64 idPos)
{
    return get("04").integer(QStringLiteral("IdPos"), idPos);
}

db::Statement Equipo(const QString& idEquipo)
{
    return get("05").text(QStringLiteral("IdEquipo"), idEquipo);
}

db::Statement GrabarEquipo(bool nuevo, const QString& idEquipo, const QString& idCaja, qint64 idPos, bool activo,
                           const QString& usuario)
{
    return set(nuevo ? "04" : "05")
        .text(QStringLiteral("IdEquipo"), idEquipo)
        .integer(QStringLiteral("IdCaja"), qint64(Funciones::ANumero(idCaja)))
        .integer(QStringLiteral("IdPos"), idPos)
        .text(QStringLiteral("Estado"), estado(activo))
        .text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement BorrarEquipo(const QString& idEquipo, const QString& usuario)
{
    return set("06").text(QStringLiteral("IdEquipo"), idEquipo).text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement Cajas()
{
    return db::Statement::opcion(QStringLiteral("xopGetCajas"), QStringLiteral("34"));
}

}  // namespace frmCat_POSLogica
