// The relation forms: a unit relation names its unit variable (fixed, or chosen by a selector's
// current value) and a new reread set; the refresh relation its reread and changed sets.
#include "items/forms/forms.h"

namespace dtm::forms {

namespace {

// The unit variable of a relation; Id{} when a chosen unit matches no case and has no fallback.
Id unitOf(AttributeCalculation& ac, DDLong context, OwnedTemporaries& temporaries, const UnitRow& row) {
    if (row.selector == Id{}) return row.unit;  // a fixed unit variable: nothing is read
    CDDCommonVariant selector;
    selector = readCurrentValue(ac, context, temporaries, row.selector);
    for (const UnitCase& c : row.cases)
        if (selector == CDDCommonVariant(static_cast<int>(c.value))) return c.unit;
    return row.unit;
}

CDDObject* calcUnit(AttributeCalculation& ac, DDLong context, CDDObject* object, const UnitRow& row) {
    auto* relation = static_cast<CDDUnit*>(object);
    {
        OwnedTemporaries temporaries;
        if (const Id unit = unitOf(ac, context, temporaries, row); unit != Id{}) relation->putUnit(ac.definition(unit));
        relation->setReread(new CDDVariableDefinitionSet);
        relation->getReread()->reserve(row.reread.size());
        for (Id member : row.reread) relation->getReread()->Insert(ac.definition(member));
        relation->putAttributesAvailable(true);
    }
    return relation;
}

CDDObject* calcRefresh(AttributeCalculation& ac, DDLong, CDDObject* object, const RefreshRow& row) {
    auto* relation = static_cast<CDDRefresh*>(object);
    relation->setReread(new CDDVariableDefinitionSet);
    relation->getReread()->reserve(row.reread.size());
    for (Id v : row.reread) relation->getReread()->Insert(ac.definition(v));
    relation->setChanged(new CDDVariableDefinitionSet);
    relation->getChanged()->reserve(row.changed.size());
    for (Id v : row.changed) relation->getChanged()->Insert(ac.definition(v));
    relation->putAttributesAvailable(true);
    return relation;
}

// A member's texts: its name, description and help.
enum MemberText : std::size_t { MemberName, MemberDescription, MemberHelp, kMemberTexts };

TextSlots collectionTexts(const CollectionRow& row) {
    return TextSlots::make(row.members, [](const Member&) { return std::size_t{kMemberTexts}; });
}

CDDObject* calcCollection(AttributeCalculation& ac, DDLong, CDDObject* object, const CollectionRow& row,
                          TextSlots texts) {
    auto* collection = static_cast<CDDCollection*>(object);
    collection->putLabel(CStrPP());
    collection->setMemberSet(new CDDMemberSet);
    collection->getMemberSet()->reserve(row.members.size());
    for (std::size_t i = 0; i < row.members.size(); ++i) {
        const Member& m = row.members[i];
        CDDMember member(texts.text(i, MemberName, m.name));
        member.putDefinition(ac.definition(m.item));
        member.putDescription(texts.text(i, MemberDescription, m.description));
        member.putHelp(texts.text(i, MemberHelp, m.help));
        collection->getMemberSet()->Add(std::move(member));
    }
    collection->putAttributesAvailable(true);
    return collection;
}

}  // namespace

std::vector<ItemBinding> bindUnits(CheckedRows<UnitRow, checkUnits> rows) {
    return bindRows<UnitRow, calcUnit>(rows.rows);
}
std::vector<ItemBinding> bindRefreshes(CheckedRows<RefreshRow, checkRefreshes> rows) {
    return bindRows<RefreshRow, calcRefresh>(rows.rows);
}
std::vector<ItemBinding> bindCollections(CheckedRows<CollectionRow, checkCollections> rows) {
    return bindRowsWithTexts<CollectionRow, calcCollection>(rows.rows, collectionTexts);
}

}  // namespace dtm::forms
