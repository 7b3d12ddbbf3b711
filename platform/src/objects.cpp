/*
 * Gives each listed class an empty out-of-line anchorInLibrary, so its vtable and type information
 * land in this unit. It also explicitly instantiates CDDObjectOf and CDDListOf for the listed
 * types, and implements a few small members: stepping through a named variant list, setting one
 * bit of a 32-bit word, finding a member by name, and creating a collection's member set on first
 * use.
 */
#include "dd/objects.h"

// Each class's vtable and type information are emitted here, and only here.
void CDDNamedVariant::anchorInLibrary() const {}
void CDDNamedVariantList::anchorInLibrary() const {}
void CDDDefinition::anchorInLibrary() const {}
void CDDDefinitionList::anchorInLibrary() const {}
void CDDDefinitionSet::anchorInLibrary() const {}
void CDDVariableDefinitionSet::anchorInLibrary() const {}
void CDDObject::anchorInLibrary() const {}
void CDDClassBits::anchorInLibrary() const {}
void CDDVariableClass::anchorInLibrary() const {}
void CDDMethodClass::anchorInLibrary() const {}
void CDDEnumerator::anchorInLibrary() const {}
void CDDBitEnumerator::anchorInLibrary() const {}
void CDDDedicatedValue::anchorInLibrary() const {}
void CDDEnumeratorSet::anchorInLibrary() const {}
void CDDBitEnumeratorSet::anchorInLibrary() const {}
void CDDDedicatedValueSet::anchorInLibrary() const {}
void CDDType::anchorInLibrary() const {}
void CDDVariable::anchorInLibrary() const {}
void CDDReference::anchorInLibrary() const {}
void CDDDataItem::anchorInLibrary() const {}
void CDDDataItemList::anchorInLibrary() const {}
void CDDTransaction::anchorInLibrary() const {}
void CDDTransactionSet::anchorInLibrary() const {}
void CDDTransactionRef::anchorInLibrary() const {}
void CDDIndex::anchorInLibrary() const {}
void CDDSlot::anchorInLibrary() const {}
void CDDBlock::anchorInLibrary() const {}
void CDDCommand::anchorInLibrary() const {}
void CDDMenuItem::anchorInLibrary() const {}
void CDDMenuItemList::anchorInLibrary() const {}
void CDDMenu::anchorInLibrary() const {}
void CDDMethod::anchorInLibrary() const {}
void CDDMember::anchorInLibrary() const {}
void CDDMemberSet::anchorInLibrary() const {}
void CDDCollection::anchorInLibrary() const {}
void CDDUnit::anchorInLibrary() const {}
void CDDRefresh::anchorInLibrary() const {}
void CDDVariableList::anchorInLibrary() const {}
void CDDConnection::anchorInLibrary() const {}
void CDDItemArray::anchorInLibrary() const {}
void CDDArray::anchorInLibrary() const {}
void CDDRecord::anchorInLibrary() const {}
void CDDResponseCodes::anchorInLibrary() const {}
void CDDEditDisplay::anchorInLibrary() const {}
void CDDWriteAsOne::anchorInLibrary() const {}
void CVBCollection::anchorInLibrary() const {}

// Explicit instantiation emits every member of these specializations here, for use by code that
// only sees their declarations.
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

// Steps to the element after v by pointer arithmetic, which holds only while items_ keeps its
// elements in one contiguous block.
const CDDNamedVariant* CDDNamedVariantList::getNext(const CDDNamedVariant* v) const {
    // Null input, an empty list, a pointer outside the list, or the last element all give nullptr.
    // Only a v from the first element up to the one before the last advances.
    if (!v || items_.empty() || v < &items_.front() || v >= &items_.back()) return nullptr;
    return v + 1;
}

void CDDClassBits::putBit(int bit, bool on) {
    // Bits outside 0..31 are ignored, so the shift below never reaches or passes the mask's width.
    if (bit < 0 || bit >= 32) return;
    const std::uint32_t m = 1u << bit;
    // For bit 3, the mask is 0x8: on ORs it in, off clears only that bit and keeps the rest.
    bits_ = on ? (bits_ | m) : (bits_ & ~m);
}

// Linear search using CStrPP's operator==; the first match wins, and nullptr means no member has
// that name.
CDDMember* CDDMemberSet::getItem(const CStrPP& name) {
    for (auto& m : items_)
        if (m.getName() == name) return &m;
    return nullptr;
}

CDDMemberSet* CDDCollection::getMemberSet() {
    // Created on the first call, so the result is never null; later calls return the same set,
    // which the collection keeps owning.
    if (!members_) members_.reset(new CDDMemberSet);
    return members_.get();
}
