#pragma once
#include "base/decimal.h"
#include "db/statement.h"

#include "ui/ventanadatos.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the price-region windows decide apart from their widgets: the statements they send, the
// region form's checks and how an increment is proposed, read and shown.
namespace frmCat_ListasPreciosZonasLogica {

db::Statement Regiones();                 // xopGetListasPreciosZonas '01'
db::Statement UnaRegion(qint64 idZona);   // '02'
db::Statement Familias(qint64 idZona);    // '03'
db::Statement Series(qint64 idZona);      // '04'

struct Region {
    QString codigo, nombre, descripcion;
    bool activa = false;
};

// The field a refused region form puts the focus on.
enum class Campo { Codigo, Nombre };
struct Aviso {
    QString texto;
    Campo campo;
};
// The checks of "Grabar" (a code of 3 characters and a name of 5 pass): nothing when the region may be sent.
std::optional<Aviso> Revisar(const Region& r);
// '01' for a new region, '02' with its number for an existing one; "Estado" A when active, else I.
db::Statement Grabar(bool nuevo, qint64 idZona, const Region& r, const QString& usuario);

// The percentage the increment box proposes for a stored fraction: 0.05 proposes "5", 0.075 "7.5".
QString Propuesto(const base::Decimal& fraccion);
// A typed percentage: nothing when it reads as 0, is not a number or the box was cancelled.
std::optional<base::Decimal> Porcentaje(const std::optional<QString>& respuesta);
// The grid's "Incremento" of a fraction, as a percentage with up to two decimals: "5%", "7.5%".
QString TextoIncremento(const base::Decimal& fraccion);
// The grids' "Fecha": "dd-MMM-yyyy HH:MM:SS".
QString TextoFecha(const QDateTime& fecha);

// A family's increment ('03', the percentage typed), a changed one ('04'), a family removed ('05').
db::Statement AgregarFamilia(qint64 idZona, const QString& idFamilia, const base::Decimal& porcentaje, const QString& usuario);
db::Statement CambiarIncremento(qint64 idTabla, const base::Decimal& porcentaje, const QString& usuario);
db::Statement QuitarFamilia(qint64 idTabla, const QString& usuario);
// A series assigned to the region ('06', it leaves any other) and one removed ('07').
db::Statement AgregarSerie(qint64 idZona, const QString& serie, const QString& usuario);
db::Statement QuitarSerie(qint64 idTabla, const QString& usuario);

// The pickers' searches: families with the text as typed ("%%" when empty), series with "%" + text + "%".
db::Statement BuscarFamilias(const QString& texto);
db::Statement BuscarSeries(const QString& texto);

inline QString kMontoInvalido() { return QString::fromUtf8("Monto inválido"); }
inline QString kSinIncremento() { return QStringLiteral("Debe indicar el porcentaje de incremento"); }
inline QString kAvisoSeries()
{
    return QStringLiteral("Una serie no puede pertenecer a dos Regiones su seleccion sera la que regira y si alguna serie "
                          "pertenece a otra region sera eliminada de la misma");
}

// A region of the list.
struct RegionFila {
    qint64 idZona = 0;
    QString idZonaTexto, codigo, nombre, descripcion, estado;
};
std::optional<std::vector<RegionFila>> LeerRegiones(shell::Llamadas& db);
// A stored region as the form shows it; nothing when it could not be read.
struct RegionDatos {
    Region region;
    ui::DatosAuditoria auditoria;
};
std::optional<RegionDatos> LeerRegion(shell::Llamadas& db, qint64 idZona);
// "Grabar" of the form: the refused field, or whether the server took it (its refusal shown).
struct Guardado {
    bool grabado = false;
    std::optional<Aviso> aviso;
};
Guardado GrabarRegion(shell::Llamadas& db, bool nuevo, qint64 idZona, const Region& r, const QString& usuario);

// A family of a region with its increment (the stored fraction).
struct FamiliaRegion {
    qint64 idTabla = 0;
    QString idTablaTexto, idFamilia, descripcion;
    base::Decimal incremento;
    QString usuario, fecha;
};
std::optional<std::vector<FamiliaRegion>> LeerFamilias(shell::Llamadas& db, qint64 idZona);
// The increment box on a family: the percentage proposed from `fraccion`; a box cancelled or reading 0
// tells "Monto inválido". The new fraction and the server's moment when it was written.
struct Incremento {
    base::Decimal fraccion;
    QString fecha;
};
std::optional<Incremento> PedirIncremento(shell::Llamadas& db, qint64 idTabla, const base::Decimal& fraccion, const QString& usuario);
// A region's order series.
struct SerieRegion {
    qint64 idTabla = 0;
    QString idTablaTexto, serie, descripcion, usuario, fecha;
};
std::optional<std::vector<SerieRegion>> LeerSeries(shell::Llamadas& db, qint64 idZona);
// "Eliminar" of a family or a series: asked first; true when the user said yes (the list is read again).
bool EliminarFamilia(shell::Llamadas& db, qint64 idTabla, const QString& usuario);
bool EliminarSerie(shell::Llamadas& db, qint64 idTabla, const QString& usuario);

// A row of the pickers: a family (code, name) or a series (series, description, type).
struct Candidato {
    QString codigo, descripcion, tipo;
    bool marcado = false;
};
std::optional<std::vector<Candidato>> Candidatos(shell::Llamadas& db, bool familias, const QString& texto);
// "Agregar": families need a percentage (refused without one: the picker stays); series are told they
// leave any other region. Then every ticked code, on one session, until a refusal (shown once). True
// when the picker closes.
bool AgregarElegidos(shell::Llamadas& db, bool familias, qint64 idZona, const QStringList& codigos, const QString& incremento,
                     const QString& usuario);

}  // namespace frmCat_ListasPreciosZonasLogica
