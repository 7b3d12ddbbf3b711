// The relation dependency sets: for every variable, the relations the host evaluates again
// when the variable's value changes.
#include <array>
#include <cstdint>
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

// The relations of each variable in table order, found by the variable's id: those of
// variable v are kByVariable[kFirstOf[v]] up to kByVariable[kFirstOf[v + 1]].
constexpr std::size_t kDependencyCount = std::size(kRelationDependencies);
static_assert(kDependencyCount <= UINT16_MAX, "positions fit the index");

constexpr std::array<std::uint16_t, kTableSize + 1> kFirstOf = [] {
    std::array<std::uint16_t, kTableSize + 1> first{};
    for (const RelationDependency& d : kRelationDependencies) ++first[static_cast<std::size_t>(num(d.variable)) + 1];
    for (std::size_t i = 1; i < first.size(); ++i) first[i] = static_cast<std::uint16_t>(first[i] + first[i - 1]);
    return first;
}();

constexpr std::array<Id, kDependencyCount> kByVariable = [] {
    std::array<Id, kDependencyCount> relations{};
    std::array<std::uint16_t, kTableSize + 1> next = kFirstOf;
    for (const RelationDependency& d : kRelationDependencies)
        relations[next[static_cast<std::size_t>(num(d.variable))]++] = d.relation;
    return relations;
}();

// One run fetches the container once, at its start.
void handOverRun(const AttributeCalculation& ac, std::span<const Id> run) {
    DefinitionContainer& container = ac.container();
    for (Id variable : run) {
        const auto v = static_cast<std::size_t>(num(variable));
        CDDDefinitionSet relations;
        relations.reserve(kFirstOf[v + 1] - kFirstOf[v]);
        for (std::size_t i = kFirstOf[v]; i < kFirstOf[v + 1]; ++i) relations.Insert(ac.definition(kByVariable[i]));
        // Also when empty: an empty set tells the host that nothing depends on the variable.
        container.putDependentRelations(ac.definition(variable), &relations);
        ac.stillBuilding();
    }
}

}  // namespace

void AttributeCalculation::registerRelationDependencies() {
    handOverRun(*this, kFirstRun);
    handOverRun(*this, kSecondRun);
}

}  // namespace dtm
