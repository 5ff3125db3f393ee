#pragma once
#include "ui/ventanadatos.h"

namespace db {
class RecordSet;
}

// What the catalog's windows share that is the catalog's own.
namespace catalog {

// Who made and last changed a record, from its columns IdUsuarioCrea, FechaCrea, IdUsuarioModifica and
// FechaModifica, the dates as the catalog writes them ("dd-MMM-yyyy HH:MM:SS AMPM"; none for Null).
ui::DatosAuditoria LeerAuditoria(const db::RecordSet& rs);

}  // namespace catalog
