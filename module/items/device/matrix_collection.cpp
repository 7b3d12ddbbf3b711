// The operating-matrix collection, the device variant and ident-number choice, and the block
// items whose numbers follow that choice.
#include "items/device/device_items.h"
#include "items/device/matrix_collection.h"
#include "items/forms/forms.h"
#include "items/shared/fragments.h"
#include "items/shared/texts.h"

namespace dtm::items::device {

using namespace forms;
using namespace shared;

namespace {

// In profile mode (ident number 0) the four profile blocks come first.
constexpr BlockRow profileNumbered(Id block, DDLong profileNumber, DDLong otherwise) {
    return {.id = block, .type = BlockType::Function, .number = profileNumber,
            .choice = {.variable = Id::phys_ident_number, .cmp = Cmp::Eq, .constant = 0, .otherwise = otherwise}};
}

constexpr BlockRow kIdentNumberedBlocks[] = {
    profileNumbered(Id::function_block_2, 4, 7),  profileNumbered(Id::function_block_6, 3, 6),
    profileNumbered(Id::function_block_12, 5, 2), profileNumbered(Id::function_block_13, 6, 3),
    profileNumbered(Id::function_block_14, 2, 4), profileNumbered(Id::function_block_15, 7, 5),
};

// clang-format off
constexpr Step kVariant[] = {
    item(Id::phys_measid),
        label("Device name  |de|Gerätename  |fr|Nom appareil  |it|Nome apparecchi"sv), help(""sv),
        cls(kContained), enumType(1, 8),
        enumerator(4, "Veredo 80"sv), enumerator(8, "Veredo 83"sv),
        defaultValue(v(8)), handling(Read),
};
// clang-format on

}  // namespace

}  // namespace dtm::items::device

namespace dtm::items {

std::vector<ItemBinding> operatingMatrixAndTransfers() {
    using namespace device;
    return concat({bindCollections(std::span(&kMatrix, 1)), bindBlocks(kIdentNumberedBlocks),
                   bindSteps(kVariant), transfers()});
}

}  // namespace dtm::items
