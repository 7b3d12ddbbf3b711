// A totalizer block's views: the value, diagnosis, alarm and reset pages, the display groups, the
// simulation dialogs and the configuration tabs.
#include "items/forms/forms.h"
#include "items/shared/alarm_overview.h"
#include "items/shared/fragments.h"
#include "items/totalizer/lists.h"
#include "items/totalizer/collections.h"
#include "items/totalizer/config_tabs.h"
#include "items/totalizer/totalizer.h"

namespace dtm::items::totalizer {

using namespace forms;
using namespace shared;

namespace {

// clang-format off

// One limit's alarm page: the record without its time stamp, with the limit read-only.
constexpr std::array<Step, 9> alarmPage(Id page, std::string_view title, Id unacknowledged, Id state, Id subcode,
                                        Id limit, Id value) {
    // The return type fixes the count at 9 steps (item, label, menu items, six entries, access),
    // so adding or removing a step here means changing the array size too; the online access comes
    // last, as on the other online pages.
    return {item(page), label(title), menuItems(), entry(unacknowledged), entry(state), entry(subcode),
            readOnly(limit), entry(value), access(ddAccessTypeOnline)};
}

// Online pages set their access after their entries, offline ones before their label.
constexpr auto onlinePages(const Totalizer& t) {
    const TotalizerIds& id = t.id;
    // join concatenates the arrays in order: the value, diagnosis and alarm window steps, then the
    // four limit pages, then the summary and reset pages. The alarm window's entries name pages
    // defined later in this sequence (hi-hi to lo-lo, and the summary), plus the overview page
    // bound separately in views(). Val_out_display is the one item here marked offline, and its
    // access precedes its label.
    return join(
        std::to_array<Step>({
            item(id.Val_out_display),
                access(ddAccessTypeOffline), label(t.title), menuItems(), entry(id.total_value),
            item(id.Page_diagnosis),
                label(t.title), menuItems(),
                entry(id.blk_object), entry(id.blk_parent_class), entry(id.blk_class), entry(id.blk_dd_reference),
                entry(id.blk_dd_rev), entry(id.blk_profile), entry(id.blk_profile_rev), entry(id.st_rev),
                entry(id.actual_mode),
                access(ddAccessTypeOnline),
            item(id.OnlineWindow_S_alarm),
                label(t.title), menuItems(),
                entry(id.Page_alarm_overview), entry(id.Page_alarm_sum), entry(id.Page_alarm_hi_hi_alm),
                entry(id.Page_alarm_hi_alm), entry(id.Page_alarm_lo_alm), entry(id.Page_alarm_lo_lo_alm),
                access(ddAccessTypeOnline),
        }),
        alarmPage(id.Page_alarm_hi_hi_alm, kHiHiLimLabel, id.hi_hi_alm_unacknowledged, id.hi_hi_alm_state,
                  id.hi_hi_alm_subcode, id.hi_hi_lim, id.hi_hi_alm_value),
        alarmPage(id.Page_alarm_hi_alm, kHiLimLabel, id.hi_alm_unacknowledged, id.hi_alm_state, id.hi_alm_subcode,
                  id.hi_lim, id.hi_alm_value),
        alarmPage(id.Page_alarm_lo_alm, kLoLimLabel, id.lo_alm_unacknowledged, id.lo_alm_state, id.lo_alm_subcode,
                  id.lo_lim, id.lo_alm_value),
        alarmPage(id.Page_alarm_lo_lo_alm, kLoLoLimLabel, id.lo_lo_alm_unacknowledged, id.lo_lo_alm_state,
                  id.lo_lo_alm_subcode, id.lo_lo_lim, id.lo_lo_alm_value),
        std::to_array<Step>({
            item(id.Page_alarm_sum),
                label(kAlarmSummaryTitle), menuItems(),
                entry(id.current_state_alarm_sum), entry(id.unacknowledged_state_alarm_sum),
                entry(id.unreported_state_alarm_sum), entry(id.disabled_state_alarm_sum),
                access(ddAccessTypeOnline),
            item(id.Page_reset),
                label(t.title), menuItems(),
                readOnly(id.total_value), entry(id.preset_tot), readOnly(id.total_status_quality),
                readOnly(id.total_status_limit), readOnly(id.mode_tot), readOnly(id.channel),
                entry(id.reset_totalizer), entry(id.preset_totalizer),
                access(ddAccessTypeOnline),
            item(id.OnlineDialog_reset),
                access(ddAccessTypeOnline), label(t.title), menuItems(), entry(id.Page_reset),
        }));
}

// The member entry is checked against the block's short collection while compiling.
template <const Totalizer& T>
constexpr auto displayAndSimulation() {
    // T is a reference template parameter rather than a function argument because kCollections<T>
    // below needs it as a constant expression; t is only a shorter alias.
    const Totalizer& t = T;
    const TotalizerIds& id = t.id;
    // Several items here are entries of an earlier item before their own definition follows:
    // Page_display lists Val_display and the two display groups. Tab_s lists the batch-info and
    // limits tabs, and OnlineDialog_simulation_TOT lists Page_simulation_output_TOT, which the
    // second simulationPage call in kMenuSteps defines. OnlineDialog_simulation is the only item
    // in this list that takes online access, set after its entries.
    return std::to_array<Step>({
        item(id.Page_display),
            access(ddAccessTypeOffline), label(t.title), menuItems(),
            entry(id.Val_display), entry(id.Group_display_out), entry(id.Group_display_in),
        item(id.Group_display),
            access(ddAccessTypeOffline), label(t.title), menuItems(),
            entry(id.Val_display), readOnly(id.total_status_quality), readOnly(id.total_status_limit),
        item(id.Val_display),
            access(ddAccessTypeOffline), label(kTotalizerValueTitle), menuItems(), entry(id.total_value),
        item(id.Group_display_out),
            access(ddAccessTypeOffline), label(kOutputTitle), menuItems(),
            entry(id.actual_mode), readOnly(id.total_status_quality), readOnly(id.total_status_limit),
            member(kCollections<T>[1], "alarm_sum"sv),
        item(id.Group_display_in),
            access(ddAccessTypeOffline), label(kInputTitle), menuItems(), readOnly(id.channel),
        item(id.OnlineDialog_simulation),
            label(t.title), menuItems(),
            entry(id.target_mode), entry(id.actual_mode), entry(id.total_value), entry(id.total_status_quality),
            entry(id.total_status_limit),
            access(ddAccessTypeOnline),
        item(id.Tab_s),
            access(ddAccessTypeOffline), label(t.title), menuItems(),
            entry(id.st_rev), entry(id.channel_new), entry(id.unit_tot), entry(id.mode_tot), entry(id.preset_tot),
            entry(id.fail_tot), entry(id.Tab_s_tot_batch_info), entry(id.Tab_s_tot_limits),
        item(id.OnlineDialog_simulation_TOT),
            access(ddAccessTypeOffline), label(kTotalizerSimulationTitle), menuItems(),
            entry(id.Page_simulation_output_TOT),
    });
}

// An offline simulation page: the modes, then a group with the total and its status.
constexpr auto simulationPage(const Totalizer& t, Id page, std::string_view title, Id group) {
    // The group is both the page's last entry and the second item defined, so each call yields a
    // page and its group as a 16-step pair.
    const TotalizerIds& id = t.id;
    return std::to_array<Step>({
        item(page),
            access(ddAccessTypeOffline), label(title), menuItems(),
            entry(id.target_mode), entry(id.actual_mode), entry(group),
        item(group),
            access(ddAccessTypeOffline), label(kOutputValueTitle), menuItems(),
            entry(id.total_value), entry(id.total_status_quality), entry(id.total_status_limit),
    });
}

// One step array per totalizer constant, joined in this order: online pages, display and
// simulation items, the offline configuration tabs, then the plain and TOT simulation pages. Being
// constexpr lets views() check it with static_assert before binding.
template <const Totalizer& T>
constexpr auto kMenuSteps =
    join(onlinePages(T), displayAndSimulation<T>(), kConfigTabs<T, Twin::Offline>,
         simulationPage(T, T.id.Page_simulation_output, kSimulationOutputTitle, T.id.Group_simulate_output),
         simulationPage(T, T.id.Page_simulation_output_TOT, kTotalizerSimulationTitle, T.id.Group_simulate_output_TOT));

// clang-format on

template <const Totalizer& T>
constexpr auto kAlarmOverview = alarmOverviewPage<false>(
    T.id.Page_alarm_overview, T.id.collection_blank, {T.id.hi_hi_lim, T.id.hi_lim, T.id.lo_lim, T.id.lo_lo_lim});

}  // namespace

// Returns every binding for the totalizer views, menu steps first and then the alarm overview
// page.
std::vector<ItemBinding> views() {
    // The lambda takes the Totalizer as a reference template argument, so kMenuSteps<T>,
    // kCollections<T> and kAlarmOverview<T> can be instantiated for it.
    return bindEach([]<const Totalizer& T>() {
        // The build fails unless everyItemNamed holds for the joined steps.
        static_assert(everyItemNamed(kMenuSteps<T>));
        // kAlarmOverview passes collection_blank to the overview page, so this ties that id to the
        // collection at index 2 and requires that collection to carry alarm members; a reordered
        // collection list breaks the build here.
        static_assert(kCollections<T>[2].id == T.id.collection_blank && hasAlarmMembers(kCollections<T>[2]));
        auto out = bindSteps(kMenuSteps<T>);
        auto overview = bindSteps(kAlarmOverview<T>);
        // The overview bindings are appended after the menu bindings, keeping that order in the
        // returned vector.
        out.insert(out.end(), overview.begin(), overview.end());
        return out;
    });
}

}  // namespace dtm::items::totalizer
