// Parameterised tests are named by what each case is, never by its position or its bytes, so
// that a name says which case failed and stays the same from run to run.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace testsupport {

// A valid test name from any text: letters, digits and underscores stay, so that an item's name
// stays whole for grep; each run of anything else becomes one underscore between words.
inline std::string testName(std::string_view text) {
    std::string out;
    bool gap = false;
    for (char c : text) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!kept) {
            gap = true;
            continue;
        }
        if (gap && !out.empty()) out += '_';
        gap = false;
        out += c;
    }
    return out;
}

// A case named as it prints: an item's cases print the item's name.
inline constexpr auto printedName = [](const auto& info) { return testName(::testing::PrintToString(info.param)); };

// A case named by its own name field.
inline constexpr auto caseName = [](const auto& info) { return std::string(info.param.name); };

}  // namespace testsupport
