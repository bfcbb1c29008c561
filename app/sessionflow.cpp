#include "app/sessionflow.h"

#include "responsefile/responseload.h"
#include "ui/identify/identify.h"

SessionFlow::SessionFlow(DialogService &dialogs, QObject *parent)
    : QObject(parent), dialogs_(dialogs)
{
}

SessionFlow::~SessionFlow()
{
    delete response_;
    delete identify_;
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
    auto *identify = new Identify(dialogs_);
    if (!fileName.isEmpty())
        identify->setFileName(fileName);
    identify->setAttribute(Qt::WA_DeleteOnClose);
    connect(identify, &Identify::beginSession, this, &SessionFlow::beginSession);
    connect(identify, &QObject::destroyed, this, &SessionFlow::windowGone, Qt::QueuedConnection);
    identify_ = identify;
    identify->show();
}

void SessionFlow::beginSession()
{
    const kelvra::SessionSetup setup = identify_->setup();
    session_.Begin(setup);
    if (const std::unique_ptr<kelvra::LoadedResponseFile> file = identify_->takeLoadedFile())
        kelvra::ApplyResponseFile(session_, std::move(file->contents), file->counts);
    auto *response = new Response(session_, setup, dialogs_);
    response->setAttribute(Qt::WA_DeleteOnClose);
    connect(response, &Response::closed, this, &SessionFlow::responseClosed);
    connect(response, &QObject::destroyed, this, &SessionFlow::windowGone, Qt::QueuedConnection);
    response_ = response;
    response->startRecovery(identify_->takeSessionLock());
    response->show();
}

void SessionFlow::responseClosed(Response::Outcome outcome)
{
    // The identification window of the session that ends goes with it.
    if (identify_) {
        identify_->disconnect(this);
        delete identify_;
    }
    if (outcome == Response::Outcome::NewSession)
        showIdentify();
}

void SessionFlow::windowGone()
{
    if (!identify_ && !response_)
        emit finished();
}
