#pragma once
#include "print/job.h"
#include "print/recorder.h"

#include <memory>
#include <vector>

namespace print {

// While it lives, every document started through openJob() is kept in a recorder instead of going to
// a printer: a receipt job on a roll (positions from the roll's printable edge), any other on a page
// of the printer's custom paper when one is set. Tests read what a layout printed; a preview could
// replay it.
class JobCapture {
public:
    JobCapture();
    ~JobCapture();
    JobCapture(const JobCapture&) = delete;
    JobCapture& operator=(const JobCapture&) = delete;

    struct Job {
        JobRequest request;
        std::shared_ptr<Recorder> recorder;
    };
    const std::vector<Job>& jobs() const { return jobs_; }
    int count() const { return int(jobs_.size()); }
    // The last document started; a test fails on an empty capture before calling it.
    Recorder& last() const { return *jobs_.back().recorder; }

private:
    std::vector<Job> jobs_;
};

}  // namespace print
