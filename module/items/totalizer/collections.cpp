// Binds a totalizer block's collections, and the first totalizer's refresh relation, which has
// the host offer the units of a newly chosen channel.
#include "items/totalizer/collections.h"

namespace dtm::items::totalizer {

using namespace forms;

namespace {

// clang-format off

// The unit list follows the channel: a new channel has the host ask for the unit again.
template <const Totalizer& T>
constexpr Id kUnit[] = {T.id.unit_tot};
template <const Totalizer& T>
constexpr Id kChannel[] = {T.id.channel_new};
template <const Totalizer& T>
constexpr RefreshRow kRefresh[] = {{.id = T.id.refresh, .reread = kUnit<T>, .changed = kChannel<T>}};

// clang-format on

}  // namespace

std::vector<ItemBinding> collectionsAndRefresh() {
    return bindEach([]<const Totalizer& T>() {
        static_assert(checkCollections(kCollections<T>));
        std::vector<ItemBinding> out = bindCollections(kCollections<T>);
        if constexpr (T.id.refresh != Id{}) {
            static_assert(checkRefreshes(kRefresh<T>));
            const std::vector<ItemBinding> refresh = bindRefreshes(kRefresh<T>);
            out.insert(out.end(), refresh.begin(), refresh.end());
        }
        return out;
    });
}

}  // namespace dtm::items::totalizer
