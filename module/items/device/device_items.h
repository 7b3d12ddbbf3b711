// The device condition, identification and local display parameters: condition tables,
// status variables, identification strings, display settings, the set-unit-to-bus procedure
// and the commands that transfer them.
#pragma once

#include <initializer_list>
#include <vector>

#include "frame/bindings.h"

namespace dtm::items::device {

inline std::vector<ItemBinding> concat(std::initializer_list<std::vector<ItemBinding>> parts) {
    std::vector<ItemBinding> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

std::vector<ItemBinding> conditionAndStatus();
std::vector<ItemBinding> setUnitToBus();
std::vector<ItemBinding> identificationAndDisplay();
std::vector<ItemBinding> displayLines();
std::vector<ItemBinding> lateParameters();
std::vector<ItemBinding> transfers();

}  // namespace dtm::items::device
