// The procedure that makes the device apply its units on the bus: after the user confirms,
// it sets the device parameter whose write command sends the request.
#include "items/device/device_items.h"
#include "items/forms/forms.h"

namespace dtm::items::device {

using namespace forms;

namespace {

// The procedure's one local, which no statement assigns; the host sees it as 0.
constexpr ProcLocal kRetLocal[] = {{"ret"sv}};

constexpr ProcStep kApplyUnitOnBus[] = {
    registerAbort(Id::meth_abort),
    message("Apply the unit!  |de|Übernehmen Sie die Einheit, \nindem Sie 'OK' drücken!"sv),
    put(Id::phys_pa_set_unit_to_bus, k(1)),
    save(),
};

constexpr MethodRow kMethods[] = {
    {.id = Id::meth_set_unit_to_bus,
     .label = "Set Unit to Bus  |de|Set Unit to Bus  |fr|Set Unit to Bus  |it|Set Unit to Bus"sv,
     .access = ddAccessTypeOnline,
     .steps = kApplyUnitOnBus,
     .locals = kRetLocal},
};

}  // namespace

std::vector<ItemBinding> setUnitToBus() { return bindMethods(kMethods); }

}  // namespace dtm::items::device
