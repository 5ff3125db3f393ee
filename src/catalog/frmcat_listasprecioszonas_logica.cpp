#include "catalog/frmcat_listasprecioszonas_logica.h"

#include "print/format.h"

namespace frmCat_ListasPreciosZonasLogica {

namespace {

db::Statement get(const char* selector) { return db::Statement::opcion(QStringLiteral("xopGetListasPreciosZonas"), QLatin1String(selector)); }
db::Statement set(const char* selector) { return db::Statement::opcion(QStringLiteral("xopSetListasPreciosZonas"), QLatin1String(selector)); }

// A number without the zeros after its point: 5.000000 is "5", 7.500000 "7.5".
QString sinCeros(const base::Decimal& d)
{
    QString t = d.texto();
    if (t.contains(u'.')) {
        while (t.endsWith(u'0')) t.chop(1);
        if (t.endsWith(u'.')) t.chop(1);
    }
    return t == u"-0" ? QStringLiteral("0") : t;
}

}  // namespace

db::Statement Regiones() { return get("01"); }
db::Statement UnaRegion(qint64 idZona) { return get("02").integer(QStringLiteral("IdZona"), idZona); }
db::Statement Familias(qint64 idZona) { return get("03").integer(QStringLiteral("IdZona"), idZona); }
db::Statement Series(qint64 idZona) { return get("04").integer(QStringLiteral("IdZona"), idZona); }

std::optional<Aviso> Revisar(const Region& r)
{
    // The messages ask for more than 3 and 5 characters; the rule they guard accepts exactly 3 and 5.
    if (r.codigo.trimmed().size() <= 2) return Aviso{QStringLiteral("El codigo de la region debe ser mayor a 3 caracteres"), Campo::Codigo};
    if (r.nombre.trimmed().size() < 5) return Aviso{QStringLiteral("El nombre de la region debe ser mayor a 5 caracteres"), Campo::Nombre};
    return std::nullopt;
}

db::Statement Grabar(bool nuevo, qint64 idZona, const Region& r, const QString& usuario)
{
    db::Statement s = set(nuevo ? "01" : "02");
    if (!nuevo) s.integer(QStringLiteral("IdZona"), idZona);
    return s.text(QStringLiteral("CodigoZona"), r.codigo)
        .text(QStringLiteral("NombreZona"), r.nombre)
        .text(QStringLiteral("Descripcion"), r.descripcion)
        .text(QStringLiteral("Estado"), r.activa ? QStringLiteral("A") : QStringLiteral("I"))
        .text(QStringLiteral("IdUsuario"), usuario);
}

QString Propuesto(const base::Decimal& fraccion) { return sinCeros(fraccion * base::Decimal(100)); }

std::optional<base::Decimal> Porcentaje(const std::optional<QString>& respuesta)
{
    if (!respuesta) return std::nullopt;
    const auto v = base::Decimal::leer(*respuesta);
    if (!v || v->esCero()) return std::nullopt;
    return v;
}

QString TextoIncremento(const base::Decimal& fraccion)
{
    return sinCeros((fraccion * base::Decimal(100)).redondeado(2)) + u'%';
}

QString TextoFecha(const QDateTime& fecha) { return fecha.isValid() ? print::format(fecha, QStringLiteral("dd-MMM-yyyy HH:MM:SS")) : QString(); }

db::Statement AgregarFamilia(qint64 idZona, const QString& idFamilia, const base::Decimal& porcentaje, const QString& usuario)
{
    return set("03")
        .integer(QStringLiteral("IdZona"), idZona)
        .integer(QStringLiteral("IdFamilia"), idFamilia.toLongLong())
        .decimal(QStringLiteral("Incremento"), porcentaje)
        .text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement CambiarIncremento(qint64 idTabla, const base::Decimal& porcentaje, const QString& usuario)
{
    return set("04")
        .integer(QStringLiteral("IdTabla"), idTabla)
        .text(QStringLiteral("IdUsuario"), usuario)
        .decimal(QStringLiteral("Incremento"), porcentaje);
}

db::Statement QuitarFamilia(qint64 idTabla, const QString& usuario)
{
    return set("05").integer(QStringLiteral("IdTabla"), idTabla).text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement AgregarSerie(qint64 idZona, const QString& serie, const QString& usuario)
{
    return set("06").integer(QStringLiteral("IdZona"), idZona).text(QStringLiteral("Serie"), serie).text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement QuitarSerie(qint64 idTabla, const QString& usuario)
{
    return set("07").integer(QStringLiteral("IdTabla"), idTabla).text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement BuscarFamilias(const QString& texto)
{
    return db::Statement::opcion(QStringLiteral("xopGetFamilias"), QStringLiteral("06"))
        .text(QStringLiteral("Consulta"), texto.isEmpty() ? QStringLiteral("%%") : texto);
}

db::Statement BuscarSeries(const QString& texto)
{
    return db::Statement::opcion(QStringLiteral("xopGetSeriesPedidos"), QStringLiteral("01"))
        .text(QStringLiteral("Consulta"), u'%' + texto + u'%');
}

}  // namespace frmCat_ListasPreciosZonasLogica
