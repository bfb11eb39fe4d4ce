/*
 * Runs coroutines in steps, each tracked by a record that pairs its frame with a host component.
 * Start resumes a new routine at once, and ResumeDue goes through the list, ends routines whose
 * objects died and resumes those whose wait is over. A null frame marks a record as ended. Such
 * records stay in the list until the end-of-frame pass moves them to the spare list, so that
 * routines can stop each other while the list is being walked.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/scene/Component.h"

#include <algorithm>

namespace engine {
namespace {
// Slack for time sums that land just short: a wait due at 2.5 is over at 2.4999999995.
constexpr double TimeEpsilon = 1e-9;
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

bool RoutineScheduler::Alive(const Record& r) {
    const auto& promise = r.Frame.promise();
    return r.Host.IsAlive() && (promise.SelfSlot == ObjectRegistry::EmptySlot ||
                                ObjectRegistry::IsAlive(promise.SelfSlot, promise.SelfGeneration));
}

uint64_t RoutineScheduler::Start(Component& host, Routine routine, const Clock& clock) {
    Routine::Handle frame = routine.Release();
    if (!frame) return 0;
    std::unique_ptr<Record> record;
    if (spare_.empty()) {
        record = std::make_unique<Record>();
    } else {
        record = std::move(spare_.back());
        spare_.pop_back();
        *record = Record{};
    }
    record->Id = nextId_++;
    record->Frame = frame;
    record->Host = Handle<Component>(&host);
    // The reference outlives the move: the record is on the heap, so it stays put when the body
    // starts other routines and routines_ grows.
    Record& r = *record;
    routines_.push_back(std::move(record));
    const uint64_t id = r.Id;
    Resume(r, clock);
    return id;
}

void RoutineScheduler::Resume(Record& r, const Clock& clock) {
    if (!Alive(r)) {
        Finish(r);
        return;
    }
    // Drops the old wait first; a body that suspends without setting a new one is left at None,
    // which is due in the next frame.
    r.Frame.promise().Wait = {};
    // While Running is set, Stop only flags the record, since a frame must not be destroyed while
    // its body executes.
    r.Running = true;
    r.Frame.resume();
    r.Running = false;
    if (r.Frame.done() || r.Stopped)
        Finish(r);
    else
        r.QueuedFrame = clock.Frame;
}

void RoutineScheduler::Finish(Record& r) {
    if (!r.Frame) return;
    r.Frame.destroy();
    r.Frame = {};
}

RoutineScheduler::Record* RoutineScheduler::Find(uint64_t id) const {
    // Records are appended as they start, so the list runs in order of id.
    auto it = std::lower_bound(routines_.begin(), routines_.end(), id,
                               [](const std::unique_ptr<Record>& r, uint64_t key) { return r->Id < key; });
    return it != routines_.end() && (*it)->Id == id && (*it)->Frame ? it->get() : nullptr;
}

void RoutineScheduler::Stop(uint64_t id) {
    Record* found = Find(id);
    if (!found) return;
    Record& r = *found;
    if (r.Running)
        r.Stopped = true; // finished once it next suspends
    else
        Finish(r);
}

// Matches by slot and generation, so routines of an earlier object in the same slot are left
// alone.
void RoutineScheduler::StopAll(const Component& component, bool members) {
    const uint32_t slot = component.RegistrySlot(), generation = component.RegistryGeneration();
    for (size_t i = 0; i < routines_.size(); ++i) {
        Record& r = *routines_[i];
        if (!r.Frame) continue;
        const auto& promise = r.Frame.promise();
        const bool hosted = r.Host.Slot() == slot && r.Host.Generation() == generation;
        const bool member = members && promise.SelfSlot == slot && promise.SelfGeneration == generation;
        if (hosted || member) Stop(r.Id);
    }
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    const Record* r = Find(id);
    // A routine stopped while executing reads as ended at once, though its frame lives until it
    // suspends.
    return r && !r->Stopped;
}

void RoutineScheduler::ResumeDue(const Clock& clock, bool endOfFrame) {
    for (size_t i = 0; i < routines_.size(); ++i) {
        Record& r = *routines_[i];
        if (!r.Frame || r.Running) continue;
        // A routine whose object died is not even asked its wait condition: that may read the object.
        if (!Alive(r)) {
            Finish(r);
            continue;
        }
        const WaitRequest& w = r.Frame.promise().Wait;
        bool due = false;
        // End-of-frame waits are due in the end-of-frame pass alone. The others also need a later
        // frame than the one they were queued in, so WaitSeconds(0) queued in frame 7 resumes in
        // frame 8 at the earliest.
        if (endOfFrame) {
            due = w.Kind == WaitKind::EndOfFrame;
        } else if (w.Kind != WaitKind::EndOfFrame && clock.Frame > r.QueuedFrame) {
            switch (w.Kind) {
            case WaitKind::None:
            case WaitKind::Frame:
                due = true;
                break;
            case WaitKind::ScaledSeconds:
                due = clock.Time + TimeEpsilon >= w.ResumeAt;
                break;
            case WaitKind::UnscaledSeconds:
                due = clock.UnscaledTime + TimeEpsilon >= w.ResumeAt;
                break;
            case WaitKind::Until:
                // The condition may stop this routine (or destroy its host): the frame that holds
                // the condition stays until the test has returned.
                r.Running = true;
                due = !w.Condition || w.Condition();
                r.Running = false;
                if (r.Stopped) {
                    Finish(r);
                    continue;
                }
                break;
            case WaitKind::EndOfFrame:
                break;
            }
        }
        if (due) Resume(r, clock);
    }
    if (!endOfFrame) return;
    // Ended records are kept for the next starts.
    size_t kept = 0;
    // Live records move to the front in their old order, which Find's binary search by id relies
    // on. With live 1, ended 2 and live 3, the swap gives 1, 3, 2, and only 2 goes to spare_.
    for (size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i]->Frame)
            std::swap(routines_[kept++], routines_[i]);
    }
    for (size_t i = kept; i < routines_.size(); ++i)
        spare_.push_back(std::move(routines_[i]));
    routines_.resize(kept);
}

// The count covers listed and spare records together: with 10 made, Reserve(64) adds 54.
void RoutineScheduler::Reserve(size_t count) {
    routines_.reserve(count);
    spare_.reserve(count);
    for (size_t made = RecordCount(); made < count; ++made)
        spare_.push_back(std::make_unique<Record>());
}

void RoutineScheduler::Clear() {
    for (auto& r : routines_)
        if (r->Frame) {
            r->Frame.destroy();
            r->Frame = {};
        }
    routines_.clear();
}

} // namespace engine
