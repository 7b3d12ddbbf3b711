// The transducer block: header, standard parameters, process values, units, limits, status,
// tabs, label variables, and the configuration, adjustment and access-control items.
#pragma once

#include <initializer_list>
#include <vector>

#include "catalogue/items.h"
#include "frame/bindings.h"

namespace dtm::forms {
class MethodRun;
struct MethodRow;
}  // namespace dtm::forms

namespace dtm::items::transducer {

// Copies each part's elements, in the given order, into one new vector. An empty list gives an
// empty vector. Bindings are not deduplicated, so an item bound by two parts appears twice.
inline std::vector<ItemBinding> concat(std::initializer_list<std::vector<ItemBinding>> parts) {
    std::vector<ItemBinding> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Each builder returns the bindings of one group. transducerHeaderAndUnits calls all seventeen, in
// its own order.
std::vector<ItemBinding> blockHeader();
std::vector<ItemBinding> standardParameters();
std::vector<ItemBinding> unitRelations();
std::vector<ItemBinding> flowParameters();
std::vector<ItemBinding> unitsAndLimits();
std::vector<ItemBinding> statusAndSampling();
std::vector<ItemBinding> tabsAndPages();
std::vector<ItemBinding> matrixLabels();
std::vector<ItemBinding> arbitraryUnits();
std::vector<ItemBinding> accessControl();
std::vector<ItemBinding> installationAndPressure();
std::vector<ItemBinding> selectorsAndChannelSync();
std::vector<ItemBinding> flowConditioning();
std::vector<ItemBinding> supervisionAndSimulation();
std::vector<ItemBinding> measuredValues();
std::vector<ItemBinding> referenceDensityAndAdjustment();
std::vector<ItemBinding> coefficientsAndDisplays();

}  // namespace dtm::items::transducer
