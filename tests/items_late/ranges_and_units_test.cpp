// The range values and output units of analog input blocks 1 and 5, and the device id.
#include <string>
#include <vector>

#include "built_module.h"

namespace {

using dtm::Id;
using Kind = CDDCommonVariant::Kind;

// Tests use calc, set, name, callsOf and host().transcript from the shared-module fixture.
class RangesAndUnits : public testsupport::SharedModuleTest<> {};

// The defaults are integer values, not floats; nothing else is read to calculate them.
TEST_F(RangesAndUnits, RangeValuesDefaultToIntegers) {
    struct { Id var; int def; const char* label; } cases[] = {
        {Id::func1_AI_pv_lower_range_value, 0, "Lower Value"}, {Id::func1_AI_pv_upper_range_value, 10, "Upper Value"},
        {Id::func1_AI_out_lower_range_value, 0, "Lower Value"}, {Id::func1_AI_out_upper_range_value, 36, "Upper Value"},
        {Id::func5_AI_pv_lower_range_value, 0, "Lower Value"}, {Id::func5_AI_pv_upper_range_value, 100, "Upper Value"},
        {Id::func5_AI_out_lower_range_value, 0, "Lower Value"}, {Id::func5_AI_out_upper_range_value, 100, "Upper Value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(name(c.var));
        const auto var = calc<CDDVariable>(c.var);
        EXPECT_TRUE(host().transcript.empty());
        // Both "Lower Value" and "Upper Value" are 11 characters long, so the substring is the
        // whole expected prefix.
        EXPECT_EQ(var->label()->str().substr(0, 11), c.label);
        const CDDType& type = *var->getTypeInfo();
        EXPECT_EQ(type.getCode(), ddVariableTypeFloat);
        // A range value has no range of its own: maxRangeNo is -1 and the min and max lists are
        // empty.
        EXPECT_EQ(type.maxRangeNo(), -1);
        EXPECT_TRUE(type.minValues().empty());
        EXPECT_TRUE(type.maxValues().empty());
        EXPECT_EQ(type.displayFormat()->str(), "%G");
        EXPECT_EQ(type.editFormat()->str(), "%G");
        ASSERT_TRUE(type.defaultValue().has_value());
        // The kind is checked before getInt, so a default stored as a float fails here even if its
        // value matches.
        EXPECT_EQ(type.defaultValue()->kind(), Kind::Int);
        EXPECT_EQ(type.defaultValue()->getInt(), c.def);
        EXPECT_EQ(var->handling(ddVariableHandlingTypeRead), true);
        EXPECT_EQ(var->handling(ddVariableHandlingTypeWrite), true);
    }
    // The input and output helps differ; blocks 1 and 5 share them.
    EXPECT_NE(calc<CDDVariable>(Id::func1_AI_pv_upper_range_value)->help()->str(),
              calc<CDDVariable>(Id::func1_AI_out_upper_range_value)->help()->str());
    // Sharing is checked on the output lower value; the inequality above is checked on block 1's
    // upper values.
    EXPECT_EQ(calc<CDDVariable>(Id::func1_AI_out_lower_range_value)->help()->str(),
              calc<CDDVariable>(Id::func5_AI_out_lower_range_value)->help()->str());
}

TEST_F(RangesAndUnits, DeviceIdIsReadOnlyText) {
    const auto var = calc<CDDVariable>(Id::phys_device_id);
    EXPECT_TRUE(host().transcript.empty());
    const CDDType& type = *var->getTypeInfo();
    EXPECT_EQ(type.getCode(), ddVariableTypeString);
    EXPECT_EQ(type.size(), 16);
    EXPECT_EQ(type.defaultValue()->getString().str(), "VEREDO 83 PBUS");
    EXPECT_EQ(var->handling(ddVariableHandlingTypeRead), true);
    EXPECT_EQ(var->handling(ddVariableHandlingTypeWrite), false);
    // Only the last character of the help is checked, and it must be a full stop.
    EXPECT_EQ(var->help()->str().back(), '.');
}

// Both output units list the whole unit table with the block's text last, have no enumeration
// bound and default to the block's quantity.
TEST_F(RangesAndUnits, OutputUnitsTakeTheTextUnitFromTheirBlock) {
    struct { Id unit, text; int def; } cases[] = {
        {Id::func1_AI_out_unit, Id::func1_AI_out_unit_text, 1349},
        {Id::func5_AI_out_unit, Id::func5_AI_out_unit_text, 1324},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(name(c.unit));
        // One run with an empty text and one with surrounding blanks and a language marker. Both
        // must come back verbatim as the last enumerator's description.
        for (const char* text : {"", " t\xE9xt |de|x "}) {
            set(c.text, CDDCommonVariant(CStrPP(text)));
            const auto var = calc<CDDVariable>(c.unit);
            EXPECT_EQ(host().transcript.size(), 2u);  // the container, then the unit text
            // The first value the host is asked for must be the block's unit text variable.
            EXPECT_EQ(callsOf("getVariableValue").at(0).detail, name(c.text));
            const CDDType& type = *var->getTypeInfo();
            EXPECT_EQ(type.size(), 2);
            EXPECT_EQ(type.maxEnumIndex(), 0);
            EXPECT_EQ(type.defaultValue()->kind(), Kind::Int);
            EXPECT_EQ(type.defaultValue()->getInt(), c.def);
            const auto& rows = type.enumerators().items();
            // 542 rows, starting at 1000. The last five are in table order, not sorted, so their
            // exact sequence is checked.
            ASSERT_EQ(rows.size(), 542u);
            EXPECT_EQ(rows.front().getValue(), 1000);
            std::vector<DDLong> last;
            for (auto it = rows.end() - 5; it != rows.end(); ++it) last.push_back(it->getValue());
            EXPECT_EQ(last, (std::vector<DDLong>{1996, 1998, 1999, 1997, 1995}));
            EXPECT_EQ(rows.back().getDescription().str(), text);
            EXPECT_EQ(rows.back().getHelp().str(), "");
            // Both output units must carry class bits 11 and 14.
            EXPECT_TRUE(var->getClass()->getBit(11));
            EXPECT_TRUE(var->getClass()->getBit(14));
        }
    }
}

}  // namespace
