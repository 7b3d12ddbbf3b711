// Variables the module calculates with another type than it registers: the reference tool's
// session types their values as calculated, from --set through a write to the read back.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "frame/attribute_calculation.h"
#include "session.h"
#include "test_names.h"

namespace {

using dtm::Id;
using K = CDDCommonVariant::Kind;

// One variable per registered -> calculated pair.
struct TypePairCase {
    const char* name;
    Id variable;
    const char* text;  // as --set gives it
    K kind;            // of the value never set, set, and read back
    const char* stored;
    std::optional<Id> write;  // none: the variable is read only, the device is preset instead
    Id read;
    std::string readBack;
};

void PrintTo(const TypePairCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const TypePairCase kTypePairs[] = {
    {"UnsignedAsString", Id::func2_TOT_tag_desc, "ABC", K::String, "ABC",
     Id::write_func2_TOT_tag_desc, Id::read_func2_TOT_tag_desc, "ABC" + std::string(29, ' ')},
    {"UnsignedAsFloat", Id::func2_TOT_hi_hi_alm_value, "1.5", K::Float, "1.5",
     std::nullopt, Id::read_func2_TOT_hi_hi_alm, "1.5"},
    {"UnsignedAsTimeStamp", Id::func3_TOT_lo_alm_time_stamp, "0x12345678", K::Int, "305419896",
     std::nullopt, Id::read_func3_TOT_lo_alm, "305419896"},
    {"UnsignedAsEnumerated", Id::func12_AI_blk_profile, "0x4001", K::Int, "16385",
     std::nullopt, Id::read_func12_AI_blk, "16385"},
    {"IntegerAsUnsigned", Id::func1_AI_blk_reserve, "200", K::Int, "200",
     std::nullopt, Id::read_func1_AI_blk, "200"},
};
// clang-format on

class CalculatedTypes : public testing::TestWithParam<TypePairCase> {
protected:
    refhost::ReferenceHost& host() { return session.host(); }
    dtmhost::Session session{std::make_unique<dtm::AttributeCalculation>()};
};

TEST_P(CalculatedTypes, SetWriteAndReadBackTakeTheCalculatedType) {
    const TypePairCase& c = GetParam();
    const std::string name(dtm::itemName(c.variable));
    // The device starts from the defaults, before anything is set.
    session.presetDevice({});
    EXPECT_EQ(host().currentValue(host().prototype(dtm::num(c.variable))->getDefinition()).kind(), c.kind);

    session.applySettings({name + "=" + c.text});
    const auto stored = host().storedValue(name);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->kind(), c.kind);
    EXPECT_EQ(stored->getString().str(), c.stored);

    if (c.write) {
        const auto sent = session.device().perform(std::string(dtm::itemName(*c.write)), ddCommandOperationTypeWrite, host());
        ASSERT_TRUE(sent.ok) << sent.error;
    } else {
        session.presetDevice({name + "=" + c.text});
    }
    host().setValue(name, CDDCommonVariant());
    const auto got = session.device().perform(std::string(dtm::itemName(c.read)), ddCommandOperationTypeRead, host());
    ASSERT_TRUE(got.ok) << got.error;
    const auto back = host().storedValue(name);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->kind(), c.kind);
    EXPECT_EQ(back->getString().str(), c.readBack);
}

INSTANTIATE_TEST_SUITE_P(Device, CalculatedTypes, testing::ValuesIn(kTypePairs),
                         testsupport::caseName);

}  // namespace
