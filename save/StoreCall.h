#pragma once

#include "engine/store/SaveStore.h"
#include "engine/store/StoreFormatError.h"
#include "engine/store/StoreIOError.h"
#include "engine/store/StorePermissionError.h"
#include "save/SaveMessages.h"

#include <functional>
#include <memory>
#include <string>

namespace Tolvo {

/// How the save service reaches the store: which store it is, where failures go, and the two guards
/// that turn a failure of the store into the one message the player sees. Nothing that a guard
/// catches leaves it; anything else (say, memory running out) is not the store's and goes on up.
class StoreCall {
public:
    /// Receives each message for the player; the app hands over `SessionManager.SetIOErrorMessage`.
    using ErrorSink = std::function<void(const std::string& message)>;

    /// The store and the sink from now on. Without a store, the user's own folders are used; without
    /// a sink, messages are logged as errors.
    static void Use(std::shared_ptr<Engine::SaveStore> store, ErrorSink sink);
    static Engine::SaveStore& Store();
    static void HandOver(const std::string& message);

    /// Runs reads of the store; any failure hands over the read message. True when all went well.
    template <class Reads>
    static bool Read(Reads&& reads) {
        try {
            reads(Store());
            return true;
        } catch (const Engine::StoreError& error) {
            Failed(error, SaveMessages::cantRead);
        }
        return false;
    }

    /// Runs writes to the store; a failing device hands over the input-output or the permission
    /// message, and a file that cannot be read (and so is left as it is) the read message.
    template <class Writes>
    static bool Write(Writes&& writes) {
        try {
            writes(Store());
            return true;
        } catch (const Engine::StorePermissionError& error) {
            Failed(error, SaveMessages::permission);
        } catch (const Engine::StoreIOError& error) {
            Failed(error, SaveMessages::inputOutput);
        } catch (const Engine::StoreFormatError& error) {
            Failed(error, SaveMessages::cantRead);
        }
        return false;
    }

private:
    static void Failed(const Engine::StoreError& error, const char* message);
};

}  // namespace Tolvo
