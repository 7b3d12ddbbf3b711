// The simulated PROFIBUS PA device behind the reference host: a parameter image holding the
// bytes of each parameter, by block and relative index (or slot and index). The device knows
// nothing of its own: what a command transfers, where and in which widths comes from the
// module's calculation of the command and of the variables its data items name, as a host
// learns it.
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/interface.h"
#include "host/interfaces.h"

namespace refhost {

class ReferenceHost;

// Where a parameter lies: a block item and an index relative to it, or a slot and an index.
struct ParameterAddress {
    DDLong block = 0;  // the block item's id; 0 in the slot form
    DDLong slot = 0;
    DDLong index = 0;
    auto operator<=>(const ParameterAddress&) const = default;
};

// One data item of a transfer, laid out in the parameter.
struct TransferItem {
    std::optional<CDDDefinition> variable;  // none for a constant data item
    CDDCommonVariant constant;              // what a constant data item sends
    enumDDVariableType type = ddVariableTypeUnsigned;
    DDLong mask = 0;
    int offset = 0;         // first byte of its field
    int width = 0;          // bytes of its field; 1 for the bits of a shared byte
    std::uint8_t bits = 0;  // the bits of the byte it takes; 0 for a whole field
    CDDCommonVariant defaultValue;  // the variable's calculated default, else 0, 0.0 or ""
};

// A command as the module calculated it: operation, address and the layout of its data.
struct Transfer {
    std::string command;
    enumDDCommandOperationType operation = ddCommandOperationTypeRead;
    ParameterAddress address;
    std::string where;  // "transducer_block_1 index 2", "slot 4 index 51"
    std::vector<TransferItem> items;
    int length = 0;  // bytes from the parameter's first byte on
};

// A command's transfer, or why it cannot be performed.
struct TransferPlan {
    std::optional<Transfer> transfer;
    std::string error;
};

// What the device asks of the module, as a host does.
class ModuleView {
public:
    virtual ~ModuleView() = default;
    // Every command of the catalogue, in catalogue order.
    virtual std::vector<CDDDefinition> commands() = 0;
    virtual std::optional<CDDDefinition> item(const std::string& name) = 0;
    // Fresh objects with their attributes calculated.
    virtual std::unique_ptr<CDDCommand> command(const CDDDefinition& command) = 0;
    virtual std::unique_ptr<CDDVariable> variable(const CDDDefinition& variable) = 0;
};

// The view of a module attached to the host. Its calculations are the host's own work, so
// the calls they cause are kept out of the host's transcript and log.
std::unique_ptr<ModuleView> moduleView(AttributeCalculationBase& module, ReferenceHost& host);

// Why preset values were refused: the first that fails, by its position in the list.
struct PresetFailure {
    std::size_t which = 0;
    bool transferred = false;  // false: no read command transfers the variable
    std::string error;         // else why the value does not suit one of its fields
};

// What one performed command transferred, in data-item order.
struct TransferOutcome {
    std::string command;
    std::string where;
    bool ok = false;
    std::string error;  // why nothing was transferred
    std::vector<std::pair<std::string, CDDCommonVariant>> values;
};

class PaDevice {
public:
    explicit PaDevice(ModuleView& module) : module_(module) {}

    // The command's transfer, from its calculated attributes.
    TransferPlan plan(const std::string& command);

    // A read moves the command's reply data items from the image into the host's values, a
    // write the host's current values of its request data items into the image. A command
    // that cannot be performed changes nothing.
    TransferOutcome perform(const std::string& command, enumDDCommandOperationType operation, ReferenceHost& host);

    // The bytes of a parameter; none for an address no command names.
    const std::vector<std::uint8_t>* parameter(const ParameterAddress& address);
    // Sets bytes of a parameter from `offset` on, as a device set up beforehand holds them
    // (a revision text, a serial number). False, changing nothing, where no command names the
    // parameter or the bytes run past its end.
    bool preset(const ParameterAddress& address, std::size_t offset, const std::vector<std::uint8_t>& bytes);
    // Sets each variable's value into every field that a read command maps it to, encoded as a
    // write would encode it, as a device set up beforehand holds it. All or nothing: the first
    // variable that no read command transfers, or whose value does not suit one of its fields,
    // changes nothing. Makes the image first when there is none yet, also for no values.
    std::optional<PresetFailure> presetValues(const std::vector<std::pair<std::string, CDDCommonVariant>>& values);

private:
    // Every parameter as long as the longest transfer naming it, holding that transfer's
    // variables at their defaults (the first in catalogue order among equally long ones).
    void buildImage();

    ModuleView& module_;
    bool built_ = false;
    std::map<ParameterAddress, std::vector<std::uint8_t>> image_;
};

}  // namespace refhost
