// Objects of which a run has exactly one. All are listed in one registry, so that a test can tear the game down and
// start it again.
#pragma once

namespace tide {

namespace Singletons {
void Register(void (*destroy)());
/// Destroys every singleton, newest first. Their destructors must not touch scene objects or other singletons.
void DestroyAll();
} // namespace Singletons

/// Made on first use; lives until the game is torn down.
template <class T>
class Singleton {
public:
    static T& Instance()
    {
        if (!instance) [[unlikely]]
            Make();
        return *instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    [[gnu::noinline]] static void Make()
    {
        instance = new T();
        Singletons::Register([] {
            delete instance;
            instance = nullptr;
        });
    }

    static inline T* instance = nullptr;
};

} // namespace tide
