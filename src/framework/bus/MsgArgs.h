// The arguments of a message: a list of mixed values. A send is synchronous, so each value only refers to the sender's
// own and nothing is copied or allocated. A handler that keeps an argument copies it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace tide {

/// One argument, read back as the type it was sent as, with these liberties:
/// - any number reads as any wider kind (an int as a double, never the reverse);
/// - any text reads as `std::string_view` or `std::string`;
/// - an object sent as `T&`, `T*`, `shared_ptr<T>` or `unique_ptr<T>` reads as `T&` or `T*`.
/// Reading it as anything else throws.
class MsgValue {
public:
    template <class T>
    explicit MsgValue(const T& sent) : value(&sent), type(&typeid(T))
    {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            text = sent;
            pointeeType = &typeid(char);
        } else if constexpr (requires {
                                 typename std::pointer_traits<T>::element_type;
                                 *sent;
                                 sent == nullptr;
                             }) {
            pointee = std::to_address(sent);
            pointeeType = &typeid(decltype(*sent));
        }
    }

    template <class T>
    decltype(auto) As() const
    {
        using Plain = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<Plain, std::string_view> || std::is_same_v<Plain, std::string>)
            return Plain(Text());
        else if constexpr (std::is_same_v<Plain, double>)
            return Number();
        else if constexpr (std::is_same_v<Plain, std::int64_t> || std::is_same_v<Plain, float>)
            return *type == typeid(int) ? static_cast<Plain>(*Object<int>()) : *Object<Plain>();
        else if constexpr (std::is_pointer_v<Plain>)
            return Object<std::remove_pointer_t<Plain>>(true);
        else if constexpr (std::is_lvalue_reference_v<T>)
            return *Object<std::remove_reference_t<T>>();
        else
            return Plain(*Object<Plain>());
    }

private:
    template <class T>
    T* Object(bool mayBeNull = false) const
    {
        return static_cast<T*>(const_cast<void*>(Address(typeid(T), mayBeNull)));
    }
    const void* Address(const std::type_info& wanted, bool mayBeNull) const;
    std::string_view Text() const;
    double Number() const;
    [[noreturn]] void Mismatch(const std::type_info& wanted) const;

    const void* value;
    const std::type_info* type;
    const void* pointee = nullptr;
    const std::type_info* pointeeType = &typeid(void);
    std::string_view text;
};

class MsgArgs {
public:
    MsgArgs() = default;
    explicit MsgArgs(std::span<const MsgValue> values) : values(values) {}

    std::size_t size() const { return values.size(); }
    /// Throws when there is no such argument or it is of another type.
    template <class T>
    decltype(auto) Get(std::size_t index) const
    {
        return At(index).As<T>();
    }

private:
    const MsgValue& At(std::size_t index) const;

    std::span<const MsgValue> values;
};

} // namespace tide
