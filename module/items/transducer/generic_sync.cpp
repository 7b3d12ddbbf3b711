// The generic synchronisation procedures take their two operands from the named parameters
// of the method's definition: an unnamed parameter is a constant, a named one holds the id of
// a variable whose current value is the operand. They resolve both and change nothing.
#include <type_traits>

#include "items/forms/forms.h"
#include "items/subsystems.h"

namespace dtm::items {

using namespace forms;

namespace {

bool isConstant(const CDDNamedVariant& parameter) { return parameter.getName().Length() == 0; }

// Two parameters, each a constant or the id of a variable of the catalogue: only a variable
// has a current value to ask the host for.
bool usable(const CDDNamedVariantList& parameters) {
    if (parameters.getCount() < 2) return false;
    const CDDNamedVariant* first = parameters.getBegin();
    for (const CDDNamedVariant* p : {first, parameters.getNext(first)})
        if (!isConstant(*p) && itemKind(p->getValue().getInt()) != ItemKind::Variable) return false;
    return true;
}

template <class Operand>
Operand operandOf(const CDDCommonVariant& value) {
    if constexpr (std::is_same_v<Operand, float>)
        return value.getFloat();
    else
        return value.getInt();
}

// A host that answers with no value gives the operand of an empty value rather than a crash.
template <class Operand>
Operand resolve(AttributeCalculation& ac, DDLong context, const CDDNamedVariant& parameter) {
    if (isConstant(parameter)) return operandOf<Operand>(parameter.getValue());
    OwnedTemporaries current;  // the fetched value object, deleted once the operand is read
    return operandOf<Operand>(
        readCurrentValue(ac, context, current, static_cast<Id>(parameter.getValue().getInt())));
}

constexpr ProcStep kAbortAtOnce[] = {abortAtOnce()};

// The execute wrapper: resolves the operands, then runs the (empty) procedure. A definition
// without two usable parameters is reported, and its run ends through the abort handler.
template <class Operand>
DDLong execWithNamedParameters(AttributeCalculation& ac, DDLong context, CDDMethod* method, DDLong callArgument,
                               bool suppressAbort, const MethodRow& row, TextSlots texts) {
    // The object answers its definition anew at each ask; one that has gone fails the request.
    const CDDNamedVariantList& parameters = answered(method->getcDefinition()).getNamedParameters();
    if (!usable(parameters)) {
        ac.reportFailure(concatStrings(CStrPP(":   0,  0 : illegal named parameters (execute) for object "),
                                       answered(method->getcDefinition()).getName()));
        MethodRow failed = row;
        failed.steps = kAbortAtOnce;
        return runMethod(ac, context, method, callArgument, suppressAbort, failed);
    }
    const CDDNamedVariant* first = parameters.getBegin();
    [[maybe_unused]] const Operand a = resolve<Operand>(ac, context, *first);
    [[maybe_unused]] const Operand b = resolve<Operand>(ac, context, *parameters.getNext(first));
    return runMethod(ac, context, method, callArgument, suppressAbort, row, texts);
}

// clang-format off
constexpr MethodRow kIntegerOperands[] = {
    {.id = Id::method_integer_sync},
    {.id = Id::method_integer_sync_fx},
};
constexpr MethodRow kFloatOperands[] = {
    {.id = Id::method_float_sync},
};
// clang-format on

}  // namespace

std::vector<ItemBinding> genericSyncProcedures() {
    std::vector<ItemBinding> bindings = bindMethods<execWithNamedParameters<int>>(kIntegerOperands);
    for (const ItemBinding& b : bindMethods<execWithNamedParameters<float>>(kFloatOperands)) bindings.push_back(b);
    return bindings;
}

}  // namespace dtm::items
