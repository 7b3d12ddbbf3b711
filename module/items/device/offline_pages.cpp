// The offline configuration pages from the process parameters to the sensor coefficients,
// and the density-adjust pointer, which says where density adjustment is not offered.
#include "items/device/config_twins.h"
#include "items/device/device_items.h"
#include "items/device/offline_pages.h"
#include "items/shared/fragments.h"
#include "items/shared/texts.h"
#include "items/subsystems.h"

namespace dtm::items {

using namespace forms;
using namespace shared;
using device::kMatrix;
using device::twins::kRO;

namespace {

// clang-format off
constexpr auto kOwnItems = std::to_array<Step>({
    item(Id::VerweisDichteabgleich),
        label("Density adjust  |de|Dichteabgleich"sv), cls(kLocal), handling(Read), enumType(1, 0),
        enumerator(0, kNotAvailableOverProfibus),
    // The online page runs the adjustment; offline every value is only shown.
    item(Id::Tab_s_QXV_QZT_Conf_Basic_function_Process_parameter_Abgleich),
        label("Adjustment  |de|Abgleich"sv), menuItems(),
        readOnly(Id::trans1_zero_point_adjust),
        readOnly(Id::trans1_zero_point_qxv),
        readOnly(Id::trans1_density),
        readOnly(Id::trans1_density_ref_upper_range_value),
        readOnly(Id::trans1_density_ref_lower_range_value),
        access(ddAccessTypeOffline),
    // Listed by no menu; every entry stands for the not-implemented placeholder.
    item(Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_Plexo),
        label("Plexo"sv), menuItems(),
        member(kMatrix, "std_Status_Plexo"sv),
        member(kMatrix, "std_System_Options_Plexo"sv),
        If(kAtServiceLevel),
            member(kMatrix, "std_Hw_Rev_Plexo"sv, kRO),
            member(kMatrix, "std_hw_ident_Plexo"sv),
        EndIf(),
        member(kMatrix, "std_Sw_Rev_Plexo"sv, kRO),
        If(kAtServiceLevel),
            member(kMatrix, "std_sw_ident_Plexo"sv),
            member(kMatrix, "std_prod_nr_Plexo"sv),
        EndIf(),
        access(ddAccessTypeOffline),
    item(Id::Tab_s_QXV_QZT_Conf_Supervision_Version_Info_IO_Sub_Module1),
        label("I/O Sub Module 1"sv), menuItems(),
        member(kMatrix, "std_Type_Sub_Ae"sv, kRO),
        member(kMatrix, "std_Sw_Rev_Sub_Ae"sv, kRO),
        member(kMatrix, "std_Hw_Rev_Sub_Ae"sv, kRO),
        access(ddAccessTypeOffline),
});
// clang-format on

}  // namespace

std::vector<ItemBinding> offlineConfigurationPages() {
    return device::concat({bindSteps(kOwnItems), bindSteps(device::twins::kAllPages<device::twins::Tree::Offline>),
                           densityAdjustMode()});
}

}  // namespace dtm::items
