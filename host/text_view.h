// The text view of the tool: a JSON tree as indented "key: value" lines.
#pragma once

#include <ostream>

#include "render_json.h"
#include "texts.h"

namespace dtmhost {

// Language-tagged texts (labels, helps, descriptions, units) show the chosen language's part.
void printTree(std::ostream& out, const Json& tree, Lang lang, int indent = 0);

}  // namespace dtmhost
