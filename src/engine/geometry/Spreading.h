// The template tags that set out many copies of their content: along a route, or over an area.
#pragma once

#include "engine/templates/Builder.h"

namespace tide {

void BuildAlong(const Element& element, Builder& builder);
void BuildScatter(const Element& element, Builder& builder);

} // namespace tide
