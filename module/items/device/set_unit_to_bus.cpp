// The procedure that makes the device apply its units on the bus: after the user confirms,
// it sets the device parameter whose write command sends the request.
#include "items/device/device_items.h"
#include "items/forms/forms.h"

namespace dtm::items::device {

using namespace forms;

namespace {

// The procedure's one local, which no statement assigns; the host sees it as 0.
constexpr int kRetStart = 0;

void applyUnitOnBus(MethodRun& run, const MethodRow&) {
    run.registerAbortMethod(Id::meth_abort);
    run.displayMessage(CStrPP("Apply the unit!  |de|Übernehmen Sie die Einheit, \nindem Sie 'OK' drücken!"),
                       {{"ret", CDDCommonVariant(kRetStart)}});
    run.putInt(Id::phys_pa_set_unit_to_bus, 1);
    run.saveValues();
}

constexpr MethodRow kMethods[] = {
    {.id = Id::meth_set_unit_to_bus,
     .label = "Set Unit to Bus  |de|Set Unit to Bus  |fr|Set Unit to Bus  |it|Set Unit to Bus"sv,
     .access = ddAccessTypeOnline,
     .body = applyUnitOnBus},
};

}  // namespace

std::vector<ItemBinding> setUnitToBus() { return bindMethods(kMethods); }

}  // namespace dtm::items::device
