#pragma once

#include "engine/scene/Component.h"

/// Base of the advert kit's components: the first one that is created is the `Instance`, and a later one does not
/// replace it. Unlike a manager, none is ever made on demand.
template <class T>
class FirstInstance : public Component {
public:
    static inline Ref<T> Instance;

protected:
    void WhenCreated() override { Register(); }

    /// Tells whether this is the first.
    bool Register() {
        if (!Instance) Instance = static_cast<T*>(this);
        return Instance == static_cast<T*>(this);
    }
};
