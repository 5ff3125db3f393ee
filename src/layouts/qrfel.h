#pragma once
#include <QImage>
#include <QString>

// The QR code of a Guatemala FEL document: the certifier's public document-report address (Parametros
// FelReporte, ending in the query key "uuid=") followed by the document's authorization (`Cae`).
namespace layouts {

// The address read anew at every call, with the authorization appended; "" when either is missing.
QString TextoQRFel(const QString& cae);

// The code as the FEL layouts print it, made in memory for each document (so a document never shows
// another's code): level L, a quiet zone of 3 modules, 5 pixels a module. A null image when the text
// is empty or does not fit a QR code.
QImage ImagenQRFel(const QString& texto);

}  // namespace layouts
