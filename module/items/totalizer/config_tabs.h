// A totalizer block's configuration tabs, offline and online, and its page of the standard
// view's PROFIBUS tab.
#pragma once

#include "items/device/matrix_collection.h"
#include "items/forms/forms.h"
#include "items/shared/config_tabs.h"
#include "items/shared/fragments.h"
#include "items/shared/function_block.h"
#include "items/totalizer/totalizer.h"

namespace dtm::items::totalizer {

constexpr std::array<shared::ConfigTab, 2> configTabs(const Totalizer& t) {
    const TotalizerIds& id = t.id;
    return {{
        {id.Tab_s_tot_batch_info, t.online.Tab_s_tot_batch_info_ONLINE, shared::kBatchInformationTitle,
         {id.batch_id, id.batch_unit, id.batch_operation, id.batch_phase}, 4},
        {id.Tab_s_tot_limits, t.online.Tab_s_tot_limits_ONLINE, shared::kOutputLimitsTitle,
         {id.lo_lo_lim, id.lo_lim, id.hi_lim, id.hi_hi_lim, id.alarm_hys}, 5},
    }};
}

template <const Totalizer& T, shared::Twin Twin>
inline constexpr auto kConfigTabs = [] {
    static_assert(shared::onlineTwinsFit(configTabs(T)));
    constexpr auto tabs = configTabs(T);
    return shared::tabSteps<shared::tabStepCount(tabs, Twin)>(tabs, Twin);
}();

// The item an operating-matrix member stands for.
constexpr Id matrixMemberItem(std::string_view name) {
    for (const forms::Member& m : device::kMatrixMembers)
        if (m.name == name) return m.item;
    return Id{};
}

// Each member stands for the block's own variable; the standard view counts the totalizers from 1
// (block func2 is totalizer 1).
constexpr bool standardViewPageFits(const Totalizer& t) {
    const OnlinePages& p = t.online;
    const int ordinal = t.number - 1;
    return nameFits(facts::name(p.Profibus_dp_Totalisator_ONLINE),
                    "Tab_s_QXV_QZT_Conf_Basic_function_Profibus_dp_Totalisator#_ONLINE"sv, ordinal) &&
           nameFits(facts::name(p.overflow), "TOT#_overflow"sv, ordinal) &&
           matrixMemberItem(p.setMember) == t.id.set_tot && matrixMemberItem(p.presetMember) == t.id.preset_tot &&
           matrixMemberItem(p.modeMember) == t.id.mode_tot;
}
static_assert(standardViewPageFits(kTotalizer2) && standardViewPageFits(kTotalizer3) &&
              standardViewPageFits(kTotalizer4));

// The totalizer's value, overflow and channel, its unit only while a channel is chosen, then
// set, preset and mode as the operating matrix names them.
template <const Totalizer& T>
consteval std::array<forms::Step, 9> totalizerPageEntries() {
    using namespace forms;
    const Totalizer& t = T;
    return {entry(t.id.total_value), entry(t.online.overflow), entry(t.id.channel_new),
            If(t.id.channel_new, Cmp::Ne, 0), entry(t.id.unit_tot), EndIf(),
            member(device::kMatrix, t.online.setMember), member(device::kMatrix, t.online.presetMember),
            member(device::kMatrix, t.online.modeMember)};
}

// A page of the standard view over one totalizer; online and offline alike set their access last.
template <const Totalizer& T>
consteval std::array<forms::Step, 13> totalizerPage(Id page, std::string_view title, enumDDAccessType pageAccess) {
    return shared::accessLastPage(page, title, totalizerPageEntries<T>(), pageAccess);
}

}  // namespace dtm::items::totalizer
