// The routines of one engine: started on a host component, resumed by the frame loop when their wait
// is over, and ended with their host or with the object whose member they run.
#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;

class RoutineScheduler {
public:
    // Where the frame loop stands, for starting and resuming.
    struct Clock {
        int Frame = 0;
        double Time = 0;
        double UnscaledTime = 0;
    };

    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the body up to its first wait inside this call. Returns the routine's id, 0 for none.
    uint64_t Start(Component& host, Routine routine, const Clock& clock);
    // Safe from inside the routine itself (it ends at its next wait) and from other routines.
    void Stop(uint64_t id);
    // Every routine hosted by this component; with members, also those running a member of it
    // elsewhere (the component is dying).
    void StopAll(const Component& component, bool members);
    bool IsRunning(uint64_t id) const;
    // Resumes the routines whose wait is over: the end-of-frame ones, or all the others.
    void ResumeDue(const Clock& clock, bool endOfFrame);
    // Ends every routine at once (the engine is shutting down).
    void Clear();
    // Records and list room for this many routines at once, so that starts up to that many allocate
    // nothing (their frames come from the routine frame pool).
    void Reserve(size_t count);
    // Records ever made, running or kept for later starts.
    size_t RecordCount() const { return routines_.size() + spare_.size(); }

private:
    struct Record {
        uint64_t Id = 0;
        Routine::Handle Frame;
        Handle<Component> Host;
        int QueuedFrame = 0;
        bool Running = false;
        bool Stopped = false;
    };

    // Both the host and the object the routine belongs to are alive.
    static bool Alive(const Record& r);
    void Resume(Record& r, const Clock& clock);
    void Finish(Record& r);

    // A running routine by id; none once it ended.
    Record* Find(uint64_t id) const;

    std::vector<std::unique_ptr<Record>> routines_;
    std::vector<std::unique_ptr<Record>> spare_;
    uint64_t nextId_ = 1;
};

} // namespace engine
