// A model object that is saved: its Describe names the members it saves (Serialize) under fixed
// saved names. isLoadData tells an object restored from the save from one made in this run.
#pragma once

#include "framework/model/Base.h"

namespace framework {

// Runs just before an object's members are written (an entity refills its component list, the
// module manager its module list).
class ISaveHook {
public:
    virtual ~ISaveHook() = default;
    virtual void OnSerialize() {}
};

class SerializableObject : public Base, public ISaveHook {
public:
    static void Describe(engine::Type<SerializableObject>& type) { type.Base<Base>(); }

    bool isLoadData = false;

    // The after-load pass, once every object of the save exists.
    virtual void OnDeSerialized() {}
    virtual void OnDestory() {}
};

}  // namespace framework
