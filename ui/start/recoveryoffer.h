#pragma once

#include "responsefile/recoverycopy.h"
#include "responsefile/sessionlock.h"

#include <QCoreApplication>
#include <QString>

class DialogService;
class QWidget;

// What "OK - Begin!" learns about the file it begins a session on: whether
// another live program works on it, and whether a session on it died and
// left a recovery copy, which the operator may take up.
struct RecoveryOffer
{
    Q_DECLARE_TR_FUNCTIONS(RecoveryOffer)

public:
    enum class Outcome {
        Refused,   // the operator was told why; the session does not start
        Fresh,     // no copy, or one the operator declined (kept aside)
        Recovered, // the session starts from the copy
    };
    Outcome outcome = Outcome::Refused;
    kelvra::SessionLock lock;           // held from here to the end of the session
    kelvra::RecoveredSession recovered; // when Recovered
};

// Locks the file for the session and, when a recovery copy lies beside it,
// asks whether to recover it. Refuses a file that another live program has
// locked, and a copy that cannot be read (kept under a dated name) or set
// aside.
RecoveryOffer offerRecovery(QWidget *parent, DialogService &dialogs, const QString &fileName,
                            const QString &title);
