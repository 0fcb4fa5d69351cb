/*
 * Schedules coroutines and named handler calls on behalf of components, each kept in its own
 * static list. Suspending a routine writes a WaitState into its promise; ResumeDue and
 * ResumeEndOfFrame read that state and pass the routines whose turn has come to Resume, which runs
 * them to the next wait, logs a thrown error and frees finished frames. Delayed calls wait for a
 * clock time and then reach their owner by handler name. Owners are held as links, so work for a
 * component that is gone is dropped when its turn comes.
 */
#include "engine/scene/Routines.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Types.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Tolvo::Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) {
            handle.destroy();
        }
        handle = other.handle;
        // Leaves one owner for the coroutine frame; with two, both destructors would destroy it.
        other.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

void WaitSeconds::await_suspend(Routine::Handle handle) const noexcept {
    // Stores a deadline instead of a duration: a wait of 1.5 begun at 10.0 is due at 11.5.
    handle.promise().wait = {WaitState::Kind::Seconds, Clock::Now() + seconds};
}

void WaitFrame::await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().wait = {WaitState::Kind::Frame, 0, Clock::FrameCount()};
}

void WaitEndOfFrame::await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().wait = {WaitState::Kind::EndOfFrame};
}

void WaitUntilDone::await_suspend(Routine::Handle handle) const noexcept {
    WaitState wait;
    wait.kind = WaitState::Kind::Entry;
    wait.entryId = id;
    wait.entryDone = isDone;
    handle.promise().wait = wait;
}

namespace {

// Owns the coroutine frame through the raw handle, so it has to go through Finish to be freed. The
// resuming flag is set while the routine's body is on the call stack.
struct Record {
    Ref<Component> owner;
    std::string name;
    Routine::Handle handle;
    bool resuming = false;
    bool stopped = false;
};

std::vector<std::shared_ptr<Record>>& All() {
    static std::vector<std::shared_ptr<Record>> records;
    return records;
}

// Must not run while the coroutine is executing, because only a suspended coroutine may be
// destroyed. A repeated call finds an empty handle and does nothing more.
void Finish(Record& record) {
    if (record.handle) {
        record.handle.destroy();
        record.handle = {};
    }
    record.stopped = true;
}

void Sweep() {
    auto& all = All();
    // A record stopped in the middle of its own run stays listed until Resume has returned and
    // freed its frame.
    all.erase(std::remove_if(all.begin(), all.end(), [](auto& r) { return r->stopped && !r->resuming; }),
              all.end());
}

void Resume(Record& record) {
    if (record.stopped || !record.handle) {
        return;
    }
    Component* owner = record.owner.Get();
    if (!owner) {
        Finish(record);
        return;
    }
    record.resuming = true;
    // Forgets the wait that just ended, so the state read later comes from the next co_await and
    // not from the last one.
    record.handle.promise().wait = {};
    record.handle.resume();
    record.resuming = false;
    // The promise can still be read after the body has ended, because final_suspend suspends and
    // so keeps the frame until Finish destroys it.
    auto& promise = record.handle.promise();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& error) {
            const char* typeName = owner->GetType() ? owner->GetType()->name.c_str() : "component";
            Log::Error("{} {}.{}: {}", owner->GetNode().Path(), typeName, record.name, error.what());
        } catch (...) {
            Log::Error("{} routine {} failed", owner->GetNode().Path(), record.name);
        }
        Finish(record);
        return;
    }
    // Covers both a routine that ran to its end and one that was stopped from inside its own run,
    // where Stop could only set the flag.
    if (record.stopped || record.handle.done()) {
        Finish(record);
    }
}

bool IsDue(const WaitState& wait) {
    switch (wait.kind) {
        case WaitState::Kind::None:
            return true;
        case WaitState::Kind::Seconds:
            // The small tolerance absorbs rounding: adding 0.1 ten times gives 0.9999999999999999,
            // which still counts as having reached 1.0.
            return Clock::Now() >= wait.until - 1e-9;
        case WaitState::Kind::Frame:
            // A routine that suspended in frame 10 is not due again in frame 10, however often
            // this is asked, but is due in frame 11.
            return Clock::FrameCount() > wait.frame;
        case WaitState::Kind::Entry:
            return wait.entryDone && wait.entryDone(wait.entryId);
        // ResumeEndOfFrame picks these up by kind, so the ordinary routine step has to pass them
        // over.
        case WaitState::Kind::EndOfFrame:
        case WaitState::Kind::Stopped:
            return false;
    }
    return false;
}

}  // namespace

void Routines::Start(Component& owner, std::string_view name, Routine routine) {
    auto record = std::make_shared<Record>();
    record->owner = Ref<Component>(owner);
    record->name = std::string(name);
    record->handle = routine.Release();
    if (!record->handle) {
        return;
    }
    // Listed before its first run, so the routine can already be found by name, and stopped, from
    // its own opening steps.
    All().push_back(record);
    Resume(*record);
    Sweep();
}

void Routines::Stop(Component& owner, std::string_view name) {
    for (auto& record : All()) {
        // Once an owner is gone its link yields nullptr, which cannot equal the address of a live
        // component.
        if (!record->stopped && record->owner.Get() == &owner && record->name == name) {
            if (record->resuming) {
                record->stopped = true;  // destroyed when it next suspends
            } else {
                Finish(*record);
            }
        }
    }
    Sweep();
}

void Routines::StopAll(Component& owner) {
    for (auto& record : All()) {
        if (!record->stopped && record->owner.Get() == &owner) {
            if (record->resuming) {
                record->stopped = true;
            } else {
                Finish(*record);
            }
        }
    }
    Sweep();
}

bool Routines::IsRunning(const Component& owner, std::string_view name) {
    for (auto& record : All()) {
        if (!record->stopped && record->owner.Get() == &owner && record->name == name) {
            return true;
        }
    }
    return false;
}

void Routines::ResumeDue() {
    // Walks a copy because a resumed routine may start others, and growing the list would
    // invalidate the iteration. The shared pointers keep swept records alive meanwhile, and
    // routines started during the walk are not visited by it.
    auto snapshot = All();
    for (auto& record : snapshot) {
        // Checked at each turn, since a routine resumed earlier in this walk may have stopped this
        // one.
        if (!record->stopped && record->handle && IsDue(record->handle.promise().wait)) {
            Resume(*record);
        }
    }
    Sweep();
}

void Routines::ResumeEndOfFrame() {
    auto snapshot = All();
    for (auto& record : snapshot) {
        if (!record->stopped && record->handle &&
            record->handle.promise().wait.kind == WaitState::Kind::EndOfFrame) {
            Resume(*record);
        }
    }
    Sweep();
}

void Routines::Clear() {
    for (auto& record : All()) {
        if (!record->resuming) {
            Finish(*record);
        }
    }
    All().clear();
}

int Routines::Count() {
    int count = 0;
    for (auto& record : All()) {
        count += record->stopped ? 0 : 1;
    }
    return count;
}

// --- Delayed calls --------------------------------------------------------

namespace {

struct Call {
    Ref<Component> owner;
    std::string handler;
    double due = 0;
    long order = 0;
    bool cancelled = false;
};

std::vector<Call>& Calls() {
    static std::vector<Call> calls;
    return calls;
}

long nextOrder = 0;

}  // namespace

void DelayedCalls::Add(Component& owner, std::string_view handler, double delaySeconds) {
    Calls().push_back(
        {Ref<Component>(owner), std::string(handler), Clock::Now() + delaySeconds, nextOrder++});
}

void DelayedCalls::Cancel(Component& owner, std::string_view handler) {
    for (auto& call : Calls()) {
        if (call.owner.Get() == &owner && call.handler == handler) {
            // Only flags the entry, which leaves the list's layout alone; RunDue erases it later.
            call.cancelled = true;
        }
    }
}

void DelayedCalls::CancelAll(Component& owner) {
    for (auto& call : Calls()) {
        if (call.owner.Get() == &owner) {
            call.cancelled = true;
        }
    }
}

bool DelayedCalls::IsPending(const Component& owner, std::string_view handler) {
    for (auto& call : Calls()) {
        if (!call.cancelled && call.owner.Get() == &owner && call.handler == handler) {
            return true;
        }
    }
    return false;
}

void DelayedCalls::RunDue() {
    auto& calls = Calls();
    std::vector<Call> due;
    for (auto& call : calls) {
        if (!call.cancelled && Clock::Now() >= call.due - 1e-9) {
            // Due calls are copied out and erased from the list before any handler runs, so a
            // handler may add new calls freely. Even one added with zero delay waits for the next
            // RunDue.
            due.push_back(call);
            call.cancelled = true;
        }
    }
    calls.erase(std::remove_if(calls.begin(), calls.end(), [](auto& c) { return c.cancelled; }), calls.end());
    // Earlier deadlines go first and ties keep the order of adding: with both due at 2.0, order 4
    // runs before order 7.
    std::sort(due.begin(), due.end(),
              [](auto& a, auto& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (auto& call : due) {
        // A delayed call reaches a component whose node is inactive as well.
        if (Component* owner = call.owner.Get()) {
            owner->CallHandler(call.handler);
        }
    }
}

void DelayedCalls::Clear() {
    Calls().clear();
}

}  // namespace Tolvo::Engine
