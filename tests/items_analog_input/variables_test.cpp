// Block 12's variables: registration, the attributes that follow the target mode, the status
// quality, the decimal point and the unit text, and the constants users see.
#include <map>
#include <optional>

#include "analog_input_fixture.h"

namespace analog_input_test {
namespace {

using Kind = CDDCommonVariant::Kind;

// Scans the numeric id range 1239 to 1392 inclusive and keeps only variables. A renumbering of
// block 12 changes this range and the count checked below.
std::vector<Id> block12Variables() {
    std::vector<Id> out;
    for (DDLong id = 1239; id <= 1392; ++id)
        if (dtm::itemKind(id) == dtm::ItemKind::Variable) out.push_back(static_cast<Id>(id));
    return out;
}

class VariablesTest : public ModuleTest {};

TEST_F(VariablesTest, BuiltTypeAndClassAreTheRegisteredOnesSaveTheProfileCodes) {
    const std::vector<Id> ids = block12Variables();
    // The scanned range must hold exactly 75 variables, so an item dropped from or added to the
    // registration fails here.
    EXPECT_EQ(ids.size(), 75u);
    for (Id id : ids) {
        SCOPED_TRACE(name(id));
        auto var = variable(id);
        ASSERT_TRUE(var->getAttributesAvailable());
        ASSERT_NE(var->getTypeInfo(), nullptr);
        const dtm::ItemRow& row = dtm::itemRow(id);
        // The profile and its revision are registered unsigned and built enumerated.
        const bool profile = id == Id::func12_AI_blk_profile || id == Id::func12_AI_blk_profile_rev;
        // Only these two profile variables differ: they are registered unsigned, and their built
        // type is checked as enumerated.
        EXPECT_EQ(var->getTypeInfo()->getCode(), profile ? ddVariableTypeEnumerated : row.registeredType);
        EXPECT_EQ(var->classBits().mask(), row.classMask);
        ASSERT_TRUE(var->label().has_value());
    }
}

// ---- Output value and status by target mode ----

struct ModeCase {
    CDDCommonVariant targetMode;
    bool manual;
};

// Both int 16 and double 16.0 count as manual, while the string "16" does not.
const ModeCase kModeCases[] = {{16, true}, {8, false}, {128, false}, {0, false}, {CDDCommonVariant(16.0), true},
                               {CDDCommonVariant("16"), false}};

TEST_F(VariablesTest, OutputIsWritableAndCarriesTheStatusProcedureOnlyInManualMode) {
    set(Id::func12_AI_out_decimal_point, 2);
    set(Id::func12_AI_out_status_quality, 0);
    // The cases share one fixture, each one overwriting the target mode set by the last.
    for (const ModeCase& c : kModeCases) {
        SCOPED_TRACE(c.targetMode.getString().str());
        set(Id::func12_AI_target_mode, c.targetMode);

        auto value = variable(Id::func12_AI_out_value);
        EXPECT_EQ(value->handling(ddVariableHandlingTypeRead), true);
        EXPECT_EQ(value->handling(ddVariableHandlingTypeWrite), c.manual);
        // Building the output value reads the value twice, then the decimal point, then the target
        // mode, in that order.
        EXPECT_EQ(host().transcript, readsOf({Id::func12_AI_out_value, Id::func12_AI_out_value,
                                              Id::func12_AI_out_decimal_point, Id::func12_AI_target_mode}));

        auto quality = variable(Id::func12_AI_out_status_quality);
        EXPECT_EQ(quality->handling(ddVariableHandlingTypeWrite), c.manual);
        // Outside manual mode, the quality list has two more values (2 and 5), as the next test
        // lists.
        EXPECT_EQ(enumValues(*quality).size(), c.manual ? 23u : 25u);
        const std::vector<std::string> procedure = {"method_set_status_limit_1"};
        // The status procedure runs after an edit of the quality only in manual mode; otherwise no
        // procedure runs at all.
        EXPECT_EQ(postEdit(*quality), c.manual ? procedure : std::vector<std::string>{});
        EXPECT_EQ(host().transcript, readsOf({Id::func12_AI_target_mode, Id::func12_AI_target_mode,
                                              Id::func12_AI_target_mode}));

        auto limit = variable(Id::func12_AI_out_status_limit);
        EXPECT_EQ(limit->handling(ddVariableHandlingTypeWrite), c.manual);
        EXPECT_EQ(limit->handling(ddVariableHandlingTypeRead), true);
        EXPECT_EQ(postEdit(*limit), c.manual ? procedure : std::vector<std::string>{});
    }
}

TEST_F(VariablesTest, ManualQualityListLeavesOutNotConnectedAndLastUsableValue) {
    set(Id::func12_AI_target_mode, 16);
    // Same order as the automatic list below, with 2 and 5 left out.
    EXPECT_EQ(enumValues(*variable(Id::func12_AI_out_status_quality)),
              (std::vector<DDLong>{32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19, 20, 21, 22, 23, 0, 1, 3, 4, 6, 7}));
    set(Id::func12_AI_target_mode, 8);
    EXPECT_EQ(enumValues(*variable(Id::func12_AI_out_status_quality)),
              (std::vector<DDLong>{32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19, 20, 21, 22, 23, 0, 1, 2, 3, 4, 5,
                                   6, 7}));
    // The simulated quality always offers the manual list.
    set(Id::func12_AI_target_mode, 8);
    // The simulated quality ignores the target mode and gives 23 values even in mode 8.
    EXPECT_EQ(enumValues(*variable(Id::func12_AI_simulate_status_quality)).size(), 23u);
}

struct QualityCase {
    int quality;
    std::vector<DDLong> limits;
    int reads;  // of the quality
};

TEST_F(VariablesTest, GoodQualityOffersOnlyOkAndConstant) {
    // A quality of 32 gives two limits after one read of the quality. A quality of 48 also gives
    // two limits, but after two reads. Every other quality gives all four limits after two reads.
    const QualityCase cases[] = {{32, {0, 3}, 1}, {48, {0, 3}, 2}, {33, {0, 1, 2, 3}, 2},
                                 {0, {0, 1, 2, 3}, 2},  {16, {0, 1, 2, 3}, 2}};
    set(Id::func12_AI_target_mode, 8);
    for (const QualityCase& c : cases) {
        SCOPED_TRACE(c.quality);
        set(Id::func12_AI_out_status_quality, c.quality);
        auto out = variable(Id::func12_AI_out_status_limit);
        EXPECT_EQ(enumValues(*out), c.limits);
        // The output limit makes two more value reads than the simulated limit, which reads only
        // its quality.
        EXPECT_EQ(callsOf("getVariableValue").size(), static_cast<std::size_t>(c.reads + 2));

        set(Id::func12_AI_simulate_status_quality, c.quality);
        auto simulated = variable(Id::func12_AI_simulate_status_limit);
        EXPECT_EQ(enumValues(*simulated), c.limits);
        // The simulated limit reads nothing but its own quality, not the target mode.
        EXPECT_EQ(host().transcript, readsOf(std::vector<Id>(c.reads, Id::func12_AI_simulate_status_quality)));
        // Simulated status: written at any mode, the procedure after every edit.
        EXPECT_EQ(simulated->handling(ddVariableHandlingTypeWrite), true);
        EXPECT_EQ(postEdit(*simulated), std::vector<std::string>{"method_set_status_limit_1"});
    }
}

// ---- Decimal-point display format ----

struct FormatCase {
    CDDCommonVariant value;
    CDDCommonVariant decimalPoint;
    std::string format;
};

TEST_F(VariablesTest, DisplayFormatFollowsTheDecimalPointAndTheMagnitude) {
    // With a decimal point from 0 to 7, values from -999999999 to 999999999 get ".<point>f".
    // Larger magnitudes get ".<point+1>g", so 1e9 at 3 gives ".4g". A missing or out-of-range
    // point gives "7.4f", or "8.4g" for a large value. A missing value with point 1 gives ".1f".
    const FormatCase cases[] = {
        {123.456, 2, ".2f"},          {1.0e9, 3, ".4g"},         {-1.0e12, 0, ".1g"},
        {999999999, 5, ".5f"},        {-999999999, 5, ".5f"},    {1000000000, 7, ".8g"},
        {0.5, 9, "7.4f"},             {5.0e9, 9, "8.4g"},        {1.0, -1, "7.4f"},
        {1.0, CDDCommonVariant(), "7.4f"}, {CDDCommonVariant(), 1, ".1f"}, {3.4e38, 2, ".3g"},
        {-3.4e38, 6, ".7g"},          {0.5, 0, ".0f"},           {0.5, 7, ".7f"},
    };
    const Id floats[] = {Id::func12_AI_out_value, Id::func12_AI_alarm_hys, Id::func12_AI_hi_hi_lim,
                         Id::func12_AI_hi_lim,    Id::func12_AI_lo_lim,    Id::func12_AI_lo_lo_lim};
    set(Id::func12_AI_target_mode, 8);
    for (const FormatCase& c : cases) {
        set(Id::func12_AI_out_decimal_point, c.decimalPoint);
        for (Id id : floats) {
            SCOPED_TRACE(name(id) + " " + c.value.getString().str() + " " + c.decimalPoint.getString().str());
            set(id, c.value);
            auto var = variable(id);
            EXPECT_EQ(display(*var), c.format);
            // The edit format stays "%G" whatever the display format is.
            EXPECT_EQ(var->getTypeInfo()->editFormat()->str(), "%G");
            // The own value once when it is beyond the upper bound, twice otherwise; the point once.
            const bool beyond = c.value > CDDCommonVariant(999999999);
            std::vector<Id> reads(beyond ? 1 : 2, id);
            reads.push_back(Id::func12_AI_out_decimal_point);
            // Only the output value also reads the target mode.
            if (id == Id::func12_AI_out_value) reads.push_back(Id::func12_AI_target_mode);
            EXPECT_EQ(host().transcript, readsOf(reads));
        }
    }
}

// ---- The engineering-unit enumeration ----

TEST_F(VariablesTest, UnitEnumerationEndsWithTheTextUnitShowingTheUnitText) {
    // Includes an empty text and a multilingual one, both of which must come through unchanged.
    for (const char* text : {"kg/Batch", "", "mine  |de|meine"}) {
        SCOPED_TRACE(text);
        set(Id::func12_AI_out_unit_text, CStrPP(text));
        auto unit = variable(Id::func12_AI_out_unit, 4);
        const auto& rows = unit->getTypeInfo()->enumerators().items();
        // 542 rows: 521 codes from 1000 to 1520, then 16 from 1551 to 1566, then five more.
        ASSERT_EQ(rows.size(), 542u);
        std::vector<DDLong> tail;
        for (std::size_t i = rows.size() - 6; i < rows.size(); ++i) tail.push_back(rows[i].getValue());
        // The last five codes are not in numeric order, and 1995, the final row, is the one
        // carrying the unit text.
        EXPECT_EQ(tail, (std::vector<DDLong>{1566, 1996, 1998, 1999, 1997, 1995}));
        // The final row's description is the unit text itself, even when that text is empty or
        // multilingual.
        EXPECT_EQ(rows.back().getDescription().str(), text);
        EXPECT_EQ(rows.back().getHelp().str(), "");
        // The unit text is the only value read to build the table.
        EXPECT_EQ(host().transcript, readsOf({Id::func12_AI_out_unit_text}, 4));
    }
}

TEST_F(VariablesTest, UnitTableHoldsTheProfileCodesWithoutGaps) {
    auto unit = variable(Id::func12_AI_out_unit);
    std::vector<DDLong> codes = enumValues(*unit);
    std::vector<DDLong> expected;
    for (DDLong c = 1000; c <= 1520; ++c) expected.push_back(c);
    for (DDLong c = 1551; c <= 1566; ++c) expected.push_back(c);
    for (DDLong c : {1996, 1998, 1999, 1997, 1995}) expected.push_back(c);
    EXPECT_EQ(codes, expected);
    const auto& type = *unit->getTypeInfo();
    EXPECT_EQ(type.defaultValue()->getInt(), 1349);
    // 1999 is the largest code, although 1995 is the last row.
    EXPECT_EQ(type.maxEnumIndex(), 1999);
    // The type size is 2.
    EXPECT_EQ(type.size(), 2);
    // Descriptions keep their blanks; a few serve two codes.
    for (const auto& [code, description] : std::vector<std::pair<DDLong, std::string>>{
             {1349, "m³/h"}, {1997, " "}, {1052, "bbl (liq) "}, {1499, "µm³/min "}, {1053, "SCF"}, {1553, "SCF"}}) {
        // Finds the row by the code's position in the values, which relies on enumValues keeping
        // the order of the enumerator rows.
        const auto& row = type.enumerators().items()[static_cast<std::size_t>(
            std::find(codes.begin(), codes.end(), code) - codes.begin())];
        EXPECT_EQ(row.getDescription().str(), description) << code;
    }
}

// Which language parts the unit helps carry: all five as a rule, some without German or
// Spanish, some English alone, a few empty.
TEST_F(VariablesTest, UnitHelpsCarryTheirLanguageParts) {
    set(Id::func12_AI_out_unit_text, CStrPP("x"));
    auto unit = variable(Id::func12_AI_out_unit);
    std::map<std::string, int> byParts;
    std::map<DDLong, std::string> partsOf;
    std::vector<DDLong> endingInABlank;
    for (const CDDEnumerator& e : unit->getTypeInfo()->enumerators().items()) {
        const std::string help = e.getHelp().str();
        if (!help.empty() && help.back() == ' ') endingInABlank.push_back(e.getValue());
        // Any non-empty help counts as having an English part; a language tag found anywhere in
        // the text adds that language.
        std::string parts = help.empty() ? "empty" : "en";
        for (const char* tag : {"|de|", "|fr|", "|it|", "|es|"})
            if (help.find(tag) != std::string::npos) parts += std::string(" ") + std::string(tag).substr(1, 2);
        ++byParts[parts];
        partsOf[e.getValue()] = parts;
    }
    EXPECT_EQ(byParts, (std::map<std::string, int>{
                           {"en de fr it es", 406}, {"en fr it es", 68}, {"en de fr it", 11}, {"en", 44}, {"empty", 13}}));
    EXPECT_EQ(partsOf[1000], "en fr it es");
    EXPECT_EQ(partsOf[1077], "en");
    EXPECT_EQ(partsOf[1560], "en de fr it");
    EXPECT_EQ(partsOf[1995], "empty");
    // Three helps end in a blank, and the text is compared without trimming.
    EXPECT_EQ(endingInABlank, (std::vector<DDLong>{1092, 1156, 1345}));
}

// ---- Constant attributes users would notice ----

struct DefaultCase {
    Id id;
    Kind kind;  // Empty: no default
    double value = 0;
};

// Defaults written as decimal literals must come out as double, and whole-number ones as int.
TEST_F(VariablesTest, DefaultsKeepTheKindOfTheirLiteral) {
    const DefaultCase cases[] = {
        {Id::func12_AI_out_value, Kind::Double, 0.0},        {Id::func12_AI_out_status_quality, Kind::Int, 0},
        {Id::func12_AI_out_status_limit, Kind::Empty},       {Id::func12_AI_target_mode, Kind::Int, 8},
        {Id::func12_AI_permitted_mode, Kind::Int, 8},        {Id::func12_AI_current_state_alarm_sum, Kind::Empty},
        {Id::func12_AI_alarm_hys, Kind::Double, 0.5},        {Id::func12_AI_hi_hi_lim, Kind::Double, 3.4e38},
        {Id::func12_AI_lo_lo_lim, Kind::Double, -3.4e38},    {Id::func12_AI_blk_profile_rev, Kind::Int, 768},
        {Id::func12_AI_blk_profile, Kind::Empty},            {Id::func12_AI_st_rev, Kind::Int, 0},
        {Id::func12_AI_tag_desc, Kind::Empty},               {Id::func12_AI_alert_key, Kind::Int, 0},
        {Id::func12_AI_pv_ftime, Kind::Int, 0},              {Id::func12_AI_channel, Kind::Empty},
        {Id::func12_AI_batch_id, Kind::Int, 0},              {Id::func12_AI_pv_upper_range_value, Kind::Double, 100.0},
        {Id::func12_AI_out_lower_range_value, Kind::Double, 0.0}, {Id::func12_AI_out_decimal_point, Kind::Int, 2},
        {Id::func12_AI_FSafeValue, Kind::Int, 0},            {Id::func12_AI_FSafeType, Kind::Int, 0},
        {Id::func12_AI_hi_alm_state, Kind::Int, 0},          {Id::func12_AI_hi_alm_value, Kind::Empty},
        {Id::func12_AI_simulate_value, Kind::Double, 0.0},   {Id::func12_AI_simulate_status_limit, Kind::Empty},
        {Id::func12_AI_simulation_enabled, Kind::Int, 0},    {Id::dummy_float_value12, Kind::Empty},
    };
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(name(c.id));
        const auto var = variable(c.id);
        const auto& value = var->getTypeInfo()->defaultValue();
        if (c.kind == Kind::Empty) {
            EXPECT_FALSE(value.has_value());
            continue;
        }
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(value->kind(), c.kind);
        // The comparison is numeric, so an int default is checked through its value as a double.
        EXPECT_DOUBLE_EQ(value->getDouble(), c.value);
    }
}

struct EnumCase {
    Id id;
    std::vector<DDLong> values;
    DDLong maxIndex;
    // When set, the case reads the bit enumerators and their maximum index instead of the plain
    // ones.
    bool bits = false;
};

TEST_F(VariablesTest, EnumeratorsAndTheirBounds) {
    const EnumCase cases[] = {
        {Id::func12_AI_blk_object, {2}, 2},
        {Id::func12_AI_blk_parent_class, {1}, 1},
        {Id::func12_AI_blk_class, {1}, 1},
        {Id::func12_AI_blk_profile, {16385, 16386, 16513, 16514}, 16514},
        {Id::func12_AI_blk_profile_rev, {602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 768}, 0},
        {Id::func12_AI_target_mode, {8, 16, 128}, 0},
        {Id::func12_AI_normal_mode, {8, 16, 128}, 0},
        {Id::func12_AI_permitted_mode, {8, 16, 128}, 0, true},
        {Id::func12_AI_disabled_state_alarm_sum, {512, 1024, 2048, 4096, 32768}, 32768, true},
        {Id::func12_AI_channel, {273}, 273},
        {Id::func12_AI_lin_type, {0}, 0},
        {Id::func12_AI_FSafeType, {0, 1, 2}, 2},
        {Id::func12_AI_lo_lo_alm_state, {0, 1}, 0},
        {Id::func12_AI_simulation_enabled, {0, 1}, 0},
    };
    for (const EnumCase& c : cases) {
        SCOPED_TRACE(name(c.id));
        auto var = variable(c.id);
        const CDDType& type = *var->getTypeInfo();
        if (c.bits) {
            std::vector<DDLong> values;
            for (const CDDBitEnumerator& e : type.bitEnumerators().items()) values.push_back(e.getValue());
            EXPECT_EQ(values, c.values);
            EXPECT_EQ(type.maxBitEnumIndex(), c.maxIndex);
        } else {
            EXPECT_EQ(enumValues(*var), c.values);
            EXPECT_EQ(type.maxEnumIndex(), c.maxIndex);
        }
    }
}

struct HandlingCase {
    Id id;
    std::optional<bool> write;  // read is always allowed; nullopt: not set at all
};

TEST_F(VariablesTest, OnlyParametersTheUserSetsAreWritable) {
    const HandlingCase cases[] = {
        {Id::func12_AI_blk_profile, false},        {Id::func12_AI_st_rev, false},
        {Id::func12_AI_tag_desc, true},            {Id::func12_AI_alert_key, true},
        {Id::func12_AI_target_mode, true},         {Id::func12_AI_actual_mode, false},
        {Id::func12_AI_normal_mode, false},        {Id::func12_AI_unreported_state_alarm_sum, false},
        {Id::func12_AI_alarm_hys, true},           {Id::func12_AI_lo_lim, true},
        {Id::func12_AI_pv_ftime, true},            {Id::func12_AI_channel, true},
        {Id::func12_AI_batch_phase, true},         {Id::func12_AI_out_upper_range_value, true},
        {Id::func12_AI_out_unit, true},            {Id::func12_AI_out_decimal_point, true},
        {Id::func12_AI_out_unit_text, true},       {Id::func12_AI_hi_hi_alm_unacknowledged, false},
        {Id::func12_AI_lo_alm_time_stamp, false},  {Id::func12_AI_lo_lo_alm_value, false},
        {Id::func12_AI_simulate_value, true},      {Id::func12_AI_simulation_enabled, true},
    };
    for (const HandlingCase& c : cases) {
        SCOPED_TRACE(name(c.id));
        auto var = variable(c.id);
        EXPECT_EQ(var->handling(ddVariableHandlingTypeRead), true);
        // handling returns an optional, so nullopt in a case would require the write handling to
        // be absent, not false.
        EXPECT_EQ(var->handling(ddVariableHandlingTypeWrite), c.write);
    }
    // The placeholders set no handling at all, and no help.
    auto dummy = variable(Id::dummy_2bytes_value12);
    // The placeholder sets no read handling either, although every other variable here allows
    // reading.
    EXPECT_FALSE(dummy->handling(ddVariableHandlingTypeRead).has_value());
    EXPECT_FALSE(dummy->help().has_value());
    EXPECT_EQ(dummy->label()->str(), "");
}

TEST_F(VariablesTest, LimitsAndHysteresisRunTheBlocksCheckAfterAnEdit) {
    for (Id id : {Id::func12_AI_alarm_hys, Id::func12_AI_hi_hi_lim, Id::func12_AI_hi_lim, Id::func12_AI_lo_lim,
                  Id::func12_AI_lo_lo_lim}) {
        SCOPED_TRACE(name(id));
        auto var = variable(id);
        // Editing any of the four limits or the hysteresis runs block 12's own check, so the
        // hysteresis is checked against the new span.
        EXPECT_EQ(postEdit(*var), std::vector<std::string>{"method_check_func12_AI_alarm_hys"});
    }
    auto hys = variable(Id::func12_AI_alarm_hys);
    const CDDType& type = *hys->getTypeInfo();
    // The hysteresis has a single range, from 0 to 50.
    EXPECT_EQ(type.maxRangeNo(), 0);
    EXPECT_DOUBLE_EQ(type.minValues().at(0).getDouble(), 0.0);
    EXPECT_DOUBLE_EQ(type.maxValues().at(0).getDouble(), 50.0);
    auto ftime = variable(Id::func12_AI_pv_ftime);
    // The two bounds of pv_ftime are of different kinds: an int maximum and a double minimum.
    EXPECT_EQ(ftime->getTypeInfo()->maxValues().at(0).kind(), Kind::Int);
    EXPECT_EQ(ftime->getTypeInfo()->minValues().at(0).kind(), Kind::Double);
    EXPECT_EQ(ftime->constantUnit()->str(), "s");
}

TEST_F(VariablesTest, TextsKeepTheirOddSpacing) {
    // There are no blanks before the German part here, unlike most other texts.
    EXPECT_EQ(variable(Id::func12_AI_out_value)->label()->str(), "Volume flow output value|de|Volumenfluss Ausgangswert");
    EXPECT_EQ(variable(Id::func12_AI_alarm_hys)->label()->str(),
              "Limit Hysteresis  |de|Grenzwert-Hysterese  |fr|Valeur limite de l'hystérèse   |it|Isteresi valore limite  |es|Valor límite de la histéresis");
    // This help is a single blank, not empty.
    EXPECT_EQ(variable(Id::func12_AI_hi_alm_unacknowledged)->help()->str(), " ");
    EXPECT_EQ(variable(Id::func12_AI_blk_num_parameters)->label()->str(),
              "No. of Parameters  |de|Anzahl Parameter  |fr|Nombre de paramètres  |it|Numero parametri  |es|Cantidad de parámetros");
    // No Spanish part in the fail-safe value's help.
    EXPECT_EQ(variable(Id::func12_AI_FSafeValue)->help()->str().find("|es|"), std::string::npos);
    auto point = variable(Id::func12_AI_out_decimal_point);
    std::vector<std::string> digits;
    for (const auto& d : point->getTypeInfo()->dedicatedValues().items()) digits.push_back(d.getDescription().str());
    // The decimal point offers the digits 0 to 7, the same range in which the display format above
    // uses the point directly.
    EXPECT_EQ(digits, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7"}));
}

}  // namespace
}  // namespace analog_input_test
