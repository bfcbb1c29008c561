#include "ui/results/analysisjob.h"

#include <QMetaObject>
#include <QPointer>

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
        // Queued to the job's thread; dropped by Qt if the job is gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, analysis] {
                running_ = false;
                emit finished(analysis);
            },
            Qt::QueuedConnection);
    });
}
