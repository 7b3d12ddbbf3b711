// The module's internal identification items.
#include "items/forms/forms.h"
#include "items/host/host_items.h"

namespace dtm::items {

using namespace forms;

// clang-format off
constexpr Step kIdentificationVariables[] = {
    item(Id::__TRV__phys_software_rev),
        labelEmpty(), cls(ddVariableClassTypeContained), stringType(16), handling(Read),
    item(Id::__TRV__software_rev),
        labelEmpty(), cls(ddVariableClassTypeLocal), enumType(1, 0),
        enumerator(0, "10100 PBUS      "sv),
    item(Id::__TRV__dummy__8bit),
        labelEmpty(), cls(ddVariableClassTypeContained), unsignedType(1),
    item(Id::__TRV__dummy__16bit),
        labelEmpty(), cls(ddVariableClassTypeContained), unsignedType(2),
    item(Id::__TRV__dummy__32bit),
        labelEmpty(), cls(ddVariableClassTypeContained), unsignedType(4),
    item(Id::__TRV__ident_number),
        label("Profibus Ident Number"sv), cls(ddVariableClassTypeLocal), enumType(2, 5418),
        enumerator(5418, "Manufacturer Specific"sv),
    item(Id::__TRV__phys_ident_number),
        label("Profibus Ident Number"sv), cls(ddVariableClassTypeContained), integerType(2), handling(Read),
};

// clang-format on

void addIdentificationItems(std::vector<ItemBinding>& out) {
    // Binds the seven identification variables of kIdentificationVariables in table order and adds
    // them to the caller's vector. In the table each item(...) is followed by the label, class,
    // type and handling steps that belong to it, so a new variable goes in as its own item(...)
    // followed by its steps. In both enumerated variables the second enumType argument equals the
    // value of the one enumerator listed, 0 and 5418.
    append(out, bindSteps(kIdentificationVariables));
}

}  // namespace dtm::items
