#pragma once
#include "db/statement.h"
#include "ui/ventanadatos.h"

#include <QString>
#include <optional>

namespace shell {
class Llamadas;
}

// What the address window decides, apart from its widgets: its checks, the postal code it sends and
// the calls that read and store an address.
namespace frmCat_ClientesDireccionesLogica {

// An address as the window shows it: the lines, the codes the combos keep in their Tag, the postal
// code box and the status option.
struct Direccion {
    QString linea1, linea2;
    QString idPais, idEstado, idCiudad;
    QString cp;
    bool activa = true;
};

// "GT" in any letter case.
bool EsGuatemala(const QString& idPais);

// The checks of "Grabar" in their order: nothing when it may be sent, else the message.
std::optional<QString> Revisar(const Direccion& d);

// The postal code sent: in Guatemala the city's code, whatever the box shows; elsewhere the box.
QString CodigoPostal(const Direccion& d);

// 'P' the principal address (by the customer), 'E' a delivery address (by its number).
db::Statement SentenciaLeer(const QString& tipo, const QString& idCliente, const QString& idDireccion);
// xopSetClientesDirecciones '01' (principal), '02' (new delivery address) or '03' (that address).
db::Statement SentenciaGrabar(const Direccion& d, const QString& tipo, bool nueva, const QString& idDireccion,
                              const QString& idCliente, const QString& usuario);

// A stored address as the window opens it: the address, the names of its places for the combos that
// may lack them, and who made and changed it.
struct Leida {
    Direccion direccion;
    QString pais, estado, ciudad;
    ui::DatosAuditoria auditoria;
};
std::optional<Leida> Leer(shell::Llamadas& db, const QString& tipo, const QString& idCliente, const QString& idDireccion);

// "Grabar": the checks (the failed one shown as an error), then the write; a refusal is shown and the
// window stays with what the user typed. True when the database took it.
bool Guardar(shell::Llamadas& db, const Direccion& d, const QString& tipo, bool nueva, const QString& idDireccion,
             const QString& idCliente, const QString& usuario);

// The countries, and the states of a country and the cities of a state, as the combos list them.
db::Statement Paises();
db::Statement Estados(const QString& idPais);
db::Statement Ciudades(const QString& idPais, const QString& idEstado);

}  // namespace frmCat_ClientesDireccionesLogica
