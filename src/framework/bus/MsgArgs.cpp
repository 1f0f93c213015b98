/*
 * Resolves the typed reads of a message argument at run time by comparing type_info, first with
 * the sent type, then with what it points to. A read that fits neither ends in Mismatch, which
 * throws.
 */
#include "framework/bus/MsgArgs.h"

#include "engine/core/Log.h"

namespace tide {

const void* MsgValue::Address(const std::type_info& wanted, bool mayBeNull) const
{
    if (*type == wanted)
        return value;
    // A null pointer sent as T* reads back as T*, but not as T&.
    if (*pointeeType != wanted || (!pointee && !mayBeNull))
        Mismatch(wanted);
    return pointee;
}

std::string_view MsgValue::Text() const
{
    if (*pointeeType != typeid(char))
        Mismatch(typeid(std::string_view));
    return text;
}

double MsgValue::Number() const
{
    if (*type == typeid(int))
        return *Object<int>();
    if (*type == typeid(float))
        return *Object<float>();
    // Beyond 2^53 a double no longer holds every integer, so large values may be rounded.
    if (*type == typeid(std::int64_t))
        return static_cast<double>(*Object<std::int64_t>());
    return *Object<double>();
}

void MsgValue::Mismatch(const std::type_info& wanted) const
{
    Fail("A message argument of type {} was read as {}", type->name(), wanted.name());
}

const MsgValue& MsgArgs::At(std::size_t index) const
{
    if (index >= values.size())
        Fail("A message of {} arguments has none at position {}", values.size(), index);
    return values[index];
}

} // namespace tide
