// The edit procedures of CommErrorSetting: which choices they read, what they write, in order.
#include <optional>

#include "host_items_fixture.h"

namespace hostitems {
namespace {

// Every id from CommError_0000_009F through CommError_00D0_00FF, both inclusive, in ascending id
// order; the counts below take 26 reads as one full pass over them.
std::vector<Id> choices() {
    std::vector<Id> out;
    for (DDLong i = dtm::num(Id::CommError_0000_009F); i <= dtm::num(Id::CommError_00D0_00FF); ++i)
        out.push_back(static_cast<Id>(i));
    return out;
}

// The default handling checks every range but 0xB0, 0xB2, 0xB5 and 0xB8.
int defaultHandling(Id choice) {
    // Returns 0 for the four listed ranges and 1 for every other choice.
    for (Id ignored : {Id::CommError_00B0_00B0, Id::CommError_00B2_00B2, Id::CommError_00B5_00B5, Id::CommError_00B8_00B8})
        if (choice == ignored) return 0;
    return 1;
}

// Default and each of its variants set every choice: DefaultButB0Ignored ignores only 00B0 and
// checks all others, DefaultButB2Checked is Default with 00B2 checked, and DefaultButLastIgnored
// is Default with 00D0_00FF ignored.
enum class Choices { AllIgnore, AllCheck, Default, DefaultButB0Ignored, DefaultButB2Checked, DefaultButLastIgnored };

int choiceValue(Choices pattern, Id choice) {
    switch (pattern) {
    case Choices::AllIgnore: return 0;
    case Choices::AllCheck: return 1;
    case Choices::Default: return defaultHandling(choice);
    case Choices::DefaultButB0Ignored: return choice == Id::CommError_00B0_00B0 ? 0 : 1;
    case Choices::DefaultButB2Checked: return choice == Id::CommError_00B2_00B2 ? 1 : defaultHandling(choice);
    case Choices::DefaultButLastIgnored: return choice == Id::CommError_00D0_00FF ? 0 : defaultHandling(choice);
    }
    return -1;
}

class CommErrorProcedures : public HostItemsTest {
protected:
    void setChoices(Choices pattern) {
        for (Id c : choices()) set(c, CDDCommonVariant(choiceValue(pattern, c)));
    }
    // Counts only reads whose detail starts with "CommError_0", which are the choice reads; reads
    // of CommErrorSetting and CommErrorSettingSav do not match. rfind at position 0 tests for the
    // prefix.
    int choiceReads() const {
        int n = 0;
        for (const Call& c : callsOf("getIntValue"))
            if (c.detail.rfind("CommError_0", 0) == 0) ++n;
        return n;
    }
    // Both integer and long writes, kept in transcript order.
    Calls writes() const {
        Calls out;
        for (const Call& c : host().transcript)
            if (c.op == "putIntValue" || c.op == "putLongValue") out.push_back(c);
        return out;
    }
    // One write per choice in id order, each giving the value the pattern assigns to that choice.
    static Calls choiceWrites(Choices pattern) {
        Calls out;
        for (Id c : choices()) out.push_back({"putIntValue", nameOf(c) + "=" + std::to_string(choiceValue(pattern, c))});
        return out;
    }
    // Requires exactly one no-wait message and strips the trailing " flags=0"; with no message the
    // suffix itself is used, so the result is empty after the failure has already been recorded.
    std::string message() const {
        const Calls shown = callsOf("displayMessageNoWait");
        EXPECT_EQ(shown.size(), 1u);
        const std::string suffix = " flags=0";
        const std::string& detail = shown.empty() ? suffix : shown[0].detail;
        EXPECT_TRUE(detail.ends_with(suffix));
        return detail.substr(0, detail.size() - suffix.size());
    }
};

// ---- Pre-edit ----

struct PreEditCase {
    const char* title;
    int stored;
    Choices pattern;
    // The derived value is 0 when all ignore, 1 when all check, 2 for the default pattern and 3
    // when no pattern fits.
    int derived;          // -1: the setting is not written
    // The procedure tries all-ignore, then all-check, then default, each from the first choice,
    // stopping at the first mismatch. For DefaultButB0Ignored: all-ignore fails on read 1,
    // all-check fails on read 9, where 00B0 is 0, and default fails on read 11, where 00B2 is 1,
    // giving 1 + 9 + 11. Stored 3 reads no choices at all.
    int choiceReads;
};

// Lets gtest print a case by its title.
void PrintTo(const PreEditCase& c, std::ostream* os) { *os << c.title; }

// clang-format off
const PreEditCase kPreEditCases[] = {
    {"UserSpecificStays",        3, Choices::AllIgnore,           -1, 0},
    {"AllIgnoreFound",           1, Choices::AllIgnore,            0, 26},
    {"DefaultPatternFound",      0, Choices::Default,              2, 1 + 9 + 26},
    {"NoPatternFits",            2, Choices::DefaultButB0Ignored,  3, 1 + 9 + 11},
    {"AllCheckAfterOneRead",     2, Choices::AllCheck,             1, 1 + 26},
    {"OneIgnoredRangeChecked",   1, Choices::DefaultButB2Checked,  3, 1 + 9 + 11},
    {"LastChoiceDiffers",        1, Choices::DefaultButLastIgnored, 3, 1 + 9 + 26},
    {"OutOfRangeDerivedAnew",    9, Choices::AllCheck,             1, 1 + 26},
};
// clang-format on

class PreEdit : public CommErrorProcedures, public ::testing::WithParamInterface<PreEditCase> {};

TEST_P(PreEdit, SavesAndDerivesTheSetting) {
    const PreEditCase& c = GetParam();
    set(Id::CommErrorSetting, CDDCommonVariant(c.stored));
    setChoices(c.pattern);
    // An abort is scripted, yet the procedure makes no abort check, so it still returns 0.
    host().script.abortAtCheck = 1;
    EXPECT_EQ(run(Id::pre_edit_CommErrorSetting), 0);

    // The stored setting is always saved to CommErrorSettingSav first, even when nothing is
    // derived.
    Calls expectedWrites = {{"putIntValue", "CommErrorSettingSav=" + std::to_string(c.stored)}};
    if (c.derived >= 0) expectedWrites.push_back({"putIntValue", "CommErrorSetting=" + std::to_string(c.derived)});
    EXPECT_EQ(writes(), expectedWrites);
    EXPECT_EQ(choiceReads(), c.choiceReads);
    // Besides the choice reads, the setting itself is read twice.
    EXPECT_EQ(callsOf("getIntValue").size(), static_cast<std::size_t>(2 + c.choiceReads));
    const Calls inner = statements();
    ASSERT_FALSE(inner.empty());
    EXPECT_EQ(inner.back(), (Call{"saveValues", ""}));
    EXPECT_TRUE(callsOf("isAbortPending").empty());
}

INSTANTIATE_TEST_SUITE_P(CommError, PreEdit, ::testing::ValuesIn(kPreEditCases),
                         [](const auto& info) { return std::string(info.param.title); });

// With a user-specific setting, only the two reads, the save to CommErrorSettingSav and saveValues
// run, framed for the arguments 8 and 9.
TEST_F(CommErrorProcedures, PreEditOfUserSpecificReadsTwiceAndSavesOnly) {
    set(Id::CommErrorSetting, CDDCommonVariant(3));
    run(Id::pre_edit_CommErrorSetting, 8, 9);
    EXPECT_EQ(host().transcript, framed(Id::pre_edit_CommErrorSetting,
                                        {{"getIntValue", "CommErrorSetting"},
                                         {"putIntValue", "CommErrorSettingSav=3"},
                                         {"getIntValue", "CommErrorSetting"},
                                         {"saveValues", ""}},
                                        8, 9));
}

// The first choice is read once by the failing all-ignore test, then every choice again from the
// start by the all-check test, so a later test restarts rather than resuming.
TEST_F(CommErrorProcedures, PreEditReadsChoicesInIdOrderAndRestartsEachTest) {
    set(Id::CommErrorSetting, CDDCommonVariant(2));
    setChoices(Choices::AllCheck);
    run(Id::pre_edit_CommErrorSetting);
    Calls expected = {{"getIntValue", "CommErrorSetting"},
                      {"putIntValue", "CommErrorSettingSav=2"},
                      {"getIntValue", "CommErrorSetting"},
                      {"getIntValue", "CommError_0000_009F"}};
    for (Id c : choices()) expected.push_back({"getIntValue", nameOf(c)});
    expected.push_back({"putIntValue", "CommErrorSetting=1"});
    expected.push_back({"saveValues", ""});
    EXPECT_EQ(statements(), expected);
}

// ---- Post-edit ----

struct PostEditCase {
    const char* title;
    int setting;
    int saved;
    // Written before any choice, in this order.
    Calls generalWrites;  // before the choices
    // nullopt means no choice is written at all.
    std::optional<Choices> written;
};

void PrintTo(const PostEditCase& c, std::ostream* os) { *os << c.title; }

const Calls kFlagOnly = {{"putLongValue", "CommError_ShowIgnoredErrors=1"}};
const Calls kFlagAndDelays = {{"putLongValue", "CommError_ShowIgnoredErrors=1"},
                              {"putLongValue", "CommError_Delay_Read=0"},
                              {"putLongValue", "CommError_Delay_Write=0"}};

// clang-format off
const PostEditCase kPostEditCases[] = {
    {"IgnoreAllChangedShowsIgnored",  0, 1, kFlagOnly,      Choices::AllIgnore},
    {"IgnoreAllUnchanged",            0, 0, {},             Choices::AllIgnore},
    {"CheckAllWritesChoicesOnly",     1, 0, {},             Choices::AllCheck},
    {"CheckAllUnchanged",             1, 1, {},             Choices::AllCheck},
    {"DefaultChangedRestoresGeneral", 2, 1, kFlagAndDelays, Choices::Default},
    {"DefaultUnchanged",              2, 2, {},             Choices::Default},
    {"UserSpecificWritesNothing",     3, 0, {},             std::nullopt},
    {"OutOfRangeWritesNothing",       7, 0, {},             std::nullopt},
};
// clang-format on

class PostEdit : public CommErrorProcedures, public ::testing::WithParamInterface<PostEditCase> {};

// Settings 0 and 2 write their general flags only when the setting differs from the saved one, yet
// still write every choice; 1 writes the choices only; 3 and the out-of-range 7 write nothing. A
// message and saveValues follow in every case.
TEST_P(PostEdit, ChoicesFollowTheSetting) {
    const PostEditCase& c = GetParam();
    set(Id::CommErrorSetting, CDDCommonVariant(c.setting));
    set(Id::CommErrorSettingSav, CDDCommonVariant(c.saved));
    host().script.abortAtCheck = 1;
    EXPECT_EQ(run(Id::post_edit_CommErrorSetting), 0);

    Calls expected = c.generalWrites;
    if (c.written) {
        const Calls choicesWritten = choiceWrites(*c.written);
        expected.insert(expected.end(), choicesWritten.begin(), choicesWritten.end());
    }
    EXPECT_EQ(writes(), expected);
    // With the default script, the value text is the number itself, followed by one blank.
    EXPECT_EQ(message(), "CommErrorSetting = " + std::to_string(c.setting) + " ");
    const Calls inner = statements();
    ASSERT_GE(inner.size(), 2u);
    // The message comes right before the final saveValues.
    EXPECT_EQ(inner[inner.size() - 2].op, "displayMessageNoWait");
    EXPECT_EQ(inner.back(), (Call{"saveValues", ""}));
    // The message is shown without locals and without an abort check.
    EXPECT_TRUE(callsOf("setMethodLocals").empty());
    EXPECT_TRUE(callsOf("isAbortPending").empty());
}

INSTANTIATE_TEST_SUITE_P(CommError, PostEdit, ::testing::ValuesIn(kPostEditCases),
                         [](const auto& info) { return std::string(info.param.title); });

// Setting 0 against saved 1 is a change, so the flag is written before the all-ignore choices.
TEST_F(CommErrorProcedures, PostEditReadsInTheProceduresOrder) {
    set(Id::CommErrorSetting, CDDCommonVariant(0));
    set(Id::CommErrorSettingSav, CDDCommonVariant(1));
    run(Id::post_edit_CommErrorSetting);
    Calls expected = {{"getIntValue", "CommErrorSetting"},
                      {"getValueText", "0"},
                      {"getIntValue", "CommErrorSetting"},
                      {"getIntValue", "CommErrorSetting"},
                      {"getIntValue", "CommErrorSettingSav"},
                      {"putLongValue", "CommError_ShowIgnoredErrors=1"}};
    const Calls choicesWritten = choiceWrites(Choices::AllIgnore);
    expected.insert(expected.end(), choicesWritten.begin(), choicesWritten.end());
    expected.push_back({"displayMessageNoWait", "CommErrorSetting = 0  flags=0"});
    expected.push_back({"saveValues", ""});
    EXPECT_EQ(statements(), expected);
}

struct MessageCase {
    const char* title;
    std::string valueText;
    std::string message;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.title; }

// The prefix "CommErrorSetting = " is 19 characters: 19 + 491 + 1 blank makes 511, which fits;
// with 492 characters the text alone reaches 511 and the blank is dropped; 600 characters are cut
// to 492.
const MessageCase kMessageCases[] = {
    {"EmptyValueText", "", "CommErrorSetting =  "},
    {"HostText", "Default Handling", "CommErrorSetting = Default Handling "},
    {"FitsExactly", std::string(491, 'x'), "CommErrorSetting = " + std::string(491, 'x') + " "},
    {"ClosingBlankFallsAway", std::string(492, 'x'), "CommErrorSetting = " + std::string(492, 'x')},
    {"CutAt511", std::string(600, 'x'), "CommErrorSetting = " + std::string(492, 'x')},
};

class PostEditMessage : public CommErrorProcedures, public ::testing::WithParamInterface<MessageCase> {};

// Setting 3 writes nothing, yet the message is still built and shown.
TEST_P(PostEditMessage, HoldsAtMost511Characters) {
    set(Id::CommErrorSetting, CDDCommonVariant(3));
    host().script.valueText = GetParam().valueText;
    run(Id::post_edit_CommErrorSetting);
    EXPECT_EQ(message(), GetParam().message);
    EXPECT_LE(message().size(), 511u);
}

INSTANTIATE_TEST_SUITE_P(CommError, PostEditMessage, ::testing::ValuesIn(kMessageCases),
                         [](const auto& info) { return std::string(info.param.title); });

TEST_F(CommErrorProcedures, EditOfOneSettingRunsPreThenPost) {
    // Stored 1 while every choice ignores: the pre-edit derives 0 and saves 1; after the user
    // picks 0 the post-edit sees the change and shows ignored errors again.
    set(Id::CommErrorSetting, CDDCommonVariant(1));
    setChoices(Choices::AllIgnore);
    run(Id::pre_edit_CommErrorSetting);
    EXPECT_EQ(stored(Id::CommErrorSettingSav).getInt(), 1);
    EXPECT_EQ(stored(Id::CommErrorSetting).getInt(), 0);
    set(Id::CommError_ShowIgnoredErrors, CDDCommonVariant(0));
    run(Id::post_edit_CommErrorSetting);
    EXPECT_EQ(stored(Id::CommError_ShowIgnoredErrors).getInt(), 1);
    // The post-edit stores 0 in every choice, the all-ignore pattern for setting 0.
    for (Id c : choices()) EXPECT_EQ(stored(c).getInt(), 0);
}

}  // namespace
}  // namespace hostitems
