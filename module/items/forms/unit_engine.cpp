// Names a unit relation's unit variable and hands over a new reread set of its members.
#include "items/forms/forms.h"

namespace dtm::forms {

namespace {

CDDObject* calcUnit(AttributeCalculation& ac, DDLong, CDDObject* object, const void* rowPtr) {
    const auto& row = *static_cast<const UnitRow*>(rowPtr);
    auto* relation = static_cast<CDDUnit*>(object);
    // A fixed unit variable: nothing is read from the host.
    relation->putUnit(ac.definition(row.unit));
    relation->setReread(new CDDVariableDefinitionSet);
    for (Id member : row.reread) relation->getReread()->Insert(ac.definition(member));
    relation->putAttributesAvailable(true);
    return relation;
}

}  // namespace

std::vector<ItemBinding> bindUnits(std::span<const UnitRow> rows) {
    std::vector<ItemBinding> bindings;
    for (const UnitRow& r : rows) bindings.push_back({num(r.id), calcUnit, nullptr, &r});
    return bindings;
}

}  // namespace dtm::forms
