#pragma once
// A component for test scenes that writes down every contact its node is
// told of, as "TriggerEnter Spot" and the like.

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/scene/Types.h"

#include <string>
#include <vector>

namespace Tolvo::Engine::Testing {

class ContactLog : public Component {
public:
    static void Describe(Type<ContactLog>&) {}

    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(Collider& other) override { Note("CollisionEnter", other); }
    void OnCollisionExit(Collider& other) override { Note("CollisionExit", other); }

    std::vector<std::string> contacts;

private:
    void Note(const char* what, Collider& other) {
        contacts.push_back(std::string(what) + " " + other.Name());
    }
};

}  // namespace Tolvo::Engine::Testing
