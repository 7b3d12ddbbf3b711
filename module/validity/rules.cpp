// The validity rule of every variable, menu and method that is not always valid.
#include <algorithm>

#include "validity/rule.h"

namespace dtm::validity {

namespace {

// ---- Rules shared by several items, and the branches of the selects ----

// Blocks and pages that the profile ident number (phys_ident_number 0) does not offer.
constexpr Rule kManufacturerIdent = validWhen(ne(Id::phys_ident_number, 0));
// The Unless form gives the same answers as kManufacturerIdent for every ident number. Both forms
// are counted by countConditions, so swapping one for the other leaves the static_assert counts
// unchanged.
constexpr Rule kUnlessProfileIdent = neverValidWhen(eq(Id::phys_ident_number, 0));
// Used for the *_Profile_Mode tabs. Since their counterparts use kManufacturerIdent, exactly one
// tab of each pair is valid for any ident number: for example, 0 shows the profile-mode tab only.
constexpr Rule kProfileIdent = validWhen(eq(Id::phys_ident_number, 0));

// Access level: 1 customer, 2 service.
constexpr Rule kServiceAccess = validWhen(eq(Id::trans1_status_access, 2));
// True for access levels 1 and 2. Any other value, for example 0, makes both private-code items
// invalid.
constexpr Rule kCustomerOrServiceAccess =
    validWhen(anyOf(eq(Id::trans1_status_access, 1), eq(Id::trans1_status_access, 2)));
// Both comparisons must hold. Access 2 with gas mode 1 is invalid, and so is access 1 with gas
// mode 2.
constexpr Rule kServiceAccessGasMode2 =
    validWhen(allOf(eq(Id::trans1_status_access, 2), eq(Id::trans1_gas_mode, 2)));

// Device variant: phys_measid 4 the Veredo 80, 8 the Veredo 83.
constexpr Rule kVariant83 = validWhen(eq(Id::phys_measid, 8));
// Answers as kVariant83 does, but compares the value with 4 before 8.
constexpr Rule kVariant83BySelect = select(Id::phys_measid).on({4}, kNeverValid).on({8}, kValid).otherwise(kNeverValid);
// Still reads phys_measid at every request, though no value makes the item valid.
constexpr Rule kNeverValidOnAnyVariant = select(Id::phys_measid).on({4, 8}, kNeverValid).otherwise(kNeverValid);

// Any value from 1 upward enables the cutoff's on and off values. The mass variant of the on value
// instead requires exactly 1.
constexpr Rule kLowFlowCutoffAssigned = validWhen(gt(Id::trans1_assign_low_flow_cutoff, 0));
// Calc mode 0 enables the expansion coefficients and the reference temperature. Mode 1 enables
// trans1_fix_ref_density instead, so the two sets are never valid together.
constexpr Rule kCalculatedReferenceDensity = validWhen(eq(Id::trans1_corr_vol_calc_mode, 0));
// The amplitude and gain menus are valid only while monit_mode is 1.
constexpr Rule kMonitoringOn = validWhen(eq(Id::monit_mode, 1));

// Local display. On the Veredo 80 the main line and the second line share their parameters.
constexpr Rule kVariant80VolumePercent =
    validWhen(anyOf(eq(Id::phys_hmi_assign_line, 4), eq(Id::phys_hmi_assign_line, 12),
                    eq(Id::phys_hmi_assign_line_2, 4), eq(Id::phys_hmi_assign_line_2, 12)));
constexpr Rule kVariant80MassPercent =
    validWhen(anyOf(eq(Id::phys_hmi_assign_line, 2), eq(Id::phys_hmi_assign_line, 11),
                    eq(Id::phys_hmi_assign_line_2, 2), eq(Id::phys_hmi_assign_line_2, 11)));
constexpr Rule kVariant80Format = validWhen(anyOf(
    allOf(ne(Id::phys_hmi_assign_line, 6), ne(Id::phys_hmi_assign_line, 0)),
    allOf(ne(Id::phys_hmi_assign_line_2, 6), ne(Id::phys_hmi_assign_line_2, 0), ne(Id::phys_hmi_assign_line_2, 9),
          ne(Id::phys_hmi_assign_line_2, 10), ne(Id::phys_hmi_assign_line_2, 11), ne(Id::phys_hmi_assign_line_2, 12),
          ne(Id::phys_hmi_assign_line_2, 32))));
// On variant 8 only the main line counts: codes 2, 4 and 6 make the 100 % value valid.
constexpr Rule kVariant83Percent = validWhen(
    anyOf(eq(Id::phys_hmi_assign_line, 4), eq(Id::phys_hmi_assign_line, 6), eq(Id::phys_hmi_assign_line, 2)));
// Valid unless the main line shows 0 or 9.
constexpr Rule kVariant83Format = validWhen(allOf(ne(Id::phys_hmi_assign_line, 0), ne(Id::phys_hmi_assign_line, 9)));

// The Veredo 83's additional and information lines, by the code the line's selector shows:
// percentages and bar graphs have a 100 % value, bar graphs a display mode, and every code
// but off, temperature, the tag name (and on the information line the two status codes) a format.
template <Id line>
constexpr Rule kPercentValue = select(line).on({2, 4, 6, 10, 11, 12}, kValid).otherwise(kNeverValid);
// Only codes 10, 11 and 12 give a display mode.
template <Id line>
constexpr Rule kBargraph = select(line).on({10, 11, 12}, kValid).otherwise(kNeverValid);
// Cases are compared in the listed order, but since all six share kNeverValid, the order does not
// change the answer. Any code not listed is valid.
template <Id line>
constexpr Rule kAddLineFormat = select(line).on({0, 9, 49, 10, 11, 12}, kNeverValid).otherwise(kValid);
// With eight constants this select uses all kMaxCases slots, so there is no room for another case.
template <Id line>
constexpr Rule kInfoLineFormat = select(line).on({0, 9, 24, 26, 49, 10, 11, 12}, kNeverValid).otherwise(kValid);

// Reads phys_measid. Only 8 goes on to branch, and every other value answers through
// otherVariants. The result keeps pointers to both arguments, so the callers pass rules with
// static storage, such as kValid, kNeverValid or a kPercentValue instance.
constexpr Rule onVariant83(const Rule& branch, const Rule& otherVariants) {
    return select(Id::phys_measid).on({8}, branch).otherwise(otherVariants);
}

// Pairs an item id with its rule held by value. ruleOf returns pointers into the static kRuleRows
// table that holds these rows.
struct RuleRow {
    Id id;
    Rule rule;
};

// ---- One row per rule, in id order; every variable, menu and method not listed is always valid ----

// clang-format off
constexpr RuleRow kRuleRows[] = {
    // Host items and the transducer block header
    {Id::trans1_measurement_mode,                       kNeverValid},
    {Id::trans1_sampling_freq_value,                    kNeverValidOnAnyVariant},
    {Id::trans1_sampling_freq_units,                    kNeverValidOnAnyVariant},
    // Transducer configuration and the operating-matrix labels
    {Id::local_define_private_code,                     kCustomerOrServiceAccess},
    {Id::trans1_on_value_low_flow_cutoff,               kLowFlowCutoffAssigned},
    {Id::trans1_on_value_low_flow_cutoff_mass,          validWhen(eq(Id::trans1_assign_low_flow_cutoff, 1))},
    {Id::trans1_off_value_low_flow_cutoff,              kLowFlowCutoffAssigned},
    {Id::trans1_epd_adjustment,                         kNeverValid},
    {Id::trans1_epd_periode,                            kNeverValid},
    {Id::trans1_ecc,                                    kNeverValid},
    {Id::trans1_ecc_duration,                           kNeverValid},
    {Id::trans1_ecc_recovery_time,                      kNeverValid},
    {Id::trans1_ecc_cleaning_cycle,                     kNeverValid},
    {Id::trans1_ecc_polarity,                           kNeverValid},
    {Id::trans1_measuring_periode,                      kNeverValidOnAnyVariant},
    {Id::trans1_k_factor_positive,                      kNeverValidOnAnyVariant},
    {Id::trans1_k_factor_negative,                      kNeverValidOnAnyVariant},
    {Id::trans1_value_simulation_measurand,             neverValidWhen(eq(Id::trans1_simulation_measurand, 0))},
    {Id::trans1_gas_mode,                               kServiceAccess},
    {Id::trans1_gas_type,                               kServiceAccessGasMode2},
    {Id::trans1_sonic_velocity,                         kServiceAccessGasMode2},
    {Id::trans1_temp_coeff_sonic_velocity,              kServiceAccessGasMode2},
    {Id::trans1_unit_temperature,                       kNeverValidOnAnyVariant},
    {Id::trans1_unit_ref_density,                       kNeverValid},
    {Id::trans1_calc_mass_flow,                         kNeverValidOnAnyVariant},
    {Id::trans1_corr_vol_flow_value,                    kVariant83BySelect},
    {Id::trans1_ref_density_value,                      kVariant83BySelect},
    {Id::trans1_exp_coeff_lin,                          kCalculatedReferenceDensity},
    {Id::trans1_exp_coeff_quad,                         kCalculatedReferenceDensity},
    {Id::trans1_ref_temperature,                        kCalculatedReferenceDensity},
    {Id::trans1_density_ref_2_value,                    kNeverValid},
    {Id::trans1_service_testpoint_2_assign,             kNeverValid},
    {Id::trans1_dens_coef_C0_ori,                       kServiceAccess},
    {Id::trans1_dens_coef_C1_ori,                       kServiceAccess},
    {Id::trans1_dens_coef_C2_ori,                       kServiceAccess},
    {Id::trans1_dens_coef_C3_ori,                       kServiceAccess},
    {Id::trans1_dens_coef_C4_ori,                       kServiceAccess},
    {Id::trans1_dens_coef_C5_ori,                       kServiceAccess},
    {Id::trans1_fix_ref_density,                        validWhen(eq(Id::trans1_corr_vol_calc_mode, 1))},
    {Id::Val_temperature_display,                       kValid},
    {Id::Val_corr_vol_flow_value,                       kVariant83},
    {Id::Val_ref_density_value,                         kVariant83},
    {Id::trans1_pressure_mode,                          kNeverValid},
    {Id::trans1_service_pressure_mode,                  kNeverValid},
    {Id::trans1_service_pressure,                       kNeverValid},
    {Id::trans1_pressure,                               kNeverValid},
    {Id::trans1_pressure_unit,                          kNeverValid},
    {Id::enter_private_code,                            kCustomerOrServiceAccess},
    // Physical block and analog input block 1
    {Id::phys_factory_reset,                            kNeverValid},
    {Id::func1_AI_FSafeValue,                           validWhen(eq(Id::func1_AI_FSafeType, 0))},
    // Totalizer blocks 2 and 3 (totalizer 1 is always valid)
    {Id::OnlineDialog_simulation_func3,                 kUnlessProfileIdent},
    {Id::func3_TOT_target_mode,                         kManufacturerIdent},
    {Id::func3_TOT_actual_mode,                         kManufacturerIdent},
    {Id::func3_TOT_total_value,                         kManufacturerIdent},
    {Id::func3_TOT_total_status_quality,                kManufacturerIdent},
    {Id::func3_TOT_total_status_limit,                  kManufacturerIdent},
    {Id::OnlineDialog_simulation_func4,                 kUnlessProfileIdent},
    {Id::func4_TOT_target_mode,                         kManufacturerIdent},
    {Id::func4_TOT_actual_mode,                         kManufacturerIdent},
    {Id::func4_TOT_total_value,                         kManufacturerIdent},
    {Id::func4_TOT_total_status_quality,                kManufacturerIdent},
    {Id::func4_TOT_total_status_limit,                  kManufacturerIdent},
    // Analog input blocks 12 and 13
    {Id::OnlineWindow_S_alarm_func12,                   kManufacturerIdent},
    {Id::Page_alarm_hi_hi_alm_func12,                   kManufacturerIdent},
    {Id::Page_alarm_hi_alm_func12,                      kManufacturerIdent},
    {Id::Page_alarm_lo_alm_func12,                      kManufacturerIdent},
    {Id::Page_alarm_lo_lo_alm_func12,                   kManufacturerIdent},
    {Id::Page_alarm_sum_func12,                         kManufacturerIdent},
    {Id::OnlineDialog_simulation_func12,                kUnlessProfileIdent},
    {Id::func12_AI_target_mode,                         kManufacturerIdent},
    {Id::func12_AI_actual_mode,                         kManufacturerIdent},
    {Id::func12_AI_out_value,                           kManufacturerIdent},
    {Id::func12_AI_out_status_quality,                  kManufacturerIdent},
    {Id::func12_AI_out_status_limit,                    kManufacturerIdent},
    {Id::func12_AI_FSafeValue,                          validWhen(allOf(eq(Id::func12_AI_FSafeType, 0), ne(Id::phys_ident_number, 0)))},
    {Id::func12_AI_simulate_value,                      kManufacturerIdent},
    {Id::func12_AI_simulate_status_quality,             kManufacturerIdent},
    {Id::func12_AI_simulate_status_limit,               kManufacturerIdent},
    {Id::func12_AI_simulation_enabled,                  kManufacturerIdent},
    {Id::OnlineDialog_simulation_func13,                kUnlessProfileIdent},
    {Id::func13_AI_target_mode,                         kManufacturerIdent},
    {Id::func13_AI_actual_mode,                         kManufacturerIdent},
    {Id::func13_AI_out_value,                           kManufacturerIdent},
    {Id::func13_AI_out_status_quality,                  kManufacturerIdent},
    {Id::func13_AI_out_status_limit,                    kManufacturerIdent},
    {Id::func13_AI_FSafeValue,                          validWhen(allOf(eq(Id::func13_AI_FSafeType, 0), ne(Id::phys_ident_number, 0)))},
    {Id::func13_AI_simulate_value,                      kManufacturerIdent},
    {Id::func13_AI_simulate_status_quality,             kManufacturerIdent},
    {Id::func13_AI_simulate_status_limit,               kManufacturerIdent},
    {Id::func13_AI_simulation_enabled,                  kManufacturerIdent},
    // Analog input blocks 14, 15, 5 and 6
    {Id::func14_AI_FSafeValue,                          validWhen(eq(Id::func14_AI_FSafeType, 0))},
    {Id::OnlineDialog_simulation_func15,                kUnlessProfileIdent},
    {Id::func15_AI_target_mode,                         kManufacturerIdent},
    {Id::func15_AI_actual_mode,                         kManufacturerIdent},
    {Id::func15_AI_out_value,                           kManufacturerIdent},
    {Id::func15_AI_out_status_quality,                  kManufacturerIdent},
    {Id::func15_AI_out_status_limit,                    kManufacturerIdent},
    {Id::func15_AI_FSafeValue,                          validWhen(allOf(eq(Id::func15_AI_FSafeType, 0), ne(Id::phys_ident_number, 0)))},
    {Id::func15_AI_simulate_value,                      kManufacturerIdent},
    {Id::func15_AI_simulate_status_quality,             kManufacturerIdent},
    {Id::func15_AI_simulate_status_limit,               kManufacturerIdent},
    {Id::func15_AI_simulation_enabled,                  kManufacturerIdent},
    {Id::func5_AI_FSafeValue,                           validWhen(eq(Id::func5_AI_FSafeType, 0))},
    {Id::func6_AI_FSafeValue,                           validWhen(eq(Id::func6_AI_FSafeType, 0))},
    // Device condition, identification and local display
    {Id::phys_operating_hours,                          kNeverValid},
    {Id::phys_troubleshooting,                          kNeverValid},
    {Id::phys_hw_rev_sensor,                            kNeverValid},
    {Id::phys_hw_ident_sensor,                          kServiceAccess},
    {Id::phys_prod_num_sensor,                          kServiceAccess},
    {Id::phys_hw_ident_amp,                             kServiceAccess},
    {Id::phys_sw_ident_amp,                             kServiceAccess},
    {Id::phys_prod_num_amp,                             kServiceAccess},
    {Id::phys_sw_rev_vontra,                            validWhen(allOf(eq(Id::phys_measid, 8), eq(Id::trans1_status_access, 2)))},
    {Id::phys_hw_rev_io,                                kServiceAccess},
    {Id::phys_hw_ident_io,                              kServiceAccess},
    {Id::phys_sw_ident_io,                              kServiceAccess},
    {Id::phys_prod_num_io,                              kServiceAccess},
    {Id::trans1_unit_corr_vol_flow,                     kVariant83BySelect},
    {Id::phys_hmi_100pc_value,                          select(Id::phys_measid).on({4}, kVariant80VolumePercent).on({8}, kVariant83Percent).otherwise(kNeverValid)},
    {Id::phys_hmi_100pc_value_for_massflow,             select(Id::phys_measid).on({4}, kVariant80MassPercent).on({8}, kNeverValid).otherwise(kValid)},
    {Id::phys_hmi_format,                               select(Id::phys_measid).on({4}, kVariant80Format).on({8}, kVariant83Format).otherwise(kNeverValid)},
    {Id::phys_hmi_assign_line_2,                        validWhen(eq(Id::phys_measid, 4))},
    {Id::phys_hmi_mult_assign_line,                     kVariant83},
    {Id::phys_hmi_mult_100pc_value,                     validWhen(anyOf(eq(Id::phys_hmi_mult_assign_line, 2), eq(Id::phys_hmi_mult_assign_line, 4), eq(Id::phys_hmi_mult_assign_line, 6)))},
    {Id::phys_hmi_mult_format,                          validWhen(allOf(ne(Id::phys_hmi_mult_assign_line, 0), ne(Id::phys_hmi_mult_assign_line, 9)))},
    {Id::phys_hmi_assign_line_add,                      kVariant83},
    {Id::phys_hmi_100pc_value_add,                      onVariant83(kPercentValue<Id::phys_hmi_assign_line_add>, kNeverValid)},
    {Id::phys_hmi_format_add,                           onVariant83(kAddLineFormat<Id::phys_hmi_assign_line_add>, kValid)},
    {Id::phys_hmi_display_mode_add,                     onVariant83(kBargraph<Id::phys_hmi_assign_line_add>, kNeverValid)},
    {Id::phys_hmi_mult_assign_line_add,                 kVariant83},
    {Id::phys_hmi_mult_100pc_value_add,                 onVariant83(kPercentValue<Id::phys_hmi_mult_assign_line_add>, kNeverValid)},
    {Id::phys_hmi_mult_format_add,                      onVariant83(kAddLineFormat<Id::phys_hmi_mult_assign_line_add>, kValid)},
    {Id::phys_hmi_mult_display_mode_add,                onVariant83(kBargraph<Id::phys_hmi_mult_assign_line_add>, kNeverValid)},
    {Id::phys_hmi_assign_line_info,                     kVariant83},
    {Id::phys_hmi_100pc_value_info,                     onVariant83(kPercentValue<Id::phys_hmi_assign_line_info>, kNeverValid)},
    {Id::phys_hmi_format_info,                          onVariant83(kInfoLineFormat<Id::phys_hmi_assign_line_info>, kValid)},
    {Id::phys_hmi_display_mode_info,                    onVariant83(kBargraph<Id::phys_hmi_assign_line_info>, kNeverValid)},
    {Id::phys_hmi_mult_assign_line_info,                kVariant83},
    {Id::phys_hmi_mult_100pc_value_info,                onVariant83(kPercentValue<Id::phys_hmi_mult_assign_line_info>, kNeverValid)},
    {Id::phys_hmi_mult_format_info,                     onVariant83(kInfoLineFormat<Id::phys_hmi_mult_assign_line_info>, kValid)},
    {Id::phys_hmi_mult_display_mode_info,               onVariant83(kBargraph<Id::phys_hmi_mult_assign_line_info>, kNeverValid)},
    {Id::phys_prev_sys_cond,                            kNeverValid},
    // Operator menus, dialogs and configuration pages
    {Id::BarVal_mass_flow_display,                      kNeverValidOnAnyVariant},
    {Id::OnlineDialog_qxv_simulation,                   kUnlessProfileIdent},
    {Id::osc_amplitude,                                 kMonitoringOn},
    {Id::gain_amplifier,                                kMonitoringOn},
    {Id::Tab_s_QXV_QZT_Conf_Measured_var_Special_units, kVariant83},
    {Id::Tab_s_QXV_QZT_Conf_Display_Info_line,          kVariant83},
    // Online menus and late-defined items
    {Id::Page_display_func12_online,                    kUnlessProfileIdent},
    {Id::Page_display_func13_online,                    kUnlessProfileIdent},
    {Id::Page_display_func15_online,                    kUnlessProfileIdent},
    {Id::Page_display_func3_online,                     kUnlessProfileIdent},
    {Id::Page_display_func4_online,                     kUnlessProfileIdent},
    {Id::DTM_simulation_func12_AI,                      kManufacturerIdent},
    {Id::DTM_simulation_func13_AI,                      kManufacturerIdent},
    {Id::DTM_simulation_func15_AI,                      kManufacturerIdent},
    {Id::DTM_simulation_func3_TOT,                      kManufacturerIdent},
    {Id::DTM_simulation_func4_TOT,                      kManufacturerIdent},
    {Id::Tab_s_QXV_Std_Matrix_ONLINE,                   kManufacturerIdent},
    {Id::Tab_s_QXV_Std_Matrix_ONLINE_Profile_Mode,      kProfileIdent},
    {Id::Tab_s_PA_Profil_ONLINE,                        kManufacturerIdent},
    {Id::Tab_s_PA_Profil_ONLINE_Profile_Mode,           kProfileIdent},
    {Id::Tab_s_QXV_QZT_Conf_Display_Info_line_ONLINE,   kVariant83},
    {Id::trans1_shot_time,                              select(Id::phys_measid).on({1, 2}, kValid).on({4, 8}, kNeverValid).otherwise(kNeverValid)},
    {Id::menudummy,                                     kNeverValid},
};
// clang-format on


constexpr std::int16_t kAlwaysValid = -1;

// Checked at compile time: no id appears twice, every id names an item whose kind is not None, and
// the rows are sorted. Together with distinctness, sorted means strictly ascending ids.
constexpr bool rowsNameDistinctRuleItems() {
    // One flag per table slot, set as each row's id is met.
    std::array<bool, kTableSize> seen{};
    for (const RuleRow& row : kRuleRows) {
        const auto id = static_cast<std::size_t>(num(row.id));
        // Either a repeated id or an id without an item returns false, which fails the
        // static_assert below.
        if (seen[id] || kItems[id].kind == ItemKind::None) return false;
        seen[id] = true;
    }
    // is_sorted only rejects descending neighbours. Equal neighbours were already rejected by the
    // seen check.
    return std::is_sorted(std::begin(kRuleRows), std::end(kRuleRows),
                          [](const RuleRow& a, const RuleRow& b) { return num(a.id) < num(b.id); });
}
static_assert(rowsNameDistinctRuleItems(), "one row per variable, menu or method, in id order");

// Row index by id, so that a request finds its rule without a search.
constexpr std::array<std::int16_t, kTableSize> buildIndex() {
    // A signed 16-bit entry per id, so that -1 can mark ids without a row.
    std::array<std::int16_t, kTableSize> index{};
    // Filling with kAlwaysValid first means any id missing from kRuleRows resolves to "always
    // valid".
    index.fill(kAlwaysValid);
    // Stores each row's position under its id. Because ids are distinct, no entry is written
    // twice.
    for (std::size_t r = 0; r < std::size(kRuleRows); ++r)
        index[static_cast<std::size_t>(num(kRuleRows[r].id))] = static_cast<std::int16_t>(r);
    return index;
}

// Built once at compile time, so ruleOf does one array read instead of a search.
constexpr std::array<std::int16_t, kTableSize> kRuleIndex = buildIndex();

// Walks ids 1 to kTableSize-1, skipping slot 0. It counts the items of the given kind whose row
// index satisfies pred.
template <class Pred>
constexpr int countItems(ItemKind kind, Pred pred) {
    int n = 0;
    for (std::size_t id = 1; id < kTableSize; ++id)
        if (kItems[id].kind == kind && pred(kRuleIndex[id])) ++n;
    return n;
}

// Counts the items of a kind that have no row.
constexpr int countAlwaysValid(ItemKind kind) {
    return countItems(kind, [](std::int16_t r) { return r == kAlwaysValid; });
}

// The r != kAlwaysValid test comes first, so the -1 marker is never used as an index into
// kRuleRows.
constexpr int countRules(ItemKind kind, Form form) {
    return countItems(kind, [form](std::int16_t r) { return r != kAlwaysValid && kRuleRows[r].rule.form == form; });
}

// Condition and Unless rows are counted together, as both compare device values with a condition.
constexpr int countConditions(ItemKind kind) { return countRules(kind, Form::Condition) + countRules(kind, Form::Unless); }

// These counts pin the table. Adding, removing or re-forming a row changes one of them and stops
// the build until the numbers are updated. For example, moving trans1_gas_mode to kNeverValid
// takes one from the 83 variable conditions and adds one to the 22 variable constants.
static_assert(countAlwaysValid(ItemKind::Variable) == 1054);
static_assert(countAlwaysValid(ItemKind::Menu) == 550);
static_assert(countAlwaysValid(ItemKind::Method) == 120);
// The constant rows include kValid rows such as Val_temperature_display as well as the kNeverValid
// ones. A kValid row still gets a non-null rule from ruleOf.
static_assert(countRules(ItemKind::Variable, Form::Constant) == 22);
static_assert(countRules(ItemKind::Menu, Form::Constant) == 1);
static_assert(countRules(ItemKind::Method, Form::Constant) == 0);
static_assert(countConditions(ItemKind::Variable) == 83);
static_assert(countConditions(ItemKind::Menu) == 31);
static_assert(countConditions(ItemKind::Method) == 1);
// The select rows include those built by onVariant83, kVariant83BySelect, kNeverValidOnAnyVariant
// and the inline selects on phys_measid.
static_assert(countRules(ItemKind::Variable, Form::Select) == 26);
static_assert(countRules(ItemKind::Menu, Form::Select) == 1);
static_assert(countRules(ItemKind::Method, Form::Select) == 0);

}  // namespace

// Returns null for ids outside the item range and for ids without a row, so a caller gets the same
// answer for both. Otherwise it returns the address of the row's rule in the static table.
const Rule* ruleOf(DDLong id) {
    // Checked before indexing, because kRuleIndex has only kTableSize entries.
    if (!isItemId(id)) return nullptr;
    const std::int16_t r = kRuleIndex[static_cast<std::size_t>(id)];
    // A -1 entry means no row was stored under this id.
    return r == kAlwaysValid ? nullptr : &kRuleRows[r].rule;
}

}  // namespace dtm::validity
