#pragma once

#include "engine/scene/object.h"

namespace tt {

// A behaviour of which there is one for the whole run. The first outlives its scene; later ones remove
// themselves.
template <class Self>
class Persistent : public Behaviour {
public:
    static inline Ref<Self> Instance;

private:
    void onCreate() final {
        if (Instance) {
            object().hide();  // so that nothing under it starts meanwhile
            object().destroy();
            return;
        }
        Instance = static_cast<Self*>(this);
        object().keepAcrossScenes();
    }
};

}  // namespace tt
