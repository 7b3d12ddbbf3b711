// A totalizer block's reset and preset: the control is sent once with the command and once more
// with Totalize, so that the block counts again.
#include <algorithm>

#include "items/forms/forms.h"
#include "items/totalizer/lists.h"
#include "items/totalizer/totalizer.h"

namespace dtm::items::totalizer {

using namespace forms;

namespace {

constexpr int kTotalize = 0;

void sendControl(MethodRun& run, Id control, Id writeControl, int command, std::string_view message) {
    // The procedure's locals as the host sees them: the message buffer and its nominal length.
    char sz[256] = {};
    std::copy_n(message.data(), std::min(message.size(), sizeof sz - 1), sz);
    const int iLen = 250;
    const MethodRun::Locals locals = {{"sz", CDDCommonVariant(sz)}, {"iLen", CDDCommonVariant(iLen)}};

    run.displayMessage(CStrPP(sz), locals);
    run.putInt(control, command);
    run.sendWrite(writeControl);
    run.delayWithMessage(CStrPP(sz), locals);
    run.putInt(control, kTotalize);
    run.sendWrite(writeControl);
    run.saveValues();
}

template <const Totalizer& T>
void reset(MethodRun& run, const MethodRow&) {
    sendControl(run, T.id.set_tot, T.id.write_set_tot, 1, kResetMessage);
}

template <const Totalizer& T>
void preset(MethodRun& run, const MethodRow&) {
    sendControl(run, T.id.set_tot, T.id.write_set_tot, 2, kPresetMessage);
}

template <const Totalizer& T>
constexpr MethodRow kProcedures[] = {
    {.id = T.id.reset_totalizer, .label = kResetLabel, .access = ddAccessTypeOnline, .body = reset<T>},
    {.id = T.id.preset_totalizer, .label = kPresetLabel, .access = ddAccessTypeOnline, .body = preset<T>},
};

}  // namespace

std::vector<ItemBinding> procedures() {
    return bindEach([]<const Totalizer& T>() { return bindMethods(kProcedures<T>); });
}

}  // namespace dtm::items::totalizer
