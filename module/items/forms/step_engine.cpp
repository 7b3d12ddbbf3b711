// Runs the step stream of one variable or menu against its library object and the host.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>

#include "frame/lasting.h"
#include "items/forms/forms.h"
#include "items/forms/text_slots.h"

namespace dtm::forms {

namespace {

// An item's steps, with the most entries each of its lists can get (entries under conditions
// count as if every branch ran), so that each list is built at its final size.
struct ItemSteps {
    // begin and end bound the item's own steps: those after its Item step, up to the next Item
    // step or the end of the stream.
    const Step* begin;
    const Step* end;
    bool menu;  // else a variable
    // itemSteps caps each count at UINT16_MAX; a count of 0 reserves nothing.
    std::uint16_t enumerators = 0, bitEnumerators = 0, dedicatedValues = 0, menuEntries = 0;
    // Slots are indexed by a step's offset from begin. bindSteps assigns this after itemSteps
    // returns.
    TextSlots texts;  // per step from begin (see textsOf)
};

// The format a number type starts with; none for other types.
std::string_view numberFormat(const Step& s) {
    // s.a holds the type code as the type makers set it: float starts with "%G", integer with "%d"
    // and unsigned with "%u".
    switch (static_cast<enumDDVariableType>(s.a)) {
    case ddVariableTypeFloat: return "%G"sv;
    case ddVariableTypeInteger: return "%d"sv;
    case ddVariableTypeUnsigned: return "%u"sv;
    default: return {};
    }
}

// The texts a step carries: two per row of a list (its description and help), else its text
// and its second text; a number type its format.
std::size_t textsOf(const Step& s) {
    // A Type step has a slot only when numberFormat gives a format, so string, enum and timestamp
    // types take none.
    if (s.op == Op::Type) return numberFormat(s).empty() ? 0 : 1;
    // A Rows step with 3 rows takes 6 slots: row i puts its description at 2i and its help at
    // 2i+1.
    if (s.carries == Carries::Rows) return 2 * s.list().size();
    return s.carries == Carries::Texts ? 2 : 0;
}
// Gives the text for slot `which`, in the layout textsOf counts; a Type step ignores `which`.
std::string_view textOf(const Step& s, std::size_t which) {
    if (s.op == Op::Type) return numberFormat(s);
    // Even slots hold descriptions and odd slots hold help, so slot 5 is the help of row 2.
    if (s.carries == Carries::Rows) return which % 2 ? s.list()[which / 2].help : s.list()[which / 2].description;
    return which ? s.text2() : s.text();
}

// Steps are counted in every branch of If and Select alike, so the reserved sizes cover the
// largest list any run can build.
ItemSteps itemSteps(std::span<const Step> steps, bool menu) {
    std::size_t enumerators = 0, bitEnumerators = 0, dedicatedValues = 0, menuEntries = 0;
    for (const Step& s : steps) {
        switch (s.op) {
        case Op::Enumerator: ++enumerators; break;
        // A multi-row step adds its row count, so 4 rows add 4.
        case Op::Enumerators: enumerators += s.list().size(); break;
        case Op::BitEnumerator: ++bitEnumerators; break;
        case Op::BitEnumerators: bitEnumerators += s.list().size(); break;
        case Op::Dedicated: ++dedicatedValues; break;
        case Op::Entry:
        case Op::MemberEntry: ++menuEntries; break;
        default: break;
        }
    }
    // A count beyond 16 bits only reserves less: the lists still grow as they need.
    const auto capped = [](std::size_t n) { return static_cast<std::uint16_t>(std::min<std::size_t>(n, UINT16_MAX)); };
    // The TextSlots member keeps its default here; bindSteps fills it afterwards.
    return {steps.data(), steps.data() + steps.size(), menu, capped(enumerators), capped(bitEnumerators),
            capped(dedicatedValues), capped(menuEntries)};
}

// A list about to get its first entry gets room for all of them.
template <class List>
List* sized(List* list, std::size_t entries) {
    // Because it reserves only while empty, the first add reserves the item's total and later adds
    // leave the capacity alone.
    if (list->items().empty()) list->reserve(entries);
    return list;
}

// Walks one item's steps in order, applying each to the variable or menu. The reader, temporaries,
// working value and format text persist across steps. building_ holds an action list from
// ActionsBegin to ActionsEnd.
class StepRun {
public:
    // The frame has checked the object's class: a variable's steps get the variable, a menu's
    // the menu; the texts are either's.
    StepRun(AttributeCalculation& ac, DDLong context, const ItemSteps& item, CDDVariable* variable, CDDMenu* menu,
            CDDTexts* texts)
        : ac_(ac), context_(context), item_(item), variable_(variable), menu_(menu), texts_(texts) {}
    // An action list still open when a missing host answer ends the run.
    ~StepRun() { delete building_; }
    // A copy would be a second owner of building_, which would then be deleted twice.
    StepRun(const StepRun&) = delete;
    StepRun& operator=(const StepRun&) = delete;

    // Runs from the item's first step to its end; If and Select recurse into only the branch they
    // pick.
    void run() { run(item_.begin, item_.end); }

private:
    // step gives the next step to run, which may lie past a whole If or Select block, or be end at
    // an Item step.
    void run(const Step* p, const Step* end) {
        while (p < end) p = step(p, end);
    }

    // The pointer refers to the reader's storage and is used at once by each caller.
    const CDDCommonVariant* read(Id var) { return &reader_.read(var); }
    CDDCommonVariant value(const Value& x) { return reader_.value(x); }

    // Computed values pass through the working value before they are handed on.
    const CDDCommonVariant& working(const Value& x) {
        // The returned reference stays valid until the next call to working.
        working_ = value(x);
        return working_;
    }

    // The step's id is the variable to read, a is the comparison and the Value payload is the
    // constant, as ifCmp packs them.
    bool compare(const Step& s) { return reader_.compare({s.id, static_cast<Cmp>(s.a), s.value()}); }

    // The step's text number `which` (see textsOf).
    const CStrPP& text(const Step& s, std::size_t which = 0) {
        // The slot index is the step's offset from the item's first step, with textOf for this
        // slot passed as the source of its text.
        return item_.texts.text(static_cast<std::size_t>(&s - item_.begin), which, [&] { return textOf(s, which); });
    }

    // The entries of the action list that begins before p, under conditions or not.
    static std::size_t actionEntries(const Step* p, const Step* end) {
        // Counts ActionEntry steps up to the first ActionsEnd, nested branches included, so
        // entries in untaken branches still get room.
        std::size_t n = 0;
        for (; p < end && p->op != Op::ActionsEnd; ++p) n += p->op == Op::ActionEntry;
        return n;
    }

    // The first step at nesting depth 0 from p that is one of the given ops.
    static const Step* find(const Step* p, const Step* end, std::initializer_list<Op> ops) {
        // depth rises at If or Select and falls at EndIf or EndSelect. A step is tested before its
        // own depth change, so a closing EndIf at depth 0 is found while ops inside nested blocks
        // are skipped.
        int depth = 0;
        for (; p < end; ++p) {
            if (depth == 0)
                for (Op op : ops)
                    if (p->op == op) return p;
            if (p->op == Op::If || p->op == Op::Select) ++depth;
            if (p->op == Op::EndIf || p->op == Op::EndSelect) --depth;
        }
        return end;
    }

    // p is the If step; returns the step after its EndIf.
    const Step* runIf(const Step* p, const Step* end) {
        // An If with a Condition payload is judged by the condition language; otherwise by its own
        // comparison.
        bool holds = p->condition() ? reader_.holds(*p->condition()) : compare(*p);
        ++p;
        // Chains are tested left to right and stop as soon as the answer is decided.
        for (; p < end && (p->op == Op::OrIf || p->op == Op::AndIf); ++p) {
            // Folding never groups. For example, a==1 false, OrIf b==2 true, AndIf c==3 false
            // evaluates as (false or true) and false, which gives false.
            if (p->op == Op::OrIf && !holds) holds = compare(*p);
            if (p->op == Op::AndIf && holds) holds = compare(*p);
        }
        // The search starts after the chain and skips nested blocks, so an inner If's Else is not
        // taken as this one's.
        const Step* elseOrEnd = find(p, end, {Op::Else, Op::EndIf});
        // Without an Else, elseOrEnd is the EndIf itself and the false case runs nothing.
        const Step* endIf = elseOrEnd->op == Op::Else ? find(elseOrEnd + 1, end, {Op::EndIf}) : elseOrEnd;
        if (holds)
            run(p, elseOrEnd);
        else if (elseOrEnd != endIf)
            run(elseOrEnd + 1, endIf);
        return endIf + 1;
    }

    // The selector is read once; every Case compares against this copy.
    const Step* runSelect(const Step* p, const Step* end) {
        CDDCommonVariant selector;
        selector = *read(p->id);
        const Step* endSelect = find(p + 1, end, {Op::EndSelect});
        const Step* fallback = nullptr;
        // Walks the Case and DefaultCase markers at depth 0 in order. The first Case equal to the
        // selector runs its steps up to the next marker and ends the Select.
        for (const Step* c = find(p + 1, endSelect, {Op::Case, Op::DefaultCase}); c < endSelect;) {
            const Step* next = find(c + 1, endSelect, {Op::Case, Op::DefaultCase});
            // A DefaultCase is only remembered, so a later matching Case still wins; if there are
            // several, the last one seen is kept.
            if (c->op == Op::DefaultCase) {
                fallback = c;
            } else if (selector == CDDCommonVariant(static_cast<int>(c->n))) {
                run(c + 1, next);
                return endSelect + 1;
            }
            c = next;
        }
        // Runs only when no Case matched; with no DefaultCase, nothing inside the Select runs.
        if (fallback) run(fallback + 1, find(fallback + 1, endSelect, {Op::Case, Op::DefaultCase}));
        return endSelect + 1;
    }

    // Valid only after a Type step has set the type info.
    CDDType* type() { return variable_->getTypeInfo(); }

    // Hands ownership of list over. Kinds before MenuPreRead go to variable_ and the rest to
    // menu_, so the kind must suit the item.
    void setActions(Actions kind, CDDDefinitionList* list) {
        switch (kind) {
        case Actions::PreEdit: variable_->setPreEditActions(list); break;
        case Actions::PostEdit: variable_->setPostEditActions(list); break;
        case Actions::PostRead: variable_->setPostReadActions(list); break;
        case Actions::PreWrite: variable_->setPreWriteActions(list); break;
        case Actions::PostWrite: variable_->setPostWriteActions(list); break;
        case Actions::MenuPreRead: menu_->setPreReadActions(list); break;
        case Actions::MenuPostRead: menu_->setPostReadActions(list); break;
        case Actions::MenuPreWrite: menu_->setPreWriteActions(list); break;
        case Actions::MenuPostWrite: menu_->setPostWriteActions(list); break;
        }
    }

    // A right of 0 grants nothing, so handling(first) with b left at 0 sets only the first right.
    void grant(std::uint8_t right) {
        if (right == Read) variable_->putHandling(ddVariableHandlingTypeRead, true);
        if (right == Write) variable_->putHandling(ddVariableHandlingTypeWrite, true);
    }

    // n is the size and m is the range count or max enum index, as the steps.h makers set them;
    // float and timestamp take no size.
    void type(const Step& s) {
        const auto code = static_cast<enumDDVariableType>(s.a);
        variable_->setTypeInfo(new CDDType(code));
        if (code != ddVariableTypeFloat && code != ddVariableTypeTimeStamp) type()->putSize(s.n);
        // Number types get a scaling of 1 and their starting format for both display and edit;
        // later format steps override these.
        if (!numberFormat(s).empty()) {
            const CStrPP& format = text(s);
            type()->putScalingFactor(1.0);
            type()->putDisplayFormat(format);
            type()->putEditFormat(format);
            // m is -1 for no range and 0 for one range at index 0.
            type()->putMaxRangeNo(s.m);
        } else if (code == ddVariableTypeEnumerated) {
            type()->putMaxEnumIndex(s.m);
        } else if (code == ddVariableTypeBitEnumerated) {
            type()->putMaxBitEnumIndex(s.m);
        }
    }

    // Enumerators, entries and dedicated values are built on the stack and moved into their list.
    void addEnumerator(std::int32_t value, const CStrPP& description, const CStrPP& help) {
        CDDEnumerator e;
        e.putValue(value);
        e.putDescription(description);
        e.putHelp(help);
        sized(type()->getEnumeratorSet(), item_.enumerators)->Add(std::move(e));
    }

    void addBitEnumerator(std::int32_t bit, const CStrPP& description, const CStrPP& help) {
        CDDBitEnumerator e(bit);
        e.putDescription(description);
        e.putHelp(help);
        // Each bit enumerator gets an empty method definition.
        e.putMethod(CDDDefinition());
        sized(type()->getBitEnumeratorSet(), item_.bitEnumerators)->Add(std::move(e));
    }

    // The host is asked twice: once through the listed member for its definition, and once for a
    // copy of the collection whose member set supplies the texts.
    void addMember(const Step& s) {
        CDDMenuItem entry;
        const CDDDefinition& collection = ac_.definition(s.id);
        const CStrPP& memberName = text(s);
        // temporaries_ keeps these host objects for the whole run. answered ends the run when the
        // host gives nothing, and the destructor then frees any open action list.
        CDDCollection& a = answered(temporaries_.add(ac_.container().getCollectionObject(context_, collection)));
        const CDDObject& listed = answered(temporaries_.add(ac_.container().getCollectionMember(context_, &a, memberName)));
        entry.putDefinition(listed.getDefinition());
        // This copy is owned here and released as soon as its texts are copied.
        std::unique_ptr<CDDCollection> b(ac_.container().getCollectionObject(context_, collection));
        answered(b.get());
        // A member missing from the set leaves the entry without texts rather than crashing.
        if (const CDDMember* m = b->getMemberSet()->getItem(memberName)) {
            entry.putDescription(m->getDescription());
            entry.putHelp(m->getHelp());
        }
        b.reset();
        // A nonzero a is a qualification; kNoQualification is 0.
        if (s.a) entry.putQualification(static_cast<enumDDMenuItemQualificationType>(s.a), true);
        menu_->getMenuItems()->Add(std::move(entry), -1, -1);
    }

    // Applies one step and gives the next; only Item, If and Select give anything other than p +
    // 1.
    const Step* step(const Step* p, const Step* end) {
        const Step& s = *p;
        switch (s.op) {
        // An Item step starts the next item, so it ends this run.
        case Op::Item: return end;
        case Op::Label:
            // The empty label goes first, then the item's own text, keeping the vocabulary's
            // defaults-first order; Help and ConstantUnit do the same.
            texts_->putLabel(CStrPP());
            texts_->putLabel(text(s));
            break;
        case Op::LabelOnlyEmpty: texts_->putLabel(CStrPP()); break;
        case Op::LabelTextOnly: texts_->putLabel(text(s)); break;
        case Op::LabelOfValue:
            texts_->putLabel(CStrPP());
            texts_->putLabel(read(s.id)->getString());
            break;
        case Op::Help:
            texts_->putHelp(CStrPP());
            texts_->putHelp(text(s));
            break;
        case Op::Class:
            // All class bits are cleared before one or two are set; cls stores 0xFF in b when
            // given a single bit.
            resetVariableClass(variable_->getClass());
            variable_->getClass()->putClassInfo(s.a, true);
            if (s.b != 0xFF) variable_->getClass()->putClassInfo(s.b, true);
            break;
        case Op::Type: type(s); break;
        case Op::Handling:
            // Grant on its own adds to whatever an earlier ResetHandling left, which is how
            // conditional handling is built.
            resetHandling(variable_);
            grant(s.a);
            grant(s.b);
            break;
        case Op::ResetHandling: resetHandling(variable_); break;
        case Op::Grant: grant(s.a); break;
        case Op::Actions: {
            // Held until handed over: making the list can run out of memory.
            auto list = std::make_unique<CDDDefinitionList>();
            list->reserve(s.ids().size());
            for (Id method : s.ids()) list->Add(ac_.definition(method), -1, -1);
            // Released only once complete, so a failure while filling still frees the list.
            setActions(static_cast<Actions>(s.a), list.release());
            break;
        }
        case Op::ActionsBegin:
            // If the run ends before ActionsEnd, the destructor deletes this list.
            building_ = new CDDDefinitionList;
            building_->reserve(actionEntries(p + 1, end));
            buildingKind_ = static_cast<Actions>(s.a);
            break;
        case Op::ActionEntry: building_->Add(ac_.definition(s.id), -1, -1); break;
        case Op::ActionsEnd:
            // Clearing building_ keeps the destructor from deleting a list the variable or menu
            // now holds.
            setActions(buildingKind_, building_);
            building_ = nullptr;
            break;
        case Op::ConstantUnit:
            variable_->putConstantUnit(CStrPP());
            variable_->putConstantUnit(text(s));
            break;
        case Op::Access: menu_->putAccess(static_cast<enumDDAccessType>(s.a)); break;
        // Min and Max set index 0 only.
        case Op::Default: type()->putDefaultValue(working(s.value())); break;
        case Op::Initial: type()->putInitialValue(working(s.value())); break;
        case Op::Min: type()->putMinValues(0, working(s.value())); break;
        case Op::Max: type()->putMaxValues(0, working(s.value())); break;
        case Op::DisplayFormat:
            // format_ stays set, so a later PutDisplayFormat or PutEditFormat hands on the same
            // text.
            format_ = text(s);
            type()->putDisplayFormat(format_);
            break;
        case Op::EditFormat:
            format_ = text(s);
            type()->putEditFormat(format_);
            break;
        // Only stores the text; a Put step after the branches hands it to the type.
        case Op::FormatText: format_ = text(s); break;
        case Op::PutDisplayFormat: type()->putDisplayFormat(format_); break;
        case Op::PutEditFormat: type()->putEditFormat(format_); break;
        case Op::Enumerator:
            // With kTextOfValue, the description is the current value text of the variable id,
            // while the help is still the step's second text.
            addEnumerator(s.n, s.b == kTextOfValue ? read(s.id)->getString() : text(s), text(s, 1));
            break;
        case Op::Enumerators:
            for (std::size_t i = 0; i < s.list().size(); ++i)
                addEnumerator(s.list()[i].value, text(s, 2 * i), text(s, 2 * i + 1));
            break;
        case Op::BitEnumerator: addBitEnumerator(s.n, text(s), text(s, 1)); break;
        case Op::BitEnumerators:
            for (std::size_t i = 0; i < s.list().size(); ++i)
                addBitEnumerator(s.list()[i].value, text(s, 2 * i), text(s, 2 * i + 1));
            break;
        case Op::Dedicated: {
            // The dedicated value is n, made a Value through v and read like any computed value.
            CDDDedicatedValue d(value(v(s.n)));
            d.putDescription(text(s));
            d.putHelp(text(s, 1));
            sized(type()->getDedicatedValues(), item_.dedicatedValues)->Add(std::move(d));
            break;
        }
        case Op::MenuItems:
            menu_->setMenuItems(new CDDMenuItemList);
            // Covers both Entry and MemberEntry steps, counted across all branches.
            menu_->getMenuItems()->reserve(item_.menuEntries);
            break;
        case Op::Entry: {
            CDDMenuItem e(ac_.definition(s.id));
            if (s.a) e.putQualification(static_cast<enumDDMenuItemQualificationType>(s.a), true);
            menu_->getMenuItems()->Add(std::move(e), -1, -1);
            break;
        }
        case Op::MemberEntry: addMember(s); break;
        case Op::If: return runIf(p, end);
        case Op::Select: return runSelect(p, end);
        // Reached only through a malformed stream; skipping keeps the run going.
        case Op::OrIf:
        case Op::AndIf:
        case Op::Else:
        case Op::EndIf:
        case Op::Case:
        case Op::DefaultCase:
        case Op::EndSelect: break;
        }
        return p + 1;
    }

    // reader_ is built from ac_, context_ and temporaries_, so these must stay declared before it.
    AttributeCalculation& ac_;
    DDLong context_;
    const ItemSteps& item_;
    CDDVariable* variable_;
    CDDMenu* menu_;
    CDDTexts* texts_;
    CDDCommonVariant working_;
    CStrPP format_;
    OwnedTemporaries temporaries_;
    ConditionReader reader_{ac_, context_, temporaries_};
    // Non-null only between ActionsBegin and ActionsEnd.
    CDDDefinitionList* building_ = nullptr;
    Actions buildingKind_ = Actions::PreEdit;
};

// The run sits in its own scope so its temporaries and any open action list are gone before the
// object is marked as having its attributes.
CDDObject* calcSteps(AttributeCalculation& ac, DDLong context, CDDObject* object, const ItemSteps& steps) {
    {
        CDDVariable* variable = steps.menu ? nullptr : static_cast<CDDVariable*>(object);
        CDDMenu* menu = steps.menu ? static_cast<CDDMenu*>(object) : nullptr;
        // Labels and help are written through CDDTexts, which both CDDMenu and CDDVariable convert
        // to.
        StepRun run(ac, context, steps, variable, menu, menu ? static_cast<CDDTexts*>(menu) : variable);
        run.run();
    }
    object->putAttributesAvailable(true);
    return object;
}

}  // namespace

// Splits the stream at its Item steps and binds one calculation per item, each with its steps,
// counts and text slots.
std::vector<ItemBinding> bindSteps(CheckedSteps checked) {
    const std::span<const Step> stream = checked.steps;
    // The items live as long as the callback table; one list per stream.
    static Lasting<std::deque<std::vector<ItemSteps>>> storage([] { return std::deque<std::vector<ItemSteps>>(); });
    std::vector<ItemSteps>& items = storage.get().emplace_back();
    // Slots are laid out once for the whole stream, and each item takes its share from its first
    // step onward.
    const TextSlots texts = TextSlots::make(stream, textsOf);
    for (std::size_t i = 0; i < stream.size(); ++i) {
        if (stream[i].op != Op::Item) continue;
        std::size_t j = i + 1;
        while (j < stream.size() && stream[j].op != Op::Item) ++j;
        ItemSteps item = itemSteps(stream.subspan(i + 1, j - i - 1), itemKind(num(stream[i].id)) == ItemKind::Menu);
        // The offset i + 1 makes slot 0 the step right after Item, matching the offset text()
        // computes.
        item.texts = texts.from(i + 1);
        items.push_back(item);
    }
    std::vector<ItemBinding> bindings;
    bindings.reserve(items.size());
    // The second pass meets Item steps in the same order as the first, so k pairs each id with its
    // ItemSteps; items must not grow afterwards, since bindings refer into it.
    std::size_t k = 0;
    for (const Step& s : stream)
        if (s.op == Op::Item) bindings.push_back(binding<ItemSteps, calcSteps>(num(s.id), items[k++]));
    return bindings;
}

}  // namespace dtm::forms
