#pragma once

#include "engine/scene/object.h"

namespace tt {

// Lets a grown-up turn ads off and on. A scene cannot bind to the ads controller, which may have come from
// an earlier scene, so its buttons go through this.
class AdConsent : public Behaviour {
public:
    Ref<Object> withAds;  // if set, it is shown only where the settings switch ads on

    void describe(Schema& schema) override;

    void ask();
    void allow();
    void refuse();
    void inspect();

private:
    void onCreate() override;
};

}  // namespace tt
