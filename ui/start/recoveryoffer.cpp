#include "ui/start/recoveryoffer.h"

#include "ui/kit/dialogservice.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kRecoveryTitle = QStringLiteral("Recovery of unsaved responses");

QString Native(const std::string &path)
{
    return QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(path)));
}

} // namespace

RecoveryOffer OfferRecovery(QWidget *parent, DialogService &dialogs, const QString &fileName,
                            const QString &title)
{
    RecoveryOffer offer;
    const QFileInfo file(fileName);
    const QString shown = QDir::toNativeSeparators(file.absoluteFilePath());
    const std::string responseFile = QFile::encodeName(file.absoluteFilePath()).toStdString();

    // A lock that cannot be taken at all (a folder that cannot be written)
    // does not stop the session; its copies will say they fail.
    if (offer.lock.Acquire(responseFile) == kelvra::SessionLock::Status::HeldElsewhere) {
        dialogs.inform(parent,
                       shown + QStringLiteral("\nThis file is open in another Kelvra session that "
                                              "is still running.\nFinish that session first, or "
                                              "choose another file."),
                       title, DialogService::Icon::Exclamation);
        return offer;
    }

    const std::string copyPath = kelvra::RecoveryCopyPath(responseFile);
    const QFileInfo copy(QFile::decodeName(QByteArray::fromStdString(copyPath)));
    if (!copy.exists()) {
        offer.outcome = RecoveryOffer::Outcome::Fresh;
        return offer;
    }
    const QDateTime written = copy.lastModified();
    const std::string keptPath =
        kelvra::KeptCopyPath(responseFile, static_cast<std::time_t>(written.toSecsSinceEpoch()));

    kelvra::RecoveredSession recovered = kelvra::ReadRecoveryCopy(copyPath);
    if (!recovered.ok) {
        const QString reason = QString::fromStdString(kelvra::DescribeReadError(recovered.error));
        const std::string keepError = kelvra::KeepRecoveryCopy(copyPath, keptPath);
        const QString kept = keepError.empty()
                                 ? QStringLiteral("It has been kept as %1.").arg(Native(keptPath))
                                 : QStringLiteral("It has been left as %1 (%2).")
                                       .arg(Native(copyPath), QString::fromStdString(keepError));
        dialogs.inform(parent,
                       QStringLiteral("The recovery copy of the file %1 cannot be used.\n%2\n%3")
                           .arg(shown, reason, kept),
                       title, DialogService::Icon::Exclamation);
        return offer;
    }

    const kelvra::ResponseFileContents &contents = recovered.contents;
    const QString prompt =
        shown +
        QStringLiteral("\nA session on this file ended without saving. Its recovery copy was "
                       "last written on %1:\n%2 subjects, %3 cars, %4 of %5 cells complete.\n\n"
                       "Recover it?\nYes: the session starts from the copy, and Exit saves it "
                       "to this file.\nNo: the copy is kept as %6.")
            .arg(written.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
            .arg(contents.subjects)
            .arg(contents.cars)
            .arg(kelvra::CompleteCells(contents))
            .arg(static_cast<long long>(contents.subjects) * contents.cars)
            .arg(Native(keptPath));
    if (dialogs.askYesNo(parent, prompt, kRecoveryTitle, DialogService::Icon::Question,
                         DialogService::Answer::Yes) == DialogService::Answer::Yes) {
        offer.recovered = std::move(recovered);
        offer.outcome = RecoveryOffer::Outcome::Recovered;
        return offer;
    }

    const std::string keepError = kelvra::KeepRecoveryCopy(copyPath, keptPath);
    if (!keepError.empty()) {
        dialogs.inform(
            parent,
            QStringLiteral("The recovery copy %1 could not be kept as %2 (%3).\nThe "
                           "session does not start, so that the copy is not lost.")
                .arg(Native(copyPath), Native(keptPath), QString::fromStdString(keepError)),
            title, DialogService::Icon::Exclamation);
        return offer;
    }
    offer.outcome = RecoveryOffer::Outcome::Fresh;
    return offer;
}
