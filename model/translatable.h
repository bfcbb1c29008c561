#pragma once

// Marks a text of the core that the windows show translated: the core keeps
// the English (files and the command line hold it), and the translation
// tools find the text by this name and put it under `context`, where the
// windows look it up with QCoreApplication::translate(context, text).
#define KELVRA_TRANSLATE_NOOP(context, text) text
