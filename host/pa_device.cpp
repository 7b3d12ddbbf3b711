/*
 * Simulates a device's parameter memory so that the module's read and write commands can be
 * performed against it. HostModuleView hands the device the module's commands and items with their
 * attributes calculated, and removes the host calls that calculation recorded. PaDevice::plan
 * turns one command into a Transfer: its address (a block or a slot plus an index), its direction
 * and the byte layout of its fields, taken from transaction 0. On first use the parameter image is
 * built from these plans and filled with defaults; presetValues writes values into it through the
 * read commands, and perform decodes fields into host values or encodes host values into fields,
 * big-endian.
 */
#include "pa_device.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "reference_host.h"

namespace refhost {

namespace {

// The context argument of every attribute calculation that the view asks the module for.
constexpr DDLong kContext = 0;

// Upper-case hex with no padding, e.g. 0xFC becomes "0xFC"; 16 characters hold any unsigned value.
std::string hex(DDLong mask) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(mask));
    return text;
}

// ---- The module seen by the host ----

class HostModuleView final : public ModuleView {
public:
    // Keeps references only: the module and the host must outlive the view.
    HostModuleView(AttributeCalculationBase& module, ReferenceHost& host) : module_(module), host_(host) {}

    // Commands in the host's prototype order; ids without a prototype are skipped.
    std::vector<CDDDefinition> commands() override {
        std::vector<CDDDefinition> out;
        for (DDLong id : host_.prototypeOrder())
            if (const CDDObject* p = host_.prototype(id); p && p->getDefinition().getKind() == ddObjectKindCommand)
                out.push_back(p->getDefinition());
        return out;
    }

    // The name index is built on the first call and reused after that, so prototypes added later
    // are not found. emplace keeps the first id when two items share a name.
    std::optional<CDDDefinition> item(const std::string& name) override {
        if (byName_.empty())
            for (DDLong id : host_.prototypeOrder())
                if (const CDDObject* p = host_.prototype(id)) byName_.emplace(p->getDefinition().getName().str(), id);
        const auto it = byName_.find(name);
        if (it == byName_.end()) return std::nullopt;
        return host_.prototype(it->second)->getDefinition();
    }

    std::unique_ptr<CDDCommand> command(const CDDDefinition& d) override { return calculated<CDDCommand>(d); }
    std::unique_ptr<CDDVariable> variable(const CDDDefinition& d) override { return calculated<CDDVariable>(d); }

private:
    // Starts from a copy of the prototype when it has type T, else from the bare definition. It
    // then calculates the attributes and cuts the host's transcript and log back to their earlier
    // length, so host calls made by the calculation never show in the record of a run or validity
    // request, even though plan is called during perform.
    template <class T>
    std::unique_ptr<T> calculated(const CDDDefinition& d) {
        const auto* prototype = dynamic_cast<const T*>(host_.prototype(d.getID()));
        auto object = std::make_unique<T>(prototype ? T(*prototype) : T(d));
        const std::size_t calls = host_.transcript.size(), logged = host_.log.size();
        module_.calculateAttributes(kContext, object.get());
        host_.transcript.resize(calls);
        host_.log.resize(logged);
        return object;
    }

    AttributeCalculationBase& module_;
    ReferenceHost& host_;
    std::unordered_map<std::string, DDLong> byName_;
};

// ---- Fields ----

bool wholeField(DDLong mask) { return mask == 0 || mask == 0xFF || mask == -1; }

// The bytes of a whole field of the variable's type; a float is the 4-byte value of the PA
// profile, a time stamp the profile's 8-byte time value.
std::optional<int> fieldWidth(const CDDType& type, std::string& error) {
    // Integer-like types need a size from 1 to 4, so an 8-byte integer fails with "has a size of 8
    // bytes"; a string needs a length above 0.
    switch (type.getCode()) {
    case ddVariableTypeFloat: return 4;
    case ddVariableTypeDouble: return 8;
    case ddVariableTypeTimeStamp: return 8;
    case ddVariableTypeString:
        if (type.size() && *type.size() > 0) return *type.size();
        error = "has no length";
        return std::nullopt;
    default:
        if (type.size() && *type.size() >= 1 && *type.size() <= 4) return *type.size();
        error = type.size() ? "has a size of " + std::to_string(*type.size()) + " bytes" : "has no size";
        return std::nullopt;
    }
}

// Most significant byte first: bits 0x1234 at width 2 give p[0] = 0x12, p[1] = 0x34. A 32-bit
// value at width 8 leaves the first four bytes zero.
void putBigEndian(std::uint8_t* p, std::uint64_t bits, int width) {
    for (int i = width - 1; i >= 0; --i, bits >>= 8) p[i] = static_cast<std::uint8_t>(bits);
}

std::uint64_t getBigEndian(const std::uint8_t* p, int width) {
    std::uint64_t bits = 0;
    for (int i = 0; i < width; ++i) bits = bits << 8 | p[i];
    return bits;
}

// An integral value for an integer field or a bit field, or why it is none.
std::optional<std::int64_t> integral(const CDDCommonVariant& value) {
    // Rejects non-numbers, NaN, infinities and fractions. The 9e15 bound stays below 2^53, so
    // every accepted double is an exact integer.
    if (!value.isNumber()) return std::nullopt;
    const double d = value.getDouble();
    if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 9.0e15) return std::nullopt;
    return static_cast<std::int64_t>(d);
}

// Writes the value into the item's field at p; an error text when it does not suit it.
std::optional<std::string> encode(const TransferItem& item, const CDDCommonVariant& value, std::uint8_t* p) {
    const std::string shown = value.isEmpty() ? "no value" : value.getString().str();
    // Bit field: the value is shifted to the mask's lowest bit and range-checked against the mask.
    // E.g. bits 0x0C give shift 2 and max 3; a value of 2 clears bits 2 and 3 and sets 0x08, and
    // the other bits of the byte stay as they were.
    if (item.bits) {
        const auto v = integral(value);
        const int shift = std::countr_zero(item.bits);
        const std::int64_t max = item.bits >> shift;
        if (!v || *v < 0 || *v > max)
            return shown + " does not fit the bits " + hex(item.bits) + " (0 to " + std::to_string(max) + ")";
        *p = static_cast<std::uint8_t>((*p & ~item.bits) | ((*v << shift) & item.bits));
        return std::nullopt;
    }
    switch (item.type) {
    case ddVariableTypeFloat:
        if (!value.isNumber()) return shown + " is no number";
        putBigEndian(p, std::bit_cast<std::uint32_t>(value.getFloat()), 4);
        return std::nullopt;
    case ddVariableTypeDouble:
        if (!value.isNumber()) return shown + " is no number";
        putBigEndian(p, std::bit_cast<std::uint64_t>(value.getDouble()), 8);
        return std::nullopt;
    case ddVariableTypeString: {
        const std::string text = value.getString().str();
        // Padded with spaces to the field width, so "abc" in an 8-byte field becomes "abc" plus
        // five spaces; longer text is refused.
        if (static_cast<int>(text.size()) > item.width)
            return "\"" + text + "\" is longer than " + std::to_string(item.width) + " characters";
        std::memset(p, ' ', static_cast<std::size_t>(item.width));
        std::memcpy(p, text.data(), text.size());
        return std::nullopt;
    }
    case ddVariableTypeTimeStamp: {
        // The host's 32-bit value in the last four bytes; the first four stay zero.
        const auto v = integral(value);
        // Negative values down to INT32_MIN are stored as their 32-bit two's complement, so -1
        // puts 0xFFFFFFFF in the last four bytes.
        if (!v || *v < INT32_MIN || *v > UINT32_MAX) return shown + " is no 32-bit time stamp";
        putBigEndian(p, static_cast<std::uint32_t>(*v), 8);
        return std::nullopt;
    }
    default: {
        // Either reading of the field's bits is accepted: -128 to 255 for one byte.
        const auto v = integral(value);
        // For width 4 the range is -2^31 to 2^32-1; values below 0 are stored in two's complement,
        // truncated to the width.
        const int bits = 8 * item.width;
        const std::int64_t low = -(std::int64_t{1} << (bits - 1)), high = (std::int64_t{1} << bits) - 1;
        if (!v || *v < low || *v > high)
            return shown + " does not fit " + std::to_string(item.width) + (item.width == 1 ? " byte" : " bytes");
        putBigEndian(p, static_cast<std::uint64_t>(*v), item.width);
        return std::nullopt;
    }
    }
}

CDDCommonVariant decode(const TransferItem& item, const std::uint8_t* p) {
    if (item.bits) {
        // A bit field reads back as its value shifted down: byte 0xB6 with bits 0x0C gives 1. The
        // variable's type only chooses float, double or int.
        const int v = (*p & item.bits) >> std::countr_zero(item.bits);
        if (item.type == ddVariableTypeFloat) return CDDCommonVariant(static_cast<float>(v));
        if (item.type == ddVariableTypeDouble) return CDDCommonVariant(static_cast<double>(v));
        return CDDCommonVariant(v);
    }
    switch (item.type) {
    case ddVariableTypeFloat:
        return CDDCommonVariant(std::bit_cast<float>(static_cast<std::uint32_t>(getBigEndian(p, 4))));
    case ddVariableTypeDouble: return CDDCommonVariant(std::bit_cast<double>(getBigEndian(p, 8)));
    case ddVariableTypeString:
        // All width bytes are taken as they stand, the padding spaces of encode included.
        return CDDCommonVariant(CStrPP(std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(item.width))));
    case ddVariableTypeTimeStamp:
        // Only the low 32 bits of the 8-byte field are kept.
        return CDDCommonVariant(static_cast<int>(static_cast<std::uint32_t>(getBigEndian(p, 8))));
    case ddVariableTypeInteger: {
        // Sign-extended from the field's width.
        const int bits = 8 * item.width;
        const std::uint64_t raw = getBigEndian(p, item.width);
        // Shifts the field to the top of 64 bits and back arithmetically, so a 1-byte 0xFF gives
        // -1 and 0x7F gives 127.
        const std::int64_t v = static_cast<std::int64_t>(raw << (64 - bits)) >> (64 - bits);
        return CDDCommonVariant(static_cast<int>(v));
    }
    // Other types are read unsigned, then held as int.
    default: return CDDCommonVariant(static_cast<int>(static_cast<std::uint32_t>(getBigEndian(p, item.width))));
    }
}

// Constant fields have no variable and all show under the name "constant".
std::string nameOf(const TransferItem& item) { return item.variable ? item.variable->getName().str() : "constant"; }

// Encodes the values, one per item; on the first error nothing of them is kept.
std::optional<std::string> encodeAll(const Transfer& t, const std::vector<CDDCommonVariant>& values,
                                     std::vector<std::uint8_t>& bytes) {
    // Encodes into a copy so that a failure leaves bytes as they were. values must hold one entry
    // per item, in item order.
    std::vector<std::uint8_t> out = bytes;
    for (std::size_t i = 0; i < t.items.size(); ++i)
        if (auto error = encode(t.items[i], values[i], out.data() + t.items[i].offset))
            return nameOf(t.items[i]) + ": " + *error;
    bytes = std::move(out);
    return std::nullopt;
}

}  // namespace

std::unique_ptr<ModuleView> moduleView(AttributeCalculationBase& module, ReferenceHost& host) {
    return std::make_unique<HostModuleView>(module, host);
}

// ---- Plans ----

TransferPlan PaDevice::plan(const std::string& name) {
    TransferPlan result;
    // Each failure returns a plan with an error text and no transfer.
    const auto fail = [&](std::string why) {
        result.error = std::move(why);
        return result;
    };
    const auto definition = module_.item(name);
    if (!definition || definition->getKind() != ddObjectKindCommand) return fail("no command of that name");
    const std::unique_ptr<CDDCommand> command = module_.command(*definition);
    Transfer t;
    t.command = name;
    if (!command->getAttributesAvailable()) return fail("no addressing: the module calculated nothing");
    // A block takes precedence over a slot; one of the two and an index are needed. where then
    // reads e.g. "slot 3 index 16", or the block's name followed by the index.
    if (command->block())
        t.address.block = command->block()->getID();
    else if (command->slot())
        t.address.slot = command->slot()->getValue();
    else
        return fail("no addressing: neither a block nor a slot");
    if (!command->index()) return fail("no addressing: no index");
    t.address.index = command->index()->getValue();
    t.where = (command->block() ? command->block()->getName().str() : "slot " + std::to_string(t.address.slot)) +
              " index " + std::to_string(t.address.index);
    if (!command->operation() ||
        (*command->operation() != ddCommandOperationTypeRead && *command->operation() != ddCommandOperationTypeWrite))
        return fail("neither a read nor a write");
    t.operation = *command->operation();

    const CDDTransaction* zero = nullptr;
    // If several transactions carry number 0, the last one is used.
    if (const CDDTransactionSet* set = command->getTransactionSet())
        for (const CDDTransaction& transaction : set->items())
            if (transaction.getNumber() == 0) zero = &transaction;
    if (!zero) return fail("no transaction 0");
    const bool read = t.operation == ddCommandOperationTypeRead;
    // A read takes its fields from the reply list, a write from the request list.
    const CDDDataItemList* list = read ? zero->getReply() : zero->getRequest();
    if (!list) return fail(read ? "no reply list" : "no request list");

    int next = 0;          // first byte after the fields so far
    int sharedByte = -1;   // the byte whose bits the last bit field took
    std::uint8_t taken = 0;
    int position = 0;
    for (const CDDDataItem& data : list->items()) {
        ++position;
        TransferItem item;
        item.mask = data.mask().value_or(0);
        // A constant takes the next byte, default 0, and ends any shared bit-field byte.
        if (data.kind() == ddDataItemTypeConstant) {
            // A constant takes one byte.
            item.constant = data.constantValue().value_or(CDDCommonVariant(0));
            item.width = 1;
            item.offset = next++;
            sharedByte = -1;
            t.items.push_back(item);
            continue;
        }
        const auto& target = data.reference().definition();
        if (data.kind() != ddDataItemTypeReference || !target)
            return fail("data item " + std::to_string(position) + " names no variable");
        item.variable = *target;
        const std::unique_ptr<CDDVariable> variable = module_.variable(*target);
        const CDDType* type = variable->getTypeInfo();
        if (!type) return fail(target->getName().str() + " has no type");
        item.type = type->getCode();
        item.defaultValue = type->defaultValue().value_or(zeroOf(item.type));
        // A whole field starts at next and moves next past its width; it also ends bit-field
        // sharing, so a bit field after it opens a new byte.
        if (wholeField(item.mask)) {
            std::string why;
            const auto width = fieldWidth(*type, why);
            if (!width) return fail(target->getName().str() + " " + why);
            item.width = *width;
            item.offset = next;
            next += *width;
            sharedByte = -1;
        } else {
            // A bit field's mask must fit one byte, because all its bits are placed in the single
            // byte at item.offset.
            if (item.mask & ~0xFF) return fail(target->getName().str() + ": mask " + hex(item.mask) + " exceeds one byte");
            const auto bits = static_cast<std::uint8_t>(item.mask);
            // Bits that the previous bit field left free share its byte (quality 0xFC, limit 0x03).
            if (sharedByte >= 0 && !(taken & bits)) {
                taken |= bits;
            } else {
                sharedByte = next++;
                taken = bits;
            }
            item.bits = bits;
            item.width = 1;
            item.offset = sharedByte;
        }
        t.items.push_back(item);
    }
    // The length is every byte the fields use, shared bit bytes counted once.
    t.length = next;
    result.transfer = std::move(t);
    return result;
}

// One parameter per address, sized by the longest transfer that addresses it. Each longer transfer
// found later replaces the bytes with its own defaults; of equal lengths the first wins. Commands
// whose plan fails are skipped.
void PaDevice::buildImage() {
    built_ = true;
    std::map<ParameterAddress, int> longest;
    for (const CDDDefinition& command : module_.commands()) {
        const TransferPlan p = plan(command.getName().str());
        if (!p.transfer) continue;
        const Transfer& t = *p.transfer;
        const auto it = longest.find(t.address);
        if (it != longest.end() && it->second >= t.length) continue;
        longest[t.address] = t.length;
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(t.length), 0);
        std::vector<CDDCommonVariant> defaults;
        // Variables give their type's default, constants their own value.
        for (const TransferItem& item : t.items) defaults.push_back(item.variable ? item.defaultValue : item.constant);
        // A default that does not suit its field leaves the parameter zero.
        encodeAll(t, defaults, bytes);
        image_[t.address] = std::move(bytes);
    }
}

// nullptr when no command addresses the parameter.
const std::vector<std::uint8_t>* PaDevice::parameter(const ParameterAddress& address) {
    if (!built_) buildImage();
    const auto it = image_.find(address);
    return it == image_.end() ? nullptr : &it->second;
}

bool PaDevice::preset(const ParameterAddress& address, std::size_t offset, const std::vector<std::uint8_t>& bytes) {
    if (!built_) buildImage();
    const auto it = image_.find(address);
    // Checks offset against the size before subtracting, so the subtraction cannot wrap: size 10,
    // offset 8 and 3 bytes fail because 3 > 2.
    if (it == image_.end() || offset > it->second.size() || bytes.size() > it->second.size() - offset) return false;
    std::copy(bytes.begin(), bytes.end(), it->second.begin() + static_cast<std::ptrdiff_t>(offset));
    return true;
}

std::optional<PresetFailure> PaDevice::presetValues(
    const std::vector<std::pair<std::string, CDDCommonVariant>>& values) {
    if (!built_) buildImage();
    // Returns before any plan is made when there is nothing to preset.
    if (values.empty()) return std::nullopt;
    std::vector<Transfer> reads;
    for (const CDDDefinition& command : module_.commands())
        if (TransferPlan p = plan(command.getName().str()); p.transfer && p.transfer->operation == ddCommandOperationTypeRead)
            reads.push_back(std::move(*p.transfer));
    // All values go into a copy that replaces the image only if every value succeeds, so a failure
    // changes nothing.
    auto image = image_;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto& [name, value] = values[i];
        bool transferred = false;
        // Each value goes into every field, in every read command, that maps its name; a later
        // value of the same name overwrites an earlier one, so the last wins.
        for (const Transfer& t : reads) {
            const auto it = image.find(t.address);
            // A read longer than its parameter cannot be performed, so it maps nothing.
            if (it == image.end() || static_cast<int>(it->second.size()) < t.length) continue;
            for (const TransferItem& item : t.items) {
                if (!item.variable || item.variable->getName().str() != name) continue;
                transferred = true;
                if (auto error = encode(item, value, it->second.data() + item.offset))
                    return PresetFailure{.which = i, .transferred = true, .error = *error + " (" + t.command + ", " + t.where + ")"};
            }
        }
        // A name that no read command maps fails with its index and no error text.
        if (!transferred) return PresetFailure{.which = i};
    }
    image_ = std::move(image);
    return std::nullopt;
}

TransferOutcome PaDevice::perform(const std::string& command, enumDDCommandOperationType operation, ReferenceHost& host) {
    if (!built_) buildImage();
    TransferOutcome outcome;
    outcome.command = command;
    // The plan is made anew for each call, so it uses the attributes as calculated from the host's
    // current values.
    const TransferPlan p = plan(command);
    if (!p.transfer) {
        outcome.error = p.error;
        return outcome;
    }
    const Transfer& t = *p.transfer;
    outcome.where = t.where;
    if (t.operation != operation) {
        outcome.error = operation == ddCommandOperationTypeRead ? "a write command, sent as a read"
                                                                : "a read command, sent as a write";
        return outcome;
    }
    const auto it = image_.find(t.address);
    // Reads and writes both need the parameter to hold at least the transfer's length.
    if (it == image_.end() || static_cast<int>(it->second.size()) < t.length) {
        outcome.error = std::to_string(t.length) + " bytes do not fit the parameter at " + t.where + " (" +
                        std::to_string(it == image_.end() ? 0 : it->second.size()) + " bytes)";
        return outcome;
    }
    std::vector<std::uint8_t>& bytes = it->second;
    if (operation == ddCommandOperationTypeRead) {
        for (const TransferItem& item : t.items)
            if (item.variable) outcome.values.emplace_back(nameOf(item), decode(item, bytes.data() + item.offset));
        // Decoded values go to the host in field order, so if a name appears twice the later
        // field's value is the one kept.
        for (const auto& [name, value] : outcome.values) host.setValue(name, value);
    } else {
        std::vector<CDDCommonVariant> values;
        for (const TransferItem& item : t.items)
            values.push_back(item.variable ? host.currentValue(*item.variable) : item.constant);
        if (auto error = encodeAll(t, values, bytes)) {
            outcome.error = *error;
            return outcome;
        }
        for (std::size_t i = 0; i < t.items.size(); ++i) outcome.values.emplace_back(nameOf(t.items[i]), values[i]);
    }
    // ok is set only here, after the transfer has fully succeeded.
    outcome.ok = true;
    return outcome;
}

}  // namespace refhost
