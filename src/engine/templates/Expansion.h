// Turns a template file into plain elements: includes and parts are put in, loops unrolled, expressions worked out.
#pragma once

#include "engine/templates/Element.h"

#include <utility>

namespace tide {

/// Names and values for a template's parameters; "palette" chooses its palette.
using TemplateArguments = std::vector<std::pair<std::string, std::string>>;

/// The result points into `arguments`. The same file and arguments always give the same elements.
std::vector<Element> ExpandTemplate(std::string_view path, const TemplateArguments& arguments = {});

} // namespace tide
