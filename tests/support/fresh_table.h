// Texts of the process table are made once per process: a test that counts what it makes asks
// for texts of a copy lying where no earlier test or repetition asked.
#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace testsupport {

// A copy of the table at a new address each time; the copies stay, as the texts made of them do.
inline std::string_view freshTable(std::string_view contents) {
    static std::deque<std::string> tables;
    return tables.emplace_back(contents);
}

}  // namespace testsupport
