// The service tool's offline configuration pages: what the tree and its pages share.
#pragma once

#include <string_view>
#include <vector>

#include "frame/bindings.h"
#include "frame/conditions.h"

namespace dtm::items::device {

using namespace std::string_view_literals;

// The device variant (4: the 80 variant, 8: the 83 variant) and the ident-number choice
// (0: the profile's ident number). Internal linkage: a stream refers to a condition by address.
constexpr Condition kVariant80 = eq(Id::phys_measid, 4);
constexpr Condition kVariant83 = eq(Id::phys_measid, 8);
constexpr Condition kManufacturerIdent = ne(Id::phys_ident_number, 0);
// The second and third totalizers are offered on the 83 variant with the manufacturer's ident number.
constexpr Condition kVariant83Manufacturer = allOf(eq(Id::phys_measid, 8), ne(Id::phys_ident_number, 0));

// Labels that several pages carry.
constexpr auto kConfigurationLabel = "Configuration  |de|Einstellungen"sv;
constexpr auto kOperationLabel = "Operation  |de|Betrieb"sv;
constexpr auto kUserInterfaceLabel = "User interface  |de|Anzeige"sv;

std::vector<ItemBinding> measuredAndDisplayPages();  // measured values, units, display, test points
std::vector<ItemBinding> basicFunctionPages();       // basic function, supervision, PROFIBUS, totalizers

}  // namespace dtm::items::device
