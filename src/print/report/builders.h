#pragma once
#include "print/report/report.h"

// Builders that make a layout a short list of what it prints, box by box (twips inside the section):
//
//   Section& d = r->detail();
//   d.height = 230;
//   d.add(box("shFondo", {0, 0, 10800, 230}, kGris));
//   d.add(field("fNumero", {0, 5, 1000, 220}, "NUMERO"));
//   d.add(field("fValor", {9400, 5, 1300, 220}, "VALOR", "#,##0.00").right());
//   r->reportFooter().add(sum("sTotal", {9400, 100, 1300, 220}, "VALOR", "#,##0.00").right().bold());
//
// Every control starts in the layouts' default face (Arial 8), black, left aligned and centred down its box.
namespace print::report {

Control label(const QString& name, const QRectF& box, const QString& caption = {});
// A result column, written in `format` ("#,##0.00", "dd-mmm-yyyy"); without one, as the value comes.
Control field(const QString& name, const QRectF& box, const QString& column, const QString& format = {});
// The sum of a column over the section's group; in the report header and footer, over the report.
Control sum(const QString& name, const QRectF& box, const QString& column, const QString& format = {});
// Any other summary: counts, running sums and counts.
Control summary(const QString& name, const QRectF& box, Summary kind, const QString& column = {}, const QString& format = {});
// "n" and "m" of "page n of m".
Control pageNumber(const QString& name, const QRectF& box, const QString& format = {});
Control pageCount(const QString& name, const QRectF& box, const QString& format = {});
Control line(const QString& name, const QPointF& from, const QPointF& to, double width = 15, const QColor& color = Qt::black);
// A shape: filled, outlined, or both (the shading behind a row is a fill without outline).
Control box(const QString& name, const QRectF& rect, const QColor& fill, const QColor& outline = Qt::transparent,
            double width = 15, double radius = 0);
Control picture(const QString& name, const QRectF& rect, const QImage& image = {});
// A QR symbol or a Code 39 barcode of a result column (or of the caption set by code when the column is "").
Control qr(const QString& name, const QRectF& rect, const QString& column = {});
Control code39(const QString& name, const QRectF& rect, const QString& column = {});
// Another layout laid out in full under this control for every instance of its section.
Control subreport(const QString& name, const QRectF& rect, std::shared_ptr<Report> layout);

}  // namespace print::report
