// Object-model library: definitions, item objects and their parts.
//
// Ownership: set...(T*) hands a heap object over to the receiver; put... copies a value;
// Add and Insert copy the item given by reference (where a list takes one handed over with
// std::move, it is moved); get... gives access to a part the receiver keeps. Every object
// copies deeply, so a host can keep its own copy of any object.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dd/basics.h"

// A deep-copying owner of one heap object.
template <class T>
class Box {
public:
    Box() = default;
    explicit Box(T* p) : p_(p) {}
    // Builds a fresh T from the source's object with T's copy constructor, so every Box owns its
    // own object and a null source gives an empty copy. The copy is made as a T, so a held object
    // whose most-derived type is a subclass of T is copied only as a T.
    Box(const Box& o) : p_(o.p_ ? new T(*o.p_) : nullptr) {}
    Box& operator=(const Box& o) {
        // The new object is built before reset releases the old one, so a copy that throws leaves
        // this box holding what it held. The self check only skips a needless copy.
        if (this != &o) p_.reset(o.p_ ? new T(*o.p_) : nullptr);
        return *this;
    }
    // Moves hand the pointer over and leave the source empty; nothing is copied.
    Box(Box&&) noexcept = default;
    Box& operator=(Box&&) noexcept = default;
    // Deletes the object held so far and takes ownership of p; a null p empties the box.
    void reset(T* p) { p_.reset(p); }
    // Both accessors return a non-const T* from a const Box, so a const owner still gives write
    // access to the held object; both return null for an empty box.
    T* get() const { return p_.get(); }
    T* operator->() const { return p_.get(); }
    explicit operator bool() const { return p_ != nullptr; }

private:
    std::unique_ptr<T> p_;
};

// Name and value are copied in at construction and have no setters; only assigning a whole
// CDDNamedVariant changes them.
class DDLIB_API CDDNamedVariant : public CDDPersistent {
    DDLIB_ANCHORED;

public:
    CDDNamedVariant(const CStrPP& name, const CDDCommonVariant& value) : name_(name), value_(value) {}
    const CStrPP& getName() const { return name_; }
    const CDDCommonVariant& getValue() const { return value_; }

private:
    CStrPP name_;
    CDDCommonVariant value_;
};

class DDLIB_API CDDNamedVariantList : public CDDPersistent {
    DDLIB_ANCHORED;

public:
    // Appends a copy; duplicate names are kept, in the order they were added.
    void Add(const CDDNamedVariant& v) { items_.push_back(v); }
    // First entry, null when the list is empty; getNext walks on, null after the last.
    const CDDNamedVariant* getBegin() const { return items_.empty() ? nullptr : &items_.front(); }
    // A pointer from getBegin or getNext points into the list's vector, so an Add during a walk
    // can leave it dangling.
    const CDDNamedVariant* getNext(const CDDNamedVariant* v) const;
    int getCount() const { return static_cast<int>(items_.size()); }

private:
    std::vector<CDDNamedVariant> items_;
};

// The identity of an item: id, name and kind, plus named parameters. A default-constructed
// definition has an empty name and kind Variable.
class DDLIB_API CDDDefinition : public CDDPersistent {
    DDLIB_ANCHORED;

public:
    CDDDefinition() = default;
    CDDDefinition(DDLong id, const CStrPP& name, enumDDObjectKind kind) : id_(id), name_(name), kind_(kind) {}
    DDLong getID() const { return id_; }
    // Returns a copy of the name; because CStrPP copies share one buffer, this copies no bytes.
    CStrPP getName() const { return name_; }
    enumDDObjectKind getKind() const { return kind_; }
    // The const accessor is for readers. namedParameters below gives the same list for filling, so
    // a parameter added there shows up here.
    const CDDNamedVariantList& getNamedParameters() const { return params_; }
    CDDNamedVariantList& namedParameters() { return params_; }

private:
    DDLong id_ = 0;
    CStrPP name_;
    enumDDObjectKind kind_ = ddObjectKindVariable;
    CDDNamedVariantList params_;
};

class DDLIB_API CDDDefinitionList : public CDDPersistent {
    DDLIB_ANCHORED;

public:
    // The positions are accepted for compatibility; -1, -1 appends.
    void Add(const CDDDefinition& d, DDLong /*pos*/ = -1, DDLong /*count*/ = -1) { items_.push_back(d); }
    // Room for n entries, for a list whose size is known before it is filled.
    void reserve(std::size_t n) { items_.reserve(n); }
    const std::vector<CDDDefinition>& items() const { return items_; }

private:
    std::vector<CDDDefinition> items_;
};

// Insert appends a copy without checking for an entry already present, so a set can hold the same
// definition twice; order is insertion order.
class DDLIB_API CDDDefinitionSet : public CDDPersistent {
    DDLIB_ANCHORED;

public:
    void Insert(const CDDDefinition& d) { items_.push_back(d); }
    void reserve(std::size_t n) { items_.reserve(n); }
    const std::vector<CDDDefinition>& items() const { return items_; }

private:
    std::vector<CDDDefinition> items_;
};

// Adds no members; its own type exists so that a host can tell variable sets apart from other
// definition sets.
class DDLIB_API CDDVariableDefinitionSet : public CDDDefinitionSet {
    DDLIB_ANCHORED;
};

// Base of every item object: carries the item's definition.
class DDLIB_API CDDObject : public CDDPersistent {
    DDLIB_ANCHORED;

public:
    // The definition is copied in and cannot be replaced afterwards; getDefinition and
    // getcDefinition both return this copy.
    explicit CDDObject(const CDDDefinition& d) : def_(d) {}
    // Returns a new heap copy of the most-derived object; the caller owns it and releases it
    // through the virtual destructor.
    virtual CDDObject* clone() const = 0;
    virtual const CDDDefinition* getcDefinition() const { return &def_; }
    const CDDDefinition& getDefinition() const { return def_; }
    // The attributes-available flag starts false and is only changed through
    // putAttributesAvailable.
    void putAttributesAvailable(bool v) { available_ = v; }
    bool getAttributesAvailable() const { return available_; }

private:
    CDDDefinition def_;
    bool available_ = false;
};

// Gives every item class its clone by copy-constructing Derived. Derived must be the class that
// inherits from CDDObjectOf<Derived>, or the static_cast is wrong.
template <class Derived>
class DDLIB_API CDDObjectOf : public CDDObject {
public:
    using CDDObject::CDDObject;
    // For a CDDMenu, for example, this copy also deep-copies its action and item lists, because
    // each Box copies its object.
    CDDObject* clone() const override { return new Derived(static_cast<const Derived&>(*this)); }
};

// A set of class bits 0 to 31.
class DDLIB_API CDDClassBits : public CDDPersistent {
    DDLIB_ANCHORED;

public:
    // Sets or clears one bit of the 32-bit mask.
    void putBit(int bit, bool on);
    // A bit outside 0 to 31 reads as false. With a mask of 8 (binary 1000), bit 3 is true, and
    // bits 2, 32 and -1 are false.
    bool getBit(int bit) const { return bit >= 0 && bit < 32 && ((bits_ >> bit) & 1u); }
    std::uint32_t mask() const { return bits_; }

private:
    std::uint32_t bits_ = 0;
};

class DDLIB_API CDDVariableClass : public CDDClassBits {
    DDLIB_ANCHORED;

public:
    // Both overloads set the bit whose number is the value given, so ddVariableClassTypeLocal sets
    // bit 12. The int overload accepts numbers that have no name in the enum.
    void putClassInfo(enumDDVariableClassType bit, bool on) { putBit(bit, on); }
    void putClassInfo(int bit, bool on) { putBit(bit, on); }
};

class DDLIB_API CDDMethodClass : public CDDClassBits {
    DDLIB_ANCHORED;

public:
    void putClassInfo(enumDDMethodClass bit, bool on) { putBit(bit, on); }
    void putClassInfo(int bit, bool on) { putBit(bit, on); }
};

// An enumeration entry: a numeric value with description and help texts. All three start empty or
// 0 until put.
class DDLIB_API CDDEnumerator : public CDDPersistent {
    DDLIB_ANCHORED;

public:
    void putValue(DDLong v) { value_ = v; }
    void putDescription(const CStrPP& t) { description_ = t; }
    void putHelp(const CStrPP& t) { help_ = t; }
    DDLong getValue() const { return value_; }
    const CStrPP& getDescription() const { return description_; }
    const CStrPP& getHelp() const { return help_; }

private:
    DDLong value_ = 0;
    CStrPP description_, help_;
};

class DDLIB_API CDDBitEnumerator : public CDDPersistent {
    DDLIB_ANCHORED;

public:
    // The bit value is fixed at construction; texts and the method can be put later.
    explicit CDDBitEnumerator(DDLong bit) : value_(bit) {}
    void putDescription(const CStrPP& t) { description_ = t; }
    void putHelp(const CStrPP& t) { help_ = t; }
    // Copies the definition in. Unlike the optional fields elsewhere, nothing records whether a
    // method was ever put.
    void putMethod(const CDDDefinition& d) { method_ = d; }
    DDLong getValue() const { return value_; }
    const CStrPP& getDescription() const { return description_; }
    const CStrPP& getHelp() const { return help_; }
    const CDDDefinition& getMethod() const { return method_; }

private:
    DDLong value_;
    CStrPP description_, help_;
    CDDDefinition method_;
};

class DDLIB_API CDDDedicatedValue : public CDDPersistent {
    DDLIB_ANCHORED;

public:
    // The value is fixed at construction and may be of any variant kind; only the texts are put
    // afterwards.
    explicit CDDDedicatedValue(const CDDCommonVariant& v) : value_(v) {}
    void putDescription(const CStrPP& t) { description_ = t; }
    void putHelp(const CStrPP& t) { help_ = t; }
    const CDDCommonVariant& getValue() const { return value_; }
    const CStrPP& getDescription() const { return description_; }
    const CStrPP& getHelp() const { return help_; }

private:
    CDDCommonVariant value_;
    CStrPP description_, help_;
};

// Shared base of the enumerator, bit-enumerator and dedicated-value sets: an ordered list with
// copying and moving Add overloads and no duplicate check.
template <class T>
class DDLIB_API CDDListOf : public CDDPersistent {
public:
    void Add(const T& item) { items_.push_back(item); }
    void Add(T&& item) { items_.push_back(std::move(item)); }
    void reserve(std::size_t n) { items_.reserve(n); }
    const std::vector<T>& items() const { return items_; }

private:
    std::vector<T> items_;
};

class DDLIB_API CDDEnumeratorSet : public CDDListOf<CDDEnumerator> {
    DDLIB_ANCHORED;
};
class DDLIB_API CDDBitEnumeratorSet : public CDDListOf<CDDBitEnumerator> {
    DDLIB_ANCHORED;
};
class DDLIB_API CDDDedicatedValueSet : public CDDListOf<CDDDedicatedValue> {
    DDLIB_ANCHORED;
};

// The type code is fixed at construction. Every other attribute is optional or an empty container,
// so a host can tell "never put" from a put zero or empty text.
class DDLIB_API CDDType : public CDDPersistent {
    DDLIB_ANCHORED;

public:
    explicit CDDType(enumDDVariableType code) : code_(code) {}
    enumDDVariableType getCode() const { return code_; }

    void putSize(int n) { size_ = n; }
    void putScalingFactor(double f) { scaling_ = f; }
    void putDisplayFormat(const CStrPP& f) { displayFormat_ = f; }
    void putEditFormat(const CStrPP& f) { editFormat_ = f; }
    void putMaxRangeNo(int n) { maxRangeNo_ = n; }
    // Minimum and maximum values are keyed by range index. Putting an index again overwrites it,
    // and indices need not be contiguous: putting 0 and then 2 leaves a map with exactly those two
    // keys.
    void putMinValues(int index, const CDDCommonVariant& v) { min_[index] = v; }
    void putMaxValues(int index, const CDDCommonVariant& v) { max_[index] = v; }
    void putDefaultValue(const CDDCommonVariant& v) { default_ = v; }
    void putInitialValue(const CDDCommonVariant& v) { initial_ = v; }
    void putMaxEnumIndex(DDLong n) { maxEnumIndex_ = n; }
    void putMaxBitEnumIndex(DDLong n) { maxBitEnumIndex_ = n; }
    // These three return pointers to sets the type itself holds, never null, for filling in place;
    // their lifetime is the type's.
    CDDEnumeratorSet* getEnumeratorSet() { return &enumerators_; }
    CDDBitEnumeratorSet* getBitEnumeratorSet() { return &bitEnumerators_; }
    CDDDedicatedValueSet* getDedicatedValues() { return &dedicated_; }

    // Read side, for hosts.
    const std::optional<int>& size() const { return size_; }
    // Read-side accessors return references into the type, valid as long as the type lives and is
    // not changed.
    const std::optional<double>& scalingFactor() const { return scaling_; }
    const std::optional<CStrPP>& displayFormat() const { return displayFormat_; }
    const std::optional<CStrPP>& editFormat() const { return editFormat_; }
    const std::optional<int>& maxRangeNo() const { return maxRangeNo_; }
    const std::map<int, CDDCommonVariant>& minValues() const { return min_; }
    const std::map<int, CDDCommonVariant>& maxValues() const { return max_; }
    const std::optional<CDDCommonVariant>& defaultValue() const { return default_; }
    const std::optional<CDDCommonVariant>& initialValue() const { return initial_; }
    const std::optional<DDLong>& maxEnumIndex() const { return maxEnumIndex_; }
    const std::optional<DDLong>& maxBitEnumIndex() const { return maxBitEnumIndex_; }
    const CDDEnumeratorSet& enumerators() const { return enumerators_; }
    const CDDBitEnumeratorSet& bitEnumerators() const { return bitEnumerators_; }
    const CDDDedicatedValueSet& dedicatedValues() const { return dedicated_; }

private:
    enumDDVariableType code_;
    std::optional<int> size_;
    std::optional<double> scaling_;
    std::optional<CStrPP> displayFormat_, editFormat_;
    std::optional<int> maxRangeNo_;
    std::map<int, CDDCommonVariant> min_, max_;
    std::optional<CDDCommonVariant> default_, initial_;
    std::optional<DDLong> maxEnumIndex_, maxBitEnumIndex_;
    CDDEnumeratorSet enumerators_;
    CDDBitEnumeratorSet bitEnumerators_;
    CDDDedicatedValueSet dedicated_;
};

// Label and help, shared by the item kinds that carry texts.
class DDLIB_API CDDTexts {
public:
    // Each put replaces the earlier text. An optional left unset is distinct from a label put as
    // empty text.
    void putLabel(const CStrPP& t) { label_ = t; }
    void putHelp(const CStrPP& t) { help_ = t; }
    const std::optional<CStrPP>& label() const { return label_; }
    const std::optional<CStrPP>& help() const { return help_; }

private:
    std::optional<CStrPP> label_, help_;
};

// Inherits the definition and clone from CDDObjectOf and label and help from CDDTexts; clone
// copies both parts, together with class bits, type and action lists.
class DDLIB_API CDDVariable : public CDDObjectOf<CDDVariable>, public CDDTexts {
    DDLIB_ANCHORED;

public:
    // ActionKind numbers the slots of actions_; ActionKinds is the count, 5, and also sizes that
    // array.
    enum ActionKind { PreEdit, PostEdit, PostRead, PreWrite, PostWrite, ActionKinds };

    explicit CDDVariable(const CDDDefinition& d) : CDDObjectOf(d) {}
    CDDVariableClass* getClass() { return &class_; }
    // Takes ownership of t and deletes any type set before; a null t removes the type.
    void setTypeInfo(CDDType* t) { type_.reset(t); }
    // Null until setTypeInfo is called. Though the method is const, the type it returns can be
    // changed.
    CDDType* getTypeInfo() const { return type_.get(); }
    // The handling type indexes handling_ directly: Write is slot 0 and Read slot 1.
    // putHandling(ddVariableHandlingTypeRead, true) makes handling(Read) hold true while Write
    // stays unset.
    void putHandling(enumDDVariableHandlingType h, bool on) { handling_[h] = on; }
    // Each set...Actions call takes ownership of l and deletes the list it replaces; null clears
    // that kind.
    void setPreEditActions(CDDDefinitionList* l) { actions_[PreEdit].reset(l); }
    void setPostEditActions(CDDDefinitionList* l) { actions_[PostEdit].reset(l); }
    void setPostReadActions(CDDDefinitionList* l) { actions_[PostRead].reset(l); }
    void setPreWriteActions(CDDDefinitionList* l) { actions_[PreWrite].reset(l); }
    void setPostWriteActions(CDDDefinitionList* l) { actions_[PostWrite].reset(l); }
    void putConstantUnit(const CStrPP& t) { constantUnit_ = t; }

    const CDDVariableClass& classBits() const { return class_; }
    // Handling rights as last put; unset when never put.
    const std::optional<bool>& handling(enumDDVariableHandlingType h) const { return handling_[h]; }
    // Null for an action kind whose list was never set.
    const CDDDefinitionList* actions(ActionKind k) const { return actions_[k].get(); }
    const std::optional<CStrPP>& constantUnit() const { return constantUnit_; }

private:
    CDDVariableClass class_;
    Box<CDDType> type_;
    std::optional<bool> handling_[2];
    Box<CDDDefinitionList> actions_[ActionKinds];
    std::optional<CStrPP> constantUnit_;
};

class DDLIB_API CDDReference : public CDDPersistent {
    DDLIB_ANCHORED;

public:
    // Replaces any earlier definition. definition() stays empty until the first put.
    void putDefinition(const CDDDefinition& d) { def_ = d; }
    const std::optional<CDDDefinition>& definition() const { return def_; }

private:
    std::optional<CDDDefinition> def_;
};

class DDLIB_API CDDDataItem : public CDDPersistent {
    DDLIB_ANCHORED;

public:
    // The kind is stored as a plain int, so any number is accepted, not only the
    // enumDDDataItemType values.
    void putKind(int k) { kind_ = k; }
    // Points at the item's own reference, never null, for filling in place.
    CDDReference* getReference() { return &ref_; }
    void putMask(DDLong m) { mask_ = m; }
    void putConstantValue(const CDDCommonVariant& v) { constant_ = v; }
    const std::optional<int>& kind() const { return kind_; }
    const CDDReference& reference() const { return ref_; }
    const std::optional<DDLong>& mask() const { return mask_; }
    const std::optional<CDDCommonVariant>& constantValue() const { return constant_; }

private:
    std::optional<int> kind_;
    CDDReference ref_;
    std::optional<DDLong> mask_;
    std::optional<CDDCommonVariant> constant_;
};

class DDLIB_API CDDDataItemList : public CDDPersistent {
    DDLIB_ANCHORED;

public:
    // Always appends a copy: position and count are ignored.
    void Add(const CDDDataItem& item, DDLong /*pos*/ = -1, DDLong /*count*/ = -1) { items_.push_back(item); }
    void reserve(std::size_t n) { items_.reserve(n); }
    const std::vector<CDDDataItem>& items() const { return items_; }

private:
    std::vector<CDDDataItem> items_;
};

class DDLIB_API CDDTransaction : public CDDPersistent {
    DDLIB_ANCHORED;

public:
    // The transaction number is fixed at construction. Request and reply lists are owned and stay
    // null until set.
    explicit CDDTransaction(int number) : number_(number) {}
    void setRequest(CDDDataItemList* l) { request_.reset(l); }
    void setReply(CDDDataItemList* l) { reply_.reset(l); }
    // Return null until set, and writable lists even through a const transaction.
    CDDDataItemList* getRequest() const { return request_.get(); }
    CDDDataItemList* getReply() const { return reply_.get(); }
    int getNumber() const { return number_; }

private:
    int number_;
    Box<CDDDataItemList> request_, reply_;
};

class DDLIB_API CDDTransactionSet : public CDDPersistent {
    DDLIB_ANCHORED;

public:
    // The copying Insert deep-copies both data-item lists through Box.
    void Insert(const CDDTransaction& t) { items_.push_back(t); }
    // Takes the transaction's lists over instead of copying them.
    void Insert(CDDTransaction&& t) { items_.push_back(std::move(t)); }
    const std::vector<CDDTransaction>& items() const { return items_; }

private:
    std::vector<CDDTransaction> items_;
};

class DDLIB_API CDDTransactionRef : public CDDPersistent {
    DDLIB_ANCHORED;

public:
    // Keeps the transaction number with a copy of the command's definition, not the command
    // object.
    CDDTransactionRef(int number, const CDDDefinition& command) : number_(number), command_(command) {}
    int getNumber() const { return number_; }
    const CDDDefinition& getCommand() const { return command_; }

private:
    int number_;
    CDDDefinition command_;
};

class DDLIB_API CDDIndex : public CDDPersistent {
    DDLIB_ANCHORED;

public:
    // Index and slot each carry one long value fixed at construction.
    explicit CDDIndex(DDLong v) : value_(v) {}
    DDLong getValue() const { return value_; }

private:
    DDLong value_;
};

class DDLIB_API CDDSlot : public CDDPersistent {
    DDLIB_ANCHORED;

public:
    explicit CDDSlot(DDLong v) : value_(v) {}
    DDLong getValue() const { return value_; }

private:
    DDLong value_;
};

class DDLIB_API CDDBlock : public CDDObjectOf<CDDBlock> {
    DDLIB_ANCHORED;

public:
    // The block kind is required at construction; type and number stay unset until put.
    CDDBlock(const CDDDefinition& d, enumDDBlockKind kind) : CDDObjectOf(d), blockKind_(kind) {}
    void putType(int type) { type_ = type; }
    void putNumber(DDLong n) { number_ = n; }
    void putBlockKind(enumDDBlockKind k) { blockKind_ = k; }
    const std::optional<int>& blockType() const { return type_; }
    const std::optional<DDLong>& number() const { return number_; }
    enumDDBlockKind blockKind() const { return blockKind_; }

private:
    std::optional<int> type_;
    std::optional<DDLong> number_;
    enumDDBlockKind blockKind_;
};

class DDLIB_API CDDCommand : public CDDObjectOf<CDDCommand> {
    DDLIB_ANCHORED;

public:
    explicit CDDCommand(const CDDDefinition& d) : CDDObjectOf(d) {}
    // Keeps a copy of only the block's definition, so later changes to that block object are not
    // seen here.
    void putBlock(const CDDBlock& b) { block_ = b.getDefinition(); }
    // setSlot and setIndex take ownership of the object handed over and delete any earlier one.
    void setSlot(CDDSlot* s) { slot_.reset(s); }
    void setIndex(CDDIndex* i) { index_.reset(i); }
    void putOperation(enumDDCommandOperationType op) { operation_ = op; }
    void setTransactionSet(CDDTransactionSet* s) { transactions_.reset(s); }
    // Null until setTransactionSet has handed a set over.
    CDDTransactionSet* getTransactionSet() const { return transactions_.get(); }

    const std::optional<CDDDefinition>& block() const { return block_; }
    const CDDSlot* slot() const { return slot_.get(); }
    const CDDIndex* index() const { return index_.get(); }
    const std::optional<enumDDCommandOperationType>& operation() const { return operation_; }

private:
    std::optional<CDDDefinition> block_;
    Box<CDDSlot> slot_;
    Box<CDDIndex> index_;
    std::optional<enumDDCommandOperationType> operation_;
    Box<CDDTransactionSet> transactions_;
};

class DDLIB_API CDDMenuItem : public CDDPersistent {
    DDLIB_ANCHORED;

public:
    // A default-constructed item has no definition; the definition() accessor then holds no value.
    CDDMenuItem() = default;
    explicit CDDMenuItem(const CDDDefinition& d) : def_(d) {}
    void putDefinition(const CDDDefinition& d) { def_ = d; }
    void putDescription(const CStrPP& t) { description_ = t; }
    void putHelp(const CStrPP& t) { help_ = t; }
    // Qualification values are bit numbers: ReadOnly sets bit 1 and ddMenuItemQualificationType3
    // sets bit 3 of the item's class bits.
    void putQualification(enumDDMenuItemQualificationType q, bool on) { qualification_.putBit(q, on); }

    const std::optional<CDDDefinition>& definition() const { return def_; }
    const std::optional<CStrPP>& description() const { return description_; }
    const std::optional<CStrPP>& help() const { return help_; }
    const CDDClassBits& qualification() const { return qualification_; }

private:
    std::optional<CDDDefinition> def_;
    std::optional<CStrPP> description_, help_;
    CDDClassBits qualification_;
};

class DDLIB_API CDDMenuItemList : public CDDPersistent {
    DDLIB_ANCHORED;

public:
    // Both overloads append and ignore position and count. The rvalue overload moves the item
    // instead of copying it.
    void Add(const CDDMenuItem& item, DDLong /*pos*/ = -1, DDLong /*count*/ = -1) { items_.push_back(item); }
    void Add(CDDMenuItem&& item, DDLong /*pos*/ = -1, DDLong /*count*/ = -1) { items_.push_back(std::move(item)); }
    void reserve(std::size_t n) { items_.reserve(n); }
    const std::vector<CDDMenuItem>& items() const { return items_; }

private:
    std::vector<CDDMenuItem> items_;
};

class DDLIB_API CDDMenu : public CDDObjectOf<CDDMenu>, public CDDTexts {
    DDLIB_ANCHORED;

public:
    // Four action kinds; ActionKinds, 4, sizes actions_.
    enum ActionKind { PreRead, PostRead, PreWrite, PostWrite, ActionKinds };

    explicit CDDMenu(const CDDDefinition& d) : CDDObjectOf(d) {}
    void putAccess(enumDDAccessType a) { access_ = a; }
    void setPreReadActions(CDDDefinitionList* l) { actions_[PreRead].reset(l); }
    void setPostReadActions(CDDDefinitionList* l) { actions_[PostRead].reset(l); }
    void setPreWriteActions(CDDDefinitionList* l) { actions_[PreWrite].reset(l); }
    void setPostWriteActions(CDDDefinitionList* l) { actions_[PostWrite].reset(l); }
    // Takes ownership of the item list and deletes any earlier one; getMenuItems is null until
    // then.
    void setMenuItems(CDDMenuItemList* l) { items_.reset(l); }
    CDDMenuItemList* getMenuItems() const { return items_.get(); }

    const std::optional<enumDDAccessType>& access() const { return access_; }
    const CDDDefinitionList* actions(ActionKind k) const { return actions_[k].get(); }

private:
    std::optional<enumDDAccessType> access_;
    Box<CDDDefinitionList> actions_[ActionKinds];
    Box<CDDMenuItemList> items_;
};

class DDLIB_API CDDMethod : public CDDObjectOf<CDDMethod>, public CDDTexts {
    DDLIB_ANCHORED;

public:
    explicit CDDMethod(const CDDDefinition& d) : CDDObjectOf(d) {}
    CDDMethodClass* getClass() { return &class_; }
    void putAccess(enumDDAccessType a) { access_ = a; }
    // Validity is an optional bool, so "never put" stays distinct from false.
    void putValidity(bool v) { validity_ = v; }

    const CDDMethodClass& classBits() const { return class_; }
    const std::optional<enumDDAccessType>& access() const { return access_; }
    const std::optional<bool>& validity() const { return validity_; }

private:
    CDDMethodClass class_;
    std::optional<enumDDAccessType> access_;
    std::optional<bool> validity_;
};

class DDLIB_API CDDMember : public CDDPersistent {
    DDLIB_ANCHORED;

public:
    // The name is fixed at construction. The definition stays default-constructed until put, and
    // the text getters return shared-buffer copies.
    explicit CDDMember(const CStrPP& name) : name_(name) {}
    void putDefinition(const CDDDefinition& d) { def_ = d; }
    void putDescription(const CStrPP& t) { description_ = t; }
    void putHelp(const CStrPP& t) { help_ = t; }
    const CStrPP& getName() const { return name_; }
    const CDDDefinition& getDefinition() const { return def_; }
    CStrPP getDescription() const { return description_; }
    CStrPP getHelp() const { return help_; }

private:
    CStrPP name_;
    CDDDefinition def_;
    CStrPP description_, help_;
};

class DDLIB_API CDDMemberSet : public CDDPersistent {
    DDLIB_ANCHORED;

public:
    // Appends without checking the name, so two members may share one.
    void Add(const CDDMember& m) { items_.push_back(m); }
    void Add(CDDMember&& m) { items_.push_back(std::move(m)); }
    void reserve(std::size_t n) { items_.reserve(n); }
    // The member of that name, null when there is none.
    CDDMember* getItem(const CStrPP& name);
    const std::vector<CDDMember>& items() const { return items_; }

private:
    std::vector<CDDMember> items_;
};

class DDLIB_API CDDCollection : public CDDObjectOf<CDDCollection>, public CDDTexts {
    DDLIB_ANCHORED;

public:
    explicit CDDCollection(const CDDDefinition& d) : CDDObjectOf(d) {}
    // Takes ownership of s and deletes any earlier set.
    void setMemberSet(CDDMemberSet* s) { members_.reset(s); }
    // The collection's members; an empty set until one is handed over.
    CDDMemberSet* getMemberSet();
    // Unlike getMemberSet, this const accessor yields null when no set has been handed over.
    const CDDMemberSet* memberSet() const { return members_.get(); }

private:
    Box<CDDMemberSet> members_;
};

class DDLIB_API CDDUnit : public CDDObjectOf<CDDUnit> {
    DDLIB_ANCHORED;

public:
    // The unit definition is optional. The reread set is owned and null until set.
    explicit CDDUnit(const CDDDefinition& d) : CDDObjectOf(d) {}
    void putUnit(const CDDDefinition& d) { unit_ = d; }
    void setReread(CDDVariableDefinitionSet* s) { reread_.reset(s); }
    CDDVariableDefinitionSet* getReread() const { return reread_.get(); }
    const std::optional<CDDDefinition>& unit() const { return unit_; }

private:
    std::optional<CDDDefinition> unit_;
    Box<CDDVariableDefinitionSet> reread_;
};

class DDLIB_API CDDRefresh : public CDDObjectOf<CDDRefresh> {
    DDLIB_ANCHORED;

public:
    // Reread and changed sets are each owned separately and null until set; setting one again
    // deletes the previous set.
    explicit CDDRefresh(const CDDDefinition& d) : CDDObjectOf(d) {}
    void setReread(CDDVariableDefinitionSet* s) { reread_.reset(s); }
    CDDVariableDefinitionSet* getReread() const { return reread_.get(); }
    void setChanged(CDDVariableDefinitionSet* s) { changed_.reset(s); }
    CDDVariableDefinitionSet* getChanged() const { return changed_.get(); }

private:
    Box<CDDVariableDefinitionSet> reread_, changed_;
};

// Prototype classes of the kinds that have no items in this device description.
#define DD_PLAIN_OBJECT(Name)                                            \
    class DDLIB_API Name : public CDDObjectOf<Name> {                    \
        DDLIB_ANCHORED;                                                  \
                                                                         \
    public:                                                              \
        explicit Name(const CDDDefinition& d) : CDDObjectOf(d) {}        \
    };
// Each class made here carries only its definition and the clone from CDDObjectOf.
DD_PLAIN_OBJECT(CDDVariableList)
DD_PLAIN_OBJECT(CDDConnection)
DD_PLAIN_OBJECT(CDDItemArray)
DD_PLAIN_OBJECT(CDDArray)
DD_PLAIN_OBJECT(CDDRecord)
DD_PLAIN_OBJECT(CDDResponseCodes)
DD_PLAIN_OBJECT(CDDEditDisplay)
DD_PLAIN_OBJECT(CDDWriteAsOne)
#undef DD_PLAIN_OBJECT

// Named values handed to a host (a method's locals).
class DDLIB_API CVBCollection : public CDDPersistent {
    DDLIB_ANCHORED;

public:
    // Appends a name and value pair; names are not checked for duplicates and the order of Add
    // calls is kept.
    void Add(const CStrPP& name, const CDDCommonVariant& value) { items_.emplace_back(name, value); }
    const std::vector<std::pair<CStrPP, CDDCommonVariant>>& items() const { return items_; }

private:
    std::vector<std::pair<CStrPP, CDDCommonVariant>> items_;
};

// The class templates' instances are made in the library, with their vtables.
extern template class CDDObjectOf<CDDVariable>;
extern template class CDDObjectOf<CDDBlock>;
extern template class CDDObjectOf<CDDCommand>;
extern template class CDDObjectOf<CDDMenu>;
extern template class CDDObjectOf<CDDMethod>;
extern template class CDDObjectOf<CDDCollection>;
extern template class CDDObjectOf<CDDUnit>;
extern template class CDDObjectOf<CDDRefresh>;
extern template class CDDObjectOf<CDDVariableList>;
extern template class CDDObjectOf<CDDConnection>;
extern template class CDDObjectOf<CDDItemArray>;
extern template class CDDObjectOf<CDDArray>;
extern template class CDDObjectOf<CDDRecord>;
extern template class CDDObjectOf<CDDResponseCodes>;
extern template class CDDObjectOf<CDDEditDisplay>;
extern template class CDDObjectOf<CDDWriteAsOne>;
// The list templates, too, are instantiated only in the library, so code including this header
// uses those instances.
extern template class CDDListOf<CDDEnumerator>;
extern template class CDDListOf<CDDBitEnumerator>;
extern template class CDDListOf<CDDDedicatedValue>;
