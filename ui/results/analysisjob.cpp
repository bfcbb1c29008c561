/*
 * Runs the analysis on a worker thread over the session in place and a copy of the scores, then
 * posts the result back through the reply queue, where finished() is emitted.
 */
#include "ui/results/analysisjob.h"

AnalysisJob::AnalysisJob(QObject *parent) : QObject(parent) {}

AnalysisJob::~AnalysisJob()
{
    stop();
}

void AnalysisJob::stop()
{
    cancel_ = true;
    if (worker_.joinable())
        worker_.join();
    // Cleared after the join, so that the next run does not start already cancelled.
    cancel_ = false;
    running_ = false;
}

void AnalysisJob::start(const kelvra::Session &session, const kelvra::Scores &scores,
                        kelvra::AnalysisOptions options)
{
    stop();
    scores_ = scores;
    options.cancel = &cancel_;
    running_ = true;
    worker_ = std::jthread([this, &session, options] {
        auto analysis =
            std::make_shared<const kelvra::Analysis>(kelvra::Analyse(session, scores_, options));
        if (analysis->cancelled)
            return;
        // Back on the job's thread; dropped if the job is gone by then.
        replies_.post([this, analysis] {
            running_ = false;
            emit finished(analysis);
        });
    });
}
