#pragma once
#include "db/recordset.h"
#include "db/statement.h"
#include "ui/consulta.h"

#include <QString>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the counter-customer look-up decides apart from its widgets: the search, the 17 columns a
// row shows, and what a chosen row writes into the counter's customer block.
namespace frmMov_POSConLogica {

inline const QString kTitulo = QStringLiteral("Consulta de Clientes Mostrador");
inline const QString kInstruccion = QStringLiteral("Ingrese una parde del nombre o del nit del cliente y presione [Enter]");
inline const QString kSinCriterio = QStringLiteral("Debe ingresar un criterio de busqueda");

QStringList Titulos();
db::Statement Buscar(const QString& consulta);
// The row's 17 columns; the El Salvador and document columns only when their setting is "S".
ui::Fila Fila(db::RecordSet& rs, bool ccf, bool feDocumentos);

// The counter's customer block as a chosen row fills it.
struct Cliente {
    QString codigo, nombre, nit, direccion, telefono, razon, email;
    QString postalCode, municipio, idActividad, actividad;
    bool perceptor = false;
    QString idTipoDocumento, tipoDocumento, numeroDocumento;
};
// With `ccf` the tax number is the registration number (column 7) and the El Salvador fields come
// along; with `feDocumentos` the receptor document.
Cliente DeFila(const ui::Fila& fila, bool ccf, bool feDocumentos);

// CCF and FEDocumentos, read in that order when the look-up is shown.
struct Ajustes {
    bool ccf = false;
    bool feDocumentos = false;
};
Ajustes LeerAjustes(shell::Llamadas& db);
// The customers the text finds, as rows of 17 columns; nothing when the read failed.
std::optional<std::vector<ui::Fila>> ListarClientes(shell::Llamadas& db, const QString& consulta, const Ajustes& a);

}  // namespace frmMov_POSConLogica
