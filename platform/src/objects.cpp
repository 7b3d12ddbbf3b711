#include "dd/objects.h"

// Out of line, so that each class's vtable and type information are the library's alone.
CDDNamedVariant::~CDDNamedVariant() = default;
CDDNamedVariantList::~CDDNamedVariantList() = default;
CDDDefinition::~CDDDefinition() = default;
CDDDefinitionList::~CDDDefinitionList() = default;
CDDDefinitionSet::~CDDDefinitionSet() = default;
CDDVariableDefinitionSet::~CDDVariableDefinitionSet() = default;
CDDObject::~CDDObject() = default;
CDDClassBits::~CDDClassBits() = default;
CDDVariableClass::~CDDVariableClass() = default;
CDDMethodClass::~CDDMethodClass() = default;
CDDEnumerator::~CDDEnumerator() = default;
CDDBitEnumerator::~CDDBitEnumerator() = default;
CDDDedicatedValue::~CDDDedicatedValue() = default;
CDDEnumeratorSet::~CDDEnumeratorSet() = default;
CDDBitEnumeratorSet::~CDDBitEnumeratorSet() = default;
CDDDedicatedValueSet::~CDDDedicatedValueSet() = default;
CDDType::~CDDType() = default;
CDDVariable::~CDDVariable() = default;
CDDReference::~CDDReference() = default;
CDDDataItem::~CDDDataItem() = default;
CDDDataItemList::~CDDDataItemList() = default;
CDDTransaction::~CDDTransaction() = default;
CDDTransactionSet::~CDDTransactionSet() = default;
CDDTransactionRef::~CDDTransactionRef() = default;
CDDIndex::~CDDIndex() = default;
CDDSlot::~CDDSlot() = default;
CDDBlock::~CDDBlock() = default;
CDDCommand::~CDDCommand() = default;
CDDMenuItem::~CDDMenuItem() = default;
CDDMenuItemList::~CDDMenuItemList() = default;
CDDMenu::~CDDMenu() = default;
CDDMethod::~CDDMethod() = default;
CDDMember::~CDDMember() = default;
CDDMemberSet::~CDDMemberSet() = default;
CDDCollection::~CDDCollection() = default;
CDDUnit::~CDDUnit() = default;
CDDRefresh::~CDDRefresh() = default;
CDDVariableList::~CDDVariableList() = default;
CDDConnection::~CDDConnection() = default;
CDDItemArray::~CDDItemArray() = default;
CDDArray::~CDDArray() = default;
CDDRecord::~CDDRecord() = default;
CDDResponseCodes::~CDDResponseCodes() = default;
CDDEditDisplay::~CDDEditDisplay() = default;
CDDWriteAsOne::~CDDWriteAsOne() = default;
CVBCollection::~CVBCollection() = default;

template class CDDObjectOf<CDDVariable>;
template class CDDObjectOf<CDDBlock>;
template class CDDObjectOf<CDDCommand>;
template class CDDObjectOf<CDDMenu>;
template class CDDObjectOf<CDDMethod>;
template class CDDObjectOf<CDDCollection>;
template class CDDObjectOf<CDDUnit>;
template class CDDObjectOf<CDDRefresh>;
template class CDDObjectOf<CDDVariableList>;
template class CDDObjectOf<CDDConnection>;
template class CDDObjectOf<CDDItemArray>;
template class CDDObjectOf<CDDArray>;
template class CDDObjectOf<CDDRecord>;
template class CDDObjectOf<CDDResponseCodes>;
template class CDDObjectOf<CDDEditDisplay>;
template class CDDObjectOf<CDDWriteAsOne>;
template class CDDListOf<CDDEnumerator>;
template class CDDListOf<CDDBitEnumerator>;
template class CDDListOf<CDDDedicatedValue>;

const CDDNamedVariant* CDDNamedVariantList::getNext(const CDDNamedVariant* v) const {
    if (!v || items_.empty() || v < &items_.front() || v >= &items_.back()) return nullptr;
    return v + 1;
}

void CDDClassBits::putBit(int bit, bool on) {
    if (bit < 0 || bit >= 32) return;
    const std::uint32_t m = 1u << bit;
    bits_ = on ? (bits_ | m) : (bits_ & ~m);
}

CDDMember* CDDMemberSet::getItem(const CStrPP& name) {
    for (auto& m : items_)
        if (m.getName() == name) return &m;
    return nullptr;
}

CDDMemberSet* CDDCollection::getMemberSet() {
    if (!members_) members_.reset(new CDDMemberSet);
    return members_.get();
}
