#pragma once

#include <QString>

namespace tovel {

// Text from outside (an argument, a line of a file) made safe to show on one
// line: control characters become escapes ("\n", "\r", "\t", "\x00",
// "\u0085"), so a message stays one line and no terminal control reaches
// the screen. Everything else is left as it is.
QString escapeControlCharacters(const QString &text);

} // namespace tovel
