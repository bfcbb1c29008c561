#pragma once

// The program's arguments are bytes, and a file name among them must open
// exactly the file those bytes name, also when they are not UTF-8 (a name
// made on another system). Qt decodes such bytes to U+FFFD, which would name
// another file, so the command line decodes them itself, losing nothing:
// each byte that is not part of UTF-8 stands as one of the code points
// U+DC80 to U+DCFF, which UTF-8 text never holds.
//
// May call: the core's UTF-8 decoding, Qt's core. Must not touch: files,
// windows.

#include <QByteArray>
#include <QString>

QString ArgumentFromSystem(const QByteArray &bytes);

// The bytes ArgumentFromSystem was given: ArgumentToSystem(ArgumentFromSystem(b)) == b.
QByteArray ArgumentToSystem(const QString &argument);

// Whether the argument is text, as a window can show it and a name typed
// there would be saved: no byte stood in for.
bool IsTextArgument(const QString &argument);

// The argument for a message: bytes that are not text, and control
// characters, written as \xFF.
QString PrintableArgument(const QString &argument);
