// Values that live in the save and are written at every change.
#pragma once

#include "framework/save/LocalSave.h"

#include <optional>
#include <string>

namespace tide {

/// What a count in a sound save can be, with room left to add to it.
constexpr SaveRange<int> SavedCounts{0, 1'000'000'000};
/// What cash or diamonds that a sound save keeps aside until they are paid can be: far more than a game earns.
constexpr SaveRange<double> SavedAmounts{0, 1e15};

class SavedInt {
public:
    /// A saved value outside `range` is logged and reads as `fallback`.
    SavedInt(std::string key, int fallback, SaveRange<int> range = {});

    int Get() const { return value; }
    void Set(int newValue);

    /// Logs a value outside `low` to `high`, which only a damaged save holds, and goes on with the nearer limit, which
    /// it saves; above `high`, with `putBack` where it is given.
    void KeepWithin(int low, int high, std::optional<int> putBack = {});

private:
    std::string key;
    int value;
};

/// An amount of cash or diamonds, which is saved as text. Anything but a finite number from 0 up is logged and reads as
/// 0.
double LoadAmount(const std::string& key);
void SaveAmount(const std::string& key, double amount);

} // namespace tide
