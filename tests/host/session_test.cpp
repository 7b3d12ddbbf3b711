// The reference tool's session over a small stand-in module: start values, defaults that
// depend on other values, settings checked before they are stored.
#include "session.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>

#include "test_names.h"

namespace {

using dtmhost::BadInput;
using dtmhost::Session;
using K = CDDCommonVariant::Kind;

// Items of the stand-in module. Defaults: speed 2.5; limit twice speed's current value;
// loop its own current value plus one; name none. The menu is valid while speed < 10.
enum : DDLong { kSpeed = 1, kLimit, kLoop, kName, kMenu, kCommand };

// Stands in for a real module. buildCatalogue registers four variables, one menu and one command
// through the host's definition container. The variable overload of calculateAttributes gives each
// variable a fresh type, with defaults worked out by reading other variables back through the
// host. attachHost must come before buildCatalogue or any calculation, because each of them
// dereferences host_.
class StandInModule final : public AttributeCalculationBase {
public:
    // Every later call that touches the definition container goes through this pointer.
    void attachHost(HostContext* host) override { host_ = host; }
    bool isReady() override { return true; }
    void detachHost() override { host_ = nullptr; }
    // The ids registered here are the enum values 1 to 6, so id 7 and above are outside the
    // catalogue (see UnknownItemsAreBadInput).
    void buildCatalogue() override {
        variable(kSpeed, "speed", ddVariableTypeFloat);
        variable(kLimit, "limit", ddVariableTypeInteger);
        variable(kLoop, "loop", ddVariableTypeInteger);
        variable(kName, "name", ddVariableTypeString);
        // The menu and command are registered with only a definition. Their calculateAttributes
        // overloads below return them unchanged.
        CDDMenu menu(CDDDefinition(kMenu, CStrPP("menu"), ddObjectKindMenu));
        host_->getDefinitionContainer()->registerPrototype(&menu);
        CDDCommand command(CDDDefinition(kCommand, CStrPP("command"), ddObjectKindCommand));
        host_->getDefinitionContainer()->registerPrototype(&command);
    }

    // Builds a new type with the variable's own type code, so the registered kind (float, integer,
    // string) is kept. It then puts a default only for speed, limit and loop. name gets no
    // default, and the tests read it as the type's zero: an empty string.
    CDDVariable* calculateAttributes(DDLong, CDDVariable* v) override {
        const DDLong id = v->getDefinition().getID();
        auto* type = new CDDType(v->getTypeInfo()->getCode());
        if (id == kSpeed) type->putDefaultValue(CDDCommonVariant(2.5f));
        // Reads speed through the host at calculation time, so the default follows whatever is
        // stored. With nothing stored, speed is 2.5 and limit is 5.0. After speed=4, limit is 8.0.
        if (id == kLimit) type->putDefaultValue(read("speed") * CDDCommonVariant(2));
        // loop reads its own value while its default is being calculated. The inner read answers
        // the integer zero, so the default comes out as 0 + 1 = 1, of kind Int.
        if (id == kLoop) type->putDefaultValue(read("loop") + CDDCommonVariant(1));
        v->setTypeInfo(type);
        v->putAttributesAvailable(true);
        return v;
    }
    // With the default speed of 2.5 the menu is valid. After speed=12.5 it is not, because the
    // comparison is against 10.
    bool calcMenuValidity(DDLong, CDDMenu*) override { return read("speed") < CDDCommonVariant(10); }
    bool calcVariableValidity(DDLong, CDDVariable*) override { return true; }
    // Methods are reported invalid and executeMethod answers -1. The catalogue built above
    // registers no method.
    bool calcMethodValidity(DDLong, CDDMethod*) override { return false; }
    DDLong executeMethod(DDLong, CDDMethod*, DDLong, bool) override { return -1; }

    // None of these kinds carries a calculated attribute here; each overload hands back the object
    // it was given.
    CDDCommand* calculateAttributes(DDLong, CDDCommand* o) override { return o; }
    CDDMenu* calculateAttributes(DDLong, CDDMenu* o) override { return o; }
    CDDEditDisplay* calculateAttributes(DDLong, CDDEditDisplay* o) override { return o; }
    CDDMethod* calculateAttributes(DDLong, CDDMethod* o) override { return o; }
    CDDRefresh* calculateAttributes(DDLong, CDDRefresh* o) override { return o; }
    CDDUnit* calculateAttributes(DDLong, CDDUnit* o) override { return o; }
    CDDWriteAsOne* calculateAttributes(DDLong, CDDWriteAsOne* o) override { return o; }
    CDDArray* calculateAttributes(DDLong, CDDArray* o) override { return o; }
    CDDCollection* calculateAttributes(DDLong, CDDCollection* o) override { return o; }
    CDDItemArray* calculateAttributes(DDLong, CDDItemArray* o) override { return o; }
    CDDConnection* calculateAttributes(DDLong, CDDConnection* o) override { return o; }
    CDDBlock* calculateAttributes(DDLong, CDDBlock* o) override { return o; }
    CDDRecord* calculateAttributes(DDLong, CDDRecord* o) override { return o; }
    CDDVariableList* calculateAttributes(DDLong, CDDVariableList* o) override { return o; }
    CDDResponseCodes* calculateAttributes(DDLong, CDDResponseCodes* o) override { return o; }
    CDDObject* calculateAttributes(DDLong, CDDObject* o) override { return o; }
    CDDPersistent* calculateAttributes(DDLong, CDDPersistent* o) override { return o; }

private:
    // Registers a variable prototype carrying a bare type of the given variable type, with no
    // default. The defaults are added only later, in calculateAttributes.
    void variable(DDLong id, const char* name, enumDDVariableType type) {
        CDDVariable v(CDDDefinition(id, CStrPP(name), ddObjectKindVariable));
        v.setTypeInfo(new CDDType(type));
        host_->getDefinitionContainer()->registerPrototype(&v);
    }
    // Only speed and loop can be looked up by name. Any other name makes ids.at throw
    // std::out_of_range. The unique_ptr deletes the variant the container returns once it has been
    // copied into the result.
    CDDCommonVariant read(const char* name) {
        static const std::map<std::string, DDLong> ids = {{"speed", kSpeed}, {"loop", kLoop}};
        std::unique_ptr<CDDCommonVariant> v(host_->getDefinitionContainer()->getVariableValue(
            0, CDDDefinition(ids.at(name), CStrPP(name), ddObjectKindVariable)));
        return *v;
    }

    // Stays null until attachHost is called, and detachHost sets it back to null.
    HostContext* host_ = nullptr;
};

// Each test gets a new Session wrapped around a new StandInModule, so nothing that is stored or
// recorded in the transcript carries over between tests.
class ToolSession : public testing::Test {
protected:
    Session session{std::make_unique<StandInModule>()};

    // Reads a variable the way the tool does, through the host, by id and name. The returned
    // pointer is owned here and freed after it has been copied.
    CDDCommonVariant read(DDLong id, const char* name) {
        std::unique_ptr<CDDCommonVariant> v(session.host().getVariableValue(0, CDDDefinition(id, CStrPP(name), ddObjectKindVariable)));
        return *v;
    }
};

TEST_F(ToolSession, NeverSetVariablesReadAsTheirCalculatedDefault) {
    const CDDCommonVariant speed = read(kSpeed, "speed");
    EXPECT_EQ(speed.kind(), K::Float);
    EXPECT_EQ(speed.getFloat(), 2.5f);
    // 2.5 × 2 = 5.0, read as a double.
    EXPECT_EQ(read(kLimit, "limit").getDouble(), 5.0);
    // Without a default: the type's zero.
    EXPECT_EQ(read(kName, "name").kind(), K::String);
    EXPECT_EQ(read(kName, "name").getString().str(), "");
}

TEST_F(ToolSession, DefaultsFollowTheValuesTheyDependOn) {
    // The stored speed of 4 is picked up by limit's default: 4 × 2 = 8.0. A value stored for limit
    // itself then takes precedence over the default and reads back as the integer 3.
    session.applySettings({"speed=4"});
    EXPECT_EQ(read(kLimit, "limit").getDouble(), 8.0);
    session.applySettings({"limit=3"});
    EXPECT_EQ(read(kLimit, "limit").getInt(), 3);
}

TEST_F(ToolSession, DefaultThatReadsItselfEndsWithTheFallback) {
    // The inner read finds the default in progress and answers the integer zero.
    const CDDCommonVariant loop = read(kLoop, "loop");
    EXPECT_EQ(loop.kind(), K::Int);
    EXPECT_EQ(loop.getInt(), 1);
}

// Id 99 is not in the catalogue, yet the read still answers, with the integer zero.
TEST_F(ToolSession, VariableOutsideTheCatalogueReadsZero) {
    const CDDCommonVariant ghost = read(99, "ghost");
    EXPECT_EQ(ghost.kind(), K::Int);
    EXPECT_EQ(ghost.getInt(), 0);
}

// The limit default reads speed internally, but only the outer read appears in the transcript.
// Calculations that defaults trigger are not recorded.
TEST_F(ToolSession, DefaultCalculationsStayOutOfTheTranscript) {
    session.host().transcript.clear();
    read(kLimit, "limit");
    EXPECT_EQ(session.host().transcript, (std::vector<refhost::Call>{{"getVariableValue", "limit"}}));
}

// The first check passes because the default speed is 2.5. After speed=12.5 the menu calculation
// fetches the container and reads speed, and the transcript shows exactly those two calls. A
// command has no validity, so asking for one is BadInput.
TEST_F(ToolSession, ValidityReadsThroughTheHost) {
    EXPECT_TRUE(session.validity(kMenu));
    session.applySettings({"speed=12.5"});
    session.host().transcript.clear();
    EXPECT_FALSE(session.validity(kMenu));
    EXPECT_EQ(session.host().transcript,
              (std::vector<refhost::Call>{{"getDefinitionContainer", ""}, {"getVariableValue", "speed"}}));
    EXPECT_THROW(session.validity(kCommand), BadInput);
}

// resolveItem accepts a name ("limit") or an id given in decimal ("5" is kMenu). Commands get no
// "valid" key at all, rather than a false one.
TEST_F(ToolSession, ItemJsonCalculatesAFreshObject) {
    const dtmhost::Json limit = session.itemJson(session.resolveItem("limit"));
    EXPECT_EQ(limit["calculated"], true);
    EXPECT_EQ(limit["valid"], true);
    EXPECT_EQ(limit["type"]["default"], 5.0);
    const dtmhost::Json menu = session.itemJson(session.resolveItem("5"));
    EXPECT_EQ(menu["name"], "menu");
    EXPECT_EQ(menu["valid"], true);
    EXPECT_FALSE(session.itemJson(kCommand).contains("valid"));
}

// Refused: empty text, id 0, id 7 (past kCommand), a negative id, a name prefix, a name with a
// trailing blank, and digits followed by letters.
TEST_F(ToolSession, UnknownItemsAreBadInput) {
    for (const char* item : {"", "0", "7", "-1", "spee", "speed ", "1x"}) EXPECT_THROW(session.resolveItem(item), BadInput) << item;
}

struct SettingCase {
    const char* name;
    const char* setting;
    const char* variable;
    K kind;
    // Compared against the text of the stored value, so for example "limit=0x10" must be stored as
    // 16.
    std::string text;  // the stored value's text
};

// Makes a failing case print its setting instead of the raw bytes of the struct.
void PrintTo(const SettingCase& c, std::ostream* os) { *os << c.setting; }

class ToolSettings : public ToolSession, public testing::WithParamInterface<SettingCase> {};

// limit is 32 bits wide. "4294967295" is accepted as an unsigned 32-bit value and stored as the
// Int -1, while "-2147483648" is kept as it is.
TEST_P(ToolSettings, StoresTheValueInTheVariablesKind) {
    const SettingCase& c = GetParam();
    session.applySettings({c.setting});
    const auto stored = session.host().storedValue(c.variable);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->kind(), c.kind);
    EXPECT_EQ(stored->getString().str(), c.text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ToolSettings, testing::Values(
    SettingCase{"FloatFraction",       "speed=1.5", "speed", K::Float, "1.5"},
    SettingCase{"FloatNegative",       "speed=-3", "speed", K::Float, "-3"},
    SettingCase{"IntHex",              "limit=0x10", "limit", K::Int, "16"},
    SettingCase{"IntLowest",           "limit=-2147483648", "limit", K::Int, "-2147483648"},
    SettingCase{"IntUnsignedHighest",  "limit=4294967295", "limit", K::Int, "-1"},
    SettingCase{"StringEmpty",         "name=", "name", K::String, ""},
    SettingCase{"StringWithEquals",    "name=a=b", "name", K::String, "a=b"},
    SettingCase{"StringFromUtf8",      "name=Gr\xC3\xBC\xC3\x9F" "e", "name", K::String, "Gr\xFC\xDF" "e"}),
    testsupport::caseName);
// clang-format on

struct BadSettingCase {
    // Used only through testsupport::caseName, to name the case.
    const char* name;
    const char* setting;
};

void PrintTo(const BadSettingCase& c, std::ostream* os) { *os << c.setting; }

class ToolBadSettings : public ToolSession, public testing::WithParamInterface<BadSettingCase> {};

// A good setting comes first and a bad one second. Because the store must stay empty, every
// setting has to be checked before any of them is stored.
TEST_P(ToolBadSettings, AreRefusedBeforeAnyIsStored) {
    EXPECT_THROW(session.applySettings({"speed=7", GetParam().setting}), BadInput);
    EXPECT_TRUE(session.host().values().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ToolBadSettings, testing::Values(
    BadSettingCase{"NoEquals",            "speed"},
    BadSettingCase{"NoName",              "=1"},
    BadSettingCase{"FloatEmpty",          "speed="},
    BadSettingCase{"FloatWord",           "speed=fast"},
    BadSettingCase{"FloatLeadingBlank",   "speed= 1"},
    BadSettingCase{"FloatBeyondItsRange", "speed=1e39"},
    BadSettingCase{"FloatNotANumber",     "speed=nan"},
    BadSettingCase{"IntFraction",         "limit=1.5"},
    BadSettingCase{"IntEmpty",            "limit="},
    BadSettingCase{"IntAbove32Bits",      "limit=4294967296"},
    BadSettingCase{"IntBelow32Bits",      "limit=-2147483649"},
    BadSettingCase{"IntHexWithoutDigits", "limit=0x"},
    BadSettingCase{"StringOutsideLatin1", "name=\xE2\x82\xAC"},
    BadSettingCase{"Menu",                "menu=1"},
    BadSettingCase{"Command",             "command=1"},
    BadSettingCase{"UnknownName",         "nothing=1"}),
    testsupport::caseName);
// clang-format on

// A float value is taken as it rounds to a float: anything that rounds to a finite one, the
// largest among them as the tool prints it, and nothing that would turn into infinity or 0.
struct FloatSettingCase {
    const char* name;
    const char* value;
    float stored;
    // Exactly one of stored and refusal is used per case. stored is 0 whenever refusal is set.
    const char* refusal;  // none where the value is stored
};

void PrintTo(const FloatSettingCase& c, std::ostream* os) { *os << c.value; }

class ToolFloatSettings : public ToolSession, public testing::WithParamInterface<FloatSettingCase> {};

// A refused value must throw BadInput with the exact message "--set speed=VALUE: reason" and must
// leave the store empty. An accepted one must be stored as a Float equal, bit for bit, to the
// expected float.
TEST_P(ToolFloatSettings, StoreTheNearestFloatOrSayWhyNot) {
    const FloatSettingCase& c = GetParam();
    const std::string setting = std::string("speed=") + c.value;
    if (c.refusal) {
        try {
            session.applySettings({setting});
            ADD_FAILURE() << "accepted";
        } catch (const BadInput& e) {
            EXPECT_EQ(e.what(), "--set " + setting + ": " + c.refusal);
        }
        EXPECT_TRUE(session.host().values().empty());
        return;
    }
    session.applySettings({setting});
    const auto stored = session.host().storedValue("speed");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->kind(), K::Float);
    // Bit for bit: -0 stays negative.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(stored->getFloat()), std::bit_cast<std::uint32_t>(c.stored));
}

// The largest finite float is 3.4028235e+38. The halfway point to 2^128 is
// 340282356779733661637539395458142568448. Round-to-nearest-even takes that exact value up to
// 2^128, which is infinity, so it is refused, while anything just below it rounds down to the
// largest float.
constexpr float kLargest = std::numeric_limits<float>::max();
// The smallest subnormal is about 1.4e-45, and half of it is about 7.006e-46. So "8e-46" rounds up
// to it, while "-7e-46" rounds to -0 and is refused as too near 0.
constexpr float kSmallest = std::numeric_limits<float>::denorm_min();
// "1.00000005960464477539062501" lies just above the midpoint between 1 and the next float up, so
// rounding straight to a float gives 1.00000012. Rounding first to a double would land exactly on
// the midpoint and then tie to 1.
constexpr const char* kBeyond = "a float variable takes -3.4028235e+38 to 3.4028235e+38";
constexpr const char* kNearZero = "too near 0 for a float variable, which would hold 0";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ToolFloatSettings, testing::Values(
    FloatSettingCase{"Largest",                "3.4028235e+38", kLargest, nullptr},
    FloatSettingCase{"LowestNegative",         "-3.4028235e+38", -kLargest, nullptr},
    FloatSettingCase{"RoundsDownToTheLargest", "3.40282356e+38", kLargest, nullptr},
    FloatSettingCase{"LargestInHex",           "0x1.fffffep127", kLargest, nullptr},
    FloatSettingCase{"Subnormal",              "1e-40", 1e-40f, nullptr},
    FloatSettingCase{"RoundsUpToTheSmallest",  "8e-46", kSmallest, nullptr},
    FloatSettingCase{"NegativeZero",           "-0", -0.0f, nullptr},
    FloatSettingCase{"ZeroWithAHugeExponent",  "0e-999", 0.0f, nullptr},
    FloatSettingCase{"JustBelowTheMidpoint",   "3.4028235677973366e+38", kLargest, nullptr},
    FloatSettingCase{"RoundedOnce",            "1.00000005960464477539062501", 1.00000012f, nullptr},
    FloatSettingCase{"AtTheMidpoint",          "340282356779733661637539395458142568448", 0, kBeyond},
    FloatSettingCase{"JustAboveTheMidpoint",   "3.4028235677973367e+38", 0, kBeyond},
    FloatSettingCase{"NegativeBeyond",         "-1e39", 0, kBeyond},
    FloatSettingCase{"BeyondADouble",          "1e309", 0, kBeyond},
    FloatSettingCase{"BeyondInHex",            "0x1p128", 0, kBeyond},
    FloatSettingCase{"TooNearZero",            "1e-50", 0, kNearZero},
    FloatSettingCase{"NegativeTooNearZero",    "-7e-46", 0, kNearZero},
    FloatSettingCase{"TooNearZeroForADouble",  "1e-400", 0, kNearZero},
    FloatSettingCase{"TooNearZeroInHex",       "0x1p-200", 0, kNearZero},
    FloatSettingCase{"Infinity",               "inf", 0, "a float variable needs a number"},
    FloatSettingCase{"NotANumber",             "nan", 0, "a float variable needs a number"}),
    testsupport::caseName);
// clang-format on

}  // namespace
