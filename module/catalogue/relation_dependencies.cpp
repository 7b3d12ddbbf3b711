// The relation dependency sets: for every variable, the relations the host evaluates again
// when the variable's value changes.
#include <array>
#include <memory>
#include <span>

#include "catalogue/item_facts.h"
#include "frame/attribute_calculation.h"

namespace dtm {

namespace {

struct RelationDependency {
    Id variable;
    Id relation;  // reads the variable's value
};

#include "catalogue/relation_dependency_rows.inc"

constexpr bool relationsReadVariables() {
    for (const RelationDependency& d : kRelationDependencies) {
        const ItemKind relation = facts::kind(d.relation);
        if (facts::kind(d.variable) != ItemKind::Variable) return false;
        if (relation != ItemKind::Unit && relation != ItemKind::Refresh) return false;
    }
    return true;
}
static_assert(relationsReadVariables(), "a dependency ties a variable to a unit or refresh relation");

constexpr bool everyVariableOnce() {
    std::array<bool, kTableSize> seen{};
    std::size_t variables = 0;
    for (std::span<const Id> run : {std::span<const Id>(kFirstRun), std::span<const Id>(kSecondRun)})
        for (Id v : run) {
            const auto id = static_cast<std::size_t>(num(v));
            if (facts::kind(v) != ItemKind::Variable || seen[id]) return false;
            seen[id] = true;
        }
    for (const ItemRow& f : kItems) variables += f.kind == ItemKind::Variable;
    return std::size(kFirstRun) + std::size(kSecondRun) == variables;
}
static_assert(everyVariableOnce(), "every variable is handed over exactly once");

// One run fetches the container once, at its start.
void handOverRun(const AttributeCalculation& ac, std::span<const Id> run) {
    DefinitionContainer& container = ac.container();
    for (Id variable : run) {
        const auto relations = std::make_unique<CDDDefinitionSet>();
        for (const RelationDependency& d : kRelationDependencies)
            if (d.variable == variable) relations->Insert(ac.definition(d.relation));
        // Also when empty: an empty set tells the host that nothing depends on the variable.
        container.putDependentRelations(ac.definition(variable), relations.get());
    }
}

}  // namespace

void AttributeCalculation::registerRelationDependencies() {
    handOverRun(*this, kFirstRun);
    handOverRun(*this, kSecondRun);
}

}  // namespace dtm
