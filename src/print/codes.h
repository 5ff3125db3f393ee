#pragma once
#include "print/surface.h"

#include <QImage>
#include <QString>

// QR codes and Code 39 barcodes, drawn on a surface: nothing is shared through a fixed file.
namespace print {

enum class QrLevel { L, M, Q, H };

// The QR symbol of the text, one pixel per module, with a quiet zone of `margin` modules. A null
// image when the text cannot be encoded (too long).
QImage qrImage(const QString& text, QrLevel level = QrLevel::M, int margin = 0);

// Draws the QR symbol filling the square `box` (the shorter side). False when it cannot be encoded.
bool drawQr(Surface& surface, const QRectF& box, const QString& text, QrLevel level = QrLevel::M);

// Where a layout needs the symbol as a file: a bitmap written in a folder of this process only, so two
// users on one machine never overwrite each other's. Answers the path, or "" on failure.
QString qrBitmapFile(const QString& text, const QString& fileName = QStringLiteral("uno.bmp"), int pixelsPerModule = 3);

// Draws a Code 39 barcode of the text filling `box` (bars only; the start and stop characters are
// added here, so "*123*" and "123" give the same symbol). False when the text has characters Code 39
// cannot carry.
bool drawCode39(Surface& surface, const QRectF& box, const QString& text);

}  // namespace print
