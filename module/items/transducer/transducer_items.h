// The transducer block's header, standard parameters, flow process parameters, units,
// limits, status, unit relations, tabs and pages, and the operating-matrix label variables.
#pragma once

#include <initializer_list>
#include <vector>

#include "frame/bindings.h"

namespace dtm::items::transducer {

inline std::vector<ItemBinding> concat(std::initializer_list<std::vector<ItemBinding>> parts) {
    std::vector<ItemBinding> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

std::vector<ItemBinding> blockHeader();
std::vector<ItemBinding> standardParameters();
std::vector<ItemBinding> unitRelations();
std::vector<ItemBinding> flowParameters();
std::vector<ItemBinding> unitsAndLimits();
std::vector<ItemBinding> statusAndSampling();
std::vector<ItemBinding> tabsAndPages();
std::vector<ItemBinding> matrixLabels();
std::vector<ItemBinding> arbitraryUnits();

}  // namespace dtm::items::transducer
