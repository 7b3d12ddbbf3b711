// The transducer's configuration procedures: attributes, the host calls of each run, aborts
// at each check and runs with the abort suppressed.
#include "../items_host/host_items_fixture.h"
#include "test_names.h"

namespace transducer_config {
namespace {

using dtm::Id;
using hostitems::HostItemsTest;
using refhost::Call;
using testsupport::Calls;
using testsupport::nameOf;

// A float as the host records it.
std::string text(float x) { return CDDCommonVariant(x).getString().str(); }

// ---- Attributes ----

struct MethodCase {
    // The method item whose calculated attributes the case checks.
    Id id;
    // The label expected from the item; most procedures carry an empty one, only the access-code
    // entry has a text.
    std::string label;
    // The access type the calculated method must report, online or offline per procedure.
    enumDDAccessType access;
};

// GoogleTest calls PrintTo to show a parameter, so a failing instance shows the method's name
// instead of the struct's bytes.
void PrintTo(const MethodCase& c, std::ostream* os) { *os << nameOf(c.id); }

// clang-format off
const MethodCase kMethodCases[] = {
    {Id::trans1_system_reset_post_edit, "", ddAccessTypeOnline},
    {Id::method_sync__nominal_diameter__with__nominal_size, "", ddAccessTypeOffline},
    {Id::method_calculate_ref_density_range_with_value, "", ddAccessTypeOffline},
    {Id::method_calculate_ref_density_range, "", ddAccessTypeOffline},
    {Id::method_read_trans1_service_testpoint_assign, "", ddAccessTypeOffline},
    {Id::method_read_trans1_density_adjust_assign, "", ddAccessTypeOffline},
    {Id::method_read_trans1_restore_origin, "", ddAccessTypeOffline},
    {Id::enter_access_code, "Set Access Code", ddAccessTypeOnline},
    {Id::meth_pre_read_status_access, "", ddAccessTypeOnline},
    {Id::method_integer_sync__func2_TOT_channel_new_WITH_func2_TOT_channel, "", ddAccessTypeOffline},
    {Id::method_integer_sync__func4_TOT_channel_new_WITH_func4_TOT_channel, "", ddAccessTypeOffline},
};
// clang-format on

class MethodAttributes : public HostItemsTest, public ::testing::WithParamInterface<MethodCase> {};

// Attributes of these procedures are constants: besides the expected label, access, class bit and
// validity, the empty transcript shows that calculating them never asks the host for a value.
TEST_P(MethodAttributes, MatchTheItemAndAreAlwaysValid) {
    const MethodCase& c = GetParam();
    CDDMethod method(def(c.id));
    // Context 0 is passed here; no reads follow, so the context never shows up in the transcript.
    ac().calculateAttributes(0, &method);
    ASSERT_TRUE(method.getAttributesAvailable());
    EXPECT_EQ(method.label()->str(), c.label);
    EXPECT_FALSE(method.help().has_value());
    // The class mask must be exactly this single bit, with no other bit set.
    EXPECT_EQ(method.classBits().mask(), 1u << 14);
    EXPECT_EQ(method.access(), c.access);
    EXPECT_EQ(method.validity(), true);
    EXPECT_TRUE(host().transcript.empty());
}

// One instance per row of kMethodCases, named through testsupport::printedName.
INSTANTIATE_TEST_SUITE_P(Config, MethodAttributes, ::testing::ValuesIn(kMethodCases), testsupport::printedName);

// Validity of the private-code entry depends on the access level read from the host: levels 1 and
// 2 make it valid, 0 and 3 do not.
TEST_F(HostItemsTest, PrivateCodeEntryIsValidAtCustomerOrServiceLevel) {
    for (auto [level, valid] : {std::pair{0, false}, std::pair{1, true}, std::pair{2, true}, std::pair{3, false}}) {
        set(Id::trans1_status_access, level);
        // Calculated in context 6, which every recorded read must carry.
        auto method = calc<CDDMethod>(Id::enter_private_code, 6);
        EXPECT_EQ(method->label()->str(), "Set Private Code");
        EXPECT_EQ(method->access(), ddAccessTypeOnline);
        EXPECT_EQ(method->validity(), valid) << level;
        // The reads show the condition short-circuits: level 1 satisfies the first comparison
        // after one read, while every other level fails it and the level is read a second time for
        // the next comparison.
        const std::vector<Id> reads = level == 1 ? std::vector<Id>{Id::trans1_status_access}
                                                 : std::vector<Id>{Id::trans1_status_access, Id::trans1_status_access};
        EXPECT_EQ(host().transcript, testsupport::readsOf(reads, 6));
    }
}

// ---- Access codes ----

class AccessCode : public HostItemsTest {
protected:
    // Preloads the private code, the entry and level 1, runs the access-code procedure, checks
    // that the entry was moved into trans1_access_code and the local entry cleared to 0, and
    // returns the level the procedure wrote.
    int levelAfterEntering(int entered, int privateCode) {
        set(Id::trans1_define_private_code, privateCode);
        set(Id::local_access_code, entered);
        set(Id::trans1_status_access, 1);
        // Return 0 means the run ended without abort; the level check comes afterwards.
        EXPECT_EQ(run(Id::enter_access_code), 0);
        EXPECT_EQ(stored(Id::local_access_code).getInt(), 0);
        EXPECT_EQ(stored(Id::trans1_access_code).getInt(), entered);
        return stored(Id::trans1_status_access).getInt();
    }
};

TEST_F(AccessCode, LevelFollowsTheEnteredCode) {
    struct Case {
        int entered, privateCode, level;
    };
    // Worked cases: 8017 against private code 80 gives 2, but 8017 against 8017 gives 1 because
    // the private code is compared first; an entry of 0 only opens when the private code is 0 as
    // well, and -8017 does not count as 8017.
    const Case cases[] = {
        {80, 80, 1},      // the private code
        {8017, 80, 2},    // the service code
        {8017, 8017, 1},  // the private code wins over the service code
        {81, 80, 0},      // wrong
        {0, 80, 0},       // an empty entry
        {0, 0, 1},
        {-8017, 80, 0},
    };
    for (const Case& c : cases) {
        // The trace names the entered and private codes, so a failing row is identifiable inside
        // the loop.
        SCOPED_TRACE(std::to_string(c.entered) + " with " + std::to_string(c.privateCode));
        EXPECT_EQ(levelAfterEntering(c.entered, c.privateCode), c.level);
    }
}

// Expected order of one run: read the device's private code, check for abort, take the entry,
// store it as trans1_access_code, clear the entry, read both codes back, write the level and save.
// With 8017 against 44 the level written is 2.
const Calls kEnterAccessCode = {
    {"sendReadCommand", "read_trans1_define_private_code"},
    {"isAbortPending", "false"},
    {"getIntValue", "local_access_code"},
    {"putIntValue", "trans1_access_code=8017"},
    {"putIntValue", "local_access_code=0"},
    {"getIntValue", "trans1_access_code"},
    {"getIntValue", "trans1_define_private_code"},
    {"putIntValue", "trans1_status_access=2"},
    {"saveValues", ""},
};

// The private code is read from the device before any comparison; framed wraps the statements with
// the frame built from the same two arguments given to run.
TEST_F(AccessCode, ReadsThePrivateCodeBeforeComparing) {
    set(Id::local_access_code, 8017);
    set(Id::trans1_define_private_code, 44);
    // Arguments 3 and 9 only have to reappear unchanged in the framed transcript.
    EXPECT_EQ(run(Id::enter_access_code, 3, 9), 0);
    EXPECT_EQ(host().transcript, framed(Id::enter_access_code, kEnterAccessCode, 3, 9));
}

TEST_F(AccessCode, AbortAfterTheReadChangesNothing) {
    set(Id::local_access_code, 8017);
    set(Id::trans1_status_access, 1);
    // The first isAbortPending call is answered true, which is the check right after the device
    // read.
    host().script.abortAtCheck = 1;
    EXPECT_EQ(run(Id::enter_access_code), -2);
    // After an abort at that check the procedure ends at once: the run puts -2 as its result and
    // none of the later gets, puts or saves happen.
    EXPECT_EQ(statements(), (Calls{{"sendReadCommand", "read_trans1_define_private_code"},
                                   {"isAbortPending", "true"},
                                   {"abortMethod", "0"},
                                   {"putMethodResult", "-2"}}));
    EXPECT_EQ(stored(Id::local_access_code).getInt(), 8017);
    EXPECT_EQ(stored(Id::trans1_status_access).getInt(), 1);
    // trans1_access_code was never put, so the host holds no value for it at all.
    EXPECT_FALSE(host().storedValue("trans1_access_code").has_value());
}

// With the fourth run argument true the pending abort is reported but ignored, and the run
// continues through the same calls as an undisturbed run.
TEST_F(AccessCode, SuppressedAbortGoesOn) {
    set(Id::local_access_code, 8017);
    set(Id::trans1_define_private_code, 44);
    host().script.abortAtCheck = 1;
    EXPECT_EQ(run(Id::enter_access_code, 0, 0, true), 0);
    Calls expected = kEnterAccessCode;
    // Only the answer of the abort check differs from the normal sequence.
    expected[1] = {"isAbortPending", "true"};
    EXPECT_EQ(statements(), expected);
}

// The new private code 57 is put both as the device's private code and as the access code before
// the write command; only after the abort check is the entry cleared and the values saved.
const Calls kEnterPrivateCode = {
    {"getIntValue", "local_define_private_code"},
    {"putIntValue", "trans1_define_private_code=57"},
    {"putIntValue", "trans1_access_code=57"},
    {"sendWriteCommand", "write_trans1_define_private_code"},
    {"isAbortPending", "false"},
    {"putIntValue", "local_define_private_code=0"},
    {"saveValues", ""},
};

// Setting a new private code leaves the access level untouched: no put of trans1_status_access
// appears in kEnterPrivateCode.
TEST_F(AccessCode, NewPrivateCodeIsAlsoTheAccessCode) {
    set(Id::local_define_private_code, 57);
    set(Id::trans1_status_access, 2);
    EXPECT_EQ(run(Id::enter_private_code, 1, 2), 0);
    EXPECT_EQ(host().transcript, framed(Id::enter_private_code, kEnterPrivateCode, 1, 2));
    EXPECT_EQ(stored(Id::trans1_status_access).getInt(), 2);
}

// An abort after the write command keeps the two puts already made, but the entry is not cleared
// and nothing is saved.
TEST_F(AccessCode, AbortAfterTheWriteKeepsThePutCodes) {
    set(Id::local_define_private_code, 57);
    host().script.abortAtCheck = 1;
    EXPECT_EQ(run(Id::enter_private_code), -2);
    // The first four expected calls are the get, the two puts and the write command, all of which
    // precede the abort check.
    Calls expected(kEnterPrivateCode.begin(), kEnterPrivateCode.begin() + 4);
    expected.insert(expected.end(), {{"isAbortPending", "true"}, {"abortMethod", "0"}, {"putMethodResult", "-2"}});
    EXPECT_EQ(statements(), expected);
    EXPECT_EQ(stored(Id::trans1_define_private_code).getInt(), 57);
    EXPECT_EQ(stored(Id::local_define_private_code).getInt(), 57);

    // Clearing the transcript makes statements() cover the second run alone.
    host().transcript.clear();
    EXPECT_EQ(run(Id::enter_private_code, 0, 0, true), 0);
    // Suppressed, the run goes on to the end, and its last call is the save.
    EXPECT_EQ(statements().back(), (Call{"saveValues", ""}));
}

// ---- Procedures that send one command and nothing else ----

struct ReadCase {
    // The read procedure under test and the read command it must send.
    Id method, command;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << nameOf(c.method); }

class ReadFromDevice : public HostItemsTest, public ::testing::WithParamInterface<ReadCase> {};

// Each of these procedures sends its read command, checks once for abort and makes no other call
// inside the frame.
TEST_P(ReadFromDevice, SendsTheReadOnly) {
    EXPECT_EQ(run(GetParam().method, 4, 1), 0);
    EXPECT_EQ(host().transcript,
              framed(GetParam().method, {{"sendReadCommand", nameOf(GetParam().command)}, {"isAbortPending", "false"}}, 4, 1));
}

// An answered abort ends the run with -2; with suppression the run still returns 0 and stops right
// after the check, since the check is its last step anyway.
TEST_P(ReadFromDevice, AbortEndsTheRunUnlessSuppressed) {
    host().script.abortAtCheck = 1;
    EXPECT_EQ(run(GetParam().method), -2);
    EXPECT_EQ(statements(), (Calls{{"sendReadCommand", nameOf(GetParam().command)},
                                   {"isAbortPending", "true"},
                                   {"abortMethod", "0"},
                                   {"putMethodResult", "-2"}}));
    host().transcript.clear();
    EXPECT_EQ(run(GetParam().method, 0, 0, true), 0);
    EXPECT_EQ(statements(), (Calls{{"sendReadCommand", nameOf(GetParam().command)}, {"isAbortPending", "true"}}));
}

// Each procedure paired with the read command it sends.
INSTANTIATE_TEST_SUITE_P(
    Config, ReadFromDevice,
    ::testing::Values(ReadCase{Id::meth_pre_read_status_access, Id::read_trans1_status_access},
                      ReadCase{Id::method_read_trans1_service_testpoint_assign, Id::read_trans1_service_testpoint_assign},
                      ReadCase{Id::method_read_trans1_density_adjust_assign, Id::read_trans1_density_adjust_assign},
                      ReadCase{Id::method_read_trans1_restore_origin, Id::read_trans1_restore_origin}),
    testsupport::printedName);

// ---- System reset ----

const Calls kResetTo1 = {
    {"getIntValue", "trans1_system_reset"},
    {"putIntValue", "trans1_system_reset_device=1"},
    {"saveValues", ""},
    {"putIntValue", "trans1_system_reset=0"},
    {"saveValues", ""},
    {"sendWriteCommand", "write_trans1_system_reset"},
    {"isAbortPending", "false"},
};

// Choice 1 is copied to trans1_system_reset_device and saved, the host's choice is put back to 0
// and saved, and only then is the write command sent, so both puts happen before the device is
// asked.
TEST_F(HostItemsTest, SystemResetSendsTheChoiceAndReturnsToNoReset) {
    set(Id::trans1_system_reset, 1);
    EXPECT_EQ(run(Id::trans1_system_reset_post_edit, 2, 3), 0);
    EXPECT_EQ(host().transcript, framed(Id::trans1_system_reset_post_edit, kResetTo1, 2, 3));
    EXPECT_EQ(stored(Id::trans1_system_reset_device).getInt(), 1);
    EXPECT_EQ(stored(Id::trans1_system_reset).getInt(), 0);
}

// With choice 0 the procedure reads the choice and stops; nothing is put, saved or sent.
TEST_F(HostItemsTest, SystemResetWithoutAChoiceDoesNothing) {
    set(Id::trans1_system_reset, 0);
    EXPECT_EQ(run(Id::trans1_system_reset_post_edit), 0);
    EXPECT_EQ(statements(), (Calls{{"getIntValue", "trans1_system_reset"}}));
}

// The abort comes after the write, so the device choice 3, the reset of the host choice to 0 and
// both saves stay; the run puts -2 once.
TEST_F(HostItemsTest, SystemResetAbortAfterTheWriteKeepsBothPuts) {
    set(Id::trans1_system_reset, 3);
    host().script.abortAtCheck = 1;
    EXPECT_EQ(run(Id::trans1_system_reset_post_edit), -2);
    EXPECT_EQ(stored(Id::trans1_system_reset_device).getInt(), 3);
    EXPECT_EQ(stored(Id::trans1_system_reset).getInt(), 0);
    EXPECT_EQ(callsOf("saveValues").size(), 2u);
    EXPECT_EQ(callsOf("putMethodResult"), (Calls{{"putMethodResult", "-2"}}));
}

// ---- Nominal diameter to nominal size ----

TEST_F(HostItemsTest, NominalDiameterPutsItsSizeInTheChosenUnit) {
    // A unit code and a diameter code, with the nominal size expected to be put, or none when no
    // size is put.
    struct Case {
        int unit, code;
        std::optional<float> size;
    };
    // The same code gives different sizes per unit: code 11 yields 25 under unit 1013 and 1 under
    // unit 1019, code 0 yields 1 and 1/24. Codes 2, 21 and -1, and unit 1018, put nothing at all.
    const Case cases[] = {
        {1013, 11, 25.0f}, {1019, 11, 1.0f},         {1013, 0, 1.0f},      {1019, 0, 1.0f / 24.0f},
        {1019, 1, 1.0f / 12.0f}, {1013, 8, 15.0f},   {1013, 9, 15.0f},     {1019, 15, 1.5f},
        {1013, 20, 100.0f}, {1019, 6, 0.3125f},      {1013, 2, std::nullopt}, {1013, 21, std::nullopt},
        {1019, -1, std::nullopt}, {1018, 11, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unit) + " code " + std::to_string(c.code));
        // statements() would otherwise hold the calls of every earlier case.
        host().transcript.clear();
        set(Id::trans1_nominal_size_units, c.unit);
        set(Id::trans1_nominal_diameter, c.code);
        EXPECT_EQ(run(Id::method_sync__nominal_diameter__with__nominal_size), 0);
        Calls expected = {{"getIntValue", "trans1_nominal_size_units"}, {"getIntValue", "trans1_nominal_diameter"}};
        // text() formats the float as the host records it, so the expected put matches character
        // for character.
        if (c.size) expected.push_back({"putFloatValue", "trans1_nominal_size=" + text(*c.size)});
        EXPECT_EQ(statements(), expected);
        if (c.size) { EXPECT_EQ(stored(Id::trans1_nominal_size).getFloat(), *c.size); }
    }
}

// ---- Reference density band ----

struct BandCase {
    // Name used for the instance, printed by PrintTo.
    const char* name;
    // The density read from the host and the reference set point stored before the run.
    float density, setPoint;
    // The band limits the procedure must put: in the cases these are the density times 1.1 and
    // times 0.9 as floats.
    float upper, lower;
    // Whether the set point is found outside the band and replaced by the density.
    bool replaced;
};

void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }

class DensityBand : public HostItemsTest, public ::testing::WithParamInterface<BandCase> {
protected:
    // Builds the expected sequence: read the density, put both limits, read the set point, put the
    // density over it when replaced, then save.
    Calls expectedStatements(const BandCase& c) const {
        const auto f = text;
        Calls calls = {{"getFloatValue", "trans1_density"},
                       {"putFloatValue", "trans1_density_ref_upper_range_value=" + f(c.upper)},
                       {"putFloatValue", "trans1_density_ref_lower_range_value=" + f(c.lower)},
                       {"getFloatValue", "trans1_density_ref_value"}};
        if (c.replaced) calls.push_back({"putFloatValue", "trans1_density_ref_value=" + f(c.density)});
        calls.push_back({"saveValues", ""});
        return calls;
    }
    // Both values are stored as float variants, the kind the procedure reads.
    void setUpDevice(const BandCase& c) {
        set(Id::trans1_density, CDDCommonVariant(c.density));
        set(Id::trans1_density_ref_value, CDDCommonVariant(c.setPoint));
    }
};

// clang-format off
const BandCase kBandCases[] = {
    {"SetPointOnTheLowerBound", 1000.0f, 900.0f,  1100.0f, 900.0f, true},
    {"SetPointOnTheUpperBound", 1000.0f, 1100.0f, 1100.0f, 900.0f, true},
    {"SetPointInside",          1000.0f, 950.0f,  1100.0f, 900.0f, false},
    {"SetPointAtTheDensity",    1.0f,    1.0f,    1.10000002384f, 0.899999976f, false},
    {"ZeroDensity",             0.0f,    5.0f,    0.0f, 0.0f, true},
    {"NegativeDensity",         -1.0f,   -1.0f,   -1.10000002384f, -0.899999976f, true},  // every set point meets one test
};
// clang-format on

TEST_P(DensityBand, StoresTheBandAndReplacesASetPointOutsideIt) {
    const BandCase& c = GetParam();
    setUpDevice(c);
    // From the cases: density 1000 gives 1100 and 900; a set point on either bound is replaced, so
    // the bounds count as outside, while 950 is kept. Density 0 gives a band of 0 to 0 that
    // replaces 5, and density -1 gives an upper of -1.1 below a lower of -0.9, so -1 is replaced.
    EXPECT_EQ(run(Id::method_calculate_ref_density_range_with_value), 0);
    EXPECT_EQ(statements(), expectedStatements(c));
    EXPECT_EQ(stored(Id::trans1_density_ref_upper_range_value).getFloat(), c.upper);
    EXPECT_EQ(stored(Id::trans1_density_ref_lower_range_value).getFloat(), c.lower);
    // The stored set point is the density when replaced, the old set point otherwise.
    EXPECT_EQ(stored(Id::trans1_density_ref_value).getFloat(), c.replaced ? c.density : c.setPoint);
}

// The showing variant runs the same statements, then hands its locals to the host, then shows a
// message and checks for abort.
TEST_P(DensityBand, TheShowingVariantHandsOverItsLocalsBeforeTheMessage) {
    const BandCase& c = GetParam();
    setUpDevice(c);
    const auto f = text;
    Calls expected = expectedStatements(c);
    // density * 0.1 is computed in double and narrowed to float, e.g. 1000 gives 100;
    // f_trans1_density_ref_value holds the set point read before any replacement.
    expected.push_back({"setMethodLocals", "fDelta=" + f(static_cast<float>(c.density * 0.1)) + " f_trans1_density=" +
                                               f(c.density) + " f_limit1=" + f(c.upper) + " f_limit2=" + f(c.lower) +
                                               " f_trans1_density_ref_value=" + f(c.setPoint)});
    expected.push_back({"displayMessage", "In method flags=0"});
    expected.push_back({"isAbortPending", "false"});
    EXPECT_EQ(run(Id::method_calculate_ref_density_range), 0);
    EXPECT_EQ(statements(), expected);
}

INSTANTIATE_TEST_SUITE_P(Config, DensityBand, ::testing::ValuesIn(kBandCases), testsupport::caseName);

// Set point 1200 lies outside 1000's band of 900 to 1100, so it is replaced and saved before the
// message is shown; the abort comes at the check after the message.
TEST_F(HostItemsTest, DensityBandMessageCanBeAborted) {
    set(Id::trans1_density, CDDCommonVariant(1000.0f));
    set(Id::trans1_density_ref_value, CDDCommonVariant(1200.0f));
    host().script.abortAtCheck = 1;
    EXPECT_EQ(run(Id::method_calculate_ref_density_range), -2);
    // The tail is taken from the raw transcript, so it includes the closing endMethod with -2.
    const Calls tail(host().transcript.end() - 5, host().transcript.end());
    EXPECT_EQ(tail, (Calls{{"displayMessage", "In method flags=0"},
                           {"isAbortPending", "true"},
                           {"abortMethod", "0"},
                           {"putMethodResult", "-2"},
                           {"endMethod", "-2"}}));
    // What was put and saved before the message stays.
    EXPECT_EQ(stored(Id::trans1_density_ref_value).getFloat(), 1000.0f);
    // Exactly the one save before the message happened; the abort adds none.
    EXPECT_EQ(callsOf("saveValues").size(), 1u);

    host().transcript.clear();
    EXPECT_EQ(run(Id::method_calculate_ref_density_range, 0, 0, true), 0);
    // Suppressed, the run ends with the abort check answered true and nothing after it.
    EXPECT_EQ(statements().back(), (Call{"isAbortPending", "true"}));
}

// ---- Totalizer channels ----

TEST_F(HostItemsTest, ChannelSynchronisationCopiesTheActionValue) {
    struct Case {
        Id method, target;
    };
    for (const Case& c : {Case{Id::method_integer_sync__func2_TOT_channel_new_WITH_func2_TOT_channel, Id::func2_TOT_channel},
                          Case{Id::method_integer_sync__func3_TOT_channel_new_WITH_func3_TOT_channel, Id::func3_TOT_channel},
                          Case{Id::method_integer_sync__func4_TOT_channel_new_WITH_func4_TOT_channel, Id::func4_TOT_channel}}) {
        host().transcript.clear();
        // Each procedure takes the action value 277 and puts it into its own channel variable.
        host().script.actionValue = 277;
        host().script.abortAtCheck = 1;  // nothing asks
        // The run returns 0 despite abortAtCheck, since the procedure never calls isAbortPending.
        EXPECT_EQ(run(c.method), 0);
        EXPECT_EQ(statements(), (Calls{{"getActionIntValue", ""},
                                       {"putIntValue", nameOf(c.target) + "=277"},
                                       {"saveValues", ""}}));
        EXPECT_EQ(stored(c.target).getInt(), 277);
    }
}

}  // namespace
}  // namespace transducer_config
