#pragma once
#include "print/recorder.h"

#include <memory>

namespace print {

// A receipt roll: a page as wide as the roll that grows with what is drawn. Everything is kept until
// the end; then the real target gets a page exactly as long as the ticket and the ticket is drawn on it.
class RollSurface : public Recorder {
public:
    // paperWidth: the roll (80 mm); margin: unprintable edge the target does not know about (a PDF or
    // picture has none of its own; a printer keeps its own).
    RollSurface(std::unique_ptr<Surface> target, double paperWidthTwips, double marginTwips);

    // The printable width; the length is whatever the ticket needs.
    QSizeF pageSize() const override;
    void setPageSize(const QSizeF&, bool = false) override {}
    bool finish() override;
    void abort() override;

    Surface* target() const { return target_.get(); }

private:
    std::unique_ptr<Surface> target_;
    double paperWidth_;
    double margin_;
    bool done_ = false;
    bool ok_ = false;
};

}  // namespace print
