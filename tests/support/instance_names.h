// Parameterised tests over a family's instances show an instance by its number, not by its
// address, so that the tests' names stay the same from run to run.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "items/analog_input/family.h"
#include "items/totalizer/totalizer.h"
#include "test_names.h"

namespace dtm::items::analog_input {
inline void PrintTo(const AnalogInput* block, std::ostream* os) { *os << "block" << block->number; }
}  // namespace dtm::items::analog_input

namespace dtm::items::totalizer {
inline void PrintTo(const Totalizer* totalizer, std::ostream* os) { *os << "totalizer" << totalizer->number; }
}  // namespace dtm::items::totalizer

namespace testsupport {
// A parameterised test's name from its instance, as the instance prints: "block12", "totalizer3".
inline constexpr auto instanceName = printedName;
}  // namespace testsupport
