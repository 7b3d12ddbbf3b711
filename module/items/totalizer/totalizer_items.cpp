/*
 * Builds a totalizer block's item bindings by appending the parameter, view, procedure,
 * collection-and-refresh and channel-selection lists, in that order, into one vector.
 */
#include "items/subsystems.h"
#include "items/totalizer/totalizer.h"

namespace dtm::items {

std::vector<ItemBinding> totalizers() {
    std::vector<ItemBinding> out;
    for (auto&& part : {totalizer::parameters(), totalizer::views(), totalizer::procedures(),
                         totalizer::collectionsAndRefresh(), totalizer::channelSelection()})
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

}  // namespace dtm::items
