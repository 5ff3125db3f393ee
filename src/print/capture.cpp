/*
 * Redirects print jobs into recorders while a JobCapture exists. Its constructor installs a
 * factory that makes a recorder for each request, keeps it in jobs_ and hands the caller a Forward
 * that passes the drawing calls on to it. The recorder is shared, so it can still be read after
 * the caller has destroyed its surface.
 */
#include "print/capture.h"

#include "print/roll.h"
#include "print/units.h"

namespace print {
namespace {

// Hands every call on to a recorder the capture keeps alive after the job's owner lets go.
class Forward : public Surface {
public:
    explicit Forward(std::shared_ptr<Recorder> r) : r_(std::move(r)) {}
    void setOrigin(Origin origin) override
    {
        // The origin is set on both objects, so the base part of this surface agrees with the
        // recorder that does the work.
        Surface::setOrigin(origin);
        r_->setOrigin(origin);
    }
    QSizeF pageSize() const override { return r_->pageSize(); }
    void setPageSize(const QSizeF& twips, bool landscape) override { r_->setPageSize(twips, landscape); }
    void newPage() override { r_->newPage(); }
    int pageNumber() const override { return r_->pageNumber(); }
    void drawText(const QPointF& p, const QString& t, const QFont& f, const QColor& c) override { r_->drawText(p, t, f, c); }
    void drawTextBox(const QRectF& b, const QString& t, const QFont& f, int fl, const QColor& c) override
    {
        r_->drawTextBox(b, t, f, fl, c);
    }
    void drawLine(const QPointF& a, const QPointF& b, double w, const QColor& c) override { r_->drawLine(a, b, w, c); }
    void drawRect(const QRectF& b, const QColor& o, const QColor& f, double w, double r) override { r_->drawRect(b, o, f, w, r); }
    void drawImage(const QRectF& b, const QImage& i) override { r_->drawImage(b, i); }
    QSizeF textSize(const QString& t, const QFont& f) const override { return r_->textSize(t, f); }
    bool finish() override { return r_->finish(); }
    void abort() override { r_->abort(); }

private:
    std::shared_ptr<Recorder> r_;
};

}  // namespace

JobCapture::JobCapture()
{
    // The factory holds this, so the capture must stay at its address for as long as the factory
    // is installed.
    setJobFactory([this](const JobRequest& request) -> std::unique_ptr<Surface> {
        std::shared_ptr<Recorder> recorder;
        if (request.roll) {
            recorder = std::make_shared<RollSurface>(nullptr, mm(kRollWidthMm), mm(kRollMarginMm));
        } else {
            recorder = std::make_shared<Recorder>(paperOf(request.printer));
        }
        jobs_.push_back(Job{request, recorder});
        return std::make_unique<Forward>(recorder);
    });
}

JobCapture::~JobCapture()
{
    // Without this the factory would outlive the capture and the next job would write into a
    // destroyed jobs_.
    setJobFactory({});
}

}  // namespace print
