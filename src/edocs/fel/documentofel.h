#pragma once
#include "edocs/fel/fila.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace fel {

// The tax authority's addresses the documents name.
inline const QString kHostSat = QStringLiteral("http://www.sat.gob.gt");
inline const QString kNsFirma = QStringLiteral("http://www.w3.org/2000/09/xmldsig#");
inline const QString kNsInstancia = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
inline const QString kNsDte = kHostSat + QStringLiteral("/dte/fel/0.2.0");
inline const QString kNsAnulacion = kHostSat + QStringLiteral("/dte/fel/0.1.0");
// Declared on the root and used by no element.
inline const QString kNsMuestra = kHostSat + QStringLiteral("/samplexml/other-namespace");

// What one document is built from, as the database answered it.
struct DatosDocumento {
    QString clase;           // "FAC", "NCDA" or "FESP"
    Fila encabezado;         // for "FESP" the first item row
    QList<Fila> items;
    QStringList frases;      // the issuer's phrase rows (column Valor), in row order
    bool adendas = false;    // Parametros FelAdendas = "1"
};

struct Construido {
    QString xml;             // empty when refused
    QString error;           // the refusal in the users' words
    bool ok() const { return error.isEmpty(); }
};

// The DTE document of one invoice, note or special invoice. Every amount, code and text is the
// database's; the builder arranges them and sums the tax and grand totals exactly. A receptor whose
// identification kind is none of NIT, CUI and EXT on a document that is not an export is refused,
// as is a phrase row with fewer than two parts: the certifier would refuse the document anyway.
Construido ConstruirDocumento(const DatosDocumento& datos);

// Reads the built document back and checks the structure the certifier expects (root, namespaces,
// the issue data, receptor, at least one item, the totals). "" when it holds, else what is wrong.
QString RevisarDocumento(const QString& xml);

// The date and time of issue as the document writes it: "yyyy-MM-ddTHH:mm:ss-06:00".
QString FechaHoraEmision(const QDateTime& fecha);

}  // namespace fel
