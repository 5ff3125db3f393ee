/*
 * Turns text into QR and Code 39 symbols, drawn on a Surface or saved as a bitmap. qrImage makes
 * an image with one pixel per module, which drawQr and qrBitmapFile enlarge by a whole factor to
 * keep the edges sharp. drawCode39 takes vector bars from Zint and draws them as rectangles.
 * Failure is reported as a null image, false or an empty path.
 */
#include "print/codes.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>
#include <qrencode.h>
#include <zint.h>

namespace print {
namespace {

QRecLevel toLevel(QrLevel l)
{
    switch (l) {
    case QrLevel::L: return QR_ECLEVEL_L;
    case QrLevel::M: return QR_ECLEVEL_M;
    case QrLevel::Q: return QR_ECLEVEL_Q;
    case QrLevel::H: return QR_ECLEVEL_H;
    }
    // Reached only by a value outside the four enumerators.
    return QR_ECLEVEL_M;
}

}  // namespace

QImage qrImage(const QString& text, QrLevel level, int margin)
{
    const QByteArray data = text.toUtf8();
    // Version 0 lets the library pick the smallest symbol that fits. The result is null for empty
    // text or text too long for a QR code.
    std::unique_ptr<QRcode, void (*)(QRcode*)> code(QRcode_encodeData(int(data.size()), reinterpret_cast<const unsigned char*>(data.constData()), 0,
                                                                     toLevel(level)),
                                                    QRcode_free);
    if (!code)
        return {};
    const int n = code->width;
    // The margin is added on both sides: a symbol of 21 modules with margin 4 gives 29 by 29
    // pixels.
    QImage img(n + 2 * margin, n + 2 * margin, QImage::Format_RGB32);
    img.fill(Qt::white);
    // Only the lowest bit of a module says whether it is dark; the others describe its role in the
    // symbol.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (code->data[y * n + x] & 1)
                img.setPixel(x + margin, y + margin, qRgb(0, 0, 0));
    return img;
}

bool drawQr(Surface& surface, const QRectF& box, const QString& text, QrLevel level)
{
    const QImage img = qrImage(text, level);
    if (img.isNull())
        return false;
    // The code stays square, using the shorter side of the box and starting at its top left
    // corner.
    const double side = std::min(box.width(), box.height());
    // Enlarged before drawing, so no target blurs the module edges when it scales the picture.
    const int factor = std::max(1, 600 / img.width());
    // An image 29 pixels wide gets factor 20 and is drawn from 580 pixels; one wider than 600
    // keeps factor 1.
    surface.drawImage(QRectF(box.topLeft(), QSizeF(side, side)), img.scaled(img.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    return true;
}

QString qrBitmapFile(const QString& text, const QString& fileName, int pixelsPerModule)
{
    // Being static, the folder lasts until the process ends, so returned paths stay usable that
    // long. A repeated file name overwrites the earlier bitmap.
    static QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("mv-qr-XXXXXX")));
    if (!folder.isValid())
        return QString();
    // Margin 0 leaves no white border, so whoever places the bitmap must leave space around it.
    const QImage img = qrImage(text, QrLevel::M, 0);
    if (img.isNull())
        return QString();
    // Only a plain file name is taken; the folder is this process's own.
    QString name = QFileInfo(fileName).fileName();
    if (name.isEmpty())
        name = QStringLiteral("uno.bmp");
    const QString path = folder.filePath(name);
    const int ppm = std::max(1, pixelsPerModule);
    if (!img.scaled(img.size() * ppm, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(path, "BMP"))
        return QString();
    return path;
}

bool drawCode39(Surface& surface, const QRectF& box, const QString& text)
{
    // Zint adds the start and stop asterisks itself, so one at each end is removed: "*A1*" is
    // encoded as "A1".
    QString data = text.trimmed();
    if (data.startsWith(QLatin1Char('*')))
        data.remove(0, 1);
    if (data.endsWith(QLatin1Char('*')))
        data.chop(1);
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    if (!symbol)
        return false;
    symbol->symbology = BARCODE_CODE39;
    symbol->show_hrt = 0;
    symbol->whitespace_width = 0;
    symbol->whitespace_height = 0;
    symbol->border_width = 0;
    // Plain Code 39 has no lower case letters.
    const QByteArray bytes = data.toUpper().toLatin1();
    // Zint's codes below ZINT_ERROR are warnings that still leave a usable symbol.
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(bytes.constData()), int(bytes.size())) >= ZINT_ERROR)
        return false;
    if (ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR || !symbol->vector || symbol->vector->width <= 0)
        return false;
    // Only the width is scaled: 100 units in a box 250 wide give 2.5 per unit, while each bar
    // takes the full height of the box.
    const double sx = box.width() / symbol->vector->width;
    for (zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next) {
        if (r->colour != -1 && r->colour != 7)
            continue;
        surface.drawRect(QRectF(box.left() + r->x * sx, box.top(), r->width * sx, box.height()), Qt::transparent, Qt::black, 0);
    }
    return true;
}

}  // namespace print
