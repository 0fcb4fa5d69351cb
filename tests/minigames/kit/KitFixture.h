#pragma once
// A shop's canvas for the kit's tests: pieces with their homes, spots, an
// area, a shelf and a till, driven by fingers through the event system and
// by whole frames on the game's clock.

#include "minigames/kit/Droparea.h"
#include "minigames/kit/DropareaPiece.h"
#include "minigames/kit/Dropspot.h"
#include "minigames/kit/DropspotPiece.h"
#include "minigames/kit/ShelfPiece.h"
#include "minigames/kit/Spawnspot.h"
#include "tests/app/AppFixture.h"

#include <string>

namespace Tolvo::Tests {

/// A home that counts what it is told.
class TestSpawnspot : public Minigames::Spawnspot {
public:
    static void Describe(Engine::Type<TestSpawnspot>& type) { DescribeBase(type); }
    void TakePiece(Minigames::DraggableObject&) override { ++taken; }
    void ReturnPiece(Minigames::DraggableObject&) override { ++returned; }
    int taken = 0;
    int returned = 0;
};

/// A spot that takes a piece when told to, and counts the questions.
class TestDropspot : public Minigames::Dropspot {
public:
    static void Describe(Engine::Type<TestDropspot>& type) {
        DescribeBase(type);
        type.Setting("accepts", &TestDropspot::accepts);
    }
    bool IsAbleToPlacePiece(Minigames::DropspotPiece&) override {
        ++asked;
        return accepts;
    }
    bool accepts = true;
    int asked = 0;
};

/// A piece that, when told to, comes to rest on the spot it is placed on, as
/// a falling shop piece does.
class TestPiece : public Minigames::DropspotPiece {
public:
    static void Describe(Engine::Type<TestPiece>& type) {
        DescribeBase(type);
        type.Setting("standsOnSpot", &TestPiece::standsOnSpot);
    }
    void PlaceOnDropSpot() override {
        DropspotPiece::PlaceOnDropSpot();
        if (standsOnSpot) {
            SetObjectStanding(true);
        }
    }
    bool standsOnSpot = false;
};

/// An area that counts the pieces lying in it.
class TestArea : public Minigames::Droparea {
public:
    static void Describe(Engine::Type<TestArea>& type) { DescribeBase(type); }
    bool IsAbleToPlacePiece(Minigames::DropareaPiece&) override { return true; }
    int count = 0;

protected:
    void PlacingPiece(Minigames::DropareaPiece&) override { ++count; }
    void RemovePiece(Minigames::DropareaPiece&) override { --count; }
};

class TestAreaPiece : public Minigames::DropareaPiece {
public:
    static void Describe(Engine::Type<TestAreaPiece>& type) { DescribeBase(type); }
};

class TestShelfPiece : public Minigames::ShelfPiece {
public:
    static void Describe(Engine::Type<TestShelfPiece>& type) { DescribeBase(type); }
};

class TestShelfAreaPiece : public Minigames::ShelfAreaPiece {
public:
    static void Describe(Engine::Type<TestShelfAreaPiece>& type) { DescribeBase(type); }
};

class KitFixture : public AppFixture {
protected:
    KitFixture();
    ~KitFixture() override;

    /// Loads a scene of these nodes under a canvas named "Canvas".
    void StartCanvas(const std::string& canvasChildren);

    // Fingers, in screen units; each step runs one frame.
    void Press(glm::vec2 at, int finger = 0);
    void MoveTo(glm::vec2 at, int finger = 0);
    void Release(int finger = 0);
    /// Presses, moves there in a few steps, and lets go.
    void Drag(glm::vec2 from, glm::vec2 to, int finger = 0);
    void Frame();

    /// A node's place on the screen.
    glm::vec2 ScreenOf(const std::string& path) const;
    /// The middle of a node's rectangle on the screen.
    glm::vec2 CentreOf(const std::string& path) const;
    template <class T>
    T& Get(const std::string& path) const {
        Engine::Node* node = Find(path);
        EXPECT_NE(node, nullptr) << path;
        T* found = node->GetComponent<T>();
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }

    /// The middle of the screen, where the canvas's anchored positions start.
    static constexpr glm::vec2 middle{1024, 768};
    std::map<int, glm::vec2> fingerAt;
};

}  // namespace Tolvo::Tests
