#pragma once
// What the workbook reader and the workbook patch share: the parts of a package read under the cap,
// the sheets in the workbook's order, the styles a cell points at and the standard palette.
#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QIODevice>
#include <QString>
#include <QVector>

#include <memory>

class QuaZip;
class QuaZipFile;

namespace platform::paquete {

constexpr qint64 kMaxRows = 1048576;
constexpr qint64 kMaxColumns = 16384;

// Why a workbook was refused; its text is what the import shows.
struct Refused {
    QString text;
};

QString megas(qint64 bytes);

// One part of the package, inflated; empty when the package has no such part. Refused when it grows
// past the cap, whatever its header says.
QByteArray entry(QuaZip& zip, const QString& name, const QString& path);

// One part of the package read as it inflates, for a reader that streams it (a sheet of many
// megabytes is never held whole). It ends where the part ends, or early once the part grows past the
// cap: its reader then sees a cut document, and refuse() throws the cap's refusal.
class PartStream final : public QIODevice {
public:
    PartStream(QuaZip& zip, const QString& name, const QString& path);
    ~PartStream() override;
    // False when the package has no such part.
    bool found() const { return isOpen(); }
    // Throws the cap's refusal when the part went past it.
    void refuse() const;
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return QIODevice::bytesAvailable() + (ended_ ? 0 : 1); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::unique_ptr<QuaZipFile> file_;
    QString path_;
    qint64 limit_;
    qint64 read_ = 0;
    bool ended_ = false;
    bool over_ = false;
};

struct SheetRef {
    QString name;
    QString part;  // "xl/worksheets/sheet1.xml"
};
// The sheets in the workbook's order, each with its part found through the workbook's relationships.
QVector<SheetRef> sheets(QuaZip& zip, const QString& path);

// A part's path from a relationship's target, relative to the folder of `source` ("xl/workbook.xml").
QString resolvePart(const QString& source, const QString& target);

// The cell styles: per cell format (the "s" of a cell) its number format and fill.
struct Styles {
    QVector<int> xfNumFmt;
    QVector<int> xfFill;
    QHash<int, QString> numFmts;        // custom number formats by id
    QVector<int> fillIndex;             // per fill: its palette index, 0 for none or another colour
    QVector<QColor> fillColor;          // per fill: its colour, invalid for none

    bool isDate(int xf) const;
    int fillOf(int xf) const { return xf >= 0 && xf < xfFill.size() ? xfFill[xf] : -1; }
};
Styles readStyles(const QByteArray& xml);

// Whether a number format shows a date or a time ("dd-mmm-yyyy", "h:mm"), quoted texts and colours aside.
bool isDateFormat(const QString& code);

// The standard palette as the workbook's "indexed" colours count it: index i of the palette is
// indexed colour i + 7.
constexpr int kIndexedOffset = 7;
QColor paletteColor(int colorIndex);
// The palette index of a colour, 0 when it is not one of the 56.
int paletteIndex(const QColor& color);

// "C7" -> 2. Refused for anything that is not a column of the sheet.
int columnOf(QStringView ref, const QString& path);
// A whole number as the sheet writes it: -1 when it is not one, max + 1 for anything beyond max.
qint64 wholeNumber(QStringView text, qint64 max);

}  // namespace platform::paquete
