/*
 * Converts texts between ISO 8859-1 and UTF-8 and picks one language's part out of a
 * language-tagged text. languagePart splits the text at each four-character tag into parts with
 * their language. It takes the first part of the asked language, falls back to English, and drops
 * trailing blanks.
 */
#include "texts.h"

#include <array>
#include <vector>

namespace dtmhost {

std::string latin1ToUtf8(std::string_view latin1) {
    std::string out;
    out.reserve(latin1.size());
    for (const char c : latin1) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out += c;
        } else {
            // Each byte from 0x80 up becomes two bytes: 0xE9 gives 0xC3 (0xC0 | 3) and 0xA9 (0x80
            // | 0x29).
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

std::optional<std::string> utf8ToLatin1(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            continue;
        }
        // Only the two-byte forms of U+0080..U+00FF fit one ISO 8859-1 byte.
        if ((b != 0xC2 && b != 0xC3) || i + 1 >= utf8.size()) return std::nullopt;
        const auto next = static_cast<unsigned char>(utf8[i + 1]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        // The lead byte's low two bits are the top bits: 0xC3 0xA9 gives (3 << 6) | 0x29 = 0xE9.
        out += static_cast<char>(((b & 0x03) << 6) | (next & 0x3F));
        ++i;
    }
    return out;
}

namespace {

struct Tag {
    std::string_view text;
    Lang lang;
};
// Tags match with exact case; "|es|" and "|sp|" both select Es.
constexpr std::array<Tag, 6> kTags = {{{"|en|", Lang::En},
                                       {"|de|", Lang::De},
                                       {"|fr|", Lang::Fr},
                                       {"|it|", Lang::It},
                                       {"|es|", Lang::Es},
                                       {"|sp|", Lang::Es}}};
constexpr std::size_t kTagLength = 4;

struct Part {
    Lang lang;
    std::string_view text;
};

const Tag* tagAt(std::string_view text, std::size_t pos) {
    for (const Tag& tag : kTags)
        if (text.substr(pos, kTagLength) == tag.text) return &tag;
    return nullptr;
}

std::vector<Part> splitParts(std::string_view text) {
    std::vector<Part> parts;
    Lang lang = Lang::En;
    std::size_t start = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const Tag* tag = tagAt(text, pos);
        if (!tag) continue;
        // The text before a tag goes to the language in force so far, English at first:
        // "Hello|de|Hallo" gives (En, "Hello") and (De, "Hallo"). A tag at the very start yields
        // an empty English part first.
        parts.push_back({lang, text.substr(start, pos - start)});
        lang = tag->lang;
        start = pos + kTagLength;
        // The loop's increment then lands on the first character after the tag, so a tag that
        // follows at once is still found.
        pos = start - 1;
    }
    parts.push_back({lang, text.substr(start)});
    return parts;
}

std::string_view withoutTrailingBlanks(std::string_view text) {
    const auto end = text.find_last_not_of(' ');
    // Only spaces are dropped; a part of nothing but spaces becomes empty.
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

std::optional<std::string_view> partOf(const std::vector<Part>& parts, Lang lang) {
    for (const Part& part : parts)
        // An untagged English start that is empty gives way to a later "|en|" part.
        if (part.lang == lang && !(lang == Lang::En && part.text.empty() && &part == &parts.front()))
            return part.text;
    return std::nullopt;
}

}  // namespace

std::string languagePart(std::string_view text, Lang lang) {
    const std::vector<Part> parts = splitParts(text);
    auto part = partOf(parts, lang);
    // For "|de|Hallo" asked in French there is no Fr part, and the empty English start is skipped,
    // so the result is empty.
    if (!part) part = partOf(parts, Lang::En);
    return std::string(withoutTrailingBlanks(part.value_or(std::string_view{})));
}

}  // namespace dtmhost
