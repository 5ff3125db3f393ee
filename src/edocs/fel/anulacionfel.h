#pragma once
#include <QDateTime>
#include <QString>

namespace fel {

// What the void document of one certified document carries.
struct DatosAnulacion {
    QDateTime fechaDocumento;   // FechaFactura
    QDateTime fechaAnulacion;   // FechaAnula
    QString idReceptor;         // tNit
    QString nitEmisor;          // corpNIT
    QString autorizacion;       // Cae of the document voided
};

// The void document in the certifier's own form: no declaration, CR LF lines, dates without offset,
// the verbatim schema location and "name = value" on the first six attributes of its data.
QString ConstruirAnulacion(const DatosAnulacion& datos);

// Reads the void document back: root, data element and every attribute present; "" when it holds.
QString RevisarAnulacion(const QString& xml);

}  // namespace fel
