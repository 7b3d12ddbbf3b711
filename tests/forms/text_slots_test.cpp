// An owner's texts and its parts' each have a slot of their own: a text number beyond its
// part's count stops a build with assertions on, and more slots than their offsets number are
// refused when the slots are made.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "items/forms/text_slots.h"
#include "test_names.h"

namespace {

using namespace std::literals;
using dtm::forms::TextSlots;

// An owner with one text of its own and three parts with 2, 0 and 3 texts.
constexpr std::size_t kOwnTexts = 1;
constexpr std::size_t kPartTexts[] = {2, 0, 3};
constexpr std::size_t kOwner = std::numeric_limits<std::size_t>::max();  // the part of the owner's own texts

TextSlots slots() {
    return TextSlots::make(std::span<const std::size_t>(kPartTexts), [](std::size_t n) { return n; }, kOwnTexts);
}

struct Number {
    std::size_t part;
    std::size_t which;
};

const CStrPP& ask(const TextSlots& s, Number n, const auto& what) {
    return n.part == kOwner ? s.own(n.which, what) : s.text(n.part, n.which, what);
}

// Every text number of the owner above, in slot order, and a text of this test's own table for each.
constexpr Number kNumbers[] = {{kOwner, 0}, {0, 0}, {0, 1}, {2, 0}, {2, 1}, {2, 2}};
constexpr std::string_view kWords = "ow a0 a1 c0 c1 c2"sv;
std::string_view word(std::size_t i) { return kWords.substr(3 * i, 2); }

TEST(TextSlots, EachTextNumberWithinItsCountHasASlotOfItsOwn) {
    const TextSlots s = slots();
    for (std::size_t i = 0; i < std::size(kNumbers); ++i) ask(s, kNumbers[i], word(i));
    const auto unasked = [] {
        ADD_FAILURE() << "a filled slot made its text again";
        return ""sv;
    };
    for (std::size_t i = 0; i < std::size(kNumbers); ++i)
        EXPECT_EQ(ask(s, kNumbers[i], unasked).str(), word(i)) << i;
    EXPECT_EQ(s.from(2).text(0, 1, unasked).str(), "c1");
}

struct BeyondCase {
    std::string_view name;
    Number number;
};

// clang-format off
const BeyondCase kBeyond[] = {
    {"the_owners_after_its_own",     {kOwner, 1}},
    {"a_part_into_the_next_parts",   {0, 2}},
    {"a_part_without_texts",         {1, 0}},
    {"the_last_part_past_the_end",   {2, 3}},
};
// clang-format on

class TextNumberDeathTest : public ::testing::TestWithParam<BeyondCase> {};

// Without the check such a number hands out a neighbour's text for the rest of the process.
TEST_P(TextNumberDeathTest, BeyondItsCountStopsTheRequest) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are off in this build";
#else
    const TextSlots s = slots();
    EXPECT_DEATH(ask(s, GetParam().number, "xx"sv), "beyond");
#endif
}

INSTANTIATE_TEST_SUITE_P(Numbers, TextNumberDeathTest, ::testing::ValuesIn(kBeyond), testsupport::caseName);

struct TooManyCase {
    std::string_view name;
    std::size_t own;
    std::vector<std::size_t> parts;
};

// Totals past 32 bits that allocate nothing even unchecked: their slot counts wrap or overflow.
const TooManyCase kTooMany[] = {
    {"own_texts", std::size_t{1} << 62, {}},
    {"parts_texts", 0, {std::size_t{1} << 63, std::size_t{1} << 63}},
    {"a_part_after_the_own", 1, {std::numeric_limits<std::size_t>::max()}},
};

class TooManyTexts : public ::testing::TestWithParam<TooManyCase> {};

TEST_P(TooManyTexts, AreRefusedWhenTheSlotsAreMade) {
    const TooManyCase& c = GetParam();
    EXPECT_THROW(TextSlots::make(std::span(c.parts), [](std::size_t n) { return n; }, c.own), std::length_error);
}

INSTANTIATE_TEST_SUITE_P(Totals, TooManyTexts, ::testing::ValuesIn(kTooMany), testsupport::caseName);

}  // namespace
