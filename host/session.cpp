/*
 * Sets up one run against a module's attribute-calculation object and answers the tool's requests
 * about catalogue items. start() attaches the reference host, has the module build its catalogue,
 * indexes prototypes by name, and routes the host's variable and collection lookups back into this
 * session. Only then does it create the module view and the simulated device. Each request works
 * on a fresh copy of the item's prototype, calculated in context 0, so prototypes stay unchanged.
 * Command-line assignments are parsed against each variable's calculated type, and all of them are
 * checked before any is stored.
 */
#include "session.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <type_traits>
#include <utility>

#include "texts.h"

namespace dtmhost {

namespace {

// Every request of the tool uses one context, as a host with one device would.
constexpr DDLong kContext = 0;

// Copy-constructs a T from the prototype, so calculations never touch the catalogue's own object;
// returns null when the prototype is not a T.
template <class T>
std::unique_ptr<T> copyOf(const CDDObject& prototype) {
    const auto* p = dynamic_cast<const T*>(&prototype);
    return std::unique_ptr<T>(p ? new T(*p) : nullptr);
}

// Overload resolution picks the validity call. Variables, menus and methods get their own request;
// any other class falls to this overload and reports no validity.
std::optional<bool> validityOf(AttributeCalculationBase&, CDDObject*) { return std::nullopt; }
bool validityOf(AttributeCalculationBase& m, CDDVariable* v) { return m.calcVariableValidity(kContext, v); }
bool validityOf(AttributeCalculationBase& m, CDDMenu* v) { return m.calcMenuValidity(kContext, v); }
bool validityOf(AttributeCalculationBase& m, CDDMethod* v) { return m.calcMethodValidity(kContext, v); }

// A prototype of a kind without items, or of an unexpected class, gets the generic request.
Calculated calculateGeneric(AttributeCalculationBase& m, const CDDObject& prototype) {
    Calculated result;
    result.object.reset(prototype.clone());
    m.calculateAttributes(kContext, result.object.get());
    return result;
}

template <class T>
Calculated calculateAs(AttributeCalculationBase& m, const CDDObject& prototype) {
    auto object = copyOf<T>(prototype);
    // A prototype that is not of the class its kind names falls back to the generic path.
    if (!object) return calculateGeneric(m, prototype);
    m.calculateAttributes(kContext, object.get());
    Calculated result;
    // Validity is asked on the same copy, after its attributes are calculated.
    result.valid = validityOf(m, object.get());
    result.object = std::move(object);
    return result;
}

template <class T>
std::optional<bool> validityAs(AttributeCalculationBase& m, const CDDObject& prototype) {
    // Unlike calculateAs, the copy's attributes are not calculated before validity is asked.
    auto object = copyOf<T>(prototype);
    return object ? std::optional<bool>(validityOf(m, object.get())) : std::nullopt;
}

// An integer as written, signed or unsigned, decimal or 0x hex. One of a magnitude beyond 2^62,
// even beyond 64 bits, counts as 2^62: outside every variable's range all the same.
std::optional<std::int64_t> parseInteger(std::string_view text) {
    // Example: "-0x1F" drops the sign, sees the hex prefix and parses "1F" as 31, giving -31. The
    // prefix is stripped because from_chars accepts none. "0x" alone stays decimal and fails at
    // the x, and a bare sign leaves nothing to parse.
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    const bool tooLarge = error == std::errc::result_out_of_range;
    // An overflow still counts as a number when every character was a digit, because from_chars
    // then points past them all.
    if (text.empty() || (error != std::errc() && !tooLarge) || end != text.data() + text.size()) return std::nullopt;
    // Clamping to 2^62 keeps the negation below from overflowing while staying outside every
    // 32-bit range, so callers still refuse the value.
    if (tooLarge || magnitude > (std::uint64_t{1} << 62)) magnitude = std::uint64_t{1} << 62;
    return negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
}

// The lowest and highest value of an integer type, from its signedness and size; none where its
// size tells none (a time stamp's 32-bit value, a size outside 1 to 4 bytes).
std::optional<std::pair<std::int64_t, std::int64_t>> rangeOf(const CDDType& type) {
    const enumDDVariableType code = type.getCode();
    const bool integer = code == ddVariableTypeInteger || code == ddVariableTypeUnsigned ||
                         code == ddVariableTypeEnumerated || code == ddVariableTypeBitEnumerated ||
                         code == ddVariableTypeIndex;
    if (!integer || !type.size() || *type.size() < 1 || *type.size() > 4) return std::nullopt;
    // Example: a 2-byte Integer has 16 bits, half 32768, and range -32768 to 32767. A 1-byte
    // Unsigned or Enumerated gives 0 to 255.
    const int bits = 8 * *type.size();
    if (code != ddVariableTypeInteger) return std::pair(std::int64_t{0}, (std::int64_t{1} << bits) - 1);
    const std::int64_t half = std::int64_t{1} << (bits - 1);
    return std::pair(-half, half - 1);
}

// A number as written, rounded once to the nearest T (float or double). One beyond T's reach
// comes back infinite, or as 0 or a subnormal when too near 0, and `outOfRange`; "inf" and "nan"
// are no number.
template <class T>
struct Number {
    T value;
    bool outOfRange;
};

template <class T>
std::optional<Number<T>> parseNumber(const std::string& text) {
    // strtof and strtod skip leading whitespace on their own, so it is refused here.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return std::nullopt;
    char* end = nullptr;
    // errno is cleared first because the conversion sets it only on a range error.
    errno = 0;
    T v;
    if constexpr (std::is_same_v<T, float>)
        v = std::strtof(text.c_str(), &end);
    else
        v = std::strtod(text.c_str(), &end);
    const bool outOfRange = errno == ERANGE;
    // A non-finite result without ERANGE comes from a written infinity or NaN and is refused; an
    // overflow keeps its infinite value with outOfRange set.
    if (end != text.c_str() + text.size() || (!std::isfinite(v) && !outOfRange)) return std::nullopt;
    return Number<T>{v, outOfRange};
}

// The value as the variable's type takes it; with `inRange`, an integer must also lie in the
// range of the type's signedness and size.
CDDCommonVariant parseValue(const std::string& option, const std::string& name, const CDDType& type,
                           const std::string& text, bool inRange) {
    // Builds the exception rather than throwing it, so every refusal reads "option NAME=TEXT:
    // reason".
    const auto refuse = [&](const std::string& what) {
        return BadInput(option + " " + name + "=" + text + ": " + what);
    };
    switch (type.getCode()) {
    case ddVariableTypeFloat: {
        const auto v = parseNumber<float>(text);
        if (!v) throw refuse("a float variable needs a number");
        // The nearest float: what lies a little beyond the largest one, as printed, rounds to it.
        const float f = v->value;
        // Only an overflow can be infinite here, since written infinities were refused. The
        // message prints the limits with valueJson's shortest digits.
        if (std::isinf(f)) {
            const float largest = std::numeric_limits<float>::max();
            throw refuse("a float variable takes " + valueJson(CDDCommonVariant(-largest)).dump() + " to " +
                         valueJson(CDDCommonVariant(largest)).dump());
        }
        // An underflow that yields a subnormal is still accepted; only one that would become 0 is
        // refused.
        if (f == 0 && v->outOfRange)
            throw refuse("too near 0 for a float variable, which would hold 0");
        return CDDCommonVariant(f);
    }
    case ddVariableTypeDouble: {
        const auto v = parseNumber<double>(text);
        // Overflow to infinity is refused, while an underflow keeps its tiny or zero value.
        if (!v || !std::isfinite(v->value)) throw refuse("a double variable needs a number");
        return CDDCommonVariant(v->value);
    }
    case ddVariableTypeString: {
        const auto latin1 = utf8ToLatin1(text);
        if (!latin1) throw refuse("the text has characters outside ISO 8859-1");
        return CDDCommonVariant(latin1->c_str());
    }
    default: {
        const auto v = parseInteger(text);
        // Without inRange only the 32-bit check applies. With it, 40000 for a 2-byte Integer is
        // refused with "takes -32768 to 32767". The range check runs first, so it also reports a
        // clamped 2^62.
        const auto range = inRange ? rangeOf(type) : std::nullopt;
        if (v && range && (*v < range->first || *v > range->second))
            throw refuse("a " + std::to_string(*type.size()) + "-byte " +
                         (range->first < 0 ? "signed" : "unsigned") + " variable takes " +
                         std::to_string(range->first) + " to " + std::to_string(range->second));
        // Any 32-bit pattern, written signed or unsigned.
        if (!v || *v < -0x80000000ll || *v > 0xFFFFFFFFll) throw refuse("an integer variable needs a 32-bit integer");
        // The host holds any integer as its 32-bit pattern.
        return CDDCommonVariant(static_cast<int>(static_cast<std::uint32_t>(*v)));
    }
    }
}

// Keeps the host's record of calls as it was while the tool works on the host's behalf.
class TranscriptPause {
public:
    // The saved transcript and log are moved aside and the host's are emptied. Whatever the host
    // records in between is discarded when the destructor moves the saved ones back.
    explicit TranscriptPause(refhost::ReferenceHost& host)
        : host_(host), transcript_(std::move(host.transcript)), log_(std::move(host.log)) {
        host.transcript.clear();
        host.log.clear();
    }
    ~TranscriptPause() {
        host_.transcript = std::move(transcript_);
        host_.log = std::move(log_);
    }
    TranscriptPause(const TranscriptPause&) = delete;
    TranscriptPause& operator=(const TranscriptPause&) = delete;

private:
    refhost::ReferenceHost& host_;
    std::vector<refhost::Call> transcript_;
    std::vector<std::string> log_;
};

}  // namespace

Session::Session(const std::string& modulePath)
    : loaded_(std::make_unique<LoadedModule>(modulePath)), host_(std::make_unique<refhost::ReferenceHost>()) {
    calc_.reset(loaded_->getAttributeCalculation());
    if (!calc_) throw BadInput(modulePath + " gave no attribute-calculation object");
    start();
}

Session::Session(std::unique_ptr<AttributeCalculationBase> calc)
    : host_(std::make_unique<refhost::ReferenceHost>()), calc_(std::move(calc)) {
    start();
}

void Session::start() {
    // The host is attached before buildCatalogue, and the name index below reads the prototypes
    // the host then holds.
    calc_->attachHost(host_.get());
    calc_->buildCatalogue();
    // Names are indexed in the host's prototype order; emplace keeps the first id when two items
    // share a name.
    for (DDLong id : host_->prototypeOrder())
        if (const CDDObject* p = host_->prototype(id)) byName_.emplace(p->getDefinition().getName().str(), id);
    // The host's own lookups of variables and collections come back here and receive freshly
    // calculated copies.
    host_->variableSource = [this](const CDDDefinition& v) { return calculatedVariable(v); };
    host_->collectionSource = [this](const CDDDefinition& c) -> std::optional<CDDCollection> {
        CDDCollection built(c);
        calc_->calculateAttributes(0, &built);
        return built;
    };
    view_ = refhost::moduleView(*calc_, *host_);
    device_ = std::make_unique<refhost::PaDevice>(*view_);
    host_->device = device_.get();
    // Calls made during setup are dropped, so the transcript starts empty for the tool's requests.
    host_->transcript.clear();
}

Session::~Session() {
    // Teardown runs in reverse of start(). The host forgets the device before the device is
    // destroyed, the view goes after the device built from it, and the module object detaches
    // before it is destroyed.
    if (host_) host_->device = nullptr;
    device_.reset();
    view_.reset();
    if (calc_) calc_->detachHost();
    calc_.reset();
    host_.reset();
}

const CDDObject& Session::prototype(DDLong id) const {
    const CDDObject* p = host_->prototype(id);
    if (!p) throw BadInput("unknown item: " + std::to_string(id));
    return *p;
}

DDLong Session::resolveItem(const std::string& idOrName) const {
    // A name is tried before a number, so an item named "12" wins over id 12. A number counts only
    // when the whole text parses and the host has that prototype.
    const auto byName = byName_.find(idOrName);
    if (byName != byName_.end()) return byName->second;
    DDLong id = 0;
    const auto [end, error] = std::from_chars(idOrName.data(), idOrName.data() + idOrName.size(), id);
    if (!idOrName.empty() && error == std::errc() && end == idOrName.data() + idOrName.size() && host_->prototype(id))
        return id;
    throw BadInput("unknown item: " + idOrName);
}

std::vector<std::pair<std::string, CDDCommonVariant>> Session::parseAssignments(
    const std::vector<std::string>& assignments, const std::string& option, bool inRange) {
    std::vector<std::pair<std::string, CDDCommonVariant>> parsed;
    for (const std::string& assignment : assignments) {
        const auto eq = assignment.find('=');
        // The text splits at the first '=', so a value may itself contain '='. A text with no '='
        // or an empty name is malformed.
        if (eq == std::string::npos || eq == 0)
            throw BadInput("malformed " + option + " " + assignment + ": expected NAME=VALUE");
        const std::string name = assignment.substr(0, eq);
        const auto found = byName_.find(name);
        const auto* variable =
            found == byName_.end() ? nullptr : dynamic_cast<const CDDVariable*>(host_->prototype(found->second));
        if (!variable || !variable->getTypeInfo()) throw BadInput(option + " " + name + ": no variable of that name");
        // A host knows the type from the calculated attributes; for a few variables it is not
        // the registered one.
        const auto calculated = calculatedVariable(variable->getDefinition());
        // The calculated type is used when there is one. Otherwise the prototype's type is used,
        // for example when calculatedVariable returns none during a nested calculation.
        const CDDType* type =
            calculated && calculated->getTypeInfo() ? calculated->getTypeInfo() : variable->getTypeInfo();
        parsed.emplace_back(name, parseValue(option, name, *type, assignment.substr(eq + 1), inRange));
    }
    return parsed;
}

void Session::applySettings(const std::vector<std::string>& settings) {
    // Every entry is parsed before the first is stored, so one bad entry leaves the host
    // unchanged; values are not held to the type's range.
    for (const auto& [name, value] : parseAssignments(settings, "--set", false)) host_->setValue(name, value);
}

void Session::presetDevice(const std::vector<std::string>& presets) {
    const auto parsed = parseAssignments(presets, "--device", true);
    const auto failure = device_->presetValues(parsed);
    if (!failure) return;
    // parsed has one entry per preset, in the same order, so failure->which indexes both the name
    // and the text as written.
    const std::string& name = parsed[failure->which].first;
    if (!failure->transferred) throw BadInput("--device " + name + ": no read command transfers it");
    throw BadInput("--device " + presets[failure->which] + ": " + latin1ToUtf8(failure->error));
}

std::unique_ptr<CDDVariable> Session::calculatedVariable(const CDDDefinition& variable) {
    const DDLong id = variable.getID();
    const CDDObject* p = host_->prototype(id);
    // A calculation that asks for its own variable gets none (a default that depends on itself
    // has none); nor does a variable outside the catalogue.
    if (!p || !calculationsInProgress_.insert(id).second) return nullptr;
    // Removes the id again when the function leaves, also when the calculation throws.
    struct Done {
        std::set<DDLong>& inProgress;
        DDLong id;
        ~Done() { inProgress.erase(id); }
    } done{calculationsInProgress_, id};
    // Keeps the host calls made by this inner calculation out of the host's transcript and log.
    const TranscriptPause pause(*host_);
    auto v = copyOf<CDDVariable>(*p);
    if (v) calc_->calculateAttributes(kContext, v.get());
    return v;
}

Calculated Session::calculate(DDLong id) {
    const CDDObject& p = prototype(id);
    AttributeCalculationBase& m = *calc_;
    // The kind selects the class the copy is made as; kinds not listed use the generic request.
    switch (p.getDefinition().getKind()) {
    case ddObjectKindVariable: return calculateAs<CDDVariable>(m, p);
    case ddObjectKindCommand: return calculateAs<CDDCommand>(m, p);
    case ddObjectKindMenu: return calculateAs<CDDMenu>(m, p);
    case ddObjectKindMethod: return calculateAs<CDDMethod>(m, p);
    case ddObjectKindCollection: return calculateAs<CDDCollection>(m, p);
    case ddObjectKindUnit: return calculateAs<CDDUnit>(m, p);
    case ddObjectKindRefresh: return calculateAs<CDDRefresh>(m, p);
    case ddObjectKindBlock: return calculateAs<CDDBlock>(m, p);
    default: return calculateGeneric(m, p);
    }
}

bool Session::validity(DDLong id) {
    const CDDObject& p = prototype(id);
    std::optional<bool> answer;
    switch (p.getDefinition().getKind()) {
    case ddObjectKindVariable: answer = validityAs<CDDVariable>(*calc_, p); break;
    case ddObjectKindMenu: answer = validityAs<CDDMenu>(*calc_, p); break;
    case ddObjectKindMethod: answer = validityAs<CDDMethod>(*calc_, p); break;
    default: break;
    }
    // Any other kind, or a prototype not of the expected class, leaves answer empty and is
    // refused.
    if (!answer)
        throw BadInput(p.getDefinition().getName().str() + " is a " + std::string(kindName(p.getDefinition().getKind())) +
                       "; only variables, menus and methods have a validity");
    return *answer;
}

Json Session::itemJson(DDLong id) {
    const Calculated c = calculate(id);
    ItemFacts facts;
    facts.valid = c.valid;
    // The facts point into the host's maps; dtmhost::itemJson reads them before returning.
    if (const auto sets = host_->transactionSets().find(id); sets != host_->transactionSets().end()) {
        facts.requestSet = &sets->second.request;
        facts.replySet = &sets->second.reply;
    }
    if (const auto rel = host_->dependentRelations().find(id); rel != host_->dependentRelations().end())
        facts.dependentRelations = &rel->second;
    return dtmhost::itemJson(*c.object, facts);
}

std::unique_ptr<CDDMethod> Session::methodObject(DDLong id) {
    const CDDObject& p = prototype(id);
    auto method = copyOf<CDDMethod>(p);
    // The caller owns the fresh copy.
    if (!method) throw BadInput(p.getDefinition().getName().str() + " is no method");
    return method;
}

}  // namespace dtmhost
