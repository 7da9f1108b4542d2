// Weak references to the objects that the scene owns.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace tavorin {

/// The base of everything that a Ref can point to.
class Object {
public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<const bool> mLife = std::make_shared<const bool>(true);
};

[[noreturn]] void throwNullRef();

/// Reads as null once its object is gone. T may be incomplete until an object is assigned.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* object) : mObject(object) {
        if (object)
            mLife = static_cast<const Object*>(object)->mLife;
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& object) : Ref(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return mLife.expired() ? nullptr : mObject; }
    explicit operator bool() const { return !mLife.expired(); }

    /// Both throw std::logic_error on null.
    T& operator*() const {
        if (mLife.expired())
            throwNullRef();
        return *mObject;
    }
    T* operator->() const { return &**this; }

    bool operator==(const T* object) const { return get() == object; }
    bool operator==(std::nullptr_t) const { return mLife.expired(); }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* mObject = nullptr;
    std::weak_ptr<const bool> mLife;
};

} // namespace tavorin
