// Texts between the module (ISO 8859-1, language-tagged) and the terminal (UTF-8).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dtmhost {

std::string latin1ToUtf8(std::string_view latin1);
// Nothing when the text is no valid UTF-8 or holds a character beyond U+00FF.
std::optional<std::string> utf8ToLatin1(std::string_view utf8);

enum class Lang { En, De, Fr, It, Es };

// The part of a language-tagged text for one language: the English part is the untagged
// start (or the part tagged "|en|"), the others follow "|de|", "|fr|", "|it|", "|es|" or
// "|sp|" and run to the next tag. A missing part falls back to English, as a host shows it.
// Blanks before the next tag are dropped.
std::string languagePart(std::string_view text, Lang lang);

}  // namespace dtmhost
