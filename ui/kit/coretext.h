#pragma once

#include <QString>

namespace kelvra {
class Phrase;
}

// A message of the core in the operator's language: each of its templates
// translated under its own context, the arguments filled in afterwards.
QString translatedCoreText(const kelvra::Phrase &phrase);
