/*
 * Writes small YAML scenes and templates to a temporary folder, builds them and checks the nodes,
 * settings, links and order of life-cycle calls that result. Probe components append each call
 * they get to one shared list, which a test clears before the stretch it wants to compare. The
 * fixture registers the component types and the enum before a test reads its files, and collects
 * logged errors so that a test can demand none or match each one. The tests at the end build their
 * nodes in code instead, to check world placement, component lookup and rectangle layout.
 */
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneEvent.h"
#include "engine/scene/Types.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Tolvo::Engine;

namespace {

// One list for all probes, so that the order of calls between different nodes can be compared. It
// outlives each test, so the fixture empties it in SetUp.
std::vector<std::string> steps;

enum class Mood { Calm, Glad };

// Offers one setting of each kind the tests read (number, enum, component link, node link, event,
// colour) and two handlers, one of them with an argument. Steps are logged as node name and step,
// such as A.Awake.
class Probe : public Component {
public:
    static void Describe(Type<Probe>& type) {
        type.Setting("speed", &Probe::speed)
            .Setting("mood", &Probe::mood)
            .Setting("partner", &Probe::partner)
            .Setting("target", &Probe::target)
            .Setting("onPoke", &Probe::onPoke)
            .Setting("tint", &Probe::tint)
            .Handler("Poke", &Probe::Poke)
            .Handler("Count", &Probe::Count);
    }
    void Awake() override { steps.push_back(Name() + ".Awake"); }
    void OnEnable() override { steps.push_back(Name() + ".OnEnable"); }
    void Start() override { steps.push_back(Name() + ".Start"); }
    void OnDisable() override { steps.push_back(Name() + ".OnDisable"); }
    void OnDestroy() override { steps.push_back(Name() + ".OnDestroy"); }
    void Poke() { steps.push_back(Name() + ".Poke"); }
    void Count(int n) { steps.push_back(Name() + ".Count" + std::to_string(n)); }

    float speed = 1;
    Mood mood = Mood::Calm;
    Ref<Probe> partner;
    Ref<Node> target;
    SceneEvent onPoke;
    Color tint;
};

/// Makes copies of a template at run time.
class Maker : public Component {
public:
    static void Describe(Type<Maker>& type) {
        type.Setting("what", &Maker::what).Setting("many", &Maker::many);
    }
    TemplateRef what;
    std::vector<TemplateRef> many;
};

class SceneFiles : public ::testing::Test {
protected:
    void SetUp() override {
        Types::Register<Probe>("Probe");
        Types::Register<Maker>("Maker");
        // Ties the names used in a file to the enum's values, as in mood: Glad.
        Enums::Register<Mood>({{"Calm", Mood::Calm}, {"Glad", Mood::Glad}});
        // The process id keeps test processes running side by side out of each other's folder.
        root = std::filesystem::temp_directory_path() / ("tolvo-scene-" + std::to_string(::getpid()));
        // The subfolder must be there before a template is written into it, since an ofstream
        // creates no folders.
        std::filesystem::create_directories(root / "kit");
        // Templates are named relative to this folder and without their ending: kit/dot is read
        // from kit/dot.template.yaml.
        SceneBuilder::SetAssetRoot(root.string());
        steps.clear();
        logHandle = Log::AddListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) {
                errors.emplace_back(text);
            }
        });
    }
    void TearDown() override {
        // The listener has captured this fixture, so it must be removed before the fixture is
        // gone.
        Log::RemoveListener(logHandle);
        std::filesystem::remove_all(root);
    }
    // Returns the full path, as LoadScene takes it. The temporary stream closes at the end of its
    // statement, so the text is written out before anyone reads it; a name used again has its old
    // content replaced.
    std::string Write(const std::string& name, const std::string& text) {
        auto path = root / name;
        std::ofstream(path) << text;
        return path.string();
    }

    std::filesystem::path root;
    std::vector<std::string> errors;
    int logHandle = 0;
};

TEST_F(SceneFiles, ReadsSettingsResolvesLinksAndWakesInFileOrder) {
    std::string file = Write("a.scene.yaml", R"(nodes:
  - name: A
    at: [1, 2]
    Probe: {speed: 2.5, mood: Glad, partner: B, target: ./Child, tint: "#ff000080", onPoke: [{call: B/Probe.Count, arg: 3}, B/Probe.Poke]}
    children:
      - name: Child
  - name: B
    Probe: {}
)");
    Scene scene("a");
    // The result is the number of faults found, so 0 means that every setting and link was
    // accepted. A's partner B stands further down in the file, so a link may point forward.
    EXPECT_EQ(SceneBuilder::LoadScene(scene, file), 0);
    scene.Wake();
    scene.RunStarts();
    // Waking takes the nodes one by one, Awake directly followed by OnEnable; the Starts wait for
    // RunStarts and so come after every Awake.
    EXPECT_EQ(steps, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start",
                                               "B.Start"}));
    Probe* a = scene.Find("A")->GetComponent<Probe>();
    EXPECT_FLOAT_EQ(a->speed, 2.5f);
    EXPECT_EQ(a->mood, Mood::Glad);
    EXPECT_EQ(a->partner.Get(), scene.Find("/B")->GetComponent<Probe>());
    // The leading ./ in the file starts the path at the node that holds the setting, here A.
    EXPECT_EQ(a->target.Get(), scene.Find("A/Child"));
    // The last two digits of the colour are the alpha: 0x80 is 128, and 128 / 255 is about 0.502,
    // hence the tolerance.
    EXPECT_NEAR(a->tint.a, 0.5f, 0.01f);
    EXPECT_EQ(scene.Find("A")->LocalPosition(), glm::vec3(1, 2, 0));
    steps.clear();
    a->onPoke.Invoke();
    // The event calls its targets in the order listed, and the first hands its arg of 3 to Count.
    EXPECT_EQ(steps, (std::vector<std::string>{"B.Count3", "B.Poke"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SceneFiles, ReportsEachFaultWithFileAndLine) {
    std::string file = Write("bad.scene.yaml", R"(nodes:
  - name: A
    Probe: {speed: fast, colour: 3, partner: Nobody, onPoke: B/Probe.Missing}
    Wobble: {}
  - name: B
    template: kit/none
)");
    Scene scene("bad");
    // A fault does not end the load: each one is counted and logged, and reading goes on to the
    // next.
    EXPECT_EQ(SceneBuilder::LoadScene(scene, file), 6);
    ASSERT_EQ(errors.size(), 6u);
    EXPECT_NE(errors[0].find("bad.scene.yaml:3: 'fast' is not a number"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find(":3: Probe has no setting 'colour'"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find(":3: Probe has no handler 'Missing'"), std::string::npos) << errors[2];
    EXPECT_NE(errors[3].find(":4: unknown key or component 'Wobble'"), std::string::npos) << errors[3];
    EXPECT_NE(errors[4].find(":6: no template 'kit/none'"), std::string::npos) << errors[4];
    EXPECT_NE(errors[5].find(":3: no node 'Nobody'"), std::string::npos) << errors[5];
}

TEST_F(SceneFiles, TemplatesTakeParametersRepeatAndCopyAtRunTime) {
    Write("kit/dot.template.yaml", R"(params: {fast: 1}
node:
  name: Dot
  Probe: {speed: $fast}
)");
    // The entry is built once for each item of the list: n makes the names Dot1 and Dot2, and s is
    // passed on as fast, so the speeds are 4 and 5 instead of the template's default of 1.
    std::string file = Write("t.scene.yaml", R"(nodes:
  - name: Row
    children:
      - template: kit/dot
        name: Dot${n}
        each: [{n: 1, s: 4}, {n: 2, s: 5}]
        with: {fast: $s}
)");
    Scene scene("t");
    EXPECT_EQ(SceneBuilder::LoadScene(scene, file), 0);
    scene.Wake();
    ASSERT_NE(scene.Find("Row/Dot2"), nullptr);
    EXPECT_FLOAT_EQ(scene.Find("Row/Dot1")->GetComponent<Probe>()->speed, 4);
    EXPECT_FLOAT_EQ(scene.Find("Row/Dot2")->GetComponent<Probe>()->speed, 5);

    TemplateRef dot{"kit/dot", SceneBuilder::LoadTemplate("kit/dot", nullptr, {})};
    steps.clear();
    // The scene is already awake, so the copy gets its Awake and OnEnable within this call; its
    // Start would need another RunStarts.
    Node* copy = SceneBuilder::Instantiate(dot, scene.Find("Row"), scene);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(steps, (std::vector<std::string>{"Dot.Awake", "Dot.OnEnable"}));
    // Copies the node as built, so the speed is the 5 that Dot2 was given and not the template's
    // default.
    Node* clone = SceneBuilder::Clone(*scene.Find("Row/Dot2"), nullptr, scene);
    ASSERT_NE(clone, nullptr);
    EXPECT_FLOAT_EQ(clone->GetComponent<Probe>()->speed, 5);
    EXPECT_TRUE(errors.empty());
}

// After a scene change the cached templates that nothing built holds are let go and read again when
// named; one that a living node holds stays the very same.
TEST_F(SceneFiles, TemplatesThatNothingHoldsAreReadAgainAfterAScene) {
    Write("kit/kept.template.yaml", "node: {name: Kept, Probe: {speed: 1}}\n");
    Write("kit/gone.template.yaml", "node: {name: Gone, Probe: {speed: 1}}\n");
    std::string living = Write("living.scene.yaml", "nodes:\n  - {name: M, Maker: {what: kit/kept}}\n");
    std::string leaving = Write("leaving.scene.yaml", "nodes:\n  - {template: kit/gone}\n");
    Scene scene("living");
    ASSERT_EQ(SceneBuilder::LoadScene(scene, living), 0);
    std::shared_ptr<Template> kept = scene.Find("M")->GetComponent<Maker>()->what.loaded;
    std::shared_ptr<Template> goneBefore = SceneBuilder::LoadTemplate("kit/gone", nullptr, {});
    {
        // Lives only to the end of this block, so that no built node holds kit/gone afterwards.
        Scene before("leaving");
        ASSERT_EQ(SceneBuilder::LoadScene(before, leaving), 0);
    }
    // The test's own pointer has to go as well before unused templates are forgotten, or the
    // template would still have a holder.
    goneBefore.reset();
    // The changed speed tells the two readings apart: a template left in the cache would give 1,
    // the file read again gives 3.
    Write("kit/gone.template.yaml", "node: {name: Gone, Probe: {speed: 3}}\n");
    SceneBuilder::ForgetUnusedTemplates();
    // Compares pointers, not contents: a second reading of the same file would give an equal
    // template at another address.
    EXPECT_EQ(SceneBuilder::LoadTemplate("kit/kept", nullptr, {}), kept);
    Scene after("leaving");
    ASSERT_EQ(SceneBuilder::LoadScene(after, leaving), 0);
    ASSERT_NE(after.Find("Gone"), nullptr);
    EXPECT_FLOAT_EQ(after.Find("Gone")->GetComponent<Probe>()->speed, 3) << "read again from its file";
    EXPECT_TRUE(errors.empty());
}

// A template named with parameters in a setting makes its run-time copies
// with them, each value taken from the scope it was written in.
TEST_F(SceneFiles, ATemplateSettingCarriesParametersToItsCopies) {
    Write("kit/dot.template.yaml", R"(params: {fast: 1}
node:
  name: Dot
  Probe: {speed: $fast}
)");
    // Both makers name the same template, yet $s is resolved in the item that builds each of them,
    // so one carries 7 and the other 9 after loading is over.
    std::string file = Write("m.scene.yaml", R"(nodes:
  - name: Maker${n}
    each: [{n: 1, s: 7}, {n: 2, s: 9}]
    Maker: {what: {template: kit/dot, with: {fast: $s}}}
  - name: Plain
    Maker: {what: kit/dot, many: [{template: kit/dot, with: {fast: 2}}, {template: kit/dot, with: {fast: 3}}]}
)");
    Scene scene("m");
    ASSERT_EQ(SceneBuilder::LoadScene(scene, file), 0);
    scene.Wake();
    // Plain gives no parameters, so its copy falls back to the template's default of 1.
    for (auto [maker, speed] : {std::pair{"Maker1", 7.0f}, {"Maker2", 9.0f}, {"Plain", 1.0f}}) {
        Node* copy =
            SceneBuilder::Instantiate(scene.Find(maker)->GetComponent<Maker>()->what, nullptr, scene);
        ASSERT_NE(copy, nullptr) << maker;
        EXPECT_FLOAT_EQ(copy->GetComponent<Probe>()->speed, speed) << maker;
    }
    // Each template of a list keeps its own parameters, also when the list
    // is reordered.
    auto& many = scene.Find("Plain")->GetComponent<Maker>()->many;
    ASSERT_EQ(many.size(), 2u);
    // Two swaps restore the order but move each element on the way, so the parameters must travel
    // with the reference. Element 0 is then expected to give 2 again and element 1 to give 3.
    std::swap(many[0], many[1]);
    std::swap(many[0], many[1]);
    for (std::size_t i = 0; i < many.size(); ++i) {
        Node* copy = SceneBuilder::Instantiate(many[i], nullptr, scene);
        ASSERT_NE(copy, nullptr);
        EXPECT_FLOAT_EQ(copy->GetComponent<Probe>()->speed, static_cast<float>(i + 2));
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(SceneFiles, DeactivationAndDestructionRunTheirStepsAndLinksGoEmpty) {
    std::string file = Write("d.scene.yaml", R"(nodes:
  - name: A
    Probe: {partner: A/B}
    children:
      - name: B
        Probe: {}
)");
    Scene scene("d");
    ASSERT_EQ(SceneBuilder::LoadScene(scene, file), 0);
    scene.Wake();
    Probe* a = scene.Find("A")->GetComponent<Probe>();
    steps.clear();
    scene.Find("A")->SetActive(false);
    // Switching off a node reaches the components of its children too, the parent's first.
    EXPECT_EQ(steps, (std::vector<std::string>{"A.OnDisable", "B.OnDisable"}));
    steps.clear();
    scene.Find("A")->SetActive(true);
    // Switching on again repeats OnEnable but not Awake, which has already run.
    EXPECT_EQ(steps, (std::vector<std::string>{"A.OnEnable", "B.OnEnable"}));
    steps.clear();
    scene.Destroy(*scene.Find("A/B"));
    // Destroy only marks the node: links to it hold until FlushDestroyed, which runs OnDisable and
    // OnDestroy and empties them.
    EXPECT_TRUE(a->partner);
    scene.FlushDestroyed();
    EXPECT_EQ(steps, (std::vector<std::string>{"B.OnDisable", "B.OnDestroy"}));
    EXPECT_FALSE(a->partner);
    // Reaching through an empty link throws, so a stale link cannot end in a null dereference.
    EXPECT_THROW(a->partner->Poke(), DeadLink);
}

// A node destroyed before its first frame (a second manager sending itself away as it wakes) never
// starts, though it goes only at the end of the frame.
TEST_F(SceneFiles, ANodeDestroyedBeforeItsFirstFrameNeverStarts) {
    std::string file = Write("s.scene.yaml", R"(nodes:
  - name: A
    Probe: {}
    children:
      - name: B
        Probe: {}
  - name: C
    Probe: {}
)");
    Scene scene("s");
    ASSERT_EQ(SceneBuilder::LoadScene(scene, file), 0);
    scene.Wake();
    // Takes the child B along with A, so of the three waiting Starts only C's is left to run.
    scene.Destroy(*scene.Find("A"));
    steps.clear();
    scene.RunStarts();
    EXPECT_EQ(steps, (std::vector<std::string>{"C.Start"}));
    scene.FlushDestroyed();
    EXPECT_EQ(scene.Find("A"), nullptr);
}

// A node's world placement and the components found on it are kept between questions: each must
// follow every change that can make them stale.
TEST(KeptAnswers, WorldPlacementFollowsEveryAncestorAndFoundComponentsFollowChanges) {
    Scene scene("k");
    Node& a = scene.CreateNode("A");
    Node& b = scene.CreateNode("B", &a);
    Node& other = scene.CreateNode("Other");
    b.SetLocalPosition({1, 0, 0});
    EXPECT_EQ(glm::vec2(b.WorldPosition()), glm::vec2(1, 0));
    a.SetLocalPosition({10, 0, 0});
    EXPECT_EQ(glm::vec2(b.WorldPosition()), glm::vec2(11, 0));
    a.SetLocalScale({2, 2, 1});
    // The parent's scale stretches the child's offset: 10 + 2 * 1 = 12.
    EXPECT_EQ(glm::vec2(b.WorldPosition()), glm::vec2(12, 0));
    a.SetLocalEulerAngles({0, 0, 90});
    // A quarter turn swings the scaled offset from (2, 0) to (0, 2), which puts the child at (10,
    // 2). The tolerance is for the rounding of the rotation.
    EXPECT_NEAR(b.WorldPosition().x, 10, 1e-4);
    EXPECT_NEAR(b.WorldPosition().y, 2, 1e-4);
    other.SetLocalPosition({-5, 0, 0});
    // With false the local position (1, 0) is kept instead of the place in the world, so the node
    // jumps to -5 + 1 = -4.
    b.SetParent(&other, false);
    EXPECT_EQ(glm::vec2(b.WorldPosition()), glm::vec2(-4, 0));

    // Under a rectangle that follows its own parent's size, which changes without a move.
    Node& canvas = scene.CreateNode("Canvas");
    canvas.EnableRect();
    canvas.Layout().sizeDelta = {100, 100};
    Node& corner = scene.CreateNode("Corner", &canvas);
    corner.EnableRect();
    // Both anchors at (1, 1) pin the node to the canvas's upper right corner. The canvas is
    // centred on its origin, so that corner lies at half its size, (50, 50).
    corner.Layout().anchorMin = corner.Layout().anchorMax = {1, 1};
    Node& mark = scene.CreateNode("Mark", &corner);
    EXPECT_EQ(glm::vec2(mark.WorldPosition()), glm::vec2(50, 50));
    // Written straight into the layout, with no setter called on any node, so a kept position of
    // Mark must not be relied on here; half of 200 gives the new x of 100.
    canvas.Layout().sizeDelta = {200, 100};
    EXPECT_EQ(glm::vec2(mark.WorldPosition()), glm::vec2(100, 50));

    // A component asked for before it came, and after it went.
    EXPECT_EQ(a.GetComponent<Probe>(), nullptr);
    Probe& probe = a.AddComponent<Probe>();
    EXPECT_EQ(a.GetComponent<Probe>(), &probe);
    // Asking for the base class finds the probe as well, and this answer too must turn to null
    // once the probe is gone.
    EXPECT_EQ(a.GetComponent<Component>(), &probe);
    scene.Destroy(probe);
    scene.FlushDestroyed();
    EXPECT_EQ(a.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(a.GetComponent<Component>(), nullptr);
}

TEST(Rect, AnchorsPlaceAChildInItsParentsRectangle) {
    Scene scene("r");
    Node& canvas = scene.CreateNode("Canvas");
    canvas.EnableRect();
    canvas.Layout().sizeDelta = {2048, 1536};
    canvas.Layout().anchoredPosition = {1024, 768};
    Node& corner = scene.CreateNode("Corner", &canvas);
    corner.EnableRect();
    corner.Layout().anchorMin = corner.Layout().anchorMax = {0, 1};
    corner.Layout().pivot = {0, 1};
    corner.Layout().sizeDelta = {200, 100};
    corner.Layout().anchoredPosition = {10, -20};
    // The canvas spans (0, 0) to (2048, 1536), so its upper left corner is (0, 1536); the offset
    // (10, -20) leads to (10, 1516). The pivot is the child's own upper left corner, so that is
    // its position.
    EXPECT_EQ(glm::vec2(corner.WorldPosition()), glm::vec2(10, 1516));
    auto corners = corner.WorldCorners();
    // Corner 0 is the lower left, 1516 - 100 = 1416, and corner 2 the upper right, 10 + 200 = 210.
    EXPECT_EQ(corners[0], glm::vec2(10, 1416));
    EXPECT_EQ(corners[2], glm::vec2(210, 1516));
    // Without the second argument the node keeps its place in the world, even when it loses the
    // rectangle it was anchored to.
    corner.SetParent(nullptr);
    EXPECT_EQ(glm::vec2(corner.WorldPosition()), glm::vec2(10, 1516));
}

}  // namespace
