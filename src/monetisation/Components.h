// The components of the offers and the integration kit, as templates name them.
#pragma once

namespace tide {

void RegisterMonetisationComponents();

} // namespace tide
