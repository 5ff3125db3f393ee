#pragma once
#include <QByteArray>
#include <QStringList>

// The authority's validation rules a certifier can check on the document alone, by their message codes
// (CatalogoMensajes-Produccion.json): the export flag with a special receptor type (FEL_RCP310), with a
// receptor other than CF (FEL_RCP311) or on a note, a receipt or a special invoice (FEL_RCP312); the
// small-taxpayer types and the issuer's affiliation (FEL_RCP316, FEL_RCP317); the exempt phrase of an
// export invoice and its scenario (FEL_RCP323, FEL_RCP324); a line total against its price and discount
// (FEL_RCP348) and the grand total against the lines (FEL_RCP349).
namespace reglas {

struct Falta {
    QString codigo;     // "FEL_RCP311"
    QString detalle;    // what was found
};

// Every rule the document breaks, in the catalog's order; empty when it holds them all. The document is
// one that validated against its schema.
QList<Falta> Revisar(const QByteArray& xml);

}  // namespace reglas
