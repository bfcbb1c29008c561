#pragma once

// The kit shared by every window: this door to the operator's dialogues,
// the help, twips, text rules, looks and accessible names.
//
// May call: Qt, the language choice (translations/), the core's Phrase (to
// translate it), and of the core only
// the safe writing of a file (SafeFile, CheckOutputTarget) and the
// characters a response file can hold (responsefile/cp1252.h, which the
// text validator keeps to). Must not touch: the core's Session or any
// window.

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QMimeData;
class QPagedPaintDevice;
class QWidget;

// Every dialogue with the operator that is not a window of the program goes
// through here: message boxes, refusals, the file dialog, the help, the
// clipboard and the printer. Tests put a scripted implementation in its place.
class DialogService
{
public:
    enum class Answer { Yes, No };
    enum class Icon { Question, Information, Exclamation, Critical };
    enum class PrintOutcome { Printed, NoPrinter, Failed };

    virtual ~DialogService() = default;

    virtual Answer askYesNo(QWidget *parent, const QString &prompt, const QString &title, Icon icon,
                            Answer defaultButton) = 0;
    virtual void inform(QWidget *parent, const QString &text, const QString &title, Icon icon) = 0;
    // A refused action: a beep, and the reason shown beside the control it
    // concerns and told to assistive technology. There is no beep alone: a
    // muted room or headphones must still learn what was refused and why.
    virtual void refuse(QWidget *where, const QString &reason) = 0;
    // A Save file dialog; nothing when cancelled or failed.
    virtual std::optional<QString> saveFileName(QWidget *parent, const QString &title,
                                                const QString &filter,
                                                const QString &initialName) = 0;
    virtual void showHelp(QWidget *parent, const QString &topic) = 0;
    // Puts all the formats on the clipboard in one go; false when the
    // clipboard could not be written.
    virtual bool putOnClipboard(std::unique_ptr<QMimeData> data) = 0;
    // Draws one page onto the device; false when it could not be drawn.
    using PagePainter = std::function<bool(QPagedPaintDevice &)>;
    // One page on the default printer, at its resolution, without a dialog.
    virtual PrintOutcome printPage(const PagePainter &paint) = 0;
};
