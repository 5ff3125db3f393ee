#pragma once
#include "db/statement.h"
#include "ui/ventanadatos.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the agency windows decide, apart from the widgets: the form's checks in their order, the map's
// address, the deletion warning and which call a tick sends.
namespace agencias {

// The values the agency form checks before saving; a combo's code is "" or "0" when nothing is chosen.
struct Agencia {
    QString nombre;
    QString inicial;
    QString latitud;
    QString longitud;
    QString idRegion;
    QString idEncargado;
};

// The first check the values fail: its message and the control that takes the focus. Empty when none.
struct Falta {
    QString mensaje;
    QString control;
    bool ok() const { return mensaje.isEmpty(); }
};
Falta Revisar(const Agencia& a);

// A coordinate is a decimal number with an optional sign, blanks around it ignored.
bool EsCoordenada(const QString& texto);

// The map search for the two coordinates: the setting's address (http or https only) with api=1 and
// query=latitude,longitude. `error` says why there is none.
struct Mapa {
    QUrl url;
    QString error;
};
Mapa DireccionMapa(const QString& direccionBase, const QString& latitud, const QString& longitud);

QString AvisoEliminar();

// The write a tick or untick sends: warehouses ("B") '05' / '03', series ("S") '06' / '04'.
db::Statement Marca(const QString& tipo, bool marcado, int idAgencia, const QString& codigo);

// An agency of the catalog.
struct FilaAgencia {
    qint64 id = 0;
    QString nombre;
    QString estado;
};
std::optional<std::vector<FilaAgencia>> ListarAgencias(shell::Llamadas& db);
// Asks with the warning first; true when the agency went.
bool EliminarAgencia(shell::Llamadas& db, qint64 idAgencia, const QString& usuario);

// The agency form as it is read and saved. A combo's code is "" when nothing is chosen.
struct DatosAgencia {
    QString nombre, direccion, telefonos, inicial, latitud, longitud;
    bool activa = true;
    bool web = false;
    QString idEncargado, encargado;
    QString idRegion, region;
    ui::DatosAuditoria auditoria;
};
// A stored 0 (or none) of the position or the region reads as nothing chosen.
std::optional<DatosAgencia> LeerAgencia(shell::Llamadas& db, qint64 idAgencia);
// "Grabar": the checks in their order (the failed one shown), then the write ('01' new, '02' a change).
// `encargadoTexto` is the position combo's shown text, which the server keeps as the agency's manager.
struct Guardado {
    bool grabado = false;
    QString foco;   // the control that takes the focus after a failed check
};
Guardado GuardarAgencia(shell::Llamadas& db, bool nuevo, qint64 idAgencia, const DatosAgencia& a, const QString& encargadoTexto,
                        const QString& usuario);
// The map's address for the coordinates, from the setting MapasBusqueda; nothing after telling why.
std::optional<QUrl> MapaAgencia(shell::Llamadas& db, const QString& latitud, const QString& longitud);

// A warehouse ("B") or invoice series ("S") of the assignment list, ticked when the agency has it.
struct Asignable {
    QString codigo;
    QString nombre;
    bool marcado = false;
};
std::optional<std::vector<Asignable>> ListarAsignables(shell::Llamadas& db, const QString& tipo, qint64 idAgencia);
// A tick written at once; false (after the refusal) when the database keeps what it had.
bool Marcar(shell::Llamadas& db, const QString& tipo, bool marcado, qint64 idAgencia, const QString& codigo);

// The staff-position and region catalogs the agency catalog opens work alike; a Catalogo says which
// calls, names and messages each uses.
struct Catalogo {
    const char* lista;            // window names
    const char* datos;
    QString titulo;
    const char* getLista;         // xopGetVentasAgencias selectors
    const char* getUno;
    const char* getCombo;         // "" for the fixed position types
    const char* setNuevo;         // xopSetVentasAgencias selectors
    const char* setCambio;
    const char* setBorrar;
    const char* codigo;           // key column and parameter, and the data window's code box
    const char* caja;             // the name box, the one-record column that fills it
    const char* parametroNombre;
    const char* combo;            // the combo, and the parameter it sends
    const char* parametroCombo;
    const char* columnaCombo;     // one-record columns: the combo's code and its text
    const char* columnaComboTexto;
    QStringList titulos;          // list grid: hidden code, name, combo's text
    QStringList campos;
    QString reglaNombre;
    QString reglaCombo;
    QString preguntaBorrar;
};
const Catalogo& Plazas();
const Catalogo& Regiones();

// The three fixed position types: {number, name}.
QList<QPair<int, QString>> TiposPlaza();

// A row of a catalog: its hidden code, its name and the combo's text.
struct FilaCatalogo {
    qint64 codigo = 0;
    QString nombre;
    QString combo;
};
std::optional<std::vector<FilaCatalogo>> ListarCatalogo(shell::Llamadas& db, const Catalogo& c);
// The combo's rows of the regions (the positions that may supervise): {name, code}.
db::Statement OpcionesCombo(const Catalogo& c);
struct DatosCatalogo {
    QString nombre;
    QString codigoCombo;   // "" for a stored 0
    QString textoCombo;
    ui::DatosAuditoria auditoria;
};
std::optional<DatosCatalogo> LeerCatalogo(shell::Llamadas& db, const Catalogo& c, qint64 codigo);
// "Grabar": a name of more than four characters, a combo's choice, then the write.
Guardado GuardarCatalogo(shell::Llamadas& db, const Catalogo& c, bool nuevo, qint64 codigo, const QString& nombre,
                         const QString& codigoCombo, const QString& usuario);
// Asks first; true when the record went.
bool EliminarDeCatalogo(shell::Llamadas& db, const Catalogo& c, qint64 codigo, const QString& usuario);

}  // namespace agencias
