// Late block parameters and the alarm overview pages.
#include "built_module.h"

namespace {

using dtm::Id;
using Kind = CDDCommonVariant::Kind;

class Late : public testsupport::SharedModuleTest<> {};

TEST_F(Late, OvervoltageTimeIsAFloatInMilliseconds) {
    const auto var = calc<CDDVariable>(Id::trans1_shot_time);
    EXPECT_EQ(var->label()->str(), "Overvolt.time  |de|\xDC" "bersp.Zeit Feld  |fr|Temps surtension champ  |it|Tempo pulizia");
    EXPECT_EQ(var->help()->str(), "Overvoltage time");
    const CDDType& type = *var->getTypeInfo();
    EXPECT_EQ(type.getCode(), ddVariableTypeFloat);
    EXPECT_EQ(type.displayFormat()->str(), "%G");
    EXPECT_EQ(type.editFormat()->str(), "%G");
    EXPECT_EQ(type.maxRangeNo(), 0);
    // The default reaches the type as an integer; the range ends are doubles.
    ASSERT_TRUE(type.defaultValue().has_value());
    EXPECT_EQ(type.defaultValue()->kind(), Kind::Int);
    EXPECT_EQ(type.defaultValue()->getDouble(), 1.0);
    EXPECT_EQ(type.minValues().at(0).kind(), Kind::Double);
    EXPECT_EQ(type.minValues().at(0).getDouble(), 0.0);
    EXPECT_EQ(type.maxValues().at(0).kind(), Kind::Double);
    EXPECT_EQ(type.maxValues().at(0).getDouble(), 100.0);
    EXPECT_EQ(var->constantUnit()->str(), "ms");
    EXPECT_TRUE(var->handling(ddVariableHandlingTypeRead));
    EXPECT_TRUE(var->handling(ddVariableHandlingTypeWrite));
}

}  // namespace
