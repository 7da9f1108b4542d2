// Components of which the running engine has exactly one.
#pragma once

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeName.h"

namespace tavorin {

/// The instance is the one that the scene was built with, or else one made on first use.
template <class T>
class Singleton : public Behaviour {
public:
    /// Not for use while the scene is being torn down: see TryInstance().
    static T& Instance() {
        T* instance = TryInstance();
        if (!instance)
            throwNullRef();
        return *instance;
    }

    /// Null once the application has begun to quit.
    static T* TryInstance() {
        if (scene().quitting())
            return nullptr;
        if (!slot())
            scene().root().addChild(typeName<T>()).template add<T>();
        return static_cast<T*>(slot().get());
    }

protected:
    Singleton() {
        if (!slot())
            slot() = this;
    }

private:
    static Ref<Singleton>& slot() { return engineState<Ref<Singleton>>(); }
};

} // namespace tavorin
