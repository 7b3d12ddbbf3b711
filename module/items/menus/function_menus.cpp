// The host's trend and simulation function menus and the blocks' observe and simulation pages.
// Under the profile ident number the menus offer only the profile's four function blocks.
#include "items/analog_input/block1.h"
#include "items/analog_input/online_pages.h"
#include "items/forms/forms.h"
#include "items/shared/fragments.h"
#include "items/menus/function_blocks.h"
#include "items/menus/menu_items.h"
#include "items/totalizer/online_pages.h"

namespace dtm::items::menus {

using namespace forms;
using shared::join;

namespace {

using shared::kManufacturerIdent;

// The trend puts the temperature right after the mass flow.
constexpr std::array kTrendNine = {kMassFlow,   kTemperature, kVolumeFlow, kCorrVolumeFlow, kDensity,
                                   kRefDensity, kTotalizer1,  kTotalizer2, kTotalizer3};
// Under the profile ident number the trend lists the output values of mass flow, temperature,
// density and totalizer 1, in that order. kProfileBlocks keeps block order instead, with density
// before temperature. So the trend needs its own list, while the simulation menu reuses
// kProfileBlocks.
constexpr std::array kTrendProfile = {kMassFlow, kTemperature, kDensity, kTotalizer1};

// clang-format off
constexpr auto kMenus = join(
    std::to_array<Step>({
    item(Id::DTM_trend_menu), access(ddAccessTypeOnline), label("Trend"sv), menuItems(),
        entry(Id::trans1_volume_flow_value), entry(Id::trans1_corr_vol_flow_value), entry(Id::trans1_mass_flow_value),
        entry(Id::trans1_density), entry(Id::trans1_ref_density_value), entry(Id::trans1_temperature_value),
        If(kManufacturerIdent)}),
        blockEntries<&BlockPages::output>(kTrendNine),
    std::to_array<Step>({Else()}),
        blockEntries<&BlockPages::output>(kTrendProfile),
    std::to_array<Step>({EndIf(),
    item(Id::DTM_simulation_menu), access(ddAccessTypeOnline), label("Simulation"sv), menuItems(),
        entry(Id::OnlineDialog_qxv_simulation),
        If(kManufacturerIdent)}),
        blockEntries<&BlockPages::simulation>(kNineBlocks),
    std::to_array<Step>({Else()}),
        blockEntries<&BlockPages::simulation>(kProfileBlocks),
    std::to_array<Step>({EndIf()}));
// clang-format on

static_assert(analog_input::onlinePagesFit(analog_input::kBlock1) && analog_input::onlinePagesFit(analog_input::kBlock5) &&
              analog_input::onlinePagesFit(analog_input::kBlock6) && analog_input::onlinePagesFit(analog_input::kBlock12) &&
              analog_input::onlinePagesFit(analog_input::kBlock13) && analog_input::onlinePagesFit(analog_input::kBlock14) &&
              analog_input::onlinePagesFit(analog_input::kBlock15));
// The build stops unless onlinePagesFit holds for every instance whose kOnlinePages functionMenus
// binds. That covers block 1 and the six analog inputs above, and the three totalizer instances
// here.
static_assert(totalizer::onlinePagesFit(totalizer::kTotalizer2) && totalizer::onlinePagesFit(totalizer::kTotalizer3) &&
              totalizer::onlinePagesFit(totalizer::kTotalizer4));

}  // namespace

// Returns the trend and simulation menus, followed by the observe and simulation pages of block 1
// and of the nine function blocks. In kMenus the If, Else and EndIf steps sit in separate join
// pieces around blockEntries. So each ident-number branch adds one entry per block: an output page
// for the trend and a simulation page for the simulation menu.
std::vector<ItemBinding> functionMenus() {
    // Pages are bound in a fixed order that is not the block-number order: block 6 comes after
    // block 15, and totalizer instances 2 to 4 close the list.
    return concat({bindSteps(kMenus),
                   bindSteps(analog_input::kOnlinePages<analog_input::kBlock1>),
                   bindSteps(analog_input::kOnlinePages<analog_input::kBlock5>),
                   bindSteps(analog_input::kOnlinePages<analog_input::kBlock12>),
                   bindSteps(analog_input::kOnlinePages<analog_input::kBlock13>),
                   bindSteps(analog_input::kOnlinePages<analog_input::kBlock14>),
                   bindSteps(analog_input::kOnlinePages<analog_input::kBlock15>),
                   bindSteps(analog_input::kOnlinePages<analog_input::kBlock6>),
                   bindSteps(totalizer::kOnlinePages<totalizer::kTotalizer2>),
                   bindSteps(totalizer::kOnlinePages<totalizer::kTotalizer3>),
                   bindSteps(totalizer::kOnlinePages<totalizer::kTotalizer4>)});
}

}  // namespace dtm::items::menus
