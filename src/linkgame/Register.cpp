/*
 * Adds the link game's five component types to the registry, each under a name given as a string,
 * which does not follow when a class is renamed.
 */
#include "linkgame/Register.h"

#include "linkgame/LinkBoard.h"
#include "linkgame/LinkGameController.h"
#include "linkgame/LinkGameManager.h"
#include "linkgame/LinkGameTrigger.h"
#include "linkgame/LinkItem.h"

#include "engine/types/TypeRegistry.h"

namespace linkgame {

void RegisterTypes(engine::TypeRegistry& types) {
    types.Add<LinkItem>("LinkItem");
    types.Add<LinkBoard>("LinkBoard");
    types.Add<LinkGameController>("LinkGameController");
    types.Add<LinkGameManager>("LinkGameManager");
    types.Add<LinkGameTrigger>("LinkGameTrigger");
}

}  // namespace linkgame
