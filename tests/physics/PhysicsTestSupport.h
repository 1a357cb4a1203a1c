#pragma once
// A component that notes every contact its object hears of, as "own<-other(tag)", into a shared
// list, and can run test code inside the handler.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace engine::test {

class ContactRecorder : public Component {
  public:
    ContactRecorder(std::vector<std::string>& heard, std::string label)
        : heard_(heard), label_(std::move(label)) {}

    std::function<void(Collider&)> onTrigger;
    std::vector<Collision2D> collisions;

    void OnTriggerEntered(Collider& other) override {
        Note(other.Object());
        if (onTrigger) onTrigger(other);
    }
    void OnTriggerEntered2D(Collider2D& other) override { Note(other.Object()); }
    void OnCollisionEntered2D(const Collision2D& c) override {
        collisions.push_back(c);
        Note(c.collider->Object());
    }

  private:
    void Note(const GameObject& other) {
        heard_.push_back(label_ + "<-" + other.name + "(" + other.tag + ")");
    }

    std::vector<std::string>& heard_;
    std::string label_;
};

}  // namespace engine::test
