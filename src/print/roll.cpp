/*
 * Replays the recorded drawing onto the owned target when finish() first runs; done_ keeps that to
 * one pass, and abort() makes later results false.
 */
#include "print/roll.h"

namespace print {

namespace {
// Far longer than any ticket; only the width of a roll page means anything before it ends.
constexpr double kOpenLength = 1440.0 * 200;
}

RollSurface::RollSurface(std::unique_ptr<Surface> target, double paperWidthTwips, double marginTwips)
    : Recorder(QSizeF(paperWidthTwips - 2 * marginTwips, kOpenLength)),
      target_(std::move(target)),
      paperWidth_(paperWidthTwips),
      margin_(marginTwips)
{
}

QSizeF RollSurface::pageSize() const
{
    return QSizeF(paperWidth_ - 2 * margin_, kOpenLength);
}

void RollSurface::abort()
{
    Recorder::abort();
    done_ = true;
    ok_ = false;
    if (target_)
        target_->abort();
}

bool RollSurface::finish()
{
    // A repeated call returns the stored result instead of drawing the ticket twice.
    if (done_)
        return ok_;
    done_ = true;
    Recorder::finish();
    if (!target_)
        return ok_ = true;
    const double length = bottom() + 2 * margin_;
    // Set before the replay, since painting targets start their page at the first item drawn. With
    // margin 100 and bottom() 0, length is 200 and the page 201.
    target_->setPageSize(QSizeF(paperWidth_, std::max(length, 2 * margin_ + 1)));
    replay(*target_, QPointF(margin_, margin_));
    ok_ = target_->finish();
    return ok_;
}

}  // namespace print
