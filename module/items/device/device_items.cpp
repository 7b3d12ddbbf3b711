/*
 * Builds one binding list by concatenating the condition, set-unit-to-bus, identification,
 * display-line and late-parameter groups in that order.
 */
#include "items/device/device_items.h"

#include "items/subsystems.h"

namespace dtm::items {

std::vector<ItemBinding> deviceConditionAndDisplay() {
    using namespace device;
    return concat({conditionAndStatus(), setUnitToBus(), identificationAndDisplay(), displayLines(), lateParameters()});
}

}  // namespace dtm::items
