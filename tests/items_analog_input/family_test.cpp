// The family: a second, made-up instance row gives the same items as block 12 but for its ids
// and the values its row gives; the row checks catch ids of the wrong kind or block.
#include "analog_input_fixture.h"
#include "items/analog_input/block12.h"
#include "items/analog_input/steps.h"
#include "items/forms/forms.h"

namespace analog_input_test {
namespace {

using namespace dtm::items::analog_input;
using dtm::forms::EnumRow;
using dtm::forms::Op;
using dtm::forms::Step;

constexpr EnumRow kExtraUnits[] = {{1522, "a"sv, ""sv}, {1523, "b"sv, " b"sv}};
constexpr EnumRow kLastUnit[] = {{34405, "c"sv, ""sv}};
constexpr UnitRows kMadeUpUnitRows[] = {{1520, kExtraUnits}, {0, kLastUnit}};

// clang-format off
constexpr AnalogInput kMadeUp = {
    .number = 13,
    .id = {
        .view = Id::func13,
        .view_short = Id::func13_short,
        .view_blank = Id::func13_blank,
        .Val_out_display = Id::Val_func13_out_display,
        .BarVal_out_display = Id::BarVal_out_display_func13,
        .Page_diagnosis = Id::Page_diagnosis_func13,
        .OnlineWindow_S_alarm = Id::OnlineWindow_S_alarm_func13,
        .Page_alarm_hi_hi_alm = Id::Page_alarm_hi_hi_alm_func13,
        .Page_alarm_hi_alm = Id::Page_alarm_hi_alm_func13,
        .Page_alarm_lo_alm = Id::Page_alarm_lo_alm_func13,
        .Page_alarm_lo_lo_alm = Id::Page_alarm_lo_lo_alm_func13,
        .Page_alarm_sum = Id::Page_alarm_sum_func13,
        .Page_display = Id::Page_display_func13,
        .Group_display = Id::Group_display_func13,
        .Group_display_out = Id::Group_display_func13_out,
        .Group_display_in = Id::Group_display_func13_in,
        .OnlineDialog_simulation = Id::OnlineDialog_simulation_func13,
        .Page_simulation_input = Id::Page_simulation_input_func13,
        .Group_simulate_input = Id::Group_simulate_input_func13,
        .Page_simulation_output = Id::Page_simulation_output_func13,
        .Group_simulate_output = Id::Group_simulate_output_func13,
        .Tab_s = Id::Tab_s_func13,
        .Tab_s_batch = Id::Tab_s_func13_batch,
        .Tab_s_pv_range = Id::Tab_s_func13_pv_range,
        .Tab_s_outscale = Id::Tab_s_func13_outscale,
        .Tab_s_FSafe = Id::Tab_s_func13_FSafe,
        .Tab_s_limits = Id::Tab_s_func13_limits,
        .Tab_s_interface = Id::Tab_s_func13_interface,
        .blk_reserve = Id::func13_AI_blk_reserve,
        .blk_object = Id::func13_AI_blk_object,
        .blk_parent_class = Id::func13_AI_blk_parent_class,
        .blk_class = Id::func13_AI_blk_class,
        .blk_dd_reference = Id::func13_AI_blk_dd_reference,
        .blk_dd_rev = Id::func13_AI_blk_dd_rev,
        .blk_profile = Id::func13_AI_blk_profile,
        .blk_profile_rev = Id::func13_AI_blk_profile_rev,
        .blk_execution_time = Id::func13_AI_blk_execution_time,
        .blk_num_parameters = Id::func13_AI_blk_num_parameters,
        .blk_index_view_1 = Id::func13_AI_blk_index_view_1,
        .blk_num_view_lists = Id::func13_AI_blk_num_view_lists,
        .st_rev = Id::func13_AI_st_rev,
        .tag_desc = Id::func13_AI_tag_desc,
        .strategy = Id::func13_AI_strategy,
        .alert_key = Id::func13_AI_alert_key,
        .method_check_alarm_hys = Id::method_check_func13_AI_alarm_hys,
        .alarm_hys = Id::func13_AI_alarm_hys,
        .hi_hi_lim = Id::func13_AI_hi_hi_lim,
        .hi_lim = Id::func13_AI_hi_lim,
        .lo_lim = Id::func13_AI_lo_lim,
        .lo_lo_lim = Id::func13_AI_lo_lo_lim,
        .read_pv_ftime = Id::read_func13_AI_pv_ftime,
        .write_pv_ftime = Id::write_func13_AI_pv_ftime,
        .pv_ftime = Id::func13_AI_pv_ftime,
        .read_channel = Id::read_func13_AI_channel,
        .write_channel = Id::write_func13_AI_channel,
        .channel = Id::func13_AI_channel,
        .target_mode = Id::func13_AI_target_mode,
        .actual_mode = Id::func13_AI_actual_mode,
        .permitted_mode = Id::func13_AI_permitted_mode,
        .normal_mode = Id::func13_AI_normal_mode,
        .current_state_alarm_sum = Id::func13_AI_current_state_alarm_sum,
        .unacknowledged_state_alarm_sum = Id::func13_AI_unacknowledged_state_alarm_sum,
        .unreported_state_alarm_sum = Id::func13_AI_unreported_state_alarm_sum,
        .disabled_state_alarm_sum = Id::func13_AI_disabled_state_alarm_sum,
        .batch_id = Id::func13_AI_batch_id,
        .batch_unit = Id::func13_AI_batch_unit,
        .batch_operation = Id::func13_AI_batch_operation,
        .batch_phase = Id::func13_AI_batch_phase,
        .out_value = Id::func13_AI_out_value,
        .out_status_quality = Id::func13_AI_out_status_quality,
        .out_status_limit = Id::func13_AI_out_status_limit,
        .pv_upper_range_value = Id::func13_AI_pv_upper_range_value,
        .pv_lower_range_value = Id::func13_AI_pv_lower_range_value,
        .out_upper_range_value = Id::func13_AI_out_upper_range_value,
        .out_lower_range_value = Id::func13_AI_out_lower_range_value,
        .out_unit = Id::func13_AI_out_unit,
        .out_scale_unit = Id::AI_13_OUT_SCALE_UNIT,
        .out_decimal_point = Id::func13_AI_out_decimal_point,
        .lin_type = Id::func13_AI_lin_type,
        .FSafeType = Id::func13_AI_FSafeType,
        .FSafeValue = Id::func13_AI_FSafeValue,
        .hi_hi_alm_unacknowledged = Id::func13_AI_hi_hi_alm_unacknowledged,
        .hi_hi_alm_state = Id::func13_AI_hi_hi_alm_state,
        .hi_hi_alm_time_stamp = Id::func13_AI_hi_hi_alm_time_stamp,
        .hi_hi_alm_subcode = Id::func13_AI_hi_hi_alm_subcode,
        .hi_hi_alm_value = Id::func13_AI_hi_hi_alm_value,
        .hi_alm_unacknowledged = Id::func13_AI_hi_alm_unacknowledged,
        .hi_alm_state = Id::func13_AI_hi_alm_state,
        .hi_alm_time_stamp = Id::func13_AI_hi_alm_time_stamp,
        .hi_alm_subcode = Id::func13_AI_hi_alm_subcode,
        .hi_alm_value = Id::func13_AI_hi_alm_value,
        .lo_alm_unacknowledged = Id::func13_AI_lo_alm_unacknowledged,
        .lo_alm_state = Id::func13_AI_lo_alm_state,
        .lo_alm_time_stamp = Id::func13_AI_lo_alm_time_stamp,
        .lo_alm_subcode = Id::func13_AI_lo_alm_subcode,
        .lo_alm_value = Id::func13_AI_lo_alm_value,
        .lo_lo_alm_unacknowledged = Id::func13_AI_lo_lo_alm_unacknowledged,
        .lo_lo_alm_state = Id::func13_AI_lo_lo_alm_state,
        .lo_lo_alm_time_stamp = Id::func13_AI_lo_lo_alm_time_stamp,
        .lo_lo_alm_subcode = Id::func13_AI_lo_lo_alm_subcode,
        .lo_lo_alm_value = Id::func13_AI_lo_lo_alm_value,
        .simulate_value = Id::func13_AI_simulate_value,
        .simulate_status_quality = Id::func13_AI_simulate_status_quality,
        .simulate_status_limit = Id::func13_AI_simulate_status_limit,
        .simulation_enabled = Id::func13_AI_simulation_enabled,
        .out_unit_text = Id::func13_AI_out_unit_text,
        .read_blk = Id::read_func13_AI_blk,
        .read_st_rev = Id::read_func13_AI_st_rev,
        .read_tag_desc = Id::read_func13_AI_tag_desc,
        .write_tag_desc = Id::write_func13_AI_tag_desc,
        .read_strategy = Id::read_func13_AI_strategy,
        .write_strategy = Id::write_func13_AI_strategy,
        .read_alert_key = Id::read_func13_AI_alert_key,
        .write_alert_key = Id::write_func13_AI_alert_key,
        .read_target_mode = Id::read_func13_AI_target_mode,
        .write_target_mode = Id::write_func13_AI_target_mode,
        .read_mode = Id::read_func13_AI_mode,
        .read_alarm = Id::read_func13_AI_alarm,
        .read_batch_information = Id::read_func13_AI_batch_information,
        .write_batch_information = Id::write_func13_AI_batch_information,
        .read_out = Id::read_func13_AI_out,
        .write_out = Id::write_func13_AI_out,
        .read_pv = Id::read_func13_AI_pv,
        .write_pv = Id::write_func13_AI_pv,
        .dummy_2bytes_value = Id::dummy_2bytes_value13,
        .dummy_1byte_value = Id::dummy_1byte_value13,
        .read_out_scale = Id::read_func13_AI_out_scale,
        .dummy_float_value = Id::dummy_float_value13,
        .read_out_scale_2 = Id::read_func13_AI_out_scale_2,
        .write_out_scale = Id::write_func13_AI_out_scale,
        .read_lin_type = Id::read_func13_AI_lin_type,
        .write_lin_type = Id::write_func13_AI_lin_type,
        .read_FSafeType = Id::read_func13_AI_FSafeType,
        .write_FSafeType = Id::write_func13_AI_FSafeType,
        .read_FSafeValue = Id::read_func13_AI_FSafeValue,
        .write_FSafeValue = Id::write_func13_AI_FSafeValue,
        .read_alarm_hys = Id::read_func13_AI_alarm_hys,
        .write_alarm_hys = Id::write_func13_AI_alarm_hys,
        .read_hi_hi_lim = Id::read_func13_AI_hi_hi_lim,
        .write_hi_hi_lim = Id::write_func13_AI_hi_hi_lim,
        .read_hi_lim = Id::read_func13_AI_hi_lim,
        .write_hi_lim = Id::write_func13_AI_hi_lim,
        .read_lo_lim = Id::read_func13_AI_lo_lim,
        .write_lo_lim = Id::write_func13_AI_lo_lim,
        .read_lo_lo_lim = Id::read_func13_AI_lo_lo_lim,
        .write_lo_lo_lim = Id::write_func13_AI_lo_lo_lim,
        .read_hi_hi_alm = Id::read_func13_AI_hi_hi_alm,
        .read_hi_alm = Id::read_func13_AI_hi_alm,
        .read_lo_alm = Id::read_func13_AI_lo_alm,
        .read_lo_lo_alm = Id::read_func13_AI_lo_lo_alm,
        .read_simulate = Id::read_func13_AI_simulate,
        .write_simulate = Id::write_func13_AI_simulate,
        .read_out_unit_text = Id::read_func13_AI_out_unit_text,
        .write_out_unit_text = Id::write_func13_AI_out_unit_text,
        .block = Id::function_block_13,
        .Page_alarm_overview = Id::Page_alarm_overview_func13,
    },
    .quantity = "Made-up quantity"sv,
    .outValueLabel = "Made-up output value"sv,
    .channel = {999, "Made-up channel"sv, ""sv},
    .unitDefault = 1000,
    .unitMaxEnumIndex = 0,
    .unitRows = kMadeUpUnitRows,
    .filterTimeDefault = 7,
    .alarmMenusOnline = true,
};
// clang-format on
static_assert(idsFitBlock(kMadeUp));

// ---- Row checks ----

constexpr AnalogInput withField(Id AnalogInputIds::*field, Id value, std::span<const Id> unnumbered = {}) {
    AnalogInput b = kBlock12;
    b.id.*field = value;
    b.unnumbered = unnumbered;
    return b;
}
constexpr Id kUnnumbered[] = {Id::Menu_S_Alarm};
static_assert(!idsFitBlock(withField(&AnalogInputIds::out_value, Id::func12_AI_out_unit_text) ), "listed twice");
static_assert(!idsFitBlock(withField(&AnalogInputIds::out_value, Id::func12_short)), "a collection, not a variable");
static_assert(!idsFitBlock(withField(&AnalogInputIds::out_value, Id::func13_AI_out_value)), "another block's");
static_assert(!idsFitBlock(withField(&AnalogInputIds::block, Id::function_block_1)), "block 1 is not block 12");
static_assert(!idsFitBlock(withField(&AnalogInputIds::Tab_s, Id::Menu_S_Alarm)), "a name without the number");
static_assert(hasBlockNumber("func12_AI_x", 12) && hasBlockNumber("AI_12_OUT", 12) && hasBlockNumber("value12", 12));
static_assert(!hasBlockNumber("func12_AI_x", 1) && !hasBlockNumber("func112", 12) && !hasBlockNumber("func1", 12));

TEST(RowChecks, AnIdWithoutTheNumberPassesOnlyAsAListedException) {
    // Menu_S_Alarm is a menu without a block number, as block 1's placeholders are variables without one.
    EXPECT_FALSE(idsFitBlock(withField(&AnalogInputIds::Tab_s, Id::Menu_S_Alarm)));
    EXPECT_TRUE(idsFitBlock(withField(&AnalogInputIds::Tab_s, Id::Menu_S_Alarm, kUnnumbered)));
}

// ---- Same template, other instance values ----

constexpr auto& kOurs = kSteps<kBlock12>;
constexpr auto& kTheirs = kSteps<kMadeUp>;

// Block 12's id for one of the made-up row's ids.
Id toBlock12(Id id) {
    const auto ours = idsOf(kBlock12.id);
    const auto theirs = idsOf(kMadeUp.id);
    for (std::size_t i = 0; i < theirs.size(); ++i)
        if (theirs[i].id == id) return ours[i].id;
    return id;  // not an id of the block: the status procedure, for one
}

std::string_view toBlock12(std::string_view text) {
    if (text == kMadeUp.quantity) return kBlock12.quantity;
    if (text == kMadeUp.outValueLabel) return kBlock12.outValueLabel;
    if (text == kMadeUp.channel.description) return kBlock12.channel.description;
    return text;
}

bool sameRows(std::span<const EnumRow> a, std::span<const EnumRow> b) {
    if (a.data() == b.data() && a.size() == b.size()) return true;
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].value != b[i].value || a[i].description != b[i].description || a[i].help != b[i].help) return false;
    return true;
}

// A made-up step as block 12's: its ids and texts mapped back.
bool sameStep(const Step& ours, const Step& theirs) {
    return ours.op == theirs.op && ours.a == theirs.a && ours.b == theirs.b && ours.n == theirs.n &&
           ours.m == theirs.m && ours.id == toBlock12(theirs.id) && ours.value.kind == theirs.value.kind &&
           ours.value.i == theirs.value.i && ours.value.d == theirs.value.d && ours.value.s == theirs.value.s &&
           ours.value.var == toBlock12(theirs.value.var) && ours.text == toBlock12(theirs.text) &&
           ours.text2 == theirs.text2 && ours.ids.size() == theirs.ids.size() && sameRows(ours.list, theirs.list);
}

using Stream = std::vector<Step>;

std::map<Id, Stream> byItem(std::span<const Step> stream, bool mapIds) {
    std::map<Id, Stream> out;
    Id current{};
    for (const Step& s : stream) {
        if (s.op == Op::Item) current = mapIds ? toBlock12(s.id) : s.id;
        else out[current].push_back(s);
    }
    return out;
}

TEST(Family, AMadeUpRowDiffersFromBlock12OnlyInItsInstanceValues) {
    const auto ours = byItem(kOurs, false);
    const auto theirs = byItem(kTheirs, true);
    ASSERT_EQ(ours.size(), theirs.size());
    EXPECT_EQ(ours.size(), 75u + 25u);
    std::vector<std::string> differing;
    for (const auto& [id, steps] : ours) {
        ASSERT_TRUE(theirs.contains(id)) << nameOf(id);
        const Stream& other = theirs.at(id);
        bool same = steps.size() == other.size();
        for (std::size_t i = 0; same && i < steps.size(); ++i) same = sameStep(steps[i], other[i]);
        if (!same) differing.push_back(nameOf(id));
    }
    // Default and bound of the channel and the unit, the unit rows, the filter time default,
    // and the access of the alarm menus: what the made-up row gives otherwise.
    EXPECT_EQ(differing,
              (std::vector<std::string>{"OnlineWindow_S_alarm_func12", "Page_alarm_hi_hi_alm_func12",
                                        "Page_alarm_hi_alm_func12", "Page_alarm_lo_alm_func12",
                                        "Page_alarm_lo_lo_alm_func12", "Page_alarm_sum_func12", "func12_AI_pv_ftime",
                                        "func12_AI_channel", "func12_AI_out_unit"}));
}

class MadeUpBlock : public ModuleTest {
protected:
    template <class T>
    std::unique_ptr<T> calcMadeUp(Id id) {
        static const std::vector<dtm::ItemBinding> bindings = dtm::forms::bindSteps(kTheirs);
        auto object = std::make_unique<T>(def(id));
        for (const dtm::ItemBinding& b : bindings)
            if (b.id == dtm::num(id)) b.calc(ac(), 0, object.get(), b.row);
        return object;
    }
};

TEST_F(MadeUpBlock, ShowsItsOwnValues) {
    set(Id::func13_AI_out_unit_text, CStrPP("own"));
    auto unit = calcMadeUp<CDDVariable>(Id::func13_AI_out_unit);
    std::vector<DDLong> codes = enumValues(*unit);
    ASSERT_EQ(codes.size(), 542u + 3u);
    EXPECT_EQ(codes[520], 1520);
    EXPECT_EQ(codes[521], 1522);
    EXPECT_EQ(codes[522], 1523);
    EXPECT_EQ(codes[523], 1551);
    EXPECT_EQ(std::vector<DDLong>(codes.end() - 3, codes.end()), (std::vector<DDLong>{1997, 34405, 1995}));
    EXPECT_EQ(unit->getTypeInfo()->enumerators().items().back().getDescription().str(), "own");
    EXPECT_EQ(unit->getTypeInfo()->defaultValue()->getInt(), 1000);
    EXPECT_EQ(unit->getTypeInfo()->maxEnumIndex(), 0);

    auto window = calcMadeUp<CDDMenu>(Id::OnlineWindow_S_alarm_func13);
    EXPECT_EQ(window->access(), ddAccessTypeOnline);
    EXPECT_EQ(window->label()->str(), "Made-up quantity");
    EXPECT_EQ(window->getMenuItems()->items().front().definition()->getName().str(), "Page_alarm_overview_func13");

    auto channel = calcMadeUp<CDDVariable>(Id::func13_AI_channel);
    EXPECT_EQ(enumValues(*channel), std::vector<DDLong>{999});
    EXPECT_EQ(calcMadeUp<CDDVariable>(Id::func13_AI_pv_ftime)->getTypeInfo()->defaultValue()->getInt(), 7);
}

}  // namespace
}  // namespace analog_input_test
