#include "game/Game.h"

#include "app/AppServices.h"
#include "app/AppTypes.h"
#include "app/SessionManager.h"
#include "engine/audio/SoundDecoder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/SkeletonPlayer.h"
#include "engine/motion/StateMachine.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/EngineTypes.h"
#include "engine/platform/Frame.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Codec.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/TextLabel.h"
#include "engine/video/VideoPlayer.h"
#include "minigames/animalshop/AnimalShopTypes.h"
#include "minigames/boatshop/BoatShopTypes.h"
#include "minigames/carshop/CarShopTypes.h"
#include "minigames/hairdresser/HairdresserTypes.h"
#include "minigames/housebuilder/HouseBuilderTypes.h"
#include "minigames/kit/KitTypes.h"
#include "minigames/pizzaria/PizzariaTypes.h"
#include "minigames/plantnursery/PlantNurseryTypes.h"
#include "minigames/postoffice/PostOfficeTypes.h"
#include "minigames/theater/TheaterTypes.h"
#include "save/DataManager.h"
#include "town/TownTypes.h"

#include <cstdlib>
#include <set>

#include <malloc.h>

namespace Tolvo {

using namespace Engine;

Game::Game(GameOptions options) : options(std::move(options)) {}

Game::~Game() {
    SceneManager::Get().Reset();
    Frame::physics.clear();
    Frame::animators.clear();
    Frame::sound.clear();
    Frame::afterShown.clear();
    Sprites::Clear();
    SoundDecoder::Hold(false);
}

std::string Game::SystemCulture() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            std::string text = value;
            text = text.substr(0, text.find_first_of(".@"));
            if (text == "C" || text == "POSIX") {
                return "en-US";
            }
            for (char& c : text) {
                if (c == '_') {
                    c = '-';
                }
            }
            return text;
        }
    }
    return "en-US";
}

void Game::RegisterAllTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    RegisterEngineTypes();
    RegisterAppTypes();
    Map::RegisterTownTypes();
    Minigames::RegisterKitTypes();
    Minigames::CarShop::RegisterCarShopTypes();
    Minigames::BoatShop::RegisterBoatShopTypes();
    Minigames::Pizzaria::RegisterPizzariaTypes();
    Minigames::AnimalShop::RegisterAnimalShopTypes();
    Minigames::HouseBuilder::RegisterHouseBuilderTypes();
    Minigames::Hairdresser::RegisterHairdresserTypes();
    Minigames::PlantNursery::RegisterPlantNurseryTypes();
    Minigames::PostOffice::RegisterPostOfficeTypes();
    Minigames::Theater::RegisterTheaterTypes();
}

void Game::LoadSceneAssets(const std::string& file, const YAML::Node& header) {
    if (Renderer* renderer = Renderer::Get()) {
        renderer->ChooseScreenSize();
    }
    const std::string& root = SceneManager::Get().AssetRoot();
    std::set<std::string> named;
    if (YAML::Node atlases = header["atlases"]) {
        for (auto atlas : atlases) {
            named.insert(atlas.as<std::string>());
        }
    }
    // The first scene's nodes stay for the whole run (the loading screen), and so do its pictures;
    // every other scene's pictures go when a scene that does not name them comes.
    const bool firstScene = keptAtlases.empty();
    if (firstScene) {
        keptAtlases = named;
    }
    // An atlas that this scene does not name goes; a kept one keeps its sprites but not its pictures,
    // which would otherwise stay beside the new scene's until they had gone undrawn for a while. One
    // that the scene before named too keeps its sprites, and its pictures are read again as this
    // scene draws them, at the scale it draws them: a shop's sharp page of the characters would
    // otherwise stand in for the town's smaller one for as long as the town is shown.
    for (const std::string& loaded : Sprites::LoadedAtlases()) {
        const bool isNamed = named.count(loaded) != 0;
        const bool isKept = keptAtlases.count(loaded) != 0;
        if (isNamed && isKept) {
            continue;
        }
        if (isNamed || isKept) {
            Sprites::ReleasePages(loaded);
        } else {
            Sprites::UnloadAtlas(loaded);
        }
    }
    for (const std::string& atlas : named) {
        Sprites::LoadAtlas(root, atlas);
    }
    // The graphics driver frees the pictures let go only when it next draws: that is done now, before
    // the new scene reads its own, so that the two are never held at once.
    Renderer* renderer = Renderer::Get();
    if (renderer && !firstScene) {
        renderer->LetGoOfDrawnTextures();
    }
    for (auto& bank : sceneBanks) {
        sound.UnloadBank(bank);
    }
    sceneBanks.clear();
    if (YAML::Node banks = header["sounds"]) {
        for (auto bank : banks) {
            std::string path = bank.as<std::string>();
            sound.LoadBank(path, root);
            sceneBanks.push_back(path);
        }
    }
    (void)file;
}

bool Game::Start(std::string& problem) {
    Log::SetPrintLevel(LogLevel::Warning);
    Random::Seed(options.seed);
    RegisterAllTypes();
    app = std::make_unique<App>(options.app);
    if (!app->Open(problem)) {
        return false;
    }
    const std::string& root = app->AssetRoot();

    // Nothing is decoded in the background before the first picture is on screen; a sound wanted
    // before is decoded when it is wanted.
    SoundDecoder::Hold(true);
    sound.Open();
    sound.MakeMain();
    SoundName::exists = [this](const std::string& name) {
        return sound.HasGroup(name) || sound.HasPlaylist(name);
    };
    if (std::filesystem::exists(root + "/app/sounds.yaml")) {
        sound.LoadBank("app/sounds.yaml", root);
    }

    StoreFolders folders =
        options.saves.empty() ? StoreFolders::FromEnvironment() : StoreFolders::FromRoot(options.saves);
    store = std::make_shared<SaveStore>(folders, options.saveFiles);
    AppServices::UseStore(store);
    DataManager::Use(store, [](const std::string& message) {
        if (SessionManager* session = SessionManager::Instance()) {
            session->SetIOErrorMessage(message);
        }
    });

    culture = options.culture.empty() ? SystemCulture() : options.culture;
    TextLabel::SetLanguage(culture);

    SceneManager& scenes = SceneManager::Get();
    if (!scenes.RegisterScenes(root, "scenes.yaml")) {
        problem = "Tolvo cannot read its list of scenes.";
        return false;
    }
    scenes.beforeBuild = [this](const std::string& file, const YAML::Node& header) {
        LoadSceneAssets(file, header);
    };
    // What the scene that went had made is given back to the system before the next one is built,
    // so that the heap does not keep the high mark of the fullest scene for the rest of the run.
    scenes.afterUnload = [] { malloc_trim(0); };

    Frame::physics = {[](float seconds) { Physics2D::Step(seconds); }};
    Frame::animators = {[] { SkeletonPlayer::UpdateAll(); }, [] { StateMachine::UpdateAll(); },
                        [] { VideoPlayer::UpdateAll(); }};
    // The sounds begin to be decoded in the background with the second frame, once the first is shown.
    Frame::sound = {[this, framesRun = 0]() mutable {
        if (++framesRun == 2) {
            SoundDecoder::Hold(false);
        }
        sound.Update();
    }};
    // The first text of each script is slow to lay out: warm them one a
    // frame once the first frame is on screen.
    // A sharper page that a drawing asked for is read one a frame; pages nothing drew for a while go.
    Frame::afterShown = {[warming = true]() mutable {
                             if (warming) {
                                 warming = TextLabel::Renderer().WarmStep(TextLabel::Language());
                             }
                         },
                         [] {
                             Sprites::LoadWaitingPage();
                             Sprites::EndDrawnFrame();
                         }};

    std::string first = options.firstScene.empty() ? std::string("Logo") : options.firstScene;
    if (!scenes.LoadNow(first)) {
        problem = "Tolvo cannot open its first scene (" + first + ").";
        return false;
    }
    return true;
}

void Game::Run() {
    app->RunLoop();
}

}  // namespace Tolvo
