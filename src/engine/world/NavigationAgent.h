// An agent walking a path: how far it still has to go and how near its goal it stops. Whatever
// moves the object keeps remainingDistance up to date.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

template <class T>
class Type;

class NavigationAgent : public Component {
public:
    static void Describe(Type<NavigationAgent>& type);

    float remainingDistance = 0.0f;
    float stoppingDistance = 0.0f;
    float speed = 100.0f;
};

}  // namespace engine
