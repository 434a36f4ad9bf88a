// Finds a scene object by a text identity without holding it, and lets code wait for one that
// does not exist yet: the guide waits on identities for the buttons, slots and customers it points
// at. Objects register when they appear and deregister when they go. A registered object also
// carries its identity, so the playtest can address it as "id:<identity>".
#pragma once

#include "framework/core/Singleton.h"

#include "engine/core/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Task.h"

#include <map>
#include <string>
#include <string_view>

namespace framework {

// An identity as scene data names it: the local text alone, or the names of an identity type and
// of one of its values followed by the local text (CustomIdentity, TableSlot, 3 gives
// "CustomIdentityTableSlot3").
struct Identity {
    bool isGlobalID = false;
    std::string type;
    std::string value;
    std::string localID;

    std::string ID() const { return isGlobalID ? localID : type + value + localID; }
};

class IdentityManager : public Singleton<IdentityManager> {
public:
    using Found = engine::Ref<engine::SceneObject>;

    struct HandlerData {
        Found obj;
        engine::TaskCompletionSource<Found> taskCompletion;
        // Releases every waiter with obj; a handler already answered starts a new answer.
        void SetResult(engine::SceneObject* object);
    };

    void ReigsterIdentity(std::string_view identity, engine::SceneObject* object);
    void ReigsterIdentity(const Identity& identity, engine::SceneObject* object) {
        ReigsterIdentity(identity.ID(), object);
    }
    // Forgets the identity. Waiters of an identity that was never registered keep waiting for its
    // first registration.
    void DereigsterIdentity(std::string_view identity);
    void DereigsterIdentity(const Identity& identity) { DereigsterIdentity(identity.ID()); }

    // The object registered last under the identity, at once when there is one, else at its
    // registration. The object may have been destroyed since: the caller checks the Ref.
    engine::Task<Found> Get(std::string_view identity);
    engine::Task<Found> Get(const Identity& identity) { return Get(identity.ID()); }
    HandlerData& GetHandler(std::string_view identity);

private:
    std::map<std::string, HandlerData, std::less<>> datas_;
};

}  // namespace framework
