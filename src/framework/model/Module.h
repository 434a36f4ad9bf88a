// A saved model object of which exactly one exists per class, owned by the module manager.
#pragma once

#include "framework/events/EventRegister.h"
#include "framework/save/SerializableObject.h"

#include <memory>

namespace framework {

class Module : public SerializableObject {
public:
    static void Describe(engine::Type<Module>& type) { type.Base<SerializableObject>(); }

    // Registers the module's listeners; subclasses extend it and call it.
    virtual void Init() {
        evnetListener = std::make_unique<EventRegister>(this);
        evnetListener->Register();
    }
    virtual void Update(float time) { (void)time; }

    std::unique_ptr<EventRegister> evnetListener;
};

}  // namespace framework
