// The engine system that owns every tween: a pool of records updated once per frame after the
// delayed calls, on scaled or unscaled time. Callbacks may kill or create tweens at any point.
#pragma once

#include "engine/scene/EngineSystem.h"
#include "engine/tween/TweenRecord.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class TweenManager : public EngineSystem {
public:
    // The current engine's manager, created on first use.
    static TweenManager& Instance();
    // The current engine's manager when one exists (queries do not create it).
    static TweenManager* ExistingInstance();

    ~TweenManager() override;

    void AfterUpdate() override;
    void OnShutdown() override;
    // Tweens die with their owner, while its memory is still there for their kill callbacks.
    void OnComponentDestroyed(Component& component) override;
    void OnObjectDestroyed(GameObject& object) override;

    // A fresh record; it plays from the next update. Returns its index; the serial is in the record.
    uint32_t Create(TweenKind kind);
    // The live record for a handle's index and serial, or nullptr.
    TweenRecord* Resolve(uint32_t index, uint32_t serial);
    TweenRecord& At(uint32_t index) { return *records_[index]; }

    void SetTarget(TweenRecord& r, const Object* target);

    // Control of one record.
    void Kill(TweenRecord& r, bool complete);
    void Complete(TweenRecord& r);
    void Restart(TweenRecord& r, bool includeDelay);
    // Plays from the set end value to the present one; the start is applied at once.
    void From(TweenRecord& r, bool relative);

    // Sequence building. False (and a logged error) when the child cannot be nested there.
    // Whether items may still be added: a sequence that has not started and is not nested.
    bool AcceptsItems(const TweenRecord& sequence, std::string_view what) const;
    bool Insert(TweenRecord& sequence, double time, uint32_t child);
    void InsertCallback(TweenRecord& sequence, double time, std::function<void()> callback);
    void PrependInterval(TweenRecord& sequence, double interval);

    // Lookups over top-level tweens. Kill functions return how many tweens they killed.
    int KillById(std::string_view id, bool complete);
    int KillById(int id, bool complete);
    int KillByTarget(const Object& target, bool complete);
    int KillAll(bool complete);
    bool IsTweening(std::string_view id) const;
    bool IsTweening(int id) const;
    bool IsTweeningTarget(const Object& target) const;
    // Live top-level tweens (sequences count once).
    int ActiveCount() const;
    // Records ever made; the pool never shrinks.
    size_t PoolSize() const { return records_.size(); }
    // Makes free records (and list room) up to this many, so that this many tweens and sequence items
    // alive at once allocate nothing.
    void Reserve(size_t count);

    // Full length: delay plus every loop (one loop for an endless tween).
    static double Length(const TweenRecord& r);

private:
    class Reentry;
    friend class Reentry;

    bool IsLiveTopLevel(const TweenRecord& r) const;
    bool MatchesTarget(const TweenRecord& r, uint32_t slot, uint32_t generation) const;
    template <typename Pred> int KillWhere(Pred pred, bool complete);
    void KillOwnedBy(const Object& dying);
    void Unindex(const TweenRecord& r);
    uint32_t& NextLink(uint32_t link);
    uint32_t& PrevLink(uint32_t link);
    void Link(uint32_t slot, uint32_t link);
    void Unlink(uint32_t slot, uint32_t link);

    // Moves a record to a time (delay included). False when it died or restarted during the call.
    bool Goto(TweenRecord& r, double time, bool fire);
    // Which loop a played time falls in and how far into it; counts zero-length endless loops.
    struct LoopPosition {
        int64_t Loop = 0;
        double Local = 0;
        bool Complete = false;
        bool ZeroLengthLoop = false;
    };
    static LoopPosition Locate(TweenRecord& r, double played, bool fire);
    bool GotoTweener(TweenRecord& r, double time, bool fire);
    bool GotoSequence(TweenRecord& r, double time, bool fire);
    bool RenderItems(TweenRecord& seq, double localTime, bool fire);
    void RewindItems(TweenRecord& seq);
    // Runs one callback of a record. False when the record died or restarted during the call.
    bool Invoke(TweenRecord& r, TweenCallbackSlot slot);
    bool Alive(const TweenRecord& r, uint32_t serial) const {
        return r.Serial == serial && r.Live && !r.Killed;
    }
    TweenRecord& Root(TweenRecord& r);
    void MarkKilled(TweenRecord& r);
    void Release(uint32_t index);
    void FlushReleases();
    // A new record with the room every slot keeps.
    void AddRecord();

    std::vector<std::unique_ptr<TweenRecord>> records_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> pendingRelease_;
    std::vector<std::pair<uint32_t, uint32_t>>
        active_; // index and serial of top-level tweens, in creation order
    // Records by the registry slot of their target and of the target's object: the first link of each
    // slot's list, threaded through the records (a link is index * 2, plus 1 for the owner's list), so
    // setting a target allocates nothing once the slot table covers the registry.
    std::vector<uint32_t> byOwner_;
    std::vector<uint32_t> killScratch_; // KillOwnedBy's snapshot, shared by nested calls
    int depth_ = 0;
    bool shuttingDown_ = false;
};

} // namespace engine
