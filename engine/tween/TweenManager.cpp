/*
 * Owns the tween records, advances them once per update and releases them when they die. Records
 * live in reusable slots named by index and serial; a pass over the active list moves each
 * top-level tween to its new time, and a sequence moves its children in turn. User callbacks can
 * kill, restart or create tweens at almost any step, so code that calls them compares serial and
 * epoch afterwards and stops when the tween is gone or restarted. Killing only marks a record and
 * queues it; the slot is recycled when the outermost Reentry guard ends, so references held
 * further up the stack stay valid. Lists per registry slot link each record to its target and
 * owner, so a dying object finds its tweens without a full search.
 */
#include "engine/tween/TweenManager.h"

#include "engine/tween/TweenApplier.h"
#include "engine/tween/TweenName.h"

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A ninth item makes the vector grow; Release then keeps the larger storage for the slot.
constexpr size_t SlotItems = 8;

uint32_t NextSerial() {
    static uint32_t serial = 0;
    // After 4294967295 the first increment wraps to 0, the mark of an empty handle, so a second
    // one moves on to 1.
    if (++serial == 0) ++serial;
    return serial;
}

// Loops count from 0, so with Yoyo the odd ones run backward.
bool IsOdd(int64_t loop) {
    return (loop & 1) != 0;
}

} // namespace

// Marks a stretch of code that holds record references while callbacks may run. Guards nest
// through a shared depth count, and only the end of the outermost one recycles killed records.
class TweenManager::Reentry {
public:
    explicit Reentry(TweenManager& m) : m_(m) { ++m_.depth_; }
    ~Reentry() {
        if (--m_.depth_ == 0) m_.FlushReleases();
    }
    // A copy would lower the depth a second time without having raised it, and release records too
    // early.
    Reentry(const Reentry&) = delete;
    Reentry& operator=(const Reentry&) = delete;

private:
    TweenManager& m_;
};

TweenManager& TweenManager::Instance() {
    return Engine::Instance().GetOrAddSystem<TweenManager>();
}

TweenManager* TweenManager::ExistingInstance() {
    return Engine::HasInstance() ? Engine::Instance().FindSystem<TweenManager>() : nullptr;
}

TweenManager::~TweenManager() = default;

// Takes the most recently freed slot, or adds one. The fresh serial is what separates the new
// tween from handles and active list entries that still carry the old one.
uint32_t TweenManager::Create(TweenKind kind) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(records_.size());
        AddRecord();
    }
    TweenRecord& r = *records_[index];
    r.Index = index;
    r.Serial = NextSerial();
    r.Live = true;
    r.Kind = kind;
    active_.emplace_back(index, r.Serial);
    return index;
}

void TweenManager::AddRecord() {
    records_.push_back(std::make_unique<TweenRecord>());
    // Room that the slot keeps for every later tween: a stack-made id and a short sequence then never
    // allocate.
    records_.back()->StringId.reserve(TweenName::Capacity);
    records_.back()->Items.reserve(SlotItems);
}

void TweenManager::Reserve(size_t count) {
    records_.reserve(count);
    free_.reserve(count);
    pendingRelease_.reserve(count);
    active_.reserve(count);
    killScratch_.reserve(count);
    // Taken last first: the new records go out in the order of their indices, after the free ones.
    const size_t first = records_.size();
    while (records_.size() < count)
        AddRecord();
    const size_t made = records_.size() - first;
    // Create takes from the back, so the new indices go in front in falling order. Growing from 2
    // records to 5 puts 4, 3, 2 before the slots already free; those are used up first, then 2, 3
    // and 4.
    free_.insert(free_.begin(), made, 0);
    for (size_t k = 0; k < made; ++k)
        free_[k] = static_cast<uint32_t>(records_.size() - 1 - k);
}

TweenRecord* TweenManager::Resolve(uint32_t index, uint32_t serial) {
    if (index >= records_.size()) return nullptr;
    TweenRecord& r = *records_[index];
    return Alive(r, serial) ? &r : nullptr;
}

// Links the record under its target and also under the GameObject that owns a component or
// transform, so the death of either one finds the tween.
void TweenManager::SetTarget(TweenRecord& r, const Object* target) {
    // Must come before the slots are overwritten, because they tell which lists the record is in.
    Unindex(r);
    r.TargetSlot = r.OwnerSlot = ObjectRegistry::EmptySlot;
    r.TargetGeneration = r.OwnerGeneration = 0;
    // With no live target the record stays in no list, and Unindex sees that from the empty target
    // slot.
    if (!target || !target->IsAlive()) return;
    r.TargetSlot = target->RegistrySlot();
    r.TargetGeneration = target->RegistryGeneration();
    const GameObject* owner = dynamic_cast<const GameObject*>(target);
    if (!owner) {
        if (auto* t = dynamic_cast<const Transform*>(target))
            owner = &t->GetGameObject();
        else if (auto* c = dynamic_cast<const Component*>(target))
            owner = &c->GetGameObject();
    }
    if (owner) {
        r.OwnerSlot = owner->RegistrySlot();
        r.OwnerGeneration = owner->RegistryGeneration();
    }
    // Each record has two link numbers, even for the target and odd for the owner: record 7 uses
    // 14 and 15. When the target is itself the GameObject both slots are equal, and the single
    // target link keeps the record from appearing twice in one list.
    Link(r.TargetSlot, r.Index * 2);
    if (r.OwnerSlot != ObjectRegistry::EmptySlot && r.OwnerSlot != r.TargetSlot) Link(r.OwnerSlot, r.Index * 2 + 1);
}

// Undoes that numbering: link 15 is record 7 and, being odd, its owner side.
uint32_t& TweenManager::NextLink(uint32_t link) {
    TweenRecord& r = *records_[link / 2];
    return link % 2 ? r.OwnerNext : r.TargetNext;
}

uint32_t& TweenManager::PrevLink(uint32_t link) {
    TweenRecord& r = *records_[link / 2];
    return link % 2 ? r.OwnerPrev : r.TargetPrev;
}

// Links go in at the head: a slot's list runs from its newest record to its oldest.
void TweenManager::Link(uint32_t slot, uint32_t link) {
    // Grows to at least double, so rising slot numbers do not cause a resize each time: with 4
    // heads, slot 4 gives 8. New heads start out as empty lists.
    if (slot >= byOwner_.size()) byOwner_.resize(std::max<size_t>(slot + 1, byOwner_.size() * 2), NoTweenIndex);
    const uint32_t head = byOwner_[slot];
    NextLink(link) = head;
    PrevLink(link) = NoTweenIndex;
    if (head != NoTweenIndex) PrevLink(head) = link;
    byOwner_[slot] = link;
}

void TweenManager::Unlink(uint32_t slot, uint32_t link) {
    const uint32_t next = NextLink(link), prev = PrevLink(link);
    // Without a previous link this one is the head, so the slot itself must point to the next.
    if (prev != NoTweenIndex)
        NextLink(prev) = next;
    else
        byOwner_[slot] = next;
    if (next != NoTweenIndex) PrevLink(next) = prev;
    NextLink(link) = PrevLink(link) = NoTweenIndex;
}

// Tests the same conditions as the linking in SetTarget. The slot fields are left in place, and a
// second call would damage the lists, so both callers go on to overwrite them.
void TweenManager::Unindex(const TweenRecord& r) {
    if (r.TargetSlot == ObjectRegistry::EmptySlot) return;
    Unlink(r.TargetSlot, r.Index * 2);
    if (r.OwnerSlot != ObjectRegistry::EmptySlot && r.OwnerSlot != r.TargetSlot) Unlink(r.OwnerSlot, r.Index * 2 + 1);
}

void TweenManager::KillOwnedBy(const Object& dying) {
    const uint32_t slot = dying.RegistrySlot(), generation = dying.RegistryGeneration();
    if (slot >= byOwner_.size() || byOwner_[slot] == NoTweenIndex) return;
    // Kill callbacks may make or kill tweens (and so change the lists) or destroy other objects (a nested
    // call appends its own snapshot after this one's): work from a snapshot, taken oldest first.
    const size_t begin = killScratch_.size();
    // The list runs newest first, so walking the snapshot from its end gives oldest first.
    for (uint32_t link = byOwner_[slot]; link != NoTweenIndex; link = NextLink(link))
        killScratch_.push_back(link / 2);
    const size_t end = killScratch_.size();
    Reentry guard(*this);
    for (size_t i = end; i-- > begin;) {
        // Read by position, since a nested call may make the scratch vector reallocate.
        TweenRecord& r = *records_[killScratch_[i]];
        // Killing an earlier entry may have taken this one along, as part of the same sequence.
        if (!r.Live || r.Killed) continue;
        // Checked again because a callback may have given the tween another target meanwhile. The
        // generation tells this object from another that used the same registry slot.
        const bool owned = (r.TargetSlot == slot && r.TargetGeneration == generation) ||
                           (r.OwnerSlot == slot && r.OwnerGeneration == generation);
        // A sequence that animates the dying object dies whole, as KillAll(target) has it.
        if (owned) Kill(Root(r), false);
    }
    // Drops this call's part and leaves the snapshots of outer calls below it untouched.
    killScratch_.resize(begin);
}

void TweenManager::OnComponentDestroyed(Component& component) {
    if (!shuttingDown_) KillOwnedBy(component);
}

void TweenManager::OnObjectDestroyed(GameObject& object) {
    if (!shuttingDown_) KillOwnedBy(object);
}

// The delay counts once, not per loop: delay 0.5 with three loops of 2 seconds gives 6.5. An
// endless tween counts as one loop.
double TweenManager::Length(const TweenRecord& r) {
    return r.Delay + r.Duration * (r.Loops < 0 ? 1 : r.Loops);
}

bool TweenManager::IsLiveTopLevel(const TweenRecord& r) const {
    return r.Live && !r.Killed && !r.Completed && r.Parent == NoTweenIndex && !TargetDestroyed(r);
}

TweenRecord& TweenManager::Root(TweenRecord& r) {
    TweenRecord* top = &r;
    while (top->Parent != NoTweenIndex)
        top = records_[top->Parent].get();
    return *top;
}

// Runs one callback and tells the caller whether it may go on. False means that the target is
// gone, or that the callback killed or restarted the tween; an empty slot gives true.
bool TweenManager::Invoke(TweenRecord& r, TweenCallbackSlot slot) {
    if (!(r.*slot) || shuttingDown_) return true;
    // Nothing runs for a tween whose owner is gone: its callbacks may use the owner.
    if (TargetDestroyed(r) || TargetDestroyed(Root(r))) return false;
    Reentry guard(*this);
    // Restart keeps the serial but raises the epoch, so both are needed to notice either change.
    const uint32_t serial = r.Serial, epoch = r.Epoch;
    const uint8_t bit = CallbackBit(slot);
    // The callback runs from here, not from its slot: it may replace or clear its own slot, and an update
    // of the same tween that it causes (a Complete from OnUpdate) skips it instead of recursing.
    std::function<void()> callback = std::move(r.*slot);
    // A moved-from function may hold anything, so the slot is emptied explicitly.
    r.*slot = nullptr;
    // Cleared before the call, so a set bit afterwards means that the callback wrote its own slot,
    // and the old function must not be put back over it.
    r.CallbacksWritten &= static_cast<uint8_t>(~bit);
    GuardedCall("A tween callback", callback);
    if (r.Serial == serial && !(r.CallbacksWritten & bit)) r.*slot = std::move(callback);
    return Alive(r, serial) && r.Epoch == epoch;
}

// The update pass: advances each top-level tween, kills the completed ones, then tidies the active
// list.
void TweenManager::AfterUpdate() {
    if (shuttingDown_) return;
    const double scaled = Time::DeltaTime();
    const double unscaled = Time::UnscaledDeltaTime();
    {
        Reentry guard(*this);
        // Tweens made during this pass first play on the next update.
        const size_t count = active_.size();
        for (size_t i = 0; i < count; ++i) {
            // Copied out of the vector, because a callback that creates a tween may reallocate it.
            const auto [index, serial] = active_[i];
            TweenRecord& r = *records_[index];
            if (!Alive(r, serial) || r.Parent != NoTweenIndex) continue;
            if (TargetDestroyed(r)) {
                Kill(r, false);
                continue;
            }
            if (r.Paused) continue;
            // A position below 0 means not yet played and counts as 0, so the first step is not
            // shortened: -1 with a 0.02 step gives 0.02.
            const double time = std::max(0.0, r.Position) + (r.Unscaled ? unscaled : scaled);
            // A restart from OnComplete also ends here with false, so the restarted tween is not
            // killed by the next line.
            if (!Goto(r, time, true)) continue;
            if (r.Completed && Alive(r, serial)) Kill(r, false);
        }
    }
    // Entries are removed only after the pass, so the indices used above and in KillWhere do not
    // shift. Tweens that joined a sequence leave the list here as well.
    active_.erase(std::remove_if(active_.begin(), active_.end(),
                                 [this](const std::pair<uint32_t, uint32_t>& e) {
                                     const TweenRecord& r = *records_[e.first];
                                     return !Alive(r, e.second) || r.Parent != NoTweenIndex;
                                 }),
                  active_.end());
}

void TweenManager::OnShutdown() {
    // Set first, so that objects destroyed later kill nothing and no further callback runs.
    shuttingDown_ = true;
    for (auto& r : records_)
        if (r->Live) r->Killed = true;
}

// False tells the caller to stop: the tween was killed or restarted on the way, or its target is
// gone.
bool TweenManager::Goto(TweenRecord& r, double time, bool fire) {
    return r.Kind == TweenKind::Sequence ? GotoSequence(r, time, fire) : GotoTweener(r, time, fire);
}

// Splits the time played after the delay into a loop and a time within it. With three loops of 2
// seconds, 5 gives loop 2 at 1 second.
TweenManager::LoopPosition TweenManager::Locate(TweenRecord& r, double played, bool fire) {
    LoopPosition at;
    if (r.Duration <= 0) {
        at.Local = 0;
        if (r.Loops < 0) {
            // One loop per update, so an endless zero-length tween never spins inside one frame.
            at.Loop = r.ZeroDurationLoops;
            at.ZeroLengthLoop = fire;
            if (fire) ++r.ZeroDurationLoops;
        } else {
            at.Loop = r.Loops - 1;
            at.Complete = true;
        }
    } else if (r.Loops >= 0 && played >= r.Duration * r.Loops) {
        // The exact end belongs to the last loop: at 6 seconds of 3 loops of 2, the division below
        // would give loop 3, which does not exist.
        at.Loop = r.Loops - 1;
        at.Local = r.Duration;
        at.Complete = true;
    } else {
        at.Loop = static_cast<int64_t>(std::floor(played / r.Duration));
        at.Local = played - static_cast<double>(at.Loop) * r.Duration;
    }
    return at;
}

// Moves a single tween to a time measured from the start of its delay. The order is start
// callback, reading of start values, write, then update, step and completion callbacks.
bool TweenManager::GotoTweener(TweenRecord& r, double time, bool fire) {
    const double previous = r.Position;
    r.Position = time;
    if (time < r.Delay) {
        // Going back from play into the delay puts the start value back; a tween still waiting in
        // its delay writes nothing.
        if (r.StartupDone && previous >= r.Delay && !TweenApplier::Apply(r, 0, 0.0f)) {
            Kill(Root(r), false);
            return false;
        }
        return true;
    }
    if (!r.Started) {
        r.Started = true;
        // Runs before Capture, so changes that the callback makes to the target are part of the
        // start values.
        if (fire && !Invoke(r, &TweenRecord::OnStart)) return false;
    }
    if (!r.StartupDone && !TweenApplier::Capture(r)) {
        Kill(Root(r), false);
        return false;
    }
    const LoopPosition at = Locate(r, time - r.Delay, fire);
    const int64_t loop = at.Loop;
    const bool complete = at.Complete;
    const bool zeroLengthLoop = at.ZeroLengthLoop;
    float normalized = r.Duration > 0 && !complete ? static_cast<float>(at.Local / r.Duration) : 1.0f;
    // An odd loop runs from 1 down to 0, so a Yoyo tween with 2 loops completes on its start
    // value.
    if (r.Loop == LoopType::Yoyo && IsOdd(loop)) normalized = 1.0f - normalized;
    if (!TweenApplier::Apply(r, loop, normalized)) {
        Kill(Root(r), false);
        return false;
    }
    if (fire && !Invoke(r, &TweenRecord::OnUpdate)) return false;
    // On completion the loop index stays at the last loop and shows no rise, so the final step
    // needs its own test. A step over several loops reports once.
    const bool stepDone = zeroLengthLoop || loop > r.LastLoop || (complete && !r.Completed);
    r.LastLoop = loop;
    if (fire && stepDone && !Invoke(r, &TweenRecord::OnStepComplete)) return false;
    if (complete && !r.Completed) {
        // Set before the callback, so that a Complete made inside it returns at once.
        r.Completed = true;
        if (fire && !Invoke(r, &TweenRecord::OnComplete)) return false;
    }
    return true;
}

bool TweenManager::GotoSequence(TweenRecord& r, double time, bool fire) {
    const uint32_t serial = r.Serial, epoch = r.Epoch;
    auto stillHere = [&] { return Alive(r, serial) && r.Epoch == epoch; };
    r.Position = time;
    if (time < r.Delay) return true;
    if (!r.Started) {
        r.Started = true;
        if (fire && !Invoke(r, &TweenRecord::OnStart)) return false;
    }
    // A sequence has no start values of its own to read; each child captures its own when it is
    // reached.
    r.StartupDone = true;
    const LoopPosition at = Locate(r, time - r.Delay, fire);
    const int64_t loop = at.Loop;
    const bool complete = at.Complete;
    double local = at.Local;
    const bool yoyo = r.Loop == LoopType::Yoyo;
    // On a backward pass of a 4 second sequence, 1 second into the loop shows the items at 3.
    if (yoyo && IsOdd(loop)) local = r.Duration - local;
    // With Restart and a length of 4, a step from 3.9 to 4.1 renders the items at 4, rewinds them,
    // then renders at 0.1. Without the first part, items near the end would miss their final value
    // and callbacks. A step over several loops finishes only the pass that was playing.
    if (loop != r.LastLoop) {
        // Finish the pass that was playing, then set up the new one.
        const bool wasBackward = yoyo && IsOdd(r.LastLoop);
        if (!RenderItems(r, wasBackward ? 0 : r.Duration, fire) || !stillHere()) return false;
        if (!yoyo) {
            // A Yoyo sequence is not rewound, since its items already stand where the next pass
            // begins; before a forward pass only the flags that let callbacks run again are reset.
            RewindItems(r);
        } else if (!IsOdd(loop)) {
            for (SequenceItem& item : r.Items) {
                item.Fired = false;
                if (item.Child == NoTweenIndex) continue;
                TweenRecord& c = *records_[item.Child];
                c.Started = c.Completed = false;
            }
        }
        r.LastLoop = loop;
    }
    if (!RenderItems(r, local, fire) || !stillHere()) return false;
    if (fire && !Invoke(r, &TweenRecord::OnUpdate)) return false;
    if (complete && !r.Completed) {
        r.Completed = true;
        if (fire && !Invoke(r, &TweenRecord::OnComplete)) return false;
    }
    return true;
}

// Brings the items of a sequence to a local time, in the direction given by the last rendered
// time. False means that the sequence or its root was killed or restarted, or that the root's
// target is gone, and the caller must stop.
bool TweenManager::RenderItems(TweenRecord& seq, double localTime, bool fire) {
    const bool forward = localTime >= seq.SequenceTime;
    seq.SequenceTime = localTime;
    TweenRecord& root = Root(seq);
    const uint32_t rootSerial = root.Serial, rootEpoch = root.Epoch;
    const uint32_t serial = seq.Serial, epoch = seq.Epoch;
    // The root is checked too, because a child that loses its target kills the whole tree from
    // there.
    auto stillHere = [&] {
        return Alive(root, rootSerial) && root.Epoch == rootEpoch && Alive(seq, serial) && seq.Epoch == epoch;
    };
    auto step = [&](SequenceItem& item) {
        if (item.Child == NoTweenIndex) {
            // Callback items run only going forward, and once per pass.
            if (!forward || item.Fired || item.Time > localTime) return true;
            // Set before the call, so a render caused by the callback itself does not run it
            // again. A silent render uses it up as well.
            item.Fired = true;
            if (fire && item.Callback && !shuttingDown_) {
                if (TargetDestroyed(root)) return false;
                GuardedCall("A sequence callback", item.Callback);
                return stillHere();
            }
            return true;
        }
        TweenRecord& child = *records_[item.Child];
        if (!child.Live || child.Killed) return true;
        const double childTime = localTime - item.Time;
        if (childTime < 0) {
            // Time has moved back before this child, so it returns to its start without callbacks.
            // One that was not reached stands at -1 and is left alone.
            if (child.Position > 0) Goto(child, 0, false);
            return stillHere();
        }
        // A child of length 2 placed at 1 gets time 2, not 4, when the sequence is at 5, so it
        // stops exactly on its end.
        const double target = std::min(childTime, Length(child));
        // A finished child is not written again. An unplayed one stands at -1, not 0, so it still
        // differs from a target of 0 and gets its first render.
        if (child.Position == target) return true;
        Goto(child, target, fire && forward);
        return stillHere();
    };
    const size_t count = seq.Items.size();
    if (forward) {
        for (size_t i = 0; i < count; ++i)
            if (!step(seq.Items[i])) return false;
    } else {
        // Backward goes last to first, so where two items drive the same value the earlier one
        // writes last and its start remains.
        for (size_t i = count; i-- > 0;)
            if (!step(seq.Items[i])) return false;
    }
    return true;
}

// Returns the items to their unplayed state without callbacks, last to first for the same reason
// as a backward render. StartupDone is kept, so the next pass reuses the captured start values.
void TweenManager::RewindItems(TweenRecord& seq) {
    for (size_t i = seq.Items.size(); i-- > 0;) {
        SequenceItem& item = seq.Items[i];
        item.Fired = false;
        if (item.Child == NoTweenIndex) continue;
        TweenRecord& c = *records_[item.Child];
        if (!c.Live || c.Killed) continue;
        if (c.Kind == TweenKind::Sequence) {
            RewindItems(c);
        } else if (c.StartupDone && c.Position >= 0) {
            TweenApplier::Apply(c, 0, 0.0f);
        }
        c.Position = -1;
        c.Started = c.Completed = false;
        c.LastLoop = c.ZeroDurationLoops = 0;
    }
    seq.SequenceTime = 0;
}

void TweenManager::From(TweenRecord& r, bool relative) {
    if (r.Started || r.StartupDone || r.Parent != NoTweenIndex) {
        Log::Warning("From is ignored on a tween that has already played");
        return;
    }
    if (!TweenApplier::IsSwappable(r)) {
        Log::Warning("From is not supported by this kind of tween");
        return;
    }
    // Reading and writing the target may kill the tween, so the guard holds back its release until
    // CaptureFrom has returned.
    Reentry guard(*this);
    TweenApplier::CaptureFrom(r, relative);
}

// Marks a whole tree before any callback can run. The children's own OnKill callbacks are not
// called.
void TweenManager::MarkKilled(TweenRecord& r) {
    r.Killed = true;
    for (const SequenceItem& item : r.Items) {
        if (item.Child == NoTweenIndex) continue;
        TweenRecord& c = *records_[item.Child];
        if (c.Live && !c.Killed && c.Parent == r.Index) MarkKilled(c);
    }
}

void TweenManager::Kill(TweenRecord& r, bool complete) {
    if (!r.Live || r.Killed) return;
    Reentry guard(*this);
    const uint32_t serial = r.Serial;
    // For a top-level tween Complete normally ends by killing it, and the check below then
    // returns; a nested one comes back alive and is killed here.
    if (complete && !r.Completed) {
        Complete(r);
        if (!Alive(r, serial)) return;
    }
    // Marked before OnKill, so a Kill made inside that callback returns at once.
    MarkKilled(r);
    Invoke(r, &TweenRecord::OnKill);
    // Nested records are not queued, because Release takes them along with their sequence.
    if (r.Parent == NoTweenIndex) pendingRelease_.push_back(r.Index);
}

void TweenManager::Complete(TweenRecord& r) {
    if (!r.Live || r.Killed || r.Completed) return;
    Reentry guard(*this);
    const uint32_t serial = r.Serial, epoch = r.Epoch;
    if (r.Loops >= 0) {
        // Length covers delay and loops, so one jump reaches the end and runs the callbacks on the
        // way.
        if (!Goto(r, Length(r), true)) return;
    } else {
        // An endless tween completes at the end of the loop it is in.
        if (!Goto(r, std::max(r.Position, static_cast<double>(r.Delay)), true)) return;
        if (!Alive(r, serial) || r.Epoch != epoch) return;
        // A backward loop ends at the start, so the value to leave behind is that of progress 0.
        const bool backward = r.Loop == LoopType::Yoyo && IsOdd(r.LastLoop);
        if (r.Kind == TweenKind::Sequence) {
            if (!RenderItems(r, backward ? 0 : r.Duration, true)) return;
        } else if (!TweenApplier::Apply(r, r.LastLoop, backward ? 0.0f : 1.0f)) {
            Kill(Root(r), false);
            return;
        }
        if (!Alive(r, serial) || r.Epoch != epoch) return;
        r.Completed = true;
        if (!Invoke(r, &TweenRecord::OnComplete)) return;
    }
    // A nested tween stays completed in its sequence, which may play it again.
    if (Alive(r, serial) && r.Epoch == epoch && r.Completed && r.Parent == NoTweenIndex) Kill(r, false);
}

void TweenManager::Restart(TweenRecord& r, bool includeDelay) {
    if (!r.Live || r.Killed) return;
    if (r.Parent != NoTweenIndex) {
        Log::Warning("A tween inside a sequence restarts with its sequence");
        return;
    }
    Reentry guard(*this);
    // Tells calls further up the stack, for example the update whose callback asked for this
    // restart, to stop working on the old run.
    ++r.Epoch;
    if (r.Kind == TweenKind::Sequence) {
        RewindItems(r);
    } else if (r.StartupDone && !TweenApplier::Apply(r, 0, 0.0f)) {
        Kill(r, false);
        return;
    }
    // Without the delay the position starts at its end, so the next update plays at once. The
    // tween's own Started flag stays set, so its OnStart does not run a second time.
    r.Position = includeDelay ? 0.0 : r.Delay;
    r.Completed = r.Paused = false;
    r.LastLoop = r.ZeroDurationLoops = 0;
}

bool TweenManager::AcceptsItems(const TweenRecord& seq, std::string_view what) const {
    if (seq.Kind != TweenKind::Sequence || seq.Started) {
        Log::Error("{} can be added only to a sequence that has not started", what);
        return false;
    }
    // The enclosing sequence took this one's length when it was added.
    if (seq.Parent != NoTweenIndex) {
        Log::Error("{} cannot be added to a sequence inside another sequence", what);
        return false;
    }
    return true;
}

// Nests a new tween at the given time. From then on the sequence drives it, and the update pass
// skips it because it has a parent.
bool TweenManager::Insert(TweenRecord& seq, double time, uint32_t child) {
    if (!AcceptsItems(seq, "Tweens")) {
        return false;
    }
    if (child >= records_.size()) return false;
    TweenRecord& c = *records_[child];
    if (!c.Live || c.Killed || c.Parent != NoTweenIndex || c.Started || c.StartupDone) {
        Log::Error("Only a new tween that is in no sequence can be added to a sequence");
        return false;
    }
    // Climbs from the sequence to its root; meeting the child on the way would close a loop that
    // Root could not leave.
    for (const TweenRecord* up = &seq;; up = records_[up->Parent].get()) {
        if (up->Index == child) {
            Log::Error("A sequence cannot contain itself");
            return false;
        }
        if (up->Parent == NoTweenIndex) break;
    }
    if (c.Loops < 0) {
        Log::Warning("An endless tween plays once inside a sequence");
        c.Loops = 1;
    }
    c.Parent = seq.Index;
    // Marks it as not reached, so RenderItems plays it even when its first time is exactly 0.
    c.Position = -1;
    seq.Items.push_back(SequenceItem{time, child, {}, false});
    seq.LastItemTime = time;
    // The child's length is read once, here. A sequence of 3 seconds that takes a 2.5 second tween
    // at 2 becomes 4.5 long; one that ends earlier changes nothing.
    seq.Duration = std::max(seq.Duration, time + Length(c));
    return true;
}

void TweenManager::InsertCallback(TweenRecord& seq, double time, std::function<void()> callback) {
    if (!AcceptsItems(seq, "Callbacks")) {
        return;
    }
    seq.Items.push_back(SequenceItem{time, NoTweenIndex, std::move(callback), false});
    seq.LastItemTime = time;
    // A callback has no length but can still stretch the sequence: one at 5 makes a 3 second
    // sequence last 5.
    seq.Duration = std::max(seq.Duration, time);
}

void TweenManager::PrependInterval(TweenRecord& seq, double interval) {
    if (!AcceptsItems(seq, "Intervals")) {
        return;
    }
    if (interval <= 0) return;
    // An interval of 1 moves items at 0 and 2 to 1 and 3, and LastItemTime moves along so that a
    // later Join still meets the same item.
    for (SequenceItem& item : seq.Items)
        item.Time += interval;
    seq.LastItemTime += interval;
    seq.Duration += interval;
}

// A sequence matches when any live tween inside it does, at any depth, so it is found and killed
// whole.
bool TweenManager::MatchesTarget(const TweenRecord& r, uint32_t slot, uint32_t generation) const {
    if (r.TargetSlot == slot && r.TargetGeneration == generation) return true;
    if (r.OwnerSlot == slot && r.OwnerGeneration == generation) return true;
    for (const SequenceItem& item : r.Items) {
        if (item.Child == NoTweenIndex) continue;
        const TweenRecord& c = *records_[item.Child];
        if (c.Live && !c.Killed && MatchesTarget(c, slot, generation)) return true;
    }
    return false;
}

// Kills each live top-level tween that the predicate accepts, paused ones too, and returns how
// many. The guard keeps all records in place until the walk is over.
template <typename Pred> int TweenManager::KillWhere(Pred pred, bool complete) {
    Reentry guard(*this);
    int killed = 0;
    // Tweens made by the callbacks of this call are not matched.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        const auto [index, serial] = active_[i];
        TweenRecord& r = *records_[index];
        if (!Alive(r, serial) || r.Parent != NoTweenIndex || !pred(r)) continue;
        Kill(r, complete);
        ++killed;
    }
    return killed;
}

int TweenManager::KillById(std::string_view id, bool complete) {
    // The kind is tested as well as the value, since an integer id leaves the string empty and a
    // string id leaves the integer 0.
    return KillWhere(
        [id](const TweenRecord& r) { return r.IdKind == TweenIdKind::String && r.StringId == id; }, complete);
}

int TweenManager::KillById(int id, bool complete) {
    return KillWhere([id](const TweenRecord& r) { return r.IdKind == TweenIdKind::Int && r.IntId == id; },
                     complete);
}

int TweenManager::KillByTarget(const Object& target, bool complete) {
    const uint32_t slot = target.RegistrySlot(), generation = target.RegistryGeneration();
    return KillWhere([&](const TweenRecord& r) { return MatchesTarget(r, slot, generation); }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const TweenRecord&) { return true; }, complete);
}

bool TweenManager::IsTweening(std::string_view id) const {
    for (const auto& [index, serial] : active_) {
        const TweenRecord& r = *records_[index];
        // The list may still hold entries of dead tweens whose slot has a new owner, so the serial
        // is compared before anything else in the record counts.
        if (r.Serial == serial && IsLiveTopLevel(r) && r.IdKind == TweenIdKind::String && r.StringId == id)
            return true;
    }
    return false;
}

bool TweenManager::IsTweening(int id) const {
    for (const auto& [index, serial] : active_) {
        const TweenRecord& r = *records_[index];
        if (r.Serial == serial && IsLiveTopLevel(r) && r.IdKind == TweenIdKind::Int && r.IntId == id)
            return true;
    }
    return false;
}

bool TweenManager::IsTweeningTarget(const Object& target) const {
    const uint32_t slot = target.RegistrySlot(), generation = target.RegistryGeneration();
    for (const auto& [index, serial] : active_) {
        const TweenRecord& r = *records_[index];
        if (r.Serial == serial && IsLiveTopLevel(r) && MatchesTarget(r, slot, generation)) return true;
    }
    return false;
}

// Counts paused and delayed tweens too, and a sequence as one whatever it contains.
int TweenManager::ActiveCount() const {
    int count = 0;
    for (const auto& [index, serial] : active_) {
        const TweenRecord& r = *records_[index];
        if (r.Serial == serial && IsLiveTopLevel(r)) ++count;
    }
    return count;
}

void TweenManager::Release(uint32_t index) {
    TweenRecord& r = *records_[index];
    // Needs the slot fields and links that the reset below wipes out.
    Unindex(r);
    for (const SequenceItem& item : r.Items)
        if (item.Child != NoTweenIndex && records_[item.Child]->Parent == index) Release(item.Child);
    // The id's and the items' storage stay with the slot for its next tween.
    std::string id = std::move(r.StringId);
    // Moved out first, because assigning a new record would replace the storage; clear then
    // empties both but keeps their capacity.
    std::vector<SequenceItem> items = std::move(r.Items);
    r = TweenRecord{};
    id.clear();
    items.clear();
    r.StringId = std::move(id);
    r.Items = std::move(items);
    // The reset wiped the index too, and the link numbers are built from it.
    r.Index = index;
    free_.push_back(index);
}

void TweenManager::FlushReleases() {
    while (!pendingRelease_.empty()) {
        const uint32_t index = pendingRelease_.back();
        // Taken off before the release, and the loop tests the queue afresh each time, so an index
        // queued meanwhile is handled as well.
        pendingRelease_.pop_back();
        if (records_[index]->Live) Release(index);
    }
}

} // namespace engine
