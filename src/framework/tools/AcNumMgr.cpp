/*
 * Shortens a number by repeated division by 1000, then joins the formatted value to the suffix
 * that belongs to the count of divisions.
 */
#include "framework/tools/AcNumMgr.h"

#include "engine/core/Format.h"
#include "framework/tables/TextRows.h"

#include <cmath>

namespace tide::AcNumMgr {

std::string ACNum(double num, bool getFloat, int unitCount)
{
    const auto [value, divisions] = Scale(num, unitCount);
    if (divisions == 0)
        return FormatNumber(value, getFloat ? "#0.0" : "#0");
    return FormatNumber(value, "##.##") + GetUnit(divisions);
}

std::string GetUnit(int units)
{
    if (units <= 0 || units >= std::ssize(RefUnits::Rows()))
        return {};
    // Keys start at 0 for the first division, so 1 division looks up key 0, "K".
    const RefUnits* row = RefUnits::GetRef(units - 1);
    return row ? row->Part : std::string();
}

Scaled Scale(double num, int unitCount)
{
    const double limit = std::pow(10.0, unitCount);
    Scaled scaled{num, 0};
    // Infinity stays infinite however often it is divided, so without the finite test the loop
    // would not end. With a unitCount of 3, 1234567 becomes 1234.567 and then 1.234567, with 2
    // divisions.
    for (; std::isfinite(scaled.value) && scaled.value >= limit; ++scaled.divisions)
        scaled.value /= 1000;
    return scaled;
}

} // namespace tide::AcNumMgr
