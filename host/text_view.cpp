/*
 * Prints a JSON tree as indented "key: value" lines. printTree hands the tree to printObject,
 * which prints each member through printEntry. printEntry recurses through printTree for nested
 * objects and through printObject for list elements, adding two columns of indent per level.
 * Strings under label, help, description and constantUnit are cut to one language's part by
 * languagePart; other strings print unquoted, and non-strings print as their JSON dump.
 */
#include "text_view.h"

#include <set>
#include <string>

namespace dtmhost {

namespace {

bool isTaggedText(const std::string& key) {
    static const std::set<std::string> keys = {"label", "help", "description", "constantUnit"};
    return keys.count(key) != 0;
}

bool isScalarList(const Json& list) {
    for (const Json& v : list)
        if (v.is_structured()) return false;
    return true;
}

std::string scalarText(const Json& value, bool tagged, Lang lang) {
    if (!value.is_string()) return value.dump();
    const std::string text = tagged ? languagePart(value.get<std::string>(), lang) : value.get<std::string>();
    // An empty result prints as two quote marks, so the value does not vanish after "key: ".
    return text.empty() ? "\"\"" : text;
}

// Continuation lines of a text keep the value's indentation.
std::string indentLines(const std::string& text, int indent) {
    std::string out;
    for (const char c : text) {
        out += c;
        if (c == '\n') out += std::string(static_cast<std::size_t>(indent), ' ');
    }
    return out;
}

void printObject(std::ostream& out, const Json& object, Lang lang, int indent, bool listElement);

void printEntry(std::ostream& out, const std::string& key, const Json& value, Lang lang, int indent, const std::string& lead) {
    const std::string pad = std::string(static_cast<std::size_t>(indent), ' ') + lead;
    // inner is the column where the key starts: indent 2 with lead "- " gives 4, so nested lines
    // of that entry start at column 6.
    const int inner = indent + static_cast<int>(lead.size());
    if (value.is_object()) {
        out << pad << key << ":\n";
        printTree(out, value, lang, inner + 2);
    } else if (value.is_array() && isScalarList(value)) {
        std::string joined;
        // Scalars join on one line, so [1,"a"] prints "1, a"; list strings are never cut to one
        // language.
        for (const Json& v : value) joined += (joined.empty() ? "" : ", ") + scalarText(v, false, lang);
        out << pad << key << ": " << (joined.empty() ? "(none)" : joined) << '\n';
    } else if (value.is_array()) {
        out << pad << key << ":\n";
        for (const Json& element : value) printObject(out, element, lang, inner + 2, true);
    } else {
        const std::string prefix = key + ": ";
        // Continuation lines align under the value's first character: key "help" at indent 0 gives
        // prefix "help: ", so they are indented by 6.
        out << pad << prefix << indentLines(scalarText(value, isTaggedText(key), lang), inner + static_cast<int>(prefix.size()))
            << '\n';
    }
}

// An element of a list starts with "- " on its first line.
void printObject(std::ostream& out, const Json& object, Lang lang, int indent, bool listElement) {
    if (!object.is_object()) {
        // A scalar or array inside a list that also holds objects prints as one "- " line.
        out << std::string(static_cast<std::size_t>(indent), ' ') << "- " << scalarText(object, false, lang) << '\n';
        return;
    }
    bool first = true;
    for (const auto& [key, value] : object.items()) {
        // Only the first member gets "- "; later members get two blanks, so their keys line up
        // under the first.
        printEntry(out, key, value, lang, indent, listElement ? (first ? "- " : "  ") : "");
        first = false;
    }
}

}  // namespace

void printTree(std::ostream& out, const Json& tree, Lang lang, int indent) { printObject(out, tree, lang, indent, false); }

}  // namespace dtmhost
