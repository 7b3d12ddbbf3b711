// The service tool's offline configuration pages: what the tree and its pages share.
#pragma once

#include <string_view>
#include <vector>

#include "frame/bindings.h"
#include "frame/conditions.h"
#include "items/shared/fragments.h"

namespace dtm::items::device {

using namespace std::string_view_literals;

using shared::kManufacturerIdent;
using shared::kVariant80;
using shared::kVariant83;
using shared::kVariant83Manufacturer;

// Labels that several pages carry.
constexpr auto kConfigurationLabel = "Configuration  |de|Einstellungen"sv;
constexpr auto kOperationLabel = "Operation  |de|Betrieb"sv;
constexpr auto kUserInterfaceLabel = "User interface  |de|Anzeige"sv;

std::vector<ItemBinding> measuredAndDisplayPages();  // measured values, units, display, test points
std::vector<ItemBinding> basicFunctionPages();       // basic function, supervision, PROFIBUS, totalizers

}  // namespace dtm::items::device
