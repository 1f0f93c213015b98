// Large numbers with up to two decimals and a suffix, as the shop, chests, missions and offline earnings show them.
#pragma once

#include <string>

namespace tide::AcNumMgr {

/// 1234567 gives "1.23M". Below 10^unitCount the number stands alone, with one decimal if `getFloat`.
std::string ACNum(double num, bool getFloat = false, int unitCount = 3);

/// The suffix for that many divisions by 1000; empty beyond the units table.
std::string GetUnit(int units);

/// A number divided by 1000 until it is below 10^unitCount.
struct Scaled {
    double value;
    int divisions;
};
Scaled Scale(double num, int unitCount);

} // namespace tide::AcNumMgr
