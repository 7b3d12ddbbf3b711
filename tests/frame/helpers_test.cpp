// The helpers every item function uses: the temporaries list, string joining and the resets.
#include <gtest/gtest.h>

#include <string>

#include "frame/helpers.h"
#include "test_names.h"

namespace {

using dtm::OwnedTemporaries;

// Writes its name to a shared log when deleted.
class Tracked : public CDDPersistent {
public:
    // The log is held by reference, so it must outlive every Tracked object; the test declares it
    // outside the scope in which the list ends.
    Tracked(std::string& log, char name) : log_(log), name_(name) {}
    // Each deletion appends this object's name, so the log records the order in which the objects
    // were deleted.
    ~Tracked() override { log_ += name_; }

private:
    std::string& log_;
    char name_;
};

// One row of the table below: the objects to add, and the log the list's end must leave.
struct TemporariesCase {
    const char* name;
    const char* added;    // objects in the order added; '0' adds a null pointer
    const char* deleted;  // names in the order of deletion
};

// Prints only the added sequence in quotes, so a failing case shows which sequence was fed in.
void PrintTo(const TemporariesCase& c, std::ostream* os) { *os << '"' << c.added << '"'; }

class Temporaries : public testing::TestWithParam<TemporariesCase> {};

TEST_P(Temporaries, DeletesNewestFirstWhenTheListEnds) {
    // Declared before the inner block so it is still alive when the list and the objects it owns
    // are destroyed at the closing brace.
    std::string log;
    {
        OwnedTemporaries list;
        for (const char* p = GetParam().added; *p; ++p) {
            // A '0' adds a null pointer; the NullBetween case "A0B" must log only "BA", so a null
            // entry is passed over when the list ends.
            Tracked* object = *p == '0' ? nullptr : new Tracked(log, *p);
            EXPECT_EQ(list.add(object), object);
        }
        EXPECT_EQ(log, "") << "nothing is deleted before the list ends";
    }
    // Only now has the list ended; for "ABC", C is deleted first, then B, then A, leaving "CBA".
    EXPECT_EQ(log, GetParam().deleted);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Orders, Temporaries, testing::Values(
    TemporariesCase{"None",        "", ""},
    TemporariesCase{"One",         "A", "A"},
    TemporariesCase{"Three",       "ABC", "CBA"},
    TemporariesCase{"NullBetween", "A0B", "BA"},
    TemporariesCase{"NullFirst",   "0A", "A"},
    TemporariesCase{"NullLast",    "AB0", "BA"},
    TemporariesCase{"TwentyNine",  "ABCDEFGHIJKLMNOPQRSTUVWXYZabc", "cbaZYXWVUTSRQPONMLKJIHGFEDCBA"}),
    testsupport::caseName);
// clang-format on

TEST(Temporaries, AddKeepsThePointersType) {
    OwnedTemporaries list;
    // add hands back the pointer as a CDDCommonVariant*, so getInt is called without a cast; the
    // list still owns the object and deletes it when the test ends.
    CDDCommonVariant* value = list.add(new CDDCommonVariant(5));
    EXPECT_EQ(value->getInt(), 5);
}

TEST(ConcatStrings, JoinsAndLeavesOperandsAlone) {
    const CStrPP prefix(":   0,  0 : ");
    const CStrPP abc("abc");
    // Each of the three operand forms gives the same result: string and string, string and
    // literal, literal and string.
    EXPECT_EQ(dtm::concatStrings(prefix, abc).str(), ":   0,  0 : abc");
    EXPECT_EQ(dtm::concatStrings(prefix, "abc").str(), ":   0,  0 : abc");
    EXPECT_EQ(dtm::concatStrings(":   0,  0 : ", abc).str(), ":   0,  0 : abc");
    // Empty operands join to an empty string, and an empty literal leaves the other operand as it
    // is.
    EXPECT_EQ(dtm::concatStrings(CStrPP(), CStrPP()).str(), "");
    EXPECT_EQ(dtm::concatStrings("", CStrPP("x")).str(), "x");
    // Joining returns a new string and leaves both operands unchanged.
    EXPECT_EQ(prefix.str(), ":   0,  0 : ");
    EXPECT_EQ(abc.str(), "abc");
}

// The bits the resets clear; every other bit keeps its state.
constexpr std::uint32_t kClearedBits = (1u << 2) | (1u << 15) | (1u << 14) | (1u << 9) | (1u << 10) | (1u << 11) |
                                       (1u << 16) | (1u << 13) | (1u << 18) | (1u << 12);

// Sets all 32 class bits, so after a reset every bit outside kClearedBits must still read as set.
template <class ClassBits>
void setAll(ClassBits& bits) {
    for (int b = 0; b < 32; ++b) bits.putClassInfo(b, true);
}

TEST(Resets, VariableClassClearsOnlyItsTenBits) {
    CDDVariable variable(CDDDefinition(1, CStrPP("v"), ddObjectKindVariable));
    // A reset of a fresh variable must leave the mask at zero: resets only clear bits and never
    // set any.
    dtm::resetVariableClass(variable.getClass());
    EXPECT_EQ(variable.classBits().mask(), 0u) << "sets nothing";
    setAll(*variable.getClass());
    dtm::resetVariableClass(variable.getClass());
    // Ten bits are cleared and the other 22 stay set.
    EXPECT_EQ(variable.classBits().mask(), ~kClearedBits);
}

TEST(Resets, MethodClassClearsOnlyItsTenBits) {
    CDDMethod method(CDDDefinition(2, CStrPP("m"), ddObjectKindMethod));
    setAll(*method.getClass());
    dtm::resetMethodClass(method.getClass());
    // The method reset clears the same ten bits as the variable reset.
    EXPECT_EQ(method.classBits().mask(), ~kClearedBits);
}

TEST(Resets, HandlingWithdrawsWriteAndRead) {
    CDDVariable variable(CDDDefinition(1, CStrPP("v"), ddObjectKindVariable));
    // Both flags must read false whether they started unset or had just been set.
    dtm::resetHandling(&variable);
    EXPECT_EQ(variable.handling(ddVariableHandlingTypeWrite), false);
    EXPECT_EQ(variable.handling(ddVariableHandlingTypeRead), false);
    variable.putHandling(ddVariableHandlingTypeWrite, true);
    variable.putHandling(ddVariableHandlingTypeRead, true);
    dtm::resetHandling(&variable);
    EXPECT_EQ(variable.handling(ddVariableHandlingTypeWrite), false);
    EXPECT_EQ(variable.handling(ddVariableHandlingTypeRead), false);
}

}  // namespace
