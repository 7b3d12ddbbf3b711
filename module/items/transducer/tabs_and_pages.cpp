// The transducer block's configuration tabs, diagnosis page and measured value page.
#include "items/device/matrix_collection.h"
#include "items/forms/forms.h"
#include "items/shared/config_tabs.h"
#include "items/transducer/block_ids.h"
#include "items/transducer/config_tabs.h"
#include "items/transducer/transducer_items.h"

namespace dtm::items::transducer {

using namespace forms;
using namespace shared;

namespace {

// This qualification is passed to the operation-parameter, measuring-limits and temperature entry
// builders. The density page takes kDensityTabEntries instead and does not receive it.
constexpr std::uint8_t kReadOnly = ddMenuItemQualificationTypeReadOnly;

// clang-format off
constexpr auto kMenus = join(
    std::to_array<Step>({
    item(Id::Tab_s_trans1),
        access(ddAccessTypeOffline), label("Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal"sv), menuItems(),
        entry(Id::trans1_st_rev),
        entry(Id::trans1_low_flow_cutoff),
        entry(Id::trans1_measurement_mode),
        entry(Id::trans1_flow_direction),
        entry(Id::Tab_s_control_param_trans1),
        entry(Id::Tab_s_measrange_trans1),
        entry(Id::Tab_s_temperature_trans1),
        entry(Id::Tab_s_density_trans1),
    }),
    offlinePage(Id::Tab_s_control_param_trans1, kOperationParameterTitle, operationParameterEntries(kReadOnly)),
    offlinePage(Id::Tab_s_measrange_trans1, kMeasuringLimitsTitle, measuringLimitsEntries(kReadOnly)),
    offlinePage(Id::Tab_s_temperature_trans1, kTemperatureTitle, temperatureEntries(kReadOnly)),
    // Unlike the other limit tabs, the density limits stay writable here.
    offlinePage(Id::Tab_s_density_trans1, kDensityTitle, kDensityTabEntries),
    std::to_array<Step>({
    item(Id::Page_diagnosis_trans1),
        access(ddAccessTypeOffline),
        label("Discrete Input 1  |de|Diskreter Eingang 1  |fr|Entrée TOR 1  |it|Ingresso digitale 1  |es|Entrada digital 1"sv),
        menuItems(),
    }),
    blockOverviewEntries(kIds),
    std::to_array<Step>({
    item(Id::Page_display_trans1),
        access(ddAccessTypeOffline),
        label("Measured Value  |de|Messwert  |fr|Valeur de mesure   |it|Valore di misura  |es|Valor medido"sv),
        menuItems(),
        entry(Id::Val_volume_flow_display),
        entry(Id::Val_corr_vol_flow_value),
        entry(Id::Val_mass_flow_display),
        entry(Id::Val_density_display),
        entry(Id::Val_ref_density_value),
        entry(Id::Val_temperature_display),
        // The device condition, shown with the texts of its member in the profile collection.
        member(device::kMatrix, "std_phys_actual_error_code"sv),
    item(Id::Tab_s_trans1_input_meassurelimit),
        access(ddAccessTypeOffline), label(kMeasuringLimitsTitle), menuItems(),
        entry(Id::trans1_volume_flow_units),
        entry(Id::trans1_volume_flow_lower_limit),
        entry(Id::trans1_volume_flow_upper_limit),
    item(Id::Tab_s_control_parameter),
        access(ddAccessTypeOffline), label(kOperationParameterTitle), menuItems(),
        entry(Id::trans1_zero_point),
        entry(Id::trans1_zero_point_adjust),
        entry(Id::trans1_zero_point_units),
        entry(Id::trans1_nominal_size_units),
        entry(Id::trans1_nominal_size),
    }));
// clang-format on

}  // namespace

// Every menu here is declared with offline access. The flow tab refers to its four sub-pages by
// id, and offlinePage builds those pages from shared titles and entry lists. The diagnosis page
// opens with an empty menuItems(), and the steps of blockOverviewEntries(kIds) are joined right
// after it. The device condition entry on the measured value page is a member of the profile
// collection, not an id.
std::vector<ItemBinding> tabsAndPages() { return bindSteps(kMenus); }

}  // namespace dtm::items::transducer
