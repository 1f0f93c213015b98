// A message handler that can be compared: an owner and one of its methods, or an owner and a small lambda.
#pragma once

#include "framework/bus/MsgArgs.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <new>
#include <utility>

namespace tide {

/// The handler declares what it wants of the message, and may leave out trailing arguments:
///     void OnLvUp();
///     void OnAddCarInfo(int factoryID, CarInfo& truck);
///     void OnShowFlyCoin(MsgArgs args); // for a message whose arguments vary
class BroadcastCallBack {
public:
    /// Equal to another made of the same object and method.
    template <class Owner, class Signature, class Class>
    BroadcastCallBack(Owner* owner, Signature Class::*method)
        : BroadcastCallBack(owner, BoundMethod<Class, Signature>{owner, method})
    {
    }

    /// Equal to another made of the same owner and the same lambda expression. It may capture a few pointers or
    /// numbers.
    template <class Lambda>
    requires requires { &Lambda::operator(); }
    BroadcastCallBack(const void* owner, Lambda lambda) : owner(owner)
    {
        Store(lambda);
        invoke = [](const BroadcastCallBack& self, MsgArgs args) {
            Unpack(self.Stored<Lambda>(), args, ParametersOf(&Lambda::operator()));
        };
    }

    void operator()(MsgArgs args) const { invoke(*this, args); }
    bool BelongsTo(const void* object) const { return owner == object; }

    bool operator==(const BroadcastCallBack& other) const
    {
        return owner == other.owner && invoke == other.invoke &&
               std::memcmp(callable.data(), other.callable.data(), identityBytes) == 0;
    }

private:
    template <class Class, class Signature>
    struct BoundMethod {
        Class* target;
        Signature Class::*method;
    };

    template <class Class, class Signature>
    BroadcastCallBack(const void* owner, BoundMethod<Class, Signature> bound)
        : owner(owner), identityBytes(sizeof(bound))
    {
        Store(bound);
        invoke = [](const BroadcastCallBack& self, MsgArgs args) {
            const auto& stored = self.Stored<BoundMethod<Class, Signature>>();
            const auto call = [&](auto&&... values) { (stored.target->*stored.method)(decltype(values)(values)...); };
            Unpack(call, args, ParametersOf(stored.method));
        };
    }

    template <class... Parameters>
    struct List {
    };
    template <class R, class C, class... P>
    static List<P...> ParametersOf(R (C::*)(P...))
    {
        return {};
    }
    template <class R, class C, class... P>
    static List<P...> ParametersOf(R (C::*)(P...) const)
    {
        return {};
    }

    template <class Call, class... P>
    static void Unpack(const Call& call, [[maybe_unused]] MsgArgs args, List<P...>)
    {
        if constexpr (std::is_same_v<List<std::remove_cvref_t<P>...>, List<MsgArgs>>)
            call(args);
        else
            [&]<std::size_t... Index>(std::index_sequence<Index...>)
            {
                call(args.Get<P>(Index)...);
            }
        (std::index_sequence_for<P...>());
    }

    template <class T>
    void Store(const T& value)
    {
        static_assert(sizeof(T) <= sizeof(callable) && std::is_trivially_copyable_v<T>,
                      "A message handler may capture only a few pointers or numbers");
        new (callable.data()) T(value);
    }
    template <class T>
    const T& Stored() const
    {
        return *std::launder(reinterpret_cast<const T*>(callable.data()));
    }

    const void* owner;
    void (*invoke)(const BroadcastCallBack&, MsgArgs);
    std::size_t identityBytes = 0;
    alignas(void*) std::array<std::byte, 3 * sizeof(void*)> callable{};
};

} // namespace tide
