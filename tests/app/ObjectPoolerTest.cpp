// The scene's pool of hidden copies: made when the pool is created, handed
// out while they are not active in the scene, grown when allowed, and put
// back under their group after a delay.

#include "app/ObjectPooler.h"
#include "engine/scene/SceneBuilder.h"
#include "tests/app/AppFixture.h"

#include <gmock/gmock.h>

namespace Tolvo::Tests {
namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Two pools share one template but differ in what the tests need: Splash has two copies and may
// not grow, so it can run out, while Drops starts empty and may grow, so its first request already
// has to make a copy.
class Pool : public AppFixture {
protected:
    Pool() {
        // The template and the scene are written before Start, because the scene's pools are
        // filled from that template as it starts.
        Write("town/splash.template.yaml", R"(node:
  name: Splash
  at: [0.5, 0.25]
)");
        WriteScenes({{"Map", R"(nodes:
  - name: Pool
    ObjectPooler:
      objects:
        - {thisObject: town/splash, name: Splash, pooledAmount: 2, isAlowedToGrow: false}
        - {thisObject: town/splash, name: Drops, pooledAmount: 0, isAlowedToGrow: true}
  - name: Lake
    at: [4, -3]
    children:
      - name: Shade
        active: false
)"}});
        Start("Map");
    }
    ObjectPooler& Pooler() const { return *ObjectPooler::Instance(); }
    Node& Lake() const { return *Find("Lake"); }
    /// What a caller does with a copy: places it and switches it on.
    static void Use(Node& copy, Node& where) {
        // The parent is set first, so that the position that follows is relative to it. Activation
        // is what takes the copy: until then the pool would hand out the same one again.
        copy.SetParent(&where, false);
        copy.SetLocalPosition({1, 2, 0});
        copy.SetActive(true);
    }
};

TEST_F(Pool, MakesTheCopiesHiddenUnderAGroupNamedAfterEachPool) {
    Node* pool = Find("Pool");
    ASSERT_EQ(pool->ChildCount(), 2);
    EXPECT_EQ(pool->Child(0)->Name(), "Splash");
    EXPECT_EQ(pool->Child(1)->Name(), "Drops");
    ASSERT_EQ(pool->Child(0)->ChildCount(), 2);
    EXPECT_EQ(pool->Child(1)->ChildCount(), 0);
    // The pool's list and the group's children are expected in the same order, so index i names
    // the same copy in both.
    for (int i = 0; i < 2; ++i) {
        Node* copy = pool->Child(0)->Child(i);
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_EQ(copy->LocalPosition(), glm::vec3(0.5f, 0.25f, 0));  // the template's own placement
        EXPECT_EQ(Pooler().PooledObjects()[0][static_cast<size_t>(i)].Get(), copy);
    }
    EXPECT_THAT(problems, IsEmpty()) << Problems();
}

TEST_F(Pool, ASecondPoolGoesWithoutAWordAndTheFirstServes) {
    ObjectPooler* first = &Pooler();
    Write("town/second-pool.template.yaml", R"(node:
  name: SecondPool
  ObjectPooler:
    objects: [{thisObject: town/splash, name: Splash, pooledAmount: 1}]
)");
    TemplateRef secondPool{"town/second-pool", SceneBuilder::LoadTemplate("town/second-pool", nullptr, {})};
    ASSERT_NE(SceneBuilder::Instantiate(secondPool, nullptr, Active()), nullptr);
    EXPECT_EQ(Find("SecondPool/Splash")->ChildCount(), 1);  // made like any pool, then gone
    // The surplus pool is still found right after Instantiate; it takes a frame until it is gone.
    Run(frameSeconds);
    EXPECT_EQ(Find("SecondPool"), nullptr);
    EXPECT_EQ(ObjectPooler::Instance(), first);
    EXPECT_NE(Pooler().GetPooledObject("Splash"), nullptr);
    EXPECT_THAT(problems, IsEmpty()) << Problems();
    EXPECT_THAT(infos, IsEmpty());
}

TEST_F(Pool, HandsOutTheFirstCopyNotActiveInTheSceneUnmarked) {
    Node* first = Pooler().GetPooledObject("Splash");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->ActiveSelf());  // the caller activates it
    // Asking reserves nothing: with no activation in between, a second request gets the same copy.
    EXPECT_EQ(Pooler().GetPooledObject("Splash"), first);

    Use(*first, Lake());
    Node* second = Pooler().GetPooledObject("Splash");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    Use(*second, Lake());
    // Both copies are now active and Splash may not grow, so the caller gets null and has to check
    // for it. This counts as information, not as a problem.
    EXPECT_EQ(Pooler().GetPooledObject("Splash"), nullptr);
    EXPECT_THAT(infos, ElementsAre("Object cant grow, and not available in pool"));

    // Under an inactive object a copy counts as free before it is returned.
    first->SetParent(Find("Lake/Shade"), false);
    EXPECT_EQ(Pooler().GetPooledObject("Splash"), first);
    EXPECT_EQ(Find("Pool/Splash")->ChildCount(), 0);  // both are still where their users put them
    EXPECT_THAT(problems, IsEmpty()) << Problems();
}

TEST_F(Pool, APoolAllowedToGrowMakesACopyWhenNoneIsFree) {
    Node* made = Pooler().GetPooledObject("Drops");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->ActiveInHierarchy());  // returned as made
    EXPECT_EQ(made->Parent(), Find("Pool/Drops"));
    // A grown copy arrives active, unlike a Splash copy, so it is in use without any call to Use
    // and the next request has to make another.
    Node* next = Pooler().GetPooledObject("Drops");  // the first is in use
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, made);
    EXPECT_EQ(Pooler().PooledObjects()[1].size(), 2u);
    EXPECT_THAT(problems, IsEmpty()) << Problems();
}

TEST_F(Pool, ReturnsACopyUnderItsGroupAfterTheDelayNotWithinTheCall) {
    // Both rounds use the same pool, whose first copy is free again for the second round only
    // because the first round returned it.
    for (double delay : {0.0, 0.5}) {
        SCOPED_TRACE(delay);
        Node* copy = Pooler().GetPooledObject("Splash");
        ASSERT_NE(copy, nullptr);
        Use(*copy, Lake());
        Pooler().ReturnToPool(*copy, static_cast<float>(delay));
        EXPECT_TRUE(copy->ActiveSelf());
        EXPECT_EQ(copy->Parent(), &Lake());
        // For 0.5 this stops one frame short of the due time; for 0 the argument is negative and
        // the copy must still be untouched. The single frame after it then brings the return in
        // both cases.
        Run(delay - frameSeconds);
        EXPECT_TRUE(copy->ActiveSelf());
        Run(frameSeconds);
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_EQ(copy->Parent(), Find("Pool/Splash"));
        // The return clears the position: neither the (1, 2) given by Use nor the template's (0.5,
        // 0.25) is left.
        EXPECT_EQ(copy->LocalPosition(), glm::vec3(0));
    }
    EXPECT_THAT(problems, IsEmpty()) << Problems();
}

TEST_F(Pool, SaysSoForANameOrAnObjectItDoesNotKnow) {
    EXPECT_EQ(Pooler().GetPooledObject("splash"), nullptr);  // names are exact
    Pooler().ReturnToPool(Lake(), 0);
    // A return takes effect in a later frame, so without this one the checks that Lake stayed put
    // would prove nothing.
    Run(frameSeconds);
    EXPECT_TRUE(Lake().ActiveSelf());
    EXPECT_EQ(Lake().Parent(), &Active().Root());
    EXPECT_THAT(problems, ElementsAre("Pooled object name not found splash",
                                      "Object to deactivate cant be found in pool"));
}

}  // namespace
}  // namespace Tolvo::Tests
