#pragma once

#include "engine/core/Log.h"
#include "save/DataManager.h"
#include "tests/engine/store/FailingFileSystem.h"
#include "tests/engine/store/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Tolvo {

/// A save service on a fresh folder, with the messages it hands over and the warnings and errors it logs.
class SaveFixture : public ::testing::Test {
protected:
    SaveFixture() {
        DataManager::Use(store, [this](const std::string& message) { messages.push_back(message); });
        listener = Engine::Log::AddListener([this](Engine::LogLevel level, std::string_view text) {
            if (level != Engine::LogLevel::Info) {
                logged.emplace_back(text);
            }
        });
    }
    ~SaveFixture() override { Engine::Log::RemoveListener(listener); }

    /// Starts the service afresh on the same folder, as a new run of the game would.
    void Restart() {
        DataManager::Use(store, [this](const std::string& message) { messages.push_back(message); });
    }

    /// Keeps the saves as they are now in `kept`, then runs the make from them in a new run of the
    /// game and returns its file operations, so that each can be made to fail or to die in turn.
    std::vector<std::string> OperationsOf(const std::function<void()>& make,
                                          const Engine::TemporaryFolder& kept) {
        std::filesystem::copy(folder.path, kept.path, everything);
        StartRunBeforeMake();
        disk->FailAt(0, Engine::FailingFileSystem::Mode::Once);
        make();
        return disk->operations;
    }
    /// Puts the kept saves back and starts a new run of the game, ready for the make.
    void StartFrom(const Engine::TemporaryFolder& kept) {
        std::filesystem::remove_all(folder.path);
        std::filesystem::copy(kept.path, folder.path, everything);
        StartRunBeforeMake();
    }

    std::filesystem::path PathOf(const std::string& file) const { return store->PathOf(file); }
    std::string Bytes(const std::string& file) const {
        return Engine::TemporaryFolder::ReadBytes(PathOf(file));
    }
    void Put(const std::string& file, const std::string& bytes) const {
        Engine::TemporaryFolder::WriteBytes(PathOf(file), bytes);
    }
    bool Exists(const std::string& file) const { return std::filesystem::exists(PathOf(file)); }

    void ExpectQuiet() const {
        EXPECT_TRUE(messages.empty()) << messages.front();
        EXPECT_TRUE(logged.empty()) << logged.front();
    }
    void ExpectOnlyReadMessages() const {
        EXPECT_FALSE(messages.empty());
        for (const std::string& message : messages) {
            EXPECT_EQ(message, SaveMessages::cantRead);
        }
    }

    static constexpr auto everything =
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;

    /// A new run whose service has read its counters, as it does on first use, before a make.
    void StartRunBeforeMake() {
        Restart();
        DataManager::carShopData();
    }

    Engine::TemporaryFolder folder;
    std::shared_ptr<Engine::FailingFileSystem> disk = std::make_shared<Engine::FailingFileSystem>();
    std::shared_ptr<Engine::SaveStore> store =
        std::make_shared<Engine::SaveStore>(Engine::StoreFolders::FromRoot(folder.path), disk);
    std::vector<std::string> messages;
    std::vector<std::string> logged;
    int listener = 0;
};

}  // namespace Tolvo
