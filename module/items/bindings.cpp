#include "frame/bindings.h"

namespace dtm {

std::span<const std::span<const ItemBinding>> allBindings() { return {}; }

}  // namespace dtm
