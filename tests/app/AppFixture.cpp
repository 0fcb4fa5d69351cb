/*
 * Sets up a small game for each test, drives its frames and gathers what happened. The constructor
 * resets the process-wide clock, random numbers, schedulers and probe lists, then installs the
 * store, the frame's animators and a log listener; the destructor takes these three out again,
 * because they live outside the fixture. A test calls WriteScenes before Start, which asks for a
 * scene by name, and then moves time with Run or RunUntil. Probes note into static lists and the
 * listener sorts log lines, and the query methods read both back.
 */
#include "tests/app/AppFixture.h"

#include "app/AppServices.h"
#include "app/AppTypes.h"
#include "app/EventManager.h"
#include "app/SessionManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/motion/SkeletonPlayer.h"
#include "engine/motion/StateMachine.h"
#include "engine/motion/Tween.h"
#include "engine/platform/EngineTypes.h"
#include "engine/platform/Frame.h"
#include "engine/scene/Routines.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/video/VideoPlayer.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>

namespace Tolvo::Tests {

using namespace Engine;

void SceneProbe::Awake() {
    loads.push_back({GetScene().Name(), Clock::Now()});
}

void MenuProbe::Start() {
    SessionManager* session = SessionManager::Instance();
    if (session && session->IsShowingIOErrorMessage()) {
        shown.push_back(session->IOErrorMessage());
    }
}

namespace {

void RegisterGameTypes() {
    // The comma expression runs both registrations and yields true; as a static's initialiser it
    // runs once per process, however many fixtures are built.
    static const bool registered = (RegisterEngineTypes(), RegisterAppTypes(), true);
    (void)registered;
}

// The events are static, and a handler whose object was destroyed without unsubscribing stays
// listed, so it would carry over into the next test. An event added to the bus needs its line
// here.
void ClearBus() {
    EventManager::StarAnimationFinished.Clear();
    EventManager::ObjectInteraction.Clear();
    EventManager::DraggingAction.Clear();
    EventManager::MusicPlaying.Clear();
    EventManager::ShelfMoving.Clear();
    EventManager::CoinPaymentSucessfull.Clear();
}

void ClearSchedulers() {
    Routines::Clear();
    DelayedCalls::Clear();
    Tweens::Clear();
}

}  // namespace

// `folder` is declared before `assets`, so its path is ready when this initialiser reads it.
AppFixture::AppFixture() : assets(folder.path / "assets") {
    RegisterGameTypes();
    Register<SceneProbe>("SceneProbe");
    Register<MenuProbe>("MenuProbe");
    Clock::Reset();
    Random::Seed(1);
    ClearSchedulers();
    SceneProbe::loads.clear();
    MenuProbe::shown.clear();
    SceneManager::SetTargetFrameRate(60);

    std::filesystem::create_directories(assets);
    // The cast is linked, not copied, so a test must not Write below "cast": that would change the
    // source tree.
    std::filesystem::create_directory_symlink(std::filesystem::path(TOLVO_SOURCE_DIR) / "assets/cast",
                                              assets / "cast");
    SceneBuilder::SetAssetRoot(assets.string());
    store = std::make_shared<SaveStore>(StoreFolders::FromRoot(folder.path / "saves"), disk);
    AppServices::UseStore(store);

    Frame::animators = {[] { SkeletonPlayer::UpdateAll(); }, [] { StateMachine::UpdateAll(); },
                        [] { VideoPlayer::UpdateAll(); }};
    EventSystem::Get().AddRaycaster(&GraphicRaycaster::Get());

    // Lines logged by the setup above are not noted, as the listener comes last. It captures
    // `this`, so it must be removed before the lists are destroyed.
    logListener = Log::AddListener([this](LogLevel level, std::string_view text) {
        (level == LogLevel::Info ? infos : problems).emplace_back(text);
    });
}

AppFixture::~AppFixture() {
    // Held input is released and processed while the scene's nodes still exist; Reset drops them
    // afterwards.
    EventSystem::Get().ReleaseAll();
    EventSystem::Get().Process();
    SceneManager::Get().Reset();
    ClearSchedulers();
    ClearBus();
    Frame::animators.clear();
    Frame::sound.clear();
    AppServices::UseStore(nullptr);
    Log::RemoveListener(logListener);
}

void AppFixture::OpenSound(const std::vector<std::string>& banks) {
    // A failed ASSERT leaves only this helper; the calling test is marked failed but runs on.
    ASSERT_TRUE(sound.Open());
    sound.MakeMain();
    for (const std::string& bank : banks) {
        sound.LoadBank(bank, std::filesystem::path(TOLVO_SOURCE_DIR) / "assets");
    }
    Frame::sound = {[this] { sound.Update(); }};
}

void AppFixture::Write(const std::string& relativePath, const std::string& text) const {
    std::filesystem::path path = assets / relativePath;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the scene manager reads it.
    std::ofstream(path) << text;
}

void AppFixture::WriteScenes(const std::map<std::string, std::string>& scenes) {
    std::string index;
    for (const auto& [name, text] : scenes) {
        Write(name + ".scene.yaml", text);
        index += fmt::format("{0}: {0}.scene.yaml\n", name);
    }
    Write("scenes.yaml", index);
    ASSERT_TRUE(SceneManager::Get().RegisterScenes(assets.string(), "scenes.yaml"));
}

void AppFixture::Start(const std::string& scene) {
    ASSERT_TRUE(SceneManager::Get().LoadNow(scene));
}

// The store, the clock and the frame's animators stay, so saves made before the call are there for
// the next run.
void AppFixture::FreshRun() {
    SceneManager::Get().Reset();
    ClearSchedulers();
    SceneProbe::loads.clear();
    MenuProbe::shown.clear();
    problems.clear();
    infos.clear();
}

void AppFixture::Run(double seconds) {
    // Rounds to whole frames: 0.2 s is 12.8 frames and runs 13, while 0.005 s runs none.
    long frames = std::lround(seconds / frameSeconds);
    for (long i = 0; i < frames; ++i) {
        Frame::Run(frameSeconds, false, false);
    }
}

bool AppFixture::RunUntil(const std::function<bool()>& condition, double limit) {
    long frames = std::lround(limit / frameSeconds);
    for (long i = 0; i < frames && !condition(); ++i) {
        Frame::Run(frameSeconds, false, false);
    }
    // Asked once more because the last frame may have met the condition; it is called repeatedly,
    // so it should change nothing.
    return condition();
}

Scene& AppFixture::Active() const {
    return *SceneManager::Get().Active();
}

Node* AppFixture::Find(const std::string& path) const {
    for (Scene* scene : SceneManager::Get().Scenes()) {
        if (Node* node = scene ? scene->Find(path) : nullptr) {
            return node;
        }
    }
    return nullptr;
}

std::vector<std::string> AppFixture::Loads() const {
    std::vector<std::string> names;
    names.reserve(SceneProbe::loads.size());
    for (const auto& load : SceneProbe::loads) {
        names.push_back(load.scene);
    }
    return names;
}

std::string AppFixture::Problems() const {
    std::string text;
    for (const std::string& line : problems) {
        text += line + "\n";
    }
    return text;
}

// Both arguments are pasted in as text: sessionSettings continues the braces after logoImage and
// so starts with a comma, and extraNodes holds list entries indented by two spaces.
std::string LogoSceneNodes(const std::string& extraNodes, const std::string& sessionSettings) {
    return R"(nodes:
  - name: SessionManager
    SessionManager: {loadingCanvas: LoadingCanvas, backgroundImage: LoadingCanvas/Background,
                     logoImage: LoadingCanvas/Logo)" +
           sessionSettings + R"(}
  - name: LoadingCanvas
    Canvas: {sortingOrder: 100}
    children:
      - name: Background
        anchor: stretch
        Image: {color: "#fff4e600"}
      - name: Logo
        size: [640, 640]
        Image: {color: "#ffffff00"}
  - name: Probe
    SceneProbe: {}
)" + extraNodes;
}

std::string PlainScene(const std::string& extraNodes) {
    return R"(nodes:
  - name: Probe
    SceneProbe: {}
  - name: Ground
    at: [0, -2]
    children:
      - name: Tree
        at: [3, 1]
)" + extraNodes;
}

}  // namespace Tolvo::Tests
