#include "app/sessionflow.h"

#include "ui/identify/identificationwindow.h"

#include <QGuiApplication>
#include <QSessionManager>

SessionFlow::SessionFlow(DialogService &dialogs, QObject *parent)
    : QObject(parent), dialogs_(dialogs), start_(dialogs)
{
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, &SessionFlow::commitData);
}

// The desktop is ending its session (logout, shutdown): an open
// questionnaire closes as "Exit" would close it, asking its questions when
// the desktop lets it, and stops the logout when the operator keeps it open.
// Without leave to ask, nothing is decided for the operator: the recovery
// copy of the open session is offered at the next start.
void SessionFlow::commitData(QSessionManager &manager)
{
    if (!response_ || !manager.allowsInteraction())
        return;
    if (!response_->close())
        manager.cancel();
    manager.release();
}

SessionFlow::~SessionFlow()
{
    delete response_;
    delete identify_;
    start_.end();
}

void SessionFlow::start(const QString &fileName)
{
    showIdentify(fileName);
}

void SessionFlow::showIdentify(const QString &fileName)
{
    // One identification window at a time: the flow owns it, so one that is
    // replaced goes now rather than with the program.
    if (identify_) {
        identify_->disconnect(this);
        delete identify_;
    }
    auto *identify = new IdentificationWindow(dialogs_, start_);
    if (!fileName.isEmpty())
        identify->setFileName(fileName);
    identify->setAttribute(Qt::WA_DeleteOnClose);
    connect(identify, &IdentificationWindow::beginSession, this, &SessionFlow::beginSession);
    connect(identify, &QObject::destroyed, this, &SessionFlow::windowGone, Qt::QueuedConnection);
    identify_ = identify;
    identify->show();
}

void SessionFlow::beginSession(const std::shared_ptr<SessionStart::Prepared> &prepared)
{
    // The questionnaire of the session before, closed, goes now, before the
    // steps it was given are replaced.
    delete response_;
    BegunSession begun = beginPrepared(session_, std::move(*prepared));
    steps_ = std::make_unique<kelvra::AnswerSteps>(session_);
    auto *response = new QuestionnaireWindow(*steps_, session_, begun.setup,
                                             std::move(begun.fileRead), dialogs_);
    response->setAttribute(Qt::WA_DeleteOnClose);
    connect(response, &QuestionnaireWindow::closed, this, &SessionFlow::responseClosed);
    connect(response, &QObject::destroyed, this, &SessionFlow::windowGone, Qt::QueuedConnection);
    response_ = response;
    const QPointer<QuestionnaireWindow> shown(response);
    response->setRecoveryCopier(
        start_.keepCopies([shown] { return shown ? shown->recoverySnapshot() : std::nullopt; },
                          [shown] { return shown ? shown->recoveryRecord() : std::nullopt; }));
    const WindowPlacement::Kept kept = questionnairePlacement().kept();
    response->setKeptSize(kept.size);
    if (kept.maximized)
        response->showMaximized();
    else
        response->show();
}

WindowPlacement SessionFlow::questionnairePlacement()
{
    return WindowPlacement(QStringLiteral("questionnaire"));
}

void SessionFlow::responseClosed(QuestionnaireWindow::Outcome outcome)
{
    if (response_)
        questionnairePlacement().remember(response_);
    start_.end();
    // The identification window of the session that ends goes with it.
    if (identify_) {
        identify_->disconnect(this);
        delete identify_;
    }
    if (outcome == QuestionnaireWindow::Outcome::NewSession)
        showIdentify();
}

void SessionFlow::windowGone()
{
    if (!identify_ && !response_)
        emit finished();
}
