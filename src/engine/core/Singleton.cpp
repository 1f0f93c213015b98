/*
 * Keeps a stack of destroy functions and runs them from the last registered to the first.
 */
#include "engine/core/Singleton.h"

#include <vector>

namespace tide::Singletons {
namespace {

std::vector<void (*)()>& Destructors()
{
    // Built on the first call, so Register works even during the static initialisation of another
    // source file.
    static std::vector<void (*)()> destructors;
    return destructors;
}

} // namespace

void Register(void (*destroy)())
{
    Destructors().push_back(destroy);
}

void DestroyAll()
{
    while (!Destructors().empty()) {
        const auto destroy = Destructors().back();
        // Popped before the call, so the loop also handles anything that registers during it.
        Destructors().pop_back();
        destroy();
    }
}

} // namespace tide::Singletons
