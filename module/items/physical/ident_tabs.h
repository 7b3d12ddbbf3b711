// The physical block's identification and certificate tabs: titles and entries shared by the
// offline tabs and their online twins.
#pragma once

#include <array>
#include <string_view>

#include "items/forms/steps.h"

namespace dtm::items::physical {

using namespace std::string_view_literals;

inline constexpr auto kOperationUnitTitle =
    "Operation Unit  |de|Betriebseinheit  |fr|Unité de commande  |it|Unità operativa  |es|Unidad operativa"sv;
inline constexpr auto kDeviceTitle = "Device  |de|Gerät  |fr|Appareil  |it|Dispositivo  |es|Aparato"sv;
inline constexpr auto kCertificatesTitle =
    "Certificates and Approvals  |de|Zertifikate und Zulassungen  |fr|Certificats et homologations  |it|Certificati e omologazioni  |es|Certificados y homologaciones"sv;

inline constexpr auto kOperationUnitEntries =
    std::to_array<forms::Step>({forms::entry(Id::phys_tag_desc), forms::entry(Id::phys_descriptor),
                                forms::entry(Id::phys_message)});
// The serial number is the manufacturer's and cannot be changed.
inline constexpr auto kDeviceEntries = std::to_array<forms::Step>({
    forms::entry(Id::phys_device_man_id), forms::entry(Id::phys_device_id), forms::readOnly(Id::phys_device_ser_num),
    forms::entry(Id::phys_software_rev), forms::entry(Id::phys_hardware_rev), forms::entry(Id::phys_blk_profile_rev),
    forms::entry(Id::phys_st_rev), forms::entry(Id::phys_ident_number), forms::entry(Id::phys_install_date),
});
inline constexpr auto kCertificatesEntries = std::to_array<forms::Step>({forms::readOnly(Id::phys_device_certification)});

}  // namespace dtm::items::physical
