/*
 * Turns plain values into answers for the agency windows without touching a widget or running a
 * query. Revisar and DireccionMapa share EsCoordenada but differ on blanks: an agency passes its
 * check without coordinates, while a map needs both. Problems come back as texts for the caller to
 * show, and an empty text means success. Marca only builds the statement; running it is left to
 * the caller.
 */
#include "customers/frmcat_agencias_logica.h"

#include "base/globales.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace agencias {

namespace {

bool sinElegir(const QString& codigo)
{
    return codigo.isEmpty() || codigo == QLatin1String("0");
}

}  // namespace

bool EsCoordenada(const QString& texto)
{
    // Only a point separates decimals and at least one digit is required: "-19.22236", "15." and
    // ".5" pass, while "15,2", "1e5" and a lone "." do not.
    static const QRegularExpression numero(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    return numero.match(texto.trimmed()).hasMatch();
}

Falta Revisar(const Agencia& a)
{
    // The length is taken untrimmed, so blanks count: four characters fail and five pass.
    if (a.nombre.size() <= 4) return {QStringLiteral("El nombre es obligatorio"), QStringLiteral("Nombre")};
    // Only leading blanks are taken off, as the form always did.
    if (QString(a.inicial).remove(QRegularExpression(QStringLiteral("^\\s+"))).isEmpty())
        return {QStringLiteral("La inicial es obligatoria"), QStringLiteral("Inicial")};
    // A blank coordinate passes, since it is optional here; only a filled one has to be a number.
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
    // Dropping both items first keeps them from appearing twice when the setting already carries
    // them; its other items stay. A setting ending in "?api=2&z=5" gives z=5, then api=1 and the
    // new query.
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
    // Any type other than "B" takes the series branch: "S" unticked sends '04' with the code under
    // Serie.
    const QString selector = bodega ? (marcado ? QStringLiteral("05") : QStringLiteral("03"))
                                    : (marcado ? QStringLiteral("06") : QStringLiteral("04"));
    return db::Statement::opcion(QStringLiteral("xopSetVentasAgencias"), selector)
        .integer(QStringLiteral("IdAgencia"), idAgencia)
        .text(bodega ? QStringLiteral("IdBodega") : QStringLiteral("Serie"), codigo)
        .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario);
}

}  // namespace agencias
