// The roots the host opens for its observe and diagnosis functions, the general diagnosis page
// and the PROFIBUS reset dialog. Their contents are constant.
#include "items/forms/forms.h"
#include "items/subsystems.h"

namespace dtm::items::device {

using namespace forms;

namespace {

// clang-format off
constexpr Step kFunctionRoots[] = {
    item(Id::OnlineDialog_reset),
        access(ddAccessTypeOnline), label("PROFIBUS reset  |de|PROFIBUS Reset"sv), menuItems(),
        entry(Id::OnlineDialog_phys_ident_number), entry(Id::Page_reset),
    // Only the tag, the installation date and the write locking are offered read-only.
    item(Id::Page_diagnosis_general),
        access(ddAccessTypeOnline),
        label("General  |de|Allgemein  |fr|Général  |it|Generale  |es|General"sv), menuItems(),
        readOnly(Id::phys_tag_desc), entry(Id::phys_device_man_id), entry(Id::phys_device_id),
        entry(Id::phys_device_ser_num), entry(Id::phys_software_rev), entry(Id::phys_hardware_rev),
        readOnly(Id::phys_install_date), readOnly(Id::phys_write_locking), entry(Id::phys_diagnosis),
        entry(Id::phys_actual_error_code),
    item(Id::DTM_diagnosis_menu),
        access(ddAccessTypeOnline), labelEmpty(), menuItems(),
        entry(Id::OnlineWindow_diagnosis), entry(Id::Menu_S_Alarm),
    // Every block's observe page, whether or not its block is offered: the pages' own validity
    // decides. The first analog input block has none here.
    item(Id::DTM_observe_menu),
        access(ddAccessTypeOffline),
        label("Display  |de|Meßwertanzeige  |fr|Affichage des valeurs de mesure  |it|Visualizza valori di misura/processo  |es|Visualizar valores medidos"sv),
        menuItems(),
        entry(Id::DTM_Observe_MeasuredValue), entry(Id::Page_display_func5_online),
        entry(Id::Page_display_func12_online), entry(Id::Page_display_func13_online),
        entry(Id::Page_display_func14_online), entry(Id::Page_display_func15_online),
        entry(Id::Page_display_func6_online), entry(Id::Page_display_func2_online),
        entry(Id::Page_display_func3_online), entry(Id::Page_display_func4_online),
    item(Id::DTM_Observe_MeasuredValue),
        access(ddAccessTypeOnline), label("Measured value|de|Messwert"sv), menuItems(),
        readOnly(Id::trans1_mass_flow_value), readOnly(Id::trans1_volume_flow_value),
        readOnly(Id::trans1_corr_vol_flow_value), readOnly(Id::trans1_density),
        readOnly(Id::trans1_ref_density_value), readOnly(Id::trans1_temperature_value),
        readOnly(Id::phys_actual_error_code),
};
// clang-format on

}  // namespace

}  // namespace dtm::items::device

namespace dtm::items {

std::vector<ItemBinding> functionRootsAndResetDialog() { return forms::bindSteps(device::kFunctionRoots); }

}  // namespace dtm::items
