// The template tags of docs/templates/motion.md.
#pragma once

namespace tide {

void RegisterMotionTags();

} // namespace tide
