#include "customers/frmcat_agencias_logica.h"

#include "base/globales.h"
#include "customers/comun.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace agencias {

namespace {

db::Statement get(const char* selector)
{
    return db::Statement::opcion(QStringLiteral("xopGetVentasAgencias"), QLatin1String(selector));
}

db::Statement set(const char* selector)
{
    return db::Statement::opcion(QStringLiteral("xopSetVentasAgencias"), QLatin1String(selector));
}

// A stored 0 is no choice.
QString codigoElegido(const QString& codigo)
{
    return codigo == QLatin1String("0") ? QString() : codigo;
}

bool sinElegir(const QString& codigo)
{
    return codigo.isEmpty() || codigo == QLatin1String("0");
}

}  // namespace

bool EsCoordenada(const QString& texto)
{
    static const QRegularExpression numero(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    return numero.match(texto.trimmed()).hasMatch();
}

Falta Revisar(const Agencia& a)
{
    if (a.nombre.size() <= 4) return {QStringLiteral("El nombre es obligatorio"), QStringLiteral("Nombre")};
    // Only leading blanks are taken off, as the form always did.
    if (QString(a.inicial).remove(QRegularExpression(QStringLiteral("^\\s+"))).isEmpty())
        return {QStringLiteral("La inicial es obligatoria"), QStringLiteral("Inicial")};
    if (!a.latitud.trimmed().isEmpty() && !EsCoordenada(a.latitud))
        return {QStringLiteral("La latitud debe ser un dato numérico ejemplo (15.222568 o -19.22236)"), QStringLiteral("Latitud")};
    if (!a.longitud.trimmed().isEmpty() && !EsCoordenada(a.longitud))
        return {QStringLiteral("La longitud debe ser un dato numérico ejemplo (15.222568 o -19.22236)"), QStringLiteral("Longitud")};
    if (sinElegir(a.idRegion)) return {QStringLiteral("Debe seleccionar una region"), QStringLiteral("IdRegion")};
    if (sinElegir(a.idEncargado)) return {QStringLiteral("Debe seleccionar un encargado"), QStringLiteral("IdEncargado")};
    return {};
}

Mapa DireccionMapa(const QString& direccionBase, const QString& latitud, const QString& longitud)
{
    if (!EsCoordenada(latitud)) return {{}, QStringLiteral("La latitud debe ser un dato numerico")};
    if (!EsCoordenada(longitud)) return {{}, QStringLiteral("La longitud debe ser un dato numerico")};
    QUrl url(direccionBase.trimmed(), QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (esquema != QLatin1String("http") && esquema != QLatin1String("https")))
        return {{}, QStringLiteral("La direccion del mapa no esta configurada (MapasBusqueda)")};
    QUrlQuery consulta(url);
    consulta.removeAllQueryItems(QStringLiteral("api"));
    consulta.removeAllQueryItems(QStringLiteral("query"));
    consulta.addQueryItem(QStringLiteral("api"), QStringLiteral("1"));
    consulta.addQueryItem(QStringLiteral("query"), latitud.trimmed() + QLatin1Char(',') + longitud.trimmed());
    url.setQuery(consulta);
    return {url, {}};
}

QString AvisoEliminar()
{
    return QStringLiteral("Eliminar una Agencia implica que se perderan Maximos y Minimos de esta\n"
                          "en caso esten definidos, asi mismo requerimientos de abastecimiento,\n"
                          "emitidos automaticamente por el sistema seran eliminados.\n"
                          "\n"
                          "Este proceso no tiene reversion, desea continuar?");
}

db::Statement Marca(const QString& tipo, bool marcado, int idAgencia, const QString& codigo)
{
    const bool bodega = tipo == QLatin1String("B");
    const QString selector = bodega ? (marcado ? QStringLiteral("05") : QStringLiteral("03"))
                                    : (marcado ? QStringLiteral("06") : QStringLiteral("04"));
    return db::Statement::opcion(QStringLiteral("xopSetVentasAgencias"), selector)
        .integer(QStringLiteral("IdAgencia"), idAgencia)
        .text(bodega ? QStringLiteral("IdBodega") : QStringLiteral("Serie"), codigo)
        .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario);
}

std::optional<std::vector<FilaAgencia>> ListarAgencias(shell::Llamadas& db)
{
    db::RecordSet rs;
    if (!db.consultar(get("03"), rs)) return std::nullopt;
    std::vector<FilaAgencia> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.field(QStringLiteral("IdAgencia")).toInt(), rs.text(QStringLiteral("Nombre")), rs.text(QStringLiteral("Estado"))});
    return filas;
}

bool EliminarAgencia(shell::Llamadas& db, qint64 idAgencia, const QString& usuario)
{
    if (!Funciones::Preguntar(AvisoEliminar(), QStringLiteral("Desea Eliminar"))) return false;
    return db.grabar(set("07").integer(QStringLiteral("IdAgencia"), idAgencia).text(QStringLiteral("IdUsuario"), usuario));
}

std::optional<DatosAgencia> LeerAgencia(shell::Llamadas& db, qint64 idAgencia)
{
    db::RecordSet rs;
    if (!db.consultar(get("01").integer(QStringLiteral("IdAgencia"), idAgencia), rs) || rs.eof()) return std::nullopt;
    DatosAgencia a;
    a.nombre = rs.text(QStringLiteral("Nombre"));
    a.direccion = rs.text(QStringLiteral("Direccion"));
    a.telefonos = rs.text(QStringLiteral("Telefonos"));
    a.inicial = rs.text(QStringLiteral("Inicial"));
    a.activa = rs.text(QStringLiteral("Estado")) == QLatin1String("A");
    a.web = rs.text(QStringLiteral("Web")) == QLatin1String("1");
    a.latitud = rs.text(QStringLiteral("Latitud"));
    a.longitud = rs.text(QStringLiteral("Longitud"));
    a.auditoria = customers::LeerAuditoria(rs);
    a.idEncargado = codigoElegido(rs.text(QStringLiteral("IdEncargado")));
    a.encargado = rs.text(QStringLiteral("Encargado"));
    a.idRegion = codigoElegido(rs.text(QStringLiteral("IdRegion")));
    a.region = rs.text(QStringLiteral("Region"));
    return a;
}

Guardado GuardarAgencia(shell::Llamadas& db, bool nuevo, qint64 idAgencia, const DatosAgencia& a, const QString& encargadoTexto,
                        const QString& usuario)
{
    const Falta f = Revisar({a.nombre, a.inicial, a.latitud, a.longitud, a.idRegion, a.idEncargado});
    if (!f.ok()) {
        Funciones::MostrarError(f.mensaje);
        return {false, f.control};
    }
    db::Statement s = nuevo ? set("01") : set("02").integer(QStringLiteral("IdAgencia"), idAgencia);
    s.text(QStringLiteral("Nombre"), a.nombre)
        .text(QStringLiteral("Direccion"), a.direccion)
        .text(QStringLiteral("Telefonos"), a.telefonos)
        .text(QStringLiteral("Encargado"), encargadoTexto)
        .text(QStringLiteral("Inicial"), a.inicial)
        .text(QStringLiteral("Estado"), a.activa ? QStringLiteral("A") : QStringLiteral("I"))
        .integer(QStringLiteral("Web"), a.web ? 1 : 0)
        .text(QStringLiteral("Longitud"), a.longitud.trimmed())
        .text(QStringLiteral("Latitud"), a.latitud.trimmed())
        .integer(QStringLiteral("IdRegion"), a.idRegion.toLongLong())
        .integer(QStringLiteral("IdEncargado"), a.idEncargado.toLongLong())
        .text(QStringLiteral("IdUsuario"), usuario);
    return {db.grabar(s), {}};
}

std::optional<QUrl> MapaAgencia(shell::Llamadas& db, const QString& latitud, const QString& longitud)
{
    const Mapa m = DireccionMapa(shell::LeerParametro(db, QStringLiteral("MapasBusqueda")), latitud, longitud);
    if (!m.error.isEmpty()) {
        Funciones::MostrarError(m.error);
        return std::nullopt;
    }
    return m.url;
}

std::optional<std::vector<Asignable>> ListarAsignables(shell::Llamadas& db, const QString& tipo, qint64 idAgencia)
{
    const bool bodegas = tipo == QLatin1String("B");
    db::RecordSet rs;
    if (!db.consultar(get(bodegas ? "02" : "04").integer(QStringLiteral("IdAgencia"), idAgencia), rs)) return std::nullopt;
    std::vector<Asignable> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.text(bodegas ? QStringLiteral("IdBodega") : QStringLiteral("Serie")),
                         rs.text(bodegas ? QStringLiteral("Nombre") : QStringLiteral("Descripcion")),
                         rs.text(QStringLiteral("Chk")) == QLatin1String("1")});
    return filas;
}

bool Marcar(shell::Llamadas& db, const QString& tipo, bool marcado, qint64 idAgencia, const QString& codigo)
{
    return db.grabar(Marca(tipo, marcado, int(idAgencia), codigo));
}

const Catalogo& Plazas()
{
    static const Catalogo c{"frmCat_AgenciasPlazasCon", "frmCat_AgenciasPlazasData", QStringLiteral("Asignacion de Colaboradores y Plazas"),
                            "06", "07", "", "08", "09", "10",
                            "IdPlazaAgencia", "Nombre", "NombrePlaza", "Tipo", "TipoPlaza", "Tipo", "TipoD",
                            {QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Plaza")},
                            {QStringLiteral("IdPlazaAgencia"), QStringLiteral("Nombre"), QStringLiteral("TipoD")},
                            QStringLiteral("Ingrese un nombre valido"), QStringLiteral("Seleccione un tipo de Plaza"),
                            QStringLiteral("Desea eliminar la plaza seleccionada?")};
    return c;
}

const Catalogo& Regiones()
{
    static const Catalogo c{"frmCat_AgenciasRegionesCon", "frmCat_AgenciasRegionesData", QStringLiteral("Regiones"),
                            "08", "10", "09", "11", "12", "13",
                            "IdRegion", "Region", "Region", "IdSupervisor", "IdSupervisor", "IdSupervisor", "Supervisor",
                            {QStringLiteral("IdRegion"), QStringLiteral("Region"), QStringLiteral("Supervisor")},
                            {QStringLiteral("IdRegion"), QStringLiteral("Region"), QStringLiteral("Nombre")},
                            QStringLiteral("Ingrese una descripcion valida."), QStringLiteral("Seleccione un Supervisor"),
                            QStringLiteral("Desea eliminar la region seleccionada?")};
    return c;
}

QList<QPair<int, QString>> TiposPlaza()
{
    return {{1, QStringLiteral("Supervisor de Region")}, {2, QStringLiteral("Encargado de Sucursal")}, {3, QStringLiteral("Coordinador de Sucursal")}};
}

std::optional<std::vector<FilaCatalogo>> ListarCatalogo(shell::Llamadas& db, const Catalogo& c)
{
    db::RecordSet rs;
    if (!db.consultar(get(c.getLista), rs)) return std::nullopt;
    std::vector<FilaCatalogo> filas;
    for (; !rs.eof(); rs.next()) filas.push_back({rs.field(c.campos[0]).toInt(), rs.text(c.campos[1]), rs.text(c.campos[2])});
    return filas;
}

db::Statement OpcionesCombo(const Catalogo& c)
{
    return get(c.getCombo);
}

std::optional<DatosCatalogo> LeerCatalogo(shell::Llamadas& db, const Catalogo& c, qint64 codigo)
{
    db::RecordSet rs;
    if (!db.consultar(get(c.getUno).integer(QLatin1String(c.codigo), codigo), rs) || rs.eof()) return std::nullopt;
    return DatosCatalogo{rs.text(QLatin1String(c.caja)), codigoElegido(rs.text(QLatin1String(c.columnaCombo))),
                         rs.text(QLatin1String(c.columnaComboTexto)), customers::LeerAuditoria(rs)};
}

Guardado GuardarCatalogo(shell::Llamadas& db, const Catalogo& c, bool nuevo, qint64 codigo, const QString& nombre,
                         const QString& codigoCombo, const QString& usuario)
{
    if (nombre.size() <= 4) {
        Funciones::MostrarError(c.reglaNombre);
        return {false, QLatin1String(c.caja)};
    }
    if (sinElegir(codigoCombo)) {
        Funciones::MostrarError(c.reglaCombo);
        return {false, QLatin1String(c.combo)};
    }
    db::Statement s = nuevo ? set(c.setNuevo) : set(c.setCambio).integer(QLatin1String(c.codigo), codigo);
    s.text(QLatin1String(c.parametroNombre), nombre)
        .integer(QLatin1String(c.parametroCombo), codigoCombo.toLongLong())
        .text(QStringLiteral("IdUsuario"), usuario);
    return {db.grabar(s), {}};
}

bool EliminarDeCatalogo(shell::Llamadas& db, const Catalogo& c, qint64 codigo, const QString& usuario)
{
    if (!Funciones::Preguntar(c.preguntaBorrar, QStringLiteral("Eliminar?"))) return false;
    return db.grabar(set(c.setBorrar).integer(QLatin1String(c.codigo), codigo).text(QStringLiteral("IdUsuario"), usuario));
}

}  // namespace agencias
