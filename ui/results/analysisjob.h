#pragma once

// One run of the analysis off the window's thread: the window stays drawn
// and answers input while the intervals are computed, and receives the
// result on its own thread.

#include "analysis/analysis.h"
#include "model/scores.h"
#include "ui/kit/replyqueue.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <thread>

namespace kelvra {
class Session;
}

class AnalysisJob : public QObject
{
    Q_OBJECT
public:
    explicit AnalysisJob(QObject *parent = nullptr);
    // Stops a run that is still going and waits for it: the session it reads
    // must outlive it, and the window that owns the job holds the session
    // only while it is open.
    ~AnalysisJob() override;

    // Starts a run on a copy of the scores; the session is read in place, so
    // it must not change until finished() or the job's end. A run still going
    // is stopped first.
    void start(const kelvra::Session &session, const kelvra::Scores &scores,
               kelvra::AnalysisOptions options);
    bool running() const { return running_; }

signals:
    void finished(std::shared_ptr<const kelvra::Analysis> analysis);

private:
    void stop();

    std::atomic<bool> cancel_{false};
    ReplyQueue replies_;
    std::jthread worker_;
    bool running_ = false;
    kelvra::Scores scores_;
};
